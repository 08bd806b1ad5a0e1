/*
 * Wraps a Box2D world behind integer handles and the game's units. Creation calls convert pixels,
 * degrees and per-frame speeds on the way in and store a handle; later calls resolve that handle
 * first, and a stale one yields a neutral result or does nothing. Each body carries its owner id
 * in its user data, which is how contacts and spatial queries report owners instead of bodies.
 * step() advances one frame and then refreshes the list of touching owners.
 */
#include "engine/physics/World.h"

#include <algorithm>
#include <cmath>

#include <box2d/box2d.h>

#include "engine/physics/Contacts.h"
#include "engine/physics/HandleTable.h"
#include "engine/physics/Shapes.h"
#include "engine/physics/Units.h"

namespace engine::physics {
namespace {

static_assert(sizeof(uintptr_t) >= sizeof(OwnerId), "owner ids live in Box2D's user data");

// Anchors closer than this make a pin: a zero-length distance joint jitters and never sleeps.
constexpr float kPinDistance = b2_linearSlop;

// Replaces NaN and infinity, which would otherwise enter the simulation through a new body's
// placement or scale.
float finiteOr(float v, float fallback) { return std::isfinite(v) ? v : fallback; }

// Any name other than the two tested, a misspelt or empty one included, gives a dynamic body.
b2BodyType bodyType(const std::string& name) {
  if (name == "static") return b2_staticBody;
  if (name == "kinematic") return b2_kinematicBody;
  return b2_dynamicBody;
}

// In metres. A body without fixtures gives a zero-size box at its position, so callers get a valid
// box either way.
b2AABB bodyBounds(const b2Body& body) {
  const b2Fixture* f = body.GetFixtureList();
  if (!f) return {body.GetPosition(), body.GetPosition()};
  b2AABB box = exactBounds(*f);
  for (f = f->GetNext(); f; f = f->GetNext()) box.Combine(exactBounds(*f));
  return box;
}

// Accepts corners in any order: left 100 and right 50 become 1 m to 2 m. Box2D needs the lower
// bound first.
b2AABB metresBox(const Aabb& a) {
  return {physics::toMetres(std::min(a.left, a.right), std::min(a.top, a.bottom)),
          physics::toMetres(std::max(a.left, a.right), std::max(a.top, a.bottom))};
}

// Tests the real outlines, not their boxes. Child index 0 is enough because circles and polygons
// have a single child.
bool shapesOverlap(const b2Body& a, const b2Fixture& fb) {
  for (const b2Fixture* fa = a.GetFixtureList(); fa; fa = fa->GetNext())
    if (b2TestOverlap(fa->GetShape(), 0, fb.GetShape(), 0, a.GetTransform(), fb.GetBody()->GetTransform()))
      return true;
  return false;
}

// Runs a callable for every fixture whose broad-phase box meets the box.
template <typename F>
void query(const b2World& world, const b2AABB& box, F&& visit) {
  struct Callback final : b2QueryCallback {
    F& fn;
    explicit Callback(F& f) : fn(f) {}
    bool ReportFixture(b2Fixture* fixture) override {
      fn(*fixture);
      // True tells Box2D to go on; false would end the query at the first fixture.
      return true;
    }
  } callback(visit);
  world.QueryAABB(&callback, box);
}

// An owner may be found through several fixtures or bodies; sorting also makes the result
// independent of the tree's order.
void sortUnique(std::vector<OwnerId>& v) {
  std::sort(v.begin(), v.end());
  v.erase(std::unique(v.begin(), v.end()), v.end());
}

}  // namespace

struct World::Impl {
  // Gravity comes in pixels per frame squared: 0.5 becomes 0.5 * 60 * 60 / 50 = 36 metres per
  // second squared.
  explicit Impl(Vec2 gravity) : world(b2Vec2(toMetresPerSecond2(gravity.x), toMetresPerSecond2(gravity.y))) {
    world.SetContactListener(&contacts);
  }

  b2Body* body(BodyId id) const { return bodies.get(id); }

  ContactRecorder contacts;  // declared first: it outlives the world that calls it
  b2World world;
  HandleTable<b2Body> bodies;
  HandleTable<b2Joint> joints;
};

World::World(Vec2 gravity) : impl_(std::make_unique<Impl>(gravity)) {}
// Defined here because destroying Impl needs its complete type.
World::~World() = default;

BodyId World::createBody(const BodyDef& def) {
  b2BodyDef bd;
  bd.type = bodyType(def.settings.type);
  bd.position = physics::toMetres(finiteOr(def.x, 0), finiteOr(def.y, 0));
  bd.angle = toRadians(finiteOr(def.angle, 0));
  // Negative damping would feed speed into the body, so it is raised to zero.
  bd.linearDamping = std::max(def.settings.linearDamping, 0.0f);
  bd.angularDamping = std::max(def.settings.angularDamping, 0.0f);
  bd.gravityScale = def.settings.gravityScale;
  bd.bullet = def.settings.bullet;
  bd.fixedRotation = def.settings.fixedRotation;
  bd.enabled = def.active;
  bd.userData.pointer = static_cast<uintptr_t>(def.owner);
  b2Body* body = impl_->world.CreateBody(&bd);
  addFixture(*body, def.shape, finiteOr(def.xscale, 1), finiteOr(def.yscale, 1), def.settings);
  // With no handle left the body could never be reached again, so it is taken back out of the
  // world.
  const BodyId id = impl_->bodies.insert(body);
  if (id < 0) impl_->world.DestroyBody(body);
  return id < 0 ? kNoBody : id;
}

void World::destroyBody(BodyId id) {
  b2Body* body = impl_->body(id);
  if (!body) return;
  // Box2D takes the body's joints with it; their handles must go first.
  for (b2JointEdge* e = body->GetJointList(); e; e = e->next)
    impl_->joints.erase(static_cast<JointId>(e->joint->GetUserData().pointer));
  impl_->world.DestroyBody(body);
  // get() reads only the table, so the handle stays resolvable until this line; erasing it bumps
  // the slot's generation and makes old copies stale.
  impl_->bodies.erase(id);
}

bool World::valid(BodyId id) const { return impl_->body(id) != nullptr; }

Vec2 World::position(BodyId id) const {
  const b2Body* body = impl_->body(id);
  if (!body) return {};
  return {toPixels(body->GetPosition().x), toPixels(body->GetPosition().y)};
}

// The sign flips with the y-down screen: a Box2D angle of -pi/2 reads as 90. The result is not
// wrapped to one turn.
float World::angle(BodyId id) const {
  const b2Body* body = impl_->body(id);
  return body ? toDegrees(body->GetAngle()) : 0.0f;
}

Vec2 World::velocity(BodyId id) const {
  const b2Body* body = impl_->body(id);
  if (!body) return {};
  const b2Vec2 v = body->GetLinearVelocity();
  return {toPixelsPerFrame(v.x), toPixelsPerFrame(v.y)};
}

// Teleports the body without sweeping the path between, and keeps its angle and velocity. A
// non-finite coordinate leaves the body as it was.
void World::setPosition(BodyId id, Vec2 p) {
  b2Body* body = impl_->body(id);
  if (!body || !std::isfinite(p.x) || !std::isfinite(p.y)) return;
  body->SetTransform(physics::toMetres(p.x, p.y), body->GetAngle());
  body->SetAwake(true);  // a sleeping body moved by hand must collide where it lands
}

void World::setAngle(BodyId id, float degrees) {
  b2Body* body = impl_->body(id);
  if (!body || !std::isfinite(degrees)) return;
  body->SetTransform(body->GetPosition(), toRadians(degrees));
  body->SetAwake(true);
}

void World::setVelocity(BodyId id, Vec2 v) {
  b2Body* body = impl_->body(id);
  if (!body || !std::isfinite(v.x) || !std::isfinite(v.y)) return;
  // 5 pixels per frame become 5 * 60 / 50 = 6 metres per second.
  body->SetLinearVelocity(b2Vec2(toMetresPerSecond(v.x), toMetresPerSecond(v.y)));
  body->SetAwake(true);
}

// A disabled body keeps its handle, position and fixtures but leaves the simulation and the broad
// phase.
void World::setActive(BodyId id, bool active) {
  if (b2Body* body = impl_->body(id)) body->SetEnabled(active);
}

bool World::active(BodyId id) const {
  const b2Body* body = impl_->body(id);
  return body && body->IsEnabled();
}

// Also works for an inactive body, since the box is computed from the shapes and not read from the
// broad phase.
Aabb World::bounds(BodyId id) const {
  const b2Body* body = impl_->body(id);
  if (!body) return {};
  const b2AABB box = bodyBounds(*body);
  return {toPixels(box.lowerBound.x), toPixels(box.lowerBound.y), toPixels(box.upperBound.x),
          toPixels(box.upperBound.y)};
}

JointId World::createDistanceJoint(BodyId a, BodyId b, Vec2 anchorA, Vec2 anchorB) {
  b2Body* bodyA = impl_->body(a);
  b2Body* bodyB = impl_->body(b);
  // Box2D does not allow a joint from a body to itself.
  if (!bodyA || !bodyB || bodyA == bodyB) return kNoJoint;
  if (!std::isfinite(anchorA.x) || !std::isfinite(anchorA.y) || !std::isfinite(anchorB.x) ||
      !std::isfinite(anchorB.y))
    return kNoJoint;
  const b2Vec2 pa = physics::toMetres(anchorA.x, anchorA.y);
  const b2Vec2 pb = physics::toMetres(anchorB.x, anchorB.y);
  b2Joint* joint;
  // Anchors are world positions. The limit is 0.005 m, a quarter of a pixel, so anchors 0.2 px
  // apart make a pin and anchors 1 px apart a rod.
  if (b2Distance(pa, pb) < kPinDistance) {
    b2RevoluteJointDef def;
    def.Initialize(bodyA, bodyB, pa);
    def.collideConnected = false;
    joint = impl_->world.CreateJoint(&def);
  } else {
    b2DistanceJointDef def;  // zero stiffness with min = max = length: a rigid rod
    def.Initialize(bodyA, bodyB, pa, pb);
    def.collideConnected = false;
    joint = impl_->world.CreateJoint(&def);
  }
  const JointId id = impl_->joints.insert(joint);
  if (id < 0) {
    impl_->world.DestroyJoint(joint);
    return kNoJoint;
  }
  // Lets destroyBody() find the handle from the joint when Box2D removes the joint along with a
  // body.
  joint->GetUserData().pointer = static_cast<uintptr_t>(id);
  return id;
}

void World::destroyJoint(JointId id) {
  b2Joint* joint = impl_->joints.get(id);
  if (!joint) return;
  impl_->world.DestroyJoint(joint);  // wakes both bodies, so a released box starts to swing
  impl_->joints.erase(id);
}

bool World::validJoint(JointId id) const { return impl_->joints.get(id) != nullptr; }

void World::step() {
  // Clearing must come before the step, which records new contacts through the listener; collect()
  // then merges those with the contacts still touching.
  impl_->contacts.clear();
  impl_->world.Step(kTimeStep, kVelocityIterations, kPositionIterations);
  impl_->contacts.collect(impl_->world, touching_);
}

void World::overlapping(BodyId id, std::vector<OwnerId>& out) const {
  overlapping(id, out, nullptr, nullptr);
}

// Owners whose outlines overlap the body now, at its current transform, so a move since the last
// step counts. An unknown, inactive or shapeless body gives an empty list.
void World::overlapping(BodyId id, std::vector<OwnerId>& out, OwnerFilter keep, const void* context) const {
  out.clear();
  const b2Body* body = impl_->body(id);
  if (!body || !body->IsEnabled() || !body->GetFixtureList()) return;
  // Only enabled bodies have broad-phase proxies, so inactive ones never come back.
  query(impl_->world, bodyBounds(*body), [&](const b2Fixture& f) {
    if (f.GetBody() == body) return;
    const OwnerId owner = ownerOf(*f.GetBody());
    // The filter runs before the outline test, so rejected owners cost no geometry work; it may be
    // asked about the same owner more than once.
    if ((!keep || keep(owner, context)) && shapesOverlap(*body, f)) out.push_back(owner);
  });
  sortUnique(out);
}

// Compares bounding boxes only: a circle is reported when the area meets just the empty corner of
// its box.
void World::queryBounds(const Aabb& box, std::vector<OwnerId>& out) const {
  out.clear();
  const b2AABB area = metresBox(box);
  // The tree holds fattened boxes; keep only fixtures whose own box meets the area.
  query(impl_->world, area, [&](const b2Fixture& f) {
    if (b2TestOverlap(exactBounds(f), area)) out.push_back(ownerOf(*f.GetBody()));
  });
  sortUnique(out);
}

bool World::containsPoint(BodyId id, Vec2 p) const {
  const b2Body* body = impl_->body(id);
  if (!body) return false;
  const b2Vec2 point = physics::toMetres(p.x, p.y);
  // Tests the fixtures directly, so an inactive body can still be hit.
  for (const b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext())
    if (f->TestPoint(point)) return true;
  return false;
}

int World::bodyCount() const { return impl_->bodies.size(); }

}  // namespace engine::physics
