#pragma once

enum class LootType { SC, HC, Alien };

/// One entry of what exploring a planet yields.
struct LootData {
  LootData(LootType type, double count, int paraId = 0) : type(type), paraId(paraId), count(count) {}

  LootType type;
  /// The alien's id in an `Alien` entry.
  int paraId;
  double count;
};
