#pragma once
// The debug log and stand-ins for the platform services this desktop build lacks:
// advertising (every call does nothing) and game services (unavailable, or with
// --game-services on available and signed in, logging each call it receives).
#include <cstdio>
#include <string>
#include <string_view>

namespace engine::services {

class DebugLog {
 public:
  /// Empty path: standard error.
  explicit DebugLog(const std::string& path = "");
  ~DebugLog();
  DebugLog(const DebugLog&) = delete;
  DebugLog& operator=(const DebugLog&) = delete;
  /// One line, no prefix, flushed at once.
  void line(std::string_view text);

 private:
  std::FILE* file_ = nullptr;
  bool owned_ = false;
};

class Ads {
 public:
  void loadInterstitial(const std::string& unitId) { (void)unitId; }
  void showInterstitial() {}
  void showBanner(const std::string& unitId) { (void)unitId; }
  void hideBanner() {}
  /// Never "Ready" on this build.
  std::string interstitialStatus() const { return "Not Ready"; }
};

class GameServices {
 public:
  /// `enabled` is --game-services on; calls are logged to `log`.
  GameServices(bool enabled, DebugLog& log) : enabled_(enabled), log_(log) {}
  /// Available only with --game-services on.
  bool available() const { return enabled_; }
  /// Signed in whenever available.
  bool signedIn() const { return enabled_; }
  /// Logs "game-services: post_score board=BOARD score=SCORE" when enabled.
  void postScore(const std::string& board, double score);
  /// Logs "game-services: achievement id=ID percent=PERCENT" when enabled.
  void achievement(const std::string& id, double percent);
  /// Logs "game-services: request what=WHAT" when enabled.
  void request(const std::string& what);

 private:
  bool enabled_;
  DebugLog& log_;
};

}  // namespace engine::services
