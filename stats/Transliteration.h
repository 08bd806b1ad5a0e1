#pragma once
// A two-way codec between the 33 lower-case Russian letters and 33 single Latin
// characters, so player names travel through the statistics service in Latin letters.
#include <string>
#include <string_view>

#include "engine/core/Object.h"

namespace stats {

/// Russian to Latin, on UTF-8 characters after lower-casing; other characters pass.
std::string transcript(std::string_view name);
/// Latin to Russian (every Latin letter and the digits 1-6 and 9), after lower-casing.
std::string reTranscript(std::string_view name);
/// Lower-cases Latin and Russian capitals (Ё included); other characters stay.
std::string lowerName(std::string_view name);

/// The forward half, left in the caller's field nmTr.
void scrTranscript(engine::Object& caller, const std::string& name);
/// The reverse half, logged (the lowered name, then the result), left in the caller's
/// field nmRtr and returned.
std::string scrReTranscript(engine::Object& caller, const std::string& name);

}  // namespace stats
