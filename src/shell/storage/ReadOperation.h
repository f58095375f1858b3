#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"

namespace lumo::shell {

/// A read of the storage for a routine to wait on. The files are local, so it ends in the frame in which it starts.
class ReadOperation : public Object {
 public:
  ReadOperation(std::string file, std::string defaultData) : file(std::move(file)), data(std::move(defaultData)) {}

  /// The action gets the text, or the default when there is no such file.
  ReadOperation& OnComplete(std::function<void(const std::string&)> onCompleteAction);

  ReadOperation& Start(Component& host);
  Routine Read();
  bool IsComplete() const { return isComplete; }

  std::string file;
  std::string data;

 private:
  std::function<void(const std::string&)> action;
  bool isComplete = false;
};

namespace StorageManager {

/// Nothing is read until the operation is run.
inline ReadOperation Read(std::string file, std::string defaultData = {}) {
  return {std::move(file), std::move(defaultData)};
}

}  // namespace StorageManager
}  // namespace lumo::shell
