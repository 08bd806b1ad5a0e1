#include "engine/net/Json.h"

namespace engine::net {

std::optional<Json> decodeJson(std::string_view text) {
  Json value = Json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
  if (value.is_discarded()) return std::nullopt;
  return value;
}

std::string encodeJson(const Json& value) {
  // Text that is not valid UTF-8 is written with replacement characters instead of throwing.
  return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace engine::net
