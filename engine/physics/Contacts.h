#pragma once
// Collects the pairs of owners whose bodies touched during a step. The listener only
// records; the world is never changed inside a Box2D callback.
#include <utility>
#include <vector>

#include <box2d/box2d.h>

#include "engine/physics/World.h"

namespace engine::physics {

/// The owner id kept in a body's user data (Box2D 2.4 has no const getter for it).
inline OwnerId ownerOf(const b2Body& body) {
  return static_cast<OwnerId>(const_cast<b2Body&>(body).GetUserData().pointer);
}

class ContactRecorder final : public b2ContactListener {
 public:
  /// Forgets the pairs begun in the previous step.
  void clear() { begun_.clear(); }
  /// Records the pair: a contact can begin and end within one step (a corner hit).
  void BeginContact(b2Contact* contact) override;

  /// Pairs begun during the step plus every contact touching after it, each once,
  /// smaller owner first, sorted.
  void collect(const b2World& world, std::vector<std::pair<OwnerId, OwnerId>>& out) const;

 private:
  std::vector<std::pair<OwnerId, OwnerId>> begun_;
};

}  // namespace engine::physics
