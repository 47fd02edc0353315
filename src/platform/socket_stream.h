#pragma once

#include <boost/asio/buffer.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/beast/core/role.hpp>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

/// The certificates and keys of one side of a TLS connection.
class TlsContext;

/// Presents `certificate`. Throws std::runtime_error when the files cannot be used.
std::shared_ptr<TlsContext> ServerTls(const std::filesystem::path& certificate, const std::filesystem::path& key);
/// Trusts the system's certificates, and `alsoTrusted` unless it is empty.
std::shared_ptr<TlsContext> ClientTls(const std::filesystem::path& alsoTrusted);

/// A TCP socket with or without TLS, as one stream type, so that the WebSocket and HTTP templates are compiled once
/// rather than for each. Only the two transports include this header. It belongs to the thread of its `io_context`.
class SocketStream {
 public:
  using executor_type = boost::asio::ip::tcp::socket::executor_type;
  using Error = boost::system::error_code;

  /// Plain when `tls` is null.
  SocketStream(boost::asio::ip::tcp::socket socket, std::shared_ptr<TlsContext> tls);
  ~SocketStream();

  boost::asio::ip::tcp::socket& Socket() { return socket_; }
  /// The two sides of the TLS handshake; on a plain stream they just succeed. The client verifies `host`.
  void HandshakeAsServer(std::function<void(Error)> done);
  void HandshakeAsClient(const std::string& host, std::function<void(Error)> done);
  /// Ends whatever is pending with an error.
  void Close();

  // What Asio and Beast ask of a stream.
  executor_type get_executor() { return socket_.get_executor(); }

  template <class Buffers, class Handler>
  void async_read_some(const Buffers& buffers, Handler&& handler) {
    Read({boost::asio::buffer_sequence_begin(buffers), boost::asio::buffer_sequence_end(buffers)},
         Copyable(std::forward<Handler>(handler)));
  }

  template <class Buffers, class Handler>
  void async_write_some(const Buffers& buffers, Handler&& handler) {
    Write({boost::asio::buffer_sequence_begin(buffers), boost::asio::buffer_sequence_end(buffers)},
          Copyable(std::forward<Handler>(handler)));
  }

  friend void beast_close_socket(SocketStream& stream) { stream.Close(); }

  template <class Handler>
  friend void async_teardown(boost::beast::role_type, SocketStream& stream, Handler&& handler) {
    stream.Close();
    boost::asio::post(stream.get_executor(), [done = std::forward<Handler>(handler)]() mutable { done(Error()); });
  }

 private:
  using Transferred = std::function<void(Error, std::size_t)>;
  struct Tls;

  template <class Handler>
  static Transferred Copyable(Handler handler) {
    return
        [held = std::make_shared<Handler>(std::move(handler))](Error error, std::size_t size) { (*held)(error, size); };
  }

  void Read(const std::vector<boost::asio::mutable_buffer>& buffers, Transferred done);
  void Write(const std::vector<boost::asio::const_buffer>& buffers, Transferred done);
  void BeginHandshake(bool asServer, std::function<void(Error)> done);

  boost::asio::ip::tcp::socket socket_;
  std::unique_ptr<Tls> tls_;
};

}  // namespace platform
