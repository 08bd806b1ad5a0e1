/*
 * Turns the JSON sprite table into checked SpriteSpec records, and those records into manifest
 * entries. loadSpriteTable handles each row in a fixed order: plain fields and origin, then the
 * completeness and duplicate checks, then physics, then shape, which needs the size and origin
 * already set. The first problem found travels back in one error string and abandons the whole
 * load. Painter settings are kept as given and read later through the typed getters, which return
 * the fallback when a key is absent or of another type.
 */
#include "SpriteTable.h"

#include <fstream>
#include <set>

namespace assetgen {
namespace {

using nlohmann::json;

// Every physics key the manifest carries, with the value a sprite gets when its preset leaves it out.
const json& physicsDefaults() {
  // Doubles as the list of permitted keys: resolvePhysics rejects any key that is absent here.
  static const json defaults = {{"type", "static"},      {"density", 1},          {"friction", 0},
                                {"restitution", 0},      {"linearDamping", 0},    {"angularDamping", 0},
                                {"gravityScale", 1},     {"sensor", false},       {"bullet", false},
                                {"fixedRotation", false}, {"category", 1},        {"mask", 65535}};
  return defaults;
}

// Overlays the row's settings on a copy of the defaults, so a successful result holds every key. A
// string names a preset and an object is used directly; a row without physics asks for the preset
// called "static", which the table must then define. For example, {"density": 2} yields density 2
// with friction still 0 and mask 65535.
json resolvePhysics(const json& row, const json& presets, std::string& error) {
  json out = physicsDefaults();
  json given = row.value("physics", json("static"));
  if (given.is_string()) {
    const std::string name = given.get<std::string>();
    if (!presets.contains(name)) {
      error = "unknown physics preset '" + name + "'";
      return {};
    }
    given = presets.at(name);
  }
  for (auto& [key, value] : given.items()) {
    if (!out.contains(key)) {
      error = "unknown physics key '" + key + "'";
      return {};
    }
    out[key] = value;
  }
  return out;
}

// "image" (the default) is a box over the whole image; "none" no shape; an object is taken as given.
json resolveShape(const json& row, const SpriteSpec& s, std::string& error) {
  const json given = row.value("shape", json("image"));
  // Edges are measured from the origin: a 64x32 image with origin (32, 16) gives left -32, top
  // -16, right 32, bottom 16.
  if (given == "image")
    return {{"kind", "box"}, {"left", -s.originX}, {"top", -s.originY}, {"right", s.width - s.originX},
            {"bottom", s.height - s.originY}};
  if (given == "none") return {{"kind", "none"}};
  if (given.is_object() && given.contains("kind")) {
    json out = given;
    // The centre defaults to the origin, but a radius has no sensible default. The object is still
    // returned without one; the caller goes by the error string, not the value.
    if (out["kind"] == "circle") {
      out["cx"] = out.value("cx", 0.0);
      out["cy"] = out.value("cy", 0.0);
      if (!out.contains("radius")) error = "circle shape without radius";
    }
    return out;
  }
  error = "bad shape";
  return {};
}

}  // namespace

float SpriteSpec::number(const char* key, float fallback) const {
  // The order matters: indexing a const json object with a missing key is undefined, and get on a
  // wrong type throws.
  return params.contains(key) && params[key].is_number() ? params[key].get<float>() : fallback;
}

Col SpriteSpec::colour(const char* key, Col fallback) const {
  Col c = fallback;
  // The result can be ignored because parseHexColour writes to c only on success, so malformed
  // text leaves the fallback.
  if (params.contains(key) && params[key].is_string()) parseHexColour(params[key].get<std::string>(), c);
  return c;
}

std::string SpriteSpec::text(const char* key, const std::string& fallback) const {
  return params.contains(key) && params[key].is_string() ? params[key].get<std::string>() : fallback;
}

bool parseHexColour(const std::string& text, Col& out) {
  if (text.size() != 7 || text[0] != '#') return false;
  unsigned value = 0;
  for (size_t i = 1; i < 7; ++i) {
    const char ch = text[i];
    const int digit = (ch >= '0' && ch <= '9') ? ch - '0'
                      : (ch >= 'a' && ch <= 'f') ? ch - 'a' + 10
                      : (ch >= 'A' && ch <= 'F') ? ch - 'A' + 10
                                                 : -1;
    if (digit < 0) return false;
    // Shifts in one hex digit at a time, highest first: "#FF8000" ends as 0xFF8000.
    value = value * 16 + static_cast<unsigned>(digit);
  }
  out = hex(value);
  return true;
}

std::vector<SpriteSpec> loadSpriteTable(const std::string& path, std::string& error) {
  std::ifstream in(path);
  if (!in) {
    error = "cannot open " + path;
    return {};
  }
  // The last two arguments turn exceptions off, so bad syntax gives a discarded value, and let the
  // table contain comments.
  const json table = json::parse(in, nullptr, false, true);
  if (table.is_discarded() || !table.contains("sprites") || !table["sprites"].is_array()) {
    error = path + ": not a sprite table";
    return {};
  }
  const json presets = table.value("physicsPresets", json::object());
  std::vector<SpriteSpec> entries;
  std::set<std::string> seen;
  for (const json& row : table["sprites"]) {
    SpriteSpec s;
    s.name = row.value("name", "");
    s.frames = row.value("frames", 1);
    s.width = row.value("width", 0);
    s.height = row.value("height", 0);
    s.animSpeed = row.value("animSpeed", 1.0f);
    s.painter = row.value("painter", "");
    s.params = row.value("params", json::object());
    const json origin = row.value("origin", json("centre"));
    if (origin.is_array() && origin.size() == 2) {
      s.originX = origin[0].get<float>();
      s.originY = origin[1].get<float>();
    } else {
      // Anything but a two-element array means the centre. Dividing by 2.0f keeps half pixels: a
      // width of 25 gives 12.5.
      s.originX = s.width / 2.0f;
      s.originY = s.height / 2.0f;
    }
    std::string why;
    if (s.name.empty() || s.frames < 1 || s.width < 1 || s.height < 1 || s.painter.empty()) why = "incomplete row";
    else if (!seen.insert(s.name).second) why = "listed twice";
    // Each step runs only while why is empty, so the first reason is the one reported.
    if (why.empty()) s.physics = resolvePhysics(row, presets, why);
    if (why.empty()) s.shape = resolveShape(row, s, why);
    if (!why.empty()) {
      error = path + ": sprite '" + s.name + "': " + why;
      return {};
    }
    entries.push_back(std::move(s));
  }
  return entries;
}

json manifestEntry(const SpriteSpec& s) {
  // The file name must match the one writeAll saves the strip under.
  return {{"name", s.name},       {"file", s.name + ".png"}, {"frames", s.frames},     {"width", s.width},
          {"height", s.height},   {"originX", s.originX},   {"originY", s.originY},   {"animSpeed", s.animSpeed},
          {"shape", s.shape},     {"physics", s.physics}};
}

}  // namespace assetgen
