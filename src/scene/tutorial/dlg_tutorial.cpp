/*
 * Plays the clip named after the lesson in the static `Step`, which has to be set before the
 * dialog begins, and puts `Step` back to `TUT_FINISH` when the dialog goes.
 */
#include "scene/tutorial/dlg_tutorial.h"

#include "engine/animator.h"
#include "engine/drawing/text.h"
#include "engine/widgets/button.h"

void DlgTutorial::SetTips(std::string_view text) { textTips->SetText(text); }

void DlgTutorial::OnBegin() {
  Dialog::OnBegin();
  animator()->Play(NameOf(Step));
  textTapContinue->node().SetActive(false);
  Invoke(delayCanTouchClose, [this] { SetTouchClose(); });
}

void DlgTutorial::SetTouchClose() {
  textTapContinue->node().SetActive(true);
  touchOutsideClose = true;
  goMask->Add<engine::Button>().onClick.Add(*this, [this] { animator()->SetBool("exit", true); });
}

void DlgTutorial::Close() {
  // A second call while closing leaves `Step` alone, as it may already name the next tip.
  if (!IsClosing()) Step = TutStep::TUT_FINISH;
  Dialog::Close();
}

void DlgTutorial::OnDestroy() {
  // A change of scene takes the dialog away without closing it.
  if (!IsClosing()) Step = TutStep::TUT_FINISH;
}
