#include "engine/physics/Contacts.h"

#include <algorithm>
#include <cstdio>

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
  out.clear();
  for (const b2Contact* c = world.GetContactList(); c; c = c->GetNext())
    if (c->IsTouching()) addPair(*c, out);
  for (auto& p : begun_) if (std::find(out.begin(), out.end(), p) == out.end()) std::fprintf(stderr, "BEGUN-ONLY %llu %llu\n", (unsigned long long)p.first, (unsigned long long)p.second);
  out.insert(out.end(), begun_.begin(), begun_.end());
  for (const b2Contact* c = world.GetContactList(); c; c = c->GetNext())
    if (c->IsTouching()) addPair(*c, out);
  std::sort(out.begin(), out.end());
  out.erase(std::unique(out.begin(), out.end()), out.end());
}

}  // namespace engine::physics
