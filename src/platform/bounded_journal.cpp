/*
 * Appends one line for each record and checks the size before writing, so the line that would pass
 * the limit opens the new file.
 */
#include "platform/bounded_journal.h"

#include "platform/clock.h"
#include "platform/files.h"
#include "platform/json.h"

namespace platform {

BoundedJournal::BoundedJournal(std::filesystem::path file, uintmax_t maxSize)
    : file_(std::move(file)), maxSize_(maxSize) {}

void BoundedJournal::Add(std::string_view type, const Json& details) const {
  Json record = {{"time", clock::UtcNow().ToIso()}, {"type", type}};
  // Details with a "time" or "type" of their own replace the values above.
  record.update(json::AsObject(details));
  const std::string line = json::Print(record) + "\n";

  std::error_code error;
  const uintmax_t size = std::filesystem::file_size(file_, error);
  // A missing file gives an error and no usable size, so it is simply created below.
  if (!error && size + line.size() > maxSize_) std::filesystem::rename(file_, file_.string() + ".old", error);
  AppendToFile(file_, line);
}

}  // namespace platform
