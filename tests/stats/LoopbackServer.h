#pragma once
// A statistics service stand-in on 127.0.0.1 (ephemeral port, own thread) that records
// every request and answers canned bodies by method and path.
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <httplib.h>

struct Recorded {
  std::string method, path, body;
  std::vector<std::pair<std::string, std::string>> headers;
  bool has(const std::string& name) const;
  /// The header's value; empty when absent.
  std::string header(const std::string& name) const;
};

struct Reply {
  int status = 200;
  std::string body;
  std::string contentType = "application/json";
  int delayMs = 0;  // answer this late (a request that times out on the client)
};

class LoopbackServer {
 public:
  LoopbackServer();
  ~LoopbackServer();
  std::string url() const { return "http://127.0.0.1:" + std::to_string(port_); }
  /// Answers every later `method path` with `reply` (unanswered paths get a 404 error body).
  void answer(const std::string& method, const std::string& path, Reply reply);
  std::vector<Recorded> requests() const;
  std::vector<Recorded> requestsTo(const std::string& path) const;
  std::size_t count() const { return requests().size(); }

 private:
  httplib::Server server_;
  std::thread thread_;
  int port_ = 0;
  mutable std::mutex mutex_;
  std::map<std::string, Reply> replies_;
  std::vector<Recorded> log_;
};
