#pragma once
// A Box2D 2.4 world spoken to in pixels, degrees (counter-clockwise, y down) and pixels
// per frame. One fixed step per game frame (1/60 s). Bodies carry an opaque owner id
// (the engine's instance id); contacts and overlap queries report owner ids.
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/gfx/Sprite.h"

namespace engine::physics {

/// Handle of a body; a destroyed body's handle stays invalid (its slot returns under a new generation).
using BodyId = std::int32_t;
/// Handle of a joint; invalid once the joint or either of its bodies is destroyed.
using JointId = std::int32_t;
inline constexpr BodyId kNoBody = -1;
inline constexpr JointId kNoJoint = -1;
/// The engine's instance id carried by a body; smaller ids belong to older instances.
using OwnerId = std::uint64_t;

/// A point or velocity in pixels (per frame), y down.
struct Vec2 {
  float x = 0, y = 0;
};

/// An axis-aligned rectangle in pixels.
struct Aabb {
  float left = 0, top = 0, right = 0, bottom = 0;
};

/// What a body is made of: its owner, pose, outline and material.
struct BodyDef {
  OwnerId owner = 0;
  float x = 0, y = 0;  // pixels
  float angle = 0;     // degrees
  float xscale = 1, yscale = 1;  // applied to the shape about the body origin
  gfx::CollisionShape shape;
  gfx::PhysicsSettings settings;
  bool active = true;
};

class World {
 public:
  /// Gravity in pixels per frame per frame, y down.
  explicit World(Vec2 gravity = {0, 0});
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  /// Adds a body; kNoBody only when the handle table is full.
  BodyId createBody(const BodyDef& def);
  void destroyBody(BodyId id);  // also destroys its joints
  /// True for a live body. Every accessor below is a no-op returning zeros on other ids.
  bool valid(BodyId id) const;

  /// Pose and motion in pixels, degrees and pixels per frame; setters wake the body
  /// and ignore non-finite values.
  Vec2 position(BodyId id) const;
  float angle(BodyId id) const;
  Vec2 velocity(BodyId id) const;  // pixels per frame
  void setPosition(BodyId id, Vec2 p);
  void setAngle(BodyId id, float degrees);
  void setVelocity(BodyId id, Vec2 v);
  /// In or out of the simulation: an inactive body neither moves nor collides nor overlaps.
  void setActive(BodyId id, bool active);
  bool active(BodyId id) const;
  /// Bounding box of the body's shape now (pixels).
  Aabb bounds(BodyId id) const;

  /// A distance joint between two bodies; anchors in world pixels. Length 0 pins a point.
  JointId createDistanceJoint(BodyId a, BodyId b, Vec2 anchorA, Vec2 anchorB);
  void destroyJoint(JointId id);  // a joint already gone is ignored
  bool validJoint(JointId id) const;

  /// One step of 1/60 s, then rebuilds the touching list.
  void step();
  /// Pairs of owners whose bodies touched in the last step (begin-contact included even
  /// if it ended within the step); each pair once, ordered (older owner id first).
  /// As in Box2D, a contact needs a dynamic body on at least one side; sensors included.
  const std::vector<std::pair<OwnerId, OwnerId>>& touching() const { return touching_; }

  /// Owners of active bodies whose shapes overlap the given body's shape now
  /// (broad phase, then an exact shape test). Sensors included; the body itself excluded;
  /// collision filters ignored. Sorted, each owner once; empty for an inactive body.
  void overlapping(BodyId id, std::vector<OwnerId>& out) const;
  /// The same, keeping only owners for which `keep(owner, context)` holds; the cheap
  /// owner test runs before the exact shape test.
  using OwnerFilter = bool (*)(OwnerId owner, const void* context);
  void overlapping(BodyId id, std::vector<OwnerId>& out, OwnerFilter keep, const void* context) const;
  /// Owners of active bodies whose bounding boxes meet the rectangle (broad phase only).
  /// Sorted, each owner once.
  void queryBounds(const Aabb& box, std::vector<OwnerId>& out) const;
  /// True when the body's shape contains the point (pixels), active or not.
  bool containsPoint(BodyId id, Vec2 p) const;

  /// Number of live bodies.
  int bodyCount() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  std::vector<std::pair<OwnerId, OwnerId>> touching_;
};

}  // namespace engine::physics
