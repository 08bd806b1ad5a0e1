// fb_assetgen: paints every sprite of the sprite table, synthesizes every sound and writes the
// manifest the game loads. Fails (non-zero exit) on any inconsistency, so a bad table stops the build.
//
//   fb_assetgen --table assets/sprites.json --out build/assets
//   fb_assetgen --table assets/sprites.json --contact-sheet sheet.png [--only NAME,...]
//   fb_assetgen --table assets/sprites.json --preview scenes.png
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "ContactSheet.h"
#include "Painters.h"
#include "ScenePreview.h"
#include "SoundTable.h"
#include "SpriteTable.h"
#include "Text.h"
#include "Wav.h"

namespace {

using namespace assetgen;

// Widest strip a GPU texture reliably holds.
constexpr int kMaxStripWidth = 16384;
constexpr int kMaxHeight = 4096;

// An empty string means that output was not asked for; an empty only means no filter.
struct Options {
  std::string table, out, sheet, preview;
  std::set<std::string> only;
};

bool parseOptions(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // Every flag takes a value, so a flag in last place falls through to the error branch.
    const bool hasValue = i + 1 < argc;
    if (arg == "--table" && hasValue) o.table = argv[++i];
    else if (arg == "--out" && hasValue) o.out = argv[++i];
    else if (arg == "--contact-sheet" && hasValue) o.sheet = argv[++i];
    else if (arg == "--preview" && hasValue) o.preview = argv[++i];
    else if (arg == "--only" && hasValue) {
      std::string list = argv[++i];
      // A missing comma is clamped to the end of the list, and empty items are skipped: "A,,BC"
      // inserts A and BC, then at becomes 6, past the size of 5, and the loop ends.
      for (std::size_t at = 0; at <= list.size();) {
        const std::size_t comma = std::min(list.find(',', at), list.size());
        if (comma > at) o.only.insert(list.substr(at, comma - at));
        at = comma + 1;
      }
    } else {
      std::fprintf(stderr, "fb_assetgen: unknown or incomplete argument '%s'\n", arg.c_str());
      return false;
    }
  }
  if (o.table.empty() || (o.out.empty() && o.sheet.empty() && o.preview.empty())) {
    std::fprintf(stderr, "usage: fb_assetgen --table sprites.json (--out DIR | --contact-sheet FILE.png | --preview FILE.png) [--only A,B]\n");
    return false;
  }
  return true;
}

// Everything that can be wrong with the tables before a single pixel is painted.
bool checkTables(const std::vector<SpriteSpec>& sprites) {
  bool ok = true;
  // Records the failure and carries on, so one run reports every problem in the tables.
  auto fail = [&ok](const std::string& what) {
    std::fprintf(stderr, "fb_assetgen: %s\n", what.c_str());
    ok = false;
  };
  std::set<std::string> names;
  for (const SpriteSpec& s : sprites) {
    names.insert(s.name);
    // paintAll looks painters up with at(), so each name has to be confirmed before it runs.
    if (!painterTable().contains(s.painter)) fail("sprite '" + s.name + "': no painter '" + s.painter + "'");
    // Frames lie side by side, so only the width grows with their number: 32 frames of 512 just
    // fit, 33 do not.
    if (s.width * s.frames > kMaxStripWidth || s.height > kMaxHeight)
      fail("sprite '" + s.name + "': strip of " + std::to_string(s.width * s.frames) + "x" + std::to_string(s.height) +
           " is too big for a texture");
  }
  std::set<std::string> sounds;
  for (const SoundSpec& s : soundTable()) {
    if (s.name.empty() || !s.make) fail("a sound without a name or a synthesizer");
    if (!sounds.insert(s.name).second) fail("sound '" + s.name + "' listed twice");
    if (names.contains(s.name)) fail("'" + s.name + "' is both a sprite and a sound");
  }
  return ok;
}

// Runs job(i) for i in 0..n-1 on a few threads.
template <class Job>
void parallelFor(std::size_t n, Job job) {
  // The shared counter hands each index to exactly one worker, and quicker workers simply take
  // more. Jobs run concurrently on the same job object, so it must be safe to call from several
  // threads, and an exception escaping it would terminate the program.
  std::atomic<std::size_t> next{0};
  // hardware_concurrency may return 0 when the count is unknown; the outer max still leaves one
  // worker.
  const unsigned workers = std::max(1u, std::min(4u, std::thread::hardware_concurrency()));
  std::vector<std::thread> pool;
  for (unsigned w = 0; w < workers; ++w)
    pool.emplace_back([&] {
      for (std::size_t i = next++; i < n; i = next++) job(i);
    });
  // Joining before returning keeps the captured references valid and makes the workers' results
  // visible to the caller.
  for (std::thread& t : pool) t.join();
}

bool paintAll(const std::vector<SpriteSpec>& sprites, std::vector<Strip>& strips) {
  // Sized before the threads start, so each job fills its own element without a lock and strips[i]
  // stays paired with sprites[i].
  strips.assign(sprites.size(), {});
  std::atomic<bool> ok{true};
  parallelFor(sprites.size(), [&](std::size_t i) {
    const SpriteSpec& s = sprites[i];
    strips[i] = painterTable().at(s.painter)(s);
    // Sprites the game draws as dozens of additive copies are painted at full strength, then dimmed.
    if (const float gain = s.number("gain", 1.0f); gain != 1.0f)
      for (Canvas& c : strips[i]) c.applyMask([gain](float, float) { return gain; });
    // The manifest takes frame count and size from the table, not from the pixels, so a painter
    // that disagrees with the table has to fail here.
    bool good = strips[i].size() == static_cast<std::size_t>(s.frames);
    for (const Canvas& c : strips[i]) good = good && c.width() == s.width && c.height() == s.height;
    if (!good) {
      std::fprintf(stderr, "fb_assetgen: painter '%s' made the wrong frames for '%s'\n", s.painter.c_str(), s.name.c_str());
      ok = false;
    }
  });
  return ok;
}

// Saves images, then sounds, then the manifest. The directory must already exist, since
// std::ofstream does not create one.
bool writeAll(const std::vector<SpriteSpec>& sprites, const std::vector<Strip>& strips, const std::string& dir) {
  std::atomic<bool> ok{true};
  parallelFor(sprites.size(), [&](std::size_t i) {
    if (!savePng(strips[i], dir + "/" + sprites[i].name + ".png")) ok = false;
  });
  const auto& sounds = soundTable();
  parallelFor(sounds.size(), [&](std::size_t i) {
    const Audio a = sounds[i].make();
    if (a.samples.empty() || !saveWav(a, dir + "/" + sounds[i].name + ".wav")) ok = false;
  });
  // Both loops run to their end even after a failure, so every bad file gets its attempt; the
  // manifest is then skipped.
  if (!ok) return false;
  nlohmann::json manifest = {{"sprites", nlohmann::json::array()}, {"sounds", nlohmann::json::array()}};
  for (const SpriteSpec& s : sprites) manifest["sprites"].push_back(manifestEntry(s));
  for (const SoundSpec& s : sounds) manifest["sounds"].push_back({{"name", s.name}, {"file", s.name + ".wav"}});
  // Written last: its presence means the whole set is complete.
  const std::string path = dir + "/manifest.json";
  std::ofstream out(path);
  out << manifest.dump(1) << '\n';
  // A stream that failed to open also tests false here, so one check covers opening and writing.
  if (!out) {
    std::fprintf(stderr, "fb_assetgen: cannot write %s\n", path.c_str());
    return false;
  }
  return true;
}

}  // namespace

// Exits with 2 for bad arguments, 1 for any later failure and 0 on success.
int main(int argc, char** argv) {
  Options opt;
  if (!parseOptions(argc, argv, opt)) return 2;
  std::string error;
  std::vector<SpriteSpec> sprites = loadSpriteTable(opt.table, error);
  // An empty list stands for both a failed load and a table without rows; the error string tells
  // them apart.
  if (sprites.empty()) {
    std::fprintf(stderr, "fb_assetgen: %s\n", error.empty() ? "the sprite table is empty" : error.c_str());
    return 1;
  }
  // Runs before the --only filter, so a bad row fails the run even when it was not selected.
  if (!checkTables(sprites)) return 1;
  if (!opt.only.empty())
    std::erase_if(sprites, [&](const SpriteSpec& s) { return !opt.only.contains(s.name); });
  // IMG_Init returns a mask of the formats that started, so the PNG bit is tested. Text starts
  // here because paintAll letters from several threads.
  if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0 || !initText()) {
    std::fprintf(stderr, "fb_assetgen: cannot start SDL_image / SDL_ttf: %s\n", SDL_GetError());
    return 1;
  }
  std::vector<Strip> strips;
  // Everything is painted in memory first, and each output below is attempted only if all before
  // it succeeded.
  bool ok = paintAll(sprites, strips);
  if (ok && !opt.sheet.empty()) ok = saveContactSheet(sprites, strips, opt.sheet);
  if (ok && !opt.preview.empty()) ok = saveScenePreview(sprites, strips, opt.preview);
  if (ok && !opt.out.empty()) {
    // Tested after the sheet and preview, so those may already be written when this combination
    // fails.
    if (!opt.only.empty()) {
      std::fprintf(stderr, "fb_assetgen: --only is for contact sheets; the output set must be whole\n");
      ok = false;
    } else {
      ok = writeAll(sprites, strips, opt.out);
    }
  }
  // The worker threads were joined inside paintAll, so no painter can still be using a font.
  shutdownText();
  IMG_Quit();
  return ok ? 0 : 1;
}
