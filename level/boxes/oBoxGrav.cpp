/*
 * Registers a pinned kind whose contact deletes only the first joint.
 */
#include "level/boxes/oBoxGrav.h"

FB_REGISTER(oBoxGrav)
