/*
 * Registers a pinned kind that differs from oBoxGravA in hit delay.
 */
#include "level/boxes/oBoxGravS.h"

FB_REGISTER(oBoxGravS)
