/*
 * Fills flag rows from table cells and finds one by ISO code, with a default-constructed flag
 * standing in when no row matches.
 */
#include "data/flag_table.h"

#include "platform/text.h"

void SDNationalFlag::loadFromDictionary(const Tarnwell::CSVRow& dict) {
  CSVDataObject::loadFromDictionary(dict);
  // Text gives an empty string for a missing cell, so the declared defaults do not survive
  // loading.
  country = dict.Text("country");
  ISOCode = dict.Text("iso_code");
  strSprite = dict.Text("sprite");
  continent = dict.Text("continent");
}

const SDNationalFlag* SDNationalFlagManager::GetNationalFlagByISOCode(std::string_view code) const {
  static const SDNationalFlag kNeutral;
  const std::string wanted = platform::ToUpper(code);
  // Both sides are upper-cased, so "un" finds "UN".
  const SDNationalFlag* flag =
      First([&](const SDNationalFlag& row) { return platform::ToUpper(row.ISOCode) == wanted; });
  return flag ? flag : &kNeutral;
}
