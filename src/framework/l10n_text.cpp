#include "framework/l10n_text.h"

#include "engine/drawing/image.h"
#include "engine/drawing/text.h"
#include "engine/node.h"
#include "framework/l10n.h"

using Tarnwell::L10N;

namespace Tarnwell {

void L10NText::SetKey(std::string textKey) {
  key = std::move(textKey);
  OnLanguageChanged();
}

void L10NText::OnLanguageChanged() {
  // Looked up here, because a key may be set on a node that has never been active.
  if (!targetText) targetText = node().Get<engine::Text>();
  targetText->SetText(L10N::T(key));
}

void L10NText::OnEnable() {
  L10N::Instance().ActionOnLanguageChanged.Subscribe(this, [this] { OnLanguageChanged(); });
  OnLanguageChanged();
}

void L10NText::OnDisable() { L10N::Instance().ActionOnLanguageChanged.Unsubscribe(this); }

}  // namespace Tarnwell

void ImageL10N::ChangeSprByLan() {
  switch (L10N::Instance().CurLanguage()) {
    case SystemLanguage::ChineseSimplified:
    case SystemLanguage::ChineseTraditional:
      image->sprite = sprZh;
      break;
    case SystemLanguage::Japanese:
      image->sprite = sprJa;
      break;
    default:
      image->sprite = sprEn;
  }
}

void ImageL10N::OnCreate() { image = node().Get<engine::Image>(); }

void ImageL10N::OnEnable() {
  L10N::Instance().ActionOnLanguageChanged.Subscribe(this, [this] { ChangeSprByLan(); });
  ChangeSprByLan();
}

void ImageL10N::OnDisable() { L10N::Instance().ActionOnLanguageChanged.Unsubscribe(this); }
