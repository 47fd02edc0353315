/*
 * Gives each thing worth reporting in the game its event name and passes it to `XAnalySDKManage`.
 * Plain events go through `Design`, and those with a stage through `Progression`; item use and
 * planets call the manager directly, as they need its other methods. The manager is asked for anew
 * on each call, so nothing is stored here and no order of calls is required by these functions.
 * The strings are the names that the services receive, so changing one changes what is reported.
 */
#include "services/analytics/vx_analytics.h"

#include <fmt/format.h>

#include "framework/device.h"
#include "services/analytics/x_analy_sdk_manage.h"

namespace {

using Status = GAProgressionStatus;

// Takes no number or one, and so selects the manager's overload: `Design("FirstOpen")` sends a
// bare event, `Design("GuildTask", 5)` one with the value 5. More numbers would not compile.
void Design(std::string_view eventId, auto... number) {
  if (const auto* manager = XAnalySDKManage::Instance()) manager->NewDesignEvent(eventId, number...);
}

// Takes one id or two, again selecting the overload. One arrives under "value", two arrive under
// "value1" and "value2".
void Progression(Status status, auto... eventIds) {
  if (const auto* manager = XAnalySDKManage::Instance()) manager->NewProgressionEvent(status, eventIds...);
}

}  // namespace

void VXAnalytics::EventFirstLaunch() { Design("FirstLaunch"); }
void VXAnalytics::EventFirstOpen() { Design("FirstOpen"); }
// "TUT_LAUNCH" gives "TutStart:TUT_LAUNCH". The formatted string is a temporary that lives until
// `Design` returns, which is long enough for the view passed on.
void VXAnalytics::EventStartTutorial(std::string_view step) { Design(fmt::format("TutStart:{0}", step)); }
void VXAnalytics::EventFinishTutorial(std::string_view step) { Design(fmt::format("TutFinish:{0}", step)); }
void VXAnalytics::EventLikeGame(bool yes) { Design(yes ? "LikeGame:Yes" : "LikeGame:No"); }
void VXAnalytics::EventRateUs(bool go) { Design(go ? "RateUs:Go" : "RateUs:Later"); }
void VXAnalytics::EventWatchADClicked() { Design("WatchAD_Click"); }
void VXAnalytics::EventInviteOpenMain() { Design("InviteOpenMain"); }
void VXAnalytics::EventInviteOpenSettings() { Design("InviteOpenSettings"); }
void VXAnalytics::EventInviteOpenFreeDM() { Design("InviteOpenFreeDM"); }
void VXAnalytics::EventInviteOpenError() { Design("InviteOpenError"); }
void VXAnalytics::EventInviteButtonTapped() { Design("InviteButtonTapped"); }
void VXAnalytics::EventHotAppShow(std::string_view appId) { Design(fmt::format("HotApp:Show:{}", appId)); }
void VXAnalytics::EventHotAppClick(std::string_view appId) { Design(fmt::format("HotApp:Click:{}", appId)); }
// Joined with an underscore, unlike the colon in the names above: "Accept" gives "Privacy_Accept".
void VXAnalytics::EventPrivacy(std::string_view action) { Design(fmt::format("Privacy_{0}", action)); }
// The constant 1 selects the overload with a number, so the event carries {"value": 1}.
void VXAnalytics::EventHaveJoinedGuild() { Design("GuildPlayer", 1); }
void VXAnalytics::EventSendGuildChat() { Design("GuildChat", 1); }
void VXAnalytics::EventCompleteGuildTask(int score) { Design("GuildTask", score); }
void VXAnalytics::EventDependencyCheck(std::string_view outcome) { Design(fmt::format("DependencyCheck:{}", outcome)); }

void VXAnalytics::EventItemUse(std::string_view item, double amount) {
  if (const auto* manager = XAnalySDKManage::Instance()) manager->UseItem(item, amount);
}

void VXAnalytics::ProgressionWatchAD(Status status, std::string_view mediation) {
  Progression(status, "WatchAD", mediation);
}

void VXAnalytics::ProgressionOfflineWatchAD(Status status) { Progression(status, "OfflineAD", "Watch"); }
void VXAnalytics::ProgressionOfflineCouldWatchAD(Status status) { Progression(status, "OfflineAD", "CouldWatch"); }
void VXAnalytics::ProgressionOfflineLoadAD(Status status) { Progression(status, "OfflineAD", "LoadAD"); }
void VXAnalytics::ProgressionUFOCouldOpen(Status status) { Progression(status, "UFOAD", "CouldOpen"); }
void VXAnalytics::ProgressionUFOCouldWatch(Status status) { Progression(status, "UFOAD", "CouldWatch"); }
void VXAnalytics::ProgressionUFOWatch(Status status) { Progression(status, "UFOAD", "Watch"); }
void VXAnalytics::ProgressionConnectGS(Status status) { Progression(status, "GameSpark", "Connect"); }
void VXAnalytics::ProgressionSyncDataFromGS(Status status) { Progression(status, "GameSpark", "OutSync"); }
void VXAnalytics::ProgressionBeginnerPackCouldBuy(Status status) { Progression(status, "BeginnerPack", "CouldBuy"); }
void VXAnalytics::ProgressionPowerupPackCouldBuy(Status status) { Progression(status, "PowerupPack", "CouldBuy"); }
// The product is the second id: a completed purchase is the event "Complete" with "IAP" as
// "value1" and `productId` as "value2".
void VXAnalytics::ProgressionIAP(Status status, std::string_view productId) { Progression(status, "IAP", productId); }
void VXAnalytics::ProgressionChangeDisplayName(Status status) { Progression(status, "ChangeName"); }
void VXAnalytics::ProgressionInviteAccept(Status status) { Progression(status, "InviteAccept"); }

// Planets are reported as missions, not progression events. The id is padded to at least three
// digits, so 7 gives "Planet_007" and 1234 gives "Planet_1234". `Undefined` matches none of the
// three cases and sends nothing, and a failure is sent without a cause.
void VXAnalytics::ProgressionPlanet(Status status, int planetId) {
  const auto* manager = XAnalySDKManage::Instance();
  if (!manager) return;
  const std::string mission = fmt::format("Planet_{:03}", planetId);
  if (status == Status::Start) manager->OnBegin(mission);
  if (status == Status::Complete) manager->OnCompleted(mission);
  if (status == Status::Fail) manager->OnFailed(mission, "");
}

void VXServiceTool::InitializeService() { Tarnwell::Device::Idfa(); }
