/*
 * Counts instances of the caller's type, the caller included, so two means a duplicate.
 */
#include "stats/Singleton.h"

#include "engine/core/Game.h"

namespace stats {

int singleton(engine::Object& self) {
  if (engine::game().count(self.type()) > 1) {
    engine::game().destroy(&self);
    return 1;
  }
  self.persistent = true;
  return 0;
}

}  // namespace stats
