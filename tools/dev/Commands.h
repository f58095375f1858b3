#pragma once

#include <cstdint>
#include <string>

namespace lumo::dev {

/// What the command line said.
struct Arguments {
  std::string subject;  // what to list, show, play or measure
  std::string output;
  std::string size = "1280x720";
  std::string dataDir;  // empty: a temporary one
  std::string language = "en";
  std::string clock;  // empty: the scripted device's
  std::uint64_t seed = 1;
  float minutes = 1;
  bool whole = false;
  bool colliders = false;
  bool alone = false;
  bool closely = false;
};

// Each answers the program's exit code, which is not 0 if the engine reported any error.
int RunCheck(const Arguments& arguments);
int RunList(const Arguments& arguments);
int RunShot(const Arguments& arguments);
int RunPlay(const Arguments& arguments);
int RunMonkey(const Arguments& arguments);

}  // namespace lumo::dev
