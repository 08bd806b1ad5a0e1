#include "frontend/oDebug.h"

#include "engine/core/Game.h"
#include "engine/gfx/Renderer.h"
#include "engine/input/Input.h"
#include "frontend/SaveFile.h"

FB_REGISTER(oDebug)

namespace {
namespace gfx = engine::gfx;

/// Strictly inside the open rectangle: a release on an edge chooses nothing.
bool strictlyInside(float x, float y, float left, float top, float right, float bottom) {
  return x > left && x < right && y > top && y < bottom;
}

/// Draws a sprite frame with its image centred on (cx, cy), whatever its origin.
void drawCentred(gfx::SpriteId id, int frame, float cx, float cy) {
  gfx::Renderer& r = engine::game().gfx();
  const gfx::SpriteInfo* info = r.info(id);
  if (!info) return;
  r.drawSprite(id, frame, cx - info->width / 2.0f + info->originX, cy - info->height / 2.0f + info->originY);
}
}  // namespace

void oDebug::describe(engine::FieldTable& t) {
  t.add("lng", &oDebug::lng)
      .add("snd", &oDebug::snd)
      .add("msc", &oDebug::msc)
      .add("firstPlay", &oDebug::firstPlay)
      .add("vrs", &oDebug::vrs)
      .add("vrsFile", &oDebug::vrsFile)
      .add("stsInternet", &oDebug::stsInternet);
}

void oDebug::onCreate() {
  // The boot room may be entered again; the first boot object keeps the run's preferences.
  if (engine::game().count<oDebug>() > 1) {
    engine::game().destroy(this);
    return;
  }
  persistent = true;
  startUp();
}

void oDebug::startUp() {
  namespace save = frontend::save;
  lng.clear();
  firstPlay = 0;
  vrs = kSaveVersion;
  vrsFile = 0;
  snd = 0;
  msc = 0;
  if (save::exists()) {
    save::Use use;
    vrsFile = use.get(save::ver());
    lng = use.get(save::lng());
    snd = use.get(save::snd());
    msc = use.get(save::msc());
  }
  // A save of another version (or none: 0) is discarded whole.
  if (vrs != vrsFile) {
    save::remove();
    firstPlay = 1;
  }
  if (!save::exists()) {
    firstPlay = 1;
    save::write(save::ver(), vrs);
  }
  // Sampled once: the title keeps showing what the run started with.
  stsInternet = engine::game().networkConnected() ? 1 : 0;
  if (firstPlay == 0) {
    leaving_ = true;
    engine::game().gotoRoom("mainRoom");
  }
}

void oDebug::onRoomEnd() { leaving_ = false; }

bool oDebug::onLanguageScreen() { return engine::game().room().name == "rmDebug"; }

void oDebug::onDraw() {
  if (!onLanguageScreen()) return;
  engine::Game& g = engine::game();
  g.gfx().drawText(gfx::Font::f5, "Select language", 640, 300, gfx::HAlign::Center, gfx::VAlign::Middle, 1, 1, 0,
                   gfx::Corners::all(gfx::colours::white), 1);
  const gfx::SpriteId buttons = g.spriteId("sButLang");
  drawCentred(buttons, 0, 640, 450);
  drawCentred(buttons, 1, 640, 550);
}

// Tested in the step rather than the drawing so that the room changes at the end of the
// frame of the release.
void oDebug::onStep() {
  // A release in the frame that already leaves for the title must not choose a language.
  if (onLanguageScreen() && !leaving_) chooseLanguage();
}

void oDebug::chooseLanguage() {
  engine::Game& g = engine::game();
  if (!g.input().released()) return;
  const float px = g.mouseX(), py = g.mouseY();
  if (strictlyInside(px, py, 500, 400, 780, 500)) {
    lng = "eng";
    g.gotoRoom("rmLogin");
  } else if (strictlyInside(px, py, 500, 500, 780, 600)) {
    lng = "rus";
    g.gotoRoom("rmLogin");
  }
}
