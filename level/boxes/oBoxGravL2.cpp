/*
 * Registers a pinned kind that loses both joints in one contact.
 */
#include "level/boxes/oBoxGravL2.h"

FB_REGISTER(oBoxGravL2)
