/*
 * Lets the player type a name: a global tap toggles the keyboard, and each step copies its buffer
 * into text while it is shown. Once it is hidden, text keeps the last copy for drawing and for the
 * confirm button.
 */
#include "frontend/oTextBox.h"

#include "engine/core/Game.h"
#include "engine/gfx/Renderer.h"
#include "engine/input/Input.h"
#include "frontend/oSimpleTextButton.h"

FB_REGISTER(oTextBox)

namespace gfx = engine::gfx;

void oTextBox::describe(engine::FieldTable& t) { t.add("text", &oTextBox::text); }

void oTextBox::onCreate() { sprite = engine::game().spriteId("sTextBox"); }

void oTextBox::onStep() {
  engine::input::Input& in = engine::game().input();
  if (in.keyboardShown()) text = in.textBuffer();
}

void oTextBox::onGlobalTap() {
  engine::Game& g = engine::game();
  // The confirm tap hides the entry and leaves; it must not open it again.
  bool onConfirm = false;
  float rx, ry;
  // The gesture position is in screen coordinates, while the buttons are tested in room
  // coordinates.
  g.screenToRoom(g.input().gestures().x, g.input().gestures().y, rx, ry);
  g.each<oSimpleTextButton>([&](oSimpleTextButton& b) { onConfirm = onConfirm || b.containsPoint(rx, ry); });
  if (onConfirm) return;
  engine::input::Input& in = g.input();
  if (!in.keyboardShown()) {
    // The buffer is filled before the keyboard is shown; otherwise the next step could overwrite
    // text with old content.
    in.setTextBuffer(text);  // typing continues the text
    in.showKeyboard(true);
  } else {
    in.showKeyboard(false);
  }
}

// The entry belongs to this room.
void oTextBox::onRoomEnd() { engine::game().input().showKeyboard(false); }

void oTextBox::onDraw() {
  drawSelf();
  engine::game().gfx().drawText(gfx::Font::f6, text, x, y, gfx::HAlign::Center, gfx::VAlign::Middle, 1, 1, 0,
                                gfx::Corners::all(gfx::colours::white), 1);
}
