/*
 * Registers the program's dialogs and scenes by calling one List function per group. A group's
 * function must be called in Install before its prefabs and scenes can be found by path or name.
 * FirstScene returns a scene name.
 */
#include "templates/catalogue.h"

#include "templates/tables.h"

namespace templates {

void Install() {
  ListStockDialogs();
  ListBootScenes();
  ListStoryScene();
  ListPlayScene();
  ListOfflineIncome();
  ListAlienDialogs();
  ListUpgrades();
  ListReturnToEarth();
  ListStatistics();
  ListTutorial();
  ListNameDialogs();
  ListAccountDialogs();
  ListLeaderboardDialogs();
  ListSocialDialogs();
  ListPlanets();
  ListClanInfoDialogs();
  ListClanSettingsDialogs();
  ListClanMemberDialogs();
  ListChatTestScene();
  ListDebugDialogs();
  ListToolScenes();
  ListFlightTestScenes();
  ListRewardDialogs();
  ListSettingsDialogs();
  ListMarketingDialogs();
  ListDemoScene();
  ListCurrencyDialogs();
  ListShopDialogs();
}

std::string_view FirstScene() { return "LoadingScene"; }

}  // namespace templates
