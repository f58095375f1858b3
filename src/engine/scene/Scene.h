#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"

namespace lumo {

/// A loaded scene: the owner of its root objects.
class Scene final : public Object {
 public:
  explicit Scene(std::string name);
  ~Scene() override;

  const std::string& Name() const { return name; }
  std::vector<Ref<Node>> Roots() const;

 private:
  friend class Node;
  friend class World;

  std::string name;
  std::vector<std::unique_ptr<Node>> roots;
  bool unloading = false;
};

/// Whether the game has a scene of that name.
bool SceneExists(std::string_view name);

/// The name of the scene with that index in the game's scene list; empty if there is none.
std::string SceneNameAt(int index);

/// Loads a scene beside those that are loaded, and wakes its objects. The active scene stays. None if it is unknown.
Ref<Scene> LoadScene(std::string_view name);

/// Loads a scene in place of all others, at the end of this frame, and makes it the active one.
void SwitchToScene(std::string name);

/// Destroys the scene with its objects at the end of this frame.
void UnloadScene(Scene& scene);

/// The scene that gets new objects which have no parent.
Scene& ActiveScene();
void SetActiveScene(Scene& scene);

/// Makes the object a root that outlives every scene.
void KeepAcrossScenes(Node& node);

/// The root objects of all scenes, the lasting ones last.
std::vector<Ref<Node>> AllRoots();

/// The first active object with this name, or with this path as the end of its own.
Ref<Node> FindNode(std::string_view nameOrPath);

template <class T>
std::vector<Ref<T>> FindAllOfType(Search search = Search::Active) {
  std::vector<Ref<T>> found;
  for (const Ref<Node>& root : AllRoots()) {
    if (search == Search::Active && !root->IsActive()) continue;
    for (const Ref<T>& component : root->GetAllInChildren<T>(search)) found.push_back(component);
  }
  return found;
}

template <class T>
Ref<T> FindOfType(Search search = Search::Active) {
  for (const Ref<Node>& root : AllRoots()) {
    if (search == Search::Active && !root->IsActive()) continue;
    if (Ref<T> found = root->GetInChildren<T>(search)) return found;
  }
  return nullptr;
}

}  // namespace lumo
