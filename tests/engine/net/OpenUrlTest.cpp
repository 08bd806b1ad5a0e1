// Opening a URL runs xdg-open with the URL as its one argument, never through a shell.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

#include "engine/net/Http.h"

namespace {

class OpenUrl : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/fb-openurl-XXXXXX";
    dir_ = mkdtemp(pattern);
    const char* path = std::getenv("PATH");
    oldPath_ = path ? path : "";
    // A stand-in xdg-open that records each argument on a line of its own.
    const std::string script = dir_ + "/xdg-open";
    std::ofstream(script) << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"" << dir_
                          << "/args.tmp\"\nmv \"" << dir_ << "/args.tmp\" \"" << dir_ << "/args\"\n";
    ::chmod(script.c_str(), 0755);
  }
  void TearDown() override {
    ::setenv("PATH", oldPath_.c_str(), 1);
    std::system(("rm -rf '" + dir_ + "'").c_str());
  }

  // The arguments the stand-in received, once it has run.
  std::string argumentsSeen() {
    for (int i = 0; i < 500; ++i) {
      std::ifstream in(dir_ + "/args");
      if (in) {
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return "<never ran>";
  }

  std::string dir_, oldPath_;
};

TEST_F(OpenUrl, PassesTheUrlAsOneArgumentUntouched) {
  ::setenv("PATH", (dir_ + ":/usr/bin:/bin").c_str(), 1);
  const std::string url = "https://example.test/link?a=1&b=$(touch " + dir_ + "/pwned);c='x y'|z";
  ASSERT_TRUE(engine::net::openUrl(url));
  EXPECT_EQ(argumentsSeen(), url + "\n");
  EXPECT_NE(::access((dir_ + "/pwned").c_str(), F_OK), 0);
}

TEST_F(OpenUrl, FalseWhenXdgOpenCannotBeStarted) {
  ::setenv("PATH", (dir_ + "/nowhere").c_str(), 1);
  EXPECT_FALSE(engine::net::openUrl("https://example.test/"));
}

class OpenUrlRefuses : public OpenUrl, public ::testing::WithParamInterface<std::string> {};

// Only web addresses reach the browser: a server-supplied text must not open local files
// or pass options to xdg-open.
TEST_P(OpenUrlRefuses, NonWebAddresses) {
  ::setenv("PATH", (dir_ + ":/usr/bin:/bin").c_str(), 1);
  EXPECT_FALSE(engine::net::openUrl(GetParam()));
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_NE(::access((dir_ + "/args").c_str(), F_OK), 0);
}

INSTANTIATE_TEST_SUITE_P(Urls, OpenUrlRefuses,
                         ::testing::Values("", "file:///etc/passwd", "/etc/passwd", "--help", "javascript:alert(1)",
                                           "http://", "https://a.test/\nb", "ftp://a.test/"));

}  // namespace
