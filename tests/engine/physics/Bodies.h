#pragma once
// Body definitions the physics tests build their scenes from.
#include <cmath>
#include <string>

#include "engine/physics/World.h"

namespace physics_test {

using engine::physics::BodyDef;
using engine::physics::OwnerId;

/// A w×h box centred on its origin at (x, y).
inline BodyDef box(OwnerId owner, float x, float y, float w, float h, const std::string& type = "static") {
  BodyDef d;
  d.owner = owner;
  d.x = x;
  d.y = y;
  d.shape.kind = engine::gfx::ShapeKind::Box;
  d.shape.left = -w / 2;
  d.shape.right = w / 2;
  d.shape.top = -h / 2;
  d.shape.bottom = h / 2;
  d.settings.type = type;
  return d;
}

/// A circle of radius r centred on its origin at (x, y).
inline BodyDef circle(OwnerId owner, float x, float y, float r, const std::string& type = "dynamic") {
  BodyDef d;
  d.owner = owner;
  d.x = x;
  d.y = y;
  d.shape.kind = engine::gfx::ShapeKind::Circle;
  d.shape.radius = r;
  d.settings.type = type;
  return d;
}

/// The same definition as a sensor.
inline BodyDef sensor(BodyDef d) {
  d.settings.sensor = true;
  return d;
}

/// The game's ball: a perfectly elastic, frictionless bullet.
inline BodyDef ball(OwnerId owner, float x, float y, float r = 10) {
  BodyDef d = circle(owner, x, y, r);
  d.settings.restitution = 1;
  d.settings.friction = 0;
  d.settings.bullet = true;
  return d;
}

/// True when the last step reported owners a and b touching.
inline bool touched(const engine::physics::World& w, OwnerId a, OwnerId b) {
  for (const auto& p : w.touching())
    if ((p.first == a && p.second == b) || (p.first == b && p.second == a)) return true;
  return false;
}

inline float length(engine::physics::Vec2 v) { return std::hypot(v.x, v.y); }

}  // namespace physics_test
