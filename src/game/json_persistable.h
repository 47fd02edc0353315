#pragma once

#include "platform/json_fwd.h"

/// Something that is a part of the saved game.
class IJsonPersistable {
 public:
  virtual ~IJsonPersistable() = default;

  /// `json` is null when the save has nothing for this object, and may hold anything at all: loading never throws.
  virtual void loadJson(const Json& json) = 0;

  /// Not const, because some objects note the moment at which they are saved.
  virtual Json dumpJson() = 0;
};
