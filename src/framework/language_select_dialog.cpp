/*
 * Fills a dialog with a cell for each supported language and applies the one that is clicked. Each
 * cell gets its data first and its callback second. A click switches the shared L10N instance,
 * then calls back into the dialog, which redraws its cells so that the selection icon moves.
 */
#include "framework/language_select_dialog.h"

#include "engine/drawing/image.h"
#include "engine/drawing/text.h"

using Tarnwell::L10N;

void SelectLanguageCell::BindData(const Tarnwell::L10NSupport& support) {
  l10nSupport = support;
  UpdateUI();
}

// The data must be bound before this runs, because the optional is read without a check.
void SelectLanguageCell::UpdateUI() {
  const L10N& l10n = L10N::Instance();
  textDisplay->SetText(l10nSupport->DisplayName());
  // Compared by language: the English column is "en", while the code of English is "#en".
  imgSelectedIcon->SetEnabled(l10nSupport->SysLanguage() ==
                              l10n.GetSystemLanguageFrom2LetterISOCode(l10n.CurISOCode()));
}

void SelectLanguageCell::OnBtnClick() {
  if (!l10nSupport) return;
  // The language changes before the callback, since the redraw compares each cell with the current
  // language.
  L10N::Instance().SetLanguage(l10nSupport->SysLanguage());
  if (actionOnSelected) actionOnSelected();
}

void LanguageSelectDialog::OnBegin() {
  Dialog::OnBegin();
  InitLanguageList();
}

void LanguageSelectDialog::InitLanguageList() {
  for (const auto& support : L10N::SupportLanguages()) CreateCellByL10NSupport(support);
}

void LanguageSelectDialog::CreateCellByL10NSupport(const Tarnwell::L10NSupport& support) {
  auto& cell = prefabCell.Instantiate<SelectLanguageCell>(*transContent);
  cell.BindData(support);
  cell.actionOnSelected = [this] { UpdateListDisplay(); };
  _cells.emplace_back(cell);
}

void LanguageSelectDialog::UpdateListDisplay() {
  for (const auto& cell : _cells) cell->UpdateUI();
}

void LanguageSelectDialog::OnBtnEnglish() { L10N::Instance().SetLanguage(SystemLanguage::English); }

void LanguageSelectDialog::OnBtnChinese() { L10N::Instance().SetLanguage(SystemLanguage::ChineseSimplified); }
