/*
 * Records drawing calls as commands, one appended for each call, in call order. Meshes also copy
 * their vertices and indices into arrays shared by the whole list. Commands hold bare texture
 * pointers, so a texture must outlive the commands that name it.
 */
#include "engine/gfx/DrawList.h"

namespace engine::gfx {

void DrawList::copy(SDL_Texture* texture, const SDL_Rect* src, const SDL_FRect& dst, SDL_BlendMode blend,
                    SDL_Color tint) {
  DrawCommand& c = commands_.emplace_back();
  c.kind = DrawCommand::Kind::Copy;
  c.texture = texture;
  // The flag records a null src, because the rectangle itself then stays zeroed.
  c.wholeTexture = src == nullptr;
  if (src) c.src = *src;
  c.dst = dst;
  c.blend = blend;
  c.colour = tint;
}

void DrawList::copyEx(SDL_Texture* texture, const SDL_Rect& src, const SDL_FRect& dst, SDL_BlendMode blend,
                      SDL_Color tint, const DrawCommand::Turn& turn) {
  DrawCommand& c = commands_.emplace_back();
  c.kind = DrawCommand::Kind::CopyEx;
  c.texture = texture;
  c.src = src;
  c.dst = dst;
  c.blend = blend;
  c.colour = tint;
  // Writes the union member that belongs to this kind. Read only the member that `kind` selects.
  c.turn = turn;
}

void DrawList::tiles(SDL_Texture* texture, const SDL_Rect& src, SDL_BlendMode blend, SDL_Color tint,
                     const DrawCommand::TileRun& run) {
  DrawCommand& c = commands_.emplace_back();
  c.kind = DrawCommand::Kind::Tiles;
  c.texture = texture;
  c.src = src;
  c.blend = blend;
  c.colour = tint;
  c.tiles = run;
}

void DrawList::geometry(SDL_Texture* texture, SDL_BlendMode blend, const SDL_Vertex* vertices, int vertexCount,
                        const int* indices, int indexCount) {
  DrawCommand& c = commands_.emplace_back();
  c.kind = DrawCommand::Kind::Geometry;
  c.texture = texture;
  c.blend = blend;
  // Offsets are stored, not pointers, since later meshes can make the arrays reallocate. They are
  // taken before the inserts: with 4 vertices already held, this mesh starts at 4. The indices are
  // copied unchanged, so they do not include that offset.
  c.mesh = DrawCommand::Mesh{static_cast<int>(vertices_.size()), vertexCount, static_cast<int>(indices_.size()),
                             indexCount};
  vertices_.insert(vertices_.end(), vertices, vertices + vertexCount);
  indices_.insert(indices_.end(), indices, indices + indexCount);
}

void DrawList::fill(const SDL_FRect& rect, SDL_BlendMode blend, SDL_Color colour) {
  DrawCommand& c = commands_.emplace_back();
  c.kind = DrawCommand::Kind::Fill;
  c.dst = rect;
  c.blend = blend;
  c.colour = colour;
}

void DrawList::clearCommands() {
  commands_.clear();
  vertices_.clear();
  indices_.clear();
}

void DrawList::clear() {
  // Commands go before the textures they may name.
  clearCommands();
  keptAlive_.clear();
}

}  // namespace engine::gfx
