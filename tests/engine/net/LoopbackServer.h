#pragma once
// Test servers on 127.0.0.1 with a free port: a cpp-httplib server for whole exchanges,
// and a raw socket server that keeps the exact bytes of each request it receives.
#include <httplib.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/net/Http.h"

namespace nettest {

/// A cpp-httplib server; add routes through http() before start().
class LoopbackServer {
 public:
  LoopbackServer();
  ~LoopbackServer();
  httplib::Server& http() { return server_; }
  void start();
  std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

 private:
  httplib::Server server_;
  std::thread thread_;
  int port_ = -1;
};

/// Accepts connections one at a time, reads one request each (headers, then the body its
/// Content-Length announces), keeps the bytes and answers "200 ok" with the connection closed.
class RawServer {
 public:
  RawServer();
  ~RawServer();
  std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
  /// The requests received so far, byte for byte.
  std::vector<std::string> received();

 private:
  void run();
  int listenFd_ = -1;
  int port_ = -1;
  std::atomic<bool> stopping_{false};
  std::mutex mutex_;
  std::vector<std::string> received_;
  std::thread thread_;
};

/// A gate that handlers wait on until the test opens it.
class Gate {
 public:
  void wait();
  void open();

 private:
  std::mutex mutex_;
  std::condition_variable cv_;
  bool open_ = false;
};

/// A port on 127.0.0.1 where nothing listens.
int closedPort();

/// A listening socket whose accept queue is full and never drained: a connection
/// attempt there gets no answer at all, as from an unreachable host.
class BlackHole {
 public:
  BlackHole();
  ~BlackHole();
  std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

 private:
  int listenFd_ = -1;
  int port_ = -1;
  std::vector<int> fillers_;
};

/// Polls (sleeping between polls in waitIdle) until `count` events arrived or 10 s passed.
std::vector<engine::net::HttpEvent> pollUntil(engine::net::Http& http, std::size_t count);

}  // namespace nettest
