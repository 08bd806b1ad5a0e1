#pragma once
// The renderer's sprites by id: the manifest's, then captured and loaded ones. Released
// ids wait in a queue before reuse, so a stale id reads as released for a long while.
#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/gfx/Sprite.h"
#include "engine/gfx/Texture.h"

namespace engine::gfx {

struct SpriteSlot {
  SpriteInfo info;
  Texture texture;
  bool dynamic = false;  // captured or loaded from memory: may be released
  int columns = 1;       // frames to a row in the texture (see FrameGrid.h)
  bool opaque = false;   // no transparent pixel: opaque plain draws may skip blending
};

class SpriteTable {
 public:
  /// Released ids reused only once this many more have been released after them.
  static constexpr std::size_t kReuseDelay = 4096;

  /// Stores a sprite under a fresh id; named sprites can be found by name (a later one wins).
  /// `columns` 0 means all frames in one row.
  SpriteId add(SpriteInfo info, Texture texture, bool dynamic, int columns = 0);
  /// The live sprite; null for unknown or released ids.
  SpriteSlot* find(SpriteId id);
  const SpriteSlot* find(SpriteId id) const;
  /// kNoSprite when no sprite has that name.
  SpriteId byName(std::string_view name) const;
  /// Frees a dynamic sprite; false (and nothing done) for any other id.
  bool release(SpriteId id);
  int dynamicCount() const { return dynamicCount_; }
  /// Frees every sprite (textures must go before their renderer).
  void clear();
  /// Released sprites' textures go to `sink` instead of being destroyed (null: destroyed),
  /// for a recorded frame that may still draw them.
  void retireInto(std::vector<Texture>* sink) { retired_ = sink; }

 private:
  struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  std::vector<std::optional<SpriteSlot>> slots_;
  std::deque<SpriteId> released_;
  std::unordered_map<std::string, SpriteId, NameHash, std::equal_to<>> names_;
  int dynamicCount_ = 0;
  std::vector<Texture>* retired_ = nullptr;
};

}  // namespace engine::gfx
