/*
 * Boots the game against a web server inside the test and checks where the boot ends: held at a
 * dialog in the loading scene, or on in the story. A test first serves a changed configuration,
 * and perhaps a zip of tables, then launches and lets the driver run until a dialog or scene
 * appears. Preferences are set between the launch and the first run, so that the boot finds them.
 * Where a test needs several starts, each has a process of its own, so that tables and language
 * loaded by one do not reach the next.
 */
#include "data/global.h"
#include "driver/driver.h"
#include "engine/world.h"
#include "framework/app_config.h"
#include "framework/l10n.h"
#include "framework/language.h"
#include "platform/files.h"
#include "platform/settings.h"
#include "platform/text.h"
#include "support/http_server.h"
#include "support/test_support.h"
#include "support/zip_builder.h"

namespace {

namespace json = platform::json;
using Tarnwell::L10N;
using testing::HasSubstr;

// Stands in the announced configuration, in the name of the zip and in the globals table inside
// it, which have to agree.
constexpr int64_t kNewerData = 99000000;

std::string BuiltIn(const std::string& table) {
  return platform::ReadFile(platform::AssetFolder() / "data" / table).value();
}

/// A game whose configuration and data come from a web server of the test's own.
class Boot : public testing::Test {
 protected:
  // Points the game at the test's server before any frame runs. The reference is valid until the
  // next call, which destroys the driver that it refers to.
  Driver& Launch(bool consented = true) {
    Driver& d = driver_.emplace(Driver::Options{});
    platform::settings::Set("configHost", web.Url());
    platform::settings::Set("dataHost", web.Url());
    if (consented) d.SetPref("Key_HaveAcceptPrivacy", true);
    return d;
  }

  // Starts from the built-in file each time, so changes from earlier calls do not add up. In a
  // merge patch a null removes the key, which is how a test leaves a setting out.
  void Announce(const Json& changes) {
    Json config = Json::parse(BuiltIn("config_android.json"));
    config.merge_patch(changes);
    web.Serve("/config/android/default/1.0.0.json", config.dump());
  }

  void OfferPackage(const std::vector<test::ZipEntry>& entries) {
    // The version is sent as text, since a number is refused, as the DataVersion cases show.
    Announce({{"data_version", std::to_string(kNewerData)}});
    web.Serve(fmt::format("/duneshire/data/{}.zip", kNewerData), test::BuildZip(entries));
  }

  // Adds a row under a key that the built-in texts lack, so looking up NEWS tells which table is
  // loaded: "fresh" for the package's, "NOKey_NEWS" for the built-in one.
  static test::ZipEntry NewTexts() { return {"texts.csv", BuiltIn("texts.csv") + "NEWS,,fresh,fresh,fresh\n"}; }

  static test::ZipEntry NewGlobals() {
    const std::string builtIn = std::to_string(Global::DATA_VERSION);
    return {"globals.csv", platform::Replace(BuiltIn("globals.csv"), builtIn, std::to_string(kNewerData))};
  }

  /// The tip for a link that could not be opened is shown whole and covers none of the dialog's words.
  static void ExpectTipOver(Driver& d, const std::string& dialog) {
    // The comparisons are strict, so boxes that merely share an edge do not overlap: one from 0 to
    // 10 and one that starts at 10 are apart.
    const auto overlap = [](const ShownNode::Box& a, const ShownNode::Box& b) {
      return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
    };
    // Climbs the parents until it meets the ancestor or runs out of nodes. The ancestor counts as
    // below itself.
    const auto isBelow = [](const engine::Node* node, const engine::Node* ancestor) {
      while (node && node != ancestor) node = node->Parent();
      return node != nullptr;
    };
    d.Until("Tips");
    d.Run(0.5);  // Until it has popped in.
    EXPECT_EQ(d.Text("Tips/TextContent"), L10N::T("TEXT_LINK_NOT_OPENED"));
    EXPECT_THAT(d.Screen().problems, testing::IsEmpty());
    const ShownNode::Box tip = d.Get("Tips/Content").rect;
    const engine::Node* below = d.Get(dialog).node;
    int words = 0;
    for (const ShownNode& text : d.Find("Text")) {
      // Texts outside the dialog are skipped, among them the tip's own, which would overlap
      // itself.
      if (text.text.empty() || !isBelow(text.node, below)) continue;
      ++words;
      EXPECT_FALSE(overlap(tip, text.rect)) << text.text;
    }
    EXPECT_GE(words, 3);  // At least a title, a message and a button.
  }

  // Tries the ways past a dialog: a tap near the corner, the back key and plain waiting. The back
  // key may open a further dialog on top, which a caller has to close before it goes on.
  static void ExpectToStay(Driver& d, const std::string& dialog) {
    d.Until(dialog);
    d.Run(1);
    d.Tap(5, 5);
    d.Back();
    d.Run(8);
    EXPECT_TRUE(d.IsShown(dialog));
    EXPECT_EQ(engine::World::SceneName(), "LoadingScene");
  }

  // Declared before the driver and so destroyed after it: the server outlives the game that
  // fetches from it.
  test::HttpServer web;

 private:
  std::optional<Driver> driver_;
};

TEST_F(Boot, WaitsForConsentAndThenTellsTheStory) {
  Driver& d = Launch(false);
  ExpectToStay(d, "DlgPrivacy");
  // Nothing may be fetched before the player consents, not even the configuration.
  EXPECT_TRUE(web.Requests().empty());

  if (d.Screen().dialogs.size() > 1) d.Back();  // The back key has asked whether to quit.
  d.Tap("DlgPrivacy/btnAccept");
  d.UntilScene("GuideStoryScene");
  EXPECT_EQ(d.Pref("Key_LocalDataVersion"), Global::DATA_VERSION);
  d.Tap("GuideStoryScene/OnBtnSkip");
  d.UntilScene("PlayScene");
}

TEST_F(Boot, APrivacyPolicyThatCannotBeOpenedIsCopied) {
  Driver& d = Launch(false);
  d.RefuseLinks();
  d.Tap("DlgPrivacy/btnPrivacy");
  ExpectTipOver(d, "DlgPrivacy");
  const Json handed = d.Outbox();
  // Both entries are wanted: the link was tried first, and its address was then put on the
  // clipboard for the player.
  EXPECT_THAT(handed, testing::Contains(Json{{"type", "link"}, {"url", Global::PRIVACY_LINK}}));
  EXPECT_THAT(handed, testing::Contains(Json{{"type", "clipboard"}, {"text", Global::PRIVACY_LINK}}));
  d.Gone("Tips");
  EXPECT_TRUE(d.IsShown("DlgPrivacy/btnAccept"));
}

TEST_F(Boot, GoesOnOfflineWithoutABackend) {
  // Has a driver of its own because Launch would point the game at the test's server.
  Driver d({.server = "none"});
  d.SetPref("Key_HaveAcceptPrivacy", true);
  d.UntilScene("GuideStoryScene", 6);
}

TEST_F(Boot, AnUnusableConfigurationIsFetchedAgainWhenThePlayerSaysSo) {
  Driver& d = Launch();
  for (const Json& fault :
       {Json{{"update_link", nullptr}}, Json{{"latest_version", "soon"}}, Json{{"data_version", "x"}}}) {
    // The next fault is served before the dialog is confirmed, because confirming fetches again.
    // In the first round there is no dialog yet, and the run below brings it up.
    Announce(fault);
    if (d.IsShown("Dialog")) d.Tap("Dialog/ButtonConfirm");
    d.Run(1);
    d.Tap(5, 5);
    d.Run(1);
    ASSERT_TRUE(d.IsShown("Dialog/ButtonConfirm")) << fault;
  }
  Announce(Json::object());
  d.Tap("Dialog/ButtonConfirm");
  d.UntilScene("GuideStoryScene");
}

struct DataVersionCase {
  const char* name;
  /// Null for none.
  Json value;
  bool usable;

  friend std::ostream& operator<<(std::ostream& out, const DataVersionCase& each) { return out << each.name; }
};

class DataVersion : public Boot, public testing::WithParamInterface<DataVersionCase> {};

TEST_P(DataVersion, IsTakenByTheBootExactlyWhenTheCacheKeepsIt) {
  const auto& [name, value, usable] = GetParam();
  // The "served" key marks this configuration with the case's name, so the cached file shows
  // whether it was kept. For the text "12" the story starts and the cache holds "Text"; for the
  // number 12 the dialog shows and the cache must not hold "Number".
  Announce({{"data_version", value}, {"served", name}});
  Driver& d = Launch();
  d.Until([&] { return d.IsShown("Dialog/ButtonConfirm") || engine::World::SceneName() == "GuideStoryScene"; });
  EXPECT_EQ(d.IsShown("Dialog/ButtonConfirm"), !usable);
  const Json cached = json::Parse(platform::ReadFile(Tarnwell::AppConfig::configFilePath()).value_or("")).value();
  EXPECT_EQ(json::GetString(cached, "served") == name, usable);
}

INSTANTIATE_TEST_SUITE_P(
    Boot, DataVersion,
    testing::Values(DataVersionCase{"Text", "12", true}, DataVersionCase{"Number", 12, false},
                    DataVersionCase{"Fraction", 1.5, false}, DataVersionCase{"FractionText", "1.5", false},
                    DataVersionCase{"Word", "x", false}, DataVersionCase{"TrailingWord", "12x", false},
                    DataVersionCase{"Empty", "", false}, DataVersionCase{"Missing", nullptr, false},
                    DataVersionCase{"Bool", true, false}, DataVersionCase{"List", Json::array({"12"}), false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Boot, AnOldVersionStopsAndOffersTheLinkOfItsChannel) {
  // The fourth part alone makes the announced version newer. The link keeps real backslashes
  // before its slashes even after the JSON is parsed, and the game has to hand it over without
  // them.
  Announce({{"latest_version", "1.0.0.1"}, {"update_links", {{"default", "https:\\/\\/orvalis.example\\/mine"}}}});
  Driver& d = Launch();
  d.Until("AlertNewVersionFound");
  d.Tap("AlertNewVersionFound/OnBtnUpdate");
  EXPECT_THAT(d.Outbox().dump(), HasSubstr("https://orvalis.example/mine"));
  ExpectToStay(d, "AlertNewVersionFound");
}

TEST_F(Boot, TheTipForAnUpdateLinkThatCannotBeOpenedLeavesTheDialogReadable) {
  Announce({{"latest_version", "1.0.0.1"}});
  for (const SystemLanguage language :
       {SystemLanguage::English, SystemLanguage::ChineseSimplified, SystemLanguage::Japanese}) {
    test::InNewProcess([&] {
      Driver& d = Launch();
      d.SetPref(L10N::Key_CurLanguage, std::string(language::Name(language)));
      d.Until("AlertNewVersionFound");
      d.RefuseLinks();
      d.Tap("AlertNewVersionFound/OnBtnUpdate");
      SCOPED_TRACE(language::Name(language));
      ExpectTipOver(d, "AlertNewVersionFound");
    });
  }
}

TEST_F(Boot, NewerTablesAreUsedUntilAnAppUpdateBringsBackTheBuiltInOnes) {
  // Read before either start, so it is the built-in version whatever a package loads later.
  const int builtInVersion = Global::DATA_VERSION;
  test::InNewProcess([&] {
    OfferPackage({NewTexts(), NewGlobals()});
    Driver& d = Launch();
    d.UntilScene("GuideStoryScene");
    EXPECT_EQ(L10N::T("NEWS"), "fresh");
    EXPECT_EQ(d.Pref("Key_LocalDataVersion"), kNewerData);
    // Makes the next start look like the first one after an app update, which has to drop the
    // downloaded tables.
    d.SetPref("Key_LocalAppVersion", "0.9");
    d.Quit();
  });
  test::InNewProcess([&] {
    Driver& d = Launch();
    d.Start();
    EXPECT_EQ(L10N::T("NEWS"), "NOKey_NEWS");
    EXPECT_EQ(d.Pref("Key_LocalDataVersion"), builtInVersion);
  });
}

class BadPackage : public Boot, public testing::WithParamInterface<int> {};

TEST_P(BadPackage, ChangesNoTableAndIsTriedThreeTimes) {
  // One fault is a row whose id is not a number, the other a path that leads out of the data
  // folder. A good texts table travels in the same package, so the test also shows that a package
  // is taken whole or not at all.
  const test::ZipEntry faults[] = {{"engines.csv", "id,name\nnot a number,x\n"}, {"../escape.csv", "x"}};
  test::ExpectError("was refused");
  OfferPackage({NewTexts(), faults[GetParam()]});
  Driver& d = Launch();
  d.UntilScene("GuideStoryScene");
  EXPECT_EQ(L10N::T("NEWS"), "NOKey_NEWS");
  EXPECT_EQ(d.Pref("Key_LocalDataVersion"), Global::DATA_VERSION);
  EXPECT_EQ(std::ranges::count_if(web.Requests(), [](const auto& each) { return each.path.ends_with(".zip"); }), 3);
}

// The range excludes its end and gives the indexes 0 and 1 into the faults, so a further fault
// needs a higher end.
INSTANTIATE_TEST_SUITE_P(Boot, BadPackage, testing::Range(0, 2));

TEST_F(Boot, DamagedTablesAreSeededAgain) {
  test::ExpectError("The built-in tables are restored");
  Driver& d = Launch();
  d.SetPref("Key_LocalAppVersion", "1.0.0");
  // The preference claims the newer data while the globals table written below is the built-in
  // one. That mismatch is the damage that the boot has to notice.
  d.SetPref("Key_LocalDataVersion", kNewerData);
  platform::WriteFile(test::DataFolder() / "globals.csv", BuiltIn("globals.csv"));
  d.UntilScene("GuideStoryScene");
  EXPECT_EQ(d.Pref("Key_LocalDataVersion"), Global::DATA_VERSION);
}

}  // namespace
