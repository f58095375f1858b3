/*
 * Parses YAML into immutable shared values that remember their file and line, and reads them with
 * checks. Builder receives the parser's events, keeps the unfinished lists and maps on a stack and
 * hangs each finished value into the one around it. A value can be absent (no data at all), null
 * or present: absent and null both read as an empty list or map, but only an absent one tests
 * false. Wrong kinds throw a Mistake with the place, while errors in syntax and keys are collected
 * in Mistakes.
 */
#include "baker/Yaml.h"

#include <fmt/format.h>
#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/mark.h>
#include <yaml-cpp/parser.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <sstream>

#include "baker/Text.h"

namespace lumo::baker {

// `text` is used by the two scalar kinds, `items` by List and `entries` by Map; the others stay
// empty. It is const once built, so that copies of a value can share it.
struct Yaml::Data {
  enum class Kind { Null, Plain, Quoted, List, Map };

  Kind kind;
  Place place;
  std::string text = {};
  std::vector<Yaml> items = {};
  std::vector<Entry> entries = {};
};

namespace {

/// Builds values from the parser's events, which is much faster than going through its own tree.
class Builder : public YAML::EventHandler {
 public:
  Builder(const SourceFile& file, Mistakes& mistakes) : file(file), mistakes(mistakes) {}

  void OnDocumentStart(const YAML::Mark&) override {}
  void OnDocumentEnd() override {}
  void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override { Add(Yaml::Null(At(mark)), anchor); }
  void OnAlias(const YAML::Mark& mark, YAML::anchor_t anchor) override {
    // An alias shares the anchored value, including its place. Anchors are stored when their value
    // is complete, so an alias inside its own collection finds nothing and becomes null.
    Add(anchors.contains(anchor) ? anchors[anchor] : Yaml::Null(At(mark)), YAML::NullAnchor);
  }
  void OnScalar(const YAML::Mark& mark, const std::string& tag, YAML::anchor_t anchor,
                const std::string& text) override {
    // The parser gives quoted scalars the tag "!", which keeps '12' in quotes apart from the
    // number 12.
    Add(Yaml::Scalar(At(mark), text, tag == "!"), anchor);
  }
  void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                       YAML::EmitterStyle::value) override {
    open.push_back({At(mark), anchor, {}});
  }
  void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                  YAML::EmitterStyle::value) override {
    open.push_back({At(mark), anchor, {}});
  }
  void OnSequenceEnd() override {
    // The collection has to leave the stack before it is added, so that Add puts it into its
    // parent.
    Collection list = Close();
    Add(Yaml::List(list.place, std::move(list.values)), list.anchor);
  }
  void OnMapEnd() override {
    const Collection map = Close();
    std::vector<Yaml::Entry> entries;
    // Keys and values arrive in turn: a, 1, b, 2 makes the entries a: 1 and b: 2. Of duplicate
    // keys the first one stays.
    for (size_t i = 0; i + 1 < map.values.size(); i += 2) {
      const Yaml& key = map.values[i];
      if (IsNewKey(key, entries)) entries.push_back({key, map.values[i + 1]});
    }
    Add(Yaml::Map(map.place, std::move(entries)), map.anchor);
  }

  Yaml root;

 private:
  struct Collection {
    Place place;
    YAML::anchor_t anchor;
    std::vector<Yaml> values;
  };

  // The parser counts lines from 0, places count from 1.
  Place At(const YAML::Mark& mark) const { return {&file, mark.line + 1}; }

  Collection Close() {
    Collection last = std::move(open.back());
    open.pop_back();
    return last;
  }

  void Add(const Yaml& value, YAML::anchor_t anchor) {
    if (anchor != YAML::NullAnchor) anchors[anchor] = value;
    if (open.empty()) {
      root = value;
    } else {
      open.back().values.push_back(value);
    }
  }

  bool IsNewKey(const Yaml& key, const std::vector<Yaml::Entry>& entries) {
    if (!key.IsScalar()) {
      mistakes.Add(key.Expected("a name"));
      return false;
    }
    const auto earlier = std::ranges::find_if(entries, [&](auto& entry) { return entry.key.Is(key.Text()); });
    if (earlier == entries.end()) return true;
    mistakes.Add(Duplicate(key.Where(), "name", key.Text(), earlier->key.Where()));
    return false;
  }

  const SourceFile& file;
  Mistakes& mistakes;
  std::vector<Collection> open;
  std::map<YAML::anchor_t, Yaml> anchors;
};

}  // namespace

Yaml Yaml::Parse(const SourceFile& file, Mistakes& mistakes) {
  std::istringstream stream(file.bytes);
  Builder builder(file, mistakes);
  try {
    // Reads only the first document of the file. An empty file gives false and ends as null below,
    // as does a syntax error, so a half-built root is never returned.
    if (YAML::Parser(stream).HandleNextDocument(builder)) return builder.root;
  } catch (const YAML::Exception& error) {
    mistakes.Add(Unreadable({&file, error.mark.line + 1}, "not valid YAML: " + error.msg));
  }
  return Null({&file, 1});
}

Yaml Yaml::Null(const Place& place) { return Yaml(Data{.kind = Data::Kind::Null, .place = place}); }

Yaml Yaml::Scalar(const Place& place, std::string text, bool quoted) {
  return Yaml(Data{.kind = quoted ? Data::Kind::Quoted : Data::Kind::Plain, .place = place, .text = std::move(text)});
}

Yaml Yaml::List(const Place& place, std::vector<Yaml> items) {
  return Yaml(Data{.kind = Data::Kind::List, .place = place, .items = std::move(items)});
}

Yaml Yaml::Map(const Place& place, std::vector<Entry> entries) {
  return Yaml(Data{.kind = Data::Kind::Map, .place = place, .entries = std::move(entries)});
}

Yaml::Yaml(Data&& value) : data(std::make_shared<const Data>(std::move(value))) {}

Yaml Yaml::Merge(const Yaml& base, const Yaml& over, int depth) {
  // Each level takes one from the depth, and at 0 `over` replaces the base whole. From the default
  // of -1 it never gets to 0. Laying a: {x: 3} on a: {x: 1, y: 2} gives a: {x: 3, y: 2} by
  // default, but a: {x: 3} at depth 1.
  if (!over.IsMap() || depth == 0) return over;
  std::vector<Entry> entries = base.IsMap() ? base.Entries() : std::vector<Entry>();
  for (const Entry& entry : over.Entries()) {
    const auto old = std::ranges::find_if(entries, [&](auto& other) { return other.key.Is(entry.key.Text()); });
    if (old == entries.end()) {
      if (!entry.value.IsNull()) entries.push_back(entry);
    } else if (entry.value.IsNull()) {
      entries.erase(old);
    } else {
      *old = {entry.key, Merge(old->value, entry.value, depth - 1)};
    }
  }
  // Entries of the base keep their order and new ones follow. The merged map reports the place of
  // `over`.
  return Map(over.Where(), std::move(entries));
}

bool Yaml::IsNull() const { return !data || data->kind == Data::Kind::Null; }
bool Yaml::IsScalar() const { return data && (data->kind == Data::Kind::Plain || data->kind == Data::Kind::Quoted); }
bool Yaml::IsList() const { return data && data->kind == Data::Kind::List; }
bool Yaml::IsMap() const { return data && data->kind == Data::Kind::Map; }
// Plain text only: '12' in quotes is text here, though Number() would still read it.
bool Yaml::IsNumber() const { return data && data->kind == Data::Kind::Plain && ParseNumber(data->text); }
bool Yaml::IsBool() const { return data && data->kind == Data::Kind::Plain && (Is("true") || Is("false")); }
bool Yaml::Is(std::string_view text) const { return IsScalar() && data->text == text; }

// Needs a value that is there, even if null; an absent one has no place.
const Place& Yaml::Where() const { return data->place; }

const std::string& Yaml::Text() const {
  if (!IsScalar()) throw Expected("a name or text");
  return data->text;
}

double Yaml::Number() const {
  const std::optional<double> number = IsScalar() ? ParseNumber(data->text) : std::nullopt;
  if (!number) throw Expected("a number");
  return *number;
}

int Yaml::Integer() const {
  // Takes 3 and 3.0 but not 2.5. IsNumber() comes first, since Number() would throw with a
  // different message. The range is the same on both sides of zero, up to 2147483647, so the cast
  // cannot overflow.
  if (!IsNumber() || std::trunc(Number()) != Number() || std::abs(Number()) > std::numeric_limits<int>::max()) {
    throw Expected("a whole number");
  }
  return static_cast<int>(Number());
}

bool Yaml::Bool() const {
  if (!IsBool()) throw Expected("true or false");
  return Is("true");
}

std::vector<double> Yaml::Numbers(size_t least, size_t most, std::string_view form) const {
  // IsList() is asked before Items(), so that a wrong kind is reported with `form`, and so that
  // null is refused even if `least` is 0.
  if (!IsList() || Items().size() < least || Items().size() > most) throw Expected(form);
  std::vector<double> numbers;
  for (const Yaml& item : Items()) numbers.push_back(item.Number());
  return numbers;
}

const std::vector<Yaml>& Yaml::Items() const {
  // A static, because the function returns a reference. Otherwise the reference points into the
  // shared data and holds as long as some copy of the value lives.
  static const std::vector<Yaml> kNone;
  if (IsNull()) return kNone;
  if (!IsList()) throw Expected("a list");
  return data->items;
}

const std::vector<Yaml::Entry>& Yaml::Entries() const {
  static const std::vector<Entry> kNone;
  if (IsNull()) return kNone;
  if (!IsMap()) throw Expected("a map");
  return data->entries;
}

Yaml Yaml::operator[](std::string_view key) const {
  for (const Entry& entry : Entries()) {
    if (entry.key.Is(key)) return entry.value;
  }
  // Absent rather than null, so that a caller can tell a missing key from one written without a
  // value.
  return {};
}

void Yaml::CheckKeys(std::initializer_list<std::string_view> known, Mistakes& mistakes) const {
  for (const auto& [key, value] : Entries()) {
    if (std::ranges::find(known, key.Text()) != known.end()) continue;
    mistakes.Add(Unknown(key.Where(), "key", key.Text(), {known.begin(), known.end()}));
  }
}

Mistake Yaml::Expected(std::string_view what) const {
  // An absent value has no place to report, so this is an error in the calling code and not a
  // Mistake in the content.
  if (!data) throw std::logic_error(fmt::format("the baker read {} from a key that is not there", what));
  std::string found = "nothing";
  if (IsScalar()) found = fmt::format("'{}'", data->text);
  if (IsList()) found = fmt::format("a list of {}", data->items.size());
  if (IsMap()) found = "a map";
  return {Where(), fmt::format("expected {}, found {}", what, found)};
}

std::string Yaml::Dump() const {
  if (IsNull()) return "~";
  // The length shows where a text ends, so one with commas or brackets in it cannot pass for
  // structure. The list [a, 12] gives "[1'a,2'12,]" and the map a: 1 gives "[1'a:1'1,]".
  if (IsScalar()) return fmt::format("{}'{}", data->text.size(), data->text);
  std::string text = "[";
  for (const Yaml& item : data->items) text += item.Dump() + ",";
  for (const auto& [key, value] : data->entries) text += key.Dump() + ":" + value.Dump() + ",";
  return text + "]";
}

}  // namespace lumo::baker
