#include "level/boxes/PinnedBox.h"

#include "engine/core/Game.h"
#include "level/hazards/oNail.h"

void PinnedBox::describe(engine::FieldTable& t) { t.add("jN", &PinnedBox::jN).add("jN1", &PinnedBox::jN1); }

oBoxParent::Kind PinnedBox::kind() const {
  Kind k;
  k.hp = 2;
  k.sprDest = "sBreakPinned";
  k.sprBlick = "sFlashPinned";
  return k;
}

// The shift moves the box itself, body included, before anything uses its position.
void PinnedBox::onCreate() {
  const Pins p = pins();
  x += p.shift;
  oBoxParent::onCreate();
  jN = pin(p.firstX, p.firstY);
  const engine::physics::JointId second = pin(p.secondX, p.secondY);
  if (p.keepsSecond) jN1 = second;
}

// Both anchors at the nail: a zero-length joint, which the physics layer makes a pin.
engine::physics::JointId PinnedBox::pin(float dx, float dy) {
  engine::Game& g = engine::game();
  const float nx = x + dx, ny = y + dy;
  const oNail* nail = g.create<oNail>(nx, ny, 0);
  if (!hasBody() || !nail->hasBody()) return engine::physics::kNoJoint;
  return g.physics().createDistanceJoint(body(), nail->body(), {nx, ny}, {nx, ny});
}

void PinnedBox::contactResponse() {
  flashAndHitSound();
  const Pins p = pins();
  engine::physics::World& w = engine::game().physics();
  if (p.deletes != Deletes::Second && jN != engine::physics::kNoJoint) {
    w.destroyJoint(jN);
    jN = engine::physics::kNoJoint;
  }
  if (p.deletes != Deletes::First && jN1 != engine::physics::kNoJoint) {
    w.destroyJoint(jN1);
    jN1 = engine::physics::kNoJoint;
  }
  setTimer(kHitTimer, p.hitFrames);
}

// A box that has lost both pins can fall out through the floor, and one left below the
// room could never be hit again, so its stage could never be won: it is removed, without
// points. A box still held by a nail never gets out.
void PinnedBox::onLeaveRoom() { engine::game().destroy(this); }
