/*
 * Records draw calls as commands and turns them into pixels on a frame texture, either at each
 * endFrame or only once something reads the frame. Draw methods convert room or screen coordinates
 * through view_, combine alpha and blend, and append to recording_; nothing reaches SDL's target
 * at that point. In the deferred mode endFrame swaps recording_ with last_, and rasterisePending
 * draws last_ before a capture, a screenshot or raw renderer access. Textures dropped by the
 * sprite and text stores go to the recording's keep-alive sink, so commands that still name them
 * stay drawable.
 */
#include "engine/gfx/RendererCore.h"

#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iostream>
#include <numbers>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/gfx/FrameGrid.h"
#include "engine/gfx/LineMesh.h"
#include "engine/gfx/Manifest.h"
#include "engine/gfx/SpriteQuad.h"

namespace engine::gfx {
namespace {


SDL_Color sdlColour(Colour c, Uint8 alpha) { return SDL_Color{c.r, c.g, c.b, alpha}; }

// The remainder takes the sign of the dividend, so negative frames are shifted up by one strip:
// with 4 frames, 5 gives 1 and -1 gives 3. The frame count must not be zero.
int wrapFrame(int frame, int frames) {
  const int f = frame % frames;
  return f < 0 ? f + frames : f;
}

// Fraction of a text box left of / above the point the alignment names.
float alignFraction(HAlign h) { return h == HAlign::Left ? 0.0f : h == HAlign::Center ? 0.5f : 1.0f; }
float alignFraction(VAlign v) { return v == VAlign::Top ? 0.0f : v == VAlign::Middle ? 0.5f : 1.0f; }

int ttfAlign(HAlign h) {
  return h == HAlign::Left ? TTF_WRAPPED_ALIGN_LEFT : h == HAlign::Center ? TTF_WRAPPED_ALIGN_CENTER
                                                                           : TTF_WRAPPED_ALIGN_RIGHT;
}

Texture makeTarget(SDL_Renderer* sdl, int w, int h) {
  return Texture(SDL_CreateTexture(sdl, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h));
}

}  // namespace

RendererCore::~RendererCore() {
  // Textures and fonts go before the renderer that made them, the renderer before its window.
  sprites_.retireInto(nullptr);
  // Both stores are detached from the recording's sink before the lists are cleared, so that
  // clearing the stores afterwards does not hand textures back to a list.
  text_.retireInto(nullptr);
  for (DrawList& list : lists_) list.clear();
  sprites_.clear();
  text_.clear();
  frame_ = Texture();
  closeFonts();
  if (sdl_) SDL_DestroyRenderer(sdl_);
  if (window_) SDL_DestroyWindow(window_);
  if (canvas_) SDL_FreeSurface(canvas_);
}

// The handles are stored before any check, so the destructor releases them even when attaching
// fails. The rasteriser is created only once a renderer exists, since its constructor already
// makes SDL calls.
bool RendererCore::attach(SDL_Renderer* renderer, SDL_Window* window, SDL_Surface* canvas) {
  sdl_ = renderer;
  window_ = window;
  canvas_ = canvas;
  if (!sdl_) {
    std::cerr << "fieldbreak: cannot create an SDL renderer: " << SDL_GetError() << "\n";
    return false;
  }
  SDL_RendererInfo rinfo;
  if (SDL_GetRendererInfo(sdl_, &rinfo) == 0) maxTextureWidth_ = rinfo.max_texture_width;
  raster_.emplace(sdl_);
  frame_ = makeTarget(sdl_, kViewWidth, kViewHeight);
  if (!frame_) {
    std::cerr << "fieldbreak: cannot create the application surface: " << SDL_GetError() << "\n";
    return false;
  }
  // The surface is only ever copied whole and opaque.
  frame_.use(SDL_BLENDMODE_NONE, colours::white, 255);
  // The clear fills whichever target is current, so the surface is selected first. A new target
  // texture has undefined contents, and a capture or screenshot may read it before any frame has
  // been drawn.
  SDL_SetRenderTarget(sdl_, frame_.get());
  clearBlack();
  retireIntoRecording();
  lineVertices_.reserve(64);
  lineIndices_.reserve(96);
  textScratch_.reserve(256);
  return true;
}

void RendererCore::clearBlack() { raster_->clear(SDL_Color{0, 0, 0, 255}); }

// Has to run again each time recording_ points to another list. A texture released while recording
// must be held by the list whose commands may use it, not by one that is cleared earlier.
void RendererCore::retireIntoRecording() {
  sprites_.retireInto(recording_->keepAliveSink());
  text_.retireInto(recording_->keepAliveSink());
}

// Draws the deferred frame at most once; later readers find pending_ false and use the surface as
// it is. It may change SDL's render target, so callers select their own target after this call,
// not before.
void RendererCore::rasterisePending() {
  if (!pending_) return;
  raster_->run(*last_, frame_.get());
  ++framesRasterised_;
  pending_ = false;
  last_->clear();  // on the surface now: its commands and the textures kept for them can go
}

// Hands out the renderer only after the deferred frame is drawn, so raw calls made by the caller
// come after that frame's commands.
SDL_Renderer* RendererCore::sdlRenderer() {
  rasterisePending();
  return sdl_;
}

// ---------------------------------------------------------------------------
// Assets
// ---------------------------------------------------------------------------

bool RendererCore::loadAssets(const std::string& assetDir) {
  // Fonts are loaded even if the sprites failed, and missing fonts only cause a warning: the
  // sprites alone decide the result.
  const bool sprites = loadSprites(assetDir);
  if (!loadFonts()) std::cerr << "fieldbreak: warning: DejaVu Sans not found; text will not be drawn\n";
  return sprites;
}

// Only a manifest that exists but cannot be parsed or is malformed makes this fail. A missing
// manifest counts as success with no sprites, and a single bad image is skipped with a warning
// while the rest still load.
bool RendererCore::loadSprites(const std::string& assetDir) {
  const std::string path = assetDir + "/manifest.json";
  std::ifstream in(path);
  if (!in) {
    std::cerr << "fieldbreak: warning: no asset manifest at " << path << "; carrying on without sprites\n";
    return true;
  }
  // With exceptions turned off, a syntax error comes back as a discarded value, which the next
  // test catches.
  const nlohmann::json manifest = nlohmann::json::parse(in, nullptr, false);
  if (manifest.is_discarded()) {
    std::cerr << "fieldbreak: " << path << " is not valid JSON\n";
    return false;
  }
  std::vector<ManifestSprite> entries;
  std::string error;
  if (!parseSprites(manifest, entries, error)) {
    std::cerr << "fieldbreak: " << path << ": " << error << "\n";
    return false;
  }
  for (ManifestSprite& entry : entries) {
    const std::string file = assetDir + "/" + entry.file;
    SDL_Surface* image = IMG_Load(file.c_str());
    if (!image) {
      std::cerr << "fieldbreak: warning: sprite '" << entry.info.name << "': cannot load " << file << ": "
                << IMG_GetError() << "\n";
      continue;
    }
    // Sizes left at 0 in the manifest are filled in here, so this has to come before the size
    // check, which would reject them.
    completeFromImage(entry, image->w, image->h);
    const SpriteInfo& si = entry.info;
    // The strip must hold all frames side by side: 4 frames of 64 pixels need an image at least
    // 256 wide. A wider or taller image is accepted.
    if (si.width < 1 || si.height < 1 || si.width * si.frames > image->w || si.height > image->h) {
      std::cerr << "fieldbreak: warning: sprite '" << si.name << "': " << file << " is " << image->w << "x"
                << image->h << ", too small for " << si.frames << " frames of " << si.width << "x" << si.height
                << "\n";
      SDL_FreeSurface(image);
      continue;
    }
    int columns = 0;
    Texture texture = makeTexture(image, si, columns);
    // Opacity is read from the surface's pixels, so it is worked out before the surface is freed
    // and stored on the slot once the sprite has been added.
    const bool opaque = surfaceIsOpaque(image);
    SDL_FreeSurface(image);
    if (!texture) {
      std::cerr << "fieldbreak: warning: sprite '" << si.name << "': " << SDL_GetError() << "\n";
      continue;
    }
    sprites_.find(sprites_.add(std::move(entry.info), std::move(texture), false, columns))->opaque = opaque;
  }
  return true;
}

// Uploads a strip as it is when all its frames fit in one row, and otherwise rearranges the frames
// into a grid within the texture width limit. The columns value must be stored with the sprite,
// because frameRect needs it to find a frame. The caller keeps ownership of the image; the
// temporary grid is freed here.
Texture RendererCore::makeTexture(SDL_Surface* image, const SpriteInfo& info, int& columns) {
  columns = gridColumns(info.frames, info.width, maxTextureWidth_);
  if (columns >= info.frames) {
    columns = info.frames;
    return textureFromSurface(sdl_, image);
  }
  SDL_Surface* grid = wrapStrip(image, info.width, info.height, info.frames, columns);
  if (!grid) return Texture();
  Texture texture = textureFromSurface(sdl_, grid);
  SDL_FreeSurface(grid);
  return texture;
}

// Closes the current fonts first, so it can be called again. The regular face is required; without
// a bold file the bold fonts open the regular one and are emboldened. A font that fails to open
// stays null, and textImage then draws nothing for it.
bool RendererCore::loadFonts() {
  closeFonts();
  const std::string regular = dejaVuPath(false);
  if (regular.empty()) return false;
  const std::string bold = dejaVuPath(true);
  for (int i = 0; i < kFontCount; ++i) {
    const FontSpec& face = fontSpec(static_cast<Font>(i));
    const bool boldFile = face.bold && !bold.empty();
    TTF_Font* font = TTF_OpenFont((boldFile ? bold : regular).c_str(), face.pixelSize);
    if (!font) {
      std::cerr << "fieldbreak: warning: cannot open font " << face.name << ": " << TTF_GetError() << "\n";
      continue;
    }
    if (face.bold && !boldFile) TTF_SetFontStyle(font, TTF_STYLE_BOLD);  // no bold face: let SDL_ttf embolden
    fonts_[static_cast<std::size_t>(i)] = font;
  }
  return true;
}

void RendererCore::closeFonts() {
  // Cached texts are keyed by font slot, so images rendered with the old fonts would otherwise be
  // found under the new ones.
  text_.clear();
  for (TTF_Font*& font : fonts_) {
    if (font) TTF_CloseFont(font);
    font = nullptr;
  }
}

SpriteId RendererCore::sprite(std::string_view name) const { return sprites_.byName(name); }

const SpriteInfo* RendererCore::info(SpriteId id) const {
  const SpriteSlot* slot = sprites_.find(id);
  return slot ? &slot->info : nullptr;
}

// ---------------------------------------------------------------------------
// Frame and state
// ---------------------------------------------------------------------------

ViewTransform RendererCore::roomView() const {
  ViewTransform v;
  v.ox = camera_.x;
  v.oy = camera_.y;
  // A camera 640 wide gives a scale of 2. A size of zero or less falls back to 1, which also keeps
  // visibleArea from dividing by zero.
  v.kx = camera_.w > 0 ? kViewWidth / camera_.w : 1.0f;
  v.ky = camera_.h > 0 ? kViewHeight / camera_.h : 1.0f;
  return v;
}

// The area on screen in the coordinates currently used for drawing: the whole view for the GUI, or
// the camera's rectangle in the room. At scale 2 the 1280 pixels cover 640 room units.
SDL_FRect RendererCore::visibleArea() const {
  if (gui_) return SDL_FRect{0, 0, float(kViewWidth), float(kViewHeight)};
  return SDL_FRect{view_.ox, view_.oy, kViewWidth / view_.kx, kViewHeight / view_.ky};
}

void RendererCore::beginFrame() {
  // Whatever was drawn outside a frame is dropped, as a fresh frame starts black. The
  // textures kept for the list stay: the last frame may still draw them.
  recording_->clearCommands();
  gui_ = false;
  blend_ = Blend::Normal;
  globalAlpha_ = 1;
  view_ = roomView();
}

// During GUI drawing the camera is only stored; it takes effect when the next beginFrame rebuilds
// the view.
void RendererCore::setCamera(const Camera& camera) {
  camera_ = camera;
  if (!gui_) view_ = roomView();
}

void RendererCore::beginGui() {
  gui_ = true;
  view_ = ViewTransform{};
}

// Drawing every frame keeps using the same list, so the sink stays valid. The deferred path only
// swaps lists: the new recording is emptied, the sinks are moved to it, and the finished list
// waits in last_. If the earlier frame was still pending, its commands are discarded here without
// being drawn.
void RendererCore::endFrame() {
  if (rasterise_ == Rasterise::EveryFrame) {
    raster_->run(*recording_, frame_.get());
    ++framesRasterised_;
    present(frame_.get());
    recording_->clear();
    return;
  }
  // The frame before, never looked at or already drawn, gives way to this one.
  std::swap(recording_, last_);
  recording_->clear();
  retireIntoRecording();
  pending_ = true;
}

void RendererCore::setBlend(Blend blend) { blend_ = blend; }

void RendererCore::setGlobalAlpha(float alpha) { globalAlpha_ = std::clamp(alpha, 0.0f, 1.0f); }

SDL_BlendMode RendererCore::sdlBlend() const {
  return blend_ == Blend::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

// Chooses plain overwriting only if the image, the resulting alpha and the blend mode all allow
// it. Half-transparent or additive drawing of an opaque sprite still goes through sdlBlend.
SDL_BlendMode RendererCore::textureBlend(const SpriteSlot& slot, Uint8 alpha) const {
  // An opaque image drawn opaquely overwrites what is under it; the software renderer
  // copies many times faster than it blends (a full-screen background every frame).
  if (slot.opaque && alpha == 255 && blend_ == Blend::Normal) return SDL_BLENDMODE_NONE;
  return sdlBlend();
}

Uint8 RendererCore::drawAlpha(float alpha) const { return alphaByte(alpha * globalAlpha_); }

// ---------------------------------------------------------------------------
// Sprites and backgrounds
// ---------------------------------------------------------------------------

void RendererCore::drawSprite(SpriteId id, int frame, float x, float y, const DrawParams& p) {
  // An unknown id or a slot without a texture draws nothing, so callers may pass kNoSprite.
  SpriteSlot* slot = sprites_.find(id);
  if (!slot || !slot->texture) return;
  const Uint8 alpha = drawAlpha(p.alpha);
  if (alpha == 0 || p.xscale == 0 || p.yscale == 0) return;
  const SpriteInfo& si = slot->info;
  const SDL_Rect src = frameRect(wrapFrame(frame, si.frames), slot->columns, si.width, si.height);
  const SDL_FPoint at = view_.map(x, y);
  // The view scale is multiplied into the sprite's own scale, so the quad comes out in screen
  // pixels; a negative scale keeps its sign for placeSprite to turn into a flip.
  const SpriteQuad q = placeSprite(float(si.width), float(si.height), si.originX, si.originY, at.x, at.y,
                                   p.xscale * view_.kx, p.yscale * view_.ky, p.angle);
  const SDL_BlendMode blend = textureBlend(*slot, alpha);
  // Unturned, unflipped sprites take the plain copy; only the others carry the angle, centre and
  // flip.
  if (!q.rotated && q.flip == SDL_FLIP_NONE)
    recording_->copy(slot->texture.get(), &src, q.dst, blend, sdlColour(p.tint, alpha));
  else
    recording_->copyEx(slot->texture.get(), src, q.dst, blend, sdlColour(p.tint, alpha),
                       DrawCommand::Turn{q.sdlAngle, q.centre, q.flip});
}

void RendererCore::drawBackground(SpriteId id, int frame, float x, float y) {
  SpriteSlot* slot = sprites_.find(id);
  if (!slot || !slot->texture) return;
  const Uint8 alpha = drawAlpha(1);
  if (alpha == 0) return;
  const SpriteInfo& si = slot->info;
  const SDL_Rect src = frameRect(wrapFrame(frame, si.frames), slot->columns, si.width, si.height);
  const float w = float(si.width), h = float(si.height);
  const SDL_FRect area = visibleArea();
  // First tile at or before the area's corner, in step with the tile placed at (x, y).
  const float left = x + std::floor((area.x - x) / w) * w;
  // Rounding down also works when the anchor lies inside the area: with y = 10, area.y = 0 and h =
  // 64 the floor is -1, so top is -54 and the tile covers the upper edge.
  const float top = y + std::floor((area.y - y) / h) * h;
  recording_->tiles(slot->texture.get(), src, textureBlend(*slot, alpha), sdlColour(colours::white, alpha),
                    DrawCommand::TileRun{left, top, w, h, area.x + area.w, area.y + area.h, view_});
}

// ---------------------------------------------------------------------------
// Text
// ---------------------------------------------------------------------------

TextImage* RendererCore::textImage(Font font, std::string_view text, HAlign align) {
  if (text.empty()) return nullptr;
  TTF_Font* ttf = fonts_[static_cast<std::size_t>(font)];
  if (!ttf) return nullptr;
  // Line alignment only matters to texts of several lines, so only they are cached per alignment.
  const bool lines = text.find('\n') != std::string_view::npos;
  // Each font owns three keys, one per alignment: font 1 centred gives 4 for several lines, while
  // a single line gives 3 for any alignment. Sharing the left-aligned key is harmless, as the text
  // itself is part of the lookup.
  const int key = static_cast<int>(font) * 3 + (lines ? static_cast<int>(align) : 0);
  // A remembered failure has no texture and is reported as null without rendering again.
  if (TextImage* cached = text_.find(key, text)) return cached->texture ? cached : nullptr;
  // A string_view need not end in a zero byte, which SDL_ttf expects; the member buffer is reused
  // to avoid an allocation per text.
  textScratch_.assign(text);
  SDL_Surface* surface = nullptr;
  if (lines) {
    TTF_SetFontWrappedAlign(ttf, ttfAlign(align));
    // Text is rendered white so that the draw colour, which multiplies it, gives the final shade.
    // A wrap width of 0 breaks lines only at newlines.
    surface = TTF_RenderUTF8_Blended_Wrapped(ttf, textScratch_.c_str(), SDL_Color{255, 255, 255, 255}, 0);
  } else {
    surface = TTF_RenderUTF8_Blended(ttf, textScratch_.c_str(), SDL_Color{255, 255, 255, 255});
  }
  TextImage image;
  if (surface) {
    image.texture = textureFromSurface(sdl_, surface);
    if (image.texture) {
      image.width = surface->w;
      image.height = surface->h;
    }
    SDL_FreeSurface(surface);
  }
  // A text that cannot be drawn is remembered too, so it is not retried every frame.
  TextImage& stored = text_.insert(key, text, std::move(image));
  return stored.texture ? &stored : nullptr;
}

// Measures by rendering through the same cache as drawText, so a single-line text that is measured
// and then drawn is rendered once.
void RendererCore::textSize(Font font, std::string_view text, int& w, int& h) {
  w = h = 0;
  if (TextImage* image = textImage(font, text, HAlign::Left)) {
    w = image->width;
    h = image->height;
  } else if (TTF_Font* ttf = fonts_[static_cast<std::size_t>(font)]) {
    h = TTF_FontHeight(ttf);  // an empty text is one line high
  }
}

void RendererCore::drawText(Font font, std::string_view text, float x, float y, HAlign h, VAlign v, float xscale,
                            float yscale, float angle, const Corners& colours, float alpha) {
  const Uint8 a = drawAlpha(alpha);
  if (a == 0 || xscale == 0 || yscale == 0) return;
  TextImage* image = textImage(font, text, h);
  if (!image) return;
  const float w = float(image->width), ht = float(image->height);
  // Offsets of the box from the anchor, before scaling: a centred text 100 wide has left = -50.
  const float left = -alignFraction(h) * w, top = -alignFraction(v) * ht;
  const bool oneColour = colours.tl == colours.tr && colours.tl == colours.br && colours.tl == colours.bl;
  if (oneColour && angle == 0 && xscale > 0 && yscale > 0) {
    // Scaling happens about (x, y), so the alignment offset is scaled as well before being mapped
    // to the screen.
    const SDL_FPoint at = view_.map(x + left * xscale, y + top * yscale);
    const SpriteQuad q = placeSprite(w, ht, 0, 0, at.x, at.y, xscale * view_.kx, yscale * view_.ky, 0);
    recording_->copy(image->texture.get(), nullptr, q.dst, sdlBlend(), sdlColour(colours.tl, a));
    return;
  }
  // Rotated, mirrored or shaded text: a quad whose corners carry the colours.
  const float rad = angle * std::numbers::pi_v<float> / 180.0f, c = std::cos(rad), s = std::sin(rad);
  const float bx[4] = {left, left + w, left + w, left}, by[4] = {top, top, top + ht, top + ht};
  std::array<SDL_FPoint, 4> corners;
  for (int i = 0; i < 4; ++i) {
    const float px = bx[i] * xscale, py = by[i] * yscale;
    // Rotates each scaled corner about the anchor, counter-clockwise on a screen whose y grows
    // downwards: at 90 degrees the offset (10, 0) becomes (0, -10), straight up. Mapping comes
    // last, so the rotation takes place in room units.
    corners[static_cast<std::size_t>(i)] = view_.map(x + px * c + py * s, y - px * s + py * c);
  }
  const std::array<SDL_Color, 4> shades{sdlColour(colours.tl, a), sdlColour(colours.tr, a),
                                        sdlColour(colours.br, a), sdlColour(colours.bl, a)};
  drawQuad(image->texture.get(), corners, shades);
}

void RendererCore::drawQuad(SDL_Texture* texture, const std::array<SDL_FPoint, 4>& corners,
                            const std::array<SDL_Color, 4>& colours) {
  static constexpr SDL_FPoint kUv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  // Two triangles share the diagonal from top-left to bottom-right; corners, colours and texture
  // coordinates all run clockwise from the top-left.
  static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
  std::array<SDL_Vertex, 4> vertices;
  for (std::size_t i = 0; i < 4; ++i) vertices[i] = SDL_Vertex{corners[i], colours[i], kUv[i]};
  recording_->geometry(texture, sdlBlend(), vertices.data(), 4, kIndices, 6);
}

// ---------------------------------------------------------------------------
// Lines and rectangles
// ---------------------------------------------------------------------------

void RendererCore::drawLine(float x1, float y1, float x2, float y2, float width, Colour c1, Colour c2,
                            float alpha) {
  const Uint8 a = drawAlpha(alpha);
  if (a == 0) return;
  // A coordinate names a pixel; the line runs through pixel centres.
  SDL_FPoint p1 = view_.map(x1, y1), p2 = view_.map(x2, y2);
  p1.x += 0.5f;
  p1.y += 0.5f;
  p2.x += 0.5f;
  p2.y += 0.5f;
  // A line has one width, so it uses the mean of the two view scales: width 4 at scales 2 and 2
  // becomes 8 pixels.
  const float k = (view_.kx + view_.ky) / 2;
  buildLineMesh(p1, p2, width * k, sdlColour(c1, a), sdlColour(c2, a), lineVertices_, lineIndices_);
  if (lineIndices_.empty()) return;
  recording_->geometry(nullptr, sdlBlend(), lineVertices_.data(), int(lineVertices_.size()), lineIndices_.data(),
                       int(lineIndices_.size()));
}

void RendererCore::drawRect(float x, float y, float w, float h, Colour c, float alpha) {
  const Uint8 a = drawAlpha(alpha);
  if (a == 0 || w == 0 || h == 0) return;
  // A negative size extends to the left or upwards: x = 100 with w = -30 becomes x = 70 with w =
  // 30.
  if (w < 0) {
    x += w;
    w = -w;
  }
  if (h < 0) {
    y += h;
    h = -h;
  }
  const SDL_FPoint at = view_.map(x, y);
  const SpriteQuad q = placeSprite(w, h, 0, 0, at.x, at.y, view_.kx, view_.ky, 0);
  // An opaque normal fill overwrites: the software renderer does that far faster than a blend.
  recording_->fill(q.dst, a == 255 && blend_ == Blend::Normal ? SDL_BLENDMODE_NONE : sdlBlend(), sdlColour(c, a));
}

// ---------------------------------------------------------------------------
// Capture, dynamic sprites, screenshots
// ---------------------------------------------------------------------------

SpriteId RendererCore::capture(int x, int y, int w, int h) {
  if (w <= 0 || h <= 0) return kNoSprite;
  rasterisePending();  // the previous frame's pixels; every later capture of it reuses them
  Texture texture = makeTarget(sdl_, w, h);
  if (!texture) return kNoSprite;
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeNearest);  // pieces of the screen stay sharp
  // Whatever of the rectangle lies off the surface stays transparent.
  SDL_SetRenderTarget(sdl_, texture.get());
  raster_->clear(SDL_Color{0, 0, 0, 0});
  const SDL_Rect want{x, y, w, h}, surface{0, 0, kViewWidth, kViewHeight};
  SDL_Rect from{0, 0, 0, 0};
  if (SDL_IntersectRect(&want, &surface, &from)) {
    // The visible part keeps its place within the capture: for x = -10 and w = 100 the source
    // starts at 0, is 90 wide and lands at column 10, leaving ten transparent columns.
    const SDL_Rect to{from.x - x, from.y - y, from.w, from.h};
    SDL_RenderCopy(sdl_, frame_.get(), &from, &to);
  }
  SpriteInfo si;
  si.width = w;
  si.height = h;
  si.captured = true;
  si.shape = imageBox(si);
  const SpriteId id = sprites_.add(std::move(si), std::move(texture), true);
  // Only a capture lying wholly on the surface is opaque; a clipped one has transparent margins
  // that overwriting would draw wrongly.
  sprites_.find(id)->opaque = from.w == w && from.h == h;  // the frame itself is opaque
  return id;
}

void RendererCore::releaseSprite(SpriteId id) { sprites_.release(id); }

// Adds a single-frame dynamic sprite, taking its size from the image. The surface is only
// borrowed: it has to stay alive through the opacity check, and the caller frees it.
SpriteId RendererCore::addImage(SDL_Surface* image, SpriteInfo si) {
  si.frames = 1;
  si.width = image->w;
  si.height = image->h;
  Texture texture = textureFromSurface(sdl_, image);
  if (!texture) return kNoSprite;
  si.shape = imageBox(si);
  const SpriteId id = sprites_.add(std::move(si), std::move(texture), true);
  sprites_.find(id)->opaque = surfaceIsOpaque(image);
  return id;
}

SpriteId RendererCore::spriteFromMemory(const void* data, std::size_t size) {
  if (!data || size == 0 || size > static_cast<std::size_t>(INT32_MAX)) return kNoSprite;
  SDL_RWops* rw = SDL_RWFromConstMem(data, static_cast<int>(size));
  if (!rw) return kNoSprite;
  // The second argument makes SDL_image close the stream whether or not decoding succeeds, so no
  // path here frees it.
  SDL_Surface* image = IMG_Load_RW(rw, 1);
  if (!image) return kNoSprite;
  // A single image is not rearranged into a grid as strips are, so one beyond the limit is
  // refused. The width limit is applied to the height too, and a limit of 0 disables the check.
  if (image->w < 1 || image->h < 1 ||
      (maxTextureWidth_ > 0 && (image->w > maxTextureWidth_ || image->h > maxTextureWidth_))) {
    SDL_FreeSurface(image);
    return kNoSprite;
  }
  SpriteInfo si;
  si.originX = float(image->w) / 2;
  si.originY = float(image->h) / 2;
  const SpriteId id = addImage(image, std::move(si));
  SDL_FreeSurface(image);
  return id;
}

bool RendererCore::setOrigin(SpriteId id, float originX, float originY) {
  SpriteSlot* slot = sprites_.find(id);
  if (!slot || !slot->dynamic) return false;
  slot->info.originX = originX;
  slot->info.originY = originY;
  // The box is relative to the origin and has to be rebuilt after a move: with a width of 40 and
  // an origin at 20 it starts 20 to the left.
  slot->info.shape = imageBox(slot->info);
  return true;
}

bool RendererCore::screenshot(const std::string& path) {
  SDL_Surface* image = SDL_CreateRGBSurfaceWithFormat(0, kViewWidth, kViewHeight, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!image) return false;
  rasterisePending();
  // Pixels are read from the current target, which may still be a capture's texture, so the frame
  // surface is selected explicitly.
  SDL_SetRenderTarget(sdl_, frame_.get());
  bool ok = SDL_RenderReadPixels(sdl_, nullptr, SDL_PIXELFORMAT_ARGB8888, image->pixels, image->pitch) == 0;
  // The frame is opaque; an alpha channel in the file would only invite blending.
  if (ok) {
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(image, SDL_PIXELFORMAT_RGB24, 0);
    ok = rgb && IMG_SavePNG(rgb, path.c_str()) == 0;
    if (rgb) SDL_FreeSurface(rgb);
  }
  if (!ok) std::cerr << "fieldbreak: cannot write screenshot " << path << ": " << SDL_GetError() << "\n";
  SDL_FreeSurface(image);
  return ok;
}

}  // namespace engine::gfx
