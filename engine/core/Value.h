#pragma once
// The value type that crosses from the engine to scripts, the log and the
// statistics client: JSON. `none` is JSON null.
#include <nlohmann/json.hpp>

namespace engine {
using Json = nlohmann::json;
}
