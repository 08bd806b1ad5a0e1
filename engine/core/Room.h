#pragma once
// Rooms as read from assets/rooms/*.json, and the room order.
#include <string>
#include <vector>

#include "engine/gfx/Renderer.h"

namespace engine {

struct RoomInstance {
  std::string type;
  float x = 0, y = 0;
  int depth = 0;
};

struct RoomBackground {
  std::string sprite;  // empty: none
  int frame = 0;
};

struct Room {
  std::string name;
  int width = gfx::kViewWidth, height = gfx::kViewHeight;
  std::vector<RoomBackground> backgrounds;  // drawn first to last, behind every instance
  gfx::Colour colour = gfx::colours::black;
  gfx::Camera camera;
  std::vector<RoomInstance> instances;  // created in this order
};

/// Reads `order.json` (an array of room names) and each `NAME.json` from a directory.
/// Errors go to `error`; false when any room is missing or malformed.
bool loadRooms(const std::string& dir, std::vector<Room>& rooms, std::string& error);
bool parseRoom(const std::string& text, Room& room, std::string& error);

}  // namespace engine
