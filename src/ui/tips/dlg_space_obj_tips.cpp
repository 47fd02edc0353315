/*
 * Chooses the tip on opening: strTips comes first, then text the label already holds, and last a
 * random tip.
 */
#include "ui/tips/dlg_space_obj_tips.h"

#include "data/reward_tables.h"
#include "engine/drawing/text.h"
#include "game/game.h"

void DlgSpaceObjTips::SetTips(std::string_view text) { textTips->SetText(text); }

void DlgSpaceObjTips::OnBegin() {
  Dialog::OnBegin();
  if (!strTips.empty()) {
    SetTips(strTips);
  } else if (textTips->text().empty()) {
    SetTips(Game::tipsDataManager.RandomOneTips());
  }
}
