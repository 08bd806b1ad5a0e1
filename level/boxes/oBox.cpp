/*
 * Registers the plain box, which runs on the base's defaults alone.
 */
#include "level/boxes/oBox.h"

FB_REGISTER(oBox)
