/*
 * Turns the command line and a few environment variables into the settings the game starts with.
 * CLI11 writes some flags straight into the caller's Options, while others land in local strings
 * that are converted or resolved once parsing has succeeded. For the statistics service a flag
 * beats the environment, which beats a built-in default. An empty result tells the caller to carry
 * on. A value is an exit status, and the caller's Options may then be only partly filled.
 */
#include "app/Options.h"

#include <cstdlib>
#include <iostream>
#include <vector>

#include <CLI/CLI.hpp>

namespace app {

namespace {
// A variable that is set but empty counts as unset, so the fallback applies in both cases.
std::string envOr(const char* name, const std::string& fallback) {
  const char* v = std::getenv(name);
  return v && *v ? std::string(v) : fallback;
}
}  // namespace

std::string defaultDataDir() {
  std::string xdg = envOr("XDG_DATA_HOME", "");
  if (!xdg.empty()) return xdg + "/fieldbreak";
  return envOr("HOME", ".") + "/.local/share/fieldbreak";
}

std::optional<int> parseOptions(int argc, char** argv, Options& out) {
  CLI::App cli{"Fieldbreak - a physics brick-breaker", "fieldbreak"};
  bool version = false;
  std::string network = "on", gameServices = "off";
  std::string statsUrl, clientId, clientSecret;
  std::optional<std::uint64_t> seed;
  std::vector<std::string> extraSettings;
  // This must come before parsing: CLI11 leaves the variable alone when --assets is absent, so the
  // environment or built-in path survives as the default.
  out.game.assetDir = envOr("FIELDBREAK_ASSETS", FB_ASSET_DIR);

  cli.add_flag("--version", version, "Print the version and exit");
  cli.add_flag("--headless", out.game.headless, "No window and no sound device; driven by --script");
  cli.add_option("--script", out.script, "Script to run (- for standard input)");
  cli.add_option("--data-dir", out.game.dataDir, "Directory of game.sav and quorvex.dat");
  cli.add_option("--seed", seed, "Deterministic random numbers from this seed");
  cli.add_option("--log", out.game.logPath, "Debug log file (default: standard error)");
  cli.add_option("--network", network, "What the network-connected query answers")->check(CLI::IsMember({"on", "off"}));
  cli.add_option("--game-services", gameServices, "Game-services stand-in available and signed in")
      ->check(CLI::IsMember({"on", "off"}));
  cli.add_option("--stats-url", statsUrl, "Base URL of the statistics service");
  cli.add_option("--client-id", clientId, "Client id for the statistics service");
  cli.add_option("--client-secret", clientSecret, "Client secret for the statistics service");
  cli.add_option("--room", out.game.startRoom, "Start in this room (development)");
  cli.add_option("--assets", out.game.assetDir, "Directory of the generated assets");
  cli.add_flag("--autoplay", out.autoplay, "Let the autoplayer play the stages");
  cli.add_option("--window-smoke", out.windowSmoke, "Run 120 frames in the window, write this PNG, exit");
  cli.add_option("--setting", extraSettings,
                 "KEY=VALUE for a configuration setting (leaderboard-1..5, achievement-id, ad-app-id, ...); repeatable")
      ->check([](const std::string& kv) {
        // CLI11 takes an empty string from a check as success. "a=" passes with an empty value,
        // while "=b" and "ab" are refused.
        return kv.find('=') == std::string::npos || kv.front() == '=' ? "expected KEY=VALUE" : "";
      });

  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // Help also arrives here as an exception. exit() prints the text or the error and returns 0
    // for help, nonzero for a real error.
    return cli.exit(e);
  }
  if (version) {
    std::cout << "fieldbreak " << FB_VERSION << "\n";
    return 0;
  }
  if (out.game.dataDir.empty()) out.game.dataDir = defaultDataDir();
  out.game.seed = seed;
  out.game.network = network == "on";
  out.game.gameServices = gameServices == "on";
  // Flags, then the environment, then the defaults; an unset id or secret is "NotSet".
  auto resolve = [](const std::string& flag, const char* env, const std::string& fallback) {
    return flag.empty() ? envOr(env, fallback) : flag;
  };
  out.game.settings["stats-url"] = resolve(statsUrl, "FIELDBREAK_STATS_URL", "http://127.0.0.1:8765");
  out.game.settings["client-id"] = resolve(clientId, "FIELDBREAK_CLIENT_ID", "NotSet");
  out.game.settings["client-secret"] = resolve(clientSecret, "FIELDBREAK_CLIENT_SECRET", "NotSet");
  // Identifiers of the services (leaderboards, achievements, ads) are settings, not constants.
  for (const std::string& kv : extraSettings) {
    // Splits at the first '=', so "a=b=c" stores "b=c" under "a". The check above guarantees that
    // one exists. Running after the three assignments lets --setting override them, for example
    // with stats-url=...
    const std::size_t eq = kv.find('=');
    out.game.settings[kv.substr(0, eq)] = kv.substr(eq + 1);
  }
  return std::nullopt;
}

}  // namespace app
