/*
 * Checks what the daily reward, tasks, achievements and mail pay, and what the settings switches
 * and the clearing of data change. RewardDialogs supplies the steps: Enter loads a save without
 * stored reward progress, Open taps a button and waits for its dialog, and Mail puts letters
 * straight into the mail system. The payment tests note the gems before they collect and compare
 * the balance afterwards, often after a double tap that must pay once. The clearing tests follow
 * the player's id from the old game through the consent dialog to the new one.
 */
#include "data/config.h"
#include "engine/drawing/screen.h"
#include "framework/audio_manager.h"
#include "game/email_system.h"
#include "game/game.h"
#include "game/player.h"
#include "game/task_system.h"
#include "online/api.h"
#include "platform/files.h"
#include "platform/text.h"
#include "ui/driven_test.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Attachment = EmailAttachment::Type;

/// What the analytics services are told from now on.
class AnalyticsFromNow {
 public:
  // Notes how long each log is now, so that Records can skip that much. Make the object right
  // before the step under test, or earlier records count too. The lengths in seen_ stand in the
  // order of kServices.
  AnalyticsFromNow() {
    for (const char* service : kServices) seen_.push_back(Told(service).size());
  }

  /// The events and missions, each as its text.
  std::vector<std::string> Records() const {
    std::vector<std::string> records;
    for (size_t each = 0; each < std::size(kServices); ++each) {
      // The logs may only grow in between, since substr throws when the noted length lies beyond
      // the end. The result is grouped by service, missions before events, and not sorted by time.
      for (const std::string& line : platform::SplitNonEmpty(Told(kServices[each]).substr(seen_[each]), '\n')) {
        records.push_back(line);
      }
    }
    return records;
  }

 private:
  static constexpr const char* kServices[] = {"missions", "events"};

  static std::string Told(const std::string& service) {
    // A log that does not exist yet reads as empty, so its noted length is 0 and all that is
    // written later counts.
    return platform::ReadFile(platform::DataFolder() / "analytics" / (service + ".jsonl")).value_or("");
  }

  std::vector<size_t> seen_;
};

class RewardDialogs : public DrivenTest {
 protected:
  void Enter(std::string_view fixture = "middle") {
    Json game = Fixture(fixture);
    game["player"]["tutStep"] = game["player"]["tutTipsStep"] = 10;
    // Without these parts the reward systems do not start from progress stored in the fixture,
    // which could otherwise decide what a test finds.
    game.erase("dailyRewardSys");
    game.erase("achievementSys");
    game.erase("taskSys");
    EnterGame(game);
  }

  void Open(const std::string& button, const std::string& dialog) {
    Tap(button);
    Until(dialog);
    Run(0.5);
  }

  /// Closes each alien that the loot reveal shows, and counts them.
  int CloseAlienReveals() {
    int shown = 0;
    // Half a second runs before each look, so that the next alien can take the place of the closed
    // one. Two aliens take three looks and give 2; none gives 0.
    for (Run(0.5); IsShown("DlgLootInfo"); Run(0.5)) {
      ++shown;
      Tap("DlgLootInfo/ButtonClose");
    }
    return shown;
  }

  static void Mail(std::string title, const std::vector<std::tuple<Attachment, int, int>>& attachments) {
    Email mail;
    // In an empty mailbox the ids are 1 and 2, and since the id is also the send time in
    // milliseconds, a later call makes a newer mail. The tests build on this, as the newest mail
    // is shown first.
    mail.id = int64_t(Game::emailSys->emails.size()) + 1;
    mail.title = std::move(title);
    mail.sendTime = DateTime::FromUnixMilliseconds(mail.id);
    for (const auto& [type, object, count] : attachments) {
      EmailAttachment& attachment = mail.attachments.emplace_back();
      attachment.type = type;
      attachment.objId = object;
      attachment.count = count;
    }
    Game::emailSys->AddEmail(mail);
  }
};

TEST_F(RewardDialogs, TheDailyRewardPaysOnceAndComesBackTheNextDay) {
  Enter();
  const double gems = Game::player->HC();
  Open("UIActivity/goDailyReward", "DlgDailyReward");
  // A second payment would show as 20 gems more instead of 10.
  DoubleTap("DlgDailyReward/btnGetReward");
  Run(0.5);
  EXPECT_EQ(Game::player->HC(), gems + 10);
  EXPECT_FALSE(IsEnabled("DlgDailyReward/btnGetReward"));
  EXPECT_TRUE(IsShown("DlgDailyReward/textNextReward"));
  EXPECT_FALSE(IsShown("UIActivity/goDailyReward"));

  // The dialog stays open while the clock moves on by 21 hours, so its button has to come back to
  // life without a reopening.
  ShiftClock(21 * 3600);
  Until("UIActivity/goDailyReward");
  EXPECT_TRUE(IsEnabled("DlgDailyReward/btnGetReward"));
}

TEST_F(RewardDialogs, AFinishedTaskPaysAndTheLastOneClosesTheDialog) {
  Enter();
  Open("UIActivity/goTask", "DlgTaskProgress");
  EXPECT_FALSE(IsEnabled("DlgTaskProgress/btnCollect"));
  Back();
  Gone("DlgTaskProgress");

  SDTask last;
  last.id = 9999;
  last.text = "TASK_TAP";
  last.objClass = SDTask::Class::TaskTap;
  last.value = 1;
  last.rewardType = Currency::HC;
  last.rewardValue = 7;
  // The task system is handed a pointer to the local task, so the task must live until the reward
  // has been collected.
  Game::taskSys->currentTask = &last;
  // The task asks for a value of 1, so this single step finishes it. It has to follow the
  // assignment above, or the progress would go to the previous task.
  Game::taskSys->UpgradeProgress(SDTask::Class::TaskTap, 1);
  const double gems = Game::player->HC();
  Open("UIActivity/goTask", "DlgTaskProgress");
  DoubleTap("DlgTaskProgress/btnCollect");
  Gone("DlgTaskProgress");
  EXPECT_EQ(Game::player->HC(), gems + 7);
  EXPECT_FALSE(IsShown("UIActivity/goTask"));
}

TEST_F(RewardDialogs, AnAchievementPaysOneStageATap) {
  Enter();
  Until("AchievementButton/UIPrompt");
  Open("AchievementButton", "DlgAchievement");
  const double gems = Game::player->HC();
  // The tap pays 5 gems and no more, and the cell then moves on to an amount of 10.
  Tap("AchievementCell[1]/btnCollect");
  EXPECT_EQ(Game::player->HC(), gems + 5);
  EXPECT_EQ(Text("AchievementCell[1]/Amount"), "10");
}

TEST_F(RewardDialogs, MailIsReadInTurnAndTheLastOneShowsAllItsAliens) {
  Enter();
  Mail("older", {{Attachment::Alien, 11100, 1}, {Attachment::Alien, 11101, 1}});
  Mail("newer", {{Attachment::HC, 0, 30}});
  const double gems = Game::player->HC();
  Open("UIActivity/goEmail", "DlgEmail");
  EXPECT_EQ(Text("DlgEmail/textEmailTitle"), "newer");
  Tap("DlgEmail/OnBtnRead");
  EXPECT_EQ(Game::player->HC(), gems + 30);
  // Reading the newer mail turns the same dialog to the older one, whose two aliens make these two
  // cells.
  EXPECT_EQ(Find("EmailAttachmentCell").size(), 2u);

  Run(0.5);
  Tap("DlgEmail/OnBtnRead");
  EXPECT_EQ(CloseAlienReveals(), 2);
  Gone("DlgEmail");
}

TEST_F(RewardDialogs, MailListsOnlyWhatReadingItPays) {
  constexpr int kUnknownId = 424242;
  constexpr int kLootOfOneAlien = 1;
  constexpr int kLootOfTwoAliens = 11;
  Enter();
  // Sent first, so it comes up last. None of its three attachments pays: one has no type, one a
  // negative amount, and one an alien that does not exist.
  Mail("nothing", {{Attachment::None, 0, 5}, {Attachment::SC, 0, -7}, {Attachment::Alien, kUnknownId, 1}});
  // An alien or a loot pays the same whatever its count, as the server writes none for them.
  Mail("something", {{Attachment::None, 0, 5},
                     {Attachment::HC, 0, 30},
                     {Attachment::SC, 0, -7},
                     {static_cast<Attachment>(9), 0, 5},
                     {Attachment::Science, 0, 0},
                     {Attachment::Alien, kUnknownId, 1},
                     {Attachment::Loot, kUnknownId, 1},
                     {Attachment::Loot, kLootOfOneAlien, 2},
                     {Attachment::Loot, kLootOfTwoAliens, 0},
                     {Attachment::Alien, 11101, 0},
                     {Attachment::Alien, 11100, 3}});
  const double gems = Game::player->HC();
  Open("UIActivity/goEmail", "DlgEmail");
  std::vector<std::string> listed;
  for (const ShownNode& cell : Find("EmailAttachmentCell/textAmount")) listed.push_back(cell.text);
  // Five of the eleven attachments remain, in the order they were sent. The loots show how many
  // aliens they hold, 1 and 2, in spite of their counts of 2 and 0, and the aliens show 1 in spite
  // of 0 and 3.
  EXPECT_EQ(listed, (std::vector<std::string>{" x30", " x1", " x2", " x1", " x1"}));

  Tap("DlgEmail/OnBtnRead");
  EXPECT_EQ(Game::player->HC(), gems + 30);
  // The reveals must agree with the list: 1 and 2 aliens from the loots and 1 for each alien sent
  // directly.
  EXPECT_EQ(CloseAlienReveals(), 1 + 2 + 1 + 1);

  // A mail that pays nothing still takes its turn, but without cells or the container around them.
  Until("DlgEmail");
  EXPECT_EQ(Text("DlgEmail/textEmailTitle"), "nothing");
  EXPECT_FALSE(IsShown("EmailAttachmentCell"));
  EXPECT_FALSE(IsShown("DlgEmail/transContent"));
}

using SettingsDialogs = RewardDialogs;

// The alias runs these tests on the RewardDialogs fixture while GoogleTest reports them under a
// suite name of their own.
TEST_F(SettingsDialogs, EachSwitchActsAtOnceAndIsStored) {
  Enter();
  Open("UIActivity/Settings", "DlgSetting");
  Tap("DlgSetting/OnBtnMusic");
  EXPECT_FALSE(Game::audioManager->musicEnabled);
  EXPECT_TRUE(Game::audioManager->efxEnabled);

  Open("DlgSetting/Advanced", "DlgSettingAdvanced");
  Tap("DlgSettingAdvanced/btnPerformance");
  Tap("DlgSettingAdvanced/btnScientific");
  RunFrames();
  EXPECT_EQ(engine::screen::TargetFrameRate(), 30);
  // Matches a digit on both sides of an E, as in "1.20E9".
  EXPECT_THAT(Text("HUD/textDistance"), testing::ContainsRegex("[0-9]E[0-9]"));
  EXPECT_EQ(Pref(Config::KEY_P_HIGH_QUALITY_FRAMERATE), 0);
  EXPECT_EQ(Pref(Config::KEY_P_SCIENTIFIC_UNITS), 1);
}

TEST_F(SettingsDialogs, TheIdIsCopiedAndTheFeedbackMailIsEncoded) {
  Enter();
  Open("UIActivity/Settings", "DlgSetting");
  Tap("DlgSetting/Feedback");
  const std::string mail = Outbox().dump();
  EXPECT_THAT(mail, HasSubstr("mailto:support@orvalis.example?subject=Orvalis&body="));
  // %23 is the percent-encoded "#". Left bare it would begin the URL's fragment and cut the body
  // short there.
  EXPECT_THAT(mail, HasSubstr("Language:%23"));
  Tap("DlgSetting/btnCopyPlayerId");
  EXPECT_THAT(Outbox().dump(), HasSubstr(API::UserId()));
}

TEST_F(SettingsDialogs, ClearedDataAsksForConsentBeforeAnythingThatNeedsIt) {
  Enter();
  const std::string player = API::UserId();
  Open("UIActivity/Settings", "DlgSetting");
  Open("DlgSetting/Advanced", "DlgSettingAdvanced");
  Open("DlgSettingAdvanced/btnClearData", "ClearDataConfirm");
  // Made only now, so that what the dialogs before it reported is not held against the clearing.
  const AnalyticsFromNow analytics;
  Tap("ClearDataConfirm/ButtonConfirm");
  Until("DlgPrivacy");
  // Ten seconds give a sign-in, a save or a report time to happen, if one did not wait for
  // consent.
  Run(10);
  EXPECT_EQ(Screen().scene, "LoadingScene");
  EXPECT_THAT(Screen().dialogs, ElementsAre("DlgPrivacy"));
  EXPECT_EQ(API::UserId(), "") << "signed in";
  EXPECT_EQ(Pref(Game::KeyGameData), nullptr) << "saved";
  const std::vector<std::string> told = analytics.Records();
  // The count is asserted first because testing::Each also passes on an empty list. The two
  // records allowed both concern the privacy prompt.
  ASSERT_EQ(told.size(), 2u) << platform::Join(told, "\n");
  EXPECT_THAT(told, testing::Each(HasSubstr("Privacy_Popout")));

  Tap("DlgPrivacy/btnAccept");
  UntilScene("GuideStoryScene");
  // An empty id would also differ from the old one, so being signed in is checked separately.
  EXPECT_NE(API::UserId(), "");
  EXPECT_NE(API::UserId(), player);
}

TEST_F(SettingsDialogs, ClearingDataStartsANewPlayerOnlyWhenConfirmed) {
  Enter();
  const std::string player = API::UserId();
  Open("UIActivity/Settings", "DlgSetting");
  Open("DlgSetting/Advanced", "DlgSettingAdvanced");
  Open("DlgSettingAdvanced/btnClearData", "ClearDataConfirm");
  Tap("ClearDataConfirm/ButtonCancel");
  Gone("ClearDataConfirm");
  EXPECT_FALSE(Game::player->isNewGame);

  // The cancel closed only the question, so the advanced dialog beneath it can be used again at
  // once.
  Open("DlgSettingAdvanced/btnClearData", "ClearDataConfirm");
  Tap("ClearDataConfirm/ButtonConfirm");
  Until("DlgPrivacy");
  Tap("DlgPrivacy/btnAccept");
  UntilScene("GuideStoryScene");
  EXPECT_NE(API::UserId(), player);
}

}  // namespace
