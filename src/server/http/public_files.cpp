/*
 * Serves downloads from a public folder, with the server's own tables as a fallback for the
 * configuration and the sheets. Get chooses the candidates by path, and Read either gives a
 * finished response or nothing, so that the next candidate can be tried. A path that no candidate
 * serves ends in a 404.
 */
#include "server/http/public_files.h"

#include <algorithm>
#include <map>
#include <optional>

#include "platform/files.h"
#include "platform/json.h"
#include "server/http/forms.h"

namespace server {
namespace {

namespace fs = std::filesystem;

constexpr std::uintmax_t kMaxFileBytes = 16 << 20;

std::string ContentType(const fs::path& file) {
  static const std::map<fs::path, std::string> kTypes = {{".json", "application/json"},
                                                         {".csv", "text/csv; charset=utf-8"},
                                                         {".zip", "application/zip"},
                                                         {".png", "image/png"},
                                                         {".jpg", "image/jpeg"}};
  const auto found = kTypes.find(file.extension());
  return found == kTypes.end() ? "application/octet-stream" : found->second;
}

/// The file `name` of `folder`, unless dots or links lead out of it.
std::optional<HttpResponse> Read(const fs::path& folder, const std::string& name) {
  // The system's file calls end a name at a zero byte, so they would open another name than the
  // one given.
  if (name.find('\0') != std::string::npos) return std::nullopt;
  std::error_code error;
  const fs::path root = fs::canonical(folder, error);
  if (error) return std::nullopt;
  // relative_path drops the leading slash; joined with an absolute path, `root` would be replaced
  // by it. canonical resolves dots and links and fails for a file that does not exist.
  const fs::path file = fs::canonical(root / fs::path(name).relative_path(), error);
  // The paths are compared step by step and not as text, so /srv/public does not pass for a file
  // inside /srv/pub.
  if (error || std::ranges::mismatch(root, file).in1 != root.end()) return std::nullopt;
  // A failing file_size returns the largest possible number, so that case is refused here too.
  if (!fs::is_regular_file(file, error) || fs::file_size(file, error) > kMaxFileBytes) return std::nullopt;

  std::optional<std::string> content = platform::ReadFile(file);
  if (!content) return std::nullopt;
  return HttpResponse{200, ContentType(file), std::move(*content)};
}

}  // namespace

PublicFiles::PublicFiles(fs::path folder, fs::path tablesDir)
    : folder_(std::move(folder)), tablesDir_(std::move(tablesDir)) {
  // The folder is created if need be, and a failure throws. tablesDir_ is not created; if it is
  // missing, Read finds nothing there.
  fs::create_directories(folder_);
}

HttpResponse PublicFiles::Get(const std::string& path, const std::string& query) const {
  if (path == "/hotapp/") return Read(folder_, "hotapp.json").value_or(JsonResponse({{"HotApp", Json::array()}}));

  std::optional<HttpResponse> file = Read(folder_, path);
  if (path.starts_with("/config/android/")) {
    // Any path under this prefix gets a configuration: the file of that very name, else the
    // folder's config.json, else the one among the tables.
    if (!file) file = Read(folder_, "config.json");
    if (!file) file = Read(tablesDir_, "config_android.json");
  } else if (path == "/sheets") {
    // The sheet's number names the file, so gid=12 asks for 12.csv, and a copy in the public
    // folder takes the place of the server's own table.
    const std::string sheet = platform::json::GetString(ParseForm(query), "gid") + ".csv";
    file = Read(folder_ / "sheets", sheet);
    if (!file) file = Read(tablesDir_, sheet);
  }
  return file ? std::move(*file) : ErrorResponse(404, "Not found.");
}

}  // namespace server
