/*
 * Carries a box from creation through hits to its break and score. Contacts, beams and explosions
 * take no hit points directly: they set the flash and the shared hit timer, and its expiry lowers
 * hp. A later step finds hp at 0, switches to the destruction strip and, once the strip has
 * reached kBreakFrame, scores the box and destroys it. Drawing uses the jitter, scale and glow
 * values that the step pieces have stored.
 */
#include "level/boxes/oBoxParent.h"

#include <algorithm>
#include <cmath>

#include "engine/gfx/Renderer.h"
#include "frontend/oContSel.h"
#include "level/Stage.h"
#include "level/effects/oIskr.h"
#include "level/effects/oScore.h"
#include "level/effects/oScrs.h"
#include "level/oBall.h"
#include "level/oSys.h"

FB_REGISTER(oBoxParent)

namespace {
namespace gfx = engine::gfx;
// The creation sound plays only while this glitch sound has a paused instance: the
// stage glitch pauses it when it ends and the ball stops it 10 frames after its latest
// box contact, so boxes sound their emergence while that glitch is still pending.
constexpr const char* kGateSound = "sndGlitchFon";
constexpr const char* kCreateSound = "sndCreateBox";
constexpr int kLaserDepth = -1;

/// The hazard types of the box kinds, looked up once they are registered.
struct Hazards {
  const engine::TypeInfo* lasers[2];
  const engine::TypeInfo* explosion;
};
// Filled on the first call, so that call must come after the types are registered; a null found
// then stays null, and callers test for it.
const Hazards& hazards() {
  static const Hazards h{{engine::findType("oLaser"), engine::findType("oLaserL")}, engine::findType("oExp")};
  return h;
}

// Does nothing outside a stage room, where there is no controller.
void yellowFlash() {
  if (oSys* sys = level::controller()) {
    sys->alBack = 0.1;
    sys->colBack = gfx::colours::yellow;
  }
}
}  // namespace

void oBoxParent::describe(engine::FieldTable& t) {
  t.add("type", &oBoxParent::boxType)
      .add("hp", &oBoxParent::hp)
      .add("blick", &oBoxParent::blick)
      .add("rx", &oBoxParent::rx)
      .add("ry", &oBoxParent::ry)
      .add("xs", &oBoxParent::xs)
      .add("al2", &oBoxParent::al2)
      .add("alSp", &oBoxParent::alSp)
      .add("emerg", &oBoxParent::emerg)
      .addSprite("sprDest", &oBoxParent::sprDest)
      .addSprite("sprBlick", &oBoxParent::sprBlick)
      .add("prScr", &oBoxParent::prScr);
}

void oBoxParent::onCreate() {
  engine::Game& g = engine::game();
  g.random().reseed();
  std::string own = type().name;  // the kind's own sprite: oBox -> sBox
  own[0] = 's';
  sprite = g.spriteId(own);
  imageSpeed = 0;
  // The virtual call is made here because a base constructor would not reach the kind's override.
  const Kind k = kind();
  frame = static_cast<float>(k.frame);
  boxType = k.type;
  hp = k.hp;
  sprDest = g.spriteId(k.sprDest);
  sprBlick = g.spriteId(k.sprBlick);
  prScr = k.prScr;
  emerg = k.emerg;
  xs = 1;
  al2 = 0;
  blick = 0;
  rx = ry = 0;
  alSp = g.random().real(0, 1);
  usePhysics(true);
}

// Other objects are ignored here; beams and explosions are found by overlap in stepHazardHits().
void oBoxParent::onContact(engine::Object& other) {
  if (other.is<oBall>()) contactResponse();
}

void oBoxParent::flashAndHitSound() {
  // Set before the sound test, so the flash shows with sound off too.
  blick = 1;
  if (!level::soundOn()) return;
  const oSys* sys = level::controller();
  // The pitch rises a tenth per bonusTick: 3 gives 1.3, and no controller gives 1. It stays on the
  // sound, so a fragment's contact later plays at the pitch left here.
  engine::game().setSoundPitch("sndBoxLaserOut", 1 + (sys ? sys->bonusTick : 0) / 10.0f);
  engine::game().playSound("sndBoxLaserOut", 0, false);
}

// Restarted on every contact frame, so one contact costs one hit point, 5 frames after its last frame.
void oBoxParent::contactResponse() {
  flashAndHitSound();
  setTimer(kHitTimer, kHitFrames);
}

void oBoxParent::onTimer(int index) {
  if (index == kHitTimer) hitTaken();
}

// Hits taken while the strip plays push hp below 0, so tests for a broken box must accept negative
// values.
void oBoxParent::hitTaken() {
  blick = 0;
  hp -= 1;
}

void oBoxParent::onStep() {
  // Once the box has been destroyed, the remaining pieces must not run on it.
  if (stepDestruction(true, true)) return;
  stepJitterAndScale();
  stepEmergence(EmergeSound::Gated);
  stepHazardHits();
}

int oBoxParent::breakPoints() const {
  const oSys* sys = level::controller();
  return prScr * (sys ? sys->bonusX : 1);
}

// Returns false while the strip is still playing, so the caller's other pieces keep running on a
// breaking box.
bool oBoxParent::stepDestruction(bool sparks, bool counted) {
  if (hp > 0) return false;
  engine::Game& g = engine::game();
  if (sprite != sprDest) sprite = sprDest;  // keeps the current frame index
  imageSpeed = 3;
  // The strip starts from the kind's own first frame; a kind created at frame 8 or later would be
  // removed without showing it.
  if (frame < kBreakFrame) return false;
  // Worked out when the strip ends, so the multiplier of this frame counts, not that of the last
  // hit.
  const int points = breakPoints();
  g.create<oScore>(x, y, -3)->scr = points;
  if (oSys* sys = level::controller()) sys->scr += points;
  if (oContSel* record = level::progress(); record && counted)
    record->dstBox[static_cast<std::size_t>(level::levelSlot())] += 1;
  if (sparks) level::spawn<oScrs>(points, x, y, -3);
  g.destroy(this);
  return true;
}

void oBoxParent::stepJitterAndScale() {
  engine::Random& rnd = engine::game().random();
  if (blick) {
    rx = rnd.real(-5, 5);
    ry = rnd.real(-5, 5);
  } else {
    rx = ry = 0;
  }
  // Growth overshoots and is cut back: 0.75 goes to 0.85, 0.95, then 1.05, which becomes 1. A box
  // already at 1 stays there.
  if (xs <= 1) xs += 0.1;
  if (xs >= 1) xs = 1;
}

// With alSp at 0.5 the glow needs 10 steps to rise. The tenth also clears emerg and starts the
// fade, leaving 0.495, and 99 more steps bring it to 0.
void oBoxParent::stepEmergence(EmergeSound sound) {
  engine::Game& g = engine::game();
  if (emerg) {
    // Tested on each step of the rise, so the sound can be started more than once per box.
    if (sound == EmergeSound::Gated && g.soundPaused(kGateSound) && level::soundOn())
      g.playSound(kCreateSound, -1, false);
    if (sound == EmergeSound::Always) {
      g.setSoundGain(kCreateSound, 0.1f);
      g.playSound(kCreateSound, -1, false);
    }
    al2 += 0.05;
    if (level::reached(al2, alSp)) emerg = 0;
  }
  if (!emerg && al2 > 0) {
    al2 -= 0.005;
    if (level::fallenTo(al2, 0)) al2 = 0;  // the fade ends at exactly 0
  }
  al2 = std::clamp(al2, 0.0, 1.0);
}

void oBoxParent::stepHazardHits() {
  engine::Game& g = engine::game();
  for (const engine::TypeInfo* laser : hazards().lasers) {
    // A type that was not registered is skipped.
    if (!laser) continue;
    engine::Object* beam = g.overlapping(*this, *laser);
    if (!beam) continue;
    blick = 1;
    yellowFlash();
    level::spawn<oIskr>(g.random().irandom(0, 20), x, y, kLaserDepth);
    // The beam is used up by the box it hits, so it cannot hit again on the next step.
    g.destroy(beam);
    // A beam that finds the hit timer running adds no damage of its own.
    startTimerIfIdle(kHitTimer, kHitFrames);
  }
  if (hazards().explosion && g.overlapping(*this, *hazards().explosion)) {
    blick = 1;
    yellowFlash();
    // Unlike a beam, an explosion stays and restarts the timer on every step of overlap, so the
    // hit is taken only 5 frames after the overlap ends.
    setTimer(kHitTimer, kHitFrames);
  }
}

void oBoxParent::onDraw() {
  drawBody(1);
  drawFlash();
  drawGlow();
  drawLaserDecoration();
}

// Only the height follows xs. The position uses the stored jitter, which drawFlash() repeats so
// that the overlay stays on the body.
void oBoxParent::drawBody(float alpha) const {
  gfx::DrawParams p;
  p.yscale = static_cast<float>(xs);
  p.angle = bodyAngle();
  p.alpha = alpha;
  engine::game().gfx().drawSprite(sprite, static_cast<int>(std::floor(frame)), x + static_cast<float>(rx),
                                  y + static_cast<float>(ry), p);
}

void oBoxParent::drawFlash() const {
  if (blick != 1) return;
  gfx::DrawParams p;
  p.yscale = static_cast<float>(xs);
  p.angle = bodyAngle();
  p.alpha = 0.5f;
  engine::game().gfx().drawSprite(sprBlick, static_cast<int>(std::floor(frame)), x + static_cast<float>(rx),
                                  y + static_cast<float>(ry), p);
}

void oBoxParent::drawGlow() const {
  if (al2 <= 0) return;
  engine::Game& g = engine::game();
  engine::Random& rnd = g.random();
  gfx::Renderer& r = g.gfx();
  r.setBlend(gfx::Blend::Additive);
  gfx::DrawParams p;
  p.angle = bodyAngle();
  for (const level::Direction& d : level::ring()) {
    // Separate draws for the two axes scatter the copies up to 3 px around the box instead of
    // placing them on a circle.
    const double r1 = rnd.real(0, 3), r2 = rnd.real(0, 3);
    p.xscale = p.yscale = static_cast<float>(xs + rnd.real(-0.01, 0.01));
    p.alpha = static_cast<float>(al2 * 0.5 - rnd.real(0, 0.2));
    r.drawSprite(sprite, 0, x + static_cast<float>(r1 * d.cos), y - static_cast<float>(r2 * d.sin), p);
  }
  // Without this, whatever is drawn next would be blended additively as well.
  r.setBlend(gfx::Blend::Normal);
}

void oBoxParent::drawLaserDecoration() const {
  const bool left = boxType == "laserL";
  // The decoration vanishes at one hit point, the same limit at which contact stops firing beams.
  if ((!left && boxType != "laserR") || hp <= 1) return;
  engine::Game& g = engine::game();
  engine::Random& rnd = g.random();
  gfx::Renderer& r = g.gfx();
  r.setBlend(gfx::Blend::Additive);
  const gfx::SpriteId aura = g.spriteId("sRLaser");
  gfx::DrawParams p;
  p.angle = bodyAngle();
  for (const level::Direction& d : level::ring()) {
    // The red and blue copies share this offset but get their own scale and alpha.
    const auto ax = x + static_cast<float>(rnd.real(0, 3) * d.cos);
    const auto ay = y - static_cast<float>(rnd.real(0, 3) * d.sin);
    for (gfx::Colour tint : {gfx::colours::red, gfx::colours::blue}) {
      p.xscale = static_cast<float>(xs + rnd.real(-0.1, 0.1));
      p.yscale = static_cast<float>(xs + rnd.real(-0.1, 0.1));
      p.tint = tint;
      p.alpha = static_cast<float>(0.1 - rnd.real(0, 0.4));
      r.drawSprite(aura, 0, ax, ay, p);
    }
  }
  if (fire == 1) {
    const float reach = left ? -1280.0f : 1280.0f;
    // The 36 lines start on a circle of radius 2 around (x, y + 20) and run level, giving a thick
    // beam: 90 degrees lies at y + 18, 270 degrees at y + 22.
    for (const level::Direction& d : level::ring()) {
      const auto bx = x + static_cast<float>(2 * d.cos);
      const auto by = y - static_cast<float>(2 * d.sin) + 20;
      r.drawLine(bx, by, bx + reach, by, 1, gfx::colours::red, gfx::colours::blue, 1);
    }
  }
  r.setBlend(gfx::Blend::Normal);
}
