// Image loads from URLs: which completions become image events, their statuses, and the
// sprite handed out only for a decodable image.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include "LoopbackServer.h"
#include "engine/net/ImageLoader.h"

namespace {

using engine::gfx::kNoSprite;
using engine::gfx::SpriteId;
using engine::net::Http;
using engine::net::HttpEvent;
using engine::net::HttpRequest;
using engine::net::ImageEvent;
using engine::net::ImageLoader;

// A 2x2 RGBA PNG.
const std::string kPng(
    "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x02\x00\x00\x00\x02\x08\x06\x00"
    "\x00\x00\x72\xb6\x0d\x24\x00\x00\x00\x11\x49\x44\x41\x54\x78\x9c\x63\xf8\xcf\xc0\xf0\x1f\x84\x41\x08\x0c\x01"
    "\x45\xcc\x07\xf9\xca\x27\x19\xcf\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82",
    74);

// Decodes with SDL_image as the real renderers do, and keeps only what it was given.
class DecodingRenderer : public engine::gfx::Renderer {
 public:
  // Counts successful decodes only. It also supplies the next sprite id and dynamicSpriteCount(),
  // so a test can tell from 0 that no body was turned into an image.
  int decoded = 0;
  int lastWidth = 0;

  SpriteId spriteFromMemory(const void* data, std::size_t size) override {
    // The final 1 makes SDL_image close the SDL_RWops whether or not decoding succeeds, so the
    // failure return below has nothing to release.
    SDL_Surface* s = IMG_Load_RW(SDL_RWFromConstMem(data, static_cast<int>(size)), 1);
    if (!s) return kNoSprite;
    lastWidth = s->w;
    SDL_FreeSurface(s);
    // Ids count up from 100 in decode order: the first image gets 100 and leaves decoded at 1, the
    // second gets 101. PngBecomesASprite relies on that first value.
    return 100 + decoded++;
  }

  bool loadAssets(const std::string&) override { return true; }
  SpriteId sprite(std::string_view) const override { return kNoSprite; }
  const engine::gfx::SpriteInfo* info(SpriteId) const override { return nullptr; }
  void beginFrame() override {}
  void setCamera(const engine::gfx::Camera&) override {}
  void beginGui() override {}
  void endFrame() override {}
  void setBlend(engine::gfx::Blend) override {}
  void setGlobalAlpha(float) override {}
  void drawSprite(SpriteId, int, float, float, const engine::gfx::DrawParams&) override {}
  void drawBackground(SpriteId, int, float, float) override {}
  void drawText(engine::gfx::Font, std::string_view, float, float, engine::gfx::HAlign, engine::gfx::VAlign, float,
                float, float, const engine::gfx::Corners&, float) override {}
  void textSize(engine::gfx::Font, std::string_view, int& w, int& h) override { w = h = 0; }
  void drawLine(float, float, float, float, float, engine::gfx::Colour, engine::gfx::Colour, float) override {}
  void drawRect(float, float, float, float, engine::gfx::Colour, float) override {}
  SpriteId capture(int, int, int, int) override { return kNoSprite; }
  void releaseSprite(SpriteId) override {}
  bool setOrigin(SpriteId, float, float) override { return false; }
  bool screenshot(const std::string&) override { return false; }
  int dynamicSpriteCount() const override { return decoded; }
  void toggleFullscreen() override {}
  void windowToView(int wx, int wy, float& vx, float& vy) const override { vx = float(wx), vy = float(wy); }
  SDL_Renderer* sdlRenderer() override { return nullptr; }
};

// Each test gets a fresh server with fixed routes, its own Http and an ImageLoader that decodes
// through DecodingRenderer. A test starts loads on loader_ and then runs collect(), which plays
// the part of the frame loop.
class ImageLoads : public ::testing::Test {
 protected:
  void SetUp() override {
    auto serve = [](int status, std::string body, const char* type) {
      // Captures by copy because the handler runs later on a server thread, when the parameters of
      // serve no longer exist.
      return [=](const httplib::Request&, httplib::Response& res) {
        res.status = status;
        res.set_content(body, type);
      };
    };
    server_.http().Get("/badge.png", serve(200, kPng, "image/png"));
    server_.http().Get("/gone.png", serve(404, kPng, "image/png"));  // an image body does not make a 404 good
    // Only the first 30 of the 74 bytes are sent, with a good status and an image type, so the
    // failure can come only from decoding.
    server_.http().Get("/broken.png", serve(200, kPng.substr(0, 30), "image/png"));
    server_.http().Get("/text", serve(200, "not an image", "text/plain"));
    server_.http().Get("/empty", serve(200, "", "image/png"));
    server_.http().Get("/json", serve(200, "{\"ok\":1}", "application/json"));
    // Comes after the routes are registered and before a test calls server_.url(), since the port
    // is chosen in start().
    server_.start();
  }

  // Runs frames until `count` image events arrived; the other completions stay in `rest`.
  std::vector<ImageEvent> collect(std::size_t count, std::vector<HttpEvent>* rest = nullptr) {
    std::vector<ImageEvent> images;
    // The limit of 500 rounds turns a completion that never arrives into a failed size check in
    // the caller instead of a hang. One round can deliver several images, so the result may also
    // hold more than count; callers check the size before indexing.
    for (int i = 0; i < 500 && images.size() < count; ++i) {
      // A new vector each round, so a completion left over from an earlier poll is not offered to
      // the loader again or copied into rest twice.
      std::vector<HttpEvent> events;
      http_.poll(events);
      // The loader takes its own completions out of events and appends them to images. This has to
      // run before the copy into rest, which would otherwise receive the image completions too.
      loader_.collect(events, images);
      if (rest) rest->insert(rest->end(), events.begin(), events.end());
      // Waits only while images are still missing, so the round that completes the count returns
      // without a further delay.
      if (images.size() < count) http_.waitIdle(20);
    }
    return images;
  }

  // Declaration order matters: loader_ is constructed from http_ and renderer_, so both come
  // before it. Destruction runs in reverse, so the loader goes first and the server outlives the
  // client that talks to it.
  nettest::LoopbackServer server_;
  Http http_;
  DecodingRenderer renderer_;
  ImageLoader loader_{http_, renderer_};
};

TEST_F(ImageLoads, PngBecomesASprite) {
  const std::string url = server_.url("/badge.png");
  const int handle = loader_.load(url);
  ASSERT_GE(handle, 0);
  // Checked before any poll, so the load still counts as in flight here however quickly the server
  // answers; it drops to 0 once collect() has handed out the event.
  EXPECT_EQ(loader_.inFlight(), 1);
  const auto images = collect(1);
  ASSERT_EQ(images.size(), 1u);
  EXPECT_EQ(images[0].handle, handle);
  EXPECT_EQ(images[0].url, url);
  EXPECT_EQ(images[0].status, 0);
  EXPECT_EQ(images[0].sprite, 100);
  EXPECT_EQ(renderer_.lastWidth, 2);
  EXPECT_EQ(loader_.inFlight(), 0);
}

// One failing load. The name becomes the suffix of the test's name, so it may hold only letters
// and digits; an empty path stands for a port where nothing listens.
struct BadImage {
  const char* name;
  std::string path;
  int status;
};

class FailedImage : public ImageLoads, public ::testing::WithParamInterface<BadImage> {};

TEST_P(FailedImage, HasNegativeStatusAndNoSprite) {
  const std::string url = GetParam().path.empty()
                              ? "http://127.0.0.1:" + std::to_string(nettest::closedPort()) + "/x.png"
                              : server_.url(GetParam().path);
  const int handle = loader_.load(url);
  const auto images = collect(1);
  ASSERT_EQ(images.size(), 1u);
  EXPECT_EQ(images[0].handle, handle);
  EXPECT_EQ(images[0].url, url);
  EXPECT_EQ(images[0].status, GetParam().status);
  EXPECT_EQ(images[0].sprite, kNoSprite);
  // For /gone.png this is more than a repeat of the sprite check: its body is the valid PNG, so a
  // count of 0 shows that the 404 kept it from being decoded at all.
  EXPECT_EQ(renderer_.decoded, 0);
}

// Three kinds of failure share the negative range: an HTTP error is the negated status (404 gives
// -404), a transport error is the negated curl code (7 gives -7), and a 200 answer whose body is
// no image gives kUndecodable. /missing has no route, so the 404 comes from the server library
// itself.
INSTANTIATE_TEST_SUITE_P(
    Answers, FailedImage,
    ::testing::Values(BadImage{"NotFound", "/gone.png", -404}, BadImage{"NoRoute", "/missing", -404},
                      BadImage{"Truncated", "/broken.png", ImageLoader::kUndecodable},
                      BadImage{"Text", "/text", ImageLoader::kUndecodable},
                      BadImage{"EmptyBody", "/empty", ImageLoader::kUndecodable},
                      BadImage{"Refused", "", -static_cast<int>(7 /* CURLE_COULDNT_CONNECT */)}),
    [](const auto& info) { return std::string(info.param.name); });

// Completions of ordinary requests pass through untouched, in their order.
TEST_F(ImageLoads, LeavesOtherCompletionsInPlace) {
  const int before = http_.request(HttpRequest{"GET", server_.url("/json"), {}, "", 10000, 30000});
  const int image = loader_.load(server_.url("/badge.png"));
  const int after = http_.request(HttpRequest{"GET", server_.url("/text"), {}, "", 10000, 30000});
  std::vector<HttpEvent> rest;
  const auto images = collect(1, &rest);
  // collect() stops as soon as the image is in, which can be before both ordinary requests have
  // finished. The rest can be polled without the loader because its only load is already done. An
  // empty result means pollUntil timed out, and the assertion then ends the loop.
  while (rest.size() < 2) {
    auto more = nettest::pollUntil(http_, 2 - rest.size());
    ASSERT_FALSE(more.empty());
    rest.insert(rest.end(), more.begin(), more.end());
  }
  ASSERT_EQ(images.size(), 1u);
  EXPECT_EQ(images[0].handle, image);
  ASSERT_EQ(rest.size(), 2u);
  EXPECT_EQ(rest[0].handle, before);
  EXPECT_EQ(rest[0].body, "{\"ok\":1}");
  EXPECT_EQ(rest[1].handle, after);
}

TEST_F(ImageLoads, ManyLoadsEachFindTheirUrl) {
  std::vector<std::pair<int, std::string>> started;
  for (int i = 0; i < 12; ++i) {
    // The query makes each URL unique without changing the route that answers it. Even numbers
    // load the 404 and odd ones the PNG: i = 0 gives /gone.png?i=0 and i = 1 gives /badge.png?i=1.
    const std::string url = server_.url(i % 2 ? "/badge.png?i=" + std::to_string(i) : "/gone.png?i=" + std::to_string(i));
    started.emplace_back(loader_.load(url), url);
  }
  const auto images = collect(started.size());
  ASSERT_EQ(images.size(), started.size());
  for (const auto& e : images) {
    // Parallel loads may finish in any order, so each event is matched to its start by handle, not
    // by position.
    const auto it = std::find_if(started.begin(), started.end(), [&](const auto& s) { return s.first == e.handle; });
    ASSERT_NE(it, started.end());
    EXPECT_EQ(e.url, it->second);
    // The position in started equals the i of the loop above, so its parity tells which route was
    // asked: index 3 expects 0, index 4 expects -404.
    EXPECT_EQ(e.status, (it - started.begin()) % 2 ? 0 : -404);
  }
  // Of the 12 loads, the six with odd i (1, 3, 5, 7, 9, 11) return a decodable image.
  EXPECT_EQ(renderer_.decoded, 6);
}

}  // namespace
