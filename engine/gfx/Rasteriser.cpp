/*
 * Replays a recorded DrawList through SDL, one command at a time in list order. run() selects and
 * clears the target, then hands each command to execute(), which sets the state that command needs
 * before its SDL call. Draw blend and draw colour are mirrored in members so that repeated values
 * cost no SDL call; texture state is set again for each textured command.
 */
#include "engine/gfx/Rasteriser.h"

#include "engine/gfx/SpriteQuad.h"

namespace engine::gfx {

// The members' initial values are pushed to SDL here, because the use functions skip a value equal
// to the remembered one and would otherwise leave SDL's own setting in place.
Rasteriser::Rasteriser(SDL_Renderer* sdl) : sdl_(sdl) {
  SDL_SetRenderDrawBlendMode(sdl_, drawBlend_);
  SDL_SetRenderDrawColor(sdl_, drawColour_.r, drawColour_.g, drawColour_.b, drawColour_.a);
}

void Rasteriser::run(const DrawList& list, SDL_Texture* target) {
  SDL_SetRenderTarget(sdl_, target);
  clear(SDL_Color{0, 0, 0, 255});
  for (const DrawCommand& c : list.commands()) execute(list, c);
}

void Rasteriser::clear(SDL_Color colour) {
  useDrawColour(colour);
  SDL_RenderClear(sdl_);
}

void Rasteriser::useDrawBlend(SDL_BlendMode blend) {
  if (blend == drawBlend_) return;
  SDL_SetRenderDrawBlendMode(sdl_, blend);
  drawBlend_ = blend;
}

void Rasteriser::useDrawColour(SDL_Color c) {
  if (c.r == drawColour_.r && c.g == drawColour_.g && c.b == drawColour_.b && c.a == drawColour_.a) return;
  SDL_SetRenderDrawColor(sdl_, c.r, c.g, c.b, c.a);
  drawColour_ = c;
}

void Rasteriser::useTexture(const DrawCommand& c) {
  // Setting these is a field store in SDL; a texture's state is not worth tracking here.
  SDL_SetTextureBlendMode(c.texture, c.blend);
  SDL_SetTextureColorMod(c.texture, c.colour.r, c.colour.g, c.colour.b);
  SDL_SetTextureAlphaMod(c.texture, c.colour.a);
}

void Rasteriser::execute(const DrawList& list, const DrawCommand& c) {
  switch (c.kind) {
    case DrawCommand::Kind::Copy:
      useTexture(c);
      SDL_RenderCopyF(sdl_, c.texture, c.wholeTexture ? nullptr : &c.src, &c.dst);
      break;
    case DrawCommand::Kind::CopyEx:
      useTexture(c);
      SDL_RenderCopyExF(sdl_, c.texture, &c.src, &c.dst, c.turn.angle, &c.turn.centre,
                        static_cast<SDL_RendererFlip>(c.turn.flip));
      break;
    case DrawCommand::Kind::Tiles: {
      useTexture(c);
      const DrawCommand::TileRun& t = c.tiles;
      // Tiles start at left/top and step until they pass right/bottom, so the last may overhang:
      // from 0 to 1280 in steps of 500 gives 0, 500 and 1000. The tile size must be positive or
      // the loops would not advance.
      for (float ty = t.top; ty < t.bottom; ty += t.h) {
        for (float tx = t.left; tx < t.right; tx += t.w) {
          const SDL_FPoint at = t.view.map(tx, ty);
          const SpriteQuad q = placeSprite(t.w, t.h, 0, 0, at.x, at.y, t.view.kx, t.view.ky, 0);
          SDL_RenderCopyF(sdl_, c.texture, &c.src, &q.dst);
        }
      }
      break;
    }
    case DrawCommand::Kind::Geometry:
      if (c.texture)
        useTexture(c);
      else
        useDrawBlend(c.blend);
      // The vertex pointer is moved to the mesh's first vertex, so the indices count from 0 within
      // the mesh.
      SDL_RenderGeometry(sdl_, c.texture, list.vertices() + c.mesh.firstVertex, c.mesh.vertexCount,
                         list.indices() + c.mesh.firstIndex, c.mesh.indexCount);
      break;
    case DrawCommand::Kind::Fill:
      useDrawBlend(c.blend);
      useDrawColour(c.colour);
      SDL_RenderFillRectF(sdl_, &c.dst);
      break;
  }
}

}  // namespace engine::gfx
