/*
 * Shows one mail at a time and moves on by notification. The button has the mail system read the
 * mail, which hands back gems and aliens for the dialog to present. The notification of that
 * reading then binds the next mail, or starts the routine that closes the dialog once the loot has
 * been seen.
 */
#include "ui/rewards/dlg_email.h"

#include <ranges>

#include "data/progression_tables.h"
#include "engine/drawing/image.h"
#include "engine/drawing/text.h"
#include "framework/l10n.h"
#include "framework/util.h"
#include "game/game.h"
#include "platform/number_text.h"
#include "scene/exploration/loot_manager.h"
#include "ui/common/sprite_helper.h"
#include "ui/currency/currency_display.h"

using Tarnwell::L10N;

void EmailAttachmentCell::BindAttachment(const EmailAttachment& shown) {
  attachment = shown;
  imageIcon->sprite = Icon();
  textAmount->SetText(platform::Format(" x{0}", Util::FormatAmount(attachment.Pays())));
}

engine::Sprite EmailAttachmentCell::Icon() const {
  using Type = EmailAttachment::Type;
  switch (attachment.type) {
    case Type::SC:
      return sprSC;
    case Type::HC:
      return sprHC;
    case Type::Science:
      return sprScience;
    case Type::Alien:
      return SpriteHelper::AlienSpriteBySDAlien(Game::alienDataManager.GetObjectByID(attachment.objId));
    // Types without a case above share the common alien's icon.
    default:
      return sprCommonAlien;
  }
}

void DlgEmail::OnBegin() {
  // Comes before the base's `OnBegin`, so with no mail the dialog neither begins nor starts to
  // listen.
  if (!Game::emailSys->HaveEmails()) return Close();
  Dialog::OnBegin();
  ListenWhileShown(EmailSystem::Notify_EmailSystemHaveReadEmail, [this] { OnEmailRead(); });
  BindEmail(Game::emailSys->NextEmail());
}

void DlgEmail::BindEmail(std::shared_ptr<Email> email) {
  _email = std::move(email);
  const Email& mail = *_email;
  textEmailTitle->SetText(mail.useKey ? L10N::T(mail.title) : mail.title);
  // With `useKey` the title and body are keys to translate, and the three parameters fill the
  // translated body. Otherwise both are shown as they stand.
  textEmailDesc->SetText(mail.useKey ? platform::Format(L10N::T(mail.desc), mail.para0, mail.para1, mail.para2)
                                     : mail.desc);

  // A lazy view that copies no attachment. The loop below walks it again, so the mail's
  // attachments must not change in between.
  auto granted = mail.attachments | std::views::filter(&EmailAttachment::Grants);
  const bool hasAttachments = !granted.empty();
  goAttachment->SetActive(hasAttachments);
  goEmptyCell->SetActive(hasAttachments);
  imgButton->sprite = hasAttachments ? sprYellow : sprBlue;

  // `std::exchange` empties the list first, so the new cells start from an empty list and no
  // destroyed cell stays in it.
  for (const auto& cell : std::exchange(attachCells, {})) cell->node().Destroy();
  for (const EmailAttachment& attachment : granted) {
    attachCells.emplace_back(prefabCell.Instantiate<EmailAttachmentCell>(*transContent))->BindAttachment(attachment);
  }
}

void DlgEmail::OnBtnRead() {
  double gems = 0;
  std::vector<const SDAlien*> aliens;
  Game::emailSys->ReadEmail(_email, gems, aliens);
  if (gems > 0) CurrencyDisplay::ShowFlyingCurrency(Currency::HC, gems, imgButton->node().WorldPosition());
  if (!aliens.empty()) lootManager->ShowAliens(std::move(aliens));
}

void DlgEmail::OnEmailRead() {
  if (Game::emailSys->HaveEmails()) {
    BindEmail(Game::emailSys->NextEmail());
    Open();
  } else {
    StartRoutine(CloseAfterLoot());
  }
}

// The chain of loot dialogs would end with this one, and it starts only after the mail has been read.
engine::Routine DlgEmail::CloseAfterLoot() {
  // Without this wait, the check below could run before `OnBtnRead` has reached `ShowAliens`, find
  // no loot and close too early.
  co_await engine::EndOfFrame();
  co_await engine::Until([this] { return !lootManager->LootIsShowing(); });
  Close();
}
