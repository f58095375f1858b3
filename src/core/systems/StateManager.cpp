/*
 * Finds the nodes below "States" by the names that the delegate gives, and moves between their
 * states with exit and enter hooks.
 */
#include "core/systems/StateManager.h"

#include "core/entities/IObject.h"
#include "engine/scene/Define.h"

namespace lumo::core {
namespace {

struct IdsGiven {
  int count = 0;
};

}  // namespace

LUMO_DEFINE(IState);
LUMO_DEFINE(StateManager);

void StateManager::Init() {
  target = Get<StateManagerDelegate>();
  stateNames = target->GetStates();
  states.clear();
  for (const std::string& name : stateNames) {
    const Ref<Node> node = GetNode().Find("States/" + name);
    // A name without a node still gets a null entry, so that an index means the same in states and
    // stateNames.
    states.push_back(node ? node->Get<IState>() : nullptr);
  }
  for (const Ref<IState>& state : states) {
    if (state) state->OnInit(target.As<IObject>());
  }
}

bool StateManager::Ready() {
  if (!target) Init();
  return true;
}

const std::string& StateManager::UID() {
  if (uid.empty()) uid = Name() + std::to_string(++Service<IdsGiven>().count);
  return uid;
}

void StateManager::SetState(std::string_view name) {
  // An unknown name gives the index one past the last, for which GetState answers null.
  SetState(static_cast<int>(std::ranges::find(stateNames, name) - stateNames.begin()));
}

void StateManager::SetState(int index) {
  const Ref<IState> next = GetState(index);
  const Ref<IState> previous = currentState;
  if (next == previous) return;
  if (previous) previous->OnExit(next);
  if (next) next->OnEnter(previous);
  // Set after both hooks, which therefore still see the previous state as current.
  currentState = next;
}

Ref<IState> StateManager::GetState(int index) const {
  return index >= 0 && index < std::ssize(states) ? states[index] : nullptr;
}

}  // namespace lumo::core
