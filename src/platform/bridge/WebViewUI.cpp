/*
 * Shows and hides the web view's backdrop; the close button only sets a flag, which OnUpdate turns
 * into the closed event.
 */
#include "platform/bridge/WebViewUI.h"

#include "engine/scene/Define.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"

namespace lumo::platform {

LUMO_DEFINE(WebViewUI);

void WebViewUI::OnCreate() {
  webPanel = panel.Instantiate({.parent = FindNode("Canvas"), .active = false});
  webPanel->GetInChildren<Button>(Search::All)->onClick = {GetNode(), "CloseWebView"};
}

void WebViewUI::OnUpdate() {
  // Cleared as it is read, so several taps before one update raise one event.
  if (!std::exchange(webViewClose, false)) return;
  webPanel->SetActive(false);
  webViewClosed.Raise(true);
}

}  // namespace lumo::platform
