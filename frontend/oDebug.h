#pragma once
// The boot object: reads the save at start-up, decides whether it is current, and on a
// first run shows the language screen. It holds the preferences for the whole run.
#include <string>

#include "engine/core/Object.h"

/// Preferences of the run; lives from the first room to the end of the game.
class oDebug : public engine::Object {
  FB_OBJECT(oDebug, engine::Object)
 public:
  /// The save version this build writes and accepts.
  static constexpr double kSaveVersion = 0.31;

  void onCreate() override;
  void onStep() override;
  void onRoomEnd() override;
  void onDraw() override;
  static void describe(engine::FieldTable& t);

  std::string lng;     ///< interface language, "eng" or "rus"
  double snd = 0;      ///< 0 = sound effects on, 1 = off
  double msc = 0;      ///< 0 = music on, 1 = off
  int firstPlay = 0;   ///< 1 when the run started without a current save
  double vrs = kSaveVersion;  ///< save version of this build
  double vrsFile = 0;  ///< save version found in game.sav, 0 when none
  int stsInternet = 0; ///< 1 when the network was reachable at start-up

 private:
  void startUp();
  static bool onLanguageScreen();
  void chooseLanguage();
  bool leaving_ = false;  // the start-up already goes on to the title
};
