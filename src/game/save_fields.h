#pragma once

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/amount.h"
#include "platform/json.h"

// What the sections of the saved game have in common.

/// Leaves `field` alone when the key is missing; a value that is no amount gives 0.
inline void ReadAmount(const Json& section, std::string_view key, double& field) {
  if (platform::json::Has(section, key)) field = Bounded(platform::json::GetDouble(section, key));
}

/// The member of an enumeration that `name` spells, given the names of its members by value.
template <class Enum, size_t N>
std::optional<Enum> MemberNamed(std::string_view name, const std::array<std::string_view, N>& names) {
  const auto found = std::ranges::find(names, name);
  if (found == names.end()) return std::nullopt;
  return static_cast<Enum>(found - names.begin());
}

/// The first element of `entries` with this "id", or a null value.
inline const Json& EntryWithID(const Json& entries, int id) {
  for (const Json& entry : platform::json::AsArray(entries)) {
    if (platform::json::GetInt(entry, "id", -1) == id) return entry;
  }
  static const Json none;
  return none;
}

template <class Model>
std::shared_ptr<Model> ModelWithID(const std::vector<std::shared_ptr<Model>>& models, int id) {
  const auto found = std::ranges::find(models, id, &Model::id);
  return found == models.end() ? nullptr : *found;
}

/// Hands each element of `entries` to the model that its "id" names, and skips those that name none.
template <class Model>
void LoadByID(const Json& entries, const std::vector<std::shared_ptr<Model>>& models) {
  for (const Json& entry : platform::json::AsArray(entries)) {
    if (const auto model = ModelWithID(models, platform::json::GetInt(entry, "id", -1))) model->loadJson(entry);
  }
}

/// One model, made by `makeModel(id)` and loaded, for each id in `entries` that has a table row.
auto LoadKnown(const Json& entries, auto makeModel) {
  std::vector<decltype(makeModel(0))> models;
  for (const Json& entry : platform::json::AsArray(entries)) {
    auto model = makeModel(platform::json::GetInt(entry, "id", -1));
    if (!model->model() || ModelWithID(models, model->id())) continue;
    model->loadJson(entry);
    models.push_back(std::move(model));
  }
  return models;
}

/// An array of the `dumpJson` of each of a list of pointers.
Json DumpEach(const auto& models) {
  Json entries = Json::array();
  for (const auto& model : models) entries.push_back(model->dumpJson());
  return entries;
}

/// An array of the `JSONForModifier` of each item that has been bought.
Json DumpModifiersOfBought(const auto& items) {
  Json entries = Json::array();
  for (const auto& item : items) {
    if (item->level > 0) entries.push_back(item->JSONForModifier());
  }
  return entries;
}
