/*
 * Tests the dialog in which a player chooses a name and a flag, both at the first start and when
 * renaming from the settings. Text goes in through the driver, and the outcome is read in three
 * places: the input field, the game's player and the backend. NameOnTheBoards() asks the backend
 * over a connection of its own, so a name that the game merely remembers can't pass for one that
 * arrived.
 */
#include "driver/driver.h"
#include "engine/input/input.h"
#include "framework/l10n.h"
#include "game/game.h"
#include "game/player.h"
#include "online/api.h"
#include "platform/platform.h"
#include "support/raw_socket.h"
#include "support/test_support.h"

namespace {

using testing::Contains;

constexpr char kDialog[] = "ChangeDisplayNameDialog";
constexpr char kInput[] = "ChangeDisplayNameDialog/inputFiledName";
constexpr char kOk[] = "ChangeDisplayNameDialog/btnOK";
constexpr char kFlagButton[] = "ChangeDisplayNameDialog/OnBtnSelectFlag";

class NameDialog : public testing::Test {
 protected:
  void Open() {
    // With an empty save the dialog comes up by itself, as the player has no name yet.
    d.EnterGame(Json::object());
    d.Until(kDialog);
    d.Run(0.5);
  }

  /// What the backend tells other players this player is called, as on the boards.
  static std::string NameOnTheBoards() {
    test::RawSocket onlooker(platform::ServerUrl());
    onlooker.Upgrade();
    // Signs in as a different device, since the question is what others see. The connection has to
    // be upgraded and signed in before it can ask.
    onlooker.Ask(test::DeviceSignIn("onlooker"));
    const Json summary = onlooker.Ask(test::Event("GetPlayerShortInfo", {{"PlayerId", API::UserId()}})).value();
    return summary["scriptData"]["playerInfo"]["displayName"];
  }

  std::vector<std::string> ListedFlags() {
    // The list stays open afterwards, so the caller ends the test here or closes it.
    d.Tap(kFlagButton);
    std::vector<std::string> codes;
    for (const ShownNode& cell : d.Find("NationalFlagCell")) codes.push_back(cell.text);
    return codes;
  }

  Driver d;
};

TEST_F(NameDialog, ANewPlayerCannotLeaveWithoutAName) {
  Open();
  EXPECT_FALSE(d.IsEnabled(kOk));
  EXPECT_FALSE(d.IsShown("ChangeDisplayNameDialog/ButtonClose"));
  // Tries the ways out one after another: a tap beside the dialog, the back key and the question
  // that follows it.
  d.Tap(5, 5);
  d.Back();
  d.Tap("Dialog/ButtonCancel");
  d.Type(kInput, "   ");
  EXPECT_FALSE(d.IsEnabled(kOk));
  // Leaves time for a dialog that closes with a delay.
  d.Run(3);
  EXPECT_TRUE(d.IsShown(kDialog));
  EXPECT_EQ(Game::player->Name(), "");
}

TEST_F(NameDialog, TheNameAndTheConfirmedFlagReachTheBackend) {
  Open();
  // The blank at the end is typed on purpose and must not become part of the name.
  d.Type(kInput, "Ada ");
  d.Tap(kFlagButton);
  // The code is read from the list, so the test doesn't depend on which flag stands at this place.
  const std::string chosen = d.Text("NationalFlagCell[40]");
  d.Tap("NationalFlagCell[40]/OnBtnClickCell");
  EXPECT_EQ(d.Find("NationalFlagCell/imgSelected").size(), 1u);
  d.Tap("DlgNationalFlagList/OnBtnOK");
  d.Gone("DlgNationalFlagList");

  // Picks another flag but leaves by the close button, so the flag confirmed before has to remain.
  d.Tap(kFlagButton);
  d.Tap("NationalFlagCell[3]/OnBtnClickCell");
  d.Tap("DlgNationalFlagList/ButtonClose");
  d.Tap(kOk);
  d.Gone(kDialog);
  EXPECT_EQ(Game::player->Name(), "Ada");
  EXPECT_EQ(API::UserDisplayName(), "Ada");
  EXPECT_THAT(API::NationalFlag(), testing::StrCaseEq(chosen));
}

/// The first name, or a renaming from the settings.
class NameField : public NameDialog, public testing::WithParamInterface<bool> {};

TEST_P(NameField, LeavesPunctuationAndBlanksOutOfTheName) {
  if (GetParam()) {
    d.EnterGame(Driver::Fixture("early"));
    d.Tap("UIActivity/Settings");
    d.Tap("DlgSetting/Rename");
    d.Until(kDialog);
  } else {
    Open();
  }
  // The dots, blanks, semicolon, exclamation mark and hyphens all drop out, which leaves the
  // letters of Dr, Who and x.
  d.Type(kInput, "Dr. Who!; --x");
  EXPECT_EQ(d.Text(kInput), "DrWhox");
  d.Tap(kOk);
  d.Gone(kDialog);
  EXPECT_EQ(Game::player->Name(), "DrWhox");
  d.Run(1);
  EXPECT_EQ(API::UserDisplayName(), "DrWhox");
}

INSTANTIATE_TEST_SUITE_P(NameDialog, NameField, testing::Bool(),
                         [](const auto& info) { return info.param ? "Renaming" : "FirstName"; });

TEST_F(NameDialog, TheFieldKeepsOutWhatShowsNothingOrSomethingElseAndTakesOnlyANameThatShows) {
  d.EnterGame(Driver::Fixture("early"));
  // The two names are tracked apart, as the backend may know the player of the loaded save by
  // another name. After the first accepted renaming they are the same.
  std::string last = Game::player->Name(), lastOnTheBoards = NameOnTheBoards();
  d.Tap("UIActivity/Settings");
  struct Case {
    const char* what;
    std::string typed;
    /// What the field keeps, and what is then taken if anything is.
    std::string kept;
    bool taken;
  };
  // There are three outcomes. If the field keeps nothing, OK stays disabled. If it keeps something
  // that shows nothing, like the filler, OK answers with a tip. Otherwise the name is taken as the
  // field shows it, so e with a separate diaeresis becomes the single letter ë.
  const Case cases[] = {
      {"a zero-width space", "\u200b", "", false},
      {"marks of direction", "\u200e\u200f\u202a\u202c", "", false},
      {"an emoji, which no font of the game has", "\U0001F680", "", false},
      {"a filler, which a font has but draws as nothing", "\u3164", "\u3164", false},
      {"a right-to-left override", "\u202Eevil 123", "evil123", true},
      {"a name with an emoji", "Ada\U0001F680\u200d", "Ada", true},
      {"a name in Chinese", "星际旅人", "星际旅人", true},
      {"a name with a mark that the fonts have only on its letter", "Zoe\u0308y", "Zo\u00EBy", true},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    d.Tap("DlgSetting/Rename");
    d.Until(kDialog);
    d.Run(0.5);
    d.Type(kInput, each.typed);
    EXPECT_EQ(d.Text(kInput), each.kept);
    if (each.kept.empty()) {
      EXPECT_FALSE(d.IsEnabled(kOk));
      d.Tap("ChangeDisplayNameDialog/ButtonClose");
    } else {
      d.Tap(kOk);
      if (!each.taken) {
        EXPECT_EQ(d.Text("Tips/TextContent"), Tarnwell::L10N::T("TEXT_NICKNAME_ERROR_FORMAT"));
        d.Gone("Tips");
        d.Tap("ChangeDisplayNameDialog/ButtonClose");
      }
    }
    d.Gone(kDialog);
    // A refused case leaves both expectations alone, so the checks below prove that the earlier
    // name has survived.
    if (each.taken) last = lastOnTheBoards = each.kept;
    d.Run(1);
    EXPECT_EQ(Game::player->Name(), last);
    EXPECT_EQ(NameOnTheBoards(), lastOnTheBoards);
  }
}

TEST_F(NameDialog, AListedWordIsMaskedAndTakenOnlyOnceThePlayerHasSeenThat) {
  Open();
  // A name holds no blanks, and a listed word counts only where it stands apart. The name field refuses the mask as
  // well, so the word is left out.
  engine::input::FeedText("Big_shit");
  d.RunFrames(2);
  d.Tap(kOk);
  EXPECT_EQ(d.Text("Dialog/TextContent"), Tarnwell::L10N::T("TEXT_BAD_WORDS"));
  d.Tap("Dialog/ButtonConfirm");
  // The first OK changes the text in the field but takes nothing. The second takes what the player
  // can now read there.
  EXPECT_EQ(Game::player->Name(), "");
  EXPECT_EQ(d.Text(kInput), "Big_");
  d.Tap(kOk);
  EXPECT_EQ(Game::player->Name(), "Big_");
}

TEST_F(NameDialog, TheGlobalEditionListsEveryFlag) {
  Open();
  EXPECT_THAT(ListedFlags(), Contains("TW"));
}

TEST_F(NameDialog, TheRegionalEditionLeavesOneOut) {
  // Set before the game is entered, so the edition is known by the time the flags are listed.
  d.SetPref("KEY_P_REGION", "CML");
  Open();
  // Finding CN shows that the list was filled; an empty list would pass the second condition as
  // well.
  EXPECT_THAT(ListedFlags(), testing::AllOf(Contains("CN"), testing::Not(Contains("TW"))));
}

}  // namespace
