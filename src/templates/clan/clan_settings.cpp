/*
 * Builds the dialogs that create and edit a clan, and the badge picker that both open, then
 * registers the three under their prefab names. Creating and editing share one form: AddForm fills
 * the fields of the common base class, and each builder then adds its own button and cost label.
 */
#include "clan/settings/clan_settings_dialogs.h"
#include "clan/settings/dlg_clan_icon_list.h"
#include "templates/clan/clan_parts.h"
#include "templates/kit/kit.h"
#include "templates/tables.h"

namespace templates {
namespace {

using namespace kit;
using namespace clan;

/// A column under a small heading.
Box Section(const Box& parent, std::string key) {
  const Box section = parent.Column("Section", 8);
  section.Caption(std::move(key), type::kSmallBold).Ink(color::kMuted).Left();
  return section;
}

// Takes the base class, so that either dialog can pass itself in, and binds only handlers of that
// base. The cost label is left to the builders, because it sits in a different place in each
// dialog.
void AddForm(const Box& body, ClanSettingsDialog& form) {
  form.templateDlgClanIcon = engine::PrefabAt("Dialogs/DlgClanIconList");
  form.templateHCNotEnough = engine::PrefabAt("Dialogs/DlgNotEnoughDM");

  const Box badge = body.Row("BadgeRow", 36).Justify(Align::Center);
  form.imgIcon = HeroBadge(badge, 170);
  form.btnChangeIcon = badge.Button("btnChangeIcon", look::kQuiet, "TEXT_GUILD_BADGE", "swap")
                           .Size(260, 84)
                           .OnClick(form, &ClanSettingsDialog::OnBtnChangeIcon);

  form.inputName = Section(body, "TEXT_GUILD_BIND_NAME").Input("inputName", "TEXT_GUILD_NAME_PLACEHOLDER");
  form.inputDesc =
      Section(body, "TEXT_GUILD_BIND_DESCRIPTION").TextArea("inputDesc", "TEXT_GUILD_DESC_PLACEHOLDER", 0).Height(170);

  const Box access = Section(body, "TEXT_GUILD_ACCESS").Gap(kSmallGap);
  const Box choices = access.Row("Choices", kSmallGap);
  // Captures by reference, so it must not outlive this call. Both tabs report to the same handler.
  const auto addChoice = [&](std::string name, std::string_view icon, std::string key) {
    return Tab(choices, std::move(name), icon, std::move(key)).OnChange(form, &ClanSettingsDialog::OnTglValueChanged);
  };
  form.tglAnyone = addChoice("tglAnyone", "globe", "TEXT_GUILD_ACCESS_ANYONE");
  form.tglPrivate = addChoice("tglPrivate", "lock", "TEXT_GUILD_ACCESS_PRIVATE");
  form.inputPassword = access.Input("inputPassword", "TEXT_GUILD_BIND_PASSWORD");
}

void BuildCreateClan(Node& root) {
  auto [dialog, body] = Dialog<DlgCreateClan>(root, "TEXT_GUILD_CREATE_TITLE", {.width = kWideDialog});
  AddForm(body, dialog);
  const auto create = body.PrimaryButton("OnBtnCreateClan", "TEXT_GUILD_CREATE").Gap(kGap);
  // The chain ends in Amount, so textCost receives the label of the price and not the button
  // around it.
  dialog.textCost = create.OnClick(dialog, &DlgCreateClan::OnBtnCreateClan).Amount("textCost", kGem, type::kButton);
}

void BuildEditClan(Node& root) {
  auto [dialog, body] = Dialog<DlgEditClan>(root, "TEXT_GUILD_EDIT_TITLE", {.width = kWideDialog});
  AddForm(body, dialog);
  const auto save = body.PrimaryButton("OnBtnOK", "TEXT_GUILD_SAVE").Gap(kGap).OnClick(dialog, &DlgEditClan::OnBtnOK);
  // The save button has two faces, a check mark and a price. The check mark shows first, and
  // textCost stays unseen with its row until goCost is shown.
  const Box owned = save.Row("goOK");
  owned.Glyph("check", 38);
  const Box cost = save.Row("goCost").Hidden();
  dialog.goOK = owned;
  dialog.goCost = cost;
  dialog.textCost = cost.Amount("textCost", kGem, type::kButton);
}

void BuildBadgeCell(Node& root) {
  auto& cell = root.Add<ClanIconListCell>();
  const auto button = Box(root).AsColumn().CardButton("OnBtnClickCell").Height(190).Pad(8);
  const Box face = button.OnClick(cell, &ClanIconListCell::OnBtnClickCell).Column("Lines", 2).Flex();
  cell.imgIcon = face.Picture("imgIcon", "", 130);
  const Box price = face.Column("goPrice");
  cell.goPrice = price;
  cell.textPrice = price.Amount("textPrice", kGem, type::kSmallBold);
  // The frame hangs on the button and not in the Lines column, so it surrounds the whole card and
  // is not laid out as one more line.
  cell.imgSelected = SelectionMark(button);
}

void BuildBadgePicker(Node& root) {
  auto [dialog, body] = Dialog<DlgClanIconList>(root, "TEXT_GUILD_BADGE_TITLE");
  // The cell is handed over as a function, so it needs no name in the list of prefabs below.
  dialog.templateCell = BuildBadgeCell;
  dialog.transContent = body.List("transContent", kSmallGap, 3).Content();
  body.PrimaryButton("OnBtnOK", "TEXT_OK").OnClick(dialog, &DlgClanIconList::OnBtnOK);
}

}  // namespace

void ListClanSettingsDialogs() {
  // AddForm looks up the badge picker by its name here, so the two strings must change together.
  engine::RegisterPrefabs({
      {"Dialogs/DlgCreateClan", BuildCreateClan},
      {"Dialogs/DlgEditClan", BuildEditClan},
      {"Dialogs/DlgClanIconList", BuildBadgePicker},
  });
}

}  // namespace templates
