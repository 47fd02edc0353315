#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/drawing/sprite.h"
#include "framework/behaviour.h"

class GOPlanetLoot;

namespace engine {
class Image;
class Text;
struct Finger;
}  // namespace engine

/// The states of the overlay's animator. From `Begin` it runs on by itself to one of the two `...Showing` states.
enum class ExploreAniState {
  None,
  Begin,
  Exploring,
  Explored,
  ResultLiveable,
  ResultUnliveable,
  ResultLiveableShowing,
  ResultUnliveableShowing,
  FinishLiveable,
  FinishUnliveable,
};

const char* StateName(ExploreAniState state);

/// The overlay that plays an exploration: the survey, its verdict, and the loot, one touch for each find. The loot has
/// been paid before it starts.
class GOExplorePlanet final : public Tarnwell::SceneBehaviour {
 public:
  /// Payload of both: `GOExplorePlanet*`.
  static constexpr const char* Notify_ExploreAniBeforeResultFinish = "Notify_ExploreAniBeforeResultFinish";
  static constexpr const char* Notify_ExplorePlanetFinish = "Notify_ExplorePlanetFinish";
  /// The animator's parameter that chooses between the two results.
  static constexpr const char* kLiveable = "liveable";

  /// Reveals the next find, or ends the exploration once all have been shown.
  void OnBtnContinue();

  // The clips' events.
  void OnEvnetAniBeforeResultFinish();
  void OnEventAniFinishFinish();

  engine::Ref<engine::Node> goLiveable;
  engine::Ref<engine::Image> imgLiveEnable;
  engine::Sprite sprNoLife;
  engine::Sprite sprLife;
  engine::Ref<engine::Text> textLiveEnable;
  engine::Ref<GOPlanetLoot> goPlanetLoot;

 protected:
  void OnInit() override;

 private:
  void BeginExploring();
  engine::Routine ListenToTouchesSoon();
  void StopListeningToTouches();
  void OnFingerDown(const engine::Finger& finger);
  void OnFingerUp(const engine::Finger& finger);
  void OnFingerTap(const engine::Finger& finger);

  /// The finger that went down on the open sky and is still down.
  std::optional<int64_t> _currentFinger;
};
