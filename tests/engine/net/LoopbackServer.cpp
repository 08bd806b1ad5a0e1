/*
 * Runs the local endpoints that the network tests talk to, each on a loopback port chosen by the
 * kernel. LoopbackServer and RawServer each serve from a background thread, which their
 * destructors stop and join. RawServer shares its recorded requests with the test under a mutex,
 * while BlackHole needs no thread because it never accepts. Failures while setting up a listening
 * socket abort the process, so a test does not run against a server that is not there. On the
 * client side, pollUntil drives an Http object until enough completions have arrived or time runs
 * out.
 */
#include "LoopbackServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>

namespace nettest {

namespace {

// Returns a listening descriptor that the caller must close, and stores the port it got in port.
int listenOnLoopback(int backlog, int& port) {
  const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // Port 0 lets the kernel pick a free one; getsockname below reads back which it chose.
  addr.sin_port = 0;
  if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(fd, backlog) != 0)
    std::abort();
  socklen_t len = sizeof addr;
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
  port = ntohs(addr.sin_port);
  return fd;
}

}  // namespace

LoopbackServer::LoopbackServer() {
  // One request per connection and a pool larger than any test's parallel requests:
  // a kept-alive connection would hold a worker and starve the others.
  server_.set_keep_alive_max_count(1);
  server_.new_task_queue = [] { return new httplib::ThreadPool(64); };
}

void LoopbackServer::start() {
  // Binding happens on the calling thread, so port_ is set before the server thread exists and
  // url() is valid once start() returns.
  port_ = server_.bind_to_any_port("127.0.0.1");
  if (port_ <= 0) std::abort();
  thread_ = std::thread([this] { server_.listen_after_bind(); });
  // stop() before the accept loop runs would be lost and leave the thread in accept().
  while (!server_.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
  server_.stop();
  // The thread is not joinable if start() was never called, and joining it then would throw.
  if (thread_.joinable()) thread_.join();
}

RawServer::RawServer() {
  listenFd_ = listenOnLoopback(16, port_);
  thread_ = std::thread([this] { run(); });
}

RawServer::~RawServer() {
  // run() notices the flag between connections, within about 20 ms when idle. The listening socket
  // is closed only after the join, because the thread still polls it until then.
  stopping_ = true;
  thread_.join();
  ::close(listenFd_);
}

std::vector<std::string> RawServer::received() {
  std::lock_guard<std::mutex> lock(mutex_);
  return received_;
}

void RawServer::run() {
  while (!stopping_) {
    pollfd p{listenFd_, POLLIN, 0};
    if (::poll(&p, 1, 20) <= 0) continue;
    const int fd = ::accept(listenFd_, nullptr, nullptr);
    if (fd < 0) continue;
    std::string bytes;
    std::size_t expected = std::string::npos;
    char buffer[4096];
    for (;;) {
      pollfd c{fd, POLLIN, 0};
      // A client that sends nothing for 2 s ends the read, and whatever arrived so far is recorded
      // as the request.
      if (::poll(&c, 1, 2000) <= 0) break;
      const ssize_t n = ::read(fd, buffer, sizeof buffer);
      if (n <= 0) break;
      bytes.append(buffer, static_cast<std::size_t>(n));
      const auto end = bytes.find("\r\n\r\n");
      if (end == std::string::npos) continue;
      if (expected == std::string::npos) {
        // The full size is computed once, when the blank line has arrived: headers, the 4 bytes of
        // that line, and the announced body. With end at 100 and Content-Length: 11 that is 115
        // bytes; without the header it is 104.
        expected = end + 4;
        const auto at = bytes.find("\r\nContent-Length: ");
        // 18 is the length of the searched text including its line break. Requiring at < end
        // ignores a match inside the body.
        if (at != std::string::npos && at < end) expected += std::stoul(bytes.substr(at + 18));
      }
      if (bytes.size() >= expected) break;
    }
    {
      // Recorded before answering, so a client that has its answer always finds it here.
      std::lock_guard<std::mutex> lock(mutex_);
      received_.push_back(std::move(bytes));
    }
    const std::string answer = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok";
    (void)!::write(fd, answer.data(), answer.size());
    ::close(fd);
  }
}

void Gate::wait() {
  std::unique_lock<std::mutex> lock(mutex_);
  // The predicate covers spurious wakeups and a gate opened before anyone waited, in which case
  // this returns at once.
  cv_.wait(lock, [this] { return open_; });
}

void Gate::open() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    open_ = true;
  }
  cv_.notify_all();
}

BlackHole::BlackHole() {
  listenFd_ = listenOnLoopback(0, port_);
  // Connections that complete into the queue and are never accepted fill it; the kernel
  // then drops further handshakes.
  for (int i = 0; i < 4; ++i) {
    // Non-blocking, because connect() on a full queue would otherwise hold up the constructor.
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = htons(static_cast<uint16_t>(port_));
    ::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    fillers_.push_back(fd);
  }
  ::usleep(50000);
}

BlackHole::~BlackHole() {
  for (const int fd : fillers_) ::close(fd);
  ::close(listenFd_);
}

// Takes a port from the kernel and closes the listener at once, so a connection there is refused.
int closedPort() {
  int port = 0;
  ::close(listenOnLoopback(1, port));
  return port;
}

std::vector<engine::net::HttpEvent> pollUntil(engine::net::Http& http, std::size_t count) {
  std::vector<engine::net::HttpEvent> events;
  // A steady clock keeps the 10 s limit unaffected by changes to the system time. On timeout the
  // events gathered so far are returned, so callers check the size.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (events.size() < count && std::chrono::steady_clock::now() < deadline) {
    http.poll(events);
    if (events.size() < count) http.waitIdle(20);
  }
  return events;
}

}  // namespace nettest
