/*
 * Registers a pinned kind that takes its hit 5 frames after contact.
 */
#include "level/boxes/oBoxGravO.h"

FB_REGISTER(oBoxGravO)
