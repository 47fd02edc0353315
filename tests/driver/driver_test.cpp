/*
 * Plays commands and direct `Driver` calls against a small scene that the fixture builds, then
 * compares what the game noticed with what the driver reported. Button and field callbacks and
 * `TestPanel` itself append to one `events` string, so a test checks which events came and in what
 * order. `SetUp` registers the scene before loading it, since `panel` and `button` are set only
 * when the builder runs. The two tests after the fixture's do without that scene: one starts the
 * game from a prepared save, the other talks to a child process.
 */
#include "driver/driver.h"

#include "driver/command_shell.h"
#include "driver/driver_process.h"
#include "engine/drawing/canvas.h"
#include "engine/drawing/image.h"
#include "engine/drawing/text.h"
#include "engine/input/input.h"
#include "engine/widgets/button.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/scroll_view.h"
#include "engine/world.h"
#include "platform/clock.h"
#include "platform/device.h"
#include "support/test_support.h"

using namespace engine;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// Has no behaviour of its own; its class name is what targets such as `TestCell[25]` look for.
class TestCell final : public Component {};

class TestPanel final : public Component {
 public:
  void OnApplicationPause(bool paused) override { events += paused ? "pause " : "resume "; }
  void Update() override {
    // Asked once per `Update`, so a press that stayed set for a second frame would add `back `
    // twice and fail the comparison.
    if (input::BackPressed()) events += "back ";
  }

  // Every entry ends with a space, so a run reads as one string, such as `Go 25 2 `, and a lost,
  // doubled or reordered event changes it.
  std::string events;
};

namespace {

/// A panel with a button, an input field and a list of thirty cells.
class Driving : public testing::Test {
 protected:
  void SetUp() override {
    World::RegisterScenes({{"DriverScene", [this](Node& scene) { Build(scene.AddChild("Panel")); }}});
    d.LoadScene("DriverScene");
  }

  // Positions are in design units, which are half a pixel in this window: the button at y = 500
  // sits 250 pixels above the centre, so its middle is about 83 pixels from the top.
  void Build(Node& root) {
    root.Add<Canvas>();
    panel = root.Add<TestPanel>();
    button = AddButton(root, "btnGo", "Go").SetPosition({0, 500});
    Node& field = root.AddChild("inputName").SetPosition({0, 350}).SetSize({400, 80});
    auto& input = field.Add<InputField>();
    // `FindShown` reads a field's text through `label`, so a field needs one before it is
    // surveyed.
    input.label = field.AddChild("label").Add<Text>();
    input.onEndEdit.Add([this](const std::string& text) { panel->events += "<" + text + "> "; });
    Node& cells = ScrollView::AddTo(root.AddChild("list").SetSize({400, 400})).Content();
    cells.Add<Column>();
    // The list is 400 high and a cell 100, so about four cells are in view and the others have to
    // be scrolled to.
    for (int i = 0; i < 30; ++i) {
      Node& cell = LayoutItem::Of(cells.AddChild("cell")).SetHeight(100).node();
      cell.Add<TestCell>();
      AddButton(cell, "btnPick", std::to_string(i));
    }
  }

  Node& AddButton(Node& parent, const std::string& name, const std::string& text) {
    Node& node = parent.AddChild(name).SetSize({200, 90});
    node.AddChild("text").Stretch().Add<Text>(text);
    // `text` is captured by value because the callback outlives the parameter that it refers to.
    node.Add<Button>().onClick.Add([this, text] { panel->events += text + " "; });
    return node;
  }

  std::string ErrorOf(std::string_view command) { return platform::json::GetString(shell.Execute(command), "error"); }
  Json Do(std::string_view command) {
    Json answer = shell.Execute(command);
    EXPECT_EQ(answer["ok"], true) << command << ": " << answer;
    return answer;
  }

  // Declared before `shell`, which is built on it, and so destroyed after it.
  Driver d{{.server = "none", .width = 375, .height = 667}};
  CommandShell shell{d};
  Ref<TestPanel> panel;
  Ref<Node> button;
};

// The taps add `Go 25 2 Go `, since indices count from 0 and (187, 83) lies on the button. The
// press with pointer 3 moves by 3 and 2 pixels and still counts as a click, hence the second `Go`.
// Typing keeps both spaces of `Ada  L`, and typing nothing still ends the edit, with `<>`.
TEST_F(Driving, CommandsReachTheGameAsAPlayerWould) {
  for (const char* command :
       {"tap TestPanel/btnGo", "tap TestCell[25]/btnPick", "tap TestCell[2]/text", "tap 187 83", "down 3 187 83",
        "move 3 190 85", "up 3", "type TestPanel/inputName Ada  L", "type TestPanel/inputName", "back", "away 60"}) {
    Do(command);
  }
  EXPECT_EQ(panel->events, "Go 25 2 Go Go <Ada  L> <> back pause resume ");
}

// The button is 200 by 90 units at half a pixel each, so 100 by 45 pixels. Its left edge is at
// 187.5 - 50 = 137.5 and its top at (667 - 500 - 45) / 2 = 61.
TEST_F(Driving, FindGivesTextPlaceAndStateInWindowPixels) {
  button->Get<Button>()->SetInteractable(false);
  EXPECT_EQ(Do("find TestPanel/btnGo")["found"],
            Json::parse(R"([{"text":"Go", "rect":[137.5, 61, 100, 45], "enabled":false}])"));
  EXPECT_EQ(d.Find("TestCell/btnPick").size(), 30u);
  EXPECT_EQ(d.Text("TestPanel/btnPick[7]"), "7");
  // A class name has to be the component's own: the base class that the cells and the panel share
  // matches nothing.
  EXPECT_THAT(d.Find("Component"), IsEmpty());
}

TEST_F(Driving, ATapThatCannotHappenSaysWhy) {
  const auto reason = [&] { return ErrorOf("tap TestPanel/btnGo"); };
  button->SetActive(false);
  EXPECT_THAT(reason(), HasSubstr("is hidden"));
  // The offset lifts the centre to 900, beyond the upper edge at 667, so an active button can be
  // hidden too.
  button->SetActive(true).SetOffset({0, 400});
  EXPECT_THAT(reason(), HasSubstr("is hidden"));
  button->SetOffset({0, 0}).Get<Button>()->SetInteractable(false);
  EXPECT_THAT(reason(), HasSubstr("is disabled"));
  button->Get<Button>()->SetInteractable(true);
  Node& veil = panel->node().AddChild("veil").Stretch();
  veil.Add<Image>().raycastTarget = true;
  EXPECT_THAT(reason(), HasSubstr("is covered by TestPanel/veil"));
  EXPECT_THAT(d.Screen().controls, IsEmpty());
  EXPECT_EQ(panel->events, "");

  // The veil is still there when the tap is asked for and goes 0.2 s later, so the tap has to play
  // on until its target is free instead of refusing at once.
  veil.DestroyAfter(0.2);
  EXPECT_EQ(reason(), "");
  EXPECT_EQ(panel->events, "Go ");
}

TEST_F(Driving, ABadCommandIsAnsweredWithWhatIsWrong) {
  // Each pair is a command and a part of its error. Thirty cells end at index 29, which makes
  // `TestCell[30]` the first one out of range, and the 0.1 keeps the two waiting commands short.
  const std::pair<const char*, const char*> cases[] = {
      {"", "command is missing"},
      {"fly", "no command 'fly'"},
      {"run nan", "must be a number"},
      {"run -1", "negative"},
      {"tap 5", "Y is missing"},
      {"tap Nothing/btnGo", "there is no Nothing"},
      {"tap TestPanel/btnStop", "no node named btnStop"},
      {"tap TestCell[30]", "only 30"},
      {"find TestCell[x]", "not a target"},
      {"until Nothing 0.1", "after 0.1 s"},
      {"gone TestPanel 0.1", "still shown"},
      {"type TestPanel/btnGo hello", "not an input field"},
      {"scene Nowhere", "there is no scene Nowhere"},
      {"pref Key [1]", "string, number or boolean"},
  };
  for (const auto& [command, error] : cases) EXPECT_THAT(ErrorOf(command), HasSubstr(error)) << command;
}

TEST_F(Driving, EveryControlThatTheScreenListsCanBeTapped) {
  AddButton(panel->node(), "btnGo", "Twin").SetPosition({0, -500});
  // In tree order: `Go` at 0, the input field at 1, the cells at 2 to 31 and the twin at 32, which
  // makes 33. Cells that are scrolled away count as well.
  const std::vector<std::string> controls = d.Screen().controls;
  ASSERT_EQ(controls.size(), 33u);
  // Both ends and the last cell. The first and last share the name `btnGo`, so their targets must
  // tell them apart for `Go` and `Twin` to arrive in turn.
  for (const std::string& target : {controls[0], controls[31], controls[32]}) d.Tap(target);
  EXPECT_EQ(panel->events, "Go 29 Twin ");
}

TEST_F(Driving, TheScreenListsWhatAPlayerWouldSeeAsBroken) {
  EXPECT_THAT(d.Screen().problems, IsEmpty());
  Node& root = panel->node();
  root.AddChild("keyless").Add<Text>("NOKey_HELLO");
  root.AddChild("tight").SetSize({50, 40}).Add<Text>("Far too long");
  Node& column = root.AddChild("column").SetSize({100, 40});
  column.Add<Column>();
  column.AddChild("spilt").Add<Text>("one two three four five").SetWrap();
  root.AddChild("blank").Add<Image>(Sprite::Load("no/such"));
  // The two buttons lie in the same place, 250 to 450 from the centre where the screen ends at
  // 375. Only the one put there by its position is reported; an offset marks a node as sliding.
  AddButton(root, "btnLost", "Lost").SetPosition({350, 0});
  AddButton(root, "btnSliding", "Sliding").SetOffset({350, 0});
  // Has the same missing text mark as `keyless`, but at zero opacity no player sees it.
  root.AddChild("unseen").SetOpacity(0).Add<Text>("NOKey_UNSEEN");
  EXPECT_THAT(d.Screen().problems,
              ElementsAre(HasSubstr("NOKey_HELLO\" has no row"), HasSubstr("tight: \"Far too long\" does not fit"),
                          HasSubstr("spilt"), HasSubstr("\"no/such\" is missing"),
                          "TestPanel/btnLost: the control is outside the screen"));
}

// The date moves by 2 + 3600 - 600 + 500 = 3502 s, while `RealSeconds` follows only the 2 s that
// are played.
TEST_F(Driving, TimeIsVirtual) {
  const DateTime before = platform::clock::UtcNow();
  const double realBefore = platform::clock::RealSeconds();
  for (const char* command : {"run 2", "away 3600", "clock -600", "sleep 500"}) Do(command);
  EXPECT_EQ(before.ToString(), "2030-01-07 12:00:00");
  EXPECT_NEAR((platform::clock::UtcNow() - before).TotalSeconds(), 3502, 0.03);
  EXPECT_NEAR(platform::clock::RealSeconds() - realBefore, 2, 0.03);
}

TEST_F(Driving, TheLogAndTheOutboxHandOverEachEntryOnce) {
  test::ExpectWarning("Low on fuel");
  // Empties the outbox first, so that the clipboard entry is at index 0 below.
  d.Outbox();
  platform::log::Warning("Low on fuel");
  platform::device::SetClipboard("copied");
  EXPECT_EQ(Do("log")["entries"], Json::parse(R"([{"type":"Warning", "text":"Low on fuel"}])"));
  EXPECT_EQ(Do("outbox")["entries"].at(0)["type"], "clipboard");
  // The commands and the direct calls draw on the same entries: what `log` and `outbox` took is
  // gone here.
  EXPECT_THAT(d.Log(), IsEmpty());
  EXPECT_EQ(d.Outbox(), Json::array());
}

TEST(DriverState, IsTheRunningGameRatherThanItsLastSave) {
  Driver d({.server = "none"});
  Json game = Driver::Fixture("middle");
  game["player"]["rmb"] = "123";
  // The preference and the save must be in place before `UntilScene` starts the game, which reads
  // them on its way to the scene.
  d.SetPref("Key_HaveAcceptPrivacy", true);
  d.SetSavedGame(game);
  d.UntilScene("PlayScene");
  const Json before = d.State();
  EXPECT_EQ(before["player"]["rmb"], "123");
  // The distance has to change within this second, so an answer taken from the save file would
  // fail.
  d.Run(1);
  EXPECT_NE(d.State()["ship"]["distance"], before["ship"]["distance"]) << "a second is too short for an autosave";
}

TEST(DriveProgram, KeepsPreferencesListsDialogsAndDrawsAtTheSizeAskedFor) {
  // Neither the folder nor a path without spaces is given: `shot` has to create the one and take
  // the rest of its line as the other.
  const std::filesystem::path picture = test::TempFolder() / "new folder" / "shot.png";
  DriverProcess game(test::TempFolder() / "player", {"--size", "300x600", "--server", "none"});
  EXPECT_EQ(game.Do("pref Motto")["value"], nullptr);
  game.Do(R"(pref Motto "to the stars")");
  game.Do("scene DemoScene");
  EXPECT_EQ(game.Do("pref Motto")["value"], "to the stars");
  game.Do("tap DemoScene/OnButtonAlert");
  // Gives the dialog time to open and cover the scene, whose button must then drop out of the
  // controls.
  game.Do("run 1");
  const Json screen = game.Do("screen");
  EXPECT_EQ(screen["dialogs"], Json::array({"Dialog"}));
  EXPECT_THAT(screen["controls"], Contains("Dialog/ButtonConfirm"));
  EXPECT_THAT(screen["controls"], Not(Contains("DemoScene/OnButtonAlert")));
  game.Do("shot " + picture.string());
  EXPECT_EQ(Sprite::FromFile(picture).Size(), Vec2(300, 600));
  // Called explicitly, because the destructor would kill the game and its exit status and leftover
  // log entries would go unchecked.
  game.Quit();
}

}  // namespace
