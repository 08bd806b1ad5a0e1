/*
 * Keeps images in a list ordered by last use, with a hash index of iterators into it. Splicing
 * relinks a node without moving it, so a hit leaves the iterators and the keys' string views
 * valid.
 */
#include "engine/gfx/TextCache.h"

#include <utility>

namespace engine::gfx {

TextImage* TextCache::find(int font, std::string_view text) {
  auto it = index_.find(Key{font, text});
  if (it == index_.end()) return nullptr;
  order_.splice(order_.begin(), order_, it->second);
  return &it->second->image;
}

TextImage& TextCache::insert(int font, std::string_view text, TextImage image) {
  auto existing = index_.find(Key{font, text});
  if (existing != index_.end()) {
    order_.splice(order_.begin(), order_, existing->second);
    retire(existing->second->image);
    existing->second->image = std::move(image);
    return existing->second->image;
  }
  order_.push_front(Node{font, std::string(text), std::move(image)});
  // The key views the node's copy, since the caller's text may not outlive this call.
  index_.emplace(Key{font, order_.front().text}, order_.begin());
  while (order_.size() > capacity_) {
    Node& oldest = order_.back();
    retire(oldest.image);
    // Erased before the node goes, because the index key views its text.
    index_.erase(Key{oldest.font, oldest.text});
    order_.pop_back();
  }
  return order_.front().image;
}

void TextCache::retire(TextImage& image) {
  if (retired_ && image.texture) retired_->push_back(std::move(image.texture));
}

void TextCache::clear() {
  for (Node& node : order_) retire(node.image);
  index_.clear();
  order_.clear();
}

}  // namespace engine::gfx
