/*
 * Builds the settings dialog and the dialogs that it and its menu lead to. The switches in them
 * come from the same two helpers: SettingRow makes the card with its text, and SwitchButton puts a
 * button at its end. The builders pass those buttons, and on the main page their pictures, to the
 * dialog's behaviour together with the on and off sprites. ListSettingsDialogs registers the
 * builders under the paths that the menu entries and the buttons open.
 */
#include "framework/small_components.h"
#include "online/dlg_push_notifications.h"
#include "online/profile/national_flags.h"
#include "templates/kit/kit.h"
#include "templates/marketing/marketing.h"
#include "templates/social/social_buttons.h"
#include "templates/tables.h"
#include "templates/tools/debug_panel.h"
#include "ui/settings/dlg_setting.h"
#include "ui/settings/feedback_button.h"

namespace templates {
namespace {

using namespace kit;
using engine::Sprite;

// The dialogs below load their on and off sprites from these two names, so a change here reaches
// the switches in all three of them.
constexpr char kSwitchOn[] = "kit/switch_on";
constexpr char kSwitchOff[] = "kit/switch_off";

/// A card with a glyph, a text and room at its end.
Box SettingRow(const Builder& parent, std::string_view icon, std::string key) {
  const Box row = parent.CardRow().Pad(Insets::Axes(22, 12)).MinHeight(84);
  row.Glyph(icon, 42, color::kSpeed);
  // The flexible caption takes the spare width, which pushes whatever the caller adds next to the
  // end of the card.
  row.Caption(std::move(key), type::kName).Left().Flex();
  return row;
}

/// A button that looks like a switch. The behaviour sets its picture.
std::pair<Widget<engine::Button>, Widget<engine::Image>> SwitchButton(const Box& row, std::string name) {
  const auto button = row.BareButton(std::move(name), {96, 52});
  // The picture is stretched over the button of 96 by 52, so the size of 0 is not what shows. It
  // starts as off until the behaviour sets the real state.
  return {button, button.Picture("State", kSwitchOff, 0).Stretch()};
}

// The order of the calls is the order of the entries in the menu. Invitations and marketing add
// theirs from their own modules, at the point where they are called.
void AddEntries(const Box& menu) {
  menu.MenuButton("Language", "language", "TEXT_LANGUAGE").Opens("Dialogs/LanguageSelectDialog");
  menu.MenuButton("Statistics", "stats", "TEXT_STATISTICS").Opens("Dialogs/DlgStatistic");
  AddInviteEntry(menu);

  // Put together by hand because it starts with a live flag, where a MenuButton takes the name of
  // a glyph. The flexible caption keeps the arrow at the far end.
  const auto rename = menu.CardButton("Rename").Opens("Dialogs/ChangeDisplayNameDialog");
  rename.Picture("Flag", {}, 42).Add<FlagImage>();
  rename.Caption("TEXT_PROFILE", type::kName).Left().Flex();
  rename.Glyph("next", 28, color::kMuted);
  menu.MenuButton("Account", "cloud", "TEXT_ACCOUNT").Opens("Dialogs/DlgAccountSetting");
  menu.MenuButton("Notifications", "bell", "TEXT_PUSH_TITLE").Opens("Dialogs/DlgPushNotifications");

  marketing::AddSettingsEntries(menu);
  // This entry names no dialog: its own component deals with it.
  menu.MenuButton("Feedback", "mail", "TEXT_CONTACT_US").Add<FeedbackButton>();
  menu.MenuButton("Credits", "heart", "TEXT_CREDITS").Opens("Dialogs/DlgCredits");
  menu.MenuButton("Advanced", "gear", "TEXT_ADVANCED").Opens("Dialogs/DlgSettingAdvanced");
}

void BuildSettings(Node& root) {
  auto [dialog, body] = Dialog<DlgSetting>(root, "TEXT_SETTINGS", {.width = kWideDialog});
  const auto list = body.List("List", kGap);
  const Box switches = list.Grid("Switches", 2);
  // Each call gives the button and its state picture. The button is bound to the click, and the
  // picture goes to the dialog, which swaps its sprite.
  const auto [music, musicState] = SwitchButton(SettingRow(switches, "music", "TEXT_MUSIC"), "OnBtnMusic");
  const auto [sound, soundState] = SwitchButton(SettingRow(switches, "sound", "TEXT_SOUND"), "OnBtnSound");
  music.OnClick(dialog, &DlgSetting::OnBtnMusic);
  sound.OnClick(dialog, &DlgSetting::OnBtnSound);
  dialog.imgBtnMusic = musicState;
  dialog.imgBtnSound = soundState;
  // Music and sound look alike, so one loaded sprite serves both fields.
  dialog.sprMusicOn = dialog.sprSoundOn = Sprite::Load(kSwitchOn);
  dialog.sprMusicOff = dialog.sprSoundOff = Sprite::Load(kSwitchOff);

  list.Divider();
  AddEntries(list.Grid("Menu", 2));
  // Added to the list after the menu, and kept by the dialog as a node that it can show or hide.
  dialog.goDebugPanel = AddDebugPanel(list);

  const Box footer = body.Row("Footer", 0).Justify(Align::Center).Height(48);
  dialog.textAppInfo = footer.Label("textAppInfo", type::kSmall);
  dialog.btnCopyPlayerId = footer.GlyphButton("btnCopyPlayerId", "copy", color::kSpeed);
}

void BuildAdvancedSettings(Node& root) {
  auto [dialog, body] = Dialog<DlgSettingAdvanced>(root, "TEXT_ADVANCED");
  dialog.sprOn = Sprite::Load(kSwitchOn);
  dialog.sprOff = Sprite::Load(kSwitchOff);
  const Box rows = body.Column("Rows", kSmallGap);
  // Only the button is kept. Its state picture is still there as the button's child, so code that
  // holds the button can reach it.
  dialog.btnScreen = SwitchButton(SettingRow(rows, "eye", "TEXT_SCREEN_ALWAYS_ON"), "btnScreen").first;
  dialog.btnPerformance = SwitchButton(SettingRow(rows, "speed", "TEXT_HIGH_FRAME_RATE"), "btnPerformance").first;
  const Box scientific = SettingRow(rows, "infinity", "TEXT_SCIENTIFIC_UNITS");
  dialog.btnScientific = SwitchButton(scientific, "btnScientific").first;
  // The field holds the whole row, not just the switch, so hiding it takes the glyph and the
  // caption away too.
  dialog.goScientific = scientific;
  // The button deletes nothing by itself. It opens a second dialog, where the player has to
  // confirm.
  dialog.btnClearData =
      body.Button("btnClearData", look::kDanger, "TEXT_CLEAR_DATA", "trash").Opens("Dialogs/ClearDataConfirm");
}

void BuildPushNotifications(Node& root) {
  auto [dialog, body] = Dialog<DlgPushNotifications>(root, "TEXT_PUSH_TITLE");
  dialog.sprOn = Sprite::Load(kSwitchOn);
  dialog.sprOff = Sprite::Load(kSwitchOff);
  body.Emblem("bell", color::kReward);
  body.Paragraph("textDesc").Key("TEXT_PUSH_DESC");
  const Box rows = body.Column("Rows", kSmallGap);
  // Makes a row and gives back its button. The first argument names the button's node, the second
  // picks the glyph and the third is the key of the row's text. It holds the rows by reference, so
  // it must not outlive this function.
  const auto addSwitch = [&rows](std::string name, std::string_view icon, std::string key) {
    return SwitchButton(SettingRow(rows, icon, std::move(key)), std::move(name)).first;
  };
  dialog.btnMain = addSwitch("btnMain", "bell", "TEXT_PUSH_ALL");
  // Sets the main switch apart from the switches for single topics.
  rows.Divider();
  dialog.btnSkill = addSwitch("btnSkill", "bolt", "TEXT_PUSH_SKILL");
  dialog.btnPlanet = addSwitch("btnPlanet", "planet", "TEXT_PUSH_PLANET");
  dialog.btnLeaderboard = addSwitch("btnLeaderboard", "ranking", "TEXT_PUSH_LEADERBOARD");
  dialog.btnClanChat = addSwitch("btnClanChat", "chat", "TEXT_PUSH_GUILD_CHAT");
  dialog.btnFreeTask = addSwitch("btnFreeTask", "station", "TEXT_PUSH_GUILD_TASK");
}

void BuildClearDataConfirm(Node& root) {
  // There is no close button, so the player leaves through one of the two buttons at the bottom.
  auto [dialog, body] = Dialog<ClearDataConfirm>(root, "TEXT_CLEAR_DATA", {.closeButton = false});
  body.Emblem("warning", color::kBadge);
  body.Paragraph("TextContent", type::kBody).Key("TEXT_CLEAR_DATA_WARNING");
  ConfirmAndCancel(body, "TEXT_CLEAR_DATA_CONFIRM", look::kDanger);
}

void BuildCredits(Node& root) {
  auto [dialog, body] = Dialog<DlgCredits>(root, "TEXT_CREDITS");
  body.Picture("Ship", "icons/app", 150);
  body.Paragraph("Thanks", type::kBody).Key("TEXT_CREDITS_BODY");
  body.Label("Version", type::kSmall).Add<VersionText>();

  // One panel holds the six community links, so the dialog can show or hide them together through
  // goBtnPanel. The privacy button is added to the body instead and is not affected.
  const Box community = body.Grid("goBtnPanel", 2);
  dialog.goBtnPanel = community;
  dialog.btnReddit = community.MenuButton("btnReddit", "chat", "TEXT_LINK_FORUM");
  dialog.btnFacebook = community.MenuButton("btnFacebook", "like", "TEXT_LINK_FAN_PAGE");
  dialog.btnTwitter = community.MenuButton("btnTwitter", "megaphone", "TEXT_LINK_NEWS");
  dialog.btnInstagram = community.MenuButton("btnInstagram", "camera", "TEXT_LINK_PICTURES");
  dialog.btnDiscord = community.MenuButton("btnDiscord", "people", "TEXT_LINK_CHAT");
  dialog.btnVolunteer = community.MenuButton("btnVolunteer", "hand", "TEXT_LINK_VOLUNTEER");
  dialog.btnPrivacy = body.MenuButton("btnPrivacy", "shield", "TEXT_PRIVACY_POLICY");
}

}  // namespace

// The paths have to equal those given to Opens above, such as "Dialogs/ClearDataConfirm" on the
// button that clears the data.
void ListSettingsDialogs() {
  engine::RegisterPrefabs({
      {"Dialogs/DlgSetting", BuildSettings},
      {"Dialogs/DlgSettingAdvanced", BuildAdvancedSettings},
      {"Dialogs/DlgPushNotifications", BuildPushNotifications},
      {"Dialogs/ClearDataConfirm", BuildClearDataConfirm},
      {"Dialogs/DlgCredits", BuildCredits},
  });
}

}  // namespace templates
