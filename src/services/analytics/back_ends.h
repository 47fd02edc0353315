/*
 * Defines what the game can tell an analytics service, and the two services that it tells. Callers
 * work through `IAnalytics` and pick a back end by its `GetAnalyticsType`. `XAnalys` gives nearly
 * every call an empty body, so a service overrides just what it supports; `XCustomEventAnalys`
 * adds the custom events and the sink that both services send through. Either service needs `Init`
 * before any call that sends.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/analytics_sink.h"
#include "platform/json.h"
#include "services/analytics/ga_progression_status.h"

enum class AnalyType { None = 0, MissionData = 1, EventData = 2 };

/// The way to one analytics service.
class IAnalytics {
 public:
  // Virtual so that deleting through an `IAnalytics` pointer also destroys the derived class's
  // sink and strings.
  virtual ~IAnalytics() = default;

  virtual void Init() = 0;
  // Both services inherit the empty bodies of the two session calls, so these have no effect on
  // them.
  virtual void StartSession() = 0;
  virtual void StopSession() = 0;
  virtual void LogEvent(std::string_view eventId, const Json& param) = 0;
  virtual void NewDesignEvent(std::string_view eventId) = 0;
  virtual void NewDesignEvent(std::string_view eventId, int number) = 0;
  virtual void NewProgressionEvent(GAProgressionStatus status, std::string_view eventId) = 0;
  // The two ids reach the services under other keys than a single id does, so the overloads are
  // not interchangeable.
  virtual void NewProgressionEvent(GAProgressionStatus status, std::string_view eventId, std::string_view eventId1) = 0;
  virtual void OnBegin(std::string_view missionId) = 0;
  virtual void OnCompleted(std::string_view missionId) = 0;
  // The cause may be empty; a failed planet is reported that way.
  virtual void OnFailed(std::string_view missionId, std::string_view cause) = 0;
  /// Neither service can change accounts, so this throws `std::logic_error`.
  virtual Json SetAccount(std::string_view accountId) = 0;
  virtual void SetUserId(std::string_view userId) = 0;
  virtual void SetUserLevel(int level) = 0;
  // Gender and age reach the mission service alone; the event service inherits the empty bodies.
  virtual void SetGender(int type) = 0;
  virtual void SetAge(int age) = 0;
  virtual void SetGameServer(std::string_view gameServer) = 0;
  virtual AnalyType GetAnalyticsType() const = 0;
};

/// A back end that ignores everything.
class XAnalys : public IAnalytics {
 public:
  // The type is fixed for the object's life. It is written `::AnalyType` because the member
  // function `AnalyType` hides the enum's name inside this class.
  explicit XAnalys(::AnalyType type) : m_analyType(type) {}

  ::AnalyType AnalyType() const { return m_analyType; }

  void Init() override {}
  void StartSession() override {}
  void StopSession() override {}
  void LogEvent(std::string_view, const Json&) override {}
  void NewDesignEvent(std::string_view) override {}
  void NewDesignEvent(std::string_view, int) override {}
  void NewProgressionEvent(GAProgressionStatus, std::string_view) override {}
  void NewProgressionEvent(GAProgressionStatus, std::string_view, std::string_view) override {}
  void OnBegin(std::string_view) override {}
  void OnCompleted(std::string_view) override {}
  void OnFailed(std::string_view, std::string_view) override {}
  Json SetAccount(std::string_view accountId) override;
  void SetUserId(std::string_view) override {}
  void SetUserLevel(int) override {}
  void SetGender(int) override {}
  void SetAge(int) override {}
  void SetGameServer(std::string_view) override {}
  ::AnalyType GetAnalyticsType() const override { return AnalyType(); }

 private:
  ::AnalyType m_analyType;
};

/// What the two services have in common: design and progression events are custom events to both.
class XCustomEventAnalys : public XAnalys {
 public:
  using XAnalys::XAnalys;

  // The four overrides below all end up here, so a change to how events are logged or sent affects
  // them all.
  void LogEvent(std::string_view eventId, const Json& param) override;
  void NewDesignEvent(std::string_view eventId) override;
  void NewDesignEvent(std::string_view eventId, int number) override;
  void NewProgressionEvent(GAProgressionStatus status, std::string_view eventId) override;
  void NewProgressionEvent(GAProgressionStatus status, std::string_view eventId, std::string_view eventId1) override;

 protected:
  /// Empty until `Init`.
  std::optional<platform::AnalyticsSink> sink_;
};

/// The service that knows missions, items and an account.
class XMissionAnalys final : public XCustomEventAnalys {
 public:
  XMissionAnalys(std::string appId, std::string channelId);

  void Init() override;
  void OnBegin(std::string_view missionId) override;
  void OnCompleted(std::string_view missionId) override;
  void OnFailed(std::string_view missionId, std::string_view cause) override;
  Json SetAccount(std::string_view accountId) override;
  void SetUserId(std::string_view userId) override;
  void SetUserLevel(int level) override;
  void SetGender(int type) override;
  void SetAge(int age) override;
  void SetGameServer(std::string_view gameServer) override;
  // Not part of `IAnalytics`, so a caller needs a pointer of this concrete type; `XAnalySDKManage`
  // keeps one for this purpose.
  void UseItem(std::string_view item, double amount);

 private:
  // `fact` is the key in `m_account`, such as "level".
  void DescribeAccount(const char* fact, const Json& value);

  // Grows with each new fact and is sent whole each time, never as a single change.
  Json m_account;
  // Held from construction because the sink that takes the two ids is not made until `Init`.
  std::string m_appId;
  std::string m_channelId;
  // `Init` sets this to the device's unique identifier.
  std::string m_accountId;
};

/// The service that knows only custom events and a user.
class XEventAnalys final : public XCustomEventAnalys {
 public:
  XEventAnalys(std::string appId, std::string channel);

  void Init() override;
  // This service has no mission calls, so the three below become custom events named after the
  // mission.
  void OnBegin(std::string_view missionId) override;
  void OnCompleted(std::string_view missionId) override;
  void OnFailed(std::string_view missionId, std::string_view cause) override;
  void SetUserId(std::string_view userId) override;
  void SetUserLevel(int level) override;
  void SetGameServer(std::string_view gameServer) override;

 private:
  std::string m_appId;
  std::string m_channell;
};
