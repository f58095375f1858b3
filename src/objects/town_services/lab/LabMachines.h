#pragma once

#include <vector>

#include "core/entities/IOSimple.h"
#include "engine/render/Sprite.h"

namespace lumo {
class SpriteRenderer;
}

namespace lumo::services {

class IOBeaker;
class IOFlask;
class IOLiquidFiller;

/// The distilling stand. When the last beaker of its chain is full, the flask on the stand fills with a many-coloured
/// solution and the beakers empty.
class IOApparatusExperiment : public core::IObject {
  LUMO_COMPONENT(IOApparatusExperiment, IObject, colors, beakers, multiColorSprite, restPoint,
                 holds(GetNode, "children"))

 public:
  static constexpr int kLastBeaker = 4;
  static constexpr float kFillTime = 10;  // seconds

  void Init() override;
  bool OnHandleInteractee(IObject& interactee) override;
  void OnChildRemoved(IEntity& child) override;
  void OnSlotRestored(const SlotInfo& slot, IObject& thing) override;
  void IUpdate() override;

  Routine FillSolutionInFlask();
  Color SelectRandomColor() const;

  std::vector<Color> colors;
  std::vector<Ref<IOBeaker>> beakers;
  Sprite multiColorSprite;
  Vec3 restPoint{0, 0, -0.1F};
  Ref<IOFlask> child;

 private:
  void Forget();

  RoutineHandle filling;
};

/// The experiment machine: a flask poured into it mixes colours in its tube and bowl, and its animation brings out a
/// toy of the colour drawn.
class IOExperimentMachine : public core::IObject {
  LUMO_COMPONENT(IOExperimentMachine, IObject, liquidColors, tubeliquid, bowlLiquid, toysList, content,
                 toyAppearedSound, thermometerSound, SpawnRandomToy, holds(content, "children"))

 public:
  void Init() override;
  void OnChildRemoved(IEntity& child) override;

  void BeginExperiment(IOLiquidFiller& filler, Color color);
  Routine CheckIfLiquidPoured(Ref<IOLiquidFiller> filler, Color color);
  void StopCheckingLIquidPoured() { watching.Stop(); }
  Routine ResetColor();

  /// The toy of the colour drawn comes out. The machine's animation calls this.
  void SpawnRandomToy();

  std::vector<Color> liquidColors;
  Ref<SpriteRenderer> tubeliquid;
  Ref<SpriteRenderer> bowlLiquid;
  std::vector<Template<core::IOSimple>> toysList;  // one for each of `liquidColors`
  Ref<Node> content;
  Sound toyAppearedSound;
  Sound thermometerSound;
  Color newColor = kWhite;
  int randomIndex = 0;

 private:
  Ref<Animator> animator;
  RoutineHandle watching;
  RoutineHandle resetting;
};

}  // namespace lumo::services
