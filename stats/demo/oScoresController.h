#pragma once
// The scores screen: uploads the game's last winning score, then shows the player's rank
// and the top ten of the current leaderboard.
#include <vector>

#include "engine/core/Object.h"
#include "stats/demo/DemoScreen.h"

class oScoresController : public engine::Object {
  FB_OBJECT(oScoresController, engine::Object)
 public:
  void onCreate() override;
  void onRoomStart() override;
  void onTimer(int index) override;
  void onDraw() override;

  static constexpr int kRankTimer = 0;
  static constexpr int kListTimer = 1;
  static constexpr int kFirstTimeTimer = 2;
  static constexpr int kLinkTimer = 3;

  /// The screen's text lines as drawn this frame.
  std::vector<stats::demo::Line> lines() const;

 private:
  void uploadAndSchedule();
  void checkFirstTime();
};
