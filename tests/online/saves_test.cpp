/*
 * Plays one account on several devices and checks which copy of the game wins, on the device and
 * on the server, and that mail is neither lost nor doubled. Each OnDevice block is one run of the
 * game that ends without saving, so the next block on that device finds only what was stored
 * before. A balance of hard currency marks each game, which lets a test tell whose copy it sees.
 * Conflicts show up through OfferedChoice, and the server's side through ServerHC.
 */
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "engine/drawing/text.h"
#include "engine/world.h"
#include "framework/l10n.h"
#include "framework/ui.h"
#include "framework/util.h"
#include "game/email_system.h"
#include "game/game.h"
#include "game/player.h"
#include "online/account_system.h"
#include "online/dlg_data_version_select.h"
#include "online/online_fixture.h"
#include "online/upload_queue.h"
#include "platform/preferences.h"

namespace {

using Tarnwell::L10N;
using testing::ElementsAre;

constexpr const char* kName = "ada@example.com";
constexpr const char* kPassword = "correct horse";

// Stands in for the dialog's prefab. Each label needs a text of its own, as the dialog writes both
// games' figures into them and the tests read them back.
void BuildChoiceDialog(engine::Node& root) {
  auto& dialog = root.Add<DlgDataVersionSelect>();
  root.AddChild("Mask");
  engine::Node& content = root.AddChild("Content");
  for (auto* label : {&dialog.txtServerHC, &dialog.txtServerMaxPlanetId, &dialog.txtServerDataVer, &dialog.txtLocalHC,
                      &dialog.txtLocalMaxPlanetId, &dialog.txtLocalDataVer}) {
    *label = content.AddChild("label").Add<engine::Text>();
  }
}

/// Each game is told from the others by its balance of hard currency.
class CloudSave : public OnlineTest {
 protected:
  static void PlayUntil(double hc) {
    // Adds the difference, so the argument is the balance to reach: from 500, PlayUntil(700) adds
    // 200.
    Game::player->AddCurrency(Currency::HC, hc - Game::player->HC(), LogSource::Email);
    Game::SaveData();
  }

  static void PlayAndUpload(double hc) {
    PlayUntil(hc);
    AccountSystem::UploadAllData();
    Settle();
  }

  /// What the server has last said of its copy, which is the truth after a sign-in or an upload.
  static double ServerHC() { return std::stod(API::ServerCurHC()); }

  // Null means that the local game and the server's copy do not conflict. Otherwise the check has
  // asked for the dialog, which is there to be found once all has settled.
  static DlgDataVersionSelect* OfferedChoice() {
    if (AccountSystem::CheckLocalDateVerAvalidity(BuildChoiceDialog)) return nullptr;
    Settle();
    return engine::World::FindObjectOfType<DlgDataVersionSelect>();
  }

  // Leaves device A and the account's copy both with a game of 500, and the account open to a
  // login from another device.
  void BindOnA() {
    OnDevice("a", [&] {
      Launch();
      PlayUntil(500);
      AccountSystem::BindAccount(kName, kPassword, {});
      ExpectAlert("TEXT_BIND_SUCCESS");
    });
  }

  /// Leaves device A with a game of 500 and the server with B's newer one of 700.
  void PlayOnBothDevices() {
    BindOnA();
    OnDevice("b", [&] {
      Launch();
      AccountSystem::LoginAccount(kName, kPassword);
      Settle();
      // The login has replaced B's own new game with the account's, so B continues from 500 and
      // its upload of 700 is a successor to that copy, not a rival.
      EXPECT_EQ(Game::player->HC(), 500);
      EXPECT_EQ(engine::World::SceneName(), "ReloadingScene");
      EXPECT_FALSE(OfferedChoice());
      PlayAndUpload(700);
    });
  }
};

TEST_F(CloudSave, TakingTheServersCopyStoresItAtOnceAndKeepsUnreadMail) {
  PlayOnBothDevices();
  OnDevice("a", [&] {
    Launch();
    Mail("Kept");
    DlgDataVersionSelect* choice = OfferedChoice();
    ASSERT_TRUE(choice);
    EXPECT_EQ(choice->txtLocalHC->text(), Util::FormatMoney(500));
    EXPECT_EQ(choice->txtServerHC->text(), Util::FormatMoney(700));
    // The choice cannot be dismissed as other dialogs can; the player has to pick a game.
    EXPECT_FALSE(Tarnwell::UI::TryCloseTopSideDialog());
    // Nothing saves after this and the process ends without saving, so the 700 found by the next
    // run proves that the choice itself stored the game.
    choice->OnBtnUseServer();
    Settle();
  });
  OnDevice("a", [&] {
    Launch();
    EXPECT_EQ(Game::player->HC(), 700);
    EXPECT_FALSE(OfferedChoice());
    // The mail came before the choice and was not part of the server's copy, yet it must outlive
    // the change of game.
    EXPECT_EQ(Game::emailSys->emails.size(), 1u);
  });
}

TEST_F(CloudSave, KeepingTheLocalGameOffersItToTheOtherDevice) {
  PlayOnBothDevices();
  OnDevice("a", [&] {
    Launch();
    // Choosing the local game ends the conflict, so the next check offers nothing and the upload
    // of 510 may replace the server's 700.
    OfferedChoice()->OnBtnUseLocal();
    Settle();
    EXPECT_FALSE(OfferedChoice());
    PlayAndUpload(510);
  });
  OnDevice("b", [&] {
    Launch();
    // Now B is the one behind: it still holds 700, while the server has 510 from A.
    OfferedChoice()->OnBtnUseServer();
    Settle();
    EXPECT_EQ(Game::player->HC(), 510);
  });
}

TEST_F(CloudSave, RoutineUploadsAfterAnOfflineStartLeaveANewerCopyAlone) {
  PlayOnBothDevices();
  OnDevice("a", [&] {
    LaunchOffline();
    // Connects without a sign-in, so the game has not been told that the server holds a newer
    // copy.
    Connect();
    PlayAndUpload(600);
    // Spending one after the upload, from 600 to 599, must not get A's game onto the server
    // either.
    Game::player->Cost(Currency::HC, 1, LogSource::CC);
    Settle();
  });
  OnDevice("a", [&] {
    Launch();
    // Both attempts have left B's 700 in place, and the sign-in now brings the conflict to the
    // player.
    EXPECT_EQ(ServerHC(), 700);
    EXPECT_TRUE(OfferedChoice());
  });
}

TEST_F(CloudSave, ALostReplyMakesNoConflict) {
  OnDevice("a", [&] {
    Launch();
    PlayUntil(500);
    // The server stores 500, but the device is put back to the moment before it learnt that.
    CrashBeforeReplyTo([] { AccountSystem::UploadAllData(); });
  });
  OnDevice("a", [&] {
    Launch();
    EXPECT_EQ(ServerHC(), 500);
    // The copy on the server is this device's own, so there is nothing to choose, and the next
    // upload must go through.
    EXPECT_FALSE(OfferedChoice());
    PlayAndUpload(600);
    EXPECT_EQ(ServerHC(), 600);
  });
}

TEST_F(CloudSave, ADamagedLocalSaveDoesNotReplaceTheCopyThatItWrote) {
  OnDevice("a", [&] {
    Launch();
    PlayAndUpload(500);
    // Cuts the stored game off in the middle of its JSON, so that the next run cannot read it.
    platform::preferences::SetString(Game::KeyGameData, "{\"player\":");
  });
  OnDevice("a", [&] {
    test::AllowLog(Game::KeyUnreadableGameData);
    Launch();
    // Stores the new game that was started in place of the damaged one. From here on the local
    // save is readable again, but it does not descend from the server's copy.
    Game::SaveData();
  });
  OnDevice("a", [&] {
    Launch();
    PlayAndUpload(300);
    // The new game's 300 must not replace the 500 from before the damage; the player is asked
    // instead.
    EXPECT_EQ(ServerHC(), 500);
    EXPECT_TRUE(OfferedChoice());
  });
}

TEST_F(CloudSave, ALoginCutOffBeforeItsDownloadNeverUploadsTheOldGameOverTheAccountAndTakesItsGameLater) {
  BindOnA();
  OnDevice("b", [&] {
    Launch();
    PlayAndUpload(900);  // Its version is now higher than the account's.
    // Takes the login only as far as the authorization. The account has changed, but its game has
    // not been downloaded.
    API::BeginSwitch();
    API::AuthorizePlayer(kName, kPassword, {});
    Settle();
    // The device now plays the old game under the new account. This upload has to be held back
    // although its version is the higher one.
    PlayAndUpload(950);
    EXPECT_EQ(ServerHC(), 500);
    EXPECT_FALSE(OfferedChoice());
  });
  OnDevice("b", [&] {
    LaunchOffline();
    EXPECT_EQ(Game::player->HC(), 950) << "the game stays the former player's until the account's can be had";
    Connect();
    // The sign-in is what resumes the interrupted login: it fetches the account's 500 and reloads
    // the scene, with no choice offered.
    SignIn();
    Settle();
    EXPECT_EQ(Game::player->HC(), 500);
    EXPECT_EQ(engine::World::SceneName(), "ReloadingScene");
    EXPECT_FALSE(OfferedChoice());
    PlayAndUpload(960);
    EXPECT_EQ(ServerHC(), 960) << "the account's game is now the device's own";
  });
}

TEST_F(CloudSave, AnUploadDuringALoginDoesNotReachTheOtherAccount) {
  BindOnA();
  OnDevice("b", [&] {
    Launch();
    AccountSystem::LoginAccount(kName, kPassword);
    // There is no Settle between the login and this upload, so both are under way at once. The 900
    // belongs to the former player, and neither the account's copy nor the game after the login
    // may show it.
    PlayAndUpload(900);
    EXPECT_EQ(Game::player->HC(), 500);
    EXPECT_EQ(ServerHC(), 500);
  });
}

TEST_F(CloudSave, ALoginToAnotherAccountTakesThatAccountsMailAndNoneOfThisPlayers) {
  OnDevice("a", [&] {
    Launch();
    PlayUntil(500);
    AccountSystem::BindAccount(kName, kPassword, {});
    ExpectAlert("TEXT_BIND_SUCCESS");
    // The run ends without a save after this mail, so the server still has it to deliver when B
    // logs in.
    Mail("For the account");
  });
  const auto titles = [] {
    std::vector<std::string> titles;
    for (const auto& email : Game::emailSys->emails) titles.push_back(email->title);
    return titles;
  };
  OnDevice("b", [&] {
    Launch();
    Mail("For the player of b");
    ASSERT_THAT(titles(), ElementsAre("For the player of b"));
    AccountSystem::LoginAccount(kName, kPassword);
    Settle();
    EXPECT_EQ(Game::player->HC(), 500);
    EXPECT_THAT(titles(), ElementsAre("For the account"));
  });
  // Started again, B must still have the account's mail, and its former player's must not come
  // back.
  OnDevice("b", [&] {
    Launch();
    EXPECT_THAT(titles(), ElementsAre("For the account"));
  });
}

/// A's game has sent its copy with an unread mail of 30 Gems, as a switch away from it does, and A was gone before it
/// could tell the server that it holds the mail. B's login then brings the mail twice: in the copy, and in the server's
/// repeat of what was never acknowledged.
TEST_F(CloudSave, AMailInTheCopyThatTheServerRepeatsIsShownAndPaidOnce) {
  BindOnA();
  OnDevice("a", [&] {
    Launch();
    const Json gift = {{"title", "Gift"},
                       {"attachments", {{{"id", 1}, {"type", "HC"}, {"object_id", 0}, {"count", 30}}}}};
    server::SendMail(ServerFolder(), API::UserId(), gift.dump());
    SignIn();
    ASSERT_EQ(Game::emailSys->emails.size(), 1u);
    // Queues the upload as a switch of account does. AfterAll reports once the queue is through,
    // and its outcome is turned into the bool that Succeeds expects.
    upload_queue::SendGameAway();
    ASSERT_TRUE(Succeeds([](auto done) {
      upload_queue::AfterAll(
          [done](upload_queue::Outcome outcome) { done(outcome == upload_queue::Outcome::Uploaded); });
    }));
  });
  OnDevice("b", [&] {
    Launch();
    AccountSystem::LoginAccount(kName, kPassword);
    Settle();
    ASSERT_EQ(Game::player->HC(), 500);
    // The mail has come by two ways, but there must be one entry.
    ASSERT_EQ(Game::emailSys->emails.size(), 1u);
    double gems = 0;
    std::vector<const SDAlien*> aliens;
    Game::emailSys->ReadEmail(Game::emailSys->emails.front(), gems, aliens);
    EXPECT_EQ(gems, 30);
    EXPECT_TRUE(Game::emailSys->emails.empty());
    Game::SaveData();
    Settle();
  });
  OnDevice("b", [&] {
    Launch();
    EXPECT_TRUE(Game::emailSys->emails.empty());
    // 500 and 30 make 530; a gift paid twice would give 560.
    EXPECT_EQ(Game::player->HC(), 530);
  });
}

TEST_F(CloudSave, MailArrivesOnceWhereverTheGameIsCutOff) {
  BindOnA();
  OnDevice("a", [&] {
    Launch();
    // The first cut: the mail was shown, but the run ends before any save holds it. The server
    // must send it again.
    Mail("Lost before any save");
    EXPECT_EQ(Game::emailSys->emails.size(), 1u);
  });
  OnDevice("a", [&] {
    Launch();
    EXPECT_EQ(Game::emailSys->emails.size(), 1u);
    // The second cut: the save now holds the mail, but with the server gone this cannot be
    // acknowledged. The next run meets it in the save and in the server's repeat, and must show
    // one.
    StopServer();
    Game::SaveData();
  });
  OnDevice("a", [&] {
    Launch();
    EXPECT_EQ(Game::emailSys->emails.size(), 1u);
    // This time the save is made with the server there, and Settle lets the acknowledgement reach
    // it.
    Game::SaveData();
    Settle();
  });
  OnDevice("b", [&] {
    Launch();
    AccountSystem::LoginAccount(kName, kPassword);
    Settle();
    EXPECT_TRUE(Game::emailSys->emails.empty()) << "The server was never told that a save holds it";
  });
}

TEST_F(CloudSave, ASwitchThatCannotSaveTheGameInTheCloudFirstAsksAndStaysWhenTold) {
  PlayOnBothDevices();  // A's game is older than the account's copy.
  OnDevice("a", [&] {
    Launch();
    const std::string account = API::UserId();
    // Makes a second account with a name and password to log in to. The other player's connection
    // ends with this statement; the account stays.
    NewPlayer("Nova")->Ask({{"kind", "user.change"}, {"userName", "nova@example.com"}, {"newPassword", "nova's key"}});
    /// Logs in to Nova's account, and answers the question that comes first.
    const auto logInAndAnswer = [&](void (Tarnwell::Dialog::*answer)()) {
      AccountSystem::LoginAccount("nova@example.com", "nova's key");
      Settle();
      const auto& dialogs = Game::UI->showingDlgs;
      ASSERT_FALSE(dialogs.empty());
      EXPECT_EQ(dialogs.back()->textContent->text(), L10N::T("TEXT_SWITCH_CLOUD_NEWER"));
      // Beneath it there is at most the choice of game that the game asked for once it learnt of the newer copy.
      for (size_t below = 0; below + 1 < dialogs.size(); ++below) {
        EXPECT_NE(dynamic_cast<DlgDataVersionSelect*>(&*dialogs[below]), nullptr);
      }
      EXPECT_LE(dialogs.size(), 2u);
      (*dialogs.back().*answer)();
      Settle();
    };

    // After a refusal everything must be as before: the same account, the same 500, and mail that
    // still arrives for it.
    logInAndAnswer(&Tarnwell::Dialog::OnButtonCancel);
    EXPECT_EQ(API::UserId(), account);
    EXPECT_EQ(Game::player->HC(), 500);
    Mail("Still for A");
    Game::SaveData();
    Settle();
    EXPECT_EQ(Game::emailSys->emails.size(), 1u);

    // After consent the device moves to Nova's account, and neither A's game nor its mail may come
    // along.
    logInAndAnswer(&Tarnwell::Dialog::OnButtonConfirm);
    EXPECT_NE(API::UserId(), account);
    EXPECT_NE(Game::player->HC(), 500) << "Nova's account has a new game";
    EXPECT_TRUE(Game::emailSys->emails.empty());
    EXPECT_EQ(engine::World::SceneName(), "ReloadingScene");
  });
  // A third device sees what the account was left with: B's 700, not the 500 that A gave up.
  OnDevice("c", [&] {
    Launch();
    AccountSystem::LoginAccount(kName, kPassword);
    Settle();
    EXPECT_EQ(Game::player->HC(), 700) << "the newer copy stays as it was";
    EXPECT_TRUE(Game::emailSys->emails.empty()) << "the mail that the choice left behind was acknowledged on A";
  });
}

}  // namespace
