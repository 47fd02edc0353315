#pragma once

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "platform/files.h"

namespace test {

/// The program `orvalis-server`, running as a child. It never outlives its parent.
class ServerProcess {
 public:
  /// Returns once the server listens, or once a command has ended.
  explicit ServerProcess(const std::filesystem::path& dataDir,
                         std::vector<std::string> arguments = {"--listen", "127.0.0.1:0"}) {
    arguments.insert(arguments.begin(),
                     {platform::AssetFolder().parent_path() / "bin/orvalis-server", "--data-dir", dataDir});
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    int output[2];
    if (pipe2(output, O_CLOEXEC) != 0 || (id_ = fork()) < 0) throw std::runtime_error("Cannot start the server");
    if (id_ == 0) {
      prctl(PR_SET_PDEATHSIG, SIGKILL);
      dup2(output[1], STDOUT_FILENO);
      execv(argv[0], argv.data());
      _exit(127);
    }
    close(output[1]);
    std::string line;
    for (char c; read(output[0], &c, 1) == 1 && c != '\n';) line += c;
    close(output[0]);
    constexpr std::string_view kReady = "listening on ";
    if (line.starts_with(kReady)) url_ = line.substr(kReady.size());
  }

  ~ServerProcess() { End(SIGKILL); }
  ServerProcess(const ServerProcess&) = delete;
  ServerProcess& operator=(const ServerProcess&) = delete;

  const std::string& Url() const { return url_; }
  pid_t Id() const { return id_; }

  /// Sends `signal`, unless it is 0, and gives the exit code; -1 when a signal ended the process.
  int End(int signal = 0) {
    if (id_ == 0) return -1;
    kill(id_, signal);
    int status = 0;
    waitpid(std::exchange(id_, 0), &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

 private:
  pid_t id_ = 0;
  std::string url_;
};

}  // namespace test
