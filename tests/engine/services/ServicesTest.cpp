// The debug log and the platform stand-ins: exact log lines with game services on,
// silence with them off, and an ad service that never has an interstitial ready.
#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>
#include <functional>
#include <sstream>

#include "engine/services/Services.h"

namespace {

using engine::services::Ads;
using engine::services::DebugLog;
using engine::services::GameServices;

class LogFile : public ::testing::Test {
 protected:
  void SetUp() override {
    // `mkstemp` writes the chosen name over the X characters, so this must be a writable array and
    // not a pointer to a literal. It also creates the file; the descriptor is not needed, as the
    // log opens the path itself.
    char pattern[] = "/tmp/fb-log-XXXXXX";
    const int fd = mkstemp(pattern);
    ASSERT_GE(fd, 0);
    ::close(fd);
    path_ = pattern;
  }
  void TearDown() override { ::unlink(path_.c_str()); }
  // The file is opened afresh on each call, so a test sees just what has reached it, even while a
  // log still holds it open.
  std::string contents() const {
    std::ifstream in(path_, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  std::string path_;
};

TEST_F(LogFile, OneLinePerCallWithoutPrefixWrittenAtOnce) {
  // The log stays open through the whole test, so the checks in between would fail if lines waited
  // in a buffer until it closed.
  DebugLog log(path_);
  log.line("qv_share(): entered");
  EXPECT_EQ(contents(), "qv_share(): entered\n");  // flushed before the next call
  log.line("http_event: подключение к http://x/");
  log.line("");
  EXPECT_EQ(contents(), "qv_share(): entered\nhttp_event: подключение к http://x/\n\n");
}

TEST_F(LogFile, StartsEmptyForEachRun) {
  { DebugLog(path_).line("first run"); }
  { DebugLog(path_).line("second run"); }
  // Opening a log discards what the file held, so the line of the first log is gone.
  EXPECT_EQ(contents(), "second run\n");
}

TEST(DebugLogDefault, WritesToStandardError) {
  ::testing::internal::CaptureStderr();
  {
    // The inner block ends the log's life before the captured output is read.
    DebugLog log;
    log.line("to stderr");
  }
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "to stderr\n");
}

TEST(DebugLogDefault, UnopenableFileFallsBackToStandardError) {
  ::testing::internal::CaptureStderr();
  {
    DebugLog log("/nonexistent-dir/fb.log");
    log.line("kept");
  }
  const std::string err = ::testing::internal::GetCapturedStderr();
  // A search, not an exact match, leaves room for other output about the file that could not be
  // opened.
  EXPECT_NE(err.find("kept\n"), std::string::npos);
}

// One row of the parameterised test: `name` becomes part of the test's name, so it must be unique
// and made of letters, digits or underscores. `line` is the expected log line without its newline.
struct ServiceCall {
  const char* name;
  std::function<void(GameServices&)> call;
  std::string line;
};

class GameServicesOn : public LogFile, public ::testing::WithParamInterface<ServiceCall> {};

TEST_P(GameServicesOn, LogsEachCall) {
  {
    DebugLog log(path_);
    // `services` is declared after the log it is given, so it is destroyed first.
    GameServices services(true, log);
    GetParam().call(services);
  }
  // Comparing the whole file also catches a second line logged by the same call.
  EXPECT_EQ(contents(), GetParam().line + "\n");
}

// The scores fix the number format: a million is written out as 1000000, where default stream
// formatting would give 1e+06, fractions are kept, and whole numbers have no decimal point. An
// empty board name still gives a line.
INSTANTIATE_TEST_SUITE_P(
    Calls, GameServicesOn,
    ::testing::Values(
        ServiceCall{"PostScore", [](GameServices& s) { s.postScore("CgkI-level_1abcdef", 250); },
                    "game-services: post_score board=CgkI-level_1abcdef score=250"},
        ServiceCall{"PostFractionalScore", [](GameServices& s) { s.postScore("b", 12.5); },
                    "game-services: post_score board=b score=12.5"},
        ServiceCall{"PostMillion", [](GameServices& s) { s.postScore("b", 1000000); },
                    "game-services: post_score board=b score=1000000"},
        ServiceCall{"PostNegative", [](GameServices& s) { s.postScore("b", -5); },
                    "game-services: post_score board=b score=-5"},
        ServiceCall{"PostZero", [](GameServices& s) { s.postScore("b", 0); }, "game-services: post_score board=b score=0"},
        ServiceCall{"PostEmptyBoard", [](GameServices& s) { s.postScore("", 600); },
                    "game-services: post_score board= score=600"},
        ServiceCall{"Achievement", [](GameServices& s) { s.achievement("CgkI-achieve_12345", 100); },
                    "game-services: achievement id=CgkI-achieve_12345 percent=100"},
        ServiceCall{"PartialAchievement", [](GameServices& s) { s.achievement("a", 33.5); },
                    "game-services: achievement id=a percent=33.5"},
        ServiceCall{"Request", [](GameServices& s) { s.request("friends"); }, "game-services: request what=friends"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LogFile, GameServicesOnAreAvailableAndSignedInWithoutLogging) {
  {
    DebugLog log(path_);
    GameServices services(true, log);
    // The two status questions leave no trace in the log: the exact comparison below allows the
    // two requests and nothing else.
    EXPECT_TRUE(services.available());
    EXPECT_TRUE(services.signedIn());
    services.request("challenges");
    services.request("progress");
  }
  EXPECT_EQ(contents(), "game-services: request what=challenges\ngame-services: request what=progress\n");
}

TEST_F(LogFile, GameServicesOffAreUnavailableAndSilent) {
  {
    DebugLog log(path_);
    GameServices services(false, log);
    EXPECT_FALSE(services.available());
    EXPECT_FALSE(services.signedIn());
    // With services off the calls can still be made, so callers need not ask `available()` first;
    // they just write nothing.
    services.postScore("b", 250);
    services.achievement("a", 100);
    services.request("friends");
  }
  EXPECT_EQ(contents(), "");
}

TEST(AdsStandIn, InterstitialIsNeverReady) {
  Ads ads;
  // The status is checked before loading, after loading and after showing, so no step of the usual
  // ad sequence may turn it to `Ready`.
  EXPECT_NE(ads.interstitialStatus(), "Ready");
  ads.loadInterstitial("unit");
  EXPECT_NE(ads.interstitialStatus(), "Ready");
  ads.showInterstitial();
  ads.showBanner("banner");
  ads.hideBanner();
  EXPECT_NE(ads.interstitialStatus(), "Ready");
}

}  // namespace
