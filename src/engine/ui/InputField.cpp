#include "engine/ui/InputField.h"

#include "engine/scene/Define.h"
#include "engine/ui/Text.h"

namespace lumo {
namespace {

constexpr float kBlinkTime = 1;  // seconds

bool ContinuesCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0U) == 0x80U; }

}  // namespace

LUMO_DEFINE(InputField);

Ref<InputField> InputField::Focused() { return InstanceOf<InputField>(); }

void InputField::Focus() { InstanceOf<InputField>() = this; }

void InputField::Blur() {
  if (Focused() == this) InstanceOf<InputField>() = nullptr;
}

void InputField::OnPointerDown(const PointerEventData& event) {
  Focus();
  PointerArea::OnPointerDown(event);
}

void InputField::OnDisable() {
  Blur();
  PointerArea::OnDisable();
}

void InputField::OnUpdate() {
  PointerArea::OnUpdate();
  const Input& input = Service<Input>();
  if (input.PointerCount() > 0 && !IsEntered()) Blur();
  if (Focused() == this && !input.TypedText().empty()) {
    for (const char byte : input.TypedText()) Edit(byte);
    edited.Raise();
  }
  Show();
}

void InputField::Edit(char byte) {
  if (byte == '\b') {
    while (!text.empty() && ContinuesCharacter(text.back())) text.pop_back();
    if (!text.empty()) text.pop_back();
    return;
  }
  if (byte == '\n' && !multiline) return Blur();
  if (!ContinuesCharacter(byte)) isRefusing = std::ssize(DecodeUtf8(text)) >= maxLength;
  if (!isRefusing) text.push_back(byte);
}

void InputField::Show() {
  const bool isFocused = Focused() == this;
  label->richText = false;
  label->text = text;
  if (placeholder) placeholder->SetActive(text.empty() && !isFocused);
  if (!caret) return;
  // A line break at the end makes no line until something stands on it.
  if (text.ends_with('\n')) label->text += ' ';
  caret->SetActive(isFocused && Repeat(GameTime(), kBlinkTime) < kBlinkTime / 2);
  caret->SetLocalPosition(Vec3(label->EndPoint(), 0));
}

}  // namespace lumo
