/*
 * Builds the dialog for choosing a display name and flag, and the flag list that it refers to.
 * Both are registered under string paths, which is how the name dialog finds the list. The list in
 * turn gets BuildFlagCell as the prefab of its cells.
 */
#include "framework/small_components.h"
#include "online/profile/change_display_name_dialog.h"
#include "online/profile/national_flags.h"
#include "templates/kit/kit.h"
#include "templates/tables.h"

namespace templates {
namespace {

using namespace kit;

constexpr size_t kLongestName = 16;
constexpr int kFlagColumns = 5;
constexpr Vec2 kFlagCell{118, 112};

// The root only fixes the height; the button stretched inside it carries the surface, the pictures
// and the click.
void BuildFlagCell(Node& root) {
  auto& cell = root.Add<NationalFlagCell>();
  const auto button = Box(root).Height(kFlagCell.y).Group("OnBtnClickCell").Stretch();
  Widget(button.Add<engine::Button>()).OnClick(cell, &NationalFlagCell::OnBtnClickCell);
  MakeTactile(*button->Get<engine::Button>(), *button);
  button.On(surface::kCard);
  cell.imgSelected = button.Panel("imgSelected", surface::kLitCard).Stretch();
  // Has no sprite yet; the cell component gets the reference to fill it.
  cell.imgFlag = button.Picture("imgFlag", {}, 84).Pin(anchor::kCenter, {0, 14});
  cell.textCode = button.Label("textCode", type::kSmall).DockBottom(32, 4);
}

void BuildFlagList(Node& root) {
  auto [dialog, body] = Dialog<DlgNationalFlagList>(root, "TEXT_FLAG_TITLE", {.width = kWideDialog, .height = 1080});
  dialog.prefabCell = BuildFlagCell;
  // The dialog gets the list's inner content node, not the list itself, as the parent for its
  // cells.
  dialog.transContent = body.List("transContent", kSmallGap, kFlagColumns).Content();
  body.PrimaryButton("OnBtnOK", "TEXT_OK").OnClick(dialog, &DlgNationalFlagList::OnBtnOK);
}

void BuildNameDialog(Node& root) {
  auto [dialog, body] = Dialog<ChangeDisplayNameDialog>(root, "TEXT_NAME_TITLE");
  // This path must match the one that ListNameDialogs registers below.
  dialog.prefabFlagList = engine::PrefabAt("Dialogs/DlgNationalFlagList");

  const Box hero = body.Group("Hero").Height(230);
  hero.Picture("Glow", "effects/glow", 400).Ink(color::kSpeed.WithAlpha(0.3f));
  hero.Picture("Captain", "tutorial/captain", 230).Pin(anchor::kCenter, {-50, 0});
  Bob(hero.Picture("Guide", "tutorial/guide", 130).Pin(anchor::kCenter, {130, 30}).node(), {0, 6});
  body.Paragraph("textDesc").Key("TEXT_NAME_DESC");

  const Box entry = body.Row("Entry", kSmallGap);
  const auto flag = entry.CardButton("OnBtnSelectFlag").Size(140, 88).Pad(Insets::Axes(14, 0)).Gap(6);
  flag.OnClick(dialog, &ChangeDisplayNameDialog::OnBtnSelectFlag);
  dialog.imgFlag = flag.Picture("imgFlag", {}, 76);
  flag.Glyph("chevron_down", 28, color::kMuted);
  const auto name = entry.Input("inputFiledName", "TEXT_NAME_PLACEHOLDER", kLongestName).Flex();
  name.Add<InputFieldName>();
  // The dialog keeps the input widget so that it can read the text.
  dialog.inputFiledName = name;

  // The handler is OnBtnChange, although the node and the field are called btnOK.
  dialog.btnOK = body.PrimaryButton("btnOK", "TEXT_OK").OnClick(dialog, &ChangeDisplayNameDialog::OnBtnChange);
}

}  // namespace

// The play scene refers to the name dialog by the same path, so a renamed key must be changed
// there too.
void ListNameDialogs() {
  engine::RegisterPrefabs({
      {"Dialogs/ChangeDisplayNameDialog", BuildNameDialog},
      {"Dialogs/DlgNationalFlagList", BuildFlagList},
  });
}

}  // namespace templates
