/*
 * Registers a pinned kind that keeps its second, lower nail on contact.
 */
#include "level/boxes/oBoxGravL1.h"

FB_REGISTER(oBoxGravL1)
