/*
 * Keeps requests in a SQLite table whose growing ids give their age. `Add` appends a request and
 * trims the oldest, `OldestFor` looks at the next one without taking it, and `Remove` drops it by
 * the id that either of them gave. They all run through `Attempt`, so after a database fault the
 * pointer is null and later calls do nothing and give nothing.
 */
#include "platform/durable_queue.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include "platform/log.h"

namespace platform {
namespace {

std::unique_ptr<SQLite::Database> OpenDatabase(const std::filesystem::path& file) {
  // Opening alone may not reveal a damaged file; the statements below read it and then throw,
  // which the constructor handles.
  auto database = std::make_unique<SQLite::Database>(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
  // Never wait for the disk during a frame: this survives a crash of the game, though not always one of the machine.
  database->exec(R"(PRAGMA synchronous = OFF; PRAGMA journal_mode = WAL;
      CREATE TABLE IF NOT EXISTS requests (id INTEGER PRIMARY KEY AUTOINCREMENT, player TEXT, request TEXT))");
  return database;
}

/// Runs `work` on the database, unless there is none. A fault closes the queue for this run.
template <class Work>
void Attempt(std::unique_ptr<SQLite::Database>& database, Work work) {
  try {
    if (database) work();
  } catch (const SQLite::Exception& error) {
    // Logged before the reset, since the file name comes from the database object.
    log::Warning("The queue of requests in {} failed: {}", database->getFilename(), error.what());
    database.reset();
  }
}

}  // namespace

DurableQueue::DurableQueue(const std::filesystem::path& file) {
  // The first failure removes the file, so the second try starts with an empty one. If that fails
  // too, `database_` stays null and the queue is closed from the start.
  for (int attempt = 0; attempt < 2 && !database_; ++attempt) {
    try {
      database_ = OpenDatabase(file);
    } catch (const SQLite::Exception& error) {
      log::Warning("Discarding the queue of requests in {}: {}", file.string(), error.what());
      // With an error code the removal cannot throw a filesystem error out of the constructor.
      std::error_code ignored;
      std::filesystem::remove(file, ignored);
    }
  }
}

DurableQueue::~DurableQueue() = default;

std::optional<int64_t> DurableQueue::Add(const std::string& player, const std::string& request) {
  std::optional<int64_t> id;
  Attempt(database_, [&] {
    SQLite::Statement insert(*database_, "INSERT INTO requests (player, request) VALUES (?, ?)");
    insert.bind(1, player);
    insert.bind(2, request);
    insert.exec();
    id = database_->getLastInsertRowid();
    // Ids are not reused, even after `Clear`, so this leaves at most `kCapacity` entries: adding
    // id 501 deletes id 1.
    database_->exec(fmt::format("DELETE FROM requests WHERE id <= {}", *id - kCapacity));
  });
  return id;
}

std::optional<DurableQueue::Entry> DurableQueue::OldestFor(const std::string& player) {
  std::optional<Entry> entry;
  Attempt(database_, [&] {
    // Entries without a player go to whoever asks, in one order with the player's own. Those of
    // other players stay where they are.
    SQLite::Statement oldest(*database_,
                             "SELECT id, request FROM requests WHERE player IN ('', ?) ORDER BY id LIMIT 1");
    oldest.bind(1, player);
    if (oldest.executeStep()) entry = {oldest.getColumn(0).getInt64(), oldest.getColumn(1).getString()};
  });
  return entry;
}

void DurableQueue::Remove(int64_t id) {
  // An id that is already gone, perhaps trimmed by `Add`, matches no row and is no fault.
  Attempt(database_, [&] { database_->exec(fmt::format("DELETE FROM requests WHERE id = {}", id)); });
}

void DurableQueue::Clear() {
  Attempt(database_, [&] { database_->exec("DELETE FROM requests"); });
}

}  // namespace platform
