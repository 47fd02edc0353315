/*
 * Builds the market dialog: a status line with the time and the balance, three single offers and a
 * pack. The helpers for the offers and the pack each add a component to their own box and return
 * it, and BuildAlienMarket stores it in the dialog. All the buy buttons call the dialog rather
 * than the cells, so purchases are handled in one place.
 */
#include "ui/aliens/alien_market.h"

#include "templates/aliens/alien_templates.h"
#include "templates/aliens/loot_chain.h"
#include "templates/kit/kit.h"
#include "ui/aliens/alien_collection.h"
#include "ui/currency/currency_labels.h"

namespace templates {
namespace {

using namespace kit;

void AddClockAndBalance(const Box& body, DlgAlienMarket& market) {
  const Box line = body.Row("Status", 10).Height(56);
  line.Glyph("clock", 30, color::kMuted);
  line.Caption("TEXT_ALIEN_MARKET_REFRESH");
  market.textDuration = line.Label("textDuration", type::kName).Ink(color::kSpeed).Left().Flex();
  const Box balance = line.Row("Balance").On(surface::kPill).Pad(Insets::Axes(20, 0)).Height(56);
  // The component that is told the currency sits on the amount's label itself, so the dialog needs
  // no field for the balance.
  balance.Amount("textHC", "icons/gem").Add<TextCurrency>().currency = Currency::HC;
}

UIAlienMarketSingleCell& AddOffer(const Box& offers, DlgAlienMarket& market, int index) {
  // The node's name counts from 1, like the dialog's fields, while the index passed to the buy
  // handler counts from 0: `singleCell1` calls OnBtnBuy with 0.
  const Box offer = offers.Column("singleCell" + std::to_string(index + 1), 10).On(surface::kWell).Pad(10);
  auto& cell = offer.Add<UIAlienMarketSingleCell>();
  // A complete alien cell is built inside the offer, with its own click handler. A tap on the
  // alien therefore goes to the cell, and only the button below it goes to the market.
  cell.alienCell = offer.Include("alienCell", BuildAlienCell)->Get<UIAlienCell>();
  cell.alienCell->withShadow = false;
  cell.textName = offer.Label("textName", type::kSmallBold).Height(36);
  const auto buy = offer.Button("OnBtnBuy", look::kPrimary).Height(kFingerSize);
  // The chain ends with the amount, so what is stored is the price label inside the button and not
  // the button.
  cell.textPrice = buy.OnClick(market, &DlgAlienMarket::OnBtnBuy, index).Amount("textPrice", "icons/gem");
  return cell;
}

UIAlienMarketCell& AddPack(const Box& body, DlgAlienMarket& market) {
  const Box card = body.Row("packCell", 14).On(surface::kLitCard).Pad({10, 14, 20, 14});
  auto& pack = card.Add<UIAlienMarketCell>();
  pack.lootManager = market.lootManager;
  const Box picture = card.Group("Picture").Size(160, 160);
  picture.Picture("Glow", "effects/glow", 220).Ink(color::kGems.WithAlpha(0.5f));
  pack.imgIcon = picture.Picture("imgIcon", "aliens/pod", 150);
  Bob(pack.imgIcon->node(), {0, 3});

  const Box lines = card.Column("Lines", 4).Flex();
  const Box title = lines.Row("Title", 10);
  title.Caption("TEXT_ALIEN_PACK", type::kName);
  pack.textAmount = title.Label("textAmount", type::kName).Ink(color::kReward);
  lines.Paragraph("Note", type::kSmall).Key("TEXT_ALIEN_PACK_NOTE").Left();

  const auto buy = card.Button("OnBtnBuyRandom", look::kPrimary).Size(174, kFingerSize);
  pack.textCost = buy.OnClick(market, &DlgAlienMarket::OnBtnBuyRandom).Amount("textPriceRandom", "icons/gem");
  return pack;
}

}  // namespace

void BuildAlienMarket(Node& root) {
  auto [market, body] = Dialog<DlgAlienMarket>(root, "TEXT_ALIEN_MARKET", {.width = kWideDialog});
  // Has to come before AddPack, which copies the manager from the market into the pack's
  // component.
  market.lootManager = AddLootManager(root);
  market.prefabDlgNotEnoughDM = engine::PrefabAt("Dialogs/DlgNotEnoughDM");
  AddClockAndBalance(body, market);

  const Box offers = body.Grid("Offers", 3);
  market.singleCell1 = AddOffer(offers, market, 0);
  market.singleCell2 = AddOffer(offers, market, 1);
  market.singleCell3 = AddOffer(offers, market, 2);
  market.packCell = AddPack(body, market);
  // The dialog's price fields point to the same labels as the cells' fields, so a change through
  // either shows in both. The cells must exist by now.
  market.textPrice1 = market.singleCell1->textPrice;
  market.textPrice2 = market.singleCell2->textPrice;
  market.textPrice3 = market.singleCell3->textPrice;
  market.textPriceRandom = market.packCell->textCost;
  body.Paragraph("Hint", type::kSmall).Key("TEXT_ALIEN_MARKET_HINT");
}

}  // namespace templates
