/*
 * Flattens an XML document into a multimap from slash-separated paths to attributes, which Select
 * looks up; the strings are copied out, as the pugixml document dies when Parse returns.
 */
#include "engine/system/Xml.h"

#include <pugixml.hpp>

namespace lumo {
namespace {

constexpr size_t kLongestPath = 256;

/// Returns false for a document nested so deep that it can only be meant to do harm.
template <class Elements>
bool Collect(pugi::xml_node parent, const std::string& prefix, Elements& elements) {
  for (pugi::xml_node node : parent.children()) {
    if (node.type() != pugi::node_element) continue;
    const std::string path = prefix + node.name();
    // Each level adds a name and a slash, so this bounds the recursion too: one-letter names get
    // at most 128 levels deep. Parse then gives up the whole document.
    if (path.size() > kLongestPath) return false;
    Xml::Element& element = elements.emplace(path, Xml::Element{})->second;
    for (pugi::xml_attribute attribute : node.attributes()) element.attributes[attribute.name()] = attribute.value();
    if (!Collect(node, path + "/", elements)) return false;
  }
  return true;
}

}  // namespace

std::string_view Xml::Element::operator[](std::string_view name) const {
  const auto found = attributes.find(name);
  // The view points into this element's map and lasts no longer than the entry does.
  return found == attributes.end() ? std::string_view() : found->second;
}

std::optional<Xml> Xml::Parse(std::string_view text) {
  pugi::xml_document document;
  Xml xml;
  if (!document.load_buffer(text.data(), text.size()) || !Collect(document, "", xml.elements)) return std::nullopt;
  return xml;
}

std::vector<Xml::Element> Xml::Select(std::string_view path) const {
  std::vector<Element> selected;
  // A multimap keeps equal keys in the order of their insertion, hence the document order.
  for (auto [entry, end] = elements.equal_range(path); entry != end; ++entry) selected.push_back(entry->second);
  return selected;
}

}  // namespace lumo
