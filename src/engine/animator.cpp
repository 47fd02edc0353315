/*
 * Turns keyframe tracks into closures over time and plays them as states on layers. Update lets
 * FollowSwitches change a layer's state first, then has Advance move its time, pose the clip and
 * fire its events. A change of state goes through Enter or Reset, which raise the layer's entry
 * count. Code that has called out to a track or an event compares that count to learn whether its
 * state is still the current one.
 */
#include "engine/animator.h"

#include <algorithm>

#include "engine/node.h"
#include "engine/time.h"
#include "platform/log.h"

namespace engine {
namespace {

// Sums of frame times fall a hair short of the round figure that they stand for.
constexpr double kSlack = 1e-6;

// Needs at least one key. With the keys 0.8 at 0 and 1 at 0.2, a time of 0.1 gives a share of 0.5,
// which the later key's ease shapes before the Lerp.
template <class Value>
Value Sample(const Keys<Value>& keys, float time) {
  // Finds the first key later than the time, so a key counts from its exact moment on, and of two
  // at the same time the second wins. It also keeps the divisor below above zero.
  const auto next = std::ranges::upper_bound(keys, time, {}, &Keyframe<Value>::time);
  if (next == keys.begin()) return next->value;
  const auto& last = *std::prev(next);
  // A bool has nothing between its values, so it holds the last key's until the next is reached.
  if constexpr (std::same_as<Value, bool>) {
    return last.value;
  } else {
    if (next == keys.end()) return last.value;
    return Lerp(last.value, next->value, Eased(next->ease, (time - last.time) / (next->time - last.time)));
  }
}

template <class Value>
std::function<void(float)> NodeTrack(Node& node, Keys<Value> keys, Node& (Node::*set)(Value)) {
  // Holds a Ref because a clip can outlast its node; the track then does nothing.
  return [target = Ref(node), keys = std::move(keys), set](float time) {
    if (Node* live = target.Get()) (live->*set)(Sample(keys, time));
  };
}

}  // namespace

Clip& Clip::Loop() {
  loops_ = true;
  return *this;
}

Clip& Clip::Position(Node& node, Keys<Vec2> keys) {
  tracks_.push_back(NodeTrack(node, std::move(keys), &Node::SetPosition));
  return *this;
}

Clip& Clip::Offset(Node& node, Keys<Vec2> keys) {
  tracks_.push_back(NodeTrack(node, std::move(keys), &Node::SetOffset));
  return *this;
}

Clip& Clip::Scale(Node& node, Keys<float> keys) {
  tracks_.push_back(NodeTrack<float>(node, std::move(keys), &Node::SetScale));
  return *this;
}

Clip& Clip::ScaleXY(Node& node, Keys<Vec2> keys) {
  tracks_.push_back(NodeTrack<Vec2>(node, std::move(keys), &Node::SetScale));
  return *this;
}

Clip& Clip::Rotation(Node& node, Keys<float> keys) {
  tracks_.push_back(NodeTrack(node, std::move(keys), &Node::SetRotation));
  return *this;
}

Clip& Clip::Opacity(Node& node, Keys<float> keys) {
  tracks_.push_back(NodeTrack(node, std::move(keys), &Node::SetOpacity));
  return *this;
}

Clip& Clip::Active(Node& node, Keys<bool> keys) {
  tracks_.push_back(NodeTrack(node, std::move(keys), &Node::SetActive));
  return *this;
}

Clip& Clip::Tint(Graphic& graphic, Keys<Color> keys) {
  tracks_.push_back([target = Ref(graphic), keys = std::move(keys)](float time) {
    if (target) target->color = Sample(keys, time);
  });
  return *this;
}

Clip& Clip::Value(Keys<float> keys, std::function<void(float)> apply) {
  tracks_.push_back([keys = std::move(keys), apply = std::move(apply)](float time) { apply(Sample(keys, time)); });
  return *this;
}

Clip& Clip::Event(float time, std::function<void()> call) {
  // A pass ends at the clip's length, so a later call is moved there: 0.5 in a clip of 0.2 becomes
  // 0.2.
  time = std::min(time, length_);
  // Keeps the list sorted, which Enter and FireEvents rely on, with calls of the same time in the
  // order they were added.
  events_.insert(std::ranges::upper_bound(events_, time, {}, &TimedCall::time), {time, std::move(call)});
  return *this;
}

void Clip::Pose(float time) const {
  for (const auto& track : tracks_) track(time);
}

Animator::State& Animator::State::Then(std::string next) {
  next_ = std::move(next);
  return *this;
}

Animator::State& Animator::State::When(std::string parameter, int value, std::string next) {
  switches_.push_back({std::move(parameter), value, std::move(next)});
  return *this;
}

Animator::State& Animator::State::AsDefault() {
  isDefault_ = true;
  return *this;
}

Animator::State& Animator::AddState(std::string name, Clip clip, int layer) {
  // Layers in between are made too, without a state. Both deques grow only at the end, so pointers
  // and references to their elements stay valid.
  if (layer >= int(layers_.size())) layers_.resize(layer + 1);
  State& state = states_.emplace_back();
  state.name_ = std::move(name);
  state.clip_ = std::move(clip);
  state.layer_ = layer;
  return state;
}

const Animator::State* Animator::FindState(std::string_view name, int layer) const {
  const State* found = nullptr;
  for (const State& state : states_) {
    const bool matches = state.name_ == name && (layer == kAnyLayer || layer == state.layer_);
    // The strict comparison prefers the lowest layer, and within a layer the state that was added
    // first.
    if (matches && (!found || state.layer_ < found->layer_)) found = &state;
  }
  return found;
}

const Animator::State* Animator::RequireState(std::string_view name, int layer) const {
  const State* state = FindState(name, layer);
  if (!state)
    platform::log::Error("The animator of {} has no state \"{}\": add it to its template", node().Path(), name);
  return state;
}

void Animator::Play(std::string_view name) {
  const State* state = RequireState(name, kAnyLayer);
  // A state whose clip has ended is still the current one, so this does not replay it.
  if (state && layers_[state->layer_].state != state) Enter(*state, 0);
}

void Animator::Play(std::string_view name, float normalizedTime) {
  if (const State* state = RequireState(name, kAnyLayer)) Enter(*state, std::clamp(normalizedTime, 0.0f, 1.0f));
}

void Animator::Enter(const State& state, float normalizedTime) {
  const Clip& clip = state.clip_;
  const float time = normalizedTime * clip.length_;
  // An event exactly at the start time is still to come: entering a clip of 2 seconds at 0.5
  // leaves an event at 1 to fire and skips one at 0.9.
  const size_t nextEvent =
      std::ranges::lower_bound(clip.events_, time, {}, &Clip::TimedCall::time) - clip.events_.begin();
  Layer& layer = layers_[state.layer_];
  // Set before the pose, because a Value track may call back into the animator. The count rises
  // even when the same state is entered again.
  layer = {.state = &state, .time = time, .nextEvent = nextEvent, .entry = layer.entry + 1};
  clip.Pose(time);
}

void Animator::Reset() {
  parameters_.clear();
  // The count outlives the wipe and rises, so an event that calls this stops the FireEvents it
  // came from.
  for (Layer& layer : layers_) layer = {.entry = layer.entry + 1};
  for (const State& state : states_) {
    if (state.isDefault_) Enter(state, 0);
  }
}

std::string_view Animator::CurrentState(int layer) const {
  if (layer >= int(layers_.size()) || !layers_[layer].state) return {};
  return layers_[layer].state->name_;
}

float Animator::NormalizedTime(int layer) const {
  if (CurrentState(layer).empty()) return 0;
  const Layer& playing = layers_[layer];
  const float length = playing.state->clip_.length_;
  // Two passes and 0.5 seconds into a clip of 2 give 2.25. An empty clip counts as played once.
  return length > 0 ? float(playing.passes + playing.time / length) : 1;
}

void Animator::SetInteger(std::string_view parameter, int value) { parameters_[std::string(parameter)] = value; }

int Animator::GetInteger(std::string_view parameter) const {
  const auto found = parameters_.find(parameter);
  return found == parameters_.end() ? 0 : found->second;
}

void Animator::OnCreate() {
  initialized_ = true;
  for (const State& state : states_) {
    // A state that Play entered before creation is kept.
    if (state.isDefault_ && !layers_[state.layer_].state) Enter(state, 0);
  }
}

void Animator::OnEnable() {
  // The first enabling is left out, since OnCreate has already entered the default states.
  if (std::exchange(wasEnabled_, true) && resetOnEnable) Reset();
}

void Animator::Update() {
  const double seconds = std::max(speed, 0.0f) * (useRealTime ? time::UnscaledDelta() : time::Delta());
  // Size and destruction are checked anew each round, as an event may add a layer or destroy the
  // animator.
  for (size_t i = 0; i < layers_.size() && !IsDestroyed(); ++i) {
    if (!layers_[i].state) continue;
    FollowSwitches(layers_[i]);
    Advance(layers_[i], seconds);
  }
}

void Animator::FollowSwitches(Layer& layer) {
  for (const State::Switch& each : layer.state->switches_) {
    // An unset parameter reads as 0 and so matches a switch on 0. The first match wins, and no
    // second switch is followed in the same frame.
    if (GetInteger(each.parameter) != each.value) continue;
    if (const State* next = RequireState(each.next, layer.state->layer_)) Enter(*next, 0);
    return;
  }
}

// Time that is left over at the end of a clip goes into its next pass or into the next state.
void Animator::Advance(Layer& layer, double seconds) {
  constexpr int kMostPassesAFrame = 1000;  // A ring of empty clips must not hang the frame.
  layer.time += seconds;
  for (int pass = 0; pass < kMostPassesAFrame && !layer.atRest; ++pass) {
    const State& state = *layer.state;
    const Clip& clip = state.clip_;
    // At 0.18 in a clip of 0.2, a frame of 0.05 leaves 0.03 over: the clip is posed at 0.2, its
    // remaining events fire, and the next pass or state starts at 0.03.
    const double left = layer.time - clip.length_;
    const bool ended = left >= -kSlack;
    const unsigned entry = layer.entry;
    clip.Pose(ended ? clip.length_ : float(layer.time));
    // The count is compared before any event fires, since a track may have changed the state too.
    if (layer.entry != entry || !FireEvents(layer, layer.time + kSlack) || !ended) return;

    if (const State* next = state.next_.empty() ? nullptr : RequireState(state.next_, state.layer_)) {
      Enter(*next, 0);
    } else if (clip.loops_ && clip.length_ > 0) {
      ++layer.passes;
      layer.nextEvent = 0;
    } else {
      // A looping clip without length also rests here, as its passes would use up no time.
      layer.atRest = true;
      return;
    }
    // Comes after Enter, which has put the time back to 0. The slack can make the leftover
    // slightly negative.
    layer.time = std::max(left, 0.0);
  }
}

// Gives false when an event has changed the state or destroyed the animator.
bool Animator::FireEvents(Layer& layer, double upTo) {
  const auto& events = layer.state->clip_.events_;
  const unsigned entry = layer.entry;
  while (layer.nextEvent < events.size() && events[layer.nextEvent].time <= upTo) {
    // Moves on before the call, so that the nextEvent set by a state change within it is not
    // disturbed.
    events[layer.nextEvent++].call();
    if (IsDestroyed() || layer.entry != entry) return false;
  }
  return true;
}

}  // namespace engine
