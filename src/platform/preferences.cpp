/*
 * Keeps small values in a map in memory and carries changes to an SQLite table. Reads are answered
 * from the map. A write changes the map, marks the key as unsaved and reaches the file when the
 * outermost `Transaction` ends and calls `Save`. The one store opens on first use and lives until
 * `Close`; when its file cannot be opened, the values still work in memory and the reason waits
 * for `TakeNewFailure`.
 */
#include "platform/preferences.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>

#include <cerrno>
#include <map>
#include <memory>
#include <set>
#include <utility>

#include "platform/files.h"
#include "platform/json.h"
#include "platform/log.h"

namespace platform::preferences {
namespace {

namespace fs = std::filesystem;

constexpr int kBusyTimeoutMilliseconds = 250;

// `SQLITE_ERROR` counts as damage because `Open` runs fixed statements, which fail that way when
// the file has a `preferences` table of another shape, say without a `value` column. A locked or
// unwritable file is not damage and must stay where it is.
bool IsDamage(const SQLite::Exception& error) {
  return error.getErrorCode() == SQLITE_CORRUPT || error.getErrorCode() == SQLITE_NOTADB ||
         error.getErrorCode() == SQLITE_ERROR;
}

/// The system's own error, where there is one, says more than SQLite's.
Failure FailureOf(int code, int systemError) {
  switch (systemError) {
    case ENOSPC:
    case EFBIG:
    case EDQUOT:
      return Failure::DiskFull;
    case EACCES:
    case EPERM:
    case EROFS:
      return Failure::NotWritable;
    default:
      break;
  }
  // The low byte of an extended code is its primary code: `SQLITE_READONLY_DBMOVED` is 1032, and
  // 1032 & 0xff gives 8, `SQLITE_READONLY`.
  switch (code & 0xff) {
    case SQLITE_FULL:
      return Failure::DiskFull;
    case SQLITE_READONLY:
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
    case SQLITE_AUTH:
      return Failure::NotWritable;
    default:
      return Failure::Other;
  }
}

Json ValueOf(const SQLite::Column& column) {
  if (column.isInteger()) return column.getInt64();
  if (column.isFloat()) return column.getDouble();
  return column.getString();
}

/// All values in memory, and the file that follows them.
class Store {
 public:
  explicit Store(fs::path file) : file_(std::move(file)) {
    try {
      OpenOrSetAside();
    } catch (const std::exception& error) {
      // Writing on without having read the file would replace a good save with a new game.
      database_.reset();
      log::Error("Cannot open {}, so nothing will be saved: {}", file_.string(), error.what());
      const auto* failure = dynamic_cast<const SQLite::Exception*>(&error);
      news_ = failure ? FailureOf(failure->getExtendedErrorCode(), errno) : Failure::Other;
      failing_ = true;
    }
  }

  const Json& Get(std::string_view key) const {
    static const Json absent;
    const auto found = values_.find(key);
    return found == values_.end() ? absent : found->second;
  }

  /// A null value removes the key.
  void Set(std::string_view key, Json value) {
    // The JSON comparison finds 1 and 1.0 equal, so the types are compared too; otherwise a change
    // from integer to float would be dropped. Removing an absent key also ends here, since null
    // equals null.
    if (Get(key) == value && Get(key).type() == value.type()) return;
    unsaved_.emplace(key);
    values_[std::string(key)] = std::move(value);
  }

  void Clear() {
    // `Set` overwrites an entry with null and does not erase it, so the loop's iterator stays
    // valid.
    for (auto& [key, value] : values_) Set(key, nullptr);
  }

  /// Keys that could not be written are tried again with the next write, so the file never holds half a change.
  void Save() {
    if (!database_ || unsaved_.empty()) return;
    try {
      // An exception skips the commit, and the destructor rolls the batch back. The keys leave
      // `unsaved_` only after the commit, so the next try has all of them.
      SQLite::Transaction transaction(*database_);
      for (const std::string& key : unsaved_) Write(key, Get(key));
      transaction.commit();
      unsaved_.clear();
      failing_ = false;
      news_.reset();
    } catch (const SQLite::Exception& error) {
      // SQLite does not always keep the system's error, which the failed call has left behind.
      const int systemError = errno;
      // Only the first failure of a run is reported: fail, fail, success, fail makes two log
      // lines, for the first and the last.
      if (std::exchange(failing_, true)) return;
      log::Error("Cannot write {}: {}", file_.string(), error.what());
      const int kept = sqlite3_system_errno(database_->getHandle());
      news_ = FailureOf(error.getExtendedErrorCode(), kept != 0 ? kept : systemError);
    }
  }

  std::optional<Failure> TakeNews() { return std::exchange(news_, std::nullopt); }

 private:
  void OpenOrSetAside() {
    try {
      Open();
    } catch (const SQLite::Exception& error) {
      if (!IsDamage(error)) throw;
      const fs::path aside = SetAside();
      log::Warning("{} is damaged ({}) and was set aside as {}", file_.string(), error.what(), aside.string());
      Open();
      // Whatever could still be read is carried over to the new file.
      for (const auto& [key, value] : values_) unsaved_.insert(key);
      Save();
    }
  }

  void Open() {
    database_ = std::make_unique<SQLite::Database>(file_.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE,
                                                   kBusyTimeoutMilliseconds);
    // A new file has nothing to lose, and waiting for the disk would slow the first start.
    const bool isNew = fs::file_size(file_) == 0;
    if (isNew) database_->exec("PRAGMA synchronous = OFF");
    database_->exec("PRAGMA journal_mode = WAL");
    // `value` has no declared type, so SQLite keeps the kind of what is stored: the text "1" stays
    // a text and 1.0 stays a float.
    database_->exec("CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value NOT NULL)");
    database_->exec("PRAGMA synchronous = NORMAL");
    SQLite::Statement rows(*database_, "SELECT key, value FROM preferences");
    while (rows.executeStep()) values_[rows.getColumn(0).getString()] = ValueOf(rows.getColumn(1));
    // The rows are read before this check, so `values_` already holds them when the exception
    // makes `OpenOrSetAside` start a new file. The code thrown must be one that `IsDamage`
    // accepts.
    if (!isNew && database_->execAndGet("PRAGMA quick_check(1)").getString() != "ok") {
      throw SQLite::Exception("it fails the integrity check", SQLITE_CORRUPT);
    }
  }

  // Takes the first free name, such as `prefs.db.damaged-2` when `prefs.db.damaged-1` exists. The
  // journal files move along under matching names; left behind, they would lie beside the new
  // database.
  fs::path SetAside() {
    // Closing would otherwise fold the journal into the damaged file.
    if (database_) sqlite3_db_config(database_->getHandle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    database_.reset();
    std::string aside;
    for (int n = 1; fs::exists(aside = fmt::format("{}.damaged-{}", file_.string(), n)); ++n) {
    }
    for (const char* ending : {"", "-wal", "-shm"}) {
      if (fs::exists(file_.string() + ending)) fs::rename(file_.string() + ending, aside + ending);
    }
    return aside;
  }

  // Takes null, a string or a number. Any other kind would leave the second parameter unbound,
  // hence NULL, and the NOT NULL column would fail the whole batch; the free function `Set`
  // converts such values first.
  void Write(const std::string& key, const Json& value) {
    SQLite::Statement statement(*database_, value.is_null() ? "DELETE FROM preferences WHERE key = ?"
                                                            : "REPLACE INTO preferences VALUES (?, ?)");
    statement.bind(1, key);
    if (value.is_string()) statement.bindNoCopy(2, value.get_ref<const std::string&>());
    if (value.is_number_integer()) statement.bind(2, json::AsInt64(value));
    if (value.is_number_float()) statement.bind(2, json::AsDouble(value));
    statement.exec();
  }

  fs::path file_;
  std::unique_ptr<SQLite::Database> database_;
  std::map<std::string, Json, std::less<>> values_;
  // Keys changed since the last commit. One that is set three times in a transaction is written
  // once, with its last value.
  std::set<std::string> unsaved_;
  bool failing_ = false;
  std::optional<Failure> news_;
};

std::unique_ptr<Store> openStore;
int openTransactions = 0;

// A store that failed to open is kept as well, so opening is not tried again until `Close` has
// dropped it.
Store& TheStore() {
  if (!openStore) openStore = std::make_unique<Store>(DataFolder() / "prefs.db");
  return *openStore;
}

const Json& Number(std::string_view key) {
  static const Json none;
  const Json& value = TheStore().Get(key);
  return value.is_number() ? value : none;
}

}  // namespace

bool HasKey(std::string_view key) { return !TheStore().Get(key).is_null(); }

std::string GetString(std::string_view key, std::string_view fallback) {
  const Json& value = TheStore().Get(key);
  return value.is_string() ? value.get<std::string>() : std::string(fallback);
}

int GetInt(std::string_view key, int fallback) { return json::AsInt(Number(key), fallback); }
int64_t GetInt64(std::string_view key, int64_t fallback) { return json::AsInt64(Number(key), fallback); }
double GetDouble(std::string_view key, double fallback) { return json::AsDouble(Number(key), fallback); }
bool GetBool(std::string_view key, bool fallback) { return json::AsBool(Number(key), fallback); }

void SetString(std::string_view key, std::string_view value) { Set(key, value); }
void SetInt(std::string_view key, int64_t value) { Set(key, value); }
void SetDouble(std::string_view key, double value) { Set(key, value); }
void SetBool(std::string_view key, bool value) { Set(key, value); }

Json Get(std::string_view key) { return TheStore().Get(key); }

void Set(std::string_view key, const Json& value) {
  // Makes a lone write save itself, as the count goes 0, 1, 0. Inside a caller's transaction it
  // goes 1, 2, 1, and saving waits for the outer one.
  const Transaction transaction;
  if (value.is_boolean()) return TheStore().Set(key, value.get<bool>() ? 1 : 0);
  // Objects and arrays are stored as printed JSON, so they read back as a string that the caller
  // has to parse.
  TheStore().Set(key, value.is_structured() ? Json(json::Print(value)) : value);
}

void DeleteKey(std::string_view key) { Set(key, nullptr); }

void DeleteAll() {
  const Transaction transaction;
  TheStore().Clear();
}

Transaction::Transaction() { ++openTransactions; }

Transaction::~Transaction() {
  // This also runs when an exception ends the transaction: the values set until then are saved,
  // not undone. A store that was never opened is not opened for this.
  if (--openTransactions == 0 && openStore) openStore->Save();
}

std::optional<Failure> TakeNewFailure() { return openStore ? openStore->TakeNews() : std::nullopt; }

void Close() {
  // Gives keys whose write failed one last try; what fails again is lost with the store.
  if (openStore) openStore->Save();
  openStore.reset();
}

}  // namespace platform::preferences
