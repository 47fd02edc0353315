#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace server {

struct Options {
  /// Holds the database and, in `public/`, the files that are served. Created when missing.
  std::filesystem::path dataDir;
  /// The game's `assets/data`: the tables whose rules the server checks, and the built-in app configuration.
  std::filesystem::path tablesDir;
  /// HOST:PORT. Port 0 picks a free one. Any host but loopback needs a certificate.
  std::string listen = "127.0.0.1:0";
  /// PEM files. With them the server speaks TLS only.
  std::filesystem::path certificate;
  std::filesystem::path privateKey;
  /// Unless both are set, the administrative paths are off.
  std::string adminUser;
  std::string adminPassword;
};

/// The backend, running on threads of its own from construction to destruction.
///
/// It reads the date from the platform's clock. Whatever falls due (the turn of the week, the end of a guild upgrade)
/// is settled before the next request is served, so a test only has to move that clock.
class Server {
 public:
  /// Listens by the time it returns. Throws std::runtime_error, saying what to do about it, when it cannot.
  explicit Server(const Options& options);
  ~Server();

  /// Such as "http://127.0.0.1:8470": what `platform::BackendClient` opens, and the base of the HTTP paths.
  const std::string& Url() const;

 private:
  class Impl;
  std::unique_ptr<Impl> impl_;
};

/// Marks a player as a tester from their next sign-in on, whether or not a server is running on `dataDir`.
/// Throws std::runtime_error when there is no such player.
void MarkTester(const std::filesystem::path& dataDir, const std::string& playerId);

/// Leaves the mail in the JSON text `mail` for a player, who gets it at their next sign-in.
/// Throws std::runtime_error when there is no such player, or the text is not a JSON object or is longer than a game
/// takes in (`platform::MailFits`).
void SendMail(const std::filesystem::path& dataDir, const std::string& playerId, const std::string& mail);

}  // namespace server
