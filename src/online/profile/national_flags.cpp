/*
 * Builds a list of selectable flags and keeps a separate image in step with the player's own flag.
 * Each cell reports a tap to the dialog, which remembers the choice and has all its cells redraw
 * their marks. The choice leaves the dialog only through its OK button.
 */
#include "online/profile/national_flags.h"

#include "data/config.h"
#include "data/flag_table.h"
#include "engine/drawing/image.h"
#include "engine/drawing/text.h"
#include "engine/widgets/scroll_view.h"
#include "framework/l10n.h"
#include "game/game.h"
#include "online/api.h"
#include "platform/log.h"
#include "platform/text.h"
#include "ui/common/sprite_helper.h"

namespace {

// TW is left out in the CML region whatever the language, and elsewhere while the language is
// simplified Chinese. Other flags are always offered.
bool IsOffered(const SDNationalFlag& flag) {
  if (Config::AppRegion == Config::Region::CML && flag.ISOCode == "TW") return false;
  return Tarnwell::L10N::Instance().CurLanguage() != SystemLanguage::ChineseSimplified ||
         platform::ToUpper(flag.ISOCode) != "TW";
}

}  // namespace

void NationalFlagCell::BindData(const SDNationalFlag* flag) {
  nationalFlag = flag;
  imgFlag->sprite = SpriteHelper::GetNationalFlag(flag->strSprite);
  textCode->SetText(flag->ISOCode);
  SelectFlag(nullptr);
}

void NationalFlagCell::SelectFlag(const SDNationalFlag* flag) {
  // Reads the cell's own flag, so BindData must have run before a flag is passed in.
  imgSelected->node().SetActive(flag && flag->id == nationalFlag->id);
}

void NationalFlagCell::OnBtnClickCell() {
  if (OnActionCellClick) OnActionCellClick(nationalFlag);
}

void DlgNationalFlagList::OnBegin() {
  Dialog::OnBegin();
  InitList();
}

void DlgNationalFlagList::InitList() {
  const engine::Node* chosen = nullptr;
  for (const SDNationalFlag* flag : Game::nationalFlagMangaer.objects) {
    if (!IsOffered(*flag)) continue;
    auto& cell = prefabCell.Instantiate<NationalFlagCell>(*transContent);
    cell.BindData(flag);
    cell.OnActionCellClick = [this](const SDNationalFlag* clicked) { OnCellClicked(clicked); };
    // The choice may be set before or after the cells are built: here new cells pick up an earlier
    // one, and OnCellClicked marks existing cells for a later one. Only an earlier choice is
    // scrolled into view.
    cell.SelectFlag(_selectedFlag);
    cells.push_back(cell);
    if (flag == _selectedFlag) chosen = &cell.node();
  }
  if (chosen) transContent->GetInParents<engine::ScrollView>()->ScrollIntoView(*chosen);
}

void DlgNationalFlagList::OnCellClicked(const SDNationalFlag* flag) {
  _selectedFlag = flag;
  // Passing the flag to each cell clears the old mark in the same pass that sets the new one.
  for (const auto& cell : cells) cell->SelectFlag(flag);
}

void DlgNationalFlagList::OnBtnOK() {
  // With nothing chosen, OK just closes the dialog and the callback is not called.
  if (OnActionSelectFlag && _selectedFlag) OnActionSelectFlag(_selectedFlag);
  Close();
}

void FlagImage::OnInit() {
  image = node().Get<engine::Image>();
  // Changes made while the image is hidden are not heard here; OnEnable makes up for them when it
  // is shown again.
  ListenWhileShown(Config::Notify_PlayerNationalFlagChanged, [this] { UpdateFlagSprite(); });
}

void FlagImage::UpdateFlagSprite() {
  platform::log::Info("--------{}", API::NationalFlag());
  image->sprite = SpriteHelper::GetNationalFlag(API::NationalFlag());
}
