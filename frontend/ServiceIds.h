#pragma once
// Identifiers of the game-services leaderboards and achievement and of the ad units.
// They are configuration settings (GameConfig::settings); the values below are only the
// defaults used when a setting is absent.
#include <string>

namespace frontend::ids {

/// Leaderboard of a level (1..5); empty for level 4, which has none. Setting "leaderboard-L".
std::string leaderboard(int level);
/// The game's one achievement. Setting "achievement-id".
std::string achievement();
/// The ad network's application id and the unit ids. Settings "ad-app-id",
/// "ad-interstitial-id", "ad-banner-id"; the test device is "ad-test-device".
std::string adAppId();
std::string adInterstitialId();
std::string adBannerId();
std::string adTestDevice();

}  // namespace frontend::ids
