#pragma once
// The name entry field of rmLogin: a tap anywhere shows or hides the text entry, and the
// field follows what is typed while it is shown.
#include <string>

#include "engine/core/Object.h"

class oTextBox : public engine::Object {
  FB_OBJECT(oTextBox, engine::Object)
 public:
  void onCreate() override;
  void onStep() override;
  void onGlobalTap() override;
  void onRoomEnd() override;
  void onDraw() override;
  static void describe(engine::FieldTable& t);

  std::string text;  ///< the name typed so far
};
