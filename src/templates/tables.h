/*
 * Declares one registration function per feature, with no arguments and no result, so a caller can
 * run them without knowing the builders behind them. A feature's scenes and dialogs can be reached
 * by name once its function has registered them.
 */
#pragma once

/// Each feature's table of templates and scenes. `Install` calls them all.
namespace templates {

void ListStockDialogs();
void ListBootScenes();
void ListStoryScene();
void ListPlayScene();
void ListOfflineIncome();
void ListAlienDialogs();
void ListUpgrades();
void ListReturnToEarth();
void ListStatistics();
void ListTutorial();
void ListNameDialogs();
void ListAccountDialogs();
void ListLeaderboardDialogs();
void ListSocialDialogs();
void ListPlanets();
void ListClanInfoDialogs();
void ListClanSettingsDialogs();
void ListClanMemberDialogs();
void ListChatTestScene();
void ListDebugDialogs();
void ListToolScenes();
void ListFlightTestScenes();
void ListRewardDialogs();
void ListSettingsDialogs();
void ListMarketingDialogs();
void ListDemoScene();
void ListCurrencyDialogs();
void ListShopDialogs();

}  // namespace templates
