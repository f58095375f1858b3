#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Call.h"
#include "engine/scene/Component.h"

namespace lumo {

/// What the probes of one test have seen, in order.
struct Journal {
  std::vector<std::string> lines;
};

inline std::vector<std::string> TakeJournal() { return std::exchange(Service<Journal>().lines, {}); }

/// Writes its hooks and calls into the journal, and lets a test act from inside any of them.
class Probe : public Component {
  LUMO_COMPONENT(Probe, Component, partner, others, call, count, Note, Tick)

 public:
  void Note(const std::string& what);
  void Tick() { ++count; }

  /// Waits, notes `what` and counts, for ever.
  Routine Repeat(Wait wait, std::string what);

  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void OnFixedUpdate() override { Note("fixed"); }
  void OnUpdate() override { Note("update"); }
  void OnLateUpdate() override { Note("late"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
  void OnContact(Collider& /*other*/) override { Note("contact"); }

  Ref<Probe> partner;
  std::vector<Ref<Node>> others;
  Call call;
  int count = 0;
  std::function<void(const std::string& what)> onNote;
};

}  // namespace lumo
