#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace lumo::core {

class IObject;

/// One state of a StateManager, on an object of the state's name under the child "States".
class IState : public Component {
  LUMO_COMPONENT(IState, Component)

 public:
  virtual void OnInit(const Ref<IObject>& /*owner*/) {}
  virtual void OnEnter(const Ref<IState>& /*prevState*/) {}
  virtual void OnExit(const Ref<IState>& /*nextState*/) {}
  virtual void OnReset() {}
  virtual void OnTap() {}
  virtual Json ToJSON() { return Json::Object({{"name", Name()}}); }
  virtual void FromJSON(const Json& /*record*/) {}
};

/// The component beside a StateManager that names its states.
class StateManagerDelegate {
 public:
  virtual ~StateManagerDelegate() = default;
  virtual std::vector<std::string> GetStates() const = 0;
};

/// A machine of named states.
class StateManager : public Component {
  LUMO_COMPONENT(StateManager, Component, uid)

 public:
  /// Finds the states. None is current until SetState.
  void Init();

  /// Runs Init unless that has been done.
  bool Ready();

  Ref<StateManagerDelegate> Target() const { return target; }
  const std::vector<std::string>& StateNames() const { return stateNames; }

  /// The authored id, or else one made at first use that is unique in the run.
  const std::string& UID();

  /// Setting the current state again does nothing; an unknown one leaves none current.
  void SetState(std::string_view name);
  void SetState(int index);
  Ref<IState> GetState(int index) const;

  Ref<IState> currentState;

 private:
  std::string uid;
  Ref<StateManagerDelegate> target;
  std::vector<std::string> stateNames;
  std::vector<Ref<IState>> states;
};

}  // namespace lumo::core
