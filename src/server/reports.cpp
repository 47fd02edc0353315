/*
 * Stores the reports that players' games send and the forms passed to AddForm, both as printed
 * JSON. Each insert is followed by a delete of the oldest rows beyond a fixed number, so neither
 * table needs a separate clean-up.
 */
#include "server/features.h"

namespace server::reports {
namespace {

constexpr size_t kMaxReportBytes = 32 << 10;
constexpr int kReportsKeptPerPlayer = 1000;
constexpr int kFormsKeptPerKind = 1000;

/// A report that comes again under the same key is not kept twice.
Json Add(Call& call, const Json& report) {
  const std::string text = json::Print(report);
  Require(text.size() <= kMaxReportBytes, refusal::kTooLarge);
  const std::string key = call.Tag("key");
  // An empty key becomes null, since SQLite lets a unique index hold many nulls; reports without a
  // key are thus all kept.
  call.store.Run(
      "INSERT OR IGNORE INTO reports (player, key, code, receivedAt, report) VALUES (?, nullif(?, ''), ?, ?, ?)",
      {call.player, key, call.request["code"], call.world.now, text});
  // LIMIT -1 means no limit in SQLite, so with 1001 reports the offset skips the newest 1000 and
  // the oldest goes.
  call.store.Run(R"(DELETE FROM reports WHERE id IN
                    (SELECT id FROM reports WHERE player = ? ORDER BY id DESC LIMIT -1 OFFSET ?))",
                 {call.player, kReportsKeptPerPlayer});
  return {};
}

}  // namespace

Json AddLog(Call& call) { return Add(call, call.Object("Log")); }
Json AddDeviceInfo(Call& call) { return Add(call, call.Object("Info")); }

void AddForm(World& world, const std::string& kind, const Json& fields) {
  world.store.Run("INSERT INTO forms (kind, receivedAt, fields) VALUES (?, ?, ?)",
                  {kind, world.now, json::Print(fields)});
  world.store.Run(
      "DELETE FROM forms WHERE id IN (SELECT id FROM forms WHERE kind = ? ORDER BY id DESC LIMIT -1 OFFSET ?)",
      {kind, kFormsKeptPerKind});
}

}  // namespace server::reports
