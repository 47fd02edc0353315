#pragma once

#include <filesystem>
#include <string>

#include "server/transport.h"

namespace server {

/// Answers every GET: from one folder and never from outside it, or else with what the game was built with.
///
/// | path                                   | file in the folder             | without it               |
/// |----------------------------------------|--------------------------------|--------------------------|
/// | /config/android/CHANNEL/VERSION.json   | that path, else `config.json`  | the built-in one         |
/// | /hotapp/                               | `hotapp.json`                  | an empty list            |
/// | /sheets?gid=SHEET                      | `sheets/SHEET.csv`             | the table of that name   |
/// | any other, such as a data package's    | that path                      | not found                |
class PublicFiles {
 public:
  PublicFiles(std::filesystem::path folder, std::filesystem::path tablesDir);

  /// `path` is decoded, `query` is not.
  HttpResponse Get(const std::string& path, const std::string& query) const;

 private:
  std::filesystem::path folder_;
  std::filesystem::path tablesDir_;
};

}  // namespace server
