/*
 * Finds the running program and starts others, handing a child an optional channel as its standard
 * input and output.
 */
#include "driver/child_process.h"

#include <spawn.h>
#include <unistd.h>

#include <cstring>

#include "driver/driver_error.h"

std::filesystem::path ThisProgram() { return std::filesystem::read_symlink("/proc/self/exe"); }

pid_t SpawnProcess(const std::filesystem::path& program, std::vector<std::string> arguments, int channel) {
  arguments.insert(arguments.begin(), program.string());
  std::vector<char*> argv;
  // These pointers refer into the arguments, which must not grow or move from here until the
  // spawn.
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (channel >= 0) {
    posix_spawn_file_actions_adddup2(&actions, channel, STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, channel, STDOUT_FILENO);
  }
  pid_t pid = 0;
  const int error = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // posix_spawn returns its error code instead of setting errno.
  if (error != 0) throw DriverError("cannot start {}: {}", program.string(), std::strerror(error));
  return pid;
}
