/*
 * Builds one record of a player's operation and turns it into JSON. The constructor captures the
 * progress and the clocks, so a record describes the moment at which it was made, not the moment
 * at which it is sent. `DumpJSON` then adds the action's name and the time of the dump.
 */
#include "services/operate_log/operate_log.h"

#include <map>

#include "clan/clan_system.h"
#include "data/global.h"
#include "data/travel_tables.h"
#include "engine/time.h"
#include "framework/device.h"
#include "framework/util.h"
#include "game/game.h"
#include "game/player.h"
#include "game/ship/ship.h"
#include "game/statistic.h"
#include "platform/clock.h"
#include "platform/number_text.h"

using platform::NumberText;

namespace {

// Reads the live ship, player, statistics and clan system, so all four must exist before any
// record is built. Amounts are stored as text, and a ship without a target reports id 0.
Json ProgressSnapshot() {
  const Ship& ship = *Game::ship;
  return {{"distance", NumberText(ship.distance)},
          {"sc", NumberText(Game::player->SC())},
          {"hc", NumberText(Game::player->HC())},
          {"speed", NumberText(ship.CalcSpeedWithoutSkill())},
          {"targetId", std::to_string(ship.currentTarget ? ship.currentTarget->id : 0)},
          {"multiplier", NumberText(Game::statistic->MultiplierReturnEarth())},
          {"clan_multiplier", NumberText(Game::clanSys->Multiplier())},
          {"app_ver", Tarnwell::Device::AppVersion()},
          {"data_ver", Global::DATA_VERSION}};
}

}  // namespace

// The enum's values have gaps (16 is followed by 20), so names are looked up by key and not by
// position. `at` throws `std::out_of_range` for an action without an entry, so a new action must
// be added here too.
std::string_view ToString(LogAction action) {
  using enum LogAction;
  static const std::map<LogAction, std::string_view> kNames = {{UPE, "UPE"},
                                                               {UPS, "UPS"},
                                                               {BLD, "BLD"},
                                                               {RSC, "RSC"},
                                                               {TSK, "TSK"},
                                                               {ALN, "ALN"},
                                                               {PRT, "PRT"},
                                                               {GHC, "GHC"},
                                                               {CHC, "CHC"},
                                                               {PLY, "PLY"},
                                                               {CTN, "CTN"},
                                                               {SKL, "SKL"},
                                                               {OPN, "OPN"},
                                                               {CLK, "CLK"},
                                                               {PLT, "PLT"},
                                                               {AHC, "AHC"},
                                                               {AD, "AD"},
                                                               {OW, "OW"},
                                                               {E_RECEIVE, "E_RECEIVE"},
                                                               {E_READ, "E_READ"}};
  return kNames.at(action);
}

// The snapshot is taken here. A record of something that resets or changes progress must therefore
// be built before or after that change, depending on which state it should show. Inside the
// initialisers the bare names mean the parameters, which are moved into the members of the same
// name.
OperateLog::OperateLog(LogAction logAction, std::string obj, std::string p1, std::string p2)
    : logAction(logAction),
      obj(std::move(obj)),
      p1(std::move(p1)),
      p2(std::move(p2)),
      status(ProgressSnapshot()),
      gameTime(engine::time::Now()),
      dateLog(Util::TimeStamp()) {}

// `gameTime` and `dateLog` come from construction, while `dateTime` is read now, so a record that
// is dumped later, or twice, carries a different `dateTime` with otherwise equal fields.
Json OperateLog::DumpJSON() const {
  return {{"action", ToString(logAction)},
          {"object", obj},
          {"p1", p1},
          {"p2", p2},
          {"status", status},
          {"gameTime", NumberText(gameTime)},
          {"dateLog", NumberText(dateLog)},
          {"dateTime", platform::clock::UtcNow().ToString("yyyyMMddHHmmss")}};
}
