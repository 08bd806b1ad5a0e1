// The settings store: one flat map in memory, sealed to a file in the data directory.
// Values keep their kind (text or number) by being stored as JSON text.
#include "engine/core/Game.h"
#include "engine/net/Json.h"
#include "engine/storage/ProtectedStore.h"
#include "stats/Text.h"
#include "stats/oQuorvexController.h"

using engine::Json;

namespace {

engine::storage::ProtectedStore storeFor(const std::string& file) {
  return engine::storage::ProtectedStore(engine::game().dataPath(file), engine::game().dataPath("quorvex.key"));
}

}  // namespace

Json oQuorvexController::qv_loadSettings(const std::string& file) const {
  Json map = Json::object();
  auto store = storeFor(file);
  if (!store.load()) return map;
  for (const auto& [key, text] : store.entries()) {
    auto value = engine::net::decodeJson(text);
    map[key] = value ? std::move(*value) : Json(text);
  }
  return map;
}

void oQuorvexController::qv_saveSettings(const std::string& file, const Json& map) {
  if (settingsChanged != 1) return;
  auto store = storeFor(file);
  if (map.is_object())
    for (const auto& [key, value] : map.items()) store.set(key, stats::jsonText(value));
  // A failed write keeps the flag, so the next save point tries again.
  if (store.save()) settingsChanged = 0;
}

void oQuorvexController::qv_setSetting(const std::string& key, const Json& value) {
  if (!settings.is_object()) settings = Json::object();
  settings[key] = value;
  settingsChanged = 1;
}

Json oQuorvexController::qv_getSetting(const std::string& key, const Json& fallback) const {
  auto it = settings.find(key);
  return it == settings.end() ? fallback : *it;
}

int oQuorvexController::qv_hasSetting(const std::string& key) const { return settings.contains(key) ? 1 : 0; }

void oQuorvexController::qv_deleteSetting(const std::string& key) {
  if (settings.is_object()) settings.erase(key);
  settingsChanged = 1;
}

Json oQuorvexController::qv_getPlayerID() const { return qv_getSetting(playerNickname); }

void oQuorvexController::qv_setPlayerID(const Json& id) { qv_setSetting(playerNickname, id); }
