/*
 * Supplies the demo screens with text drawing, row formatting and lookups of stored values. The
 * row formatters go through column, so a short or malformed row still gives a full sentence with
 * "none" in the gaps. The lookups likewise fall back to a null, 0 or empty text when their source
 * is absent.
 */
#include "stats/demo/DemoScreen.h"

#include "engine/core/Game.h"
#include "stats/Facade.h"
#include "stats/Text.h"
#include "stats/oQuorvexController.h"

namespace gfx = engine::gfx;
using engine::Json;

namespace stats::demo {

void drawLines(const std::vector<Line>& lines) {
  engine::Game& g = engine::game();
  const float cx = static_cast<float>(g.room().width) / 2;
  for (const Line& l : lines)
    g.gfx().drawText(l.font, l.text, cx, l.y, gfx::HAlign::Center, gfx::VAlign::Top, 1, 1, 0,
                     gfx::Corners::all(l.colour), 1);
}

std::string column(const Json& row, std::size_t index) {
  if (!row.is_array() || index >= row.size()) return "none";
  return asText(row[index]);
}

std::string rankLine(const Json& row) {
  // Statistics rows hold the name in column 0, the value in 1 and the rank in 3.
  return "Rank " + column(row, 3) + ": " + column(row, 0) + " with a score of " + column(row, 1);
}

std::string achievementLine(const Json& row) {
  return "Key " + column(row, 0) + ", Name " + column(row, 1) + ", Description '" + column(row, 2) + "'";
}

Json storedId(const std::string& nickname) {
  const oQuorvexController* c = controller();
  return c ? c->qv_getSetting(nickname) : Json();
}

// Read by name, as the long-lived objects are, so the client does not depend on the front end.
double lastWinningScore() {
  engine::Game& g = engine::game();
  // A null type means that no such type is registered, and the score is then 0, as it is without
  // an instance.
  const engine::TypeInfo* type = engine::findType("oContSel");
  const engine::Object* sel = type ? g.first(*type) : nullptr;
  if (!sel) return 0;
  engine::FieldTable fields;
  // The type's own description supplies the field getters, so the class header isn't needed here.
  type->describe(fields);
  for (const engine::Field& f : fields.fields())
    if (f.name == "tmpScr") {
      const Json v = f.get(*sel);
      return v.is_number() ? v.get<double>() : 0;
    }
  return 0;
}

std::string globalText(const std::string& name) {
  const Json& v = engine::game().global(name);
  // Tested before asText, which would turn null into "none".
  return v.is_null() ? std::string() : asText(v);
}

}  // namespace stats::demo
