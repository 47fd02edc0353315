// orvalis-server: hosts the backend for several players, and marks testers and sends mail beside it.

#include <fmt/format.h>
#include <sys/resource.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdlib>

#include "platform/files.h"
#include "server/server.h"

namespace {

// An unset variable reads as empty, since a std::string cannot be made from a null pointer.
std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

/// Every player holds a socket, and the usual soft limit is a thousand.
void AllowManySockets() {
  rlimit limit{};
  if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return;
  // A process may raise its soft limit up to the hard one without privileges. If either call
  // fails, the server runs with the limit it has.
  limit.rlim_cur = limit.rlim_max;
  setrlimit(RLIMIT_NOFILE, &limit);
}

void ServeUntilStopped(server::Options options) {
  options.tablesDir = platform::AssetFolder() / "data";
  options.adminUser = Environment("ORVALIS_ADMIN_USER");
  options.adminPassword = Environment("ORVALIS_ADMIN_PASSWORD");
  AllowManySockets();

  // Blocked before the server's threads start, so that they inherit the mask and only this thread hears the signals.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGTERM);
  sigaddset(&stopSignals, SIGINT);
  // `sigwait` needs the signals blocked. Unblocked, their default action would end the process
  // without running the server's destructor.
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

  const server::Server running(options);
  // Prints the server's own URL rather than the option, because port 0 leaves the choice of port
  // to the system.
  fmt::print("listening on {}\n", running.Url());
  // Output to a pipe is buffered, so without this a program waiting for the address would not see
  // it while `sigwait` blocks.
  std::fflush(stdout);
  int signal = 0;
  sigwait(&stopSignals, &signal);
}

}  // namespace

int main(int argc, char** argv) {
  server::Options options{.listen = "127.0.0.1:8470"};
  std::string player;
  std::string mailFile;

  CLI::App app(
      "Hosts the backend of Orvalis. ORVALIS_ADMIN_USER and ORVALIS_ADMIN_PASSWORD turn the administrative paths on.");
  app.add_option("--data-dir", options.dataDir, "Holds the database, and the served files in public/")->required();
  app.add_option("--listen", options.listen, "HOST:PORT; port 0 picks a free one")->capture_default_str();
  auto* certificate = app.add_option("--cert", options.certificate, "Certificate chain (PEM), needed beyond loopback");
  app.add_option("--key", options.privateKey, "Its private key (PEM)")->needs(certificate);
  // Together with the line above, this makes each option require the other. It comes second
  // because `--key` must exist before it can be named.
  certificate->needs("--key");
  // `fallthrough` lets `--data-dir` stand after the subcommand's name as well as before it.
  auto* tester = app.add_subcommand("tester", "Marks a tester's account")->fallthrough();
  tester->add_option("PLAYER_ID", player)->required();
  auto* mail = app.add_subcommand("mail", "Sends the mail in a JSON file")->fallthrough();
  mail->add_option("PLAYER_ID", player)->required();
  mail->add_option("FILE", mailFile)->required()->check(CLI::ExistingFile);
  // Returns from `main` by itself on `--help` or a bad command line.
  CLI11_PARSE(app, argc, argv);

  try {
    if (*tester) {
      server::MarkTester(options.dataDir, player);
    } else if (*mail) {
      server::SendMail(options.dataDir, player, platform::ReadFile(mailFile).value_or(""));
    } else {
      // Without a subcommand the program serves, and gets past this call once a stop signal has
      // come and the server has been destroyed.
      ServeUntilStopped(options);
    }
  } catch (const std::exception& error) {
    fmt::print(stderr, "orvalis-server: {}\n", error.what());
    return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}
