#pragma once

#include <string>
#include <string_view>

#include "platform/json.h"

/// The kind of an operation record.
enum class LogAction {
  UPE = 0,         ///< An engine level was bought.
  UPS = 1,         ///< A skill level was bought.
  BLD = 2,         ///< A building level was bought.
  RSC = 3,         ///< A research level was bought.
  TSK = 4,         ///< A task was completed.
  ALN = 5,         ///< An alien was gained.
  PRT = 6,         ///< A return to Earth.
  GHC = 7,         ///< Gems were granted.
  CHC = 8,         ///< Gems were spent.
  PLY = 9,         ///< The first game.
  CTN = 10,        ///< Reserved.
  SKL = 11,        ///< A skill was used.
  OPN = 12,        ///< A dialog was opened.
  CLK = 13,        ///< Reserved.
  PLT = 14,        ///< An arrival at a target.
  AHC = 15,        ///< An achievement was completed.
  AD = 16,         ///< A rewarded video ended.
  OW = 20,         ///< An offer wall paid.
  E_RECEIVE = 21,  ///< A mail came.
  E_READ = 22,     ///< A mail was read.
};

/// The name that records carry.
std::string_view ToString(LogAction action);

/// One operation of the player's, with their progress at that moment.
class OperateLog {
 public:
  OperateLog(LogAction logAction, std::string obj, std::string p1 = {}, std::string p2 = {});

  Json DumpJSON() const;

  LogAction logAction;
  std::string obj;
  std::string p1;
  std::string p2;
  Json status;
  /// Seconds of game time since the app started.
  double gameTime;
  /// Seconds since 1970.
  double dateLog;
};
