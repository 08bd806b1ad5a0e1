#pragma once
// The statistics facade: the game-facing operations of the statistics client. Each acts
// on the one oQuorvexController and does nothing (returning 0) while there is none.
#include <string>

#include "engine/core/Value.h"
#include "engine/gfx/Sprite.h"

class oQuorvexController;

namespace stats {

/// The statistics controller, or null before it is created.
oQuorvexController* controller();

/// Switches the nickname and looks up the service id stored under it; no request.
void setPlayerNickname(const std::string& name);
/// Uploads a score under the current leaderboard key (highscoreGTD).
int sendHighscore(double score);
/// Uploads one statistic value (a number or a text) for the current player.
int sendGTDValue(const std::string& key, const engine::Json& value);
/// Asks for the player's statistics and rank into qvRank; 0 without a player id.
int getRank();
/// Asks for the top entries (clamped to 1..100) of the current leaderboard into qvHighscores.
int getHighscoreList(double entries);
/// Asks for an account-link address and code for a player id.
int linkAccount(const engine::Json& id);
/// Asks for the ranks around the player into qvRank, qvBetterRanks and qvWorseRanks.
int getRankSection();
/// Installs the error and accomplished callbacks (operation names, or none).
void setCallbackScripts(const engine::Json& errorCallback, const engine::Json& accomplishedCallback);

/// Asks for every achievement of the game into qvAllAchievements.
int getAllAchievements();
/// Asks for the player's achievements into qvPlayerAchievements; 0 without a player id.
int getPlayerAchievements();
/// Accomplishes one achievement for the player; 0 without a player id.
int accomplishAchievement(const std::string& key);
/// The badge image of a URL once loaded, else kNoSprite (the first call starts the load).
engine::gfx::SpriteId getAchievementSprite(const std::string& url);

}  // namespace stats
