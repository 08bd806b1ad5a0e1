// The exact bytes a request puts on the wire: the statistics client builds every header
// itself, so nothing may appear that the caller did not ask for.
#include <gtest/gtest.h>

#include "LoopbackServer.h"

namespace {

using engine::net::Http;
using engine::net::HttpRequest;

// One request and the exact bytes it must produce. The port differs on every run, so the expected
// text carries a placeholder that expand() fills in.
struct WireCase {
  const char* name;
  HttpRequest request;  // url holds only the path; the test puts the server in front
  std::string expected;  // with "{host}" for the Host header's value
};

std::string expand(std::string text, const std::string& host) {
  // Searches from the start after each replacement; this ends because the host text does not
  // itself contain the placeholder.
  for (auto at = text.find("{host}"); at != std::string::npos; at = text.find("{host}"))
    text.replace(at, 6, host);
  return text;
}

const std::string kBigBody(3000, 'x');  // past the size where libcurl would ask "Expect: 100-continue"

class Wire : public ::testing::TestWithParam<WireCase> {};

TEST_P(Wire, SendsExactlyTheCallersRequest) {
  nettest::RawServer server;
  const std::string base = server.url("");
  const std::string host = base.substr(std::string("http://").size());
  Http http;
  // Copied because the test parameter is const and the URL has to be completed with this run's
  // server.
  HttpRequest req = GetParam().request;
  req.url = base + req.url;
  const int handle = http.request(req);
  ASSERT_GE(handle, 0);
  const auto events = nettest::pollUntil(http, 1);
  ASSERT_EQ(events.size(), 1u);
  // status tells whether the transfer worked, with 0 for success, while httpStatus holds the code
  // the server answered with.
  EXPECT_EQ(events[0].status, 0);
  EXPECT_EQ(events[0].httpStatus, 200);
  const auto received = server.received();
  // The server records each connection as one request, so a size of 1 also rules out a repeated
  // send.
  ASSERT_EQ(received.size(), 1u);
  // Comparing the whole text catches additions as well as omissions: the User-Agent and Accept
  // headers that libcurl sends by default would fail here.
  EXPECT_EQ(received[0], expand(GetParam().expected, host));
}

const std::vector<std::pair<std::string, std::string>> kStats{{"Authorization", "Bearer tok"},
                                                              {"Content-Type", "application/json"}};

// The cases fix the rules for Content-Length. A caller's own value is sent once, in the caller's
// position, as with the 11 bytes of {"limit":5}. Without one, a body gets its length added after
// the caller's headers, so "abc" gives 3, and a POST with an empty body gets no length at all. A
// header with an empty value is still sent, as its name and a colon with nothing after it.
INSTANTIATE_TEST_SUITE_P(
    Requests, Wire,
    ::testing::Values(
        WireCase{"GetWithHeaders",
                 {"GET", "/v1/statistics/7", kStats, "", 10000, 30000},
                 "GET /v1/statistics/7 HTTP/1.1\r\nHost: {host}\r\nAuthorization: Bearer tok\r\n"
                 "Content-Type: application/json\r\n\r\n"},
        WireCase{"GetPlain", {"GET", "/a?b=c%20d", {}, "", 10000, 30000}, "GET /a?b=c%20d HTTP/1.1\r\nHost: {host}\r\n\r\n"},
        WireCase{"PostWithCallersLength",
                 {"POST", "/v1/gtdleaderboard/lvl1",
                  {{"Authorization", "Bearer tok"}, {"Content-Type", "application/json"}, {"Content-Length", "11"}},
                  "{\"limit\":5}", 10000, 30000},
                 "POST /v1/gtdleaderboard/lvl1 HTTP/1.1\r\nHost: {host}\r\nAuthorization: Bearer tok\r\n"
                 "Content-Type: application/json\r\nContent-Length: 11\r\n\r\n{\"limit\":5}"},
        WireCase{"PostBodyWithoutCallersLength",
                 {"POST", "/p", {{"Content-Type", "text/plain"}}, "abc", 10000, 30000},
                 "POST /p HTTP/1.1\r\nHost: {host}\r\nContent-Type: text/plain\r\nContent-Length: 3\r\n\r\nabc"},
        WireCase{"PostEmptyBodyNoLength",
                 {"POST", "/v1/statisticlinks/7/request", kStats, "", 10000, 30000},
                 "POST /v1/statisticlinks/7/request HTTP/1.1\r\nHost: {host}\r\nAuthorization: Bearer tok\r\n"
                 "Content-Type: application/json\r\n\r\n"},
        WireCase{"PutWithLength",
                 {"PUT", "/v1/statistics/7", {{"Content-Type", "application/json"}, {"Content-Length", "2"}}, "{}",
                  10000, 30000},
                 "PUT /v1/statistics/7 HTTP/1.1\r\nHost: {host}\r\nContent-Type: application/json\r\n"
                 "Content-Length: 2\r\n\r\n{}"},
        WireCase{"DeleteNoBody", {"DELETE", "/d", {}, "", 10000, 30000}, "DELETE /d HTTP/1.1\r\nHost: {host}\r\n\r\n"},
        WireCase{"HeadersKeepCallersOrder",
                 {"GET", "/o", {{"Z-Last", "1"}, {"A-First", "2"}, {"M-Mid", "3"}}, "", 10000, 30000},
                 "GET /o HTTP/1.1\r\nHost: {host}\r\nZ-Last: 1\r\nA-First: 2\r\nM-Mid: 3\r\n\r\n"},
        WireCase{"EmptyHeaderValue", {"GET", "/e", {{"X-Empty", ""}}, "", 10000, 30000},
                 "GET /e HTTP/1.1\r\nHost: {host}\r\nX-Empty:\r\n\r\n"},
        WireCase{"CallersAcceptKept", {"GET", "/acc", {{"Accept", "image/png"}}, "", 10000, 30000},
                 "GET /acc HTTP/1.1\r\nHost: {host}\r\nAccept: image/png\r\n\r\n"},
        WireCase{"BigBodyNoExpect",
                 {"POST", "/big", {{"Content-Type", "application/json"}, {"Content-Length", "3000"}}, kBigBody, 10000,
                  30000},
                 "POST /big HTTP/1.1\r\nHost: {host}\r\nContent-Type: application/json\r\nContent-Length: 3000\r\n\r\n" +
                     kBigBody}),
    [](const auto& info) { return std::string(info.param.name); });

// postString takes just a URL and a body, so the form content type and the length must be added by
// the client. The expected text also shows that the body goes out unchanged.
TEST(Wire, PlainStringPostIsAFormPost) {
  nettest::RawServer server;
  Http http;
  const std::string body = "grant_type=client_credentials&scope=endpoint_client&client_id=a1&client_secret=b2";
  ASSERT_GE(http.postString(server.url("/oauth/access_token"), body), 0);
  ASSERT_EQ(nettest::pollUntil(http, 1).size(), 1u);
  const auto received = server.received();
  ASSERT_EQ(received.size(), 1u);
  const std::string host = server.url("").substr(7);
  EXPECT_EQ(received[0], "POST /oauth/access_token HTTP/1.1\r\nHost: " + host +
                             "\r\nContent-Type: application/x-www-form-urlencoded\r\nContent-Length: " +
                             std::to_string(body.size()) + "\r\n\r\n" + body);
}

// A request that must be turned down. Its URL stays empty because the test fills in a real server
// address, so only the method or the header can be the cause.
struct Refused {
  const char* name;
  HttpRequest request;
};

class RefusedRequest : public ::testing::TestWithParam<Refused> {};

// A method or header that would break the request line or smuggle in another header is
// refused before anything is sent.
TEST_P(RefusedRequest, ReturnsMinusOneAndSendsNothing) {
  nettest::RawServer server;
  Http http;
  HttpRequest req = GetParam().request;
  req.url = server.url("/x");
  // The refusal is immediate, through the return value. The checks below show that it leaves no
  // trace: nothing in flight, no completion event for a caller to wait on, and no bytes at the
  // server.
  EXPECT_EQ(http.request(req), -1);
  EXPECT_EQ(http.inFlight(), 0);
  std::vector<engine::net::HttpEvent> events;
  http.poll(events);
  EXPECT_TRUE(events.empty());
  EXPECT_TRUE(server.received().empty());
}

// The value "1\r\nX-Injected: 2" would turn one header into two lines on the wire, and the name
// "X-A: 1\r\nX-B" would do the same from the other side of the colon. A bare \n is refused as well
// as \r\n. "GE T" would put an extra space into the request line, where spaces separate the
// method, the path and the version.
INSTANTIATE_TEST_SUITE_P(
    Bad, RefusedRequest,
    ::testing::Values(Refused{"LineBreakInValue", {"GET", "", {{"X-A", "1\r\nX-Injected: 2"}}, "", 10000, 30000}},
                      Refused{"NewlineInValue", {"GET", "", {{"X-A", "1\nX-B: 2"}}, "", 10000, 30000}},
                      Refused{"ColonInName", {"GET", "", {{"X-A: 1\r\nX-B", "2"}}, "", 10000, 30000}},
                      Refused{"EmptyName", {"GET", "", {{"", "2"}}, "", 10000, 30000}},
                      Refused{"SpaceInMethod", {"GE T", "", {}, "", 10000, 30000}},
                      Refused{"EmptyMethod", {"", "", {}, "", 10000, 30000}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
