#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Template.h"
#include "engine/ui/PointerArea.h"

namespace lumo {
class Text;
}

namespace lumo::shell {

/// Builds the credits' rich text.
class Section {
 public:
  Section& AddTitle(const std::string& title) { return Add("<b>" + title + "</b>").BR(); }
  Section& AddCategory(const std::string& category) { return Add("<size=60%>" + category + "<size=100%>").BR(); }
  Section& AddName(const std::string& name) { return Add(name).BR(); }
  Section& BR() { return Add("<br>"); }
  Section& Add(const std::string& custom) {
    output += custom;
    return *this;
  }
  const std::string& ToString() const { return output; }

 private:
  std::string output;
};

/// A column of credits that drifts upward for ever.
class Credits : public Component {
  LUMO_COMPONENT(Credits, Component, titleTemplate, title, categories)

 public:
  struct Category {
    LUMO_RECORD(Category, id, heading, names)
    std::string id;  // of the heading in the table of texts
    std::string heading;
    std::vector<std::string> names;
  };

  void Move(float dy) { GetNode().Translate(GetNode().Rotation() * Vec3(0, dy, 0)); }
  void OnDrag(float dy) { Move(dy); }

  void OnStart() override;
  void OnUpdate() override;

 private:
  Template<Text> titleTemplate;
  std::string title;
  std::vector<Category> categories;

  Ref<Text> label;
};

/// Lets one finger at a time drag the credits.
class CreditsScroller : public PointerArea {
  LUMO_COMPONENT(CreditsScroller, PointerArea, credits)

 public:
  void OnPointerDown(const PointerEventData& event) override;
  void OnDrag(const PointerEventData& event) override;
  void OnPointerUp(const PointerEventData& event) override;

 private:
  Ref<Credits> credits;

  std::optional<int> pId;
  float start = 0;  // the finger's latest height
};

}  // namespace lumo::shell
