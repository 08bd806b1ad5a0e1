/*
 * Registers the type; it differs from the base by look alone.
 */
#include "level/oWallU.h"

FB_REGISTER(oWallU)
