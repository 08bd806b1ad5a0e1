/*
 * Turns a directory of JSON files into a list of rooms. loadRooms reads the order, then passes the
 * text of each named file to parseRoom, which fills one Room. A failure stops the load with false
 * and a message, and rooms read before it stay in the output.
 */
#include "engine/core/Room.h"

#include <fstream>
#include <sstream>

#include "engine/core/Value.h"

namespace engine {

namespace {
bool readText(const std::string& path, std::string& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream ss;
  ss << in.rdbuf();
  out = ss.str();
  return true;
}
}  // namespace

bool parseRoom(const std::string& text, Room& room, std::string& error) {
  // With exceptions turned off, bad syntax gives a discarded value, which is tested next.
  Json j = Json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) {
    error = "room is not a JSON object";
    return false;
  }
  room.name = j.value("name", room.name);
  room.width = j.value("width", gfx::kViewWidth);
  room.height = j.value("height", gfx::kViewHeight);
  // A missing key means black, while text that is not a colour leaves the room's colour as it was.
  if (auto c = gfx::Colour::parse(j.value("colour", std::string("#000000")))) room.colour = *c;
  room.backgrounds.clear();
  for (const auto& b : j.value("backgrounds", Json::array())) {
    if (!b.is_object()) continue;
    room.backgrounds.push_back({b.value("sprite", std::string()), b.value("frame", 0)});
  }
  if (j.contains("camera") && j["camera"].is_object()) {
    const Json& c = j["camera"];
    room.camera = {c.value("x", 0.0f), c.value("y", 0.0f), c.value("w", float(gfx::kViewWidth)),
                   c.value("h", float(gfx::kViewHeight))};
  }
  room.instances.clear();
  for (const auto& i : j.value("instances", Json::array())) {
    if (!i.is_object() || !i.contains("type") || !i["type"].is_string()) {
      error = "room " + room.name + ": an instance without a type";
      return false;
    }
    room.instances.push_back({i["type"].get<std::string>(), i.value("x", 0.0f), i.value("y", 0.0f), i.value("depth", 0)});
  }
  return true;
}

bool loadRooms(const std::string& dir, std::vector<Room>& rooms, std::string& error) {
  std::string text;
  if (!readText(dir + "/order.json", text)) {
    error = "cannot read " + dir + "/order.json";
    return false;
  }
  Json order = Json::parse(text, nullptr, false);
  // A discarded parse result is not an array either, so syntax errors also end here.
  if (!order.is_array()) {
    error = dir + "/order.json is not an array of room names";
    return false;
  }
  // Cleared only now, so an unreadable order leaves the caller's rooms untouched.
  rooms.clear();
  for (const auto& name : order) {
    if (!name.is_string()) {
      error = "order.json holds a non-text room name";
      return false;
    }
    Room room;
    room.name = name.get<std::string>();
    const std::string path = dir + "/" + room.name + ".json";
    if (!readText(path, text)) {
      error = "cannot read " + path;
      return false;
    }
    if (!parseRoom(text, room, error)) {
      error = path + ": " + error;
      return false;
    }
    // parseRoom may have replaced the name with the one inside the file. The name from the order
    // wins, so a room's name matches the file it was read from.
    room.name = name.get<std::string>();
    rooms.push_back(std::move(room));
  }
  if (rooms.empty()) {
    error = "the room order is empty";
    return false;
  }
  return true;
}

}  // namespace engine
