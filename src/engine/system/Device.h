#pragma once

#include <string>

namespace lumo {

/// The machine, in words for a person who reads a report about it. What cannot be found out is "Unknown", or 0.
struct Device {
  static Device Describe();

  std::string model, type, operatingSystem, processor, graphics;
  int memoryMegabytes = 0;
  int graphicsMegabytes = 0;
};

}  // namespace lumo
