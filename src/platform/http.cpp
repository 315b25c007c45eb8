/*
 * Runs HTTP exchanges through one curl multi handle that moves only when Poll is called. Send
 * wraps a request in a Transfer, which sets up an easy handle and adds it to the multi handle.
 * Poll lets curl work, gives each result to its transfer and then has the transfers report to
 * their calls. The caller owns the call and the transfer holds a weak pointer, which is how a
 * dropped call is noticed.
 */
#include "platform/http.h"

#include <curl/curl.h>
#include <strings.h>

#include <algorithm>
#include <cmath>
#include <list>

namespace platform {
namespace {

constexpr std::size_t kMaxBodyBytes = 256 * 1024 * 1024;
constexpr long kMaxRedirects = 8;
constexpr int kFirstErrorStatus = 400;

// The first match wins if a name occurs twice. Without the size test, a key that merely begins
// with the name would match too.
std::optional<std::string> FindHeader(const HttpHeaders& headers, std::string_view name) {
  for (const auto& [key, value] : headers) {
    if (key.size() == name.size() && strncasecmp(key.data(), name.data(), name.size()) == 0) return value;
  }
  return std::nullopt;
}

// For " text/html\r\n", first is 1 and the last non-blank is at 9, which leaves 9 characters. Text
// of blanks alone returns early, since substr would throw at npos.
std::string Trimmed(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  const std::size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(kBlanks) - first + 1));
}

// A line break would let the text add headers of its own, and curl would cut it at a NUL.
bool IsOneLine(std::string_view text) { return text.find_first_of(std::string_view("\r\n\0", 3)) == text.npos; }

// The body is not tested: it goes out by its length and may hold any bytes.
bool IsWellFormed(const HttpRequest& request) {
  return IsOneLine(request.method) && IsOneLine(request.url) &&
         std::ranges::all_of(request.headers, [](const auto& h) { return IsOneLine(h.first) && IsOneLine(h.second); });
}

class Transfer {
 public:
  // A failure here is only stored in result_. The next Poll reports it like any other, so Send
  // never returns a call that is already done.
  Transfer(CURLM* multi, HttpRequest request, std::weak_ptr<HttpCall> call)
      : multi_(multi), request_(std::move(request)), call_(std::move(call)) {
    if (!easy_ || !IsWellFormed(request_)) {
      result_ = CURLE_BAD_FUNCTION_ARGUMENT;
      return;
    }
    Configure();
    if (curl_multi_add_handle(multi_, easy_) != CURLM_OK) result_ = CURLE_FAILED_INIT;
  }

  // The easy handle must leave the multi handle before its cleanup. The header list goes last,
  // because curl uses it without copying it.
  ~Transfer() {
    curl_multi_remove_handle(multi_, easy_);
    curl_easy_cleanup(easy_);
    curl_slist_free_all(headers_);
  }

  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;

  bool Abandoned() const { return call_.expired(); }
  // Removing a handle waits for its name lookup, which can take many seconds.
  bool MayBeResolving() const {
    // The time stays 0 until a lookup has finished. A transfer with a result waits for none.
    curl_off_t lookup_time = 0;
    curl_easy_getinfo(easy_, CURLINFO_NAMELOOKUP_TIME_T, &lookup_time);
    return !result_ && lookup_time == 0;
  }
  // Poll offers every result to every transfer, and the handle tells whose it is.
  void Finish(CURL* easy, CURLcode result) {
    if (easy == easy_) result_ = result;
  }

  // Brings the call up to date, and tells whether the transfer is over.
  bool Report() {
    const auto call = call_.lock();
    // Nobody is left to tell, so the transfer can go, but one that may still be resolving stays
    // for a later Poll.
    if (!call) return !MayBeResolving();
    if (!result_) {
      curl_off_t total = 0;
      curl_easy_getinfo(easy_, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
      // curl gives -1 for an unknown length, and progress then stays as it is. With 512 of 2048
      // bytes it is 0.25.
      if (total > 0) call->progress = static_cast<float>(response_.body.size()) / static_cast<float>(total);
      return false;
    }
    long status = 0;
    curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
    response_.status = static_cast<int>(status);
    // A transport failure takes precedence over the status: an exchange that breaks off within its
    // body can have status 200 and still an error.
    if (*result_ != CURLE_OK) {
      response_.error = curl_easy_strerror(*result_);
    } else if (status >= kFirstErrorStatus) {
      response_.error = status_line_;
    }
    *call = {.done = true, .progress = 1, .response = std::move(response_)};
    return true;
  }

 private:
  void Configure() {
    curl_easy_setopt(easy_, CURLOPT_URL, request_.url.c_str());
    curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, "http,https");
    // A redirect may not lead out of an encrypted connection.
    curl_easy_setopt(easy_, CURLOPT_REDIR_PROTOCOLS_STR, request_.url.starts_with("https:") ? "https" : "http,https");
    curl_easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy_, CURLOPT_MAXREDIRS, kMaxRedirects);
    // Keeps curl from using signals, which would affect the whole process and its other threads.
    curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy_, CURLOPT_FORBID_REUSE, 1L);
    // Seconds become milliseconds, so 2.5 gives 2500. Negative values become 0, which means no
    // limit to curl.
    curl_easy_setopt(easy_, CURLOPT_TIMEOUT_MS, std::lround(std::max(request_.timeout_seconds, 0.0) * 1000));
    // Do not wait for a name lookup that has outlasted the time-out.
    curl_easy_setopt(easy_, CURLOPT_QUICK_EXIT, 1L);
    // No proxy can reach the game's own services.
    if (request_.url.starts_with("http://127.0.0.1:")) curl_easy_setopt(easy_, CURLOPT_PROXY, "");
    curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &Transfer::OnBody);
    curl_easy_setopt(easy_, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(easy_, CURLOPT_HEADERFUNCTION, &Transfer::OnHeader);
    curl_easy_setopt(easy_, CURLOPT_HEADERDATA, this);

    // HEAD needs NOBODY, or curl would wait for a body that never comes. A body given with GET or
    // HEAD is not sent.
    if (request_.method == "HEAD") {
      curl_easy_setopt(easy_, CURLOPT_NOBODY, 1L);
    } else if (request_.method != "GET") {
      curl_easy_setopt(easy_, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request_.body.size()));
      // curl does not copy these bytes, so request_ must keep them unchanged until the transfer
      // ends. Setting them also makes the request a POST, which other methods then rename.
      curl_easy_setopt(easy_, CURLOPT_POSTFIELDS, request_.body.data());
      if (request_.method != "POST") curl_easy_setopt(easy_, CURLOPT_CUSTOMREQUEST, request_.method.c_str());
    }

    // To curl, "Name:" drops a header of its own and "Name;" sends an empty one.
    for (const auto& [name, value] : request_.headers) AddHeader(value.empty() ? name + ";" : name + ": " + value);
    // curl would add these on its own in some requests. A bare "Accept:" stops that, unless the
    // caller has given the header.
    for (const std::string name : {"Accept", "Content-Type", "Expect"}) {
      if (!FindHeader(request_.headers, name)) AddHeader(name + ":");
    }
    curl_easy_setopt(easy_, CURLOPT_HTTPHEADER, headers_);
  }

  void AddHeader(const std::string& line) { headers_ = curl_slist_append(headers_, line.c_str()); }

  // curl takes a count other than size as a write error and ends the transfer, so an answer over
  // the limit fails instead of being cut short.
  static std::size_t OnBody(char* data, std::size_t, std::size_t size, void* self) {
    Transfer& transfer = *static_cast<Transfer*>(self);
    if (transfer.response_.body.size() + size > kMaxBodyBytes) return 0;
    transfer.response_.body.append(data, size);
    return size;
  }

  // curl calls this once for each header line, the status line and the closing blank line
  // included. Only the first colon splits, so "X: 1:2" gives "X" and "1:2".
  static std::size_t OnHeader(char* data, std::size_t, std::size_t size, void* self) {
    Transfer& transfer = *static_cast<Transfer*>(self);
    const std::string_view line(data, size);
    if (line.starts_with("HTTP/")) {
      transfer.status_line_ = Trimmed(line);
      transfer.response_.headers.clear();  // those of a redirect
    } else if (const std::size_t colon = line.find(':'); colon != line.npos) {
      transfer.response_.headers.emplace_back(Trimmed(line.substr(0, colon)), Trimmed(line.substr(colon + 1)));
    }
    return size;
  }

  CURLM* multi_;
  CURL* easy_ = curl_easy_init();
  curl_slist* headers_ = nullptr;
  HttpRequest request_;
  std::weak_ptr<HttpCall> call_;
  HttpResponse response_;
  std::string status_line_ = "HTTP error";
  // Empty while the exchange runs. Set by the constructor on an early failure, otherwise by
  // Finish.
  std::optional<CURLcode> result_;
};

}  // namespace

struct HttpClient::State {
  // Declared before transfers and so destroyed after them: each transfer takes its handle out of
  // multi first.
  std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi{nullptr, curl_multi_cleanup};
  // A list, because curl holds each Transfer's address for its callbacks and the elements must not
  // move.
  std::list<Transfer> transfers;
  // Kept here as well, so that a limit set before the first Send still applies once multi exists.
  // 0 means no limit.
  long max_host_connections = 0;  // NOLINT(google-runtime-int): curl's type
};

std::optional<std::string> HttpResponse::Header(std::string_view name) const { return FindHeader(headers, name); }

HttpClient::HttpClient() : state_(std::make_unique<State>()) {}

// Transfers removed here do not report, so a call that someone still holds stays with done at
// false.
HttpClient::~HttpClient() {
  // Quitting must not wait for a name server: such transfers are left to the end of the process.
  state_->transfers.remove_if([](const Transfer& transfer) { return !transfer.MayBeResolving(); });
  if (state_->transfers.empty()) return;
  // The vector is never destroyed, so the end of the process does not run the cleanup that could
  // block.
  static auto* const left_behind = std::make_unique<std::vector<std::unique_ptr<State>>>().release();
  left_behind->push_back(std::move(state_));
}

std::shared_ptr<const HttpCall> HttpClient::Send(HttpRequest request) {
  [[maybe_unused]] static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
  if (!state_->multi) {
    state_->multi.reset(curl_multi_init());
    curl_multi_setopt(state_->multi.get(), CURLMOPT_MAX_HOST_CONNECTIONS, state_->max_host_connections);
  }
  auto call = std::make_shared<HttpCall>();
  // The transfer gets only a weak pointer: once Send returns, the caller's pointer alone keeps the
  // call alive.
  state_->transfers.emplace_back(state_->multi.get(), std::move(request), call);
  return call;
}

void HttpClient::SetMaxConnectionsPerHost(int count) {
  state_->max_host_connections = count;
  if (state_->multi)
    curl_multi_setopt(state_->multi.get(), CURLMOPT_MAX_HOST_CONNECTIONS, state_->max_host_connections);
}

int HttpClient::MaxConnectionsPerHost() const { return static_cast<int>(state_->max_host_connections); }

void HttpClient::Poll() {
  // Until the first Send there is no multi handle to work with.
  if (state_->transfers.empty()) return;
  int count = 0;
  curl_multi_perform(state_->multi.get(), &count);
  while (const CURLMsg* message = curl_multi_info_read(state_->multi.get(), &count)) {
    if (message->msg != CURLMSG_DONE) continue;
    for (Transfer& transfer : state_->transfers) transfer.Finish(message->easy_handle, message->data.result);
  }
  // Comes after all messages are read, as removing a handle invalidates messages curl has handed
  // out.
  state_->transfers.remove_if([](Transfer& transfer) { return transfer.Report(); });
}

// Abandoned transfers do not count, so Host::Settle does not wait for a lookup whose answer nobody
// wants.
bool HttpClient::Busy() const { return !std::ranges::all_of(state_->transfers, &Transfer::Abandoned); }

std::string UrlEncode(std::string_view text) {
  // curl takes a length of 0 as a request to measure the text with strlen, which an empty view,
  // possibly null, cannot bear.
  if (text.empty()) return {};
  const std::unique_ptr<char, decltype(&curl_free)> encoded(
      curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), curl_free);
  return encoded ? encoded.get() : "";
}

}  // namespace platform
