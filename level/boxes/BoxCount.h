#pragma once
// Which boxes hold a stage open. A strong box never breaks, so a stage that waited for it
// could never be won; it does not count. Fragments do count: each of them either breaks
// (it has one hit point and the shock or the ball takes it) or falls out of the room, so
// waiting for them ends, and the player gets their points.
namespace level {

/// True while a box that can still break remains in the room.
bool boxesLeft();

}  // namespace level
