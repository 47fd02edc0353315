// What the root owns.

#include "clan/clan_system.h"
#include "data/static_tables.h"
#include "game/achievement_system.h"
#include "game/aliens/alien_market_system.h"
#include "game/aliens/alien_system.h"
#include "game/buildings/building_system.h"
#include "game/daily_reward_system.h"
#include "game/email_system.h"
#include "game/game.h"
#include "game/game_clock.h"
#include "game/planets/planet_system.h"
#include "game/player.h"
#include "game/research/research_system.h"
#include "game/ship/offline_income.h"
#include "game/ship/ship.h"
#include "game/skills/skill_system.h"
#include "game/statistic.h"
#include "game/task_system.h"
#include "online/account_system.h"
#include "online/push_notification_system.h"
#include "online/social_system.h"
#include "tools/debug_system.h"

namespace Orvalis {

// Each reference is bound once, during static initialization, to a member of the object that
// `StaticTables::Current()` returns at that moment, and a C++ reference cannot be bound again. So
// what `LoadStaticData` loads shows through these names only if it is filled into that same
// object; putting another object in its place would leave them on the old one. Static initializers
// of other source files may run before these, so they must not read a table through `Game`.
SDSkillManager& Game::skillManager = StaticTables::Current().skillManager;
SDSkillDataManager& Game::skillDataManager = StaticTables::Current().skillDataManager;
SDEngineDataManager& Game::engineDataManager = StaticTables::Current().engineDataManager;
SDTargetDataManager& Game::targetDataManager = StaticTables::Current().targetDataManager;
SDAlienDataManager& Game::alienDataManager = StaticTables::Current().alienDataManager;
SDAlienFunctionManager& Game::alienFunctionManager = StaticTables::Current().alienFunctionManager;
SDPlanetDataManager& Game::planetDataManager = StaticTables::Current().planetDataManager;
SDSpaceObjectDataManager& Game::spaceObjDataManager = StaticTables::Current().spaceObjDataManager;
SDEngineBoostDataManager& Game::engineBoostDataManger = StaticTables::Current().engineBoostDataManger;
SDUnitDataManager& Game::unitDataManager = StaticTables::Current().unitDataManager;
SDLootDataManager& Game::lootDataManager = StaticTables::Current().lootDataManager;
SDAlienMarketManager& Game::alienMarketManager = StaticTables::Current().alienMarketManager;
SDResearchDataManager& Game::researchDataManager = StaticTables::Current().researchDataManager;
SDBuildingDataManager& Game::buildingDataManager = StaticTables::Current().buildingDataManager;
SDAchievementDataManager& Game::achievementDataManager = StaticTables::Current().achievementDataManager;
SDDailyRewardDataManager& Game::dailyRewardDataManager = StaticTables::Current().dailyRewardDataManager;
SDTipsDataManager& Game::tipsDataManager = StaticTables::Current().tipsDataManager;
SDTasksDataManager& Game::tasksDataManager = StaticTables::Current().tasksDataManager;
SDShopDataManager& Game::shopDataManager = StaticTables::Current().shopDataManager;
SDGuildBadgeDataManger& Game::guildBadgeDataManager = StaticTables::Current().guildBadgeDataManager;
SDGuildLevelManager& Game::GuildLevelManager = StaticTables::Current().GuildLevelManager;
SDGuildRightManager& Game::GuildRightManager = StaticTables::Current().GuildRightManager;
SDGuildTaskTextManager& Game::GuildTaskTextManager = StaticTables::Current().GuildTaskTextManager;
SDGuildLimitsDataManager& Game::guildLimitsDataManager = StaticTables::Current().guildLimitsDataManager;
SDGuildCapacityDataManager& Game::guildCapacityDataManager = StaticTables::Current().guildCapacityDataManager;
SDLBRewardDataManager& Game::lbRewardDataManager = StaticTables::Current().lbRewardDataManager;
SDNationalFlagManager& Game::nationalFlagMangaer = StaticTables::Current().nationalFlagMangaer;

// Null until the constructor below fills them, which is why `SaveData` asks for `instance` before
// it touches any. Systems find one another through these statics and not through pointers of their
// own.
std::unique_ptr<Statistic> Game::statistic;
std::unique_ptr<Ship> Game::ship;
std::unique_ptr<SkillSystem> Game::skillSys;
std::unique_ptr<AlienSystem> Game::alienSys;
std::unique_ptr<AlienMarketSystem> Game::alienMarketSys;
std::unique_ptr<DebugSystem> Game::debugSystem;
std::unique_ptr<Player> Game::player;
std::unique_ptr<OfflineIncome> Game::offlineIncome;
std::unique_ptr<PlanetSystem> Game::planetSys;
std::unique_ptr<ResearchSystem> Game::researchSys;
std::unique_ptr<BuildingSystem> Game::buildingSys;
std::unique_ptr<AchievementSystem> Game::achievementSys;
std::unique_ptr<DailyRewardSystem> Game::dailyRewardSys;
std::unique_ptr<TaskSystem> Game::taskSys;
std::unique_ptr<EmailSystem> Game::emailSys;
std::unique_ptr<ClanSystem> Game::clanSys;
std::unique_ptr<SocialSystem> Game::socialSys;
std::unique_ptr<PushNotificationSystem> Game::pushSys;
std::unique_ptr<AccountSystem> Game::accountSys;
// Mail waiting for `emailSys`. `SetupRelationship` swaps the list for an empty one as it hands the
// mail over, so its next call, after a return to Earth, does not deliver the same mail twice.
std::vector<Email> Game::offlineEmails;

// Not made by the constructor below. It has to be set before `LoadStaticData`, which calls it
// right after loading the tables.
engine::Ref<GOSkillRunner> Game::goSkillRunner;

// Builds the systems blank. `LoadStaticData` and `LoadSavedGame` fill them afterwards, and
// `SetupRelationship` then sets `_ready`, without which `SaveData` writes nothing.
Game::Game() {
  // First, since the systems date their first records on it.
  game_clock::BeginRun();
  // The order matters to the constructors: while the first root is built, one that reaches for a
  // system further down finds a null pointer. `Ship`, for example, could use `statistic` here but
  // not `player`.
  statistic = std::make_unique<Statistic>();
  ship = std::make_unique<Ship>();
  skillSys = std::make_unique<SkillSystem>();
  alienSys = std::make_unique<AlienSystem>();
  alienMarketSys = std::make_unique<AlienMarketSystem>();
  debugSystem = std::make_unique<DebugSystem>();
  player = std::make_unique<Player>();
  // Has no entry in `Sections()`, so no part of the save is its own: `SetupRelationship` has it
  // reckon the income once the other sections are loaded. `ResetData` must still clear it.
  offlineIncome = std::make_unique<OfflineIncome>();
  planetSys = std::make_unique<PlanetSystem>();
  researchSys = std::make_unique<ResearchSystem>();
  buildingSys = std::make_unique<BuildingSystem>();
  achievementSys = std::make_unique<AchievementSystem>();
  dailyRewardSys = std::make_unique<DailyRewardSystem>();
  taskSys = std::make_unique<TaskSystem>();
  emailSys = std::make_unique<EmailSystem>();
  clanSys = std::make_unique<ClanSystem>();
  socialSys = std::make_unique<SocialSystem>();
  pushSys = std::make_unique<PushNotificationSystem>();
  // A system made here is neither saved nor reset by that alone: it also needs its line in
  // `Sections()` and in `ResetData`. This one, `socialSys` and `debugSystem` are in neither.
  accountSys = std::make_unique<AccountSystem>();
}

}  // namespace Orvalis
