/*
 * Walks the game's content breadth first, from the listed scenes through the strings in their data
 * and the nodes found once a scene is open. Explorer queues a blueprint the first time it is
 * mentioned and records which component classes it uses. Check compares that census with all
 * scenes, templates and classes, and with the excuses in the settings.
 */
#include "dev/Census.h"

#include <deque>

#include "engine/assets/Assets.h"
#include "play/Room.h"
#include "play/Town.h"
#include "shell/storage/StorageManager.h"

namespace lumo::dev {
namespace {

class Explorer {
 public:
  explicit Explorer(play::Game& game) : game(game) {}

  Census Explore() {
    // Indexing creates an empty set for each class, which is how Check later sees the classes that
    // nothing uses.
    for (const TypeInfo* type : AllTypes()) census.users[WrittenName(*type)];
    for (int index = 0; !SceneNameAt(index).empty(); ++index) Mention(SceneNameAt(index));
    // The path is popped after the visit, as Visit holds a reference to it. Appending to a deque
    // leaves that reference valid.
    for (; !waiting.empty(); waiting.pop_front()) Visit(waiting.front());
    return census;
  }

 private:
  void Mention(const std::string& text) {
    // A string in the data does not say what it refers to, so it is tried as a path, a template
    // and a scene. What cannot be read is dropped, and `seen` ends circles of scenes that mention
    // each other.
    for (const std::string& path : {text, TemplatePath(text), ScenePath(text)}) {
      const bool isBlueprint = path.ends_with(kTemplateExtension) || path.ends_with(kSceneExtension);
      if (isBlueprint && Service<Assets>().Read(path) && seen.insert(path).second) waiting.push_back(path);
    }
  }

  void MentionAll(const Json& data) {
    if (data.IsString()) Mention(data.AsString());
    for (const Json& item : data.Items()) MentionAll(item);
    for (const auto& [key, value] : data.Members()) MentionAll(value);
  }

  void Use(const TypeInfo* type, const std::string& user) {
    // A use counts for the base classes too, up to but not including the one that has no base.
    for (; type && type->base; type = type->base) census.users[WrittenName(*type)].insert(user);
  }

  void Visit(const std::string& path) {
    for (const Json& node : Service<Assets>().ReadJson(path)["nodes"].Items()) {
      for (const Json& component : node["components"].Items()) {
        Use(FindType(component["type"].AsString()), path);
        MentionAll(component["fields"]);
      }
    }
    if (path.ends_with(kSceneExtension)) VisitLive(path.substr(0, path.size() - kSceneExtension.size()));
  }

  void VisitLive(const std::string& scene) {
    MentionAll(Service<Assets>().ReadJson(shell::StorageManager::ShippedPath(scene + ".json")));
    game.Restart();
    game.Open(scene);
    for (const Ref<Component>& component : FindAllOfType<Component>(Search::All)) {
      // Templates that code has placed appear in no scene file, so they are picked up from the
      // live nodes.
      Mention(component->GetNode().TemplateId());
      const bool isOwn = component->GetNode().GetScene() == &ActiveScene();
      // Components outside the active scene would turn up again under scene after scene, so they
      // are credited to a single one, the scene at index 1.
      if (isOwn || scene == SceneNameAt(1)) Use(&component->Type(), ScenePath(scene));
    }
    if (std::ranges::count(play::AllRooms(), scene) > 0) {
      census.rooms[scene] = {std::string(NameOf(play::IslandOf(scene))),
                             static_cast<int>(play::Room::Touchables().size())};
    }
  }

  play::Game& game;
  Census census;
  std::set<std::string> seen;
  std::deque<std::string> waiting;
};

}  // namespace

Census TakeCensus(play::Game& game) { return Explorer(game).Explore(); }

void Check(play::Game& game) {
  const Census census = TakeCensus(game);
  std::set<std::string> reached;
  // A scene counts as reached when it is recorded as a user of at least one class.
  for (const auto& [name, users] : census.users) reached.insert(users.begin(), users.end());
  for (const std::string& scene : Service<Assets>().List(kSceneExtension)) {
    if (reached.contains(ScenePath(scene))) continue;
    game.Restart();
    // Opened all the same, so that errors in an unreachable scene come to light too.
    game.Open(scene);
    ReportError("no child can reach the scene {}", scene);
  }
  // The result is dropped: the lookup is made for the errors it may report.
  for (const std::string& guid : Service<Assets>().List(kTemplateExtension)) FindTemplate(guid);

  const Json unplaced = Service<Assets>().ReadJson(kGameSettingsPath)["unplaced"];
  std::set<std::string> excused;
  for (const auto& [qualifiedName, reason] : unplaced.Members()) {
    const TypeInfo* const unused = FindType(qualifiedName);
    // An excuse covers the base classes as well, since a base used only by an unplaced class has
    // no user either.
    for (const TypeInfo* type = unused; type; type = type->base) excused.insert(WrittenName(*type));
    const std::string name = unused ? WrittenName(*unused) : std::string(qualifiedName);
    // An excuse that has become outdated is an error too, which keeps the list from growing stale.
    if (census.users.contains(name) && !census.users.at(name).empty())
      ReportError("{} is placed: take it off unplaced.yaml", name);
  }
  for (const auto& [name, users] : census.users) {
    if (!users.empty() || excused.contains(name)) continue;
    game.Restart();  // A run keeps only its first hundred errors.
    ReportError("nothing reachable uses {}: place it, or give the reason in unplaced.yaml", name);
  }
}

}  // namespace lumo::dev
