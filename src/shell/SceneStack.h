#pragma once

#include <string>
#include <vector>

#include "engine/system/Json.h"

namespace lumo::shell {

/// The scenes that Back leads through, each with the very configuration that it was opened with.
class SceneStack {
 public:
  struct Entry {
    std::string sceneName;
    Json config;
  };

  void Push(std::string sceneName, Json config = {}) { entries.push_back({std::move(sceneName), std::move(config)}); }
  int Count() const { return static_cast<int>(entries.size()); }

  // The history must not be empty.

  Entry Peek() const { return entries.at(entries.size() - 1); }
  Entry Pop() {
    Entry top = Peek();
    entries.pop_back();
    return top;
  }

 private:
  std::vector<Entry> entries;
};

}  // namespace lumo::shell
