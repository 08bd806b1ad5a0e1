#pragma once
// JSON helpers over nlohmann::json: decoding that never throws.
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine::net {

using Json = nlohmann::json;

/// Decodes JSON text; none when it is not valid JSON.
std::optional<Json> decodeJson(std::string_view text);
/// Encodes compactly.
std::string encodeJson(const Json& value);

}  // namespace engine::net
