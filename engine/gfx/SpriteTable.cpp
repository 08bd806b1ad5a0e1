/*
 * Stores sprites in a vector whose index is the id. Releasing a sprite empties its slot and queues
 * the id, and adding one takes the queue's front once enough ids wait there. Textures let go of
 * move to the sink when one is set.
 */
#include "engine/gfx/SpriteTable.h"

#include <algorithm>
#include <utility>

namespace engine::gfx {

SpriteId SpriteTable::add(SpriteInfo info, Texture texture, bool dynamic, int columns) {
  SpriteId id;
  if (released_.size() > kReuseDelay) {
    id = released_.front();
    released_.pop_front();
  } else {
    id = static_cast<SpriteId>(slots_.size());
    // May reallocate the vector, so slot pointers from an earlier find() do not survive an add().
    slots_.emplace_back();
  }
  // Dynamic sprites get no name entry, so release() has none to remove.
  if (!dynamic && !info.name.empty()) names_[info.name] = id;
  if (dynamic) ++dynamicCount_;
  const int perRow = columns > 0 ? columns : std::max(info.frames, 1);
  slots_[static_cast<std::size_t>(id)] = SpriteSlot{std::move(info), std::move(texture), dynamic, perRow};
  return id;
}

SpriteSlot* SpriteTable::find(SpriteId id) {
  if (id < 0 || static_cast<std::size_t>(id) >= slots_.size()) return nullptr;
  auto& slot = slots_[static_cast<std::size_t>(id)];
  return slot ? &*slot : nullptr;
}

const SpriteSlot* SpriteTable::find(SpriteId id) const { return const_cast<SpriteTable*>(this)->find(id); }

SpriteId SpriteTable::byName(std::string_view name) const {
  auto it = names_.find(name);
  return it == names_.end() ? kNoSprite : it->second;
}

bool SpriteTable::release(SpriteId id) {
  SpriteSlot* slot = find(id);
  if (!slot || !slot->dynamic) return false;
  // Must come before the reset, which would destroy the texture.
  if (retired_ && slot->texture) retired_->push_back(std::move(slot->texture));
  slots_[static_cast<std::size_t>(id)].reset();
  released_.push_back(id);
  --dynamicCount_;
  return true;
}

void SpriteTable::clear() {
  if (retired_)
    for (auto& slot : slots_)
      if (slot && slot->texture) retired_->push_back(std::move(slot->texture));
  slots_.clear();
  released_.clear();
  names_.clear();
  dynamicCount_ = 0;
}

}  // namespace engine::gfx
