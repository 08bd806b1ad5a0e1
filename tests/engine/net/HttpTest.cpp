// Whole exchanges with a loopback server: handles, statuses, bodies, failures, time-outs.
#include <gtest/gtest.h>

#include <curl/curl.h>

#include <algorithm>
#include <set>

#include "LoopbackServer.h"

namespace {

using engine::net::Http;
using engine::net::HttpEvent;
using engine::net::HttpRequest;

// Sends real requests through Http to a server in the same process and checks the events that poll
// hands back. The fixture registers its routes and starts the server; each test then issues
// requests and collects completions with pollUntil, matching them by handle where several run
// together. An event's status tells whether the transfer itself worked, while httpStatus carries
// the server's answer. The /stall route blocks on a gate, which lets a test hold a request open
// for as long as it needs.
class HttpExchange : public ::testing::Test {
 protected:
  void SetUp() override {
    server_.http().Get("/hello", [](const httplib::Request&, httplib::Response& res) {
      res.set_content("hello body", "text/plain");
    });
    server_.http().Get("/binary", [](const httplib::Request&, httplib::Response& res) {
      // The length is given explicitly because the data contains a zero byte, where a plain C
      // string would end.
      res.set_content(std::string("a\0b\xff", 4), "application/octet-stream");
    });
    server_.http().Get("/teapot", [](const httplib::Request&, httplib::Response& res) {
      res.status = 418;
      res.set_content("short and stout", "text/plain");
    });
    server_.http().Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
      // Echoes the method along with the body, so a test sees both in one string.
      res.set_content(req.method + ":" + req.body, "text/plain");
    });
    server_.http().Put("/echo", [](const httplib::Request& req, httplib::Response& res) {
      res.set_content(req.method + ":" + req.body, "text/plain");
    });
    server_.http().Get("/stall", [this](const httplib::Request&, httplib::Response& res) {
      // Holds the answer back until a test or TearDown opens the gate.
      gate_.wait();
      res.set_content("late", "text/plain");
    });
    server_.http().Get("/moved", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/hello"); });
    // The number in the path comes back in the body, which ties each answer to its request.
    server_.http().Get(R"(/n/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
      res.set_content("n=" + req.matches[1].str(), "text/plain");
    });
    server_.start();
  }
  // Lets a handler still waiting in /stall return before the fixture's members are destroyed.
  void TearDown() override { gate_.open(); }

  nettest::LoopbackServer server_;
  nettest::Gate gate_;
  // Declared last and therefore destroyed first, while the server it talks to still exists.
  Http http_;
};

TEST_F(HttpExchange, SuccessCarriesHandleStatusAndBody) {
  // The last two numbers are the limit for connecting and the limit for the whole exchange.
  const int handle = http_.request(HttpRequest{"GET", server_.url("/hello"), {}, "", 10000, 30000});
  ASSERT_GE(handle, 0);
  // A request counts as in flight until poll has delivered its event, so this does not depend on
  // how fast the server answers.
  EXPECT_EQ(http_.inFlight(), 1);
  const auto events = nettest::pollUntil(http_, 1);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].handle, handle);
  EXPECT_EQ(events[0].status, 0);
  EXPECT_EQ(events[0].httpStatus, 200);
  EXPECT_EQ(events[0].body, "hello body");
  EXPECT_EQ(events[0].url, server_.url("/hello"));
  EXPECT_EQ(http_.inFlight(), 0);
}

TEST_F(HttpExchange, BodyIsKeptByteForByte) {
  http_.request(HttpRequest{"GET", server_.url("/binary"), {}, "", 10000, 30000});
  const auto events = nettest::pollUntil(http_, 1);
  ASSERT_EQ(events.size(), 1u);
  // Built with an explicit length too, or the expected value would stop at the zero byte.
  EXPECT_EQ(events[0].body, std::string("a\0b\xff", 4));
}

// An HTTP error is an answer, not a transport failure.
TEST_F(HttpExchange, HttpErrorsAreStatusZeroWithTheirCode) {
  const int missing = http_.request(HttpRequest{"GET", server_.url("/nothing-here"), {}, "", 10000, 30000});
  const int teapot = http_.request(HttpRequest{"GET", server_.url("/teapot"), {}, "", 10000, 30000});
  const auto events = nettest::pollUntil(http_, 2);
  ASSERT_EQ(events.size(), 2u);
  for (const auto& e : events) EXPECT_EQ(e.status, 0);
  // The two requests run in parallel and may finish in either order, so each event is found by its
  // handle.
  const auto& notFound = events[0].handle == missing ? events[0] : events[1];
  const auto& tea = events[0].handle == teapot ? events[0] : events[1];
  EXPECT_EQ(notFound.httpStatus, 404);
  EXPECT_EQ(tea.httpStatus, 418);
  EXPECT_EQ(tea.body, "short and stout");
}

TEST_F(HttpExchange, PlainStringPostAndPutDeliverTheirBodies) {
  // postString takes only an address and a body; the PUT beside it goes through the general
  // request with a header of its own.
  const int post = http_.postString(server_.url("/echo"), "a=1&b=2");
  const int put = http_.request(HttpRequest{"PUT", server_.url("/echo"), {{"Content-Type", "application/json"}},
                                            "{\"x\":1}", 10000, 30000});
  const auto events = nettest::pollUntil(http_, 2);
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].handle, post);
  EXPECT_EQ(events[0].body, "POST:a=1&b=2");
  EXPECT_EQ(events[1].handle, put);
  EXPECT_EQ(events[1].body, "PUT:{\"x\":1}");
}

TEST_F(HttpExchange, GetFollowsRedirects) {
  http_.request(HttpRequest{"GET", server_.url("/moved"), {}, "", 10000, 30000});
  const auto events = nettest::pollUntil(http_, 1);
  ASSERT_EQ(events.size(), 1u);
  // The status is that of the final answer, not of the redirect.
  EXPECT_EQ(events[0].httpStatus, 200);
  EXPECT_EQ(events[0].body, "hello body");
}

TEST_F(HttpExchange, ManyParallelRequestsEachGetTheirOwnAnswer) {
  constexpr int kCount = 40;
  std::vector<int> handles;
  for (int i = 0; i < kCount; ++i)
    handles.push_back(http_.request(HttpRequest{"GET", server_.url("/n/" + std::to_string(i)), {}, "", 10000, 30000}));
  // A set drops duplicates, so equal sizes prove that no handle was given out twice.
  EXPECT_EQ(std::set<int>(handles.begin(), handles.end()).size(), static_cast<std::size_t>(kCount));
  EXPECT_EQ(http_.inFlight(), kCount);
  const auto events = nettest::pollUntil(http_, kCount);
  ASSERT_EQ(events.size(), static_cast<std::size_t>(kCount));
  for (const auto& e : events) {
    const auto at = std::find(handles.begin(), handles.end(), e.handle);
    ASSERT_NE(at, handles.end());
    EXPECT_EQ(e.status, 0);
    // The position of the handle in the list is the number that was requested, so a body delivered
    // to the wrong handle shows up here.
    EXPECT_EQ(e.body, "n=" + std::to_string(at - handles.begin()));
  }
  EXPECT_EQ(http_.inFlight(), 0);
}

TEST_F(HttpExchange, HandlesKeepCountingAcrossRequests) {
  const int a = http_.request(HttpRequest{"GET", server_.url("/hello"), {}, "", 10000, 30000});
  // The first request is finished and delivered before the second starts, so a reused handle would
  // be caught.
  nettest::pollUntil(http_, 1);
  const int b = http_.request(HttpRequest{"GET", server_.url("/hello"), {}, "", 10000, 30000});
  EXPECT_GT(b, a);
}

// A server that has not answered leaves the request in flight; poll returns at once
// with nothing rather than waiting for it.
TEST_F(HttpExchange, PollDoesNotWaitForASlowServer) {
  const int handle = http_.request(HttpRequest{"GET", server_.url("/stall"), {}, "", 10000, 30000});
  std::vector<HttpEvent> events;
  // The gate is still closed, so a poll that waited for the answer would hang here.
  for (int i = 0; i < 200; ++i) http_.poll(events);
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(http_.inFlight(), 1);
  // Only now can the handler answer, and the same request completes normally.
  gate_.open();
  events = nettest::pollUntil(http_, 1);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].handle, handle);
  EXPECT_EQ(events[0].body, "late");
}

TEST_F(HttpExchange, ServerThatNeverAnswersEndsByTotalTimeout) {
  // Connecting works at once and the gate stays shut, so only the total limit of 300 can end this
  // request.
  http_.request(HttpRequest{"GET", server_.url("/stall"), {}, "", 10000, 300});
  const auto events = nettest::pollUntil(http_, 1);
  ASSERT_EQ(events.size(), 1u);
  // Transport failures are reported as the negated curl code, which keeps them apart from the 0 of
  // a finished exchange.
  EXPECT_EQ(events[0].status, -static_cast<int>(CURLE_OPERATION_TIMEDOUT));
  // No answer arrived, so there is no HTTP code to report.
  EXPECT_EQ(events[0].httpStatus, 0);
  EXPECT_TRUE(events[0].body.empty());
}

// waitIdle returns once nothing is in flight and leaves the completions to poll.
TEST_F(HttpExchange, WaitIdleLeavesCompletionsForPoll) {
  http_.request(HttpRequest{"GET", server_.url("/hello"), {}, "", 10000, 30000});
  http_.waitIdle(10000);
  // The transfer is over, but its event has not been collected by poll, so it still counts.
  EXPECT_EQ(http_.inFlight(), 1);
  std::vector<HttpEvent> events;
  http_.poll(events);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].body, "hello body");
}

TEST_F(HttpExchange, WaitIdleGivesUpAtItsLimit) {
  http_.request(HttpRequest{"GET", server_.url("/stall"), {}, "", 10000, 30000});
  // The gate is closed, so the wait can end only by its own limit. The request is not cancelled
  // and stays in flight.
  http_.waitIdle(50);
  std::vector<HttpEvent> events;
  http_.poll(events);
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(http_.inFlight(), 1);
}

TEST_F(HttpExchange, DestroyingWithRequestsInFlightIsClean) {
  // Uses its own Http instead of the fixture's, so that the test decides when it is destroyed.
  auto http = std::make_unique<Http>();
  http->request(HttpRequest{"GET", server_.url("/stall"), {}, "", 10000, 30000});
  http->request(HttpRequest{"GET", server_.url("/hello"), {}, "", 10000, 30000});
  std::vector<HttpEvent> events;
  // Gives the transfers a chance to start, so that destruction meets requests already under way.
  http->poll(events);
  http.reset();
  // Getting here without a crash or a hang is the check.
  SUCCEED();
}

TEST(HttpTimeout, UnansweredConnectEndsByConnectTimeout) {
  nettest::BlackHole hole;
  Http http;
  // The connect limit is 200 against a total of 20000, so a quick end comes from the connect
  // limit. Both report the same curl code.
  const int handle = http.request(HttpRequest{"GET", hole.url("/x"), {}, "", 200, 20000});
  const auto events = nettest::pollUntil(http, 1);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].handle, handle);
  EXPECT_EQ(events[0].status, -static_cast<int>(CURLE_OPERATION_TIMEDOUT));
  EXPECT_EQ(events[0].httpStatus, 0);
}

// One address that cannot be fetched and the status expected for it. The address "refused" is a
// marker that the test replaces with a closed local port.
struct Failure {
  const char* name;
  std::string url;
  int status;
};

class TransportFailure : public ::testing::TestWithParam<Failure> {};

TEST_P(TransportFailure, EndsWithANegativeStatus) {
  Http http;
  // The closed port is taken when the test runs, so nothing else has had time to claim it.
  const std::string url = GetParam().url == "refused"
                              ? "http://127.0.0.1:" + std::to_string(nettest::closedPort()) + "/x"
                              : GetParam().url;
  const int handle = http.request(HttpRequest{"GET", url, {}, "", 2000, 5000});
  // Even a malformed or empty address gets a valid handle; the failure arrives later as an event,
  // so callers have one place to handle it.
  ASSERT_GE(handle, 0);
  const auto events = nettest::pollUntil(http, 1);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].handle, handle);
  EXPECT_EQ(events[0].status, GetParam().status);
  EXPECT_EQ(events[0].httpStatus, 0);
  EXPECT_TRUE(events[0].body.empty());
}

// The expected values are curl codes with the sign changed, as in the time-out tests. An address
// without a scheme and an empty one count as malformed, while a well-formed one with a scheme that
// is not allowed gets a code of its own.
INSTANTIATE_TEST_SUITE_P(
    Urls, TransportFailure,
    ::testing::Values(
        Failure{"Refused", "refused", -static_cast<int>(CURLE_COULDNT_CONNECT)},
        Failure{"Malformed", "http://[oops/x", -static_cast<int>(CURLE_URL_MALFORMAT)},
        Failure{"NoScheme", "::", -static_cast<int>(CURLE_URL_MALFORMAT)},
        Failure{"Empty", "", -static_cast<int>(CURLE_URL_MALFORMAT)},
        // Only the web: a URL from a server must not read local files.
        Failure{"FileScheme", "file:///etc/passwd", -static_cast<int>(CURLE_UNSUPPORTED_PROTOCOL)}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
