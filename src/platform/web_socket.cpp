/*
 * Keeps one connection at a time going on a thread of its own and queues what happens for the
 * caller. An attempt runs through `Connect`, `Secure` and `Upgrade`, and then `Read` starts itself
 * again after each message; `Then` links the steps, and an error ends in `Fail`, which schedules
 * the next `Connect`. `Send` and `Drop` post their work to the same thread, so the connection's
 * state needs no lock, and `events_` alone is shared under `mutex_`.
 */
#include "platform/web_socket.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core/buffers_to_string.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/websocket/stream.hpp>
#include <deque>
#include <mutex>
#include <random>
#include <thread>
#include <utility>

#include "platform/socket_stream.h"

namespace platform {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
using namespace std::chrono_literals;
using Error = boost::system::error_code;
using Tcp = asio::ip::tcp;

constexpr auto kFirstRetry = 100ms;
constexpr auto kLongestRetry = 8000ms;
// Bounds the lookup, TCP, TLS and upgrade steps together, since `Connect` starts one timer for
// them all.
constexpr auto kConnectTimeout = 10s;
/// A ping goes out after half of this.
constexpr auto kSilenceTimeout = 60s;
constexpr std::size_t kMaxFrameBytes = 4 << 20;

}  // namespace

class WebSocket::Impl {
 public:
  explicit Impl(Address address) : address_(std::move(address)) {
    // The body runs after the members are initialised, so the thread finds them ready. `Connect`
    // must come before `run`, which returns at once when no work is queued.
    thread_ = std::thread([this] {
      if (address_.secure) tls_ = ClientTls(address_.trustedCertificate);
      Connect();
      io_.run();
    });
  }

  ~Impl() {
    // Makes `run` return without waiting for pending work, so unsent frames are lost. The join
    // must end before the members are destroyed.
    io_.stop();
    thread_.join();
  }

  void Send(Link link, std::string frame) {
    asio::post(io_, [this, link, frame = std::move(frame)]() mutable {
      if (!current_ || current_->link != link) return;
      current_->unsent.push_back(std::move(frame));
      // The frame being written stays at the front, so a size of 1 means that no write is under
      // way. Otherwise the handler of the running write takes this one in its turn.
      if (current_->unsent.size() == 1) Write(current_);
    });
  }

  void Drop(Link link) {
    asio::post(io_, [this, link] {
      if (current_ && current_->link == link) Fail(asio::error::timed_out);
    });
  }

  std::vector<Event> TakeEvents() {
    std::lock_guard lock(mutex_);
    return std::exchange(events_, {});
  }

 private:
  struct Connection {
    Connection(asio::io_context& io, std::shared_ptr<TlsContext> tls, Link link)
        : socket(Tcp::socket(io), std::move(tls)), link(link) {}

    beast::websocket::stream<SocketStream, false> socket;
    beast::flat_buffer input;
    // A deque keeps its elements in place on `push_back`, so the buffer of the write under way
    // stays valid.
    std::deque<std::string> unsent;
    Link link;
  };
  using ConnectionPtr = std::shared_ptr<Connection>;

  /// A completion handler that goes on with `next` only if the step succeeded and the connection is still wanted.
  template <class Next>
  auto Then(const ConnectionPtr& connection, Next next) {
    return [this, connection, next](Error error, auto&&... results) {
      // Checked before the error: closing a lost connection aborts its pending operations, and
      // their errors must not fail the next one.
      if (connection != current_) return;
      if (error) return Fail(error);
      next(connection, results...);
    };
  }

  void Connect() {
    current_ = std::make_shared<Connection>(io_, tls_, ++links_);
    timer_.expires_after(kConnectTimeout);
    timer_.async_wait([this, link = links_](Error cancelled) {
      // A handler that was already queued when the timer is cancelled still runs without an error,
      // so the link is compared too.
      if (!cancelled && current_ && current_->link == link) Fail(asio::error::timed_out);
    });
    resolver_.async_resolve(
        address_.host, address_.port, Then(current_, [this](const ConnectionPtr& connection, const auto& endpoints) {
          asio::async_connect(connection->socket.next_layer().Socket(), endpoints,
                              Then(connection, [this](const ConnectionPtr& open, const auto&) { Secure(open); }));
        }));
  }

  void Secure(const ConnectionPtr& connection) {
    connection->socket.next_layer().HandshakeAsClient(
        address_.host, Then(connection, [this](const ConnectionPtr& secured) { Upgrade(secured); }));
  }

  void Upgrade(const ConnectionPtr& connection) {
    auto& socket = connection->socket;
    socket.set_option(beast::websocket::stream_base::timeout{kConnectTimeout, kSilenceTimeout, true});
    socket.read_message_max(kMaxFrameBytes);
    socket.auto_fragment(false);
    socket.async_handshake(address_.host, "/ws", Then(connection, [this](const ConnectionPtr& upgraded) {
                             // Left running, the timer would end the working connection 10 s after
                             // `Connect` began.
                             timer_.cancel();
                             Report(Event::Kind::Up, {});
                             Read(upgraded);
                           }));
  }

  void Read(const ConnectionPtr& connection) {
    connection->socket.async_read(connection->input, Then(connection, [this](const ConnectionPtr& open, std::size_t) {
                                    // Only an answer shows that the server works; one that just accepts does not.
                                    retryDelay_ = kFirstRetry;
                                    Report(Event::Kind::Frame, beast::buffers_to_string(open->input.data()));
                                    // `async_read` appends to the buffer, so without this the next
                                    // frame would begin with the old one.
                                    open->input.clear();
                                    Read(open);
                                  }));
  }

  void Write(const ConnectionPtr& connection) {
    connection->socket.async_write(asio::buffer(connection->unsent.front()),
                                   Then(connection, [this](const ConnectionPtr& open, std::size_t) {
                                     open->unsent.pop_front();
                                     if (!open->unsent.empty()) Write(open);
                                   }));
  }

  // Needs a `current_`, which its callers check. Setting a new expiry on `timer_` also cancels the
  // connect timeout, as both waits share it.
  void Fail(Error error) {
    Report(Event::Kind::Down, error.message());
    current_->socket.next_layer().Close();
    current_.reset();

    // The jitter keeps the players of a restarted server from all coming back at once.
    timer_.expires_after(retryDelay_ * std::uniform_int_distribution(50, 100)(jitter_) / 100);
    // Doubled after use: the first wait is 50 to 100 ms, the second 100 to 200 ms, and so on until
    // a received frame resets it.
    retryDelay_ = std::min(retryDelay_ * 2, kLongestRetry);
    timer_.async_wait([this](Error cancelled) {
      if (!cancelled) Connect();
    });
  }

  void Report(Event::Kind kind, std::string text) {
    std::lock_guard lock(mutex_);
    events_.push_back({kind, links_, std::move(text)});
  }

  const Address address_;
  std::shared_ptr<TlsContext> tls_;
  asio::io_context io_{1};
  Tcp::resolver resolver_{io_};
  asio::steady_timer timer_{io_};
  ConnectionPtr current_;
  // Raised before each attempt, so the first link is 1 and 0 names none.
  Link links_ = 0;
  std::chrono::milliseconds retryDelay_ = kFirstRetry;
  std::minstd_rand jitter_{std::random_device()()};

  std::mutex mutex_;
  std::vector<Event> events_;
  std::thread thread_;
};

WebSocket::WebSocket(Address address) : impl_(std::make_unique<Impl>(std::move(address))) {}
WebSocket::~WebSocket() = default;
void WebSocket::Send(Link link, std::string frame) { impl_->Send(link, std::move(frame)); }
void WebSocket::Drop(Link link) { impl_->Drop(link); }
std::vector<WebSocket::Event> WebSocket::TakeEvents() { return impl_->TakeEvents(); }

}  // namespace platform
