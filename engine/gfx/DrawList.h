#pragma once
// One frame's drawing as SDL-level commands: every position, blend mode and colour is
// worked out when the call is recorded (camera, GUI layer, global alpha, sprite origin),
// so replaying the list later draws exactly what drawing at once would have drawn.
// Commands name SDL textures, not sprite ids: a texture whose sprite or text was freed
// while the list may still draw it is handed to the list to keep until the list is done.
// The vectors are cleared, never shrunk, so recording a frame does not allocate.
#include <SDL2/SDL.h>

#include <cstddef>
#include <vector>

#include "engine/gfx/Texture.h"

namespace engine::gfx {

/// Room (camera) or screen coordinates to application-surface pixels.
struct ViewTransform {
  float ox = 0, oy = 0, kx = 1, ky = 1;
  SDL_FPoint map(float x, float y) const { return {(x - ox) * kx, (y - oy) * ky}; }
};

struct DrawCommand {
  enum class Kind : Uint8 {
    Copy,      // texture (src, or whole) onto dst
    CopyEx,    // the same, rotated about `centre` and/or flipped
    Tiles,     // a frame repeated over an area (a room background)
    Geometry,  // triangles from the list's vertices, textured or not
    Fill,      // a rectangle of `colour`
  };
  struct Turn {
    double angle;  // SDL's: degrees, clockwise
    SDL_FPoint centre;
    int flip;
  };
  struct TileRun {
    float left, top, w, h;  // the first tile and the tile size, in drawing coordinates
    float right, bottom;    // tiles start while below these
    ViewTransform view;
  };
  struct Mesh {
    int firstVertex, vertexCount, firstIndex, indexCount;
  };

  Kind kind = Kind::Copy;
  bool wholeTexture = false;  // Copy: src is the whole texture
  SDL_BlendMode blend = SDL_BLENDMODE_NONE;
  SDL_Color colour{255, 255, 255, 255};  // texture tint and alpha; Fill: the fill colour
  SDL_Texture* texture = nullptr;
  SDL_Rect src{};
  SDL_FRect dst{};
  union {
    Turn turn;
    TileRun tiles;
    Mesh mesh;
  };
  DrawCommand() : turn{} {}
};

class DrawList {
 public:
  DrawList() = default;
  DrawList(const DrawList&) = delete;
  DrawList& operator=(const DrawList&) = delete;

  void copy(SDL_Texture* texture, const SDL_Rect* src, const SDL_FRect& dst, SDL_BlendMode blend, SDL_Color tint);
  void copyEx(SDL_Texture* texture, const SDL_Rect& src, const SDL_FRect& dst, SDL_BlendMode blend, SDL_Color tint,
              const DrawCommand::Turn& turn);
  void tiles(SDL_Texture* texture, const SDL_Rect& src, SDL_BlendMode blend, SDL_Color tint,
             const DrawCommand::TileRun& run);
  /// Triangles; `texture` null draws the vertex colours alone, blended as `blend`.
  void geometry(SDL_Texture* texture, SDL_BlendMode blend, const SDL_Vertex* vertices, int vertexCount,
                const int* indices, int indexCount);
  void fill(const SDL_FRect& rect, SDL_BlendMode blend, SDL_Color colour);

  /// Where owners put textures they let go of while the list may still draw them; the
  /// list frees them when it is cleared.
  std::vector<Texture>* keepAliveSink() { return &keptAlive_; }

  /// Forgets every command and frees the textures kept for them; capacity stays.
  void clear();
  /// Forgets every command but keeps the textures (an older list may still draw them).
  void clearCommands();
  bool empty() const { return commands_.empty(); }
  std::size_t size() const { return commands_.size(); }

  const std::vector<DrawCommand>& commands() const { return commands_; }
  const SDL_Vertex* vertices() const { return vertices_.data(); }
  const int* indices() const { return indices_.data(); }

 private:
  std::vector<DrawCommand> commands_;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
  std::vector<Texture> keptAlive_;
};

}  // namespace engine::gfx
