/*
 * A tap on this button closes the keyboard, copies the text box's content to OurName and the save,
 * and moves on to mainRoom.
 */
#include "frontend/oSimpleTextButton.h"

#include "engine/core/Game.h"
#include "engine/input/Input.h"
#include "frontend/SaveFile.h"
#include "frontend/oTextBox.h"

FB_REGISTER(oSimpleTextButton)

void oSimpleTextButton::onCreate() { sprite = engine::game().spriteId("sSimpleTextButton"); }

// Any text is accepted, the empty one included.
void oSimpleTextButton::onTap() {
  engine::Game& g = engine::game();
  g.input().showKeyboard(false);
  const oTextBox* box = g.first<oTextBox>();
  // Without a text box the name is stored as empty.
  const std::string name = box ? box->text : std::string();
  g.global("OurName") = name;
  frontend::save::write(frontend::save::name(), name);
  g.gotoRoom("mainRoom");
}
