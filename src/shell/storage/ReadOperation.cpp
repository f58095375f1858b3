/*
 * Runs the read as a routine on a host component; the operation must outlive that routine, which
 * works on its fields.
 */
#include "shell/storage/ReadOperation.h"

#include "shell/storage/StorageManager.h"

namespace lumo::shell {

ReadOperation& ReadOperation::OnComplete(std::function<void(const std::string&)> onCompleteAction) {
  action = std::move(onCompleteAction);
  return *this;
}

ReadOperation& ReadOperation::Start(Component& host) {
  host.Start(Read());
  return *this;
}

Routine ReadOperation::Read() {
  data = StorageManager::ReadNow(file, data);
  // Set before the action runs, so the action already finds the operation complete.
  isComplete = true;
  if (action) action(data);
  co_return;
}

}  // namespace lumo::shell
