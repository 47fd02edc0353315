#pragma once

#include <filesystem>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "platform/files.h"

/// What the first group of `pattern` matches anywhere in the game's sources. For speed, only lines that hold `hint`
/// are searched.
inline std::set<std::string> NamedInSources(std::string_view hint, const std::regex& pattern) {
  namespace fs = std::filesystem;
  const fs::path sources = fs::canonical(platform::AssetFolder() / "data") / "../../src";
  std::set<std::string> names;
  for (const auto& file : fs::recursive_directory_iterator(sources)) {
    if (!file.is_regular_file()) continue;
    std::istringstream lines(platform::ReadFile(file.path()).value());
    for (std::string line; std::getline(lines, line);) {
      if (line.find(hint) == line.npos) continue;
      for (std::sregex_iterator match(line.begin(), line.end(), pattern), end; match != end; ++match) {
        names.insert((*match)[1]);
      }
    }
  }
  return names;
}
