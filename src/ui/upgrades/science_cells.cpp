/*
 * Fills the rows of buildings and researches and keeps the button of the buy-all row up to date.
 * The two item rows supply the steps that UpgradeCell::RefreshUI runs, with Item giving it the
 * model. That model is a public field, so whoever sets it has to call RefreshUI afterwards.
 */
#include "ui/upgrades/science_cells.h"

#include "data/progression_tables.h"
#include "engine/drawing/image.h"
#include "engine/drawing/text.h"
#include "engine/widgets/button.h"
#include "framework/util.h"
#include "game/aliens/alien_system.h"
#include "game/buildings/building_system.h"
#include "game/game.h"
#include "game/research/research_system.h"
#include "platform/number_text.h"
#include "ui/common/sprite_helper.h"

namespace {

constexpr int kFirstBuildingId = 1;

}  // namespace

void UIBuildingCell::OnInit() {
  ListenWhileShown(AlienSystem::Notify_FindNewAlien, [this] { OnNotifyBuildingModifyChanged(); });
  ListenWhileShown(MDResearch::Notify_ResearchUpgrade, [this] { OnNotifyBuildingModifyChanged(); });
}

Upgradable* UIBuildingCell::Item() const { return mdBuilding.get(); }

void UIBuildingCell::ShowItem() {
  imgIcon->sprite = SpriteHelper::BuildingSpriteBySDBuilding(mdBuilding->Model());
  textName->SetText(mdBuilding->Name());
  textDesc->SetText(mdBuilding->Desc());
  textProduce->SetText("+" + Util::FormatMoneySpeed(mdBuilding->Produce()));
}

bool UIBuildingCell::IsLessonItem() const { return mdBuilding->id() == kFirstBuildingId; }

void UIResearchCell::OnInit() {
  ListenWhileShown(MDResearch::Notify_ResearchUpgrade, [this] { OnNotifyResearchModifierChanged(); });
}

int UIResearchCell::ResearchID() const { return mdResearch->id(); }

// UIResearchList compares this with the building that was just unlocked to find the rows to
// reveal.
int UIResearchCell::BuildingID() const { return mdResearch->Model()->buildingID; }

Upgradable* UIResearchCell::Item() const { return mdResearch.get(); }

void UIResearchCell::ShowItem() {
  imgIcon->sprite = SpriteHelper::ResearchSpriteBySDResearch(mdResearch->Model());
  textName->SetText(mdResearch->Model()->Name());
  textDesc->SetText(mdResearch->Desc());
}

// Unlike the base version, this one does not hide the label at level 0, so an unbought research
// with ten levels shows 0/10 after the level abbreviation.
void UIResearchCell::ShowLevel() {
  textLevel->SetText(platform::Format("{0}/{1}", LevelText(mdResearch->level), mdResearch->MaxLevel()));
}

// The lesson belongs to whichever research comes first in the list, not to a fixed id as with
// buildings.
bool UIResearchCell::IsLessonItem() const { return ResearchID() == Game::researchSys->researches.front()->id(); }

void UIResearchBuyAllCell::Update() { btnBuy->SetInteractable(Game::researchSys->HaveCanUpgradeResearch()); }
