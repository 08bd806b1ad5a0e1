// The badge cache: one load per URL, the image-loaded event and its failures.
#include <SDL.h>
#include <SDL_image.h>

#include "StatsFixture.h"
#include "engine/net/ImageLoader.h"
#include "stats/Facade.h"

using engine::gfx::kNoSprite;

namespace {

// A small PNG, made the way any badge file would be.
std::string pngBytes(const std::filesystem::path& scratch) {
  // The surface belongs to this function and is freed once the file is written; only the bytes
  // read back are returned.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 0, 255, 255));
  IMG_SavePNG(s, scratch.c_str());
  SDL_FreeSurface(s);
  // Binary mode keeps the bytes exactly as written, which matters where the platform would
  // translate line ends.
  std::ifstream in(scratch, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

// The loopback server offers one badge that loads and one that fails. Tests ask through the
// facade, let the answer arrive with deliver(), and then compare the controller's two maps, the
// log and the requests that the server saw.
class BadgeTest : public StatsFixture {
 protected:
  void SetUp() override {
    // The base class prepares the server and the scratch directory, so it has to run before the
    // answers are set.
    StatsFixture::SetUp();
    server.answer("GET", "/badges/on.png", {200, pngBytes(dir_ / "badge.png"), "image/png"});
    // An empty 404 answer stands for the failing load.
    server.answer("GET", "/badges/missing.png", {404, "", "image/png"});
  }
  std::string url(const std::string& name) const { return base() + "badges/" + name; }
};

TEST_F(BadgeTest, RepeatedCallsStartOneLoadAndTheImageShowsOnceLoaded) {
  server.answer("GET", "/badges/on.png", {200, pngBytes(dir_ / "badge.png"), "image/png", 1000});
  auto& c = ready();
  const std::string on = url("on.png");
  std::size_t from = mark();
  // Every call made while the load is open returns kNoSprite, and none of the repeats may start
  // another load.
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(stats::getAchievementSprite(on), kNoSprite);
    frames(1);
  }
  // Only the first line since the mark is compared; that there was a single load is proved by the
  // request count further down.
  EXPECT_EQ(linesSince(from).front(), "Loading achievement sprite for url '" + on + "'!");
  ASSERT_EQ(c.qvPendingAchievementSprites.count(on), 1u);

  from = mark();
  deliver();
  // Comparing the full list shows that a successful load logs the event and nothing else.
  EXPECT_EQ(linesSince(from), std::vector<std::string>{"Async event Image Loaded received"});
  EXPECT_EQ(server.requestsTo("/badges/on.png").size(), 1u);
  // The same call that started the load now answers from the cache, and the URL has moved from the
  // pending map to the loaded one.
  const auto sprite = stats::getAchievementSprite(on);
  EXPECT_NE(sprite, kNoSprite);
  EXPECT_EQ(c.qvPendingAchievementSprites.count(on), 0u);
  EXPECT_EQ(c.qvAchievementSprites.at(on), sprite);
  for (const auto& line : logLines()) EXPECT_NE(line, "oQuorvexController Async HTTP: unexpected response received, could be an image load request...");
}

TEST_F(BadgeTest, TwoAchievementsSharingAUrlShareOneLoad) {
  auto& c = ready();
  const std::string on = url("on.png");
  // No frame runs between the two calls, so the second one must find the pending entry that the
  // first has just made.
  stats::getAchievementSprite(on);
  stats::getAchievementSprite(on);
  deliver();
  EXPECT_EQ(server.requestsTo("/badges/on.png").size(), 1u);
  EXPECT_EQ(c.qvAchievementSprites.size(), 1u);
  EXPECT_EQ(stats::getAchievementSprite(on), stats::getAchievementSprite(on));
}

TEST_F(BadgeTest, FailedLoadStaysPendingAndIsNotTriedAgain) {
  auto& c = ready();
  const std::string missing = url("missing.png");
  stats::getAchievementSprite(missing);
  const std::size_t from = mark();
  deliver();
  EXPECT_EQ(linesSince(from), (std::vector<std::string>{"Async event Image Loaded received",
                                                        "Error loading sprite for url '" + missing + "'!"}));
  // The pending entry is deliberately kept after a failure: it is what stops later calls from
  // asking again.
  EXPECT_EQ(c.qvPendingAchievementSprites.count(missing), 1u);
  EXPECT_EQ(stats::getAchievementSprite(missing), kNoSprite);
  // Another delivery gives an unwanted second request time to reach the server before the requests
  // are counted.
  deliver();
  EXPECT_EQ(server.requestsTo("/badges/missing.png").size(), 1u);
}

TEST_F(BadgeTest, MismatchedAndUnrequestedCompletionsAreIgnored) {
  auto& c = ready();
  const std::string on = url("on.png");
  stats::getAchievementSprite(on);
  // The real pending id is kept so that one event can be built with a wrong id and another with
  // the right id but a foreign URL.
  const int pending = c.qvPendingAchievementSprites.at(on);

  std::size_t from = mark();
  // The handler is called directly, without a load behind it. The URL is known but the id is off
  // by 100, so the pending entry must stay as it was.
  c.onImageLoaded(engine::net::ImageEvent{pending + 100, on, 0, kNoSprite});
  EXPECT_EQ(linesSince(from), (std::vector<std::string>{"Async event Image Loaded received",
                                                        "Pending and received sprite ids for url '" + on + "' don't match!"}));
  EXPECT_EQ(c.qvPendingAchievementSprites.at(on), pending);
  EXPECT_TRUE(c.qvAchievementSprites.empty());

  from = mark();
  // The id fits the open load, yet the URL decides: an event for an unknown URL is refused before
  // its id can count.
  c.onImageLoaded(engine::net::ImageEvent{pending, url("other.png"), 0, kNoSprite});
  EXPECT_EQ(linesSince(from),
            (std::vector<std::string>{"Async event Image Loaded received",
                                      "received a response for sprite url '" + url("other.png") + "' which was never requested!"}));
  EXPECT_TRUE(c.qvAchievementSprites.empty());
}
