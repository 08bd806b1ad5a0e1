#include "engine/net/Http.h"

#include <curl/curl.h>
#include <strings.h>

#include <algorithm>
#include <chrono>
#include <mutex>
#include <string_view>
#include <unordered_map>

namespace engine::net {

namespace {

// A response larger than this is abandoned as a transport failure: nothing the game asks
// for comes near it, and an endless body must not eat the memory.
constexpr std::size_t kMaxResponseBytes = 32u << 20;
// Connections opened to one host at once; further requests wait for a free one. A burst
// (every badge image of a screen) then reuses a few connections instead of flooding the
// server's listen queue and worker pool.
constexpr long kMaxHostConnections = 6;

void globalInit() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// An HTTP token (RFC 9110): what may stand as a method or a header name.
bool isToken(const std::string& s) {
  if (s.empty()) return false;
  for (const unsigned char c : s) {
    if (c <= 0x20 || c >= 0x7F) return false;
    if (std::string_view("\"(),/:;<=>?@[\\]{}").find(static_cast<char>(c)) != std::string_view::npos) return false;
  }
  return true;
}

// A header value may not break the line: the caller's text never becomes another header.
bool isHeaderValue(const std::string& s) {
  return std::none_of(s.begin(), s.end(), [](char c) { return c == '\r' || c == '\n' || c == '\0'; });
}

bool sameName(const std::string& a, const char* b) { return strcasecmp(a.c_str(), b) == 0; }

std::size_t onBody(char* data, std::size_t size, std::size_t count, void* user) {
  auto* body = static_cast<std::string*>(user);
  const std::size_t n = size * count;
  if (body->size() + n > kMaxResponseBytes) return 0;  // ends the transfer with CURLE_WRITE_ERROR
  body->append(data, n);
  return n;
}

}  // namespace

struct Http::Impl {
  struct Transfer {
    int handle = -1;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::string url;
    std::string body;  // the request body: libcurl reads it in place until the transfer ends
    std::string response;
  };

  CURLM* multi = nullptr;
  int nextHandle = 1;
  int running = 0;  // transfers libcurl has not finished yet
  std::unordered_map<CURL*, std::unique_ptr<Transfer>> transfers;
  std::vector<HttpEvent> finished;  // scratch, reused by every poll

  void release(Transfer& t) {
    curl_multi_remove_handle(multi, t.easy);
    curl_easy_cleanup(t.easy);
    curl_slist_free_all(t.headers);
  }

  void perform() {
    running = 0;
    if (!transfers.empty()) curl_multi_perform(multi, &running);
  }

  bool configure(Transfer& t, const HttpRequest& req);
};

// What goes on the wire is exactly: the request line (method and path), Host, the
// caller's headers in the caller's order, and Content-Length when the caller passed one
// or the request carries a body. libcurl's own additions are switched off:
// "Accept: */*" always, "Expect: 100-continue" on bodies, the form Content-Type it adds to
// a POST body, and the "Content-Length: 0" it adds to an empty POST/PUT. The statistics
// client builds every header itself and relies on none appearing that it did not write.
// A header the caller gave is never overridden (curl uses a custom header in place of
// its own of the same name). A request without Content-Length carries no body (HTTP/1.1
// framing of requests), which is what the statistics link request without an e-mail
// address sends; a server must not wait for a body there.
bool Http::Impl::configure(Transfer& t, const HttpRequest& req) {
  if (!isToken(req.method)) return false;
  bool hasAccept = false, hasExpect = false, hasType = false, hasLength = false;
  for (const auto& [name, value] : req.headers) {
    if (!isToken(name) || !isHeaderValue(value)) return false;
    hasAccept = hasAccept || sameName(name, "Accept");
    hasExpect = hasExpect || sameName(name, "Expect");
    hasType = hasType || sameName(name, "Content-Type");
    hasLength = hasLength || sameName(name, "Content-Length");
    // "Name:" would tell libcurl to drop the header; "Name;" sends it with an empty value.
    const std::string line = value.empty() ? name + ";" : name + ": " + value;
    curl_slist* next = curl_slist_append(t.headers, line.c_str());
    if (!next) return false;
    t.headers = next;
  }
  std::vector<const char*> suppress;
  if (!hasAccept) suppress.push_back("Accept:");
  if (!hasExpect) suppress.push_back("Expect:");
  if (!hasType) suppress.push_back("Content-Type:");
  if (!hasLength && req.body.empty()) suppress.push_back("Content-Length:");
  for (const char* line : suppress) {
    curl_slist* next = curl_slist_append(t.headers, line);
    if (!next) return false;
    t.headers = next;
  }

  CURL* e = t.easy;
  curl_easy_setopt(e, CURLOPT_URL, t.url.c_str());
  curl_easy_setopt(e, CURLOPT_PRIVATE, &t);
  curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);  // time-outs must not raise SIGALRM in the game
  curl_easy_setopt(e, CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_1));
  curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);  // against the system's certificate store
  curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, std::max(0L, req.connectTimeoutMs));
  curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, std::max(0L, req.totalTimeoutMs));
  curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(kMaxResponseBytes));
  curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, onBody);
  curl_easy_setopt(e, CURLOPT_WRITEDATA, &t.response);
  curl_easy_setopt(e, CURLOPT_HTTPHEADER, t.headers);

  const bool isGet = req.method == "GET";
  const bool isPost = req.method == "POST";
  if (isGet && req.body.empty()) {
    // Images may sit behind a redirect; a request with a body is never replayed elsewhere.
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    return true;
  }
  if (req.method == "HEAD") {
    curl_easy_setopt(e, CURLOPT_NOBODY, 1L);
    return true;
  }
  if (!isPost) curl_easy_setopt(e, CURLOPT_CUSTOMREQUEST, req.method.c_str());
  if (isPost || !req.body.empty() || req.method == "PUT" || req.method == "PATCH") {
    curl_easy_setopt(e, CURLOPT_POSTFIELDS, t.body.data());
    curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t.body.size()));
  }
  return true;
}

Http::Http() : impl_(std::make_unique<Impl>()) {
  globalInit();
  impl_->multi = curl_multi_init();
  if (impl_->multi) curl_multi_setopt(impl_->multi, CURLMOPT_MAX_HOST_CONNECTIONS, kMaxHostConnections);
}

Http::~Http() {
  for (auto& [easy, t] : impl_->transfers) impl_->release(*t);
  impl_->transfers.clear();
  if (impl_->multi) curl_multi_cleanup(impl_->multi);
}

int Http::request(const HttpRequest& req) {
  if (!impl_->multi) return -1;
  auto t = std::make_unique<Impl::Transfer>();
  t->easy = curl_easy_init();
  if (!t->easy) return -1;
  t->url = req.url;
  t->body = req.body;
  if (!impl_->configure(*t, req) || curl_multi_add_handle(impl_->multi, t->easy) != CURLM_OK) {
    curl_easy_cleanup(t->easy);
    curl_slist_free_all(t->headers);
    return -1;
  }
  t->handle = impl_->nextHandle++;
  if (impl_->nextHandle < 0) impl_->nextHandle = 1;
  const int handle = t->handle;
  CURL* easy = t->easy;
  impl_->transfers.emplace(easy, std::move(t));
  return handle;
}

int Http::postString(const std::string& url, const std::string& body) {
  HttpRequest req;
  req.method = "POST";
  req.url = url;
  // A plain string POST is a form post: it carries the form content type (what a browser
  // or any platform's string POST sends), so a service can parse its fields.
  req.headers = {{"Content-Type", "application/x-www-form-urlencoded"}};
  req.body = body;
  return request(req);
}

void Http::poll(std::vector<HttpEvent>& out) {
  Impl& im = *impl_;
  if (im.transfers.empty()) return;
  im.perform();  // never waits: only moves what is ready
  im.finished.clear();
  int queued = 0;
  while (CURLMsg* msg = curl_multi_info_read(im.multi, &queued)) {
    if (msg->msg != CURLMSG_DONE) continue;
    const auto it = im.transfers.find(msg->easy_handle);
    if (it == im.transfers.end()) continue;
    Impl::Transfer& t = *it->second;
    HttpEvent ev;
    ev.handle = t.handle;
    ev.url = t.url;
    const CURLcode result = msg->data.result;
    ev.status = result == CURLE_OK ? 0 : -static_cast<int>(result);
    long code = 0;
    curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &code);
    ev.httpStatus = code;
    if (result == CURLE_OK) ev.body = std::move(t.response);  // a cut-off body is no answer
    im.release(t);
    im.transfers.erase(it);
    im.finished.push_back(std::move(ev));
  }
  // Several completions found in one poll are handed out in the order they were started,
  // so a scripted run sees the same order every time.
  std::sort(im.finished.begin(), im.finished.end(),
            [](const HttpEvent& a, const HttpEvent& b) { return a.handle < b.handle; });
  for (auto& ev : im.finished) out.push_back(std::move(ev));
  im.finished.clear();
}

int Http::inFlight() const { return static_cast<int>(impl_->transfers.size()); }

void Http::waitIdle(int ms) {
  Impl& im = *impl_;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(std::max(0, ms));
  // Completed transfers stay queued in libcurl until the next poll() hands them out.
  for (;;) {
    im.perform();
    if (im.running == 0) return;
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return;
    curl_multi_poll(im.multi, nullptr, 0, static_cast<int>(std::min<long long>(left.count(), 50)), nullptr);
  }
}

}  // namespace engine::net
