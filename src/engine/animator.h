#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/ease.h"
#include "engine/geometry.h"

namespace engine {

class Graphic;

/// A value at a time in seconds, and how it is approached from the key before.
template <class Value>
struct Keyframe {
  float time;
  Value value;
  Ease ease = Ease::Linear;
};

template <class Value>
using Keys = std::vector<Keyframe<Value>>;

/// Keyframe tracks and timed events. Before its first key a track holds that key's value, and after its last that
/// one's: `Clip(0.2).Scale(panel, {{0, 0.8}, {0.2, 1, Ease::OutBack}}).AtEnd(...)`.
class Clip {
 public:
  explicit Clip(float seconds = 0) : length_(seconds) {}

  Clip& Loop();

  Clip& Position(Node& node, Keys<Vec2> keys);
  Clip& Offset(Node& node, Keys<Vec2> keys);
  Clip& Scale(Node& node, Keys<float> keys);
  Clip& ScaleXY(Node& node, Keys<Vec2> keys);
  Clip& Rotation(Node& node, Keys<float> keys);
  Clip& Opacity(Node& node, Keys<float> keys);
  Clip& Tint(Graphic& graphic, Keys<Color> keys);
  Clip& Active(Node& node, Keys<bool> keys);

  /// A track for any other number.
  Clip& Value(Keys<float> keys, std::function<void(float)> apply);

  /// Calls once each time the clip passes that time, however long the frame.
  Clip& Event(float time, std::function<void()> call);
  Clip& AtEnd(std::function<void()> call) { return Event(length_, std::move(call)); }

  float Length() const { return length_; }

 private:
  friend class Animator;

  struct TimedCall {
    float time;
    std::function<void()> call;
  };

  void Pose(float time) const;

  float length_;
  bool loops_ = false;
  std::vector<std::function<void(float time)>> tracks_;
  std::vector<TimedCall> events_;
};

/// Plays clips as named states. Each layer is in at most one state, and later layers are posed over earlier ones.
/// What a clip has set stays as it is until something sets it again.
class Animator final : public Component {
 public:
  class State {
   public:
    /// Goes on to another state of the layer when the clip ends.
    State& Then(std::string next);

    /// Switches to another state of the layer as soon as a parameter has that value.
    State& When(std::string parameter, int value, std::string next);

    /// Makes this the state in which its layer starts.
    State& AsDefault();

   private:
    friend class Animator;

    struct Switch {
      std::string parameter;
      int value;
      std::string next;
    };

    std::string name_;
    Clip clip_;
    int layer_ = 0;
    bool isDefault_ = false;
    std::string next_;
    std::vector<Switch> switches_;
  };

  State& AddState(std::string name, Clip clip, int layer = 0);

  /// Switches the first layer that has the state to it, and takes its first pose. A state that is already the current
  /// one goes on undisturbed. An unknown name is an error in the log.
  void Play(std::string_view name);

  /// The same, but always starts anew, at that share of the clip. Earlier events are skipped.
  void Play(std::string_view name, float normalizedTime);
  void Restart(std::string_view name) { Play(name, 0); }

  /// Puts every layer back into its default state, or into none, and clears the parameters.
  void Reset();

  /// The name of the layer's state; empty when it is in none.
  std::string_view CurrentState(int layer = 0) const;

  /// How many times over the layer's clip has played: above 1 once it has ended or looped.
  float NormalizedTime(int layer = 0) const;

  void SetInteger(std::string_view parameter, int value);
  int GetInteger(std::string_view parameter) const;
  void SetBool(std::string_view parameter, bool value) { SetInteger(parameter, value); }
  bool GetBool(std::string_view parameter) const { return GetInteger(parameter) != 0; }

  /// Whether it has been created, which needs its node to have been active once.
  bool IsInitialized() const { return initialized_; }

  void OnCreate() override;
  void OnEnable() override;
  void Update() override;

  float speed = 1;

  /// Ignores the time scale.
  bool useRealTime = false;

  /// Starts over whenever its node is shown again, instead of going on from where it was.
  bool resetOnEnable = false;

 private:
  static constexpr int kAnyLayer = -1;

  struct Layer {
    const State* state = nullptr;
    double time = 0;  // Within the current pass of the clip.
    int passes = 0;
    size_t nextEvent = 0;
    bool atRest = false;
    unsigned entry = 0;  // Counts state changes, which tells whether an event has made one.
  };

  const State* FindState(std::string_view name, int layer) const;
  const State* RequireState(std::string_view name, int layer) const;
  void Enter(const State& state, float normalizedTime);
  void FollowSwitches(Layer& layer);
  void Advance(Layer& layer, double seconds);
  bool FireEvents(Layer& layer, double upTo);

  std::deque<State> states_;
  std::deque<Layer> layers_;
  std::map<std::string, int, std::less<>> parameters_;
  bool initialized_ = false;
  bool wasEnabled_ = false;
};

}  // namespace engine
