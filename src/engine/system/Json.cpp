/*
 * Holds a JSON value as a kind, a number and a shared Data block for text, items or members. Parse
 * sends nlohmann's parser events to Reader, which builds the tree through the same Add and Set
 * that callers use, and Dump walks a tree back into text. Copies of an array or object point at
 * one Data, so a change made through one shows in the others until it changes kind; Clone ends the
 * sharing. Readers and lookups give a fallback or null instead of failing.
 */
#include "engine/system/Json.h"

#include <fmt/format.h>

#include <charconv>
#include <limits>
#include <nlohmann/json.hpp>
#include <vector>

namespace lumo {

struct Json::Data {
  std::string text;
  std::vector<Json> items;
  std::vector<Member> members;
};

namespace {

/// Builds a Json from the parser's events.
class Reader final : public nlohmann::json::json_sax_t {
 public:
  Json root;

  bool null() override { return Put({}); }
  bool boolean(bool value) override { return Put(value); }
  // Numbers are kept as doubles, so whole numbers beyond 2^53 can be rounded: 9007199254740993
  // reads as 9007199254740992.
  bool number_integer(number_integer_t value) override { return Put(value); }
  bool number_unsigned(number_unsigned_t value) override { return Put(value); }
  bool number_float(number_float_t value, const string_t&) override { return Put(value); }
  bool string(string_t& value) override { return Put(value); }
  bool binary(binary_t&) override { return false; }
  bool start_object(std::size_t) override { return Open(Json::Object()); }
  bool start_array(std::size_t) override { return Open(Json::Array()); }
  bool end_object() override { return Close(); }
  bool end_array() override { return Close(); }
  bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception&) override { return false; }
  bool key(string_t& value) override {
    // One string serves all levels, because Open stores a container under its key before the
    // container's own keys arrive.
    nextKey = value;
    return true;
  }

 private:
  bool Put(const Json& value) {
    if (open.empty()) {
      root = value;
    } else if (open.back().IsArray()) {
      open.back().Add(value);
    } else {
      open.back().Set(nextKey, value);
    }
    return true;
  }

  // The copy put into the parent and the handle pushed here share one Data, so whatever is later
  // added to open.back() also appears in the tree under root.
  bool Open(const Json& container) {
    Put(container);
    open.push_back(container);
    // False stops the parser: 200 nested containers pass, and the 201st makes Parse return
    // nothing.
    return open.size() <= Json::kMaxDepth;
  }

  bool Close() {
    open.pop_back();
    return true;
  }

  std::vector<Json> open;
  std::string nextKey;
};

// NaN fails the comparison too. Test with this before casting, since casting a double beyond
// float's range is undefined.
bool FitsFloat(double value) { return std::abs(value) <= std::numeric_limits<float>::max(); }

std::string NumberText(double value) {
  if (!std::isfinite(value)) return "null";
  // 3.0 is written as "3". The bound keeps the cast well inside 64 bits.
  if (value == std::trunc(value) && std::abs(value) < 1e15) return fmt::to_string(static_cast<std::int64_t>(value));
  // Most numbers were floats, whose shortest text is much shorter than the double's.
  const bool wasFloat = FitsFloat(value) && static_cast<float>(value) == value;
  // 0.1F is held as 0.10000000149011612; it survives the cast to float and back, so it is written
  // as 0.1.
  return wasFloat ? fmt::to_string(static_cast<float>(value)) : fmt::to_string(value);
}

void AppendQuoted(std::string& out, const std::string& text) {
  const auto standsForItself = [](char c) { return c >= ' ' && c <= '~' && c != '"' && c != '\\'; };
  if (std::ranges::all_of(text, standsForItself)) {
    out.append(1, '"').append(text).append(1, '"');
  } else {
    // Control characters, quotes, backslashes and non-ASCII text take this slower way. With
    // `replace`, invalid UTF-8 becomes a replacement character, where the default handler would
    // throw.
    out += nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  }
}

}  // namespace

Json::Json(std::string_view text) {
  Become(Kind::String);
  data->text = text;
}

Json::Json(Vec2 v) : Json(Array({v.x, v.y})) {}
Json::Json(Vec3 v) : Json(Array({v.x, v.y, v.z})) {}
Json::Json(Quat q) : Json(Array({q.x, q.y, q.z, q.w})) {}
Json::Json(Color c) : Json(Array({c.r, c.g, c.b, c.a})) {}

Json Json::Object(std::initializer_list<Member> members) {
  Json object;
  object.Become(Kind::Object);
  for (const auto& [key, value] : members) object.Set(key, value);
  return object;
}

Json Json::Array(std::initializer_list<Json> items) {
  Json array;
  array.Become(Kind::Array);
  array.data->items = items;
  return array;
}

std::optional<Json> Json::Parse(std::string_view text) {
  Reader reader;
  if (!nlohmann::json::sax_parse(text, &reader)) return std::nullopt;
  return reader.root;
}

// A change of kind drops the old content and takes a new Data, so other copies keep what they had.
// The test of `data` matters after a move, which leaves the kind in place but the pointer empty.
void Json::Become(Kind newKind) {
  if (kind == newKind && data) return;
  kind = newKind;
  data = std::make_shared<Data>();
}

bool Json::AsBool(bool fallback) const {
  if (IsBool()) return number != 0;
  if (IsNumber()) return true;
  const std::string text = AsString();
  if (text == "true" || text == "True") return true;
  // Any other text, and null, an array or an object, whose text here is empty, ends at the
  // fallback.
  return text != "false" && text != "False" && fallback;
}

double Json::AsDouble(double fallback) const {
  double value = number;
  if (IsString() && data) {
    const char* end = data->text.data() + data->text.size();
    const auto result = std::from_chars(data->text.data(), end, value);
    // The whole text must be a number: "12px" stops early and gives the fallback. "inf" does
    // parse, and is turned away by the last line.
    if (result.ec != std::errc() || result.ptr != end) return fallback;
  } else if (!IsNumber()) {
    return fallback;
  }
  return std::isfinite(value) ? value : fallback;
}

int Json::AsInt(int fallback) const {
  const double value = AsDouble(fallback);
  // Checked as a double, because casting a value outside int's range is undefined. 2.9 gives 2,
  // and 3e9 gives the fallback.
  const bool fits = value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max();
  return fits ? static_cast<int>(value) : fallback;
}

float Json::AsFloat(float fallback) const {
  const double value = AsDouble(fallback);
  return FitsFloat(value) ? static_cast<float>(value) : fallback;
}

std::string Json::AsString(std::string_view fallback) const {
  if (IsString() && data) return data->text;
  return IsNumber() || IsBool() ? Dump() : std::string(fallback);
}

// Each component falls back by itself: [1] read as a Vec3 with the fallback (7, 8, 9) gives (1, 8,
// 9). A plain value finds nothing under the key, so it gives the whole fallback.
float Json::Component(int index, std::string_view key, float fallback) const {
  return (IsArray() ? (*this)[index] : (*this)[key]).AsFloat(fallback);
}

Vec2 Json::AsVec2(Vec2 fallback) const { return {Component(0, "x", fallback.x), Component(1, "y", fallback.y)}; }

Vec3 Json::AsVec3(Vec3 fallback) const { return {AsVec2(fallback), Component(2, "z", fallback.z)}; }

Quat Json::AsQuat() const {
  const Quat rotation(Component(3, "w", 1), AsVec3());
  const float length = glm::length(rotation);
  // Such a length cannot be divided by. A rotation that is already of unit length is returned
  // untouched below, so that reading it adds no rounding.
  if (!std::isfinite(length) || length < 1e-6F) return kNoRotation;
  return std::abs(length - 1) < 1e-5F ? rotation : rotation / length;
}

Color Json::AsColor(Color fallback) const {
  return {Component(0, "r", fallback.r), Component(1, "g", fallback.g), Component(2, "b", fallback.b),
          Component(3, "a", fallback.a)};
}

Json Json::operator[](std::string_view key) const {
  for (const auto& [name, value] : Members()) {
    if (name == key) return value;
  }
  return {};
}

Json Json::operator[](int index) const {
  return index >= 0 && index < std::ssize(Items()) ? data->items[index] : Json();
}

bool Json::Has(std::string_view key) const {
  return std::ranges::any_of(Members(), [key](const Member& member) { return member.first == key; });
}

int Json::Size() const { return static_cast<int>(Items().size() + Members().size()); }

std::span<const Json> Json::Items() const& { return data ? data->items : std::span<const Json>(); }

std::span<const Json::Member> Json::Members() const& { return data ? data->members : std::span<const Member>(); }

Json& Json::Set(std::string_view key, Json value) {
  Become(Kind::Object);
  // Keys stay unique: a repeated key takes the last value but keeps its first place. The search is
  // linear.
  const auto found = std::ranges::find(data->members, key, &Member::first);
  if (found == data->members.end()) {
    data->members.emplace_back(key, std::move(value));
  } else {
    found->second = std::move(value);
  }
  return *this;
}

Json& Json::Add(Json value) {
  Become(Kind::Array);
  data->items.push_back(std::move(value));
  return *this;
}

void Json::Remove(std::string_view key) {
  const auto members = Members();
  const auto found = std::ranges::find(members, key, &Member::first);
  // Without members the view is empty and nothing is found, so `data` is not touched when it may
  // be null.
  if (found != members.end()) data->members.erase(data->members.begin() + (found - members.begin()));
}

void Json::RemoveAt(int index) {
  if (index >= 0 && index < std::ssize(Items())) data->items.erase(data->items.begin() + index);
}

Json Json::Clone() const {
  // A string may go on sharing its Data, because the text is written only while a Json is
  // constructed.
  if (!IsArray() && !IsObject()) return *this;
  Json copy;
  copy.Become(kind);
  for (const Json& item : Items()) copy.data->items.push_back(item.Clone());
  for (const auto& [key, value] : Members()) copy.data->members.emplace_back(key, value.Clone());
  return copy;
}

bool Json::IsFinite() const {
  return FitsFloat(number) && std::ranges::all_of(Items(), &Json::IsFinite) &&
         std::ranges::all_of(Members(), &Json::IsFinite, &Member::second);
}

// [[], 1] gives 2. The count matches Reader's, so a value deeper than kMaxDepth dumps to text that
// Parse refuses.
int Json::Depth() const {
  int inner = 0;
  for (const Json& item : Items()) inner = std::max(inner, item.Depth());
  for (const Member& member : Members()) inner = std::max(inner, member.second.Depth());
  return IsArray() || IsObject() ? inner + 1 : 0;
}

std::string Json::Dump() const {
  std::string out;
  DumpTo(out);
  return out;
}

void Json::DumpTo(std::string& out) const {
  const char* separator = "";
  switch (kind) {
    case Kind::Null:
      out += "null";
      break;
    case Kind::Bool:
      out += number != 0 ? "true" : "false";
      break;
    case Kind::Number:
      out += NumberText(number);
      break;
    case Kind::String:
      AppendQuoted(out, data ? data->text : std::string());
      break;
    case Kind::Array:
      out += '[';
      for (const Json& item : Items()) {
        // The first pass yields the empty text and leaves a comma for the later ones.
        out += std::exchange(separator, ",");
        item.DumpTo(out);
      }
      out += ']';
      break;
    case Kind::Object:
      out += '{';
      for (const auto& [key, value] : Members()) {
        out += std::exchange(separator, ",");
        AppendQuoted(out, key);
        out += ':';
        value.DumpTo(out);
      }
      out += '}';
      break;
  }
}

bool Json::operator==(const Json& other) const {
  if (kind != other.kind) return false;
  if (IsString()) return AsString() == other.AsString();
  // Order counts for members too: {"a":1,"b":2} differs from {"b":2,"a":1}.
  return number == other.number && std::ranges::equal(Items(), other.Items()) &&
         std::ranges::equal(Members(), other.Members());
}

}  // namespace lumo
