/*
 * Registers a pinned kind whose contact deletes only the second joint.
 */
#include "level/boxes/oBoxGravA.h"

FB_REGISTER(oBoxGravA)
