#include <map>

#include "core/entities/IObject.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Template.h"
#include "support/GameTest.h"

namespace lumo::core {
namespace {

/// Every class that declares saved fields, once, on the first template that has it.
std::map<const TypeInfo*, std::string> SavedClasses() {
  std::map<const TypeInfo*, std::string> found;
  for (const std::string& guid : Service<Assets>().List(kTemplateExtension)) {
    const Ref<Node> root = FindTemplate(guid);
    const Ref<IObject> object = root->Get<IObject>();
    if (!object || object->Keeper() != SavedBy::Room) continue;
    for (const Ref<IEntity>& entity : root->GetAllInChildren<IEntity>(Search::All)) {
      if (!entity->Type().saved.empty()) found.try_emplace(&entity->Type(), guid);
    }
  }
  return found;
}

/// The values that a damaged or hand-edited file may hold in place of a field's.
const Json kDamaged[] = {
    Json(),      Json::Object({{"x", 1}}),        Json::Array({Json("a"), Json::Object()}), Json(1e30), Json(-1e30),
    Json("nan"), Json(std::string(100'000, '7')),
};

struct SavedRecords : GameTest {
  SavedRecords() : GameTest("Apartment_Kitchen") {}

  /// The entity of that class in a fresh copy of the template.
  IEntity& Fresh(const std::string& guid, const TypeInfo& type) {
    Node& copy = room.Spawn(guid, {30, -6});
    spawned.emplace_back(copy);
    game.Step();
    for (const Ref<IEntity>& entity : copy.GetAllInChildren<IEntity>(Search::All)) {
      if (&entity->Type() == &type) return *entity;
    }
    throw std::logic_error("no such entity");
  }

  /// The copies of the classes tried before go, so that none takes in or uses up the next class's copies, which lie
  /// in the same place: a mixer or a pot would swallow a food.
  void ClearSpawned() {
    for (const Ref<Node>& copy : spawned) {
      if (copy) copy->Destroy();
    }
    spawned.clear();
    game.Step();
  }

  std::vector<Ref<Node>> spawned;

  static Json SavedPart(const IEntity& entity, const Json& record) {
    Json fields = Json::Object();
    for (const SavedFieldInfo& field : entity.Type().saved) {
      for (const std::string_view key : field.form == SavedAs::Channels
                                            ? std::vector<std::string_view>{"R", "G", "B", "A"}
                                            : std::vector<std::string_view>{field.key}) {
        fields.Set(key, record[key]);
      }
    }
    return fields;
  }
};

TEST_F(SavedRecords, EveryDeclaredFieldBearsDamageAndComesBackAsItWasWritten) {
  const auto classes = SavedClasses();
  ASSERT_GT(classes.size(), 3U);
  for (const auto& [type, guid] : classes) {
    ClearSpawned();
    IEntity& original = Fresh(guid, *type);
    const Json written = original.Record();
    if (written.IsNull()) continue;  // what is never kept by itself, such as a bubble that bursts

    // What one copy wrote, another reads, and then writes the same; but for what each visit chooses anew, such as a
    // dancer's next dance, on which two fresh copies differ.
    IEntity& copy = Fresh(guid, *type);
    const Json fresh = SavedPart(copy, copy.Record());
    copy.Restore(written);
    game.Step();
    const Json again = SavedPart(copy, copy.Record());
    for (const auto& [key, value] : SavedPart(original, written).Members()) {
      if (fresh[key].Dump() != value.Dump()) continue;
      EXPECT_EQ(again[key].Dump(), value.Dump()) << type->name << "." << key;
    }

    for (const SavedFieldInfo& field : type->saved) {
      for (const Json& damaged : kDamaged) {
        Json record = written.Clone();
        if (field.form == SavedAs::Channels) {
          for (const char* channel : {"R", "G", "B", "A"}) record.Set(channel, damaged);
        } else {
          record.Set(field.key, damaged);
        }
        IEntity& target = Fresh(guid, *type);
        target.Restore(record);
        game.Step(2);
        const Json after = target.Record();
        // Whatever was read stands within its bounds, so it writes out as something a file may hold again.
        EXPECT_TRUE(after.IsFinite()) << type->name << "." << field.key << " = " << damaged.Dump().substr(0, 40);
        EXPECT_THAT(game.TakeErrors(), testing::IsEmpty())
            << type->name << "." << field.key << " = " << damaged.Dump().substr(0, 40);
        target.GetNode().Destroy();
      }
      // And with the field missing altogether.
      Json record = Json::Object();
      for (const auto& [key, value] : written.Members()) {
        if (key != field.key) record.Set(key, value);
      }
      Fresh(guid, *type).Restore(record);
      game.Step();
    }
    original.GetNode().Destroy();
    copy.GetNode().Destroy();
    game.Step();
  }
}

}  // namespace
}  // namespace lumo::core
