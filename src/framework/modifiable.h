#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/json.h"
#include "platform/number_text.h"

namespace Tarnwell {

/// The ways in which modifiers fold into a value.
namespace Aggregate {

inline constexpr auto Product = [](auto accumulated, auto modifier) { return accumulated * modifier; };
/// For bonuses given as fractions: 0.2 adds a fifth.
inline constexpr auto ProductOfOnePlus = [](auto accumulated, auto modifier) { return accumulated * (1 + modifier); };
inline constexpr auto Sum = [](auto accumulated, auto modifier) { return accumulated + modifier; };

}  // namespace Aggregate

class IModifiable {
 public:
  virtual ~IModifiable() = default;
  virtual void UpdateModifiedValues() = 0;
};

/// A base value bent by any number of sources, each of which keeps one modifier under a name of its own (its context).
/// The result is worked out at every change, so reading it costs nothing.
template <class T>
class Modifiable : public IModifiable {
 public:
  using AggregateFunction = T (*)(T accumulated, T modifier);
  using Modifier = std::pair<std::string, T>;

  Modifiable(T value, AggregateFunction aggregate)
      : originalValue(value), modifiedValue(value), aggregateFunction(aggregate) {}

  T OriginalValue() const { return originalValue; }
  void SetOriginalValue(T value) {
    originalValue = value;
    UpdateModifiedValues();
  }

  T ModifiedValue() const { return modifiedValue; }
  operator T() const { return modifiedValue; }

  /// In the order in which the contexts first appeared.
  const std::vector<Modifier>& Modifiers() const { return modifiers; }
  bool HasModifier(std::string_view context) const {
    return std::ranges::find(modifiers, context, &Modifier::first) != modifiers.end();
  }

  /// Replaces the context's earlier modifier, if it has one.
  void SetModifier(std::string_view context, T modifier) {
    if (auto present = std::ranges::find(modifiers, context, &Modifier::first); present != modifiers.end()) {
      present->second = modifier;
    } else {
      modifiers.emplace_back(context, modifier);
    }
    UpdateModifiedValues();
  }

  void RemoveModifier(std::string_view context) {
    std::erase_if(modifiers, [context](const Modifier& entry) { return entry.first == context; });
    UpdateModifiedValues();
  }

  void ClearModifiers() {
    modifiers.clear();
    modifiedValue = originalValue;
  }

  void UpdateModifiedValues() final {
    modifiedValue = originalValue;
    for (const Modifier& entry : modifiers) modifiedValue = aggregateFunction(modifiedValue, entry.second);
  }

  /// For diagnostics: each modifier under its context, then "total", all as texts.
  Json DumpJSON() const {
    Json dump = Json::object();
    // Appended rather than assigned, so that a context named "total" is not lost.
    auto& fields = dump.get_ref<Json::object_t&>();
    for (const auto& [context, modifier] : modifiers) fields.emplace_back(context, Text(modifier));
    fields.emplace_back("total", Text(modifiedValue));
    return dump;
  }

  std::string ToString() const { return platform::json::Print(DumpJSON()); }

 private:
  static std::string Text(T value) { return platform::FormatArgument(value).Text(); }

  T originalValue;
  T modifiedValue;
  std::vector<Modifier> modifiers;
  AggregateFunction aggregateFunction;
};

using ModifiableInt = Modifiable<int>;
using ModifiableFloat = Modifiable<float>;

}  // namespace Tarnwell
