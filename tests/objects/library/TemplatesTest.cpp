#include "engine/assets/Assets.h"
#include "engine/scene/Template.h"
#include "objects/library/food/IOEatableItem.h"
#include "objects/library/gifts/NewGift.h"
#include "support/GameTest.h"

namespace lumo::library {
namespace {

using Templates = GameTest;

/// What play makes must not come back where it was made once it is eaten.
TEST_F(Templates, EveryFoodThatPlayMakesIsUsedUpWhenEaten) {
  game.Launch();
  std::set<std::string> made;
  const auto note = [&](const auto& templates) {
    for (const auto& each : templates) made.insert(each.Guid());
  };
  for (const std::string& guid : Service<Assets>().List(kTemplateExtension)) {
    const Ref<Node> root = FindTemplate(guid);
    for (const Ref<IOEatableAdvanced>& food : root->GetAllInChildren<IOEatableAdvanced>(Search::All)) {
      note(food->processedEatable);
      note(std::array{food->cuttedPrefab, food->preparedEatablePrefab});
    }
    for (const Ref<NewGift>& box : root->GetAllInChildren<NewGift>(Search::All)) note(box->gift);
  }
  made.erase("");
  ASSERT_FALSE(made.empty());
  for (const std::string& guid : made) {
    const Ref<IOEatableAdvanced> food = Template<IOEatableAdvanced>(guid).Get();
    if (food) EXPECT_TRUE(food->spawnable) << guid;
  }
}

/// A wrapper hands on null for a part that it has no record of.
TEST_F(Templates, EveryObjectTakesAnEmptyRecord) {
  game.Open("Apartment_Kitchen");
  int tried = 0;
  for (const std::string& guid : Service<Assets>().List(kTemplateExtension)) {
    const Ref<Node> root = FindTemplate(guid);
    if (!root->Get<core::IObject>() || root->Get<core::IObject>()->Keeper() != core::SavedBy::Room) continue;
    Node& copy = room.Spawn(guid, {30, -6});
    // Some are parts that need the rest of their object; what they report alone is not the record's doing.
    game.TakeErrors();
    for (const Ref<core::IEntity>& entity : copy.GetAllInChildren<core::IEntity>(Search::All)) {
      EXPECT_NO_THROW(entity->Restore(Json::Object())) << guid;
      ++tried;
    }
    game.Step(2);
    EXPECT_THAT(game.TakeErrors(), testing::IsEmpty()) << guid;
    copy.Destroy();
    game.Step();
    game.TakeErrors();
  }
  EXPECT_GT(tried, 100);
}

}  // namespace
}  // namespace lumo::library
