/*
 * Fills the cards that present one alien or one item of loot. Both dialogs pass a CardItem to
 * ShowItem, which writes the shared widgets. The opener hands over its data in a static field, so
 * it must set that before the dialog begins.
 */
#include "ui/aliens/alien_cards.h"

#include "data/progression_tables.h"
#include "engine/drawing/image.h"
#include "engine/drawing/text.h"
#include "game/aliens/alien_system.h"
#include "tools/tester_switches.h"
#include "ui/common/sprite_helper.h"

// The values follow the order of CardItem's fields; a change there must be matched here.
CardItem CardItem::OfAlien(const SDAlien& alien) {
  return {SpriteHelper::AlienSpriteBySDAlien(&alien), alien.Name(), alien.Desc(), alien.DescFunc(), "1", alien.star};
}

void CardDialog::ShowItem(const CardItem& item, std::string_view count) {
  // Without an icon, the image keeps the sprite it already has.
  if (item.sprIcon) imgIcon->sprite = item.sprIcon;
  textName->SetText(item.name);
  textDesc->SetText(item.desc);
  textFuncDesc->SetText(item.funcDesc);
  textCount->SetText(count);
  ShowStars(item.star);
}

void DlgAlienInfo::OnBegin() {
  CardDialog::OnBegin();
  // Done before the early return, so the debug labels are switched even when there is no alien.
  textDebugNameKey->node().SetActive(TesterSwitches::ShowAllAliens);
  textDebugDescKey->node().SetActive(TesterSwitches::ShowAllAliens);
  if (!alien) return;

  const SDAlien& row = *alien->model();
  textDebugNameKey->SetText(row.NameKey());
  textDebugDescKey->SetText(row.DescKey());
  ShowItem(CardItem::OfAlien(row), alien->Count() > 0 ? "x" + std::to_string(alien->Count()) : "");
}

void DlgLootInfo::OnBegin() {
  CardDialog::OnBegin();
  if (!parameter) parameter = testParameter;
  ShowItem(*parameter, "x " + parameter->amount);
}

void DlgLootInfo::Close() {
  if (IsClosing()) return;
  CardDialog::Close();
  if (actionClosed) actionClosed();
}
