#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "framework/behaviour.h"

/// Fetches the sheets of the developers' spreadsheet, one after the other, over the tables in the data folder. The game
/// reads them at its next start.
class CSVDownloader final : public Tarnwell::SceneBehaviour {
 public:
  void downLoadAll();

  /// How many sheets of this run did not arrive or could not be written. Their tables stay as they were.
  int Failures() const { return failures_; }

  /// Hears how many sheets have been handled, failed ones included.
  std::function<void(int count)> actionDownloadProgress;
  /// Each file's name, and its sheet.
  std::vector<std::pair<std::string, std::string>> files;

 protected:
  void OnBegin() override;

 private:
  void ContinueFrom(size_t done);

  int failures_ = 0;
};
