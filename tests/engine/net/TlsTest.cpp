// HTTPS is verified against the system's certificates: a server whose certificate no
// system authority signed is a transport failure, not an answer.
#include <gtest/gtest.h>

#include <curl/curl.h>
#include <unistd.h>

#include <cstdlib>
#include <thread>

#include "LoopbackServer.h"

namespace {

TEST(Tls, SelfSignedServerIsRejected) {
  char pattern[] = "/tmp/fb-tls-XXXXXX";
  const std::string dir = ::mkdtemp(pattern);
  const std::string cert = dir + "/cert.pem", key = dir + "/key.pem";
  const std::string make = "openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=127.0.0.1 -addext "
                           "subjectAltName=IP:127.0.0.1 -keyout " + key + " -out " + cert + " >/dev/null 2>&1";
  if (std::system(make.c_str()) != 0) {
    std::system(("rm -rf '" + dir + "'").c_str());
    GTEST_SKIP() << "no openssl command to make a certificate";
  }
  httplib::SSLServer server(cert.c_str(), key.c_str());
  ASSERT_TRUE(server.is_valid());
  server.Get("/secret", [](const httplib::Request&, httplib::Response& res) { res.set_content("answer", "text/plain"); });
  const int port = server.bind_to_any_port("127.0.0.1");
  std::thread thread([&] { server.listen_after_bind(); });
  while (!server.is_running()) std::this_thread::yield();

  engine::net::Http http;
  const int handle = http.request(
      engine::net::HttpRequest{"GET", "https://127.0.0.1:" + std::to_string(port) + "/secret", {}, "", 5000, 10000});
  const auto events = nettest::pollUntil(http, 1);
  // The server is stopped and joined before the assertions: a failing ASSERT returns from the
  // test, and destroying a thread that is still joinable would terminate the whole program.
  server.stop();
  thread.join();
  std::system(("rm -rf '" + dir + "'").c_str());

  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].handle, handle);
  // Transport failures are reported as the negated curl code, which sets them apart from an HTTP
  // answer. The empty body shows that nothing of /secret reached the caller.
  EXPECT_EQ(events[0].status, -static_cast<int>(CURLE_PEER_FAILED_VERIFICATION));
  EXPECT_TRUE(events[0].body.empty());
}

}  // namespace
