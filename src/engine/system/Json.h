#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "engine/system/Math.h"

namespace lumo {

/// A forgiving JSON value. Copies share their array or object, keys keep their order, whatever is missing reads as
/// null, and a value of the wrong type reads as the default.
class Json {
 public:
  using Member = std::pair<std::string, Json>;

  /// Deeper texts are refused, so that no file can exhaust the stack.
  static constexpr int kMaxDepth = 200;

  Json() = default;
  Json(std::nullptr_t) {}
  template <std::same_as<bool> T>
  Json(T value) : kind(Kind::Bool), number(value) {}
  template <class T>
    requires(std::is_arithmetic_v<T> && !std::same_as<T, bool>)
  Json(T value) : kind(Kind::Number), number(static_cast<double>(value)) {}
  Json(std::string_view text);
  Json(const std::string& text) : Json(std::string_view(text)) {}
  Json(const char* text) : Json(std::string_view(text)) {}
  Json(Vec2 v);
  Json(Vec3 v);
  Json(Quat q);
  Json(Color c);

  // Assigning to `json["key"]` would change nothing, so it does not compile: use Set.
  Json(const Json&) = default;
  Json(Json&&) noexcept = default;
  Json& operator=(const Json&) & = default;
  Json& operator=(Json&&) & noexcept = default;
  ~Json() = default;

  static Json Object(std::initializer_list<Member> members = {});
  static Json Array(std::initializer_list<Json> items = {});

  /// None when the text is not JSON.
  static std::optional<Json> Parse(std::string_view text);

  bool IsNull() const { return kind == Kind::Null; }
  bool IsBool() const { return kind == Kind::Bool; }
  bool IsNumber() const { return kind == Kind::Number; }
  bool IsString() const { return kind == Kind::String; }
  bool IsArray() const { return kind == Kind::Array; }
  bool IsObject() const { return kind == Kind::Object; }

  /// True, "true" and every number (0 too) read as true.
  bool AsBool(bool fallback = false) const;

  /// Texts that hold a number read as that number.
  int AsInt(int fallback = 0) const;
  float AsFloat(float fallback = 0) const;
  double AsDouble(double fallback = 0) const;

  /// Numbers and booleans read as their text.
  std::string AsString(std::string_view fallback = {}) const;

  /// From an array, or from an object with the keys x, y, z, w (r, g, b, a).
  Vec2 AsVec2(Vec2 fallback = Vec2(0)) const;
  Vec3 AsVec3(Vec3 fallback = Vec3(0)) const;
  Quat AsQuat() const;
  Color AsColor(Color fallback = kWhite) const;

  Json operator[](std::string_view key) const;
  Json operator[](int index) const;
  bool Has(std::string_view key) const;

  /// The number of items or members.
  int Size() const;

  /// Views into the value: keep it alive, and add nothing to it, while walking them.
  std::span<const Json> Items() const&;
  std::span<const Member> Members() const&;

  /// On a temporary, such as `record["children"]` in a range-for, the view keeps the value alive itself.
  template <class T>
  struct Owned : std::span<const T> {
    std::shared_ptr<const void> owner;
  };
  Owned<Json> Items() const&& { return {Items(), data}; }
  Owned<Member> Members() const&& { return {Members(), data}; }

  /// A value that is no object becomes one first.
  Json& Set(std::string_view key, Json value);

  /// A value that is no array becomes one first.
  Json& Add(Json value);

  void Remove(std::string_view key);
  void RemoveAt(int index);

  /// A copy that shares nothing.
  Json Clone() const;

  /// Whether every number in the value fits a float.
  bool IsFinite() const;

  /// How many arrays and objects lie inside one another; 0 for a plain value.
  int Depth() const;

  /// The compact text.
  std::string Dump() const;

  bool operator==(const Json& other) const;

 private:
  enum class Kind : std::uint8_t { Null, Bool, Number, String, Array, Object };
  struct Data;

  void Become(Kind newKind);
  float Component(int index, std::string_view key, float fallback) const;
  void DumpTo(std::string& out) const;

  Kind kind = Kind::Null;
  double number = 0;
  std::shared_ptr<Data> data;
};

}  // namespace lumo
