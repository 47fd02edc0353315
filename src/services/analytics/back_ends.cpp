/*
 * Turns the game's events into calls on an `AnalyticsSink`, one for each of the two services.
 * `XCustomEventAnalys` reduces design and progression events to `LogEvent`, which logs and sends
 * them. `XMissionAnalys` adds real mission calls and an account that it builds up fact by fact,
 * while `XEventAnalys` expresses missions as custom events. `Init` creates the sink, so it has to
 * run first: until then `sink_.value()` throws `std::bad_optional_access`.
 */
#include "services/analytics/back_ends.h"

#include <stdexcept>

#include "platform/device.h"
#include "platform/log.h"

Json XAnalys::SetAccount(std::string_view) { throw std::logic_error("SetAccount is not implemented by this service"); }

void XCustomEventAnalys::LogEvent(std::string_view eventId, const Json& param) {
  platform::log::Info("Analytics event {} {}", eventId, platform::json::Print(param));
  sink_.value().Event(eventId, param);
}

void XCustomEventAnalys::NewDesignEvent(std::string_view eventId) { LogEvent(eventId, Json::object()); }

// The number travels as a parameter: "GuildTask" with 5 is the event "GuildTask" with {"value":
// 5}.
void XCustomEventAnalys::NewDesignEvent(std::string_view eventId, int number) {
  LogEvent(eventId, {{"value", number}});
}

// The stage becomes the event's name and the id its parameter: `Start` with "ChangeName" is sent
// as "Start" with {"value": "ChangeName"}.
void XCustomEventAnalys::NewProgressionEvent(GAProgressionStatus status, std::string_view eventId) {
  LogEvent(ToString(status), {{"value", eventId}});
}

// With two ids the keys are "value1" and "value2", not "value": `Fail` with "OfflineAD" and
// "Watch" gives "Fail" with {"value1": "OfflineAD", "value2": "Watch"}.
void XCustomEventAnalys::NewProgressionEvent(GAProgressionStatus status, std::string_view eventId,
                                             std::string_view eventId1) {
  LogEvent(ToString(status), {{"value1", eventId}, {"value2", eventId1}});
}

XMissionAnalys::XMissionAnalys(std::string appId, std::string channelId)
    : XCustomEventAnalys(::AnalyType::MissionData), m_appId(std::move(appId)), m_channelId(std::move(channelId)) {}

void XMissionAnalys::Init() {
  // The sink has to exist before `DescribeAccount` below, which sends through it.
  sink_.emplace("missions", m_appId, m_channelId);
  m_accountId = platform::device::UniqueIdentifier();
  DescribeAccount("account", m_accountId);
}

void XMissionAnalys::OnBegin(std::string_view missionId) {
  platform::log::Info("Analytics mission {} begun", missionId);
  sink_.value().BeginMission(missionId);
}

void XMissionAnalys::OnCompleted(std::string_view missionId) {
  platform::log::Info("Analytics mission {} completed", missionId);
  sink_.value().CompleteMission(missionId);
}

void XMissionAnalys::OnFailed(std::string_view missionId, std::string_view cause) {
  platform::log::Info("Analytics mission {} failed: {}", missionId, cause);
  sink_.value().FailMission(missionId, cause);
}

Json XMissionAnalys::SetAccount(std::string_view accountId) {
  m_accountId = accountId;
  return XAnalys::SetAccount(accountId);
}

void XMissionAnalys::SetUserId(std::string_view userId) { DescribeAccount("name", userId); }
void XMissionAnalys::SetUserLevel(int level) { DescribeAccount("level", level); }
void XMissionAnalys::SetGender(int type) { DescribeAccount("gender", type); }
void XMissionAnalys::SetAge(int age) { DescribeAccount("age", age); }
void XMissionAnalys::SetGameServer(std::string_view gameServer) { DescribeAccount("gameServer", gameServer); }
void XMissionAnalys::UseItem(std::string_view item, double amount) { sink_.value().UseItem(item, amount); }

// Keeps the fact and sends the whole account so far, so after `Init` a level of 5 goes out as the
// "account" id together with "level" 5. Setting the same fact again replaces its value.
void XMissionAnalys::DescribeAccount(const char* fact, const Json& value) {
  m_account[fact] = value;
  sink_.value().DescribeUser(m_account);
}

XEventAnalys::XEventAnalys(std::string appId, std::string channel)
    : XCustomEventAnalys(::AnalyType::EventData), m_appId(std::move(appId)), m_channell(std::move(channel)) {}

void XEventAnalys::Init() { sink_.emplace("events", m_appId, m_channell); }
void XEventAnalys::OnBegin(std::string_view missionId) { NewDesignEvent(missionId); }
void XEventAnalys::OnCompleted(std::string_view missionId) { NewDesignEvent(missionId); }

// The mission's id is the event's name here too; the cause goes along as "value1".
void XEventAnalys::OnFailed(std::string_view missionId, std::string_view cause) {
  LogEvent(missionId, {{"value1", cause}});
}

// Every user is described as anonymous, with age 0 and no name. Nothing is kept between calls: a
// later level or server is sent alone.
void XEventAnalys::SetUserId(std::string_view userId) {
  sink_.value().DescribeUser({{"user", userId}, {"anonymous", true}, {"age", 0}, {"name", ""}});
}

void XEventAnalys::SetUserLevel(int level) { sink_.value().DescribeUser({{"level", level}}); }
void XEventAnalys::SetGameServer(std::string_view gameServer) { sink_.value().DescribeUser({{"server", gameServer}}); }
