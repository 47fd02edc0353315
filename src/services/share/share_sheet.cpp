/*
 * Shows what is to be shared and, on request, copies it to the clipboard. Present stores the
 * content and fills the labels, and OnBtnCopy works from that stored content. Copying ends in
 * onResult and any other closing in onDismissed, so the caller hears of one or the other.
 */
#include "services/share/share_sheet.h"

#include <utility>

#include "engine/drawing/image.h"
#include "engine/drawing/text.h"
#include "framework/l10n.h"
#include "framework/ui.h"
#include "platform/device.h"

namespace {

void ShowUnlessEmpty(engine::Text& label, const std::string& text) {
  label.SetText(text);
  label.node().SetActive(!text.empty());
}

}  // namespace

void ShareSheet::Present(Content content) {
  content_ = std::move(content);
  // An invitation's text is its link, which need not be said twice.
  if (content_.text == content_.link) content_.text.clear();

  textName->SetText(content_.title);
  ShowUnlessEmpty(*textMessage, content_.text);
  ShowUnlessEmpty(*textLink, content_.link);
  goPicture->SetActive(!content_.picture.empty());
  if (content_.picture.empty()) return;
  imgPicture->sprite = engine::Sprite::FromFile(content_.picture);
  textPath->SetText(content_.picture.string());
}

void ShareSheet::OnBtnCopy() {
  if (IsClosing()) return;
  // The line break stands only between two parts: "a" and "b" give two lines, "a" alone just "a".
  const char* separator = content_.text.empty() || content_.link.empty() ? "" : "\n";
  platform::device::SetClipboard(content_.text + separator + content_.link);
  Tarnwell::UI::ShowTips(Tarnwell::L10N::T("TEXT_SHARE_COPIED"));
  // Reports the first platform as the one used, so the list must not be empty: at(0) would throw.
  if (onResult) onResult(content_.platforms.at(0), kShared, {});
  // Goes past this class's own Close, which would report a dismissal as well.
  Dialog::Close();
}

void ShareSheet::Close() {
  // A second call while the sheet is closing must not report again.
  if (!IsClosing() && onDismissed) onDismissed();
  Dialog::Close();
}
