/*
 * Journals each note before calling the test's hook, so whatever the hook sets off is journalled
 * after its cause.
 */
#include "engine/Probe.h"

#include "engine/scene/Define.h"

namespace lumo {

LUMO_DEFINE(Probe);

void Probe::Note(const std::string& what) {
  Service<Journal>().lines.push_back(what);
  if (onNote) onNote(what);
}

Routine Probe::Repeat(Wait wait, std::string what) {
  while (true) {
    co_await wait;
    Note(what);
    ++count;
  }
}

}  // namespace lumo
