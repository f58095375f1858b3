#pragma once

#include <compare>
#include <filesystem>
#include <functional>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace lumo::baker {

/// One file of a content folder.
struct SourceFile {
  std::filesystem::path path;
  std::string shownPath;  // "content/apartment/kitchen/toaster.yaml"
  std::string package;    // "apartment"; empty for the files at the top
  std::string name;       // "toaster"
  std::string kind;       // ".yaml", ".scene.yaml", ".svg", ...
  std::string bytes;
};

/// A line of a source file.
struct Place {
  const SourceFile* file = nullptr;
  int line = 1;

  std::string Text() const;
};

/// Something wrong with the content. Thrown where it is found, and collected by `Mistakes::Attempt`.
struct Mistake {
  Mistake(const Place& place, std::string message);

  std::string file;
  int line;
  std::string message;
  bool losesFile = false;

  auto operator<=>(const Mistake&) const = default;
};

/// A syntax error. It is reported without the other mistakes, as all that names something in that file follows from it.
Mistake Unreadable(const Place& place, std::string message);

/// The mistake of naming a `what` that does not exist, with the likeliest of the `known` names as a suggestion.
Mistake Unknown(const Place& place, std::string_view what, std::string_view name, std::vector<std::string> known);

/// The mistake of giving a second `what` the name that one at `first` has.
Mistake Duplicate(const Place& place, std::string_view what, std::string_view name, const Place& first);

/// The keys of a map, as the names to suggest.
template <class Map>
std::vector<std::string> NamesOf(const Map& map) {
  std::vector<std::string> names;
  for (const auto& entry : map) names.emplace_back(entry.first);
  return names;
}

/// All the mistakes of a run, each once however many templates inherit it. Safe to use from several threads.
class Mistakes {
 public:
  void Add(Mistake mistake);

  /// Runs `work`, and notes the mistake if it throws one. Returns whether it went well.
  bool Attempt(const std::function<void()>& work);

  bool Any() const;

  /// "file:line: message" for each, in order of file and line.
  std::vector<std::string> Lines() const;

 private:
  mutable std::mutex mutex;
  std::set<Mistake> found;
};

}  // namespace lumo::baker
