/*
 * Sets up the player's identity, the leaderboard list and the ads once, then keeps them current
 * from the step, a timer and the notifications. OurName can come from two sources: the save, read
 * again by timer while the name is empty, and a player notification, which also stores the name
 * for later runs. Readiness of the interstitial is likewise learnt both by polling and by
 * notification.
 */
#include "frontend/oLoginServ.h"

#include <charconv>
#include <cmath>

#include "engine/core/Game.h"
#include "engine/services/Services.h"
#include "engine/storage/IniFile.h"
#include "frontend/AdService.h"
#include "frontend/SaveFile.h"
#include "frontend/ServiceIds.h"

FB_REGISTER(oLoginServ)

using engine::Json;

namespace frontend {

oLoginServ* identity() { return engine::game().first<oLoginServ>(); }

// A text must be a finite number from its first to its last character: "12" gives 12, while
// "12px", "inf" and the empty text give the fallback. Booleans count as 1 and 0.
double notifyNumber(const Json& data, const char* key, double fallback) {
  auto it = data.find(key);
  if (it == data.end()) return fallback;
  if (it->is_number()) return it->get<double>();
  if (it->is_boolean()) return it->get<bool>() ? 1 : 0;
  if (!it->is_string()) return fallback;
  const std::string& s = it->get_ref<const std::string&>();
  double value = 0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  return ec == std::errc() && end == s.data() + s.size() && std::isfinite(value) ? value : fallback;
}

// Booleans, arrays and objects come out as their JSON text, so true becomes "true".
std::string jsonText(const Json& value) {
  if (value.is_null()) return {};
  if (value.is_string()) return value.get<std::string>();
  if (value.is_number()) return engine::storage::IniFile::formatNumber(value.get<double>());
  return value.dump();
}

std::string notifyText(const Json& data, const char* key) {
  auto it = data.find(key);
  return it == data.end() ? std::string() : jsonText(*it);
}

}  // namespace frontend

namespace {
// A global that does not hold a string counts as empty too, which also keeps get_ref from being
// called on the wrong type.
bool nameEmpty() {
  const Json& name = engine::game().global("OurName");
  return !name.is_string() || name.get_ref<const std::string&>().empty();
}

/// A game-services id of -1 (as a number or as text) means no player.
bool isNoId(const Json& id) {
  if (id.is_number()) return id.get<double>() == -1;
  return id.is_string() && id.get_ref<const std::string&>() == "-1";
}
}  // namespace

void oLoginServ::describe(engine::FieldTable& t) {
  t.add("interstitial_loaded", &oLoginServ::interstitial_loaded)
      .add("app_id", &oLoginServ::app_id)
      .add("interstitial_id", &oLoginServ::interstitial_id)
      .add("baner_id", &oLoginServ::baner_id);
}

void oLoginServ::onCreate() {
  engine::Game& g = engine::game();
  if (g.count<oLoginServ>() > 1) {
    g.destroy(this);
    return;
  }
  persistent = true;
  g.global("OurName") = "";
  g.global("OurId") = -1;
  interstitial_loaded = 0;
  // Index 0 is no level; levels 1..5 follow.
  Json boards = Json::array();
  for (int level = 0; level <= 5; ++level) boards.push_back(frontend::ids::leaderboard(level));
  g.global("board") = std::move(boards);
  app_id = frontend::ids::adAppId();
  interstitial_id = frontend::ids::adInterstitialId();
  baner_id = frontend::ids::adBannerId();
  frontend::ads::init(interstitial_id, app_id);
  frontend::ads::loadInterstitial(interstitial_id);
  frontend::ads::setTestDevice(frontend::ids::adTestDevice(), false);
}

void oLoginServ::onStep() {
  // Arming only an idle timer matters: setting it on every step would push it back to 50 frames
  // each time and it would never run out.
  if (nameEmpty() && timer(kNameTimer) < 0) setTimer(kNameTimer, kNameReloadFrames);
  if (frontend::ads::interstitialStatus() == "Ready") interstitial_loaded = 1;
}

void oLoginServ::onTimer(int index) {
  if (index != kNameTimer) return;
  // No save yet: the name stays empty and the next step arms another try.
  if (frontend::save::exists()) engine::game().global("OurName") = frontend::save::read(frontend::save::name());
}

void oLoginServ::onRoomStart() {
  engine::Game& g = engine::game();
  if (g.room().name == "SelLevel") {
    frontend::ads::addBanner(baner_id, 1);
    frontend::ads::addBannerAt(baner_id, 1, 300, 250);
  }
  g.gameServices().achievement(frontend::ids::achievement(), 100);
}

void oLoginServ::onAdNotify(const Json& data) {
  const std::string type = frontend::notifyText(data, "type");
  // Reading through notifyNumber lets 1, true and "1" all mean loaded; an absent value means not
  // loaded.
  const bool loaded = frontend::notifyNumber(data, "loaded", 0) == 1;
  if (type == "interstitial_load") {
    if (loaded) interstitial_loaded = 1;
  } else if (type == "interstitial_closed") {
    // The next interstitial is requested as soon as one closes, so that it has time to load.
    frontend::ads::loadInterstitial(interstitial_id);
  } else if (type == "banner_load") {
    // The banner is placed once its size is known, centred at the bottom edge: a 320 by 50 banner
    // on a 1280 by 720 display goes to (480, 670).
    if (loaded)
      frontend::ads::moveBanner((frontend::ads::displayWidth() - frontend::ads::bannerWidth()) / 2,
                                frontend::ads::displayHeight() - frontend::ads::bannerHeight());
  }
}

void oLoginServ::onGameServicesNotify(const Json& data) {
  if (frontend::notifyText(data, "type") == "player") playerInformation(data);
}

// A missing or null id becomes -1, and then the name is not written, so a name already in the save
// survives. OurName is replaced in either case; if the new name is empty, onStep arms the timer
// and the saved name comes back.
void oLoginServ::playerInformation(const Json& data) {
  engine::Game& g = engine::game();
  const std::string name = frontend::notifyText(data, "name");
  auto idIt = data.find("playerid");
  const Json id = idIt == data.end() || idIt->is_null() ? Json(-1) : *idIt;
  g.global("OurName") = name;
  g.global("OurId") = id;
  g.log().line(name + " - " + frontend::jsonText(id));
  if (!isNoId(id)) frontend::save::write(frontend::save::name(), name);
  for (const char* what : {"challenges", "friends", "progress"}) g.gameServices().request(what);
}
