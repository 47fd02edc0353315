#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/ref.h"
#include "framework/game.h"
#include "game/auto_save.h"
#include "game/json_persistable.h"
#include "platform/json_fwd.h"

// Nearly everything includes this header, so it only declares what the root owns. Include the header of each table and
// system that you use.
class AccountSystem;
class AchievementSystem;
class AlienMarketSystem;
class AlienSystem;
class BuildingSystem;
class ClanSystem;
class DailyRewardSystem;
class DebugSystem;
class Email;
class EmailSystem;
class GOSkillRunner;
class OfflineIncome;
class PlanetSystem;
class Player;
class PushNotificationSystem;
class ResearchSystem;
class SDAchievementDataManager;
class SDAlienDataManager;
class SDAlienFunctionManager;
class SDAlienMarketManager;
class SDBuildingDataManager;
class SDDailyRewardDataManager;
class SDEngineBoostDataManager;
class SDEngineDataManager;
class SDGuildBadgeDataManger;
class SDGuildCapacityDataManager;
class SDGuildLevelManager;
class SDGuildLimitsDataManager;
class SDGuildRightManager;
class SDGuildTaskTextManager;
class SDLBRewardDataManager;
class SDLootDataManager;
class SDNationalFlagManager;
class SDPlanetDataManager;
class SDResearchDataManager;
class SDShopDataManager;
class SDSkillDataManager;
class SDSkillManager;
class SDSpaceObjectDataManager;
class SDTargetDataManager;
class SDTasksDataManager;
class SDTipsDataManager;
class SDUnitDataManager;
class Ship;
class ShopSystem;
class SkillSystem;
class SocialSystem;
class Statistic;
class TaskSystem;
class TutorialCreater;
class UINotificationCenter;
class UIPromptManager;

namespace Orvalis {

/// The root of the game: it owns every table and system, drives them each frame, and loads, saves and resets them.
/// It sits on the one object that outlives the scenes.
class Game final : public Tarnwell::Game, public IJsonPersistable {
 public:
  static constexpr const char* KeyGameData = "Key_GameData";
  /// Keeps the text of a save that could not be read.
  static constexpr const char* KeyUnreadableGameData = "Key_GameData_Unreadable";

  /// Builds the systems, so that they are there for the creation hook of every component on the root object.
  Game();

  /// The root component. Throws before it is created.
  static Game& Root();

  // The saved game.

  /// Reads the tuning values, texts and tables, and builds the models from them. Throws when a table is bad.
  static void LoadStaticData();
  /// Loads the stored game. Without one, or with one that cannot be read, a new game starts.
  static void LoadSavedGame();
  /// Hands each system its section, and then sets up.
  void loadJson(const Json& json) override;
  Json dumpJson() override;
  /// Enters every lasting bonus again, pays for the absence and makes the game ready.
  void SetupRelationship();
  /// Does nothing until the game is ready.
  static void SaveData();
  /// Puts every system back to a new game. The caller loads a document next.
  void ResetData();
  /// Forgets the game, the settings and the account, and boots again as on a first start, consent first.
  void ClearDataAndRestart();

  /// Ends the run and loads the play scene again. `human` is the player's running score, this run included.
  static void ReturnEarth(double human);
  /// Every modifier in force, for the operation log.
  static Json JSONForModifier();

  /// Whether a game has been loaded. Until then nothing moves and nothing is saved.
  bool IsReady() const { return _ready; }
  bool CurLanguageIsChinese() const { return _curLanguageIsChinese; }
  void OnLanguageChanged();
  /// How fast the launch and planet animations play: faster for a player who has seen them often.
  static float AnimatorSpeed();
  /// Puts the screen and frame-rate settings of `Config` into effect.
  static void ApplyDisplaySettings();

  /// The version of the backend's copy that the local game descends from; 0 for none.
  static int64_t ServerDataVer();
  static void SetServerDataVer(int64_t version);
  /// The version of the app with which the account began; empty until the backend has said.
  static std::string InitAppVersion();
  static void SetInitAppVersion(const std::string& version);
  static bool HaveAcceptPrivacy();
  static void SetHaveAcceptPrivacy(bool accepted);

  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnDestroy() override;

  // The tables, empty until `LoadStaticData`.
  static SDSkillManager& skillManager;
  static SDSkillDataManager& skillDataManager;
  static SDEngineDataManager& engineDataManager;
  static SDTargetDataManager& targetDataManager;
  static SDAlienDataManager& alienDataManager;
  static SDAlienFunctionManager& alienFunctionManager;
  static SDPlanetDataManager& planetDataManager;
  static SDSpaceObjectDataManager& spaceObjDataManager;
  static SDEngineBoostDataManager& engineBoostDataManger;
  static SDUnitDataManager& unitDataManager;
  static SDLootDataManager& lootDataManager;
  static SDAlienMarketManager& alienMarketManager;
  static SDResearchDataManager& researchDataManager;
  static SDBuildingDataManager& buildingDataManager;
  static SDAchievementDataManager& achievementDataManager;
  static SDDailyRewardDataManager& dailyRewardDataManager;
  static SDTipsDataManager& tipsDataManager;
  static SDTasksDataManager& tasksDataManager;
  static SDShopDataManager& shopDataManager;
  static SDGuildBadgeDataManger& guildBadgeDataManager;
  static SDGuildLevelManager& GuildLevelManager;
  static SDGuildRightManager& GuildRightManager;
  static SDGuildTaskTextManager& GuildTaskTextManager;
  static SDGuildLimitsDataManager& guildLimitsDataManager;
  static SDGuildCapacityDataManager& guildCapacityDataManager;
  static SDLBRewardDataManager& lbRewardDataManager;
  static SDNationalFlagManager& nationalFlagMangaer;

  // The systems. Each stays the same object from the root's construction on.
  static std::unique_ptr<Statistic> statistic;
  static std::unique_ptr<Ship> ship;
  static std::unique_ptr<SkillSystem> skillSys;
  static std::unique_ptr<AlienSystem> alienSys;
  static std::unique_ptr<AlienMarketSystem> alienMarketSys;
  static std::unique_ptr<DebugSystem> debugSystem;
  static std::unique_ptr<Player> player;
  static std::unique_ptr<OfflineIncome> offlineIncome;
  static std::unique_ptr<PlanetSystem> planetSys;
  static std::unique_ptr<ResearchSystem> researchSys;
  static std::unique_ptr<BuildingSystem> buildingSys;
  static std::unique_ptr<AchievementSystem> achievementSys;
  static std::unique_ptr<DailyRewardSystem> dailyRewardSys;
  static std::unique_ptr<TaskSystem> taskSys;
  static std::unique_ptr<EmailSystem> emailSys;
  static std::unique_ptr<ClanSystem> clanSys;
  static std::unique_ptr<SocialSystem> socialSys;
  static std::unique_ptr<PushNotificationSystem> pushSys;
  static std::unique_ptr<AccountSystem> accountSys;
  /// Mail that arrived before the game was ready.
  static std::vector<Email> offlineEmails;

  // Components of the root object.
  static engine::Ref<GOSkillRunner> goSkillRunner;
  static inline engine::Ref<ShopSystem> shopSys;
  static inline engine::Ref<UIPromptManager> promptManager;
  static inline engine::Ref<UINotificationCenter> uiNotificationCenter;
  static inline engine::Ref<TutorialCreater> tutCreater;

 protected:
  void OnInit() override;
  void OnBegin() override;

 private:
  static constexpr float kAutoSavePeriod = 10;

  void CreateGOSkillManager();
  void ListenToBackend();
  void OnReceiveEmail(const std::string& text);

  AutoSave autoSave{kAutoSavePeriod};
  bool _ready = false;
  /// The data were cleared, so the game in memory is put back to a new one before the next load.
  bool _resetBeforeLoad = false;
  bool _curLanguageIsChinese = false;
};

}  // namespace Orvalis

using Orvalis::Game;
