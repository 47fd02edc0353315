/*
 * Wraps one SQLite database: opens or creates it, sets up its tables, and runs SQL with JSON
 * values going in and coming out. All statements but the setup and the rollback go through `Bind`,
 * which prepares each SQL text once and keeps it. `Value` builds on `Row` and `Row` on `Rows`, so
 * results are copied out completely before a caller sees them.
 */
#include "server/store.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/format.h>

#include "platform/json.h"

namespace server {
namespace {

// How long a statement waits for a lock that another connection holds, such as a command that
// works beside a running server, before it fails.
constexpr int kBusyTimeoutMs = 5000;

/// Times are milliseconds since 1970 UTC.
constexpr const char* kSchema = R"(
BEGIN IMMEDIATE;

CREATE TABLE IF NOT EXISTS players (
  id TEXT PRIMARY KEY,
  deviceHash TEXT UNIQUE,
  userName TEXT UNIQUE COLLATE NOCASE,
  passwordHash TEXT,
  displayName TEXT NOT NULL DEFAULT '',
  flag TEXT NOT NULL DEFAULT '',
  tester INTEGER NOT NULL DEFAULT 0,
  firstAppVersion TEXT,
  pushId TEXT,
  inviteCode TEXT UNIQUE,
  -- Not part of the membership, so that changing clans does not end the wait.
  nextFreeTask INTEGER NOT NULL DEFAULT 0);

CREATE TABLE IF NOT EXISTS saves (
  player TEXT PRIMARY KEY,
  version INTEGER NOT NULL,
  copyId TEXT NOT NULL,
  gems TEXT NOT NULL,
  maxPlanet INTEGER NOT NULL,
  maxDistance TEXT NOT NULL,
  aliens INTEGER NOT NULL,
  document TEXT NOT NULL);

-- A board is a week's number, or -1 for all time.
CREATE TABLE IF NOT EXISTS scores (
  board INTEGER, player TEXT, score REAL NOT NULL, reachedAt INTEGER NOT NULL, PRIMARY KEY (board, player));
CREATE INDEX IF NOT EXISTS scoresByRank ON scores (board, score DESC, reachedAt, player);
CREATE TABLE IF NOT EXISTS scoreKeys (player TEXT, key TEXT, score REAL NOT NULL, PRIMARY KEY (player, key));
-- The week in which a key last counted. A key without one is older than last week.
CREATE TABLE IF NOT EXISTS scoreKeyWeeks (player TEXT, key TEXT, week INTEGER NOT NULL, PRIMARY KEY (player, key));
-- For a key that a device numbers: the device's newest number and what it counted. Its lower numbers count nothing.
CREATE TABLE IF NOT EXISTS scoreSeries (
  player TEXT, series TEXT, number INTEGER NOT NULL, score REAL NOT NULL, PRIMARY KEY (player, series));
CREATE TABLE IF NOT EXISTS weeks (week INTEGER PRIMARY KEY, rewarded INTEGER NOT NULL DEFAULT 0);

CREATE TABLE IF NOT EXISTS mail (id INTEGER PRIMARY KEY, player TEXT NOT NULL, sentAt INTEGER NOT NULL, mail TEXT NOT NULL);
CREATE INDEX IF NOT EXISTS mailByPlayer ON mail (player, sentAt);

CREATE TABLE IF NOT EXISTS invites (
  guest TEXT PRIMARY KEY,
  inviter TEXT NOT NULL,
  guestPaid INTEGER NOT NULL DEFAULT 0,
  inviterPaid INTEGER NOT NULL DEFAULT 0);
CREATE INDEX IF NOT EXISTS invitesByInviter ON invites (inviter);

CREATE TABLE IF NOT EXISTS clans (
  id TEXT PRIMARY KEY,
  name TEXT NOT NULL,
  notice TEXT NOT NULL,
  badge INTEGER NOT NULL,
  isPrivate INTEGER NOT NULL,
  password TEXT NOT NULL,
  capacity INTEGER NOT NULL,
  expansions INTEGER NOT NULL DEFAULT 0,
  level INTEGER NOT NULL DEFAULT 1,
  energy INTEGER NOT NULL DEFAULT 0,
  resting INTEGER NOT NULL DEFAULT 0,
  lastFinish INTEGER NOT NULL DEFAULT 0,
  upgradeBegin INTEGER NOT NULL DEFAULT 0,
  upgradeFinish INTEGER NOT NULL DEFAULT 0,
  phaseEnd INTEGER AS (iif(resting, upgradeBegin, upgradeFinish)));
CREATE INDEX IF NOT EXISTS clansByRank ON clans (level DESC, energy DESC);
CREATE INDEX IF NOT EXISTS clansByPhaseEnd ON clans (phaseEnd);
CREATE TABLE IF NOT EXISTS clanBadges (clan TEXT REFERENCES clans ON DELETE CASCADE, badge INTEGER, PRIMARY KEY (clan, badge));

CREATE TABLE IF NOT EXISTS members (
  player TEXT PRIMARY KEY,
  clan TEXT NOT NULL REFERENCES clans ON DELETE CASCADE,
  role INTEGER NOT NULL,
  taskOpen INTEGER NOT NULL DEFAULT 0,
  tasks INTEGER NOT NULL DEFAULT 0,
  paidTasks INTEGER NOT NULL DEFAULT 0,
  contribution INTEGER NOT NULL DEFAULT 0,
  totalTasks INTEGER NOT NULL DEFAULT 0,
  totalContribution INTEGER NOT NULL DEFAULT 0);
CREATE INDEX IF NOT EXISTS membersByClan ON members (clan);

CREATE TABLE IF NOT EXISTS chat (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  clan TEXT NOT NULL REFERENCES clans ON DELETE CASCADE,
  sender TEXT NOT NULL,
  senderName TEXT NOT NULL,
  senderFlag TEXT NOT NULL,
  message TEXT NOT NULL,
  sentAt INTEGER NOT NULL);
CREATE INDEX IF NOT EXISTS chatByClan ON chat (clan);

CREATE TABLE IF NOT EXISTS reports (
  id INTEGER PRIMARY KEY, player TEXT NOT NULL, key TEXT, code TEXT NOT NULL, receivedAt INTEGER NOT NULL, report TEXT NOT NULL,
  UNIQUE (player, key));
CREATE INDEX IF NOT EXISTS reportsByPlayer ON reports (player);

CREATE TABLE IF NOT EXISTS forms (id INTEGER PRIMARY KEY, kind TEXT NOT NULL, receivedAt INTEGER NOT NULL, fields TEXT NOT NULL);

COMMIT;
)";

// The type comes from the stored value, not from the column's declaration. Booleans were bound as
// 1 or 0 and so come back as integers.
Json ToJson(const SQLite::Column& column) {
  if (column.isInteger()) return column.getInt64();
  if (column.isFloat()) return column.getDouble();
  if (column.isNull()) return nullptr;
  return column.getString();
}

}  // namespace

Store::Store(const std::filesystem::path& dataDir) {
  const std::filesystem::path file = dataDir / "backend.db";
  try {
    // SQLite creates a missing file but not a missing folder.
    std::filesystem::create_directories(dataDir);
    database_ =
        std::make_unique<SQLite::Database>(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, kBusyTimeoutMs);
    // Set before WAL mode is turned on, because SQLite gives its side files the permissions of the
    // database file.
    std::filesystem::permissions(file, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    // With WAL, FULL flushes the log at each commit, which is what lets an answer sent after
    // COMMIT count as durable. Foreign keys are off by default in SQLite and set per connection;
    // without them ON DELETE CASCADE does nothing. The setting has no effect inside a transaction,
    // so it comes before the schema.
    database_->exec("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; PRAGMA foreign_keys = ON");
    database_->exec("PRAGMA temp_store = MEMORY");
    // Runs at every start. IF NOT EXISTS makes that harmless, but it also means that a column
    // added to a CREATE TABLE does not reach a table that already exists.
    database_->exec(kSchema);
  } catch (const std::runtime_error& error) {
    throw std::runtime_error(
        fmt::format("Cannot open the backend's database {}: {}. Check the folder's permissions, or "
                    "restore the file from a backup.",
                    file.string(), error.what()));
  }
}

Store::~Store() = default;

// Gives the number of rows changed, which has a meaning only after INSERT, UPDATE or DELETE. A
// statement that yields rows makes `exec` throw, so queries belong in `Rows`, `Row` or `Value`.
int Store::Run(std::string_view sql, Arguments arguments) { return Bind(sql, arguments).exec(); }

// An empty result is an empty array, not null. Stepping to the end also finishes the statement, so
// it holds no read open.
Json Store::Rows(std::string_view sql, Arguments arguments) {
  SQLite::Statement& statement = Bind(sql, arguments);
  Json rows = Json::array();
  while (statement.executeStep()) {
    Json::object_t row;
    row.reserve(statement.getColumnCount());
    for (int i = 0; i < statement.getColumnCount(); ++i) {
      // Appends without looking for an equal name, so the columns of a query need distinct names.
      // The members keep the order of the columns, which `Value` relies on.
      row.emplace_back(statement.getColumnName(i), ToJson(statement.getColumn(i)));
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

// Null when there is no row. Further rows are read and dropped, so a query that can match many
// should limit itself.
Json Store::Row(std::string_view sql, Arguments arguments) {
  Json rows = Rows(sql, arguments);
  return rows.empty() ? Json() : std::move(rows.front());
}

// Takes the first column of the first row. No row and a stored NULL both give null: the version of
// a player without a save is null, not 0.
Json Store::Value(std::string_view sql, Arguments arguments) {
  Json row = Row(sql, arguments);
  return row.is_null() ? Json() : std::move(row.front());
}

// `tryExec` returns an error code instead of throwing, so this may be called even when BEGIN
// failed and there is no transaction to end.
void Store::RollBack() noexcept { database_->tryExec("ROLLBACK"); }

// The SQL text is the key of a cache that is not emptied here, so values should be passed as
// arguments: writing them into the text would add a statement for each new value. The returned
// statement is shared, and the next call with the same text resets it.
SQLite::Statement& Store::Bind(std::string_view sql, Arguments arguments) {
  auto found = statements_.find(sql);
  if (found == statements_.end()) {
    found = statements_.emplace(sql, std::make_unique<SQLite::Statement>(*database_, std::string(sql))).first;
  }
  SQLite::Statement& statement = *found->second;
  // A statement must be reset before it can be bound again. A reset reports the error of the
  // previous run once more, and `tryReset` keeps that old error from failing this call.
  statement.tryReset();
  int index = 0;
  // SQLite numbers its parameters from 1. A reset keeps the old bindings, so an argument left out
  // would silently reuse the value of the previous call.
  for (const Json& argument : arguments) {
    ++index;
    if (argument.is_string()) {
      statement.bind(index, argument.get_ref<const std::string&>());
    } else if (argument.is_number_float()) {
      statement.bind(index, argument.get<double>());
    } else if (argument.is_boolean()) {
      statement.bind(index, argument.get<bool>() ? 1 : 0);
    } else if (argument.is_null()) {
      statement.bind(index);
    } else {
      // Integers end up here. An array or an object does too, and throws, so it has to be printed
      // to text before it is passed.
      statement.bind(index, argument.get<int64_t>());
    }
  }
  return statement;
}

}  // namespace server
