/*
 * Runs one network thread that accepts sockets and drives each through a chain of asynchronous
 * steps: handshake, header, body, then either one HTTP answer or a switch to WebSocket. Each
 * pending step holds a shared pointer to its connection, so an HTTP exchange ends simply when no
 * step is left. A WebSocket alternates between reading a frame and waiting for the `Reply` or
 * `Close` that ends its request. Answers from other threads are posted to the network thread,
 * which alone touches the connections and their list once it runs, so they need no lock.
 */
#include "server/transport.h"

#include <fmt/format.h>

#include <boost/asio/steady_timer.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/buffers_to_string.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/string_body.hpp>
#include <boost/beast/http/write.hpp>
#include <boost/beast/websocket/stream.hpp>
#include <charconv>
#include <deque>
#include <optional>
#include <thread>
#include <unordered_map>

#include "platform/backend_limits.h"
#include "platform/socket_stream.h"

namespace server {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using namespace std::chrono_literals;
using Error = boost::system::error_code;
using Tcp = asio::ip::tcp;

constexpr std::size_t kMaxBodyBytes = 1 << 20;
// Counts whole frames that are queued or being written. Exactly 4 MiB may wait; one byte more
// closes the connection.
constexpr std::size_t kMaxUnsentBytes = 4 << 20;
constexpr int kMaxRequestsPerSecond = 500;
constexpr auto kRequestTimeout = 30s;
constexpr auto kResponseTimeout = 120s;
/// A ping goes out after half of this.
constexpr auto kSilenceTimeout = 300s;
constexpr auto kAcceptRetry = 100ms;

class Connection;
using Connections = std::unordered_map<ConnectionId, std::shared_ptr<Connection>>;

/// One socket: either a single HTTP exchange, or a WebSocket, which is listed in `open` for as long as it lasts.
class Connection : public std::enable_shared_from_this<Connection> {
 public:
  Connection(ConnectionId id, Tcp::socket socket, std::shared_ptr<platform::TlsContext> tls,
             const Transport::Listener& listener, Connections& open)
      : id_(id),
        listener_(listener),
        open_(open),
        socket_(std::move(socket), std::move(tls)),
        timer_(socket_.get_executor()) {}

  // The 30 seconds cover handshake, header and body together. Progress does not renew them, so a
  // client that trickles bytes is still cut off.
  void Start() {
    CloseAfter(kRequestTimeout);
    Stream().HandshakeAsServer([self = shared_from_this()](Error error) {
      if (!error) self->ReadHttpHeader();
    });
  }

  // A closed or overfull connection is marked broken, and later frames for it are dropped. With
  // 3.5 MiB waiting, a 1 MiB frame breaks it. A `Reply` or `Close` still goes on to the next read,
  // because that is where a broken connection is finished, after its request has ended.
  void Deliver(Output output) {
    if (output.kind == Output::Kind::Close || unsentBytes_ + output.frame.size() > kMaxUnsentBytes) {
      Stream().Close();
      broken_ = true;
    }
    if (!broken_) Enqueue(std::move(output.frame));
    if (output.kind != Output::Kind::Push) ReadFrameWhenDue();
  }

 private:
  platform::SocketStream& Stream() { return socket_.next_layer(); }

  // The weak pointer keeps the timer from holding a finished exchange in memory until the time is
  // up. Setting a new expiry cancels the earlier wait, whose handler then gets an error and must
  // not close the socket.
  void CloseAfter(std::chrono::seconds time) {
    timer_.expires_after(time);
    timer_.async_wait([weak = weak_from_this()](Error cancelled) {
      if (auto self = weak.lock(); self && !cancelled) self->Stream().Close();
    });
  }

  void ReadHttpHeader() {
    parser_ = std::make_unique<http::request_parser<http::string_body>>();
    parser_->body_limit(kMaxBodyBytes);
    // The header is read by itself so that a client that asks for "100-continue" gets its go-ahead
    // before it sends the body. The body read uses the same parser and buffer, which may already
    // hold bytes past the header.
    http::async_read_header(Stream(), input_, *parser_, [self = shared_from_this()](Error error, std::size_t) {
      if (error) return;
      if (!beast::iequals(self->parser_->get()[http::field::expect], "100-continue")) return self->ReadHttpBody();
      static constexpr std::string_view kContinue = "HTTP/1.1 100 Continue\r\n\r\n";
      asio::async_write(self->Stream(), asio::buffer(kContinue), [self](Error, std::size_t) { self->ReadHttpBody(); });
    });
  }

  void ReadHttpBody() {
    http::async_read(Stream(), input_, *parser_, [self = shared_from_this()](Error error, std::size_t) {
      if (error) return;
      const auto& request = self->parser_->get();
      // The target is compared whole, so "/ws?a=1" is handed over as plain HTTP even when it asks
      // for an upgrade.
      if (request.target() == "/ws" && beast::websocket::is_upgrade(request)) return self->Upgrade();
      self->HandOverHttp();
    });
  }

  void HandOverHttp() {
    auto message = parser_->release();
    HttpRequest request{message.method_string(), message.target(), {}, std::move(message.body())};
    for (const auto& field : message) {
      std::string name = field.name_string();
      for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      // When a header is repeated, the last value wins.
      request.headers[name] = field.value();
    }
    CloseAfter(kResponseTimeout);
    // The connection is moved back to its own thread, so that it is never destroyed on the caller's.
    listener_.onHttp(std::move(request), [self = shared_from_this()](HttpResponse response) mutable {
      // The executor is fetched first because the next statement moves `self` away. For the same
      // reason `respond` can be called only once.
      auto executor = self->socket_.get_executor();
      asio::post(executor, [self = std::move(self), response = std::move(response)]() mutable {
        self->WriteHttp(std::move(response));
      });
    });
  }

  void WriteHttp(HttpResponse response) {
    // The write only refers to the message, so the handler shares ownership of it until the write
    // is over. That handler also holds the connection, which goes away with it.
    auto message = std::make_shared<http::response<http::string_body>>();
    message->result(response.status);
    message->set(http::field::content_type, response.contentType);
    message->keep_alive(false);
    message->body() = std::move(response.body);
    message->prepare_payload();
    http::async_write(Stream(), *message, [self = shared_from_this(), message](Error, std::size_t) {});
  }

  void Upgrade() {
    // The WebSocket stream keeps its own time limits from here on, and the timer is free for
    // `ReadFrameWhenDue` to use.
    timer_.cancel();
    socket_.set_option(beast::websocket::stream_base::timeout{kRequestTimeout, kSilenceTimeout, true});
    socket_.read_message_max(platform::kMaxRequestBytes);
    socket_.auto_fragment(false);
    socket_.async_accept(parser_->get(), [self = shared_from_this()](Error error) {
      if (error) return;
      self->parser_.reset();
      // Listed only after the handshake, so `Deliver` never reaches an HTTP exchange. The list
      // keeps the connection alive while a request is open and no read is pending.
      self->open_[self->id_] = self;
      self->ReadFrame();
    });
  }

  // Counts requests in windows of one second, each opened by the first request to end after the
  // previous window. The 499th still reads on at once; the 500th waits for the window's end, and
  // the request after it opens a new one.
  void ReadFrameWhenDue() {
    const auto now = std::chrono::steady_clock::now();
    if (now >= secondEnds_) {
      secondEnds_ = now + 1s;
      requestsThisSecond_ = 0;
    }
    if (++requestsThisSecond_ < kMaxRequestsPerSecond) return ReadFrame();
    timer_.expires_at(secondEnds_);
    timer_.async_wait([self = shared_from_this()](Error) { self->ReadFrame(); });
  }

  void ReadFrame() {
    if (broken_) return Finish();
    input_.clear();
    // Gives back the memory of a large frame, which an idle connection would otherwise keep.
    input_.shrink_to_fit();
    socket_.async_read(input_, [self = shared_from_this()](Error error, std::size_t) {
      if (error) return self->Finish();
      // No new read starts here. `Deliver` starts it once the listener has answered, which keeps
      // one request open at a time.
      self->listener_.onFrame(self->id_, beast::buffers_to_string(self->input_.data()));
    });
  }

  // Reached only from the read side, when no request is open, which is what `onClosed` promises.
  // Erasing drops the list's reference, so the caller must hold one of its own.
  void Finish() {
    Stream().Close();
    listener_.onClosed(id_);
    open_.erase(id_);
  }

  void Enqueue(std::string frame) {
    unsentBytes_ += frame.size();
    unsent_.push_back(std::move(frame));
    // A stream allows one write at a time. A size of 1 means that none is running; otherwise the
    // running write goes on to this frame when it completes.
    if (unsent_.size() == 1) WriteFrame();
  }

  void WriteFrame() {
    socket_.async_write(asio::buffer(unsent_.front()), [self = shared_from_this()](Error error, std::size_t) {
      // The failed frame stays in the queue, so its size never returns to 1 and no further write
      // starts.
      if (error) return self->Stream().Close();
      self->unsentBytes_ -= self->unsent_.front().size();
      self->unsent_.pop_front();
      if (!self->unsent_.empty()) self->WriteFrame();
    });
  }

  const ConnectionId id_;
  const Transport::Listener& listener_;
  Connections& open_;
  beast::websocket::stream<platform::SocketStream, false> socket_;
  asio::steady_timer timer_;
  beast::flat_buffer input_;
  std::unique_ptr<http::request_parser<http::string_body>> parser_;
  std::deque<std::string> unsent_;
  std::size_t unsentBytes_ = 0;
  bool broken_ = false;
  std::chrono::steady_clock::time_point secondEnds_;
  int requestsThisSecond_ = 0;
};

// Splits at the last colon, so "[::1]:8470" gives the host ::1 and port 8470. Names other than
// "localhost" are not resolved. Without a colon, `colon + 1` wraps to 0 and the whole text is
// parsed as a port, but the check below still rejects it. Port 70000 fails as out of range.
Tcp::endpoint ParseEndpoint(const std::string& listen) {
  const std::size_t colon = listen.rfind(':');
  std::string host = listen.substr(0, colon);
  std::erase_if(host, [](char c) { return c == '[' || c == ']'; });
  Error badHost;
  const auto address = asio::ip::make_address(host == "localhost" ? "127.0.0.1" : host, badHost);

  std::uint16_t port = 0;
  const char* end = listen.data() + listen.size();
  const auto parsed = std::from_chars(listen.data() + colon + 1, end, port);
  if (colon == std::string::npos || badHost || parsed.ec != std::errc() || parsed.ptr != end) {
    throw std::runtime_error(fmt::format("'{}' is no address to listen on. Give one like 127.0.0.1:8470.", listen));
  }
  return {address, port};
}

}  // namespace

class Transport::Impl {
 public:
  Impl(const std::string& listen, const std::filesystem::path& certificate, const std::filesystem::path& key) {
    const Tcp::endpoint endpoint = ParseEndpoint(listen);
    if (!certificate.empty()) tls_ = platform::ServerTls(certificate, key);
    if (!tls_ && !endpoint.address().is_loopback()) {
      throw std::runtime_error(fmt::format("Listening on {} needs a certificate. Give --cert and --key.", listen));
    }
    try {
      acceptor_.open(endpoint.protocol());
      acceptor_.set_option(Tcp::acceptor::reuse_address(true));
      acceptor_.bind(endpoint);
      acceptor_.listen();
    } catch (const boost::system::system_error& error) {
      throw std::runtime_error(
          fmt::format("Cannot listen on {}: {}. Choose another with --listen.", listen, error.code().message()));
    }
    const std::string host = endpoint.address().to_string();
    // The port is asked of the socket because port 0 lets the system choose one.
    url = fmt::format("{}://{}:{}", tls_ ? "https" : "http", endpoint.address().is_v6() ? "[" + host + "]" : host,
                      acceptor_.local_endpoint().port());
  }

  // The listener and the first accept must be in place before the thread starts: connections read
  // the listener without a lock, and `run` returns at once when it has no work.
  void Start(Listener listener) {
    listener_ = std::move(listener);
    Accept();
    thread_ = std::thread([this] { io_.run(); });
  }

  // Joins the network thread, so it must not be called from a listener callback. A second call
  // does nothing.
  void Stop() {
    io_.stop();
    if (thread_.joinable()) thread_.join();
  }

  void Deliver(std::vector<Output> outputs) {
    asio::post(io_, [this, outputs = std::move(outputs)]() mutable {
      for (Output& output : outputs) {
        const auto found = open_.find(output.connection);
        // A copy, because the delivery may end the connection and take it off the list.
        if (found != open_.end()) std::shared_ptr(found->second)->Deliver(std::move(output));
      }
    });
  }

  std::string url;

 private:
  void Accept() {
    acceptor_.async_accept([this](Error error, Tcp::socket socket) {
      if (error) {
        // Out of file descriptors, as a rule: asking again at once would only spin.
        acceptTimer_.expires_after(kAcceptRetry);
        acceptTimer_.async_wait([this](Error) { Accept(); });
        return;
      }
      // Numbers are not reused, so a late output for a closed connection finds nothing instead of
      // reaching a newer one.
      std::make_shared<Connection>(++lastId_, std::move(socket), tls_, listener_, open_)->Start();
      Accept();
    });
  }

  std::shared_ptr<platform::TlsContext> tls_;
  // Declared before the acceptor, the timer and the connections, which use it, so that it is
  // destroyed after them.
  asio::io_context io_{1};
  Tcp::acceptor acceptor_{io_};
  asio::steady_timer acceptTimer_{io_};
  Listener listener_;
  Connections open_;
  ConnectionId lastId_ = 0;
  std::thread thread_;
};

Transport::Transport(const std::string& listen, const std::filesystem::path& certificate,
                     const std::filesystem::path& key)
    : impl_(std::make_unique<Impl>(listen, certificate, key)) {}

Transport::~Transport() { Stop(); }
void Transport::Start(Listener listener) { impl_->Start(std::move(listener)); }
void Transport::Stop() { impl_->Stop(); }
const std::string& Transport::Url() const { return impl_->url; }
void Transport::Deliver(std::vector<Output> outputs) { impl_->Deliver(std::move(outputs)); }

}  // namespace server
