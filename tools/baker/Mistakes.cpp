/*
 * Words the mistakes found in content and collects them for the report. Code that finds one throws
 * it, Mistakes::Attempt catches it and stores it in a sorted set, and Lines prints the set.
 * Unknown also looks for a known name close to the wrong one.
 */
#include "baker/Mistakes.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <numeric>
#include <utility>

namespace lumo::baker {
namespace {

constexpr size_t kMostNamesListed = 16;

/// The number of letters to add, drop or change, whatever their case.
size_t EditDistance(std::string_view a, std::string_view b) {
  // A single row of the Levenshtein table: row[i] is the distance from the letters of `a` read so
  // far to the first i letters of `b`. `diagonal` keeps the value of the previous row that was
  // just overwritten.
  std::vector<size_t> row(b.size() + 1);
  std::iota(row.begin(), row.end(), 0);
  for (unsigned char letter : a) {
    size_t diagonal = row[0]++;
    for (size_t i = 0; i < b.size(); ++i) {
      const bool same = std::tolower(letter) == std::tolower(static_cast<unsigned char>(b[i]));
      const size_t best = std::min({diagonal + (same ? 0 : 1), row[i] + 1, row[i + 1] + 1});
      diagonal = std::exchange(row[i + 1], best);
    }
  }
  return row.back();
}

// Without a separator, npos + 1 is 0 and the whole name is kept.
std::string_view LastPart(std::string_view name) { return name.substr(name.find_last_of("/:") + 1); }

const std::string* NearMiss(std::string_view name, const std::vector<std::string>& known) {
  const std::string* nearest = nullptr;
  const std::string_view wanted = LastPart(name);
  // The limit itself is excluded: up to 8 letters 2 edits are allowed, and for 12 letters 4, as 12
  // / 3 + 1 is 5. Equal last parts are told apart by the distance of the full names.
  std::pair<size_t, size_t> least{std::max<size_t>(2, wanted.size() / 3) + 1, 0};
  for (const std::string& candidate : known) {
    const std::pair distance{EditDistance(wanted, LastPart(candidate)), EditDistance(name, candidate)};
    if (distance < least) {
      least = distance;
      nearest = &candidate;
    }
  }
  // A name too far off may still be part of a known one, as `lamp` is of `kitchen/desklamp`. Under
  // three letters this would match too much.
  if (nearest || wanted.size() < 3) return nearest;
  const auto longer = std::ranges::find_if(known, [&](auto& other) { return other.find(wanted) != other.npos; });
  return longer == known.end() ? nullptr : &*longer;
}

}  // namespace

std::string Place::Text() const { return fmt::format("{}:{}", file->shownPath, line); }

// Copies the path out of the place, whose `file` must not be null.
Mistake::Mistake(const Place& place, std::string message)
    : file(place.file->shownPath), line(place.line), message(std::move(message)) {}

Mistake Unreadable(const Place& place, std::string message) {
  Mistake mistake(place, std::move(message));
  mistake.losesFile = true;
  return mistake;
}

Mistake Unknown(const Place& place, std::string_view what, std::string_view name, std::vector<std::string> known) {
  // std::unique removes only neighbours, so the names must be sorted first.
  std::ranges::sort(known);
  known.erase(std::unique(known.begin(), known.end()), known.end());
  std::string message = fmt::format("unknown {} '{}'", what, name);
  if (const std::string* nearMiss = NearMiss(name, known)) {
    message += fmt::format("; did you mean '{}'?", *nearMiss);
  } else if (!known.empty() && known.size() <= kMostNamesListed) {
    message += fmt::format("; expected one of: {}", fmt::join(known, ", "));
  }
  return {place, std::move(message)};
}

Mistake Duplicate(const Place& place, std::string_view what, std::string_view name, const Place& first) {
  return {place, fmt::format("duplicate {} '{}'; the first is at {}", what, name, first.Text())};
}

void Mistakes::Add(Mistake mistake) {
  const std::lock_guard lock(mutex);
  found.insert(std::move(mistake));
}

// Other exceptions pass through, and what `work` did before it threw is not undone.
bool Mistakes::Attempt(const std::function<void()>& work) {
  try {
    work();
    return true;
  } catch (const Mistake& mistake) {
    Add(mistake);
    return false;
  }
}

bool Mistakes::Any() const {
  const std::lock_guard lock(mutex);
  return !found.empty();
}

std::vector<std::string> Mistakes::Lines() const {
  const std::lock_guard lock(mutex);
  std::vector<std::string> lines;
  // Once a file is unreadable, only the unreadable ones are listed.
  const bool anyFileLost = std::ranges::any_of(found, &Mistake::losesFile);
  for (const auto& [file, line, message, losesFile] : found) {
    if (losesFile == anyFileLost) lines.push_back(fmt::format("{}:{}: {}", file, line, message));
  }
  return lines;
}

}  // namespace lumo::baker
