/*
 * Formats each game-service call as one line in the debug log, or does nothing when the services
 * are disabled.
 */
#include <charconv>
#include <cmath>

#include "engine/services/Services.h"

namespace engine::services {

namespace {

// Whole numbers as plain digits (250, 1000000), others in the shortest form that reads
// back the same number (12.5).
std::string number(double value) {
  char buffer[32];
  // Under 2^53 the value fits a long long exactly; without this branch 1000000 would come out as
  // 1e+06.
  if (std::isfinite(value) && value == std::trunc(value) && std::fabs(value) < 9007199254740992.0) {
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, static_cast<long long>(value));
    return std::string(buffer, end);
  }
  const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  // The shortest form of a double fits in 32 characters; infinities and NaN also come here and
  // give inf or nan.
  return ec == std::errc() ? std::string(buffer, end) : "0";
}

}  // namespace

void GameServices::postScore(const std::string& board, double score) {
  if (enabled_) log_.line("game-services: post_score board=" + board + " score=" + number(score));
}

void GameServices::achievement(const std::string& id, double percent) {
  if (enabled_) log_.line("game-services: achievement id=" + id + " percent=" + number(percent));
}

void GameServices::request(const std::string& what) {
  if (enabled_) log_.line("game-services: request what=" + what);
}

}  // namespace engine::services
