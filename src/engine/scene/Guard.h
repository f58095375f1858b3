#pragma once

#include <exception>
#include <string_view>

namespace lumo {

class Component;

/// Reports an exception that came out of a component's code, with the path of its object.
void ReportCaught(const Component& component, std::string_view during, const std::exception& error);

/// Runs a component's code so that an exception in it costs only that call.
template <class Action>
void Guard(const Component& component, std::string_view during, Action&& action) {
  try {
    action();
  } catch (const std::exception& error) {
    ReportCaught(component, during, error);
  }
}

}  // namespace lumo
