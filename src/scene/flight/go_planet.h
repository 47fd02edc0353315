#pragma once

#include <string_view>

#include "engine/ref.h"
#include "framework/behaviour.h"
#include "scene/planet_events.h"

class SDPlanet;

/// The states of a planet's animator.
enum class PlanetAniState { Init, Enter, Loop, Explore, Leave, AutoPass };

/// A planet that the ship visits or passes. Its clips pace the visit: it announces their moments, each with a
/// `GOPlanet*`, and they remove it when it has gone by.
class GOPlanet final : public Tarnwell::SceneBehaviour, public PlanetEvents {
 public:
  void ChangeState(PlanetAniState state);

  // The clips' events.
  void OnEventAniEnterStart() { Announce(Notify_PlanetAniEnterStart, "AniEnterStart"); }
  void OnEventAniEnterFinish() { Announce(Notify_PlanetAniEnterFinish, "AniEnterFinish"); }
  void OnEventAniExploreStart() { Announce(Notify_PlanetAniExploreStart, "AniExploreStart"); }
  void OnEventAniExploreFinish() { Announce(Notify_PlanetAniExploreFinish, "AniExploreFinish"); }
  void OnEventAniLeaveStart() { Announce(Notify_PlanetAniLeaveStart, "AniLeaveStart"); }
  void OnEventAniLeaveFinish() { Announce(Notify_PlanetAniLeaveFinish, "AniLeaveFinish"); }
  void OnEventAniAutoPassStart() { Announce(Notify_PlanetAniAutoPassStart, "AniAutoPassStart"); }
  void OnEventAniAutoPassMiddle() { Announce(Notify_PlanetAniAutoPassMiddle, "AniAutoPassMiddle"); }
  void OnEventAniAutoPassFinish() { Announce(Notify_PlanetAniAutoPassFinish, "AniAutoPassFinish"); }

  /// Only the developers' planet viewer sets this.
  const SDPlanet* planet = nullptr;
  engine::Ref<engine::Animator> animatorPlanet;

 protected:
  void OnInit() override;

 private:
  void Announce(std::string_view event, std::string_view moment);
};
