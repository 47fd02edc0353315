#pragma once

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/event.h"

/// The base of an object whose methods are the states of an `FSM`. It names them "Idle_Enter", "Idle_Update" and
/// "Idle_Exit" for a state "Idle", and may leave any out.
class FSMHost {
 public:
  using Method = std::function<void()>;

  /// The method of that name, or one that does nothing.
  Method FindMethod(const std::string& name) const;

 protected:
  ~FSMHost() = default;

  void AddMethod(std::string name, Method method) { methods_[std::move(name)] = std::move(method); }

 private:
  std::map<std::string, Method> methods_;
};

struct FSMState {
  /// Seconds of game time since the state was entered.
  double runningTime() const;

  std::string name;
  /// The argument of the change that entered the state.
  std::any parameter;
  double enterTime = 0;
};

/// A state with the host's methods for it.
struct FSMStateHandler {
  FSMStateHandler(std::shared_ptr<FSMState> state, const FSMHost& host);

  std::shared_ptr<FSMState> state;
  FSMHost::Method OnEnter;
  FSMHost::Method OnUpdate;
  FSMHost::Method OnExit;
};

/// A state machine with named states. Its host must outlive it.
class FSM {
 public:
  FSM(const FSMHost& host, std::string initState);

  /// Replaces a state of the same name.
  void addState(const std::string& state);
  void addStates(const std::vector<std::string>& states);

  /// Call it every frame. The first call enters the initial state.
  void updateState();

  /// Does nothing for the current state. Throws `std::invalid_argument` for one that was never added.
  void ChangeState(const std::string& state, std::any parameter = {});

  /// From now on updates and changes do nothing.
  void Stop() { stopped = true; }

  /// The current state keeps the old host's methods until the next change.
  void SwitchHost(const FSMHost& newHost);

  /// Null until a state has been entered.
  const FSMState* currentState() const { return _currentHandler ? _currentHandler->state.get() : nullptr; }

  /// For log lines.
  std::string name;
  engine::Event<const FSMState&> OnStateEnter;
  engine::Event<const FSMState&> OnStateExit;
  /// The old state, which is null when none had been entered, and the new one.
  engine::Event<const FSMState*, const FSMState&> OnStateChanged;

 private:
  // Shared, since a state's method may replace the very handler that is running it.
  using Handler = std::shared_ptr<const FSMStateHandler>;

  void Enter(Handler target, std::any parameter);

  Handler _currentHandler;
  std::string initState;
  const FSMHost* host;
  bool stopped = false;
  std::map<std::string, Handler> handlers;
  bool _changingState = false;
};
