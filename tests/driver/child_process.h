#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

/// The path of the running program. The others lie beside it.
std::filesystem::path ThisProgram();

/// Starts `program`, with its standard input and output on `channel` unless that is -1. Throws `DriverError`.
pid_t SpawnProcess(const std::filesystem::path& program, std::vector<std::string> arguments, int channel = -1);
