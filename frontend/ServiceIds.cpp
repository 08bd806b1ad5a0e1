/*
 * Looks up each service identifier in the game's settings, passing a built-in default for when the
 * setting is absent.
 */
#include "frontend/ServiceIds.h"

#include <array>

#include "engine/core/Game.h"

namespace frontend::ids {

namespace {
// Indexed directly by level number, so slot 0 is just padding.
constexpr std::array<const char*, 6> kBoards{"", "fb-lvl1-board-0001", "fb-lvl2-board-0002",
                                             "fb-lvl3-board-0003", "", "fb-lvl5-board-0005"};
}

std::string leaderboard(int level) {
  // Guards the array index below; a level outside 1..5 returns an empty string without consulting
  // the settings.
  if (level < 1 || level > 5) return {};
  return engine::game().setting("leaderboard-" + std::to_string(level), kBoards[static_cast<std::size_t>(level)]);
}

std::string achievement() { return engine::game().setting("achievement-id", "fb-achv-first-0001"); }

std::string adAppId() { return engine::game().setting("ad-app-id", "fb-ads-app-0000000001"); }

std::string adInterstitialId() { return engine::game().setting("ad-interstitial-id", "fb-ads-interstitial-0001"); }

std::string adBannerId() { return engine::game().setting("ad-banner-id", "fb-ads-banner-0001"); }

std::string adTestDevice() { return engine::game().setting("ad-test-device", "00000000000000000000000000000000"); }

}  // namespace frontend::ids
