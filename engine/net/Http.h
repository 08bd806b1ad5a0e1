#pragma once
// Asynchronous HTTP over the libcurl multi interface, polled from the frame loop and
// never blocking it. Requests get numbered handles; completions come back from poll().
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine::net {

struct HttpRequest {
  std::string method = "GET";
  std::string url;
  std::vector<std::pair<std::string, std::string>> headers;  // sent in this order
  std::string body;
  long connectTimeoutMs = 10000;
  long totalTimeoutMs = 30000;
};

/// A finished request. `status` is 0 on success and negative on a transport failure
/// (refused, time-out, TLS); `httpStatus` is the HTTP status (0 when none arrived).
struct HttpEvent {
  int handle = -1;
  int status = 0;
  long httpStatus = 0;
  std::string body;
  std::string url;
};

class Http {
 public:
  Http();  // curl_global_init happens once per process, before any request
  ~Http();
  Http(const Http&) = delete;
  Http& operator=(const Http&) = delete;

  /// Starts a request; returns its handle (>= 0), or -1 when it could not start.
  int request(const HttpRequest& req);
  /// A plain string POST: a form post (its content type and length, nothing else).
  int postString(const std::string& url, const std::string& body);

  /// Advances transfers without blocking and appends every completed request.
  void poll(std::vector<HttpEvent>& out);
  int inFlight() const;
  /// Blocks up to `ms` milliseconds of real time until nothing is in flight (scripted runs).
  void waitIdle(int ms);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

/// Opens a URL in the system browser through xdg-open, passed as one argument (no shell).
bool openUrl(const std::string& url);

}  // namespace engine::net
