/*
 * Keeps requests in a map until a reply, a failure or a deadline takes them out. Send adds one,
 * Flush puts on the socket what may go out, and Poll drives the rest: it handles socket events,
 * expires late requests, flushes again and then calls the handlers of failed requests. Failures
 * are only queued where they occur, so no handler runs from inside Send. A durable request has two
 * entries: one waits with the game's handler, and the other, made from the stored copy, is what is
 * sent. Everything but a sign-in is held until the player is known.
 */
#include "platform/backend_client.h"

#include <arpa/inet.h>
#include <curl/curl.h>

#include <deque>
#include <map>
#include <set>
#include <stdexcept>

#include "platform/backend_limits.h"
#include "platform/durable_queue.h"
#include "platform/json.h"
#include "platform/log.h"
#include "platform/platform.h"
#include "platform/random.h"
#include "platform/secure_store.h"
#include "platform/web_socket.h"

namespace platform {
namespace {

using Clock = std::chrono::steady_clock;

constexpr std::string_view kDeviceKeyEntry = "BackendDeviceKey";
constexpr size_t kDeviceKeyBytes = 32;
constexpr size_t kRequestKeyBytes = 16;

constexpr std::string_view kTimeout = "TIMEOUT";
constexpr std::string_view kDisconnected = "DISCONNECTED";
constexpr std::string_view kPlayerChanged = "PLAYER_CHANGED";
constexpr std::string_view kTooLarge = "TOO_LARGE";
constexpr std::string_view kServerFault = "INTERNAL";
constexpr std::string_view kPlayerIdRefused = "PLAYER_ID_REFUSED";

// For IPv4 the first octet decides: 0x7F000001 in host order, shifted right by 24, leaves 0x7F,
// the loopback network 127. Names are not resolved, so apart from "localhost" a name counts as
// remote.
bool IsLoopback(const std::string& host) {
  in_addr address{};
  if (inet_pton(AF_INET, host.c_str(), &address) == 1) return ntohl(address.s_addr) >> 24 == IN_LOOPBACKNET;
  return host == "localhost" || host == "::1";
}

WebSocket::Address ParseAddress(const BackendClient::Options& options) {
  const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url(curl_url(), curl_url_cleanup);
  curl_url_set(url.get(), CURLUPART_URL, options.url.c_str(), 0);
  const auto part = [&](CURLUPart which) {
    char* text = nullptr;
    // CURLU_DEFAULT_PORT fills in the scheme's port when the URL gives none, such as 443 for
    // https.
    curl_url_get(url.get(), which, &text, CURLU_DEFAULT_PORT);
    std::string copy = text ? text : "";
    curl_free(text);
    return copy;
  };

  const std::string scheme = part(CURLUPART_SCHEME);
  WebSocket::Address address{part(CURLUPART_HOST), part(CURLUPART_PORT), scheme == "https", options.trustedCertificate};
  // libcurl leaves the brackets on an IPv6 host, and IsLoopback knows "::1" but not "[::1]".
  std::erase_if(address.host, [](char c) { return c == '[' || c == ']'; });
  // A URL that libcurl could not parse leaves the parts empty, so it ends here too.
  if (address.host.empty() || (!address.secure && scheme != "http")) {
    throw std::invalid_argument(
        fmt::format("'{}' is no server address. Give one like https://example.com:8470.", options.url));
  }
  if (!address.secure && !IsLoopback(address.host)) {
    throw std::invalid_argument(fmt::format("'{}' is not on this computer, so it needs https://.", options.url));
  }
  return address;
}

std::string ErrorOf(const Json& reply) { return json::GetString(json::Member(reply, "errors"), "error"); }

/// Takes a copy, since the handler may replace itself.
void Call(BackendClient::Handler handler, const Json& frame) {
  if (handler) RunLogged([&] { handler(frame); });
}

}  // namespace

class BackendClient::Impl final : public Service {
 public:
  void Open(const Options& options) {
    // Parsed before Stop, so that a bad URL throws while the present connection is still
    // untouched.
    WebSocket::Address address = ParseAddress(options);
    Stop();
    std::filesystem::create_directories(options.dataDir);
    queue_ = std::make_unique<DurableQueue>(options.dataDir / "requests.db");
    socket_ = std::make_unique<WebSocket>(std::move(address));
    firstAttempt_ = true;
  }

  void Stop() override {
    socket_.reset();
    queue_.reset();
    events_.clear();
    requests_.clear();
    failures_.clear();
    link_.reset();
    firstAttempt_ = sendingDurable_ = false;
    deviceKey_.clear();
    SignOut();
  }

  void Reset() {
    SignOut();
    deviceKey_.clear();
    secure_store::Delete(kDeviceKeyEntry);
    if (queue_) queue_->Clear();
    // Sign-ins fail even when already sent: a late reply then finds no entry and cannot sign the
    // old player back in. Other requests that were sent stay, to be answered by their reply or
    // time-out.
    FailEach(kPlayerChanged, [](const Request& request) { return request.IsSignIn() || !request.sent; });
  }

  void Send(Json body, Handler onReply, SendOptions options) {
    Request request{std::move(body), std::move(onReply), Clock::now() + options.timeout, userId};
    // A request that cannot be taken is failed through the queue, so its handler still runs from
    // Poll.
    if (!socket_ || (request.IsSignIn() && !link_)) return Fail(request, kDisconnected);
    if (request.Kind() == "auth.device" && !request.body.contains("deviceKey")) request.body["deviceKey"] = DeviceKey();
    if (options.durable) {
      // The key is set before the body is stored, so every resend carries the same one.
      if (!request.body.contains("key")) request.body["key"] = NewKey();
      request.durableId = queue_->Add(userId, json::Print(request.body));
      mayHaveDurable_ = true;
    }
    requests_[++lastId_] = std::move(request);
    Flush();
  }

  void Poll() override {
    if (socket_) std::ranges::move(socket_->TakeEvents(), std::back_inserter(events_));
    while (!events_.empty()) {
      // Taken off the queue before it is handled, since a handler may close the client, which
      // clears the queue.
      const WebSocket::Event event = std::move(events_.front());
      events_.pop_front();
      Handle(event);
    }
    // Expiry comes after the events, so a reply that has already arrived wins over a deadline that
    // passed in the same frame.
    Expire();
    Flush();
    // Only those that have failed so far: a handler that sends again at once must not keep this frame for ever.
    for (size_t left = failures_.size(); left > 0 && !failures_.empty(); --left) {
      auto [handler, reply] = std::move(failures_.front());
      failures_.pop_front();
      Call(std::move(handler), reply);
    }
  }

  // Requests still held for a sign-in do not count, because only sent ones can expect a reply.
  bool HasRequestsInFlight() const override {
    return firstAttempt_ || awaitingWelcome_ || !failures_.empty() ||
           std::ranges::any_of(requests_, [](const auto& entry) { return entry.second.sent; });
  }

  bool Connected() const { return link_.has_value(); }

  bool authenticated = false;
  std::string userId;
  Handler scriptListener;
  Handler chatListener;

 private:
  struct Request {
    Json body;
    Handler onReply;
    Clock::time_point deadline;
    /// Who was signed in when the game made the request. It never goes out as somebody else.
    std::string player;
    /// When set, the queue sends the request, and this only waits for the answer.
    std::optional<int64_t> durableId;
    // Set once the frame is handed to the socket. From then on a lost link fails this entry, while
    // an unsent one waits for the next link.
    bool sent = false;

    std::string Kind() const { return json::GetString(body, "kind"); }
    bool IsSignIn() const { return Kind().starts_with("auth."); }
  };

  void SignOut() {
    authenticated = awaitingWelcome_ = false;
    userId.clear();
    // Without this, the next reconnect would sign the old player in again.
    credentials_.reset();
    handedMail_.clear();
  }

  // The key is made at first use and stored, so later runs sign in with the same one. Reset
  // empties both the member and the store, which makes the next call draw a new key.
  const std::string& DeviceKey() {
    if (deviceKey_.empty()) deviceKey_ = secure_store::Get(kDeviceKeyEntry).value_or("");
    if (deviceKey_.empty()) {
      deviceKey_ = random::SecureHex(kDeviceKeyBytes);
      secure_store::Set(kDeviceKeyEntry, deviceKey_);
    }
    return deviceKey_;
  }

  bool SigningIn() const {
    return std::ranges::any_of(requests_, [](const auto& entry) { return entry.second.IsSignIn(); });
  }

  /// Sends what may go out now. While a sign-in is open nobody knows whom the server would take a request for.
  void Flush() {
    if (!link_) return;
    const bool playerKnown = authenticated && !SigningIn();
    // Done before the loop, so that a stored request taken up here goes out in the same pass.
    if (playerKnown) TakeUpDurable();
    for (auto entry = requests_.begin(); entry != requests_.end();) {
      auto& [id, request] = *entry;
      // An entry with a durable id is passed over: its stored copy has an entry of its own, and
      // sending both would send the request twice.
      const bool due = !request.sent && !request.durableId && (playerKnown || request.IsSignIn());
      // When Transmit returns false it has already queued the failure, so erasing the entry loses
      // no answer.
      entry = due && !Transmit(id, request) ? requests_.erase(entry) : std::next(entry);
    }
  }

  // The size is checked after the id is added, since the id is part of the frame. A request made
  // before any sign-in has no player and goes out as whoever signs in; one made as player A fails
  // if B is signed in by the time it could go.
  bool Transmit(int64_t id, Request& request) {
    request.body["id"] = id;
    std::string frame = json::Print(request.body);
    if (!FitsInRequest(frame)) {
      Fail(request, kTooLarge);
    } else if (!request.IsSignIn() && !request.player.empty() && request.player != userId) {
      Fail(request, kPlayerChanged);
    } else {
      socket_->Send(*link_, std::move(frame));
      request.sent = true;
    }
    return request.sent;
  }

  /// One at a time, so that a backlog never delays what the player is waiting for.
  void TakeUpDurable() {
    // The second flag spares a look into the queue on every frame: it turns false when nothing is
    // stored for this player, and a new durable request or a sign-in sets it again.
    if (sendingDurable_ || !mayHaveDurable_) return;
    const auto entry = queue_->OldestFor(userId);
    mayHaveDurable_ = sendingDurable_ = entry.has_value();
    if (!entry) return;
    // This entry has no durable id, which is what lets Flush send it. It gets a fresh time-out,
    // whatever the game's own request was given.
    requests_[++lastId_] = {json::AsObject(json::Parse(entry->request).value_or(Json())),
                            [this, id = entry->id](const Json& reply) { OnDurableReply(id, reply); },
                            Clock::now() + SendOptions().timeout, userId};
  }

  void OnDurableReply(int64_t durableId, const Json& reply) {
    sendingDurable_ = false;
    const std::string error = ErrorOf(reply);
    // After a fault of the server's, try again with the next request or sign-in rather than at once.
    if (error == kServerFault) mayHaveDurable_ = false;
    // After these errors the stored request stays and is sent again later. Any other reply is
    // final, even an error: one that is TOO_LARGE, for example, would be no shorter the next time.
    if (error == kServerFault || error == kTimeout || error == kDisconnected || error == kPlayerChanged) return;

    queue_->Remove(durableId);
    // Nobody waits if the game's entry has timed out already or the request was stored in an
    // earlier run; the reply then only clears the queue.
    const auto waiting = std::ranges::find(requests_, durableId, [](auto& entry) { return entry.second.durableId; });
    if (waiting != requests_.end()) Call(requests_.extract(waiting).mapped().onReply, reply);
  }

  void Handle(const WebSocket::Event& event) {
    // Any first event, up or down, settles the first attempt, so an unreachable server does not
    // leave it counted as in flight.
    firstAttempt_ = false;
    switch (event.kind) {
      case WebSocket::Event::Kind::Up:
        // Set before the sign-in is repeated, because Send fails a sign-in while there is no link.
        link_ = event.link;
        if (credentials_) Send(*credentials_, nullptr, {});
        break;
      case WebSocket::Event::Kind::Down:
        log::Info("No connection to the backend: {}", event.text);
        OnLinkLost();
        break;
      case WebSocket::Event::Kind::Frame:
        // A frame from a link that has since been given up is dropped, so a late sign-in reply
        // cannot take effect after its time-out.
        if (const auto frame = json::Parse(event.text); frame && link_ == event.link) {
          json::Has(*frame, "push") ? OnPush(*frame) : OnReply(*frame);
        }
        break;
    }
  }

  // The user id is kept, so requests made while offline still record whose they are. Unsent
  // requests stay in the map.
  void OnLinkLost() {
    link_.reset();
    authenticated = awaitingWelcome_ = false;
    FailEach(kDisconnected, [](const Request& request) { return request.sent; });
  }

  void OnReply(const Json& reply) {
    // Taking the entry out first lets the handler send or close freely, and ends the sign-in for
    // SigningIn, so the Flush below can release held requests. A reply whose request has timed out
    // finds no entry and is ignored.
    const auto entry = requests_.extract(json::GetInt64(reply, "id"));
    if (!entry) return;
    const Request& request = entry.mapped();
    if (request.IsSignIn() && !json::Has(reply, "errors") &&
        json::GetString(reply, "userId").size() > kLongestPlayerId) {
      return RefuseSignIn(request);
    }
    if (!json::Has(reply, "errors")) RememberCredentials(request, reply);
    // What was held goes out before anything that the handler sends.
    Flush();
    Call(request.onReply, reply);
  }

  /// A sign-in as a player id that the server does not make fails, as one that found no server: the game keeps no
  /// record of a player that it cannot hold. Nobody is signed in then, whom the server may take the socket for, so
  /// nothing goes out but the next sign-in, which any request makes as after any failed one.
  void RefuseSignIn(const Request& request) {
    log::Info("A sign-in was refused: the server named a player id longer than it makes");
    authenticated = awaitingWelcome_ = false;
    Fail(request, kPlayerIdRefused);
  }

  void RememberCredentials(const Request& request, const Json& reply) {
    if (request.IsSignIn()) {
      // The queue may hold requests that this player left in an earlier run, so it is looked into
      // again.
      authenticated = awaitingWelcome_ = mayHaveDurable_ = true;
      userId = json::GetString(reply, "userId");
      // This includes the device key that Send filled in. The old id in it does no harm, as
      // Transmit overwrites it.
      credentials_ = request.body;
    } else if (request.Kind() == "user.change" && json::Has(request.body, "newPassword") && credentials_) {
      // The remembered sign-in would fail with the old password at the next reconnect, so the new
      // one replaces it.
      credentials_ = {{"kind", "auth.password"},
                      {"userName", json::Member(request.body, "userName")},
                      {"password", json::Member(request.body, "newPassword")}};
    }
  }

  void OnPush(const Json& push) {
    // After a reset the server still takes this socket for the old player's.
    if (!authenticated && !SigningIn()) return;
    if (json::GetString(push, "push") == "chat") return Call(chatListener, push);

    const std::string code = json::GetString(push, "extCode");
    if (code == "PlayerConnected") awaitingWelcome_ = false;
    // A mail is marked as handed over only when there is a listener; one pushed earlier can still
    // be delivered if the server pushes it again.
    if (code == "Email" && scriptListener) {
      const bool isNew = handedMail_.insert(json::GetString(json::Member(push, "data"), "mailId")).second;
      if (!isNew) return;
    }
    Call(scriptListener, push);
  }

  void Expire() {
    const auto now = Clock::now();
    bool signInLost = false;
    FailEach(kTimeout, [&](const Request& request) {
      // Held requests expire as well as sent ones, so a handler is answered even if no sign-in
      // ever succeeds.
      const bool late = request.deadline <= now;
      signInLost |= late && request.IsSignIn();
      return late;
    });
    // The server may yet accept that sign-in. Only a new socket makes sure who the player is.
    if (signInLost && link_) {
      socket_->Drop(*link_);
      // The link counts as lost at once, without waiting for the socket's own event, so nothing
      // more is sent on it.
      OnLinkLost();
    }
  }

  // Fail only queues the answer, so no handler can change the map while it is being erased from.
  void FailEach(std::string_view error, const std::function<bool(const Request&)>& which) {
    std::erase_if(requests_, [&](const auto& entry) {
      const bool fails = which(entry.second);
      if (fails) Fail(entry.second, error);
      return fails;
    });
  }

  // Gives a local failure the same shape as an error reply, so handlers need one path for both.
  // The caller must see that the request is not left in the map, or it would be answered twice.
  void Fail(const Request& request, std::string_view error) {
    failures_.emplace_back(request.onReply, Json{{"errors", {{"error", error}, {"error_info", "TEXT_NO_NETWORK"}}}});
  }

  std::unique_ptr<WebSocket> socket_;
  // Set from the moment the socket is up until the link is lost or dropped.
  std::optional<WebSocket::Link> link_;
  std::deque<WebSocket::Event> events_;
  bool firstAttempt_ = false;
  /// Between a sign-in's reply and the "PlayerConnected" that follows it.
  bool awaitingWelcome_ = false;

  // Ordered by id, so held requests go out in the order in which they were made.
  std::map<int64_t, Request> requests_;
  // Not set back by Stop, so an id is not used twice by one client.
  int64_t lastId_ = 0;
  std::deque<std::pair<Handler, Json>> failures_;

  // Null until Open and after Stop; Send checks the socket, which is made and dropped along with
  // it.
  std::unique_ptr<DurableQueue> queue_;
  bool mayHaveDurable_ = false;
  bool sendingDurable_ = false;

  std::string deviceKey_;
  /// The sign-in to repeat after a reconnect.
  std::optional<Json> credentials_;
  // Ids of mails handed over since the last sign-out. A reconnect leaves them, so mail that is
  // pushed again then stays hidden.
  std::set<std::string> handedMail_;
};

BackendClient::BackendClient() : impl_(std::make_unique<Impl>()) {}
BackendClient::~BackendClient() = default;

void BackendClient::Open(const Options& options) { impl_->Open(options); }
void BackendClient::Close() { impl_->Stop(); }
bool BackendClient::Connected() const { return impl_->Connected(); }
bool BackendClient::Authenticated() const { return impl_->authenticated; }
const std::string& BackendClient::UserId() const { return impl_->userId; }

void BackendClient::Send(Json request, Handler onReply, SendOptions options) {
  impl_->Send(std::move(request), std::move(onReply), options);
}

void BackendClient::Send(Json request, Handler onReply) { Send(std::move(request), std::move(onReply), SendOptions()); }
void BackendClient::SetScriptMessageListener(Handler listener) { impl_->scriptListener = std::move(listener); }
void BackendClient::SetChatMessageListener(Handler listener) { impl_->chatListener = std::move(listener); }
void BackendClient::Reset() { impl_->Reset(); }
std::string BackendClient::NewKey() { return random::SecureHex(kRequestKeyBytes); }

BackendClient& Backend() {
  // Made at the first call and offline until it is opened.
  static BackendClient client;
  return client;
}

}  // namespace platform
