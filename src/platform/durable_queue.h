#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace SQLite {
class Database;
}

namespace platform {

/// Requests that wait on disk for the backend, oldest first. When it is full the oldest makes room.
/// It holds reports, never progress, so a storage fault is logged and costs only those.
class DurableQueue {
 public:
  static constexpr int kCapacity = 500;

  struct Entry {
    int64_t id;
    std::string request;
  };

  /// Starts afresh when the file is damaged.
  explicit DurableQueue(const std::filesystem::path& file);
  ~DurableQueue();

  /// `player` is empty when nobody has signed in yet; whoever does next sends the request. Gives the entry's id.
  std::optional<int64_t> Add(const std::string& player, const std::string& request);
  std::optional<Entry> OldestFor(const std::string& player);
  void Remove(int64_t id);
  void Clear();

 private:
  std::unique_ptr<SQLite::Database> database_;
};

}  // namespace platform
