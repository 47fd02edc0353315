/*
 * Builds the leaderboard dialog, with its three rankings behind tabs, and the dialog that explains
 * the awards. One row layout serves both the players in a list and the player's own row below it:
 * lists receive it as a prefab, the own row is built at once. The builders only lay out nodes and
 * store references in the dialog and list components, which fill in names, scores and times
 * themselves. The award bands are the exception, as they look up the reward table while being
 * built, so that table has to be loaded first.
 */
#include <string>

#include "data/reward_tables.h"
#include "game/game.h"
#include "online/leaderboards/dlg_leaderboard.h"
#include "online/leaderboards/leaderboard_list.h"
#include "online/profile/national_flags.h"
#include "templates/clan/clan_parts.h"
#include "templates/kit/kit.h"
#include "templates/marketing/marketing.h"
#include "templates/shop/shop_parts.h"
#include "templates/social/social_buttons.h"
#include "templates/tables.h"

namespace templates {
namespace {

using namespace kit;
using engine::PrefabAt;
using engine::Sprite;

// Ordered from first place to third. Cells receive the sprites in this order, and the award bands
// pick theirs by index.
constexpr const char* kMedals[] = {"social/medal_gold", "social/medal_silver", "social/medal_bronze"};

// Turns the given box itself into the row instead of adding a child, so it has to be handed a
// fresh node. The returned reference lets AddRanking turn the same layout into the player's own
// row.
LeaderboardCell& AddCell(const Box& place) {
  const Box row = place.AsRow(14).On(surface::kCard).Pad(Insets::Axes(14, 0)).Height(84);
  MakeTactile(row.Add<engine::Button>(), *row);
  auto& cell = row.Add<LeaderboardCell>();
  // The image is the card surface that On put on the row above, so this line has to come after it.
  // The lit card is loaded beside it, for the cell to swap in on the player's own entry.
  cell.imgBG = row->Get<engine::Image>();
  cell.sprSelf = Sprite::Load(surface::kLitCard.sprite);
  for (const char* medal : kMedals) cell.sprMedals.push_back(Sprite::Load(medal));

  const Box rank = row.Group("Rank").Size(80, 76);
  // Medal and number share one place. The medal starts hidden, so a new row shows the number until
  // the cell decides otherwise.
  cell.imgMedal = rank.Picture("imgMedal", "", 76).Hidden();
  cell.textRank = rank.Label("textRank", type::kName).Shadowed().Stretch();
  cell.imgFlag = row.Picture("imgFlag", "flags/neutral", 52);
  cell.textName = clan::NameLine(row, "textName", type::kName).Left().Flex();
  cell.textScore = row.Label("textScore", type::kName).Ink(color::kReward).Right().Width(150);
  row.Glyph("people", 30, color::kMuted);
  return cell;
}

// Fits AddCell to the form of a prefab, which takes a node and returns nothing.
void BuildCell(Node& root) { AddCell(Box(root)); }

LeaderboardList& AddRanking(const Box& pages, std::string name, Leaderboard kind, std::string emptyKey) {
  // Every page fills the same area and starts hidden, so the rankings lie on top of each other and
  // one has to be shown at a time.
  const Box page = pages.Column(std::move(name), kSmallGap).Stretch().Hidden();
  auto& ranking = page.Add<LeaderboardList>();
  ranking.leaderboardType = kind;
  ranking.prefabCell = BuildCell;

  const auto [area, list, loading] = clan::FetchedList(page);
  ranking.transContent = list.Content();
  ranking.goLoading = loading;
  // The placard lies in the same area as the list and the loading sign. It starts hidden, so a
  // ranking does not claim to be empty before its entries have been fetched.
  ranking.goEmpty = clan::Placard(area, "goEmpty", "ranking", std::move(emptyKey)).Hidden();

  page.Divider();
  // Stands below the divider, outside the list, so the player's own rank stays in sight while the
  // list scrolls. Only this row gets a FlagImage; the flags of the rows in the list are left to
  // their cells.
  LeaderboardCell& own = AddCell(page.Group("selfRankCell"));
  own.isSelfCell = true;
  own.imgFlag->node().Add<FlagImage>();
  ranking.selfRankCell = own;
  return ranking;
}

Widget<engine::Toggle> AddTab(const Box& tabs, DlgLeaderboard& dialog, std::string name, std::string key) {
  const auto tab = tabs.Segment(std::move(name)).Height(kFingerSize);
  auto& ink = tab.Add<LeaderboardToggle>();
  ink.colorNormal = color::kMuted;
  ink.colorSelected = color::kText;
  // Every tab starts in the normal colour, even the one selected at the end of BuildLeaderboard.
  // Showing the selection is up to the toggle component.
  ink.text = tab.Caption(std::move(key), type::kName).Ink(ink.colorNormal);
  // All three tabs report to the same method, so the dialog has to compare its toggles to learn
  // which one changed.
  return tab.OnChange(dialog, &DlgLeaderboard::OnTglValueChanged);
}

void AddAwardBanner(const Box& body, DlgLeaderboard& dialog) {
  const auto banner = body.CardButton("Awards").Height(132).Opens("Dialogs/DlgLeaderboardAwardExplain");
  SetSurface(*banner.Content().Get<engine::Image>(), surface::kEdgedCard);
  Bob(banner.Group("Cup").Size(112, 112).Picture("Picture", "social/cup", 112).node(), {0, 3});
  const Box words = banner.Column("Words", 4).Flex();
  words.Caption("TEXT_LEADERBOARD_AWARDS", type::kFigure).Left();
  dialog.textAwardCD = words.Label("textAwardCD", type::kNote).ColorTags().Left();
  banner.Glyph("next", 28, color::kMuted);
}

void BuildLeaderboard(Node& root) {
  auto [dialog, body] = Dialog<DlgLeaderboard>(root, "TEXT_LEADERBOARD", {.width = kWideDialog, .height = 1180});
  dialog.prefabDlgTips = PrefabAt("Dialogs/DlgSpaceObjTips");
  dialog.prefabDlgPlayerInfo = PrefabAt("Dialogs/DlgPlayerInfo");
  body.GlyphButton("OnBtnInfo", "help").Pin(anchor::kTopLeft, {10, -10}).OnClick(dialog, &DlgLeaderboard::OnBtnInfo);
  // Placed one finger size further right than the help button, so the two stand side by side
  // without overlapping.
  const auto camera = body.GlyphButton("Screenshot", "camera").Pin(anchor::kTopLeft, {10 + kFingerSize, -10});
  marketing::MakeScreenshotButton(camera, ButtonScreenshot::ScreenshotType::Leaderboard, Box(root), Box(camera.node()));
  AddAwardBanner(body, dialog);

  const Box tabs = body.Row("Tabs", kSmallGap);
  const Box pages = body.Group("Pages").Flex();
  // The pages are filled before the tabs, although the tabs stand above them: their place on
  // screen comes from the order of the two boxes, not from these calls.
  dialog.currentLBList = AddRanking(pages, "currentLBList", Leaderboard::THIS_WEEK, "TEXT_LEADERBOARD_EMPTY");
  dialog.lastLBList = AddRanking(pages, "lastLBList", Leaderboard::LAST_WEEK, "TEXT_LEADERBOARD_EMPTY_LAST");
  dialog.totalLBList = AddRanking(pages, "totalLBList", Leaderboard::TOTAL, "TEXT_LEADERBOARD_EMPTY");
  dialog.tglCurrent = AddTab(tabs, dialog, "tglCurrent", "TEXT_LEADERBOARD_THIS_WEEK");
  dialog.tglLast = AddTab(tabs, dialog, "tglLast", "TEXT_LEADERBOARD_LAST_WEEK");
  dialog.tglTotal = AddTab(tabs, dialog, "tglTotal", "TEXT_LEADERBOARD_TOTAL");
  // Comes last, so that the lists and toggles are all in place if the change is reported to the
  // dialog.
  dialog.tglCurrent->SetIsOn(true);
}

// The id picks the reward row and also ends the names of the two labels, as in txtRank1. The
// labels are returned through the last two parameters, which refer to fields of the dialog.
void AddBand(const Box& bands, int id, std::string_view medal, engine::Ref<engine::Text>& ranks,
             engine::Ref<engine::Text>& gems) {
  const Box row = bands.CardRow("Band").Pad(Insets::Axes(20, 10)).Gap(14);
  row.Picture("Medal", medal, 76);
  const Box words = row.Column("Words", 0).Flex();
  words.Caption("TEXT_LEADERBOARD_RANK", type::kSmall).Left();
  ranks = words.Label("txtRank" + std::to_string(id), type::kFigure).Left();
  gems = row.Amount("txtAwardHC" + std::to_string(id), "icons/gem", type::kFigure).Ink(color::kGems);

  const SDLBReward* band = Game::lbRewardDataManager.GetObjectByID(id);
  // A missing row or a loot of 0 ends the band after its Gems; only a positive loot adds the plus
  // sign and the pod.
  if (!band || band->rewardLoot <= 0) return;
  row.Glyph("plus", 22, color::kMuted);
  row.Picture("Pod", "shop/alien_pod", 72);
}

void BuildAwardExplain(Node& root) {
  auto [dialog, body] = Dialog<DlgLeaderboardAwardExplain>(root, "TEXT_LEADERBOARD_AWARDS");
  shop::AddSpotlight(body, 200, color::kReward).Picture("Cup", "social/cup", 190);
  const Box bands = body.Column("Bands", kSmallGap);
  AddBand(bands, 1, kMedals[0], dialog.txtRank1, dialog.txtAwardHC1);
  AddBand(bands, 2, kMedals[1], dialog.txtRank2, dialog.txtAwardHC2);
  AddBand(bands, 3, kMedals[2], dialog.txtRank3, dialog.txtAwardHC3);
  // The fourth band names its medal directly, because kMedals holds just the three that the cells
  // receive.
  AddBand(bands, 4, "social/medal_blue", dialog.txtRank4, dialog.txtAwardHC4);
  body.Paragraph("Hint").Key("TEXT_LEADERBOARD_AWARDS_HINT");
}

}  // namespace

void AddLeaderboardButton(const Box& column) {
  column.RoundButton("Leaderboard", "ranking", color::kSpeed).Opens("Dialogs/DlgLeaderboard");
}

void ListLeaderboardDialogs() {
  engine::RegisterPrefabs({
      {"Dialogs/DlgLeaderboard", BuildLeaderboard},
      {"Dialogs/DlgLeaderboardAwardExplain", BuildAwardExplain},
  });
}

}  // namespace templates
