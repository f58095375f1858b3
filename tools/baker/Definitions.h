#pragma once

#include <map>
#include <string>
#include <vector>

#include "baker/Yaml.h"

namespace lumo {
struct TypeInfo;
}

namespace lumo::baker {

class Sources;
struct Definition;

/// A value together with the template or scene in whose text it stands.
struct Written {
  Yaml value;
  const Definition* in = nullptr;
};

/// A component as the text gives it, inherited fields included.
struct ComponentText {
  const TypeInfo* type;
  std::string copy;  // "#2" for a second one of its class
  Place place;
  Yaml fields;
};

/// An object as the text gives it, with all that it inherits. Names in it are not yet looked up.
struct ObjectText {
  /// The key without a "#2".
  std::string Name() const { return key.substr(0, key.find('#')); }
  Yaml operator[](std::string_view property) const;
  bool IsRootOf(const Definition* definition) const;

  std::string key;
  Place place;
  const Definition* like = nullptr;
  std::vector<const Definition*> rootOf;  // those it is `like`, however indirectly, and for a root its own
  std::vector<Written> layers;            // each text laid over `like`, oldest first
  std::vector<Written> sprites;           // the last one shows; parts drawn on an earlier one keep their place
  Written mark;
  const Definition* colliderIn = nullptr;  // where the collider's own `mark` was written
  std::map<std::string, Yaml, std::less<>> properties;
  std::vector<ComponentText> components;
  std::vector<ObjectText> children;
};

/// A template or a scene.
struct Definition {
  const std::string& Package() const { return key.Where().file->package; }
  bool Contains(const Place& place) const;

  std::string guid;  // a scene's is its name
  bool isScene = false;
  Yaml key, text;
  int endLine = 0;
  int generation = 0;  // above that of every template it uses
  ObjectText root;
  std::vector<ObjectText> beside;
  std::vector<ObjectText> items;
};

/// Every template and scene of the content, with inheritance and nesting worked out.
class Definitions {
 public:
  void Read(const Sources& sources, Mistakes& mistakes);

  /// What a template's name stands for in the file where it was written.
  const Definition& FindTemplate(const Yaml& name) const;

  std::map<std::string, Definition> templates;  // by GUID
  std::map<std::string, Definition> scenes;     // by name
};

}  // namespace lumo::baker
