#pragma once

#include <functional>
#include <string>
#include <vector>

namespace lumo::platform {

/// Opens alerts and the plug-in's own dialogs. It holds nothing, and alerts need no plug-in manager.
class UIManager {
 public:
  using Answer = std::function<void(bool)>;

  /// The handler gets the index of the button that was tapped.
  void showDialog(const std::string& title, const std::string& message, const std::vector<std::string>& buttons,
                  std::function<void(int)> handler) const;

  /// The handler runs once consent is given.
  void showConsentDialog(std::function<void()> handler = {}) const;

  /// Asks for an adult's year of birth. The handler runs once: with true if the gate was passed, else false.
  void ShowParentalDialog(Answer handler) const;
  void ShowParentalDialog(int /*num1*/, int /*num2*/, Answer handler) const { ShowParentalDialog(std::move(handler)); }

  /// Opens a web address in the browser once the parental gate is passed.
  void OpenBehindParentalGate(std::string url) const;

  void ShowRateUsWithFeedback(Answer handler) const;
  void ShowRateUsDialog(Answer handler, bool requestNative = false) const;

  /// Does nothing unless the message could be sent.
  void ShowFeedbackDialog() const;

  void SendEmail(const std::string& body, const std::string& subject, const std::string& sendTo) const;

  /// Gives Back to the dialog or advertisement in front, if there is one, as a phone would. Answers whether it did.
  static bool OnBack();
};

}  // namespace lumo::platform
