/*
 * Writes service errors and newly accomplished achievements to the debug log, accepting incomplete
 * input so that a callback always has something printable.
 */
#include "stats/DemoCallbacks.h"

#include <algorithm>

#include "engine/net/Json.h"
#include "stats/Rows.h"
#include "stats/Text.h"

using engine::Json;

namespace stats {

void demoErrorResponseCallback(const Json& errorBody, const Json& message) {
  logLine("demoErrorResponseCallback(): entered");
  if (!errorBody.is_null()) {
    // A body that does not decode becomes a null value, and the line is still logged.
    const Json decoded = engine::net::decodeJson(asText(errorBody)).value_or(Json());
    logLine("Quorvex server responded with error code " + asText(member(decoded, "code")) + ", message '" +
            asText(member(decoded, "message")) + "', data '" + asText(member(decoded, "data")) + "'!");
  }
  if (!message.is_null()) logLine("Quorvex server responded with error message " + asText(message) + "'!");
}

void demoAchievementsAccomplishedCallback(const Json& rows, int count) {
  logLine("demoAchievementsAccomplishedCallback() is called!");
  if (!rows.is_array()) return;
  // Limits count to the rows present: with 3 rows, 5 logs three and -1 logs nothing.
  const auto n = std::min(rows.size(), static_cast<std::size_t>(std::max(count, 0)));
  for (std::size_t i = 0; i < n; ++i) {
    const Json& row = rows[i];
    // A malformed or short row yields "none" instead of an access past its end.
    const auto column = [&](std::size_t c) { return row.is_array() && c < row.size() ? asText(row[c]) : "none"; };
    logLine("You just accomplished achievement '" + column(0) + "' with name '" + column(1) + "' and description '" +
            column(2) + "'! Congrats!");
  }
}

}  // namespace stats
