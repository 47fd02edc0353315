/*
 * Starts the analytics back ends and fans events out to them. `XAnalySDKManage` goes through
 * `kServices` and hands the plugin one call for each type; the plugin finds the back end of that
 * type through `Target` and forwards the call. `OnCreate` fills the plugin's list, so events sent
 * before it has run reach nobody and are dropped without an error.
 */
#include "services/analytics/x_analy_sdk_manage.h"

#include <algorithm>

#include "data/config.h"
#include "engine/world.h"
#include "framework/app_config.h"
#include "platform/settings.h"

namespace {

// The order in which an event is sent. To receive events, a service must be named here and also be
// added in `OnCreate`.
constexpr AnalyType kServices[] = {AnalyType::MissionData, AnalyType::EventData};

}  // namespace

// `backEnd` must not be null, since it is used unchecked. Ownership is shared: the manager keeps
// its own typed pointers to the same objects.
void XAnalyPluginSDK::Add(std::shared_ptr<IAnalytics> backEnd) {
  m_analyticsList.push_back(backEnd);
  backEnd->Init();
}

IAnalytics* XAnalyPluginSDK::GetAdsByType(AnalyType type) const {
  // The projection calls `GetAnalyticsType` through each shared pointer, so a null entry in the
  // list would break the search.
  const auto found = std::ranges::find(m_analyticsList, type, &IAnalytics::GetAnalyticsType);
  return found == m_analyticsList.end() ? nullptr : found->get();
}

// Never fails: when no back end has the type, the caller gets a shared object whose event methods
// do nothing, which spares the forwarding methods a null check. It is static so that the returned
// reference stays valid.
IAnalytics& XAnalyPluginSDK::Target(AnalyType type) const {
  static XAnalys nobody(AnalyType::None);
  IAnalytics* backEnd = GetAdsByType(type);
  return backEnd ? *backEnd : nobody;
}

// The name is passed as the user id, which the mission service stores as "name" and the event
// service sends as "user".
void XAnalyPluginSDK::SetAccountName(AnalyType type, std::string_view name) const { Target(type).SetUserId(name); }
void XAnalyPluginSDK::SetAccountLevel(AnalyType type, int level) const { Target(type).SetUserLevel(level); }
void XAnalyPluginSDK::SetGender(AnalyType type, int gender) const { Target(type).SetGender(gender); }

void XAnalyPluginSDK::NewDesignEvent(AnalyType type, std::string_view eventId) const {
  Target(type).NewDesignEvent(eventId);
}

void XAnalyPluginSDK::NewDesignEvent(AnalyType type, std::string_view eventId, int number) const {
  Target(type).NewDesignEvent(eventId, number);
}

void XAnalyPluginSDK::NewProgressionEvent(AnalyType type, GAProgressionStatus status, std::string_view eventId) const {
  Target(type).NewProgressionEvent(status, eventId);
}

void XAnalyPluginSDK::NewProgressionEvent(AnalyType type, GAProgressionStatus status, std::string_view eventId,
                                          std::string_view eventId1) const {
  Target(type).NewProgressionEvent(status, eventId, eventId1);
}

void XAnalyPluginSDK::OnBegin(AnalyType type, std::string_view missionId) const { Target(type).OnBegin(missionId); }

void XAnalyPluginSDK::OnCompleted(AnalyType type, std::string_view missionId) const {
  Target(type).OnCompleted(missionId);
}

void XAnalyPluginSDK::OnFailed(AnalyType type, std::string_view missionId, std::string_view cause) const {
  Target(type).OnFailed(missionId, cause);
}

// Searches the world while no instance is remembered, so the component can be found even before
// its `OnCreate` has set `m_instance`.
XAnalySDKManage* XAnalySDKManage::Instance() {
  if (!m_instance) m_instance = engine::World::FindObjectOfType<XAnalySDKManage>();
  return m_instance.Get();
}

void XAnalySDKManage::OnCreate() {
  m_instance = this;
  // The ids and the channel are read first because the constructors below copy them; values set
  // later would not reach the back ends.
  m_missionDataAppId = platform::settings::GetString("missionDataAppId");
  m_eventDataAppId = platform::settings::GetString("eventDataAppId");
  m_channelId = Tarnwell::AppConfig::GetChannelId(Config::CHANNEL);
  m_xMissionAnalys = std::make_shared<XMissionAnalys>(m_missionDataAppId, m_channelId);
  m_xEventAnalys = std::make_shared<XEventAnalys>(m_eventDataAppId, m_channelId);
  // Empties the list before the two are added, so a repeated `OnCreate` would not leave earlier
  // back ends in front, where the search by type would find them first.
  m_analyPlugin.Init();
  m_analyPlugin.Add(m_xMissionAnalys);
  m_analyPlugin.Add(m_xEventAnalys);
}

void XAnalySDKManage::NewDesignEvent(std::string_view eventId) const {
  for (const AnalyType type : kServices) m_analyPlugin.NewDesignEvent(type, eventId);
}

void XAnalySDKManage::NewDesignEvent(std::string_view eventId, int number) const {
  for (const AnalyType type : kServices) m_analyPlugin.NewDesignEvent(type, eventId, number);
}

void XAnalySDKManage::NewProgressionEvent(GAProgressionStatus status, std::string_view eventId) const {
  for (const AnalyType type : kServices) m_analyPlugin.NewProgressionEvent(type, status, eventId);
}

void XAnalySDKManage::NewProgressionEvent(GAProgressionStatus status, std::string_view eventId,
                                          std::string_view eventId1) const {
  for (const AnalyType type : kServices) m_analyPlugin.NewProgressionEvent(type, status, eventId, eventId1);
}

// The same call has two results: the mission service records a begun mission, and the event
// service gets a custom event named after it.
void XAnalySDKManage::OnBegin(std::string_view missionId) const {
  for (const AnalyType type : kServices) m_analyPlugin.OnBegin(type, missionId);
}

void XAnalySDKManage::OnCompleted(std::string_view missionId) const {
  for (const AnalyType type : kServices) m_analyPlugin.OnCompleted(type, missionId);
}

void XAnalySDKManage::OnFailed(std::string_view missionId, std::string_view cause) const {
  for (const AnalyType type : kServices) m_analyPlugin.OnFailed(type, missionId, cause);
}

// Goes around the plugin because `IAnalytics` has no `UseItem`. The pointer is null until
// `OnCreate` has run, and the use is then dropped.
void XAnalySDKManage::UseItem(std::string_view item, double amount) const {
  if (m_xMissionAnalys) m_xMissionAnalys->UseItem(item, amount);
}

void XAnalySDKManage::SetAccountName(std::string_view accountName) const {
  m_analyPlugin.SetAccountName(AnalyType::EventData, accountName);
}
