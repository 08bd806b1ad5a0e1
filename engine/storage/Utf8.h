#pragma once
// UTF-8 validity check for text read back from files.
#include <string_view>

namespace engine::storage {

/// True when `text` is well-formed UTF-8 (no overlong forms, surrogates or values past U+10FFFF).
bool isValidUtf8(std::string_view text);

}  // namespace engine::storage
