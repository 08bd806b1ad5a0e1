#pragma once
// Rendered text textures keyed by font and string; the least recently drawn is dropped
// first, so a score drawn every frame is rasterised once.
#include <cstddef>
#include <list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/gfx/Texture.h"

namespace engine::gfx {

struct TextImage {
  Texture texture;  // white glyphs on transparent; colours come from the vertices
  int width = 0, height = 0;
};

class TextCache {
 public:
  explicit TextCache(std::size_t capacity) : capacity_(capacity) {}
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  /// The cached image, now the most recent; null when absent. Never allocates.
  TextImage* find(int font, std::string_view text);
  /// Stores an image as the most recent, dropping the least recent beyond capacity.
  TextImage& insert(int font, std::string_view text, TextImage image);
  std::size_t size() const { return order_.size(); }
  void clear();
  /// Dropped images' textures go to `sink` instead of being destroyed (null: destroyed),
  /// for a recorded frame that may still draw them.
  void retireInto(std::vector<Texture>* sink) { retired_ = sink; }

 private:
  struct Key {
    int font;
    std::string_view text;  // views the node's own string, which never moves in the list
    friend bool operator==(const Key&, const Key&) = default;
  };
  struct KeyHash {
    std::size_t operator()(const Key& k) const {
      return std::hash<std::string_view>{}(k.text) * 31 + static_cast<std::size_t>(k.font);
    }
  };
  struct Node {
    int font;
    std::string text;
    TextImage image;
  };
  using NodeList = std::list<Node>;

  void retire(TextImage& image);

  std::size_t capacity_;
  std::vector<Texture>* retired_ = nullptr;
  NodeList order_;  // most recent first
  std::unordered_map<Key, NodeList::iterator, KeyHash> index_;
};

}  // namespace engine::gfx
