#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <functional>

namespace bench {

/// Runs `body` in a copy of this process, since the game's state is static and a process plays only once. Returns the
/// body's exit code, or 1 when it crashed. The caller must not have started the game or any thread.
inline int InOwnProcess(const std::function<int()>& body) {
  std::fflush(stdout);
  const pid_t child = fork();
  if (child == 0) std::exit(body());
  int status = -1;
  if (child > 0) waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}

}  // namespace bench
