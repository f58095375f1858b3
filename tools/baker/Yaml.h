#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "baker/Mistakes.h"

namespace lumo::baker {

/// A YAML value that knows where it was written. Cheap to copy. Reading it as what it is not throws a `Mistake`.
class Yaml {
 public:
  struct Entry;

  Yaml() = default;

  /// Reports syntax errors and duplicate keys; a file that cannot be read gives null.
  static Yaml Parse(const SourceFile& file, Mistakes& mistakes);
  static Yaml Null(const Place& place);
  static Yaml Scalar(const Place& place, std::string text, bool quoted = false);
  static Yaml List(const Place& place, std::vector<Yaml> items);
  static Yaml Map(const Place& place, std::vector<Entry> entries);

  /// `over` laid on `base`: maps merge key by key down to `depth`, a null removes its key, anything else replaces.
  static Yaml Merge(const Yaml& base, const Yaml& over, int depth = -1);

  /// False for what a map gives for a key that it does not have.
  explicit operator bool() const { return data != nullptr; }
  bool IsNull() const;
  bool IsScalar() const;
  bool IsList() const;
  bool IsMap() const;
  bool IsNumber() const;
  bool IsBool() const;
  bool Is(std::string_view text) const;

  const Place& Where() const;
  const std::string& Text() const;
  double Number() const;
  int Integer() const;
  bool Bool() const;
  /// A list of `least` to `most` numbers; `form` shows what is expected, as in "[x, y]".
  std::vector<double> Numbers(size_t least, size_t most, std::string_view form) const;
  /// Null and absent values read as an empty list or map.
  const std::vector<Yaml>& Items() const;
  const std::vector<Entry>& Entries() const;
  Yaml operator[](std::string_view key) const;

  double NumberOr(double fallback) const { return data ? Number() : fallback; }
  bool BoolOr(bool fallback) const { return data ? Bool() : fallback; }

  /// Reports each key of this map that is not among `known`.
  void CheckKeys(std::initializer_list<std::string_view> known, Mistakes& mistakes) const;
  /// "expected `what`, found ...", to be thrown.
  Mistake Expected(std::string_view what) const;
  /// The value on one line and without its places, for cache keys.
  std::string Dump() const;

 private:
  struct Data;

  explicit Yaml(Data&& value);

  std::shared_ptr<const Data> data;
};

struct Yaml::Entry {
  Yaml key;
  Yaml value;
};

}  // namespace lumo::baker
