#pragma once
// The identity object: the player's name and game-services id (globals OurName, OurId),
// the leaderboard identifiers (global board), the achievement report and the ad state.
// Created in the boot room, it lives for the whole run.
#include <string>

#include "engine/core/Object.h"

class oLoginServ : public engine::Object {
  FB_OBJECT(oLoginServ, engine::Object)
 public:
  static constexpr int kNameTimer = 0;
  static constexpr int kNameReloadFrames = 50;

  void onCreate() override;
  void onStep() override;
  void onTimer(int index) override;
  void onRoomStart() override;
  void onAdNotify(const engine::Json& data) override;
  void onGameServicesNotify(const engine::Json& data) override;
  static void describe(engine::FieldTable& t);

  int interstitial_loaded = 0;  ///< 1 while an interstitial is believed ready to show
  std::string app_id;           ///< the ad network's application id
  std::string interstitial_id;  ///< the interstitial unit
  std::string baner_id;         ///< the banner unit

 private:
  void playerInformation(const engine::Json& data);
};

namespace frontend {
/// The identity object; null before it exists.
oLoginServ* identity();
/// A notification value read as a number: numbers as they are, numeric texts parsed;
/// `fallback` otherwise.
double notifyNumber(const engine::Json& data, const char* key, double fallback);
/// A value as text: texts as they are, numbers in their shortest form, empty for none.
std::string jsonText(const engine::Json& value);
/// A notification value as text (numbers in their shortest form); empty when absent.
std::string notifyText(const engine::Json& data, const char* key);
}  // namespace frontend
