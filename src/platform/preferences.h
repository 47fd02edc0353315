#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/json_fwd.h"

/// Small values that outlive the process, kept in `prefs.db` in the data folder. Main thread only.
///
/// A write is stored before it returns. If it fails, it is logged and the last good value stays on the disk. A key that
/// is absent, or holds a text where a number is asked for or the reverse, reads as the fallback.
namespace platform::preferences {

bool HasKey(std::string_view key);

std::string GetString(std::string_view key, std::string_view fallback = {});
int GetInt(std::string_view key, int fallback = 0);
int64_t GetInt64(std::string_view key, int64_t fallback = 0);
double GetDouble(std::string_view key, double fallback = 0);
/// Booleans are kept as the numbers 1 and 0.
bool GetBool(std::string_view key, bool fallback = false);

void SetString(std::string_view key, std::string_view value);
void SetInt(std::string_view key, int64_t value);
void SetDouble(std::string_view key, double value);
void SetBool(std::string_view key, bool value);

/// The value of whatever kind it is: a string, a number, or null when the key is absent.
Json Get(std::string_view key);
/// Takes a string, a number or a boolean.
void Set(std::string_view key, const Json& value);

void DeleteKey(std::string_view key);
void DeleteAll();

/// The writes made while one of these lives are stored together when it ends: all of them or none. They may nest.
class Transaction {
 public:
  Transaction();
  ~Transaction();
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;
};

/// Why the file cannot be written.
enum class Failure { DiskFull, NotWritable, Other };

/// Why writing has begun to fail, once for each run of failed writes: the file could not be opened, or a write failed
/// for the first time since the file was opened or since a write succeeded. Nothing once that has been taken, or once a
/// write has succeeded again.
std::optional<Failure> TakeNewFailure();

/// Closes the file; the next use opens it again. `platform::Stop` calls this.
void Close();

}  // namespace platform::preferences
