/*
 * Registers the oBoxGravS1 object type.
 */
#include "level/boxes/oBoxGravS1.h"

FB_REGISTER(oBoxGravS1)
