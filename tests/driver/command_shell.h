#pragma once

#include <string_view>

#include "platform/json.h"

class Driver;

/// The driver's commands as lines of text, for `orvalis-drive`.
class CommandShell {
 public:
  explicit CommandShell(Driver& driver) : driver_(driver) {}

  /// Answers {"ok":true, ...} or {"ok":false, "error":"..."}; never throws.
  Json Execute(std::string_view line);

  bool HasQuit() const { return hasQuit_; }

 private:
  Driver& driver_;
  bool hasQuit_ = false;
};
