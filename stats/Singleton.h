#pragma once
// Keeps one instance of a type for the run.
#include "engine/core/Object.h"

namespace stats {

/// 1 when another instance of the caller's type exists: the caller is destroyed.
/// Otherwise 0, and the caller is made persistent across rooms.
int singleton(engine::Object& self);

}  // namespace stats
