/*
 * Runs a state machine whose actions are host methods found by name: state "Idle" uses
 * "Idle_Enter", "Idle_Update" and "Idle_Exit". The first updateState enters the initial state,
 * unless ChangeState has already entered one, and later calls update the current state.
 */
#include "framework/fsm.h"

#include <stdexcept>

#include "engine/time.h"
#include "platform/log.h"

FSMHost::Method FSMHost::FindMethod(const std::string& name) const {
  const auto found = methods_.find(name);
  // A missing method becomes an empty function, so a state needs only the methods it uses.
  return found == methods_.end() ? [] {} : found->second;
}

double FSMState::runningTime() const { return engine::time::Now() - enterTime; }

// Methods are looked up once, here, so the host must have them before the state is added; for the
// initial state, that is before the FSM is constructed.
FSMStateHandler::FSMStateHandler(std::shared_ptr<FSMState> state, const FSMHost& host)
    : state(state),
      OnEnter(host.FindMethod(state->name + "_Enter")),
      OnUpdate(host.FindMethod(state->name + "_Update")),
      OnExit(host.FindMethod(state->name + "_Exit")) {}

FSM::FSM(const FSMHost& host, std::string initState) : initState(std::move(initState)), host(&host) {
  addState(this->initState);
}

void FSM::addState(const std::string& state) {
  handlers[state] = std::make_shared<FSMStateHandler>(std::make_shared<FSMState>(state), *host);
}

void FSM::addStates(const std::vector<std::string>& states) {
  for (const std::string& state : states) addState(state);
}

void FSM::updateState() {
  if (stopped) return;
  // The local copy keeps the handler alive while its own update may change the state.
  if (const Handler current = _currentHandler) {
    current->OnUpdate();
  } else {
    Enter(handlers.at(initState), {});
  }
}

void FSM::ChangeState(const std::string& state, std::any parameter) {
  if (stopped) return;
  const Handler old = _currentHandler;
  platform::log::Info("{0}\t will StateChange {1}===>{2}", name, old ? old->state->name : "null", state);
  // Checked before anything is exited, so an unknown name throws with the current state untouched.
  if (!handlers.contains(state)) {
    throw std::invalid_argument(fmt::format("The state machine \"{}\" has no state \"{}\": add it first", name, state));
  }
  const Handler target = handlers.at(state);
  // Asking for the current state runs neither exit nor enter, and drops the parameter.
  if (target == old) return platform::log::Info("Won't change state _currentHandler == handler");

  _changingState = true;
  Enter(target, std::move(parameter));
  OnStateChanged(old ? old->state.get() : nullptr, *target->state);
  _changingState = false;
}

void FSM::SwitchHost(const FSMHost& newHost) {
  host = &newHost;
  // The state objects are reused, so their parameter and enter time survive the switch.
  for (auto& [state, handler] : handlers) handler = std::make_shared<FSMStateHandler>(handler->state, newHost);
}

void FSM::Enter(Handler target, std::any parameter) {
  if (const Handler old = _currentHandler) {
    old->OnExit();
    OnStateExit(*old->state);
  }
  // The parameter, current handler and enter time are set before OnEnter, so the enter method can
  // rely on them.
  target->state->parameter = std::move(parameter);
  _currentHandler = target;
  target->state->enterTime = engine::time::Now();
  target->OnEnter();
  OnStateEnter(*target->state);
}
