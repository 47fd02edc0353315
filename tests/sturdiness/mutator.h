#pragma once

#include <string>

#include "platform/json.h"
#include "sturdiness/trial.h"

/// Damages good input in a few places.
class Mutator {
 public:
  explicit Mutator(uint64_t salt = 0) : dice(salt) {}

  /// Flips, drops, repeats and inserts bytes, or cuts the end off.
  std::string Bytes(std::string bytes);
  /// Puts awkward values into cells of a CSV text.
  std::string Cells(std::string table);
  /// Keeps the document well formed, but drops, repeats and replaces what it holds.
  Json Values(Json document);
  /// The text of the document, damaged in its values and sometimes in its bytes.
  std::string Text(const Json& document);

  Dice dice;

 private:
  Json AwkwardValue();
  void ChangeOneValue(Json& value);
};
