/*
 * Gives stage code shared lookups, sound switches and direction helpers. The lookups search the
 * game's objects on each call and can return null, so the helpers built on them fall back to slot
 * 0 and to sound and music on.
 */
#include "level/Stage.h"

#include <cmath>
#include <numbers>
#include <string>

#include "frontend/oContSel.h"
#include "frontend/oDebug.h"
#include "level/oSys.h"

namespace level {

oSys* controller() { return engine::game().first<oSys>(); }

oContSel* progress() { return engine::game().first<oContSel>(); }

int levelSlot() {
  const oContSel* record = progress();
  if (!record || record->levTmp < 0 || record->levTmp >= static_cast<int>(oContSel::kSlots)) return 0;
  return record->levTmp;
}

bool soundOn() {
  const oDebug* prefs = engine::game().first<oDebug>();
  // The stored switch is inverted: 0 means on.
  return !prefs || prefs->snd == 0;
}

bool musicOn() {
  const oDebug* prefs = engine::game().first<oDebug>();
  return !prefs || prefs->msc == 0;
}

void playEffect(std::string_view name, int priority) {
  if (soundOn()) engine::game().playSound(name, priority, false);
}

void playEffectAtGain(std::string_view name, float gain, int priority) {
  if (!soundOn()) return;
  engine::game().setSoundGain(name, gain);
  engine::game().playSound(name, priority, false);
}

engine::gfx::SpriteId ownSprite(const engine::Object& self) {
  std::string name = self.type().name;
  // Swaps the type's first letter, so oBall looks up sBall.
  if (!name.empty()) name[0] = 's';
  return engine::game().spriteId(name);
}

const std::array<Direction, 36>& ring() {
  static const std::array<Direction, 36> directions = [] {
    std::array<Direction, 36> d{};
    for (std::size_t i = 0; i < d.size(); ++i) {
      // Steps of 10 degrees: entry 9 is 90 degrees, about (0, 1), which points down the screen.
      const double rad = static_cast<double>(i) * 10 * std::numbers::pi / 180;
      d[i] = {std::cos(rad), std::sin(rad)};
    }
    return d;
  }();
  return directions;
}

void velocityToward(float x1, float y1, float x2, float y2, double speed, float& vx, float& vy) {
  const double dx = x2 - x1, dy = y2 - y1;
  const double len = std::hypot(dx, dy);
  // Coinciding points have no direction; going right at full speed avoids dividing by zero.
  if (len <= 0) {
    vx = static_cast<float>(speed);
    vy = 0;
    return;
  }
  vx = static_cast<float>(speed * dx / len);
  vy = static_cast<float>(speed * dy / len);
}

}  // namespace level
