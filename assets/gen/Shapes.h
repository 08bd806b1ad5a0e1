#pragma once
// Signed distance functions (pixels, negative inside) for anti-aliased shapes.
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace assetgen::sdf {

/// Circle of radius r around (cx, cy).
inline float circle(float x, float y, float cx, float cy, float r) { return std::hypot(x - cx, y - cy) - r; }

/// Rectangle centred on (cx, cy) with half sizes (hw, hh) and corner radius r.
inline float roundRect(float x, float y, float cx, float cy, float hw, float hh, float r) {
  const float qx = std::abs(x - cx) - hw + r, qy = std::abs(y - cy) - hh + r;
  return std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - r;
}

/// Capsule around the segment (ax, ay)-(bx, by), half thickness r.
inline float segment(float x, float y, float ax, float ay, float bx, float by, float r) {
  const float px = x - ax, py = y - ay, dx = bx - ax, dy = by - ay;
  const float len2 = dx * dx + dy * dy;
  const float t = len2 > 0 ? std::clamp((px * dx + py * dy) / len2, 0.0f, 1.0f) : 0.0f;
  return std::hypot(px - dx * t, py - dy * t) - r;
}

/// A ring (annulus) of mean radius r and half thickness t.
inline float ring(float x, float y, float cx, float cy, float r, float t) {
  return std::abs(std::hypot(x - cx, y - cy) - r) - t;
}

/// The outline of `d` as a band of half thickness t.
inline float outline(float d, float t) { return std::abs(d) - t; }

/// Any simple polygon (even-odd inside test), vertices in order.
inline float polygon(float x, float y, const std::vector<std::pair<float, float>>& v) {
  float d = 1e9f;
  bool inside = false;
  for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i++) {
    const auto [ax, ay] = v[j];
    const auto [bx, by] = v[i];
    const float ex = bx - ax, ey = by - ay, wx = x - ax, wy = y - ay;
    const float len2 = ex * ex + ey * ey;
    const float t = len2 > 0 ? std::clamp((wx * ex + wy * ey) / len2, 0.0f, 1.0f) : 0.0f;
    d = std::min(d, std::hypot(wx - ex * t, wy - ey * t));
    if (((ay > y) != (by > y)) && (x < (bx - ax) * (y - ay) / (by - ay) + ax)) inside = !inside;
  }
  return inside ? -d : d;
}

/// Vertices of a star with `points` tips, outer radius ro, inner radius ri, first tip straight up.
inline std::vector<std::pair<float, float>> starPoints(float cx, float cy, float ro, float ri, int points) {
  std::vector<std::pair<float, float>> v;
  for (int i = 0; i < points * 2; ++i) {
    const float ang = -1.5707963f + 3.14159265f * static_cast<float>(i) / static_cast<float>(points);
    const float r = (i % 2 == 0) ? ro : ri;
    v.emplace_back(cx + r * std::cos(ang), cy + r * std::sin(ang));
  }
  return v;
}

/// Vertices of a regular polygon with `n` corners, one corner at angle `start` (radians).
inline std::vector<std::pair<float, float>> regularPoints(float cx, float cy, float r, int n, float start) {
  std::vector<std::pair<float, float>> v;
  for (int i = 0; i < n; ++i) {
    const float ang = start + 6.2831853f * static_cast<float>(i) / static_cast<float>(n);
    v.emplace_back(cx + r * std::cos(ang), cy + r * std::sin(ang));
  }
  return v;
}

}  // namespace assetgen::sdf
