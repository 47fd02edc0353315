/*
 * Keeps a label's text and an image's picture in step with the current language. Both components
 * listen only while enabled, and refresh on being enabled because they may have missed a change.
 * Subscriptions are keyed by `this`, so OnDisable has to run before the object goes.
 */
#include "framework/l10n_text.h"

#include "engine/drawing/image.h"
#include "engine/drawing/text.h"
#include "framework/l10n.h"

namespace Tarnwell {

void L10NText::OnInit() { targetText = node().Get<engine::Text>(); }

void L10NText::SetKey(std::string newKey) {
  key = std::move(newKey);
  // Without a label so far the key is just stored, and OnEnable shows it.
  if (targetText) OnLanguageChanged();
}

void L10NText::OnLanguageChanged() { targetText->SetText(L10N::T(key)); }

void L10NText::OnEnable() {
  L10N::Instance().ActionOnLanguageChanged.Subscribe(this, [this] { OnLanguageChanged(); });
  OnLanguageChanged();
}

void L10NText::OnDisable() { L10N::Instance().ActionOnLanguageChanged.Unsubscribe(this); }

}  // namespace Tarnwell

using Tarnwell::L10N;

void ImageL10N::OnCreate() { image = node().Get<engine::Image>(); }

void ImageL10N::OnEnable() {
  L10N::Instance().ActionOnLanguageChanged.Subscribe(this, [this] { ChangeSprByLan(); });
  ChangeSprByLan();
}

void ImageL10N::OnDisable() { L10N::Instance().ActionOnLanguageChanged.Unsubscribe(this); }

void ImageL10N::ChangeSprByLan() {
  switch (L10N::Instance().CurLanguage()) {
    case SystemLanguage::ChineseSimplified:
    case SystemLanguage::ChineseTraditional:
      image->sprite = sprZh;
      break;
    case SystemLanguage::Japanese:
      image->sprite = sprJa;
      break;
    // Every other language, Korean for instance, shows the English picture.
    default:
      image->sprite = sprEn;
  }
}
