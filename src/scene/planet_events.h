#pragma once

/// The moments of a planet's animations, which its view announces. They stand apart from the view, so that whoever only
/// listens need not depend on it.
struct PlanetEvents {
  static constexpr const char* Notify_PlanetAniEnterStart = "Notify_PlanetAniEnterStart";
  static constexpr const char* Notify_PlanetAniEnterFinish = "Notify_PlanetAniEnterFinish";
  static constexpr const char* Notify_PlanetAniExploreStart = "Notify_PlanetAniExploreStart";
  static constexpr const char* Notify_PlanetAniExploreFinish = "Notify_PlanetAniExploreFinish";
  static constexpr const char* Notify_PlanetAniLeaveStart = "Notify_PlanetAniLeaveStart";
  static constexpr const char* Notify_PlanetAniLeaveFinish = "Notify_PlanetAniLeaveFinish";
  static constexpr const char* Notify_PlanetAniAutoPassStart = "Notify_PlanetAniAutoPassStart";
  static constexpr const char* Notify_PlanetAniAutoPassMiddle = "Notify_PlanetAniAutoPassMiddle";
  static constexpr const char* Notify_PlanetAniAutoPassFinish = "Notify_PlanetAniAutoPassFinish";
};
