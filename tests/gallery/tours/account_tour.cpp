/*
 * Walks through the settings and account screens in one running game: notifications, binding an
 * account, switching to another, choosing between two copies of the game, and the warnings about
 * an unfinished switch and a shifted clock. Most steps start from the dialog that the previous one
 * left open, so they cannot be reordered freely.
 */
#include "framework/ui.h"
#include "gallery/tour.h"
#include "online/api.h"
#include "platform/json.h"
#include "platform/preferences.h"

GALLERY_TOUR(account) {
  tour.EnterGame(Driver::Fixture("middle"));
  tour.Tap("UIActivity/Settings");
  tour.Shot("settings");
  tour.Tap("DlgSetting/Notifications");
  tour.Tap("DlgPushNotifications/btnPlanet");
  tour.Shot("notifications");
  tour.Tap("DlgPushNotifications/ButtonClose");
  // The closing dialog has to be out of the way before the settings below it are tapped.
  tour.Gone("DlgPushNotifications");

  tour.Tap("DlgSetting/Account");
  tour.Shot("unbound");
  tour.Tap("DlgAccountSetting/Bind");
  tour.Type("DlgBindAccount/inputAccount", "nova@orvalis.example");
  tour.Type("DlgBindAccount/inputPassword", "starlight");
  // Taken before the password is repeated, so the picture shows a form that is only partly filled
  // in.
  tour.Shot("bind");
  tour.Type("DlgBindAccount/inputConfirmPassword", "starlight");
  tour.Tap("DlgBindAccount/btnBind");
  tour.Gone("DlgBindAccount");
  tour.Tap("Dialog/ButtonConfirm");
  tour.Shot("bound");
  tour.Tap("DlgAccountSetting/OnBtnChangeAccount");
  tour.Shot("warning");
  tour.Tap("Dialog/ButtonConfirm");
  tour.Shot("login");

  // The account's copy is now newer than the game, which cannot go to it before the switch.
  tour.SetPref("Key_ServerDataVer", "0");
  tour.Type("DlgChangeAccount/inputAccount", "mike@orvalis.example");
  tour.Type("DlgChangeAccount/inputPassword", "moonshine");
  tour.Tap("DlgChangeAccount/btnLogin");
  tour.Until("Dialog/ButtonCancel");
  tour.Shot("switch_warning");
  tour.Tap("Dialog/ButtonCancel");
  tour.Gone("Dialog/ButtonCancel");

  // The switch was cancelled, so the game keeps its owner; loading the scene again brings up the
  // choice between the copies.
  tour.LoadScene("PlayScene");
  tour.Until("DlgDataVersionSelect");
  tour.Shot("choice");
  tour.Tap("DlgDataVersionSelect/OnBtnUseLocal");
  tour.Gone("DlgDataVersionSelect");

  // A login whose sign-in was taken, and whose game has not come yet, holds play.
  platform::preferences::SetString("Key_Switch", Json({{"from", API::GameOwner()}, {"to", "elsewhere"}}).dump());
  Tarnwell::UI::ShowDialog(engine::PrefabAt("Dialogs/DlgFinishSwitch"));
  tour.Shot("switch_unfinished");
  // Removing the record is what ends this dialog; no button is tapped for it.
  platform::preferences::DeleteKey("Key_Switch");
  tour.Gone("DlgFinishSwitch");

  Tarnwell::UI::ShowDialog(engine::PrefabAt("Dialogs/DlgSelectLoginWay"));
  tour.Shot("login_ways");
  tour.Back();
  tour.ShiftClock(3 * 24 * 3600);
  // The clock has just moved three days, and the short absence gives the game a return at which
  // the warning appears.
  tour.Away(1);
  tour.Until("Dialog/ButtonConfirm");
  tour.Shot("clock");
}
