/*
 * Plays the account dialogs as a player would, by tapping and typing at named nodes, and checks
 * the alerts against the localized texts. Each test has its own Driver and enters a game from a
 * saved fixture. What the screens leave behind is read from API, so a test sees both what the
 * player is told and what is stored.
 */
#include <gmock/gmock.h>

#include <string>

#include "driver/driver.h"
#include "framework/l10n.h"
#include "framework/notification_center.h"
#include "game/game.h"
#include "game/ship/ship.h"
#include "online/api.h"
#include "scene/planet_events.h"

namespace {

using Tarnwell::L10N;

void OpenAccount(Driver& d) {
  d.EnterGame(Driver::Fixture("middle"));
  d.Tap("UIActivity/Settings");
  d.Tap("DlgSetting/Account");
}

/// Gives the text of the alert that comes, and closes it.
std::string TakeAlert(Driver& d) {
  d.Until("Dialog/ButtonConfirm");
  const std::string text = d.Text("Dialog/TextContent");
  d.Tap("Dialog/ButtonConfirm");
  // Waits until the alert is gone, or the next call could find the same button and read the old
  // text again.
  d.Gone("Dialog");
  return text;
}

// The driver plays on the built-in backend, whose accounts stay with the data folder, as its texts say.
TEST(AccountScreens, BindingNamesTheFirstBrokenRuleAndThenShowsTheAccount) {
  Driver d;
  OpenAccount(d);
  d.Tap("DlgAccountSetting/Bind");
  struct Attempt {
    const char *account, *password, *confirmation, *alert;
  };
  // Each row breaks a rule further down the list than the row before. The second has a short
  // password and a differing confirmation, and the password is named first. Passwords of 5 and 13
  // characters are refused, while the last has 12 characters but 16 bytes in UTF-8, so the limit
  // counts characters.
  for (const auto& [account, password, confirmation, alert] : {
           Attempt{"nova", "12345", "", "TEXT_TIPS_ACCOUNT_INVALID"},
           {"Nova@orvalis.example", "12345", "", "TEXT_TIPS_PWD_INVALID"},
           {"Nova@orvalis.example", "1234567890123", "1234567890123", "TEXT_TIPS_PWD_INVALID"},
           {"Nova@orvalis.example", "secret", "Secret", "TEXT_TIPS_CONFIRM_PWD_INVALID"},
           {"Nova@orvalis.example", "星1234567890星", "星1234567890星", "TEXT_BIND_SUCCESS_IN_FOLDER"},
       }) {
    // Runs before the successful attempt too, and so shows that no refused one has bound a name.
    EXPECT_EQ(API::UserName(), "");
    d.Type("DlgBindAccount/inputAccount", account);
    d.Type("DlgBindAccount/inputPassword", password);
    d.Type("DlgBindAccount/inputConfirmPassword", confirmation);
    d.Tap("DlgBindAccount/btnBind");
    EXPECT_EQ(TakeAlert(d), L10N::T(alert)) << password;
  }
  d.Gone("DlgBindAccount");
  EXPECT_FALSE(d.IsShown("DlgAccountSetting/Bind"));
  // The address was typed with a capital N and comes back in lower case.
  EXPECT_EQ(d.Text("DlgAccountSetting/textAccount"), "nova@orvalis.example");
}

TEST(AccountScreens, AFailedLoginLeavesTheGameAndTheDialog) {
  Driver d;
  OpenAccount(d);
  const std::string player = API::UserId();
  d.Tap("DlgAccountSetting/OnBtnChangeAccount");
  EXPECT_EQ(TakeAlert(d), L10N::T("TEXT_SINGIN_CONFIRM"));
  d.Type("DlgChangeAccount/inputAccount", "nobody@orvalis.example");
  // The first password is refused for its length. The second, with 6 characters, passes that rule
  // and fails because nobody has this account.
  for (const auto& [password, alert] :
       {std::pair{"short", "TEXT_TIPS_PWD_INVALID"}, {"secret", "TEXT_LOGIN_FAILED_IN_FOLDER"}}) {
    d.Type("DlgChangeAccount/inputPassword", password);
    d.Tap("DlgChangeAccount/btnLogin");
    EXPECT_EQ(TakeAlert(d), L10N::T(alert));
  }
  EXPECT_TRUE(d.IsShown("DlgChangeAccount"));
  EXPECT_EQ(API::UserId(), player);
}

TEST(AccountScreens, ANameChosenOfflineReachesTheServerAtTheNextStart) {
  Driver d;
  d.EnterGame(Driver::Fixture("middle"));
  API::GetAccountDetail([](bool, bool, bool) {});
  d.Run(0.5);
  EXPECT_EQ(API::UserDisplayName(), "Nova");
  EXPECT_EQ(API::NationalFlag(), "IS");
}

TEST(AccountReminder, ComesAfterAListedPlanetUntilThereIsAnAccount) {
  Driver d;
  Json game = Driver::Fixture("middle");
  game["ship"]["targetID"] = 17;
  game["ship"]["engines"] = Driver::Fixture("early")["ship"]["engines"];  // Too slow to arrive anywhere.
  game["player"]["haveBeginnerPack"] = true;
  d.EnterGame(game);
  // Returns the finding instead of expecting it, so the same steps serve for both answers.
  const auto remindedOnLeaving = [&d] {
    NotificationCenter::PostEvent(PlanetEvents::Notify_PlanetAniLeaveFinish);
    d.Run(3.5);
    return testing::Value(d.Screen().texts, testing::Contains(L10N::T("TEXT_REMIND_CREAT_ACCOUNT")));
  };
  ASSERT_TRUE(remindedOnLeaving());
  d.Tap("Dialog/ButtonConfirm");
  d.Until("DlgAccountSetting/Bind");
  // The reminder's text must have left the screen, or the next check would find the old one.
  d.Gone("Dialog");

  API::SetUserName("nova@orvalis.example");
  EXPECT_FALSE(remindedOnLeaving());
  // With the name removed, an account no longer holds the reminder back, so its absence below is
  // due to the new target.
  API::SetUserName("");
  Game::ship->AheadToNextTarget();
  EXPECT_FALSE(remindedOnLeaving());
}

}  // namespace
