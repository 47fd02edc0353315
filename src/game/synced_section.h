#pragma once

#include "game/json_persistable.h"
#include "platform/json_fwd.h"

/// A section of the saved game that the backend keeps a copy of.
class SyncedSection : public IJsonPersistable {
 public:
  /// `key` is one of the `Config::KEY_D_` constants.
  explicit SyncedSection(const char* key) : key_(key) {}

  /// The section as an entry of the full upload.
  Json JObjOfSync();

  /// Has this section uploaded, after whatever waits.
  void SyncDataToServer();

 private:
  const char* key_;
};
