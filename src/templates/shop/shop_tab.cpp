// The shop's tab of the sheet.

#include "data/shop_table.h"
#include "game/game.h"
#include "templates/kit/kit.h"
#include "templates/shop/shop.h"
#include "templates/shop/shop_parts.h"
#include "ui/shop/shop_video_cells.h"
#include "ui/shop/ui_shop_list.h"

namespace templates::shop {
namespace {

using namespace kit;

constexpr float kPortraitSize = 104;
constexpr float kButtonWidth = 190;

// Handles to the pieces of a row. The cell builders unpack them by position, so a change in the
// order of the fields must be followed in each of them.
struct RowParts {
  Box row;
  Widget<engine::Image> icon;
  Widget<engine::Text> name;
  Widget<engine::Text> desc;
};

/// A picture, a name and a description on a card. The caller adds the button.
RowParts ShopRow(Node& root, std::string_view sprite, Surface card = surface::kCard) {
  // This turns the given node itself into the row, so a node can hold only one. The lines are
  // flexible and leave the end of the row to the button.
  const Box row = Box(root).AsRow(16).On(card).Pad(14);
  const auto icon = row.Portrait("imgIcon", sprite, kPortraitSize);
  const Box lines = row.Column("Lines", 2).Flex();
  return {row, icon, lines.Label("textName", type::kName).Left(), lines.Paragraph("textDesc", type::kSmall).Left()};
}

/// The same on an offer's colours, on which the muted ink would not read.
RowParts OfferRow(Node& root, std::string_view sprite, const OfferLook& look) {
  const RowParts parts = ShopRow(root, sprite, look.card);
  // The widget is a handle to the text in the row, so this changes the ink of the label that
  // ShopRow has just made.
  parts.desc.Ink(color::kText);
  return parts;
}

// The mark is a child of the picture it is given, so it moves with it, and it sticks out 10 to the
// left. It starts hidden, and the cell receives it to show when it applies.
Widget<engine::Image> AddVIPMark(const Builder& picture, std::string name) {
  return picture.Picture(std::move(name), kVIPLook.hero, 52).Pin(anchor::kTopLeft, {-10, 12}).Hidden();
}

// Works for any cell with an OnBtnWatch method and the fields btnWatch and textBtn. The size is
// left to the caller: rows set a width, the tile a height.
template <class Cell>
Widget<engine::Button> AddWatchButton(const Builder& parent, Cell& cell) {
  const auto button = parent.Button("btnWatch", look::kSecondary).OnClick(cell, &Cell::OnBtnWatch).Pad({10, 0, 10, 5});
  cell.btnWatch = button;
  cell.textBtn = button.Label("textBtn", type::kName);
  return button;
}

// The part that the row and the tile have in common. The two differ only in layout and run the
// same behaviour.
UIShopVideoCell& AddFreeGems(Node& root) {
  auto& cell = root.Add<UIShopVideoCell>();
  cell.prefabAlertAddCurrency = engine::PrefabAt("Dialogs/AlertAddCurrency");
  return cell;
}

void BuildAdBoostCell(Node& root) {
  auto& cell = root.Add<UIShopAdBoostCell>();
  const auto [row, icon, name, desc] = ShopRow(root, "offers/boost", surface::kEdgedCard);
  cell.goVIPIcon = AddVIPMark(icon, "goVIPIcon");
  cell.textName = name.Ink(color::kSpeed);
  cell.textDesc = desc;
  // The cell's button fields are already set inside the call; the returned button is used only to
  // fix its width.
  AddWatchButton(row, cell).Width(kButtonWidth);
}

void BuildSkillCell(Node& root) {
  auto& cell = root.Add<UIShopSkillCell>();
  const auto [row, icon, name, desc] = ShopRow(root, "");
  cell.imgIcon = icon;
  cell.textName = name;
  cell.textDesc = desc;
  cell.prefabDlgNotEnoughDM = engine::PrefabAt("Dialogs/DlgNotEnoughDM");

  const auto button =
      row.Button("btnBuy", look::kPrimary).Width(kButtonWidth).OnClick(cell, &UIShopSkillCell::OnBtnBuy);
  // The amount is a gem with a number. It is stored twice: textCost to write the number, goCost to
  // hide gem and number as one.
  const auto cost = button.Amount("textCost", "icons/gem", type::kButton);
  cell.btnBuy = button;
  cell.textCost = cost;
  cell.goCost = cost;
  // Shares the button with the cost and starts hidden, so that the cell can show a waiting time in
  // place of the price.
  cell.textCD = button.Label("textCD", type::kName).Hidden();
}

void BuildPowerupCell(Node& root) {
  auto& cell = root.Add<UIShopItemCell>();
  const auto [row, icon, name, desc] = OfferRow(root, "", kPowerupLook);
  // The item is looked up when the cell is built, not when the tab is set up, so the shop's data
  // has to be loaded by then.
  cell.shopItem = Game::shopDataManager.PowerupPack();
  cell.imgIcon = icon;
  cell.textName = name;
  cell.textDesc = desc;
  const auto button = row.Button("btnBuy", look::kPrimary).Width(kButtonWidth).OnClick(cell, &UIShopItemCell::OnBtnBuy);
  cell.btnBuy = button;
  cell.textCost = button.Label("textCost", type::kButton);
}

void BuildEarnGemsCell(Node& root) {
  // This row has no behaviour of its own. Its texts are set by key and its button opens a dialog,
  // so nothing is left to update.
  const auto [row, icon, name, desc] = ShopRow(root, "social/gift", surface::kEdgedCard);
  name.Key("TEXT_SOCIAL_FREE_HC").Ink(color::kGems);
  desc.Key("TEXT_SOCIAL_FREE_HC_DESC");
  row.SecondaryButton("btnEarnHC", "TEXT_FREE").Width(kButtonWidth).Opens("Dialogs/DlgSocialFreeHC");
}

void BuildGetMoreGemsCell(Node& root) {
  const Box rows = Box(root).AsColumn(kSmallGap);
  // The table may have no powerup pack. The check keeps the cell from being built around a null
  // item, and the other two rows simply move up.
  if (Game::shopDataManager.PowerupPack()) rows.Include("PowerupPack", BuildPowerupCell);
  rows.Include("EarnGems", BuildEarnGemsCell);
  // The row gets a group of its own, because OfferRow makes a row of the node it is given and
  // would otherwise rearrange the whole column.
  const auto [row, icon, name, desc] = OfferRow(*rows.Group("MoreGems"), kBeginnerLook.hero, kBeginnerLook);
  name.Key("TEXT_SHOP_MORE_HC");
  desc.Key("TEXT_SHOP_MORE_HC_DESC");
  row.PrimaryButton("btnMoreHC", "TEXT_SHOP_VISIT").Width(kButtonWidth).Opens("Dialogs/DlgShop");
}

}  // namespace

// Used in three places: as a prefab of the shop's list, as the first cell of the tab, and inside
// the VIP info dialog. It therefore sets up all it needs on the node it receives.
void BuildFreeGemsCell(Node& root) {
  UIShopVideoCell& cell = AddFreeGems(root);
  const auto [row, icon, name, desc] = ShopRow(root, "offers/free_gems", surface::kEdgedCard);
  name.Key("TEXT_SHOP_FREE_HC").Ink(color::kGems);
  cell.goVIPICon = AddVIPMark(icon, "goVIPICon");
  cell.textDesc = desc;
  AddWatchButton(row, cell).Width(kButtonWidth);
}

void BuildFreeGemsTile(Node& root) {
  UIShopVideoCell& cell = AddFreeGems(root);
  const Box tile = Box(root).AsColumn(2).On(surface::kEdgedCard).Pad(10);
  // The mark needs only something that can hold a picture, so a plain picture does here where the
  // row has a portrait.
  cell.goVIPICon = AddVIPMark(tile.Picture("imgIcon", "offers/free_gems", 112), "goVIPICon");
  tile.Caption("TEXT_SHOP_FREE_HC", type::kName).Ink(color::kGems);
  // The flexible text takes the spare height, which keeps the button at the bottom of the tile.
  cell.textDesc = tile.Paragraph("textDesc", {20, false, color::kMuted}).Flex();
  AddWatchButton(tile, cell).Height(kFingerSize);
}

void AddTab(const Box& list, const Box& header) {
  auto& shop = list.Add<UIShopList>();
  // These are functions, not finished cells. Each runs when a cell is made from it, so the lookups
  // inside them happen then.
  shop.prefabSkillCell = BuildSkillCell;
  shop.prefabAdBoostCell = BuildAdBoostCell;
  shop.prefabFreeHCCell = BuildFreeGemsCell;
  shop.prefabGetMoreHCCell = BuildGetMoreGemsCell;

  const auto cells = list.List("transContent").Stretch().Pad({0, 0, 0, kSmallGap});
  // Included directly, so it stands in the list before UIShopList adds any cell of its own.
  cells.Include("FreeGems", BuildFreeGemsCell);
  // Further cells must go where the first one stands, in the list's content.
  shop.transContent = cells.Content();

  // The way to the full store is put in the header, outside the list, so it stays in view while
  // the cells scroll.
  const auto store =
      header.Button("btnStore", look::kPrimary).Size(300, 68).Pin(anchor::kRight).Opens("Dialogs/DlgShop");
  store.Picture("Icon", "icons/gem", 38);
  store.Caption("TEXT_SHOP_STORE", type::kName);
}

}  // namespace templates::shop
