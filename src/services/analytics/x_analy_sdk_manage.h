#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "services/analytics/back_ends.h"

/// The list of back ends. Each call goes to the first one of the given type, and nowhere when there is none.
class XAnalyPluginSDK {
 public:
  void Init() { m_analyticsList.clear(); }

  /// Lists a back end and starts it.
  void Add(std::shared_ptr<IAnalytics> backEnd);

  const std::vector<std::shared_ptr<IAnalytics>>& AnalyticsList() const { return m_analyticsList; }

  /// Null when none is listed.
  IAnalytics* GetAdsByType(AnalyType type) const;

  void SetAccountName(AnalyType type, std::string_view name) const;
  void SetAccountLevel(AnalyType type, int level) const;
  void SetGender(AnalyType type, int gender) const;
  void NewDesignEvent(AnalyType type, std::string_view eventId) const;
  void NewDesignEvent(AnalyType type, std::string_view eventId, int number) const;
  void NewProgressionEvent(AnalyType type, GAProgressionStatus status, std::string_view eventId) const;
  void NewProgressionEvent(AnalyType type, GAProgressionStatus status, std::string_view eventId,
                           std::string_view eventId1) const;
  void OnBegin(AnalyType type, std::string_view missionId) const;
  void OnCompleted(AnalyType type, std::string_view missionId) const;
  void OnFailed(AnalyType type, std::string_view missionId, std::string_view cause) const;

 private:
  IAnalytics& Target(AnalyType type) const;

  std::vector<std::shared_ptr<IAnalytics>> m_analyticsList;
};

/// Starts the two analytics services and sends each event to both. It sits on the root object.
class XAnalySDKManage final : public engine::Component {
 public:
  /// Null when the scene has none.
  static XAnalySDKManage* Instance();

  void OnCreate() override;

  void NewDesignEvent(std::string_view eventId) const;
  void NewDesignEvent(std::string_view eventId, int number) const;
  void NewProgressionEvent(GAProgressionStatus status, std::string_view eventId) const;
  void NewProgressionEvent(GAProgressionStatus status, std::string_view eventId, std::string_view eventId1) const;
  void OnBegin(std::string_view missionId) const;
  void OnCompleted(std::string_view missionId) const;
  void OnFailed(std::string_view missionId, std::string_view cause) const;

  /// Reaches the mission service only.
  void UseItem(std::string_view item, double amount) const;
  /// Reaches the event service only.
  void SetAccountName(std::string_view accountName) const;

 private:
  XAnalyPluginSDK m_analyPlugin;
  std::shared_ptr<XMissionAnalys> m_xMissionAnalys;
  std::shared_ptr<XEventAnalys> m_xEventAnalys;
  std::string m_missionDataAppId;
  std::string m_eventDataAppId;
  std::string m_channelId;

  static inline engine::Ref<XAnalySDKManage> m_instance;
};
