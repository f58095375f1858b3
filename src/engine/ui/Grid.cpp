#include "engine/ui/Grid.h"

#include "engine/scene/Define.h"

namespace lumo {

LUMO_DEFINE(Grid);

Rect Grid::Box() const {
  const int count = static_cast<int>(Shown().size());
  const int across = ColumnsFor(count);
  return Rect::Around(Vec2(0), cell * Vec2(across, (count + across - 1) / across));
}

void Grid::Arrange() {
  const std::vector<Ref<Node>> shown = Shown();
  const int count = static_cast<int>(shown.size());
  const int across = ColumnsFor(count);
  const Vec2 first = (Box().Size() - cell) * Vec2(-0.5F, 0.5F);
  for (int i = 0; i < count; ++i) {
    const Vec3 place(first + cell * Vec2(i % across, -(i / across)), shown[i]->LocalPosition().z);
    if (place != shown[i]->LocalPosition()) shown[i]->SetLocalPosition(place);
  }
}

std::vector<Ref<Node>> Grid::Shown() const {
  std::vector<Ref<Node>> shown = GetNode().Children();
  std::erase_if(shown, [](const Ref<Node>& child) { return !child->IsActiveSelf() || child->IsDoomed(); });
  return shown;
}

}  // namespace lumo
