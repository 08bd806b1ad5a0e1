/*
 * Registers a box that differs from the plain one by type name, and so by sprite.
 */
#include "level/boxes/oBoxF.h"

FB_REGISTER(oBoxF)
