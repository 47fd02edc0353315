/*
 * Runs a TCP socket either plainly or through TLS, chosen once by whether the constructor gets a
 * context. The context comes from `ServerTls` or `ClientTls`, the matching handshake must finish
 * next, and then `Read` and `Write` pass each operation to the TLS layer or straight to the
 * socket.
 */
#include "platform/socket_stream.h"

#include <fmt/format.h>

#include <boost/asio/ssl.hpp>

#include "platform/log.h"

namespace platform {

namespace asio = boost::asio;

class TlsContext : public asio::ssl::context {
 public:
  explicit TlsContext(method side) : context(side) { SSL_CTX_set_min_proto_version(native_handle(), TLS1_2_VERSION); }
};

std::shared_ptr<TlsContext> ServerTls(const std::filesystem::path& certificate, const std::filesystem::path& key) {
  auto tls = std::make_shared<TlsContext>(TlsContext::tls_server);
  SocketStream::Error error;
  tls->use_certificate_chain_file(certificate, error);
  // The key is tried only when the certificate loaded, so `error` still tells of the first
  // failure.
  if (!error) tls->use_private_key_file(key, TlsContext::pem, error);
  if (error) {
    throw std::runtime_error(fmt::format("Cannot use the certificate '{}' with the key '{}': {}. Give two PEM files.",
                                         certificate.string(), key.string(), error.message()));
  }
  return tls;
}

std::shared_ptr<TlsContext> ClientTls(const std::filesystem::path& alsoTrusted) {
  auto tls = std::make_shared<TlsContext>(TlsContext::tls_client);
  // The peer's certificate is checked against the loaded ones. Failing to load some is therefore
  // only a warning: a server that cannot be verified fails its handshake.
  tls->set_verify_mode(asio::ssl::verify_peer);
  SocketStream::Error error;
  tls->set_default_verify_paths(error);
  if (!alsoTrusted.empty()) tls->load_verify_file(alsoTrusted, error);
  if (error) log::Warning("Cannot load the trusted certificates '{}': {}", alsoTrusted.string(), error.message());
  return tls;
}

// The stream keeps a reference to the socket and does not own it. `SocketStream` therefore
// declares `socket_` before `tls_`, so that the socket is built first and destroyed last.
struct SocketStream::Tls {
  Tls(asio::ip::tcp::socket& socket, std::shared_ptr<TlsContext> tls) : context(tls), stream(socket, *tls) {}

  std::shared_ptr<TlsContext> context;
  asio::ssl::stream<asio::ip::tcp::socket&> stream;
};

SocketStream::SocketStream(asio::ip::tcp::socket socket, std::shared_ptr<TlsContext> tls)
    : socket_(std::move(socket)), tls_(tls ? std::make_unique<Tls>(socket_, tls) : nullptr) {}

// Defined here because `Tls` is incomplete in the header, and `unique_ptr` needs the whole type to
// delete it.
SocketStream::~SocketStream() = default;

void SocketStream::HandshakeAsServer(std::function<void(Error)> done) { BeginHandshake(true, std::move(done)); }

void SocketStream::HandshakeAsClient(const std::string& host, std::function<void(Error)> done) {
  if (tls_) {
    // Both calls must come before the handshake. The first tells the server which host is wanted;
    // the second rejects a certificate that is valid but issued for another name.
    SSL_set_tlsext_host_name(tls_->stream.native_handle(), host.c_str());
    tls_->stream.set_verify_callback(asio::ssl::host_name_verification(host));
  }
  BeginHandshake(false, std::move(done));
}

void SocketStream::BeginHandshake(bool asServer, std::function<void(Error)> done) {
  Error ignored;
  socket_.set_option(asio::ip::tcp::no_delay(true), ignored);
  // On a plain stream `done` runs before this function returns, while with TLS it runs later from
  // the `io_context`. Callers must be ready for both.
  if (!tls_) return done({});
  tls_->stream.async_handshake(asServer ? asio::ssl::stream_base::server : asio::ssl::stream_base::client,
                               std::move(done));
}

void SocketStream::Close() {
  Error ignored;
  socket_.close(ignored);
}

// The vector only describes the memory; the caller keeps the memory itself alive until `done`
// runs. Fewer bytes than asked for may be transferred, here and in `Write`.
void SocketStream::Read(const std::vector<asio::mutable_buffer>& buffers, Transferred done) {
  if (tls_) return tls_->stream.async_read_some(buffers, std::move(done));
  socket_.async_read_some(buffers, std::move(done));
}

void SocketStream::Write(const std::vector<asio::const_buffer>& buffers, Transferred done) {
  if (tls_) return tls_->stream.async_write_some(buffers, std::move(done));
  socket_.async_write_some(buffers, std::move(done));
}

}  // namespace platform
