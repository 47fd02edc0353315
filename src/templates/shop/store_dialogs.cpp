// The store, the prompt for a player who is short of Gems, and the services behind them.

#include "services/ads/ad_manager.h"
#include "services/ads/ad_sdk_mgr.h"
#include "services/ads/ad_video_controller.h"
#include "services/ads/x_app_key_config.h"
#include "services/shop/shop_system.h"
#include "services/shop/store_manager.h"
#include "templates/kit/kit.h"
#include "templates/kit/sounds.h"
#include "templates/shop/shop.h"
#include "templates/shop/shop_parts.h"
#include "templates/tables.h"
#include "ui/shop/dlg_not_enough_dm.h"
#include "ui/shop/dlg_shop.h"

namespace templates {
namespace {

using namespace kit;
using namespace shop;

// The pack grid and the gem grid both use this, so the three pack tiles of BuildShop fill one row.
constexpr int kColumns = 3;
constexpr float kPackTileHeight = 326;
constexpr float kGemTileHeight = 304;

// Turns root itself into a tile, with the cell component on the same node, and hands the cell the
// parts it has to fill. BuildShop passes this function on as prefabCell and never calls it, so gem
// tiles are made one by one later, not along with the dialog.
void BuildGemTile(Node& root) {
  auto& cell = root.Add<DlgShopCell>();
  const Box tile = Box(root).AsColumn(2).On(surface::kCard).Pad(10);
  const Box stage = tile.Group("Stage").Height(112);
  stage.Picture("Glow", "effects/glow", 180).Ink(color::kGems.WithAlpha(0.35f));
  cell.imgIcon = stage.Picture("imgIcon", "", 112);
  cell.textHCAmount = tile.Amount("textHCAmount", "icons/gem");
  cell.textDesc = tile.Paragraph("textDesc", {20, false, color::kMuted}).Flex();
  const auto buy = tile.Button("OnBtnBuy", look::kPrimary).Height(kFingerSize).OnClick(cell, &DlgShopCell::OnBtnBuy);
  cell.textCost = buy.Label("textCost", type::kName);
}

/// What stands in place of a pack's price once it is no longer on sale.
Box AddVerdict(const Box& tile, std::string name, const char* icon, const char* key, Color ink) {
  // As tall as the price button, so a tile keeps its proportions when a verdict takes the button's
  // place.
  const Box verdict = tile.Row(std::move(name), 8).On(surface::kWell).Height(kFingerSize).Justify(Align::Center);
  verdict.Glyph(icon, 30, ink);
  verdict.Caption(key, type::kSmallBold).Ink(ink);
  return verdict.Hidden();
}

// The look supplies the card surface, the hero picture and the path of the dialog for this pack;
// the name and the amount icon are the caller's. The returned cell lives on the tile's own node,
// which is why BuildShop can store it in the dialog.
DlgShopPackCell& AddPackTile(const Box& grid, std::string name, const OfferLook& look, const char* amountIcon) {
  const Box tile = grid.Column(std::move(name), 2).On(look.card).Pad(10);
  auto& cell = tile.Add<DlgShopPackCell>();
  cell.prefabDlg = engine::PrefabAt(look.dialog);
  cell.textName = tile.Label("textName", type::kSmallBold).Height(36);

  // Takes whatever height the fixed parts leave. Of 326, padding uses 20, the name 36, the amount
  // 42 and the three gaps 6, so 222 remain for the button and this stage together.
  const Box stage = tile.Group("Stage").Flex();
  stage.Picture("Glow", "effects/glow", 200).Ink(color::kWhite.WithAlpha(0.3f));
  stage.Picture("Hero", look.hero, 144);
  const Box duration = stage.Row("Duration", 6).On(surface::kCapsule.Tinted(color::kBadge)).Justify(Align::Center);
  // Hides the whole capsule, clock included. The cell receives only the label inside it, so
  // setting the text is not enough to show a duration: the row around the label has to be shown as
  // well.
  duration.DockBottom(32, 0, 10).Hidden().Glyph("clock", 20);
  cell.textDuration = duration.Label("textDuration", {20, true, color::kText});
  cell.textDesc = tile.Amount("textDesc", amountIcon).Height(42);

  const auto price = tile.Button("OnBtnClick", look::kPrimary).Height(kFingerSize);
  // The price button and the two verdicts are alternatives for the foot of the tile. Only the
  // price starts visible; whoever shows a verdict has to hide the button too, or the stage above
  // loses height to both.
  cell.panelPrice = price.OnClick(cell, &DlgShopPackCell::OnBtnClick);
  cell.textCost = price.Label("textCost", type::kName);
  cell.panelHaveBought = AddVerdict(tile, "panelHaveBought", "check", "TEXT_SHOP_BOUGHT", color::kGood);
  cell.panelExpired = AddVerdict(tile, "panelExpired", "hourglass", "TEXT_SHOP_EXPIRED", color::kMuted);
  return cell;
}

void AddHeading(const Builder& list, const char* key) {
  const Box heading = list.Row("Heading").Height(40);
  // A flexible divider on each side shares the spare width equally and so keeps the caption in the
  // middle.
  heading.Divider().Flex();
  heading.Caption(key, type::kSmallBold).Ink(color::kMuted);
  heading.Divider().Flex();
}

void BuildShop(Node& root) {
  auto [dialog, body] = Dialog<DlgShop>(root, "TEXT_SHOP_STORE", {.width = kWideDialog});
  const auto list = body.List("List");
  const Box packs = list.Grid("transPack", kColumns, kPackTileHeight);
  dialog.transPack = packs;
  dialog.cellBeginnerPack = AddPackTile(packs, "cellBeginnerPack", kBeginnerLook, "icons/gem");
  dialog.cellPowerUpPack = AddPackTile(packs, "cellPowerUpPack", kPowerupLook, "icons/gem");
  dialog.cellVIPPack = AddPackTile(packs, "cellVIPPack", kVIPLook, "ship/small");

  AddHeading(list, "TEXT_SHOP_GEM_PACKS");
  const Box gems = list.Grid("transNormalHC", kColumns, kGemTileHeight);
  // Built together with the dialog, so it is already the first child when gem tiles are added to
  // the grid. Code that clears transNormalHC must spare it.
  gems.Include("FreeGems", BuildFreeGemsTile);
  dialog.transNormalHC = gems;
  dialog.prefabCell = BuildGemTile;
}

// Only the title and the hint have fixed texts. Picture, name, description and price are handed to
// the dialog, which has to fill them for the product it offers.
void BuildNotEnoughGems(Node& root) {
  auto [dialog, body] = Dialog<DlgNotEnoughDM>(root, "TEXT_NOT_ENOUGH_HC");
  body.Paragraph("Hint").Key("TEXT_NOT_ENOUGH_HC_DESC");
  const auto icon = AddSpotlight(body, 250, color::kGems).Picture("imgIcon", "", 220);
  Bob(icon.node(), {0, 6});
  SoundWhenShown(icon.node(), "error");
  dialog.imgIcon = icon;
  const Box lines = body.Column("Lines", 0);
  dialog.textName = lines.Label("textName", type::kTitle).Ink(color::kGems);
  dialog.textDesc = lines.Label("textDesc", type::kNote);
  const auto buy = body.Button("OnBtnBuy", look::kPrimary).OnClick(dialog, &DlgNotEnoughDM::OnBtnBuy);
  buy.Glyph("cart", 38);
  dialog.textPrice = buy.Label("textPrice", type::kButton);
}

}  // namespace

// Gives a stage with turning rays and a glow, both larger than the stage itself: a height of 250
// gives rays of 362.5 and a glow of 300. Callers add their picture to the returned box afterwards,
// which puts it in front of the light.
Box shop::AddSpotlight(const Builder& parent, float height, Color light) {
  const Box stage = parent.Group("Spotlight").Height(height);
  Spin(stage.Picture("Rays", "effects/rays", height * 1.45f).Ink(light.WithAlpha(0.4f)).node(), -18);
  stage.Picture("Glow", "effects/glow", height * 1.2f).Ink(light.WithAlpha(0.35f));
  return stage;
}

void shop::AddServices(Node& root) {
  root.Add<XAppKeyConfig>();
  root.Add<Tarnwell::ADManager>();
  root.Add<AdSDKMgr>().prefabOverlay = engine::PrefabAt("Dialogs/AdOverlay");
  auto& offlineVideo = root.Add<AdVideoController>();
  offlineVideo.prefabDlgSCAndScience = engine::PrefabAt("Dialogs/DlgOfflineADReward");
  offlineVideo.prefabDlgSCOnly = engine::PrefabAt("Dialogs/DlgOfflineADRewardSC");

  root.Add<ShopSystem>().prefabStoreSheet = engine::PrefabAt("Dialogs/StoreSheet");
  auto& olderCatalogue = root.Add<StoreManager>();
  // The assignment runs from right to left, so both fields hold the same path.
  olderCatalogue.CSVFile = olderCatalogue.CSVFileAndroid = "Data/store";
  olderCatalogue.prefabStoreDlg = engine::PrefabAt("Dialogs/DlgShop");
}

void ListShopDialogs() {
  engine::RegisterPrefabs({
      {"Dialogs/DlgShop", BuildShop},
      {"Dialogs/DlgNotEnoughDM", BuildNotEnoughGems},
  });
  // These two calls belong to the set: the advert overlay, the store sheet and the offline dialogs
  // that AddServices refers to by path are registered by ListVideoDialogs.
  ListOfferDialogs();
  ListVideoDialogs();
}

}  // namespace templates
