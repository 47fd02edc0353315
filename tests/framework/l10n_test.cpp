/*
 * Loads small text tables into the shared L10N instance and checks lookup, language choice and the
 * components that follow it. Since that instance outlives a test, each one that looks up texts
 * loads its table and sets its language first. The test of the stored choice uses new processes,
 * where nothing is left in memory from before.
 */
#include "framework/l10n.h"

#include "data/table_files.h"
#include "engine/drawing/image.h"
#include "engine/drawing/text.h"
#include "engine/world.h"
#include "framework/l10n_text.h"
#include "platform/preferences.h"

using Tarnwell::L10N;

namespace {

L10N& LoadTexts(std::string_view moreRows = "") {
  // The gaps are deliberate cases: GO has an empty Chinese cell, while the SHORT row ends after
  // English and so has no Chinese or Japanese cell at all.
  const std::string rows =
      "key,comment,en,zh-Hans,#ja\nSUPPORT_LANGUAGE,,English,中文,日本語\nGO,,Go,,行く\nSHORT,,Short\n";
  L10N::Instance().LoadWithPath(test::TableFile(rows + std::string(moreRows)));
  return L10N::Instance();
}

}  // namespace

TEST(Localisation, OnlyAnAbsentCellFallsBackToEnglish) {
  L10N& l10n = LoadTexts();
  // An empty cell counts as a translation, so Chinese GO stays empty. A missing cell or a language
  // without a column gives the English text. Keys are case-sensitive, and an unknown one comes
  // back behind "NOKey_".
  const std::tuple<SystemLanguage, const char*, const char*> cases[] = {
      {SystemLanguage::English, "GO", "Go"},        {SystemLanguage::Japanese, "GO", "行く"},
      {SystemLanguage::Chinese, "GO", ""},          {SystemLanguage::German, "GO", "Go"},
      {SystemLanguage::Japanese, "SHORT", "Short"}, {SystemLanguage::English, "go", "NOKey_go"},
  };
  for (const auto& [language, key, text] : cases) {
    l10n.SetLanguage(language);
    EXPECT_EQ(L10N::T(key), text);
  }
}

TEST(Localisation, TheFirstOfTwoRowsWins) {
  // The duplicate is reported while the table loads, so the error has to be announced beforehand.
  test::ExpectError("GO is listed twice");
  LoadTexts("GO,,Stop").SetLanguage(SystemLanguage::English);
  EXPECT_EQ(L10N::T("GO"), "Go");
}

TEST(Localisation, OffersTheLanguagesOfTheTablesColumns) {
  LoadTexts();
  std::vector<SystemLanguage> offered;
  for (const auto& support : L10N::SupportLanguages()) offered.push_back(support.SysLanguage());
  EXPECT_THAT(offered, testing::ElementsAre(SystemLanguage::English, SystemLanguage::ChineseSimplified,
                                            SystemLanguage::Japanese));
}

TEST(Localisation, KnowsTheDevicesLanguageByItsTag) {
  for (auto [tag, expected] : {std::pair{"en", SystemLanguage::English},
                               {"ja", SystemLanguage::Japanese},
                               {"ko", SystemLanguage::Korean},
                               {"zh-Hans", SystemLanguage::ChineseSimplified},
                               {"zh-Hant", SystemLanguage::ChineseTraditional},
                               {"xx", SystemLanguage::Unknown}}) {
    EXPECT_EQ(language::FromTag(tag), expected) << tag;
  }
}

TEST(Localisation, AChoiceIsAnnouncedOnceAndOutlivesARestart) {
  test::InNewProcess([] {
    L10N& l10n = LoadTexts();
    int heard = 0, dropped = 0;
    l10n.ActionOnLanguageChanged.Subscribe(&heard, [&] {
      ++heard;
      // Removing another listener during the announcement takes effect at once: dropped is still
      // waiting for its turn and must not be called.
      l10n.ActionOnLanguageChanged.Unsubscribe(&dropped);
    });
    l10n.ActionOnLanguageChanged.Subscribe(&dropped, [&] { ++dropped; });
    l10n.SetLanguage(SystemLanguage::Faroese);
    // Setting the current language again changes nothing and is not announced, so heard stays at
    // 1.
    l10n.SetLanguage(SystemLanguage::Faroese);
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(dropped, 0);
    EXPECT_EQ(platform::preferences::GetString("Key_CurLanguage"), "Faroese");
  });
  // This process starts without the earlier instance, so the language can only come from the
  // stored preference. It holds although the table has no Faroese column.
  test::InNewProcess([] { EXPECT_EQ(LoadTexts().CurLanguage(), SystemLanguage::Faroese); });
}

TEST(Localisation, LabelsAndPicturesFollowTheLanguageAndCatchUpWhenShownAgain) {
  L10N& l10n = LoadTexts();
  l10n.SetLanguage(SystemLanguage::English);
  engine::Node& node = engine::World::SceneRoot().AddChild("label");
  // The node stays hidden until the key and the sprite are set, so the components first become
  // active with their values in place.
  node.SetActive(false);
  auto& label = node.Add<engine::Text>();
  auto& image = node.Add<engine::Image>();
  node.Add<Tarnwell::L10NText>().key = "GO";
  node.Add<ImageL10N>().sprJa = engine::Sprite::Load("flags/jp");
  node.SetActive(true);
  EXPECT_EQ(label.text(), "Go");

  l10n.SetLanguage(SystemLanguage::Japanese);
  EXPECT_EQ(label.text(), "行く");
  EXPECT_EQ(image.sprite.Name(), "flags/jp");

  node.SetActive(false);
  // The change happens while the node is hidden; showing it again has to bring the text up to date
  // and drop the Japanese picture.
  l10n.SetLanguage(SystemLanguage::English);
  node.SetActive(true);
  EXPECT_EQ(label.text(), "Go");
  EXPECT_FALSE(image.sprite);

  // L10N outlives the world, so announcing after the shutdown must not reach the destroyed label
  // and image.
  engine::World::Shutdown();
  l10n.CallLangaugeChanged();
}
