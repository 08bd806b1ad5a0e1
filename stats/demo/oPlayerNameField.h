#pragma once
// The start screen's player-name field: a text box showing the current player's name.
#include <string>

#include "engine/core/Object.h"

class oPlayerNameField : public engine::Object {
  FB_OBJECT(oPlayerNameField, engine::Object)
 public:
  static void describe(engine::FieldTable& t);
  void onCreate() override;
  void onDraw() override;

  std::string text;
};
