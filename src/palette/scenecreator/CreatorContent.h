#pragma once

#include "palette/StripScroll.h"
#include "palette/scenecreator/SceneCreatorDB.h"

namespace lumo::palette {

/// The strip in the decoration drawer: a row of previews to scroll, and to pull real things out of.
class CreatorContent : public Component {
  LUMO_COMPONENT(CreatorContent, Component, restLine, zOrder)

 public:
  static constexpr float DRAG_THRESHOLD = 2;  // how far up a finger pulls something out

  /// Replaces the row. The previews come one a frame.
  void SetWrappers(SceneCreatorDB::Wrappers items);
  void IUpdate();

  Ref<core::IObject> OnPointerDown(Vec2 worldPoint, int pointerId);
  Ref<core::IObject> OnPointerDrag(Vec2 worldPoint, int pointerId);
  Ref<core::IObject> OnPointerUp(Vec2 worldPoint, int pointerId);

  /// Answers whether a wallpaper or a floor was under the point, and has been laid.
  bool OnTap(Vec2 worldPoint) const;

  void OnDisable() override { scroll.Free(); }

  Ref<core::IObject> palette;

 private:
  Routine LoadObjectsAsyc();
  void UpdatePositions();
  Ref<PaletteWrapper> WrapperAt(Vec2 worldPoint) const;
  Vec2 InDrawer(Vec2 worldPoint) const;

  float restLine = 0;  // on which the previews stand
  float zOrder = -1;

  SceneCreatorDB::Wrappers wrappers;
  RoutineHandle loading;
  StripScroll scroll;
  ScrollLimits limits;
  Ref<PaletteWrapper> dragWrapper;
};

}  // namespace lumo::palette
