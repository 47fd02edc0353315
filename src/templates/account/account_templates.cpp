/*
 * Builds the dialogs for accounts and for choosing between saved games as trees of nodes. Each
 * builder gets a dialog component and a body from `Dialog`, lays its widgets into the body and
 * stores in the component those that the dialog's code has to reach later. The builders are local
 * to this file, so the paths registered by ListAccountDialogs are the way to them from outside.
 */
#include "online/account/account_dialogs.h"
#include "online/dlg_data_version_select.h"
#include "online/profile/national_flags.h"
#include "templates/kit/kit.h"
#include "templates/tables.h"

namespace templates {
namespace {

using namespace kit;

/// Longer than any valid entry, so that a password is refused rather than silently cut.
constexpr size_t kLongestEntry = 64;

/// A game on its way through the cloud from one device to another.
void AddCloudHero(const Builder& parent) {
  const Box hero = parent.Group("Hero").Height(210);
  hero.Picture("Glow", "effects/glow", 380).Ink(color::kSpeed.WithAlpha(0.3f));
  hero.Glyph("cloud", 230, color::kSpeed).Pin(anchor::kCenter, {0, 6});
  Bob(hero.Picture("Ship", "ship/small", 120).Pin(anchor::kCenter, {0, 4}).node(), {0, 6});
  // The side is -1 and then 1, which mirrors the pair about the cloud: phones at x = -220 and 220,
  // the smaller glyphs at -150 and 150.
  for (const float side : {-1.f, 1.f}) {
    hero.Glyph("phone", 100, color::kText).Pin(anchor::kCenter, {side * 220, -30});
    hero.Glyph("more", 48, color::kReward).Pin(anchor::kCenter, {side * 150, -30});
  }
}

// Returns the input rather than the row, so that the caller can store it straight in a dialog's
// field. The row has the same name each time; only the input carries the caller's. The glyph has a
// fixed size and the input takes the rest of the width.
Widget<engine::InputField> Entry(const Box& form, std::string name, std::string_view icon, std::string key) {
  const Box row = form.Row("Entry", 16);
  row.Glyph(icon, 44, color::kSpeed);
  return row.Input(std::move(name), std::move(key), kLongestEntry).Flex();
}

Widget<engine::InputField> PasswordEntry(const Box& form, std::string name, std::string key) {
  const auto input = Entry(form, std::move(name), "lock", std::move(key));
  // Set on the input component itself, after Entry has made it as an ordinary text field.
  input->password = true;
  return input;
}

void BuildAccountSetting(Node& root) {
  auto [dialog, body] = Dialog<DlgAccountSetting>(root, "TEXT_ACCOUNT");
  dialog.prefabChangeAccount = engine::PrefabAt("Dialogs/DlgChangeAccount");
  AddCloudHero(body);

  // The two states of the account are built one after the other in the same body. This one starts
  // visible and `goGroupLabelInfo` starts hidden, and the dialog holds both so that it can swap
  // them. The button for changing the account is added to the body, outside both groups, so it
  // stays whichever is shown.
  const Box unbound = body.Column("goGroupButton");
  dialog.goGroupButton = unbound;
  dialog.textDesc = unbound.Paragraph("textDesc", type::kBody).Key("TEXT_ACCOUNT_DESC");
  unbound.PrimaryButton("Bind", "TEXT_ACCOUNT_CREATE", "person_add").Opens("Dialogs/DlgBindAccount");

  const Box bound = body.Column("goGroupLabelInfo").Hidden();
  dialog.goGroupLabelInfo = bound;
  const Box card = bound.CardRow();
  card.Picture("Flag", {}, 80).Add<FlagImage>();
  const Box names = card.Column("Names", 4).Flex();
  dialog.textDisplayName = names.Label("textDisplayName", type::kFigure).Left().Cut();
  dialog.textAccount = names.Label("textAccount", type::kNote).Left().Cut();
  card.Glyph("check", 44, color::kGood);
  dialog.textBound = bound.Paragraph("textBound").Key("TEXT_ACCOUNT_BOUND_DESC");

  body.SecondaryButton("OnBtnChangeAccount", "TEXT_ACCOUNT_CHANGE", "swap")
      .OnClick(dialog, &DlgAccountSetting::OnBtnChangeAccount);
}

void BuildBindAccount(Node& root) {
  auto [dialog, body] = Dialog<DlgBindAccount>(root, "TEXT_ACCOUNT_CREATE");
  // A stray tap beside the form must not close it and lose what has been typed.
  dialog.touchOutsideClose = false;
  body.Emblem("shield", color::kGood);
  const Box form = body.Column("Form", kSmallGap);
  dialog.inputAccount = Entry(form, "inputAccount", "mail", "TEXT_ACCOUNT_EMAIL");
  // Both passwords go through the same helper and so have the same length limit: what fits in the
  // first field also fits in the second.
  dialog.inputPassword = PasswordEntry(form, "inputPassword", "TEXT_ACCOUNT_NEW_PWD");
  dialog.inputConfirmPassword = PasswordEntry(form, "inputConfirmPassword", "TEXT_ACCOUNT_CONFIRM_PWD");
  body.Paragraph("textDesc").Key("TEXT_ACCOUNT_KEEP_PWD");
  // No click handler is attached here. The dialog gets the button itself instead, so it can both
  // wire it and change its state.
  dialog.btnBind = body.PrimaryButton("btnBind", "TEXT_ACCOUNT_CREATE");
}

void BuildChangeAccount(Node& root) {
  auto [dialog, body] = Dialog<DlgChangeAccount>(root, "TEXT_ACCOUNT_LOGIN");
  dialog.touchOutsideClose = false;
  body.Emblem("key", color::kReward);
  const Box form = body.Column("Form", kSmallGap);
  dialog.inputAccount = Entry(form, "inputAccount", "mail", "TEXT_ACCOUNT_EMAIL");
  dialog.inputPassword = PasswordEntry(form, "inputPassword", "TEXT_ACCOUNT_PWD");
  dialog.btnLogin = body.PrimaryButton("btnLogin", "TEXT_ACCOUNT_LOGIN");
}

void BuildSelectLoginWay(Node& root) {
  auto [dialog, body] = Dialog<DlgSelectLoginWay>(root, "TEXT_ACCOUNT_LOGIN");
  AddCloudHero(body);
  body.SecondaryButton("OnBtnLoginWithFacebook", "TEXT_ACCOUNT_LOGIN_SOCIAL", "people")
      .OnClick(dialog, &DlgSelectLoginWay::OnBtnLoginWithFacebook);
}

/// One of the two games that the player chooses between.
struct SavedGameCard {
  // The frame around the texts, kept so that the caller can add its own button below them.
  Box card;
  Widget<engine::Text> date;
  Widget<engine::Text> planet;
  Widget<engine::Text> gems;
};

SavedGameCard AddSavedGameCard(const Box& body, std::string_view icon, Color ink, std::string titleKey) {
  const Box card = body.Card().Gap(kSmallGap);
  const Box head = card.Row("Head");
  head.Glyph(icon, 72, ink);
  const Box words = head.Column("Words", 2).Flex();
  words.Caption(std::move(titleKey), type::kFigure).Left();
  // A braced list is evaluated from left to right, so the order of the members is also the order
  // of building: the date under the title, then the planet's row, then the gems' row. Reordering
  // the struct's fields means reordering this list, and with it the layout.
  return {card, words.Label("Date", type::kSmall).Left(),
          card.StatRow("Planet", "planets/earth_small", "SYNC_DATA_MAX_PLANET"),
          card.StatRow("Gems", "icons/gem", "HC_NAME")};
}

void BuildDataVersionSelect(Node& root) {
  auto [dialog, body] = Dialog<DlgDataVersionSelect>(root, "SYNC_DATA_TITLE", {.closeButton = false});
  body.Paragraph("textDesc").Key("SYNC_DATA_DESC");
  // Both cards come from the same helper and would have labels of the same names. This gives a
  // label's node the name of the field that it goes into, and returns the label so that it can be
  // assigned in the same statement.
  const auto named = [](const Widget<engine::Text>& label, std::string name) {
    label->node().name = std::move(name);
    return label;
  };

  const SavedGameCard server = AddSavedGameCard(body, "cloud", color::kSpeed, "SYNC_DATA_SERVER");
  dialog.txtServerDataVer = named(server.date, "txtServerDataVer");
  dialog.txtServerMaxPlanetId = named(server.planet, "txtServerMaxPlanetId");
  dialog.txtServerHC = named(server.gems, "txtServerHC");
  server.card.PrimaryButton("OnBtnUseServer", "SYNC_DATA_USE_SERVER", "download")
      .OnClick(dialog, &DlgDataVersionSelect::OnBtnUseServer);
  // Starts hidden in the server's card, below its button. The dialog keeps it in a field so that
  // it can be revealed when needed.
  dialog.txtUnreachable =
      server.card.Paragraph("txtUnreachable").Key("SYNC_DATA_UNREACHABLE").Ink(color::kBadge).Hidden();

  const SavedGameCard local = AddSavedGameCard(body, "phone", color::kReward, "SYNC_DATA_LOCAL");
  dialog.txtLocalDataVer = named(local.date, "txtLocalDataVer");
  dialog.txtLocalMaxPlanetId = named(local.planet, "txtLocalMaxPlanetId");
  dialog.txtLocalHC = named(local.gems, "txtLocalHC");
  local.card.SecondaryButton("OnBtnUseLocal", "SYNC_DATA_USE_LOCAL", "upload")
      .OnClick(dialog, &DlgDataVersionSelect::OnBtnUseLocal);
}

void BuildDeviceTime(Node& root) {
  // The plain base dialog is enough, as there are no fields to fill and no handler to attach.
  auto [dialog, body] = Dialog<Tarnwell::Dialog>(root, "TEXT_DEVICE_TIME_TITLE", {.closeButton = false});
  body.Emblem("clock", color::kReward);
  body.Paragraph("TextContent", type::kBody).Key("TEXT_DEVICE_TIME_DESC");
  body.PrimaryButton("ButtonConfirm", "TEXT_OK");
}

void BuildFinishSwitch(Node& root) {
  auto [dialog, body] = Dialog<DlgFinishSwitch>(root, "TEXT_ACCOUNT_LOGIN", {.closeButton = false});
  AddCloudHero(body);
  body.Paragraph("TextContent", type::kBody).Key("TEXT_SWITCH_UNFINISHED");
  body.PrimaryButton("OnBtnRetry", "TEXT_RETRY", "download").OnClick(dialog, &DlgFinishSwitch::OnBtnRetry);
}

}  // namespace

void ListAccountDialogs() {
  // These paths are plain strings that have to match those used elsewhere, such as
  // "Dialogs/DlgBindAccount" and "Dialogs/DlgChangeAccount" in BuildAccountSetting. Renaming one
  // side alone leaves a path without a builder.
  engine::RegisterPrefabs({
      {"Dialogs/DlgAccountSetting", BuildAccountSetting},
      {"Dialogs/DlgBindAccount", BuildBindAccount},
      {"Dialogs/DlgChangeAccount", BuildChangeAccount},
      {"Dialogs/DlgSelectLoginWay", BuildSelectLoginWay},
      {"Dialogs/DlgDataVersionSelect", BuildDataVersionSelect},
      {"Dialogs/DlgDeviceTime", BuildDeviceTime},
      {"Dialogs/DlgFinishSwitch", BuildFinishSwitch},
  });
}

}  // namespace templates
