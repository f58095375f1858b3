/*
 * Looks up textId once, on start, and overwrites the text of the Text component that the object
 * must carry.
 */
#include "platform/LocalizedText.h"

#include "engine/scene/Define.h"
#include "engine/ui/Text.h"
#include "platform/LocalizationManager.h"

namespace lumo::platform {

LUMO_DEFINE(LocalizedText);

void LocalizedText::OnStart() {
  Text& label = *Get<Text>();
  label.text = Localized(textId, label.text);
}

}  // namespace lumo::platform
