#pragma once
// The shared brushwork of the neon look: glass panels with lit rims, glows, scanlines, noise, glitches.
#include <cstdint>

#include "Canvas.h"
#include "Random.h"

namespace assetgen::neon {

/// A rounded rectangle by centre, half sizes and corner radius.
struct Box {
  float cx, cy, hw, hh, radius;
};

/// Dark glass body of `box` in `tint`: a vertical gradient, an inner glow along the rim and a lit rim
/// line of `rimWidth` pixels; `fillAlpha` sets how opaque the body is.
void glassPanel(Canvas& c, Box box, Col tint, float rimWidth, float fillAlpha = 0.92f);

/// Only the lit rim of `box` (for glow frames and additive outlines).
void rimLine(Canvas& c, Box box, Col tint, float rimWidth, Blend mode = Blend::Over);

/// Adds a blurred halo of the picture's own silhouette beneath it.
void glowUnder(Canvas& c, int radius, Col tint, float strength);

/// Darkens every `period`-th row by `strength` where there is paint.
void scanlines(Canvas& c, int period, float strength);

/// Random brightness grain of `amount` where there is paint.
void grain(Canvas& c, float amount, std::uint32_t seed);

/// Displaces `bands` random horizontal bands sideways by up to `maxShift` px, wrapping around.
void glitchBands(Canvas& c, Rng& rng, int bands, int maxShift, int maxBandHeight);

/// Splits the red and blue channels sideways by `dx` px (chromatic aberration).
void chromaSplit(Canvas& c, int dx);

/// A canvas of `src`'s size with `src` drawn and its colour replaced by white where it is lit
/// (the flash overlay of a sprite).
Canvas whiteHot(const Canvas& src, float keep);

/// A capsule stroke from (ax, ay) to (bx, by), `halfWidth` pixels either side.
void line(Canvas& c, float ax, float ay, float bx, float by, float halfWidth, Col col, Blend mode = Blend::Over);

/// A filled disc.
void dot(Canvas& c, float cx, float cy, float r, Col col, Blend mode = Blend::Over);

/// Soft glow light: a soft round light with a hard core, radius r at (cx, cy), added to `c`.
void softLight(Canvas& c, float cx, float cy, float r, Col tint, float strength);

}  // namespace assetgen::neon
