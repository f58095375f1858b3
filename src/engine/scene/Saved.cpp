/*
 * Turns a component's saved fields into a JSON record and back, driven by the SavedFieldInfo list
 * of its type. Writing converts each field through its FieldType and then shapes the result by the
 * field's form: plain value, text or separate colour channels. Reading undoes that shape, checks
 * the value against the field's kind, clamps or normalises it, and only then lets the FieldType
 * store it. A value that fails the check is logged and leaves its field alone, so one bad entry
 * doesn't stop the rest.
 */
#include "engine/scene/Saved.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Define.h"
#include "engine/system/Log.h"

namespace lumo {
namespace {

constexpr std::string_view kChannels[] = {"R", "G", "B", "A"};

// Numbers in text count too, since SavedAs::Text writes them that way. The NaN default makes text
// that yields no number fail the finite test.
bool IsNumber(const Json& value) {
  if (!value.IsNumber() && !value.IsString()) return false;
  const double number = value.AsDouble(std::nan(""));
  return std::isfinite(number);
}

/// Whether a value read from a file can stand for a field of that type.
bool Fits(const FieldType& type, const Json& value) {
  switch (type.kind) {
    case FieldKind::Bool:
      return value.IsBool() || IsNumber(value) || value.AsString() == "true" || value.AsString() == "false";
    case FieldKind::Int:
    case FieldKind::Float:
    case FieldKind::Enum:
      return IsNumber(value);
    case FieldKind::String:
    case FieldKind::Template:
      return value.IsString();
    case FieldKind::Vec2:
    case FieldKind::Vec3:
    case FieldKind::Color:
    case FieldKind::Rect: {
      // Vec3 and Color need three numbers, so a colour may come without alpha. Longer arrays pass
      // as well.
      const int least = type.kind == FieldKind::Vec2 ? 2 : type.kind == FieldKind::Rect ? 4 : 3;
      if (!value.IsArray() || value.Size() < least) return false;
      return std::ranges::all_of(value.Items(), [](const Json& item) { return item.IsNumber() && item.IsFinite(); });
    }
    case FieldKind::List:
      return value.IsArray() && (!type.element || std::ranges::all_of(value.Items(), [&](const Json& item) {
               return Fits(type.element(), item);
             }));
    case FieldKind::Map:
    case FieldKind::Record:
      return value.IsObject();
    case FieldKind::Json:
      return true;
    default:
      return false;
  }
}

/// The least and greatest a saved number may be, for this owner.
std::pair<double, double> BoundsOf(const SavedFieldInfo& field, const Component& owner) {
  double lowest = field.lowest;
  double highest = field.highest;
  // Keeps the clamped number within what the field's type can hold, so that narrowing it
  // afterwards can't overflow.
  if (field.type->kind == FieldKind::Int || field.type->kind == FieldKind::Enum) {
    lowest = std::max(lowest, static_cast<double>(std::numeric_limits<int>::min()));
    highest = std::min(highest, static_cast<double>(std::numeric_limits<int>::max()));
  } else if (field.type->kind == FieldKind::Float) {
    lowest = std::max(lowest, static_cast<double>(std::numeric_limits<float>::lowest()));
    highest = std::min(highest, static_cast<double>(std::numeric_limits<float>::max()));
  }
  // The limit from below is exclusive and depends on the owner: if it answers 5, the greatest
  // value is 4.
  if (field.below) highest = std::min(highest, field.below(&owner) - 1);
  // With lowest 0 and a limit of 0, highest would be -1; raising it to 0 keeps the pair in the
  // order that std::clamp requires.
  return {lowest, std::max(lowest, highest)};
}

bool IsNumeric(FieldKind kind) { return kind == FieldKind::Int || kind == FieldKind::Float || kind == FieldKind::Enum; }

Json AsText(const Json& value) {
  if (value.IsBool()) return Json(value.AsBool() ? "1" : "0");
  if (value.IsNumber()) return Json(fmt::format("{}", value.AsDouble()));
  return value;
}

Json ReadChannels(const Json& record, Color current) {
  float* channels[] = {&current.r, &current.g, &current.b, &current.a};
  // A channel that is missing or isn't a number keeps its current value, so a record with only G
  // changes only green.
  for (int i = 0; i < 4; ++i) {
    const Json channel = record[kChannels[i]];
    if (IsNumber(channel)) *channels[i] = std::clamp(channel.AsFloat(), 0.0F, 1.0F);
  }
  return Json(current);
}

void Complain(const Component& owner, const SavedFieldInfo& field, const Json& value) {
  LogWarning("{} \"{}\": skipped a damaged saved {} ({})", owner.Type().name, owner.Name(), field.key,
             value.Dump().substr(0, 80));
}

}  // namespace

void WriteSavedFields(const Component& component, Json& record) {
  for (const SavedFieldInfo& field : component.Type().saved) {
    const Json value = field.type->write(field.address(const_cast<Component*>(&component)));
    if (field.form == SavedAs::Channels) {
      const Color color = value.AsColor();
      const float channels[] = {color.r, color.g, color.b, color.a};
      // Channels go straight into the record under R, G, B and A; field.key isn't used for them.
      for (int i = 0; i < 4; ++i) record.Set(kChannels[i], fmt::format("{}", channels[i]));
    } else {
      record.Set(field.key, field.form == SavedAs::Text ? AsText(value) : value);
    }
  }
}

void ReadSavedFields(Component& component, const Json& record) {
  if (!record.IsObject()) return;
  for (const SavedFieldInfo& field : component.Type().saved) {
    void* address = field.address(&component);
    Json value = record[field.key];
    if (field.form == SavedAs::Channels) {
      // Without this test, a record with no channels would still write the current colour back,
      // clamped to 0..1.
      if (std::ranges::none_of(kChannels, [&](std::string_view key) { return record.Has(key); })) continue;
      value = ReadChannels(record, field.type->write(address).AsColor());
    }
    if (value.IsNull()) continue;
    if (!Fits(*field.type, value)) {
      Complain(component, field, value);
      continue;
    }
    if (IsNumeric(field.type->kind)) {
      const auto [lowest, highest] = BoundsOf(field, component);
      // Numeric text becomes a real number here too: with bounds 0 to 10, "12" is stored as 10.
      value = Json(std::clamp(value.AsDouble(), lowest, highest));
    } else if (field.type->kind == FieldKind::Bool && value.IsString()) {
      // Fits has left only "true", "false" and numeric text, so "0" gives false and "2" gives
      // true.
      value = Json(value.AsString() == "true" || (value.AsString() != "false" && value.AsDouble() != 0));
    } else if (field.type->kind == FieldKind::Bool && value.IsNumber()) {
      value = Json(value.AsDouble() != 0);
    }
    field.type->read(address, value, Linker());
  }
}

}  // namespace lumo
