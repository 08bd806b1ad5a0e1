#pragma once
// The achievements screen: every achievement of the game, or the player's own with their
// badges. The two list buttons switch between them through user events 0 and 1.
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/gfx/Sprite.h"
#include "stats/demo/DemoScreen.h"

class oAchievementsController : public engine::Object {
  FB_OBJECT(oAchievementsController, engine::Object)
 public:
  static void describe(engine::FieldTable& t);
  void onCreate() override;
  void onTimer(int index) override;
  void onDraw() override;

  /// 0: all achievements; 1: the player's achievements.
  void userEvent(int n);

  static constexpr int kFetchTimer = 0;

  /// A badge drawn this frame: its top-left corner at (x, y), scaled by 0.2.
  struct Badge {
    engine::gfx::SpriteId sprite = engine::gfx::kNoSprite;
    float x = 0, y = 0;
  };
  /// The screen's text lines as drawn this frame.
  std::vector<stats::demo::Line> lines() const;
  /// The badges of the player's list that have loaded (asking for the others starts their load).
  std::vector<Badge> badges() const;

  int retrieveAll = 1;
  std::string title;
};
