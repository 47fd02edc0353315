/*
 * Checks how often the push reminders are offered, and how the switches in their dialog depend on
 * each other. The first test needs only the settings object and a clock that it moves; the second
 * builds the dialog by hand, presses its buttons and reads the state back from their sprites.
 */
#include "engine/drawing/image.h"
#include "engine/widgets/button.h"
#include "framework/ui.h"
#include "game/game.h"
#include "online/dlg_push_notifications.h"
#include "online/online_fixture.h"
#include "online/push_notification_system.h"
#include "platform/clock.h"

namespace {

using PushSettings = OnlineTest;

TEST_F(PushSettings, AReminderIsOfferedTwiceTwoDaysApartUnlessItIsOn) {
  PushNotificationSystem settings;
  settings.OpenPushNotificationByType(PushPromptType::Planet);
  // Each step adds to the one before, so the questions come after 0, 47, 49 and 1049 hours. The
  // refusal at 47 does not restart the wait, or 49 would be refused too; at 1049 both offers are
  // used up.
  for (auto [hoursLater, offered] : {std::pair{0, true}, {47, false}, {2, true}, {1000, false}}) {
    platform::clock::AdvanceWallClock(hoursLater * 3600);
    EXPECT_EQ(settings.ShouldPromt(PushPromptType::Skill), offered) << hoursLater;
    EXPECT_FALSE(settings.ShouldPromt(PushPromptType::Planet));

    // Saving, clearing and loading at each step shows that the record of offers survives a
    // restart.
    const Json saved = settings.dumpJson();
    settings.ResetData();
    settings.loadJson(saved);
  }
  // Offers are counted for each type, so those made for skills do not use up this one.
  EXPECT_TRUE(settings.ShouldPromt(PushPromptType::FreeTask));
}

TEST_F(PushSettings, TheMasterButtonTurnsEverythingOffWhenAnythingIsOn) {
  LaunchOffline();
  const auto dialog = Tarnwell::UI::ShowDialog<DlgPushNotifications>([](engine::Node& root) {
    auto& parts = root.Add<DlgPushNotifications>();
    root.AddChild("Mask");
    engine::Node& content = root.AddChild("Content");
    parts.sprOn = engine::Sprite::Load("icons/coin");
    for (auto* button : {&parts.btnMain, &parts.btnSkill, &parts.btnPlanet, &parts.btnLeaderboard, &parts.btnClanChat,
                         &parts.btnFreeTask}) {
      *button = content.AddChild("switch").Add<engine::Button>();
      (*button)->node().Add<engine::Image>();
    }
  });
  // One digit for each switch, in the order main, skill, planet, leaderboard, clan chat, free
  // task.
  const auto shown = [&] {
    std::string switches;
    for (const auto& button : {dialog->btnMain, dialog->btnSkill, dialog->btnPlanet, dialog->btnLeaderboard,
                               dialog->btnClanChat, dialog->btnFreeTask}) {
      switches += button->node().Get<engine::Image>()->sprite == dialog->sprOn ? '1' : '0';
    }
    return switches;
  };
  Settle();
  // Each press starts from the state that the last one left. One switch on lights the main button
  // too, 100100; main then clears all, and pressed again sets all. Turning off clan chat alone
  // leaves main lit, 111101.
  for (const auto& [button, expected] : {std::pair{dialog->btnLeaderboard, "100100"},
                                         {dialog->btnMain, "000000"},
                                         {dialog->btnMain, "111111"},
                                         {dialog->btnClanChat, "111101"}}) {
    button->onClick();
    EXPECT_EQ(shown(), expected);
  }
}

}  // namespace
