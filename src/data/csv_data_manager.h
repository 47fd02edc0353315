#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "data/csv_parser.h"
#include "platform/log.h"

/// Base of every record of a static table.
class CSVDataObject {
 public:
  virtual ~CSVDataObject() = default;

  /// Reads the record's columns. Throws TableError when a strict one is absent or invalid.
  virtual void loadFromDictionary(const Tarnwell::CSVRow& dict) { id = dict.Int("id"); }

  int id = 0;
};

/// A static table: its records in file order. Lookups answer with a pointer, null for none, that stays valid for as
/// long as the manager lives, even after Clear.
template <class T>
class CSVDataManager {
 public:
  /// `className` is what the log calls this table.
  explicit CSVDataManager(std::string_view className) : className_(className) {}
  virtual ~CSVDataManager() = default;
  CSVDataManager(const CSVDataManager&) = delete;
  CSVDataManager& operator=(const CSVDataManager&) = delete;

  void LoadWithPath(const std::string& filePath) { ParseList(Tarnwell::CSVParser::parseFile(filePath)); }
  void LoadResource(const std::string& filename) { ParseList(Tarnwell::CSVParser::parseResource(filename)); }

  /// Appends one record for each row. A bad row throws TableError; the records before it stay.
  void ParseList(std::vector<Tarnwell::CSVRow> rows) {
    for (Tarnwell::CSVRow& row : rows) {
      const Tarnwell::CSVRow dict = OrvalisExtension::ToDictionary(std::move(row));
      T record;
      record.loadFromDictionary(dict);
      Link(record, dict);
      objects.push_back(&records_.emplace_back(std::move(record)));
    }
    platform::log::Info("{} {} objects loaded", className_, objects.size());
  }

  /// Empties the table for a new load.
  void Clear() { objects.clear(); }

  /// The first record with this id.
  const T* GetObjectByID(int id) const {
    return First([id](const T& record) { return record.id == id; });
  }

  std::vector<const T*> objects;

 protected:
  /// Resolves the references that a freshly read record makes to tables loaded before this one.
  virtual void Link(T& /*record*/, const Tarnwell::CSVRow& /*dict*/) const {}

  template <class Test>
  const T* First(Test test) const {
    for (const T* record : objects) {
      if (test(*record)) return record;
    }
    return nullptr;
  }

  template <class Test>
  const T* Last(Test test) const {
    for (auto record = objects.rbegin(); record != objects.rend(); ++record) {
      if (test(**record)) return *record;
    }
    return nullptr;
  }

  template <class Test>
  std::vector<const T*> All(Test test) const {
    std::vector<const T*> found;
    for (const T* record : objects) {
      if (test(*record)) found.push_back(record);
    }
    return found;
  }

  const T* LastRow() const { return objects.empty() ? nullptr : objects.back(); }

 private:
  std::string_view className_;
  std::deque<T> records_;
};

/// The records of `table` that the id list in a row's column names. An unknown id throws TableError.
template <class T>
std::vector<const T*> ResolveIds(const Tarnwell::CSVRow& dict, std::string_view column,
                                 const CSVDataManager<T>& table) {
  std::vector<const T*> records;
  for (int id : cell::ParseIntList(dict.Required(column))) {
    const T* record = table.GetObjectByID(id);
    if (!record) dict.Fail(column, "the id " + std::to_string(id) + " names no row");
    records.push_back(record);
  }
  return records;
}

/// The localised name of the record with this id; empty when there is none.
template <class T>
std::string NameOfRow(const CSVDataManager<T>& table, int id) {
  const T* record = table.GetObjectByID(id);
  return record ? record->Name() : std::string();
}
