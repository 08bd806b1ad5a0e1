#pragma once
// Loads an image from a URL into a sprite, asynchronously, over Http.
#include <string>
#include <vector>

#include "engine/gfx/Renderer.h"
#include "engine/net/Http.h"

namespace engine::net {

/// `status` is 0 on success, negative on failure: the transfer's own negative status on a
/// transport failure, minus the HTTP status for an HTTP status >= 400 (-404), and
/// ImageLoader::kUndecodable when the body is no image.
struct ImageEvent {
  int handle = -1;
  std::string url;
  int status = 0;
  gfx::SpriteId sprite = gfx::kNoSprite;
};

class ImageLoader {
 public:
  /// Status of a load whose answer arrived but is not a PNG/JPEG image.
  static constexpr int kUndecodable = -1000;

  ImageLoader(Http& http, gfx::Renderer& renderer) : http_(http), renderer_(renderer) {}
  /// Starts a load; returns its handle, or -1.
  int load(const std::string& url);
  /// Takes the HTTP completions that belong to image loads out of `events` and turns them
  /// into image events; leaves the others in place.
  void collect(std::vector<HttpEvent>& events, std::vector<ImageEvent>& out);
  int inFlight() const { return static_cast<int>(pending_.size()); }

 private:
  static int statusOf(const HttpEvent& e);
  Http& http_;
  gfx::Renderer& renderer_;
  std::vector<std::pair<int, std::string>> pending_;
};

}  // namespace engine::net
