/*
 * Plays the leaderboard, the invitations and the free Gems through their screens, with other
 * players acting on the same backend. Most tests enter the game as Nova, press buttons by name and
 * read the texts and the balance of Gems. Press runs the game for half a second after each tap, so
 * that answers and dialogs can arrive before the next step. The last test has no server at all, so
 * it uses a driver of its own.
 */
#include <gmock/gmock.h>

#include <deque>
#include <string>

#include "driver/clan_mates.h"
#include "engine/drawing/sprite.h"
#include "engine/widgets/input_field.h"
#include "framework/l10n.h"
#include "game/game.h"
#include "game/player.h"
#include "game/statistic.h"
#include "online/api.h"
#include "online/leaderboards/dlg_leaderboard.h"
#include "online/social_system.h"
#include "platform/device.h"
#include "platform/files.h"
#include "ui/driven_test.h"

namespace {

using Tarnwell::L10N;
using testing::HasSubstr;

class SocialScreens : public DrivenTest {
 protected:
  void SetUp() override {
    // The texts are compared in English below, so the language must not depend on the machine.
    SetPref(L10N::Key_CurLanguage, "English");
    EnterAsNova(*this, ClanReadyGame(0));
  }

  void Press(std::string_view target) {
    Tap(target);
    Run(0.5);
  }

  void OpenFreeGems() {
    Press("UIMenuBar/menuTglShop");
    Press("UIShopList/btnEarnHC");
  }

  // Closes the alert as well, so the code dialog is in front again for the next attempt.
  std::string EnterCodeAndReadAlert(const std::string& code) {
    Type("DlgSocialEnterInviteCode/inputCode", code);
    Press("DlgSocialEnterInviteCode/OnBtnOK");
    const std::string alert = Text("Dialog/TextContent");
    Press("Dialog/ButtonConfirm");
    return alert;
  }

  static double Gems() { return Game::player->Balance(Currency::HC); }
};

TEST_F(SocialScreens, TheBoardCountsAPendingScoreAndOpensACard) {
  // A deque does not move its elements as it grows, so each rival stays where it was made.
  std::deque<ClanMate> rivals;
  for (int rank = 1; rank <= 30; ++rank)
    rivals.emplace_back("Rival" + std::to_string(rank)).BringHome(1000 - rank * 10);
  rivals[0].Found("Owls");
  // The rivals have 990 down to 700 in steps of 10. Eleven of them, down to 890, are ahead of 885,
  // so Nova is 12th, in the cell with index 11, and the board has 31 names.
  API::SetHistoyHuman(885);

  Press("Canvas/Leaderboard");
  EXPECT_EQ(Find("DlgLeaderboard/transContent/textName").size(), 31u);
  EXPECT_EQ(Text("LeaderboardCell[11]/textName"), "Nova");
  EXPECT_EQ(DlgLeaderboard::Instance()->CurLBRank(), "12");
  EXPECT_EQ(DlgLeaderboard::Instance()->CurLBScore(), "885");
  EXPECT_EQ(Game::statistic->PrestigeHuman(), 885);

  Press("LeaderboardCell[0]");
  EXPECT_EQ(Text("DlgPlayerInfo/textClanName"), "Owls");
  Press("DlgPlayerInfo/ButtonClose");

  // Nova has no rank on the last board, and looking at it must not change the current score.
  Press("DlgLeaderboard/tglLast");
  EXPECT_EQ(DlgLeaderboard::Instance()->CurLBRank(), "--");
  EXPECT_EQ(Game::statistic->PrestigeHuman(), 885);
  Press("DlgLeaderboard/tglTotal");
  EXPECT_EQ(Game::statistic->TotalPrestigeHuman(), 885);

  EXPECT_THAT(Text("DlgLeaderboard/textAwardCD"), HasSubstr("6d 11h 59m")) << "the driver starts on a Monday at noon";
  // The countdown starts just under 6 days and 12 hours. After 6 days and 11 hours, or 155 hours,
  // less than one hour is left, and the text changes from days to a clock.
  ShiftClock((6 * 24 + 11) * 3600);
  RunFrames();
  EXPECT_THAT(Text("DlgLeaderboard/textAwardCD"), HasSubstr("00:59:"));
}

TEST_F(SocialScreens, APictureOfTheBoardIsSharedWithTheRankAndTheScore) {
  ClanMate("Rival").BringHome(1000);
  API::SetHistoyHuman(885);
  Press("Canvas/Leaderboard");
  Press("DlgLeaderboard/Screenshot");
  EXPECT_TRUE(IsShown("CanvasScreenshot/imgScreenshot"));
  // Empties the outbox, so that only what the sharing copies is found below.
  Outbox();

  Press("CanvasScreenshot/OnBtnShare");
  Until("ShareSheet");
  Press("ShareSheet/OnBtnCopy");
  std::vector<std::string> copied;
  for (const Json& entry : Outbox()) {
    if (entry["type"] == "clipboard") copied.push_back(entry["text"]);
  }
  // One rival with 1000 is ahead of 885, which makes the rank 2.
  EXPECT_THAT(copied, testing::ElementsAre(testing::StartsWith("My score of 885 puts me at rank 2 in Orvalis.")));
}

TEST_F(SocialScreens, BadCodesAreRefusedAndRewardsFollowOneAnother) {
  Press("UIActivity/goInviteFriend");
  const std::string ownCode = Game::socialSys->inviteCode;
  Press("DlgSocialInviteFriend/ButtonClose");
  ClanMate mutual("Mira"), guest("Otto");
  // Both accept Nova's code before any reward is looked at, so two rewards are waiting at the next
  // visit.
  mutual.AcceptInvite(ownCode);
  guest.AcceptInvite(ownCode);

  Press("UIActivity/goInviteFriend");
  // Closes the reward without collecting it. It must not be lost: it is offered again in the loop
  // below.
  Press("DlgSocialGetReward/ButtonClose");
  Press("DlgSocialInviteFriend/btnEnterCode");
  EXPECT_NE(engine::Focusable::Focused(), nullptr);
  EXPECT_EQ(EnterCodeAndReadAlert("abc12"), L10N::T("TEXT_INPUT_CODE_WRONG"));
  // The field turns the letters into capitals, and the refused code stays in it.
  EXPECT_EQ(Text("DlgSocialEnterInviteCode/inputCode"), "ABC12");
  EXPECT_EQ(EnterCodeAndReadAlert(ownCode), L10N::T("TEXT_SERVER_INVITE_OWN"));
  Type("DlgSocialEnterInviteCode/inputCode", mutual.InviteCode());
  Press("DlgSocialEnterInviteCode/OnBtnOK");
  // One code can be entered, so the button goes away once Mira's is accepted.
  EXPECT_FALSE(IsShown("DlgSocialInviteFriend/btnEnterCode"));

  // Collecting one reward brings up the next: first for the code that Nova entered, then for the
  // two friends who used hers. Together they give 90 Gems.
  for (const char* offer : {"invitation from Mira", "Mira accepted", "Otto accepted"}) {
    EXPECT_THAT(Text("DlgSocialGetReward/textDesc"), HasSubstr(offer));
    Press("DlgSocialGetReward/btnCollect");
  }
  EXPECT_FALSE(IsShown("DlgSocialGetReward"));
  EXPECT_EQ(Gems(), 90);
  EXPECT_EQ(Text("DlgSocialInviteFriend/textHaveGetReward"), "Gems earned: 90");
}

TEST_F(SocialScreens, AnInvitationIsCopiedAndSharedAsALink) {
  Press("UIActivity/Settings");
  Press("DlgSetting/Invite");
  const std::string code = Game::socialSys->inviteCode;
  Press("DlgSocialInviteFriend/btnInviteFriend");
  EXPECT_THAT(platform::device::Clipboard(), HasSubstr(code));
  // Loading the picture shows that the file was written and is a readable image.
  EXPECT_TRUE(engine::Sprite::FromFile(platform::DataFolder() / "ShareImage.png"));
  Press("Dialog/ButtonConfirm");
  EXPECT_THAT(Screen().texts, testing::Contains(HasSubstr("/invite?code=" + code)));
}

TEST_F(SocialScreens, EachFollowPaysOnceHoweverOftenItIsTapped) {
  OpenFreeGems();
  DoubleTap("DlgSocialFreeHC/btnFacebookFollow");
  EXPECT_THAT(Outbox().dump(), HasSubstr("social.example.com"));
  // The reward takes about three seconds: it must not be there after 2.5, and must be after 3.5.
  Run(2.5);
  EXPECT_FALSE(IsShown("DlgSocialFollowReward"));
  Run(1);
  // The two taps have brought two reward dialogs. Both are collected, the second one first, yet
  // the balance rises by 20 only once.
  Press("DlgSocialFollowReward[1]/btnCollect");
  Press("DlgSocialFollowReward/btnCollect");
  EXPECT_EQ(Gems(), 20);
  EXPECT_EQ(Text("DlgSocialFreeHC/btnFacebookFollow/Label"), "Received");

  // The follow already paid is tapped again beside a new one. Only the new one brings a dialog and
  // another 20, which makes 40.
  Press("DlgSocialFreeHC/btnFacebookFollow");
  Press("DlgSocialFreeHC/btnTwitterFollow");
  Run(3);
  Press("DlgSocialFollowReward/btnCollect");
  EXPECT_FALSE(IsShown("DlgSocialFollowReward"));
  EXPECT_EQ(Gems(), 40);
}

TEST_F(SocialScreens, BindingAnAccountBringsItsRewardByItself) {
  OpenFreeGems();
  // Opens and leaves the account screen twice without binding. The visits must earn nothing, nor
  // make the later reward come twice.
  for (int visit = 0; visit < 2; ++visit) {
    Press("DlgSocialFreeHC/btnAccountBind");
    Press("DlgAccountSetting/ButtonClose");
  }
  // Binds through the API and not on the screen, so the reward has to appear without a tap.
  API::BindAccount("nova@example.com", "starlight", [](bool, const std::string&) {});
  Until("DlgSocialFollowReward");
  Press("DlgSocialFollowReward/btnCollect");
  EXPECT_FALSE(IsShown("DlgSocialFollowReward"));
  EXPECT_FALSE(IsEnabled("DlgSocialFreeHC/btnAccountBind"));
  EXPECT_EQ(Gems(), 20);
}

TEST(SocialScreensOffline, TheBoardAndTheInvitesSayThatTheyCannotLoad) {
  Driver d({.server = "none"});
  d.EnterGame(Driver::Fixture("late"));
  d.Until("UIActivity/goInviteFriend");
  // The second button can be tapped only if the first alert has gone, hence the confirmation and
  // the wait at the end of each round.
  for (auto [button, key] : {std::pair{"UIActivity/goInviteFriend", "TEXT_NO_NETWORK"},
                             {"Canvas/Leaderboard", "TEXT_GET_LEADERBOARD_FAILED"}}) {
    d.Tap(button);
    d.Until("Dialog/TextContent");
    EXPECT_EQ(d.Text("Dialog/TextContent"), L10N::T(key));
    d.Tap("Dialog/ButtonConfirm");
    d.Run(0.5);
  }
  // After the failure the board must not seem to be loading still, and Nova's own row shows no
  // rank.
  EXPECT_FALSE(d.IsShown("DlgLeaderboard/currentLBList/goLoading"));
  EXPECT_EQ(d.Text("DlgLeaderboard/selfRankCell/textRank"), "--");
}

}  // namespace
