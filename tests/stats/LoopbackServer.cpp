/*
 * Runs an HTTP server on its own thread and lets a test script its answers and read back what
 * arrived. Each handled request is first recorded, then answered from a map keyed by method and
 * path, with a 404 JSON body when nothing matches. The server thread and the test thread share the
 * map and the record, so both are touched only under one mutex, and readers get copies. Answers
 * must be set before the request they are meant for arrives.
 */
#include "LoopbackServer.h"

#include <algorithm>
#include <cctype>
#include <chrono>

namespace {
// The length check comes first because the three-iterator std::equal would read past a shorter b.
// The casts matter because std::tolower is undefined for negative char values.
bool sameName(const std::string& a, const std::string& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}
}  // namespace

bool Recorded::has(const std::string& name) const {
  return std::any_of(headers.begin(), headers.end(), [&](const auto& h) { return sameName(h.first, name); });
}

// The first match wins when a name is repeated. An empty result can also mean a header sent
// without a value; has() tells the two apart.
std::string Recorded::header(const std::string& name) const {
  for (const auto& [key, value] : headers)
    if (sameName(key, name)) return value;
  return "";
}

LoopbackServer::LoopbackServer() {
  const auto handler = [this](const httplib::Request& req, httplib::Response& res) {
    Recorded r{req.method, req.path, req.body, {}};
    for (const auto& [k, v] : req.headers) r.headers.emplace_back(k, v);
    Reply reply{404, R"({"code":404,"message":"no such path","data":null})"};
    {
      // The lock ends with this block, before the delay below, so a late answer holds up neither
      // other requests nor a test reading the record.
      std::lock_guard lock(mutex_);
      log_.push_back(r);
      auto it = replies_.find(req.method + " " + req.path);
      if (it != replies_.end()) reply = it->second;
    }
    if (reply.delayMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(reply.delayMs));
    res.status = reply.status;
    if (!reply.body.empty()) res.set_content(reply.body, reply.contentType.c_str());
  };
  // A request with neither Content-Length nor Transfer-Encoding has an empty body
  // (RFC 9112, 6.3); this cpp-httplib would instead read a POST or PUT until the client
  // gives up, so such requests are answered before any body is read.
  server_.set_pre_routing_handler([handler](const httplib::Request& req, httplib::Response& res) {
    const bool framed = req.has_header("Content-Length") || req.has_header("Transfer-Encoding");
    if (framed || (req.method != "POST" && req.method != "PUT" && req.method != "PATCH"))
      return httplib::Server::HandlerResponse::Unhandled;
    handler(req, res);
    return httplib::Server::HandlerResponse::Handled;
  });
  server_.Get(".*", handler);
  server_.Post(".*", handler);
  server_.Put(".*", handler);
  // One request per connection, so no kept-alive connection ties up a worker.
  server_.set_keep_alive_max_count(1);
  // Binding happens before the thread starts, so the port is known and url() is valid once
  // construction ends.
  port_ = server_.bind_to_any_port("127.0.0.1");
  thread_ = std::thread([this] { server_.listen_after_bind(); });
  while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

LoopbackServer::~LoopbackServer() {
  // stop() makes the listening call return, so the join can finish; destroying a thread that is
  // still joinable would end the program.
  server_.stop();
  thread_.join();
}

void LoopbackServer::answer(const std::string& method, const std::string& path, Reply reply) {
  std::lock_guard lock(mutex_);
  replies_[method + " " + path] = std::move(reply);
}

std::vector<Recorded> LoopbackServer::requests() const {
  std::lock_guard lock(mutex_);
  return log_;
}

std::vector<Recorded> LoopbackServer::requestsTo(const std::string& path) const {
  std::vector<Recorded> out;
  // Walks the copy made by requests(), so the lock is not held while filtering.
  for (const auto& r : requests())
    if (r.path == path) out.push_back(r);
  return out;
}
