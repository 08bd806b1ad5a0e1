#include "engine/physics/Contacts.h"

#include <algorithm>

namespace engine::physics {
namespace {

// An owner's bodies touching each other is no contact between instances.
void addPair(const b2Contact& c, std::vector<std::pair<OwnerId, OwnerId>>& out) {
  const OwnerId a = ownerOf(*c.GetFixtureA()->GetBody());
  const OwnerId b = ownerOf(*c.GetFixtureB()->GetBody());
  if (a != b) out.emplace_back(std::min(a, b), std::max(a, b));
}

}  // namespace

void ContactRecorder::BeginContact(b2Contact* contact) { addPair(*contact, begun_); }

void ContactRecorder::collect(const b2World& world, std::vector<std::pair<OwnerId, OwnerId>>& out) const {
  // Pairs that began during the step (a corner hit may begin and end within it), then
  // every pair still touching after it; each pair once, in owner order.
  out.assign(begun_.begin(), begun_.end());
  for (const b2Contact* c = world.GetContactList(); c; c = c->GetNext())
    if (c->IsTouching()) addPair(*c, out);
  std::sort(out.begin(), out.end());
  out.erase(std::unique(out.begin(), out.end()), out.end());
}

}  // namespace engine::physics
