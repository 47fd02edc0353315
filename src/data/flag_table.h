#pragma once

#include <string>
#include <string_view>

#include "data/csv_data_manager.h"

/// A country that a player can show beside their name. The defaults are the neutral flag.
class SDNationalFlag final : public CSVDataObject {
 public:
  void loadFromDictionary(const Tarnwell::CSVRow& dict) override;
  /// The name of the flag's picture.
  std::string Picture() const { return strSprite == "un" ? "flags/neutral" : "flags/" + strSprite; }

  std::string country = "United Nations";
  std::string ISOCode = "UN";
  std::string strSprite = "un";
  std::string continent;
};

class SDNationalFlagManager final : public CSVDataManager<SDNationalFlag> {
 public:
  SDNationalFlagManager() : CSVDataManager("SDNationalFlagManager") {}

  /// The flag with this code in any letter case, else the neutral flag. Never null.
  const SDNationalFlag* GetNationalFlagByISOCode(std::string_view code) const;
};
