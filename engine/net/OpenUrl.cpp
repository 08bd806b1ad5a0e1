#include <spawn.h>
#include <sys/wait.h>

#include <cctype>
#include <cerrno>
#include <string>
#include <thread>

#include "engine/net/Http.h"

extern char** environ;

namespace engine::net {

namespace {

// Only web addresses go to the browser: xdg-open would also open local files and hand
// other schemes to whatever program claims them, and the URL may come from a server.
bool isWebUrl(const std::string& url) {
  std::string scheme;
  const auto colon = url.find("://");
  if (colon == std::string::npos) return false;
  for (std::size_t i = 0; i < colon; ++i) scheme += static_cast<char>(std::tolower(static_cast<unsigned char>(url[i])));
  if (scheme != "http" && scheme != "https") return false;
  for (const unsigned char c : url)
    if (c < 0x20 || c == 0x7F) return false;
  return url.size() > colon + 3;
}

}  // namespace

bool openUrl(const std::string& url) {
  if (!isWebUrl(url)) return false;
  // argv, not a command line: no shell ever parses the URL.
  std::string program = "xdg-open";
  std::string argument = url;
  char* argv[] = {program.data(), argument.data(), nullptr};
  pid_t pid = 0;
  if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) != 0) return false;
  // Reaped off the frame loop, so no zombie is left and the game never waits for the browser.
  std::thread([pid] {
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
  }).detach();
  return true;
}

}  // namespace engine::net
