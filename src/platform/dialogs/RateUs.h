#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "shell/screens/UIScreen.h"

namespace lumo {
class Button;
class Image;
class Text;
}  // namespace lumo

namespace lumo::platform {

/// Asks for stars: many lead to the store page, few to the feedback form.
class RateUs : public shell::UIScreen {
  LUMO_COMPONENT(RateUs, shell::UIScreen, stars, hollowStar, ratedStar, submit, later, title, enabledColor, Star,
                 Submit, NotNow, Background)

 public:
  /// The handler gets true for a rating and false for any other verdict; it is not called without one.
  void SetButtonText(const std::string& titleText, const std::string& submitText, const std::string& notNowText,
                     std::function<void(bool)> onAnswer);

  void Star(int index);
  void Submit();
  void Rate();
  void Feedback();
  void NotNow() { OnBack(); }
  void Background() { OnBack(); }

  void Init() override { GetNode().SetActive(false); }
  void OnEnter(const Ref<UIScreen>& /*prev*/) override { GetNode().SetActive(true); }

 private:
  void Answer(bool rated);

  std::vector<Ref<Image>> stars;
  Sprite hollowStar;
  Sprite ratedStar;
  Ref<Button> submit;
  Ref<Button> later;
  Ref<Text> title;
  Color enabledColor = Color::FromBytes(29, 132, 83);

  int starsGiven = 0;
  std::function<void(bool)> handler;
};

}  // namespace lumo::platform
