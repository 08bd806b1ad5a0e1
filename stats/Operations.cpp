// The statistics client's named operations, so that scripts can `call` them. Operations
// that act on the controller answer none while there is no controller.
#include "engine/script/Operations.h"

#include "engine/core/Game.h"
#include "stats/DemoCallbacks.h"
#include "stats/Facade.h"
#include "stats/Transliteration.h"
#include "stats/oQuorvexController.h"

using engine::Json;
using engine::Object;
using engine::script::Args;
using engine::script::argNumber;
using engine::script::argText;

namespace {

// A missing argument reads as null, which the request operations take as "not given": a null id
// falls back to playerID, and a null email is left out.
Json arg(const Args& args, std::size_t i) { return i < args.size() ? args[i] : Json(); }

// Registers an operation that needs the controller.
void onController(const std::string& name, std::function<Json(oQuorvexController&, const Args&)> op) {
  // The controller is looked up when the operation is called, not when it is registered, because
  // registration runs before any controller can exist.
  engine::script::registerOperation(name, [op = std::move(op)](Object&, const Args& args) -> Json {
    auto* c = stats::controller();
    // Null tells a script that there is no controller, while a request operation that was refused
    // answers 0.
    return c ? op(*c, args) : Json();
  });
}

// Registers an operation that stands on its own (the facade finds the controller itself).
void plain(const std::string& name, engine::script::Operation op) {
  // Adds no controller check, so facade requests answer 0 instead of null while there is no
  // controller.
  engine::script::registerOperation(name, std::move(op));
}

// Initialising this constant runs the lambda during static initialisation, which registers
// everything without an explicit call. registerOperation therefore has to work that early, and the
// operations themselves must not touch the game until they are called.
[[maybe_unused]] const bool registered = [] {
  using C = oQuorvexController;
  // Setup and plumbing.
  onController("qv_getBaseURL", [](C& c, const Args&) -> Json { return c.qv_getBaseURL(); });
  onController("qv_getAccessToken",
               [](C& c, const Args& a) -> Json { return c.qv_getAccessToken(argText(a, 0), argText(a, 1)); });
  onController("qv_getResultID", [](C& c, const Args&) -> Json { return c.qv_getResultID(); });
  onController("qv_getResultStatus", [](C& c, const Args&) -> Json { return c.qv_getResultStatus(); });

  // Settings store.
  onController("qv_loadSettings", [](C& c, const Args& a) -> Json { return c.qv_loadSettings(argText(a, 0)); });
  onController("qv_saveSettings", [](C& c, const Args& a) -> Json {
    c.qv_saveSettings(argText(a, 0), arg(a, 1));
    // Operations without a result answer null, so a script cannot tell from it whether the
    // controller was there.
    return nullptr;
  });
  onController("qv_setSetting", [](C& c, const Args& a) -> Json {
    // The value is passed on as JSON, not as text, so a number stays a number.
    c.qv_setSetting(argText(a, 0), arg(a, 1));
    return nullptr;
  });
  onController("qv_getSetting", [](C& c, const Args& a) -> Json { return c.qv_getSetting(argText(a, 0), arg(a, 1)); });
  onController("qv_hasSetting", [](C& c, const Args& a) -> Json { return c.qv_hasSetting(argText(a, 0)); });
  onController("qv_deleteSetting", [](C& c, const Args& a) -> Json {
    c.qv_deleteSetting(argText(a, 0));
    return nullptr;
  });
  onController("qv_getPlayerID", [](C& c, const Args&) -> Json { return c.qv_getPlayerID(); });
  onController("qv_setPlayerID", [](C& c, const Args& a) -> Json {
    c.qv_setPlayerID(arg(a, 0));
    return nullptr;
  });

  // Request operations.
  onController("qv_share", [](C& c, const Args& a) -> Json { return c.qv_share(arg(a, 0), arg(a, 1), arg(a, 2)); });
  // Called without an argument, this asks for the rank of the current playerID.
  onController("qv_getRank", [](C& c, const Args& a) -> Json { return c.qv_getRank(arg(a, 0)); });
  onController("qv_getGTDList", [](C& c, const Args& a) -> Json {
    // Ten entries are asked for if the script names no number. The limit is not clamped here;
    // getHighscoreList is the operation that keeps it within 1 to 100.
    return c.qv_getGTDList(argText(a, 0), static_cast<int>(argNumber(a, 1, 10)));
  });
  // The second argument is the optional email; without it the request is sent with an empty body.
  onController("qv_linkAccount", [](C& c, const Args& a) -> Json { return c.qv_linkAccount(arg(a, 0), arg(a, 1)); });
  // The leaderboard key is given by the script here, whereas the facade's getRankSection uses
  // highscoreGTD.
  onController("qv_getRankSection",
               [](C& c, const Args& a) -> Json { return c.qv_getRankSection(arg(a, 0), argText(a, 1)); });
  onController("qv_getAllAchievements", [](C& c, const Args&) -> Json { return c.qv_getAllAchievements(); });
  onController("qv_getPlayerAchievements",
               [](C& c, const Args& a) -> Json { return c.qv_getPlayerAchievements(arg(a, 0)); });
  onController("qv_accomplishAchievement",
               [](C& c, const Args& a) -> Json { return c.qv_accomplishAchievement(arg(a, 0), argText(a, 1)); });

  // Facade.
  plain("setPlayerNickname", [](Object&, const Args& a) -> Json {
    stats::setPlayerNickname(argText(a, 0));
    return nullptr;
  });
  plain("sendHighscore", [](Object&, const Args& a) -> Json { return stats::sendHighscore(argNumber(a, 0)); });
  // The value may be a number or a text, so it is not converted on the way.
  plain("sendGTDValue", [](Object&, const Args& a) -> Json { return stats::sendGTDValue(argText(a, 0), arg(a, 1)); });
  plain("getRank", [](Object&, const Args&) -> Json { return stats::getRank(); });
  // The default of 10 applies only to a missing argument; the facade then rounds down and clamps
  // whatever was given.
  plain("getHighscoreList", [](Object&, const Args& a) -> Json { return stats::getHighscoreList(argNumber(a, 0, 10)); });
  plain("linkAccount", [](Object&, const Args& a) -> Json { return stats::linkAccount(arg(a, 0)); });
  plain("getRankSection", [](Object&, const Args&) -> Json { return stats::getRankSection(); });
  plain("setCallbackScripts", [](Object&, const Args& a) -> Json {
    // A missing argument installs null and so removes the callback set before; to change one
    // callback, a script has to pass the other again.
    stats::setCallbackScripts(arg(a, 0), arg(a, 1));
    return nullptr;
  });
  plain("getAllAchievements", [](Object&, const Args&) -> Json { return stats::getAllAchievements(); });
  plain("getPlayerAchievements", [](Object&, const Args&) -> Json { return stats::getPlayerAchievements(); });
  plain("accomplishAchievement",
        [](Object&, const Args& a) -> Json { return stats::accomplishAchievement(argText(a, 0)); });
  plain("getAchievementSprite", [](Object&, const Args& a) -> Json {
    // The sprite id is converted to a script value, also when it is kNoSprite because the image is
    // still loading.
    return engine::spriteToJson(stats::getAchievementSprite(argText(a, 0)));
  });

  // Demo callbacks.
  plain("demoErrorResponseCallback", [](Object&, const Args& a) -> Json {
    // Being registered by name, the demo callbacks can be installed through setCallbackScripts.
    // The arguments are the error body and the failure message, and either may be null.
    stats::demoErrorResponseCallback(arg(a, 0), arg(a, 1));
    return nullptr;
  });
  plain("demoAchievementsAccomplishedCallback", [](Object&, const Args& a) -> Json {
    // Takes the rows and their count in the order in which parseShare hands them to the
    // accomplished callback.
    stats::demoAchievementsAccomplishedCallback(arg(a, 0), static_cast<int>(argNumber(a, 1)));
    return nullptr;
  });

  // Transliteration.
  plain("scrTranscript", [](Object& caller, const Args& a) -> Json {
    // Unlike the operations above, the transliteration pair works with the calling object, so the
    // caller is passed on.
    stats::scrTranscript(caller, argText(a, 0));
    return nullptr;
  });
  plain("scrReTranscript",
        [](Object& caller, const Args& a) -> Json { return stats::scrReTranscript(caller, argText(a, 0)); });
  // The value has no meaning of its own; it only gives the constant something to hold.
  return true;
}();

}  // namespace
