/*
 * Registers the type; its behaviour is entirely the base's.
 */
#include "level/oWallL.h"

FB_REGISTER(oWallL)
