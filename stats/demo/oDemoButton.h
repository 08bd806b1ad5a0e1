#pragma once
// The demo screens' button: its sprite with the label in `text` drawn on it. A tap starts
// timer 0 for the next frame and the action runs when it fires.
#include <string>

#include "engine/core/Object.h"

class oDemoButton : public engine::Object {
  FB_OBJECT(oDemoButton, engine::Object)
 public:
  static void describe(engine::FieldTable& t);
  void onCreate() override;
  void onTap() override;
  void onTimer(int index) override;
  void onDraw() override;

  /// What the button does; the label comes with it.
  virtual void act() {}

  std::string text;
};
