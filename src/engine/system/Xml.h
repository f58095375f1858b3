#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lumo {

/// An XML document, read for the attributes of its elements. It defines no entities and never opens another file.
class Xml {
 public:
  struct Element {
    /// Empty if the element has no such attribute.
    std::string_view operator[](std::string_view name) const;

    std::map<std::string, std::string, std::less<>> attributes;
  };

  /// None if the text is not well-formed.
  static std::optional<Xml> Parse(std::string_view text);

  /// The elements at a path from the root, such as "LOAD/Icon/Bottom", in document order.
  std::vector<Element> Select(std::string_view path) const;

 private:
  std::multimap<std::string, Element, std::less<>> elements;  // by path
};

}  // namespace lumo
