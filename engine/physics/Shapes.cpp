#include "engine/physics/Shapes.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/Units.h"

namespace engine::physics {
namespace {

// Smallest half-size of a shape: Box2D welds closer vertices and divides by the area.
constexpr float kMinHalfExtent = 2.0f * b2_linearSlop;

b2PolygonShape boxShape(float left, float top, float right, float bottom) {
  const float hx = std::max(std::abs(right - left) / 2, kMinHalfExtent);
  const float hy = std::max(std::abs(bottom - top) / 2, kMinHalfExtent);
  b2PolygonShape box;
  box.SetAsBox(hx, hy, b2Vec2((left + right) / 2, (top + bottom) / 2), 0.0f);
  return box;
}

// Twice the signed area of the outline, in the order given.
float doubledArea(const b2Vec2* v, int n) {
  float a = 0;
  for (int i = 0; i < n; ++i) a += b2Cross(v[i], v[(i + 1) % n]);
  return a;
}

b2PolygonShape polygonShape(const std::vector<float>& points, float xs, float ys) {
  b2Vec2 v[b2_maxPolygonVertices];
  const int n = static_cast<int>(points.size() / 2);
  b2AABB box{{b2_maxFloat, b2_maxFloat}, {-b2_maxFloat, -b2_maxFloat}};
  for (int i = 0; i < n; ++i) {
    const b2Vec2 p = toMetres(points[2 * i] * xs, points[2 * i + 1] * ys);
    box.lowerBound = b2Min(box.lowerBound, p);
    box.upperBound = b2Max(box.upperBound, p);
    if (i < b2_maxPolygonVertices) v[i] = p;
  }
  const float minArea = 8 * kMinHalfExtent * kMinHalfExtent;
  if (n >= 3 && n <= b2_maxPolygonVertices && std::abs(doubledArea(v, n)) > minArea) {
    b2PolygonShape polygon;
    polygon.Set(v, n);  // takes the convex hull, so either winding works
    return polygon;
  }
  // Too few, too many or collinear points: their bounding box is the best outline left.
  if (n == 0) box = {{0, 0}, {0, 0}};
  return boxShape(box.lowerBound.x, box.lowerBound.y, box.upperBound.x, box.upperBound.y);
}

b2CircleShape circleShape(const gfx::CollisionShape& shape, float xs, float ys) {
  b2CircleShape circle;
  circle.m_p = toMetres(shape.cx * xs, shape.cy * ys);
  // An unevenly scaled circle stays a circle, as wide as its larger scale.
  circle.m_radius = std::max(toMetres(shape.radius * std::max(std::abs(xs), std::abs(ys))), kMinHalfExtent);
  return circle;
}

void attach(b2Body& body, const b2Shape& shape, const gfx::PhysicsSettings& s) {
  b2FixtureDef def;
  def.shape = &shape;
  def.density = std::max(s.density, 0.0f);
  def.friction = std::max(s.friction, 0.0f);
  def.restitution = std::max(s.restitution, 0.0f);
  // Any approach speed bounces; otherwise a grazing bounce goes dead and slides along the wall.
  def.restitutionThreshold = 0.0f;
  def.isSensor = s.sensor;
  def.filter.categoryBits = static_cast<uint16>(s.category & 0xFFFF);
  def.filter.maskBits = static_cast<uint16>(s.mask & 0xFFFF);
  body.CreateFixture(&def);
}

}  // namespace

void addFixture(b2Body& body, const gfx::CollisionShape& shape, float xscale, float yscale,
                const gfx::PhysicsSettings& settings) {
  switch (shape.kind) {
    case gfx::ShapeKind::None:
      return;
    case gfx::ShapeKind::Box:
      attach(body,
             boxShape(toMetres(shape.left * xscale), toMetres(shape.top * yscale), toMetres(shape.right * xscale),
                      toMetres(shape.bottom * yscale)),
             settings);
      return;
    case gfx::ShapeKind::Circle:
      attach(body, circleShape(shape, xscale, yscale), settings);
      return;
    case gfx::ShapeKind::Polygon:
      attach(body, polygonShape(shape.points, xscale, yscale), settings);
      return;
  }
}

b2AABB exactBounds(const b2Fixture& fixture) {
  const b2Transform& xf = fixture.GetBody()->GetTransform();
  const b2Shape* shape = fixture.GetShape();
  if (shape->GetType() == b2Shape::e_circle) {
    const auto* circle = static_cast<const b2CircleShape*>(shape);
    const b2Vec2 c = b2Mul(xf, circle->m_p);
    const b2Vec2 r(circle->m_radius, circle->m_radius);
    return {c - r, c + r};
  }
  const auto* polygon = static_cast<const b2PolygonShape*>(shape);  // the only other kind made here
  b2AABB box{b2Mul(xf, polygon->m_vertices[0]), b2Mul(xf, polygon->m_vertices[0])};
  for (int i = 1; i < polygon->m_count; ++i) {
    const b2Vec2 p = b2Mul(xf, polygon->m_vertices[i]);
    box.lowerBound = b2Min(box.lowerBound, p);
    box.upperBound = b2Max(box.upperBound, p);
  }
  return box;
}

}  // namespace engine::physics
