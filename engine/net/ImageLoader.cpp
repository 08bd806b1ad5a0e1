/*
 * Starts image downloads on a shared Http and turns their completions into sprites. load() notes
 * each handle in pending_, and collect() uses that list to pull its own answers out of the polled
 * events, so the list must pass through collect() for a load to finish.
 */
#include "engine/net/ImageLoader.h"

#include <algorithm>

namespace engine::net {

int ImageLoader::load(const std::string& url) {
  const int handle = http_.request(HttpRequest{"GET", url, {}, {}});
  if (handle >= 0) pending_.emplace_back(handle, url);
  return handle;
}

int ImageLoader::statusOf(const HttpEvent& e) {
  if (e.status < 0) return e.status;
  // The transport status is tested first, so a 404 answer gives -404 only when the transfer itself
  // succeeded.
  if (e.httpStatus >= 400) return -static_cast<int>(e.httpStatus);
  return 0;
}

void ImageLoader::collect(std::vector<HttpEvent>& events, std::vector<ImageEvent>& out) {
  if (pending_.empty()) return;
  auto keep = events.begin();
  for (auto it = events.begin(); it != events.end(); ++it) {
    const auto mine = std::find_if(pending_.begin(), pending_.end(), [&](const auto& p) { return p.first == it->handle; });
    if (mine == pending_.end()) {
      // Foreign events slide down over the taken ones in their old order; the check avoids moving
      // an event onto itself.
      if (keep != it) *keep = std::move(*it);
      ++keep;
      continue;
    }
    ImageEvent image;
    image.handle = it->handle;
    image.url = std::move(mine->second);
    image.status = statusOf(*it);
    if (image.status == 0) {
      image.sprite = it->body.empty() ? gfx::kNoSprite : renderer_.spriteFromMemory(it->body.data(), it->body.size());
      if (image.sprite == gfx::kNoSprite) image.status = kUndecodable;
    }
    pending_.erase(mine);
    out.push_back(std::move(image));
  }
  events.erase(keep, events.end());
}

}  // namespace engine::net
