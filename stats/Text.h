#pragma once
// Small text helpers of the statistics client: values written into log lines and URLs.
#include <string>

#include "engine/core/Value.h"

namespace stats {

/// A value as text: texts as they are, whole numbers without a fraction, none as "none",
/// maps and lists as compact JSON.
std::string asText(const engine::Json& value);
/// Compact JSON text; invalid UTF-8 is replaced rather than thrown on.
std::string jsonText(const engine::Json& value);
/// Percent-encodes every byte outside letters, digits and "-._~", so a key or id cannot
/// change the shape of a URL path or a form body.
std::string percentEncode(const std::string& text);
/// A value as one segment of a URL path (its text, percent-encoded).
std::string pathSegment(const engine::Json& value);
/// Writes one line to the debug log.
void logLine(const std::string& text);
/// A number as JSON: whole numbers become integers, so scores travel without ".0".
engine::Json numberValue(double value);

}  // namespace stats
