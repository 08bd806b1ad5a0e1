/*
 * Draws a text box sprite with the player's name centred on it.
 */
#include "stats/demo/oPlayerNameField.h"

#include "engine/core/Game.h"
#include "engine/gfx/Renderer.h"
#include "stats/demo/DemoScreen.h"

FB_REGISTER(oPlayerNameField)

namespace gfx = engine::gfx;

void oPlayerNameField::describe(engine::FieldTable& t) { t.add("text", &oPlayerNameField::text); }

void oPlayerNameField::onCreate() {
  sprite = engine::game().spriteId("sTextBox");
  // Read once, so later changes of the global do not show by themselves; oStartController
  // overwrites text when it loads the player.
  text = stats::demo::globalText("CurrentPlayer");
}

void oPlayerNameField::onDraw() {
  drawSelf();
  engine::game().gfx().drawText(gfx::Font::fontNormal, text, x, y, gfx::HAlign::Center, gfx::VAlign::Middle, 1, 1,
                                0, gfx::Corners::all(gfx::colours::white), 1);
}
