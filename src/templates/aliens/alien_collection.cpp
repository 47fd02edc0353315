/*
 * Builds the alien tab, the cell that shows one alien and the dialog that lists all of them by
 * rank. The containers for cells are left empty here: the list and the dialog each get a container
 * together with BuildAlienCell as the prefab to fill it with. The function that registers the
 * alien dialogs is also here, and it covers those whose builders are in neighbouring files.
 */
#include "ui/aliens/alien_collection.h"

#include "templates/aliens/alien_templates.h"
#include "templates/aliens/rarity.h"
#include "templates/kit/kit.h"
#include "templates/play/main_screen.h"
#include "templates/tables.h"

namespace templates {
namespace {

using namespace kit;

// Used both for the rows of the grid and for the cell itself, so that the two cannot drift apart.
constexpr float kCellHeight = 184;
constexpr int kColumns = 4;

void BuildAllAliens(Node& root) {
  auto [dialog, body] = Dialog<DlgAllAliens>(root, "TEXT_ALIEN_ALL", {.width = kWideDialog, .height = 1130});
  dialog.prefabCell = BuildAlienCell;
  const auto list = body.List("List");
  // Adds a heading, with as many stars as the rank has and its name in the rank's colour, and
  // below it an empty grid. The grid is returned, for that is where the dialog puts its cells.
  const auto addShelf = [&list](const char* name, const Rank& rank) {
    const Box heading = list.Row("Heading", 4).Height(56);
    for (int star = 0; star < rank.stars; ++star) heading.Picture("Star", "aliens/star", 36);
    heading.Group("Gap").Width(6);
    heading.Caption(rank.nameKey, type::kName).Ink(rank.ink);
    return list.Grid(name, kColumns, kCellHeight);
  };
  // The calls add to the list in turn, so their order is the order of the shelves on the screen.
  // `kRanks` is sorted by stars, which makes index 0 the rank of one star.
  dialog.transContentStar1 = addShelf("transContentStar1", kRanks[0]);
  dialog.transContentStar2 = addShelf("transContentStar2", kRanks[1]);
  dialog.transContentStar3 = addShelf("transContentStar3", kRanks[2]);
}

Widget<engine::Text> AddEmptyState(const Box& page) {
  const auto text = page.Paragraph("textNoAliens").Key("TEXT_ALIEN_NONE").DockBottom(110, 90, 70);
  // The silhouettes are children of the text, so that hiding or showing the text takes them along.
  // The outer two are smaller and half transparent.
  text.Picture("Middle", "aliens/alien_01_shadow", 180).Pin(anchor::kTop, {0, 190});
  text.Picture("Left", "aliens/alien_05_shadow", 120).Pin(anchor::kTop, {-160, 134}).node().SetOpacity(0.5f);
  text.Picture("Right", "aliens/alien_09_shadow", 120).Pin(anchor::kTop, {160, 134}).node().SetOpacity(0.5f);
  return text;
}

Widget<engine::Button> AddHeaderButton(const Box& header, const char* name, ButtonLook look, const char* key) {
  // Flex lets the buttons made here share the width that the help button leaves in the header.
  const auto button = header.Button(name, look).Height(64).Flex();
  button.Caption(key, type::kSmallBold);
  return button;
}

}  // namespace

void BuildAlienCell(Node& root) {
  auto& cell = root.Add<UIAlienCell>();
  Box(root).AsColumn().Height(kCellHeight);
  const auto card = Box(root).CardButton("OnBtnClick").Flex().OnClick(cell, &UIAlienCell::OnBtnClick);
  cell.imgGlow = card.Picture("imgGlow", "effects/glow", 176).Pin(anchor::kCenter, {0, 14});
  cell.imgIcon = card.Picture("imgIcon", "", 130).Pin(anchor::kTop, {0, -12});
  cell.imgStar = card.Picture("imgStar", "aliens/stars_1", 28).Pin(anchor::kBottom, {0, 10});
  cell.textCount = card.Label("textCount", type::kSmallBold).Shadowed().Right().DockTop(32, 6, 10);
  cell.debugTextID = card.Label("debugTextID", type::kSmall).DockTop(28).Hidden();
  cell.prefabDlgInfo = engine::PrefabAt("Dialogs/DlgAlienInfo");
  // Both vectors are filled in the order of `kRanks`, so the entry for a rank is at its stars
  // minus one. The glow gets stronger with the rank: its alpha is 0.35, 0.55 and 0.75.
  for (const Rank& rank : kRanks) {
    cell.sprStars.push_back(engine::Sprite::Load("aliens/stars_" + std::to_string(rank.stars)));
    cell.glowColors.push_back(rank.ink.WithAlpha(0.15f + 0.2f * rank.stars));
  }
}

void AddAlienList(const SheetPage& page) {
  // The component sits on the parent of the list's box, not among the cells that go into
  // `transContent`.
  auto& list = page.list->Parent()->Add<UIAlienList>();
  list.transContent = page.list.List("List", kSmallGap, kColumns).Pad({0, 4, 0, kSmallGap}).Stretch().Content();
  // Placed in the page beside the list rather than in its content, so it is not mixed up with the
  // cells.
  list.textNoAliens = AddEmptyState(page.list);
  list.prefabCell = BuildAlienCell;
  list.prefabDlgHelp = engine::PrefabAt("Dialogs/DlgSpaceObjTips");
  list.prefabDlgAllAliens = engine::PrefabAt("Dialogs/DlgAllAliens");
  list.prefabDlgMarket = engine::PrefabAt("Dialogs/DlgAlienMarket");

  const Box header = page.header.AsRow(kSmallGap);
  header.GlyphButton("OnBtnHelp", "help").Height(64).OnClick(list, &UIAlienList::OnBtnHelp);
  AddHeaderButton(header, "OnBtnAllAliens", look::kSecondary, "TEXT_ALIEN_ALL")
      .OnClick(list, &UIAlienList::OnBtnAllAliens);
  // The button is kept in a variable because it is needed once more below, as the parent of the
  // badge's place.
  const auto market = AddHeaderButton(header, "transMarketButton", look::kPrimary, "TEXT_ALIEN_MARKET_BUTTON")
                          .OnClick(list, &UIAlienList::OnBtnMarket);
  // The badge sticks out above the button, clear of its caption.
  list.transMarketButton = market.Group("BadgePlace").Stretch({-8, -18, 0, 0});
}

void ListAlienDialogs() {
  // The alien cell is not listed, as its users take the builder function directly instead of a
  // path. The other three builders outside this file are known here through alien_templates.h.
  engine::RegisterPrefabs({
      {"Dialogs/DlgAlienInfo", BuildAlienInfo},
      {"Dialogs/DlgAllAliens", BuildAllAliens},
      {"Dialogs/DlgAlienMarket", BuildAlienMarket},
      {"Dialogs/DlgLootInfo", BuildLootInfo},
  });
}

}  // namespace templates
