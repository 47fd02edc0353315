/*
 * Runs HTTP requests through libcurl's multi interface, a step at a time and without blocking the
 * caller. `Send` wraps a request and its callback in a `Transfer`, and each `Poll` of the shared
 * `Client` lets curl work, marks the transfers that have ended, and then reports progress and
 * hands out answers. The callbacks therefore run from `Poll`, not from `Send` or from inside curl.
 * A transfer leaves the map before it is answered, and a cancelled one is not answered.
 */
#include "platform/http.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

#include "platform/number_text.h"
#include "platform/platform.h"
#include "platform/text.h"

namespace platform::http {
namespace {

constexpr long kMaxRedirects = 5;
constexpr int kFirstErrorStatus = 400;

/// One request, from its sending until it is answered.
class Transfer {
 public:
  Transfer(Request request, Callback done) : request_(std::move(request)), done_(std::move(done)) {}

  ~Transfer() {
    // The handle must leave the multi handle before it is cleaned up, and the headers must outlive
    // it. A transfer that never started has only null pointers here, which curl accepts.
    if (multi_) curl_multi_remove_handle(multi_, easy_);
    curl_easy_cleanup(easy_);
    curl_slist_free_all(headers_);
  }

  // Curl holds the address of this object and of its body, so it must not be copied.
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;

  void Start(CURLM* multi) {
    easy_ = curl_easy_init();
    // Rounded up to whole seconds, and at least 1: 0.3 gives 1 and 2.5 gives 3. Zero would mean
    // curl's own default for connecting and no limit at all on a stalled transfer.
    const long timeout = std::max(ToInt(std::ceil(request_.timeoutSeconds)), 1);
    curl_easy_setopt(easy_, CURLOPT_URL, request_.url.c_str());
    curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, "http,https");
    // A request that began on https is not redirected to plain http.
    curl_easy_setopt(easy_, CURLOPT_REDIR_PROTOCOLS_STR, request_.url.starts_with("https") ? "https" : "http,https");
    curl_easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy_, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy_, CURLOPT_CONNECTTIMEOUT, timeout);
    // Gives up after `timeout` seconds below one byte per second. The timeout thus limits silence,
    // not the whole transfer, and a long download may take longer.
    curl_easy_setopt(easy_, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(easy_, CURLOPT_LOW_SPEED_TIME, timeout);
    curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
    curl_easy_setopt(easy_, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(easy_, CURLOPT_PRIVATE, this);
    // A proxy from the environment could not reach the embedded backend.
    if (request_.url.starts_with("http://127.0.0.1:")) curl_easy_setopt(easy_, CURLOPT_PROXY, "");
    if (request_.method != "GET") {
      curl_easy_setopt(easy_, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request_.body.size()));
      // Curl does not copy the body, which stays in `request_` for as long as the handle lives.
      // Setting it also makes the request a POST, so other methods need their name set below.
      curl_easy_setopt(easy_, CURLOPT_POSTFIELDS, request_.body.data());
      if (request_.method != "POST") curl_easy_setopt(easy_, CURLOPT_CUSTOMREQUEST, request_.method.c_str());
    }
    // A header without a value takes out the one that curl may add to larger uploads, which would
    // make it wait for the server's consent before sending the body.
    headers_ = curl_slist_append(headers_, "Expect:");
    for (const auto& [name, value] : request_.headers) {
      headers_ = curl_slist_append(headers_, fmt::format("{}: {}", name, value).c_str());
    }
    curl_easy_setopt(easy_, CURLOPT_HTTPHEADER, headers_);
    // Set only now, since it tells the destructor that there is something to detach.
    multi_ = multi;
    curl_multi_add_handle(multi_, easy_);
  }

  void Fail(std::string error) {
    // Replaces the whole response, so a partly received body is dropped.
    response_ = {.error = std::move(error)};
    finished_ = true;
  }

  void Finish(CURLcode result) {
    // `Receive` causes this error by refusing bytes beyond the limit.
    if (result == CURLE_WRITE_ERROR) return Fail(fmt::format("The answer exceeds {} bytes", request_.maxResponseSize));
    if (result != CURLE_OK) return Fail(curl_easy_strerror(result));
    long status = 0;
    curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
    response_.status = static_cast<int>(status);
    // An error status keeps the body that came with it, unlike a failed transfer.
    if (status >= kFirstErrorStatus) response_.error = fmt::format("HTTP {}", status);
    finished_ = true;
  }

  bool IsFinished() const { return finished_; }

  void ReportProgress() {
    if (!request_.onProgress || !easy_ || !response_.Ok()) return;
    curl_off_t total = 0;
    curl_easy_getinfo(easy_, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
    // 250 of 1000 bytes give 0.25. With an unknown length it stays 0 until the end and then jumps
    // to 1.
    const float progress = finished_ ? 1 : total > 0 ? static_cast<float>(response_.body.size()) / total : 0;
    // Reports only growth, so a frame without new bytes is silent and 0 is never reported.
    if (progress <= progress_) return;
    progress_ = progress;
    request_.onProgress(progress);
  }

  void Answer() const {
    if (done_) done_(response_);
  }

 private:
  static size_t Receive(char* bytes, size_t, size_t count, void* transfer) {
    auto& self = *static_cast<Transfer*>(transfer);
    // Taking fewer bytes than offered makes curl end the transfer. The piece that would pass the
    // limit is refused whole.
    if (self.response_.body.size() + count > self.request_.maxResponseSize) return 0;
    self.response_.body.append(bytes, count);
    return count;
  }

  Request request_;
  Callback done_;
  Response response_;
  float progress_ = 0;
  bool finished_ = false;
  CURLM* multi_ = nullptr;
  CURL* easy_ = nullptr;
  curl_slist* headers_ = nullptr;
};

class Client final : public Service {
 public:
  static Client& Instance() {
    static Client client;
    return client;
  }

  ~Client() override { Stop(); }

  RequestId Send(Request request, Callback done) {
    auto transfer = std::make_shared<Transfer>(std::move(request), std::move(done));
    if (ServerUrl().empty()) {
      // Still goes into the map, already finished, so that the caller has its id before the next
      // `Poll` brings the failure.
      transfer->Fail("No network connection");
    } else {
      if (!multi_) multi_ = curl_multi_init();
      transfer->Start(multi_);
    }
    transfers_.emplace(++lastId_, std::move(transfer));
    return lastId_;
  }

  // Destroys the transfer, which ends it in curl. During `Poll` the copied map keeps it alive
  // until the loop is over, so a callback may cancel its own request. An unknown id does nothing.
  void Cancel(RequestId id) { transfers_.erase(id); }

  void Poll() override {
    if (transfers_.empty()) return;
    if (multi_) Drive();
    // Callbacks may send and cancel requests.
    for (const auto& [id, transfer] : std::map(transfers_)) {
      // The loop runs over a copy, so an earlier callback may already have cancelled this one.
      if (transfers_.contains(id)) RunLogged([&] { transfer->ReportProgress(); });
      // Erasing first settles who was cancelled, also by the progress callback just above, and
      // takes the request out of flight before its answer runs.
      if (transfer->IsFinished() && transfers_.erase(id) > 0) RunLogged([&] { transfer->Answer(); });
    }
  }

  bool HasRequestsInFlight() const override { return !transfers_.empty(); }

  void Stop() override {
    // The transfers go first because their destructors still use the multi handle. None of them is
    // answered.
    transfers_.clear();
    curl_multi_cleanup(multi_);
    // Lets a later `Send` make a new handle, and the destructor call this again.
    multi_ = nullptr;
  }

 private:
  void Drive() {
    int count = 0;
    curl_multi_perform(multi_, &count);
    while (const CURLMsg* message = curl_multi_info_read(multi_, &count)) {
      Transfer* transfer = nullptr;
      // The pointer that `Start` stored with the handle leads back to its transfer.
      curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
      transfer->Finish(message->data.result);
    }
  }

  CURLM* multi_ = nullptr;
  std::map<RequestId, std::shared_ptr<Transfer>> transfers_;
  RequestId lastId_ = 0;
};

}  // namespace

RequestId Send(Request request, Callback done) { return Client::Instance().Send(std::move(request), std::move(done)); }

RequestId Get(std::string url, Callback done) { return Send({.url = std::move(url)}, std::move(done)); }

RequestId Post(std::string url, std::string contentType, std::string body, Callback done) {
  return Send({std::move(url), "POST", {{"Content-Type", std::move(contentType)}}, std::move(body)}, std::move(done));
}

RequestId PostForm(std::string url, const Fields& fields, Callback done) {
  return Post(std::move(url), kFormContentType, EncodeFields(fields), std::move(done));
}

void Cancel(RequestId id) { Client::Instance().Cancel(id); }

std::string EncodeFields(const Fields& fields) {
  std::vector<std::string> pairs;
  // Names and values are encoded before they are joined, so an "&" within a value becomes "%26"
  // and does not start a new pair.
  for (const auto& [name, value] : fields) pairs.push_back(PercentEncode(name) + "=" + PercentEncode(value));
  return Join(pairs, "&");
}

}  // namespace platform::http
