// xml_node.h: a node of an XML document (element, text, attribute, declaration ...) as a small
// handle, with navigation, path selection and building. The document itself (loading and saving) is
// in xml_document.h. A node keeps its document alive, so a node taken from a document that has since
// been replaced by a new load still works.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

namespace platform::xml {

enum class NodeType { Null, Document, Element, Text, CData, Comment, ProcessingInstruction, Declaration, Doctype, Attribute };

struct AttributeValue {
  std::string name;
  std::string value;
};

class Node;

// The outcome of a path selection: the nodes found (in document order), or the reason why the path
// could not be evaluated (then `nodes` is empty).
struct Selection {
  std::vector<Node> nodes;
  std::optional<std::string> error;
};

class Node {
 public:
  Node() = default;  // the empty node ("not found")

  bool empty() const { return type() == NodeType::Null; }
  explicit operator bool() const { return !empty(); }
  NodeType type() const;
  bool is_element() const { return type() == NodeType::Element; }

  // The element's or attribute's name; the target of a processing instruction; empty for text.
  std::string name() const;
  // The node value: the text of a text, CDATA or comment node, the value of an attribute, the content
  // of a processing instruction or declaration (its settings as text); empty for an element.
  std::string value() const;
  // The text of an element: all text below it, concatenated in document order. For a text or
  // attribute node its value.
  std::string text() const;
  // Only the element's own text children, concatenated (an element holding both a value and child
  // elements gives its value without the children's texts).
  std::string own_text() const;

  Node parent() const;
  Node first_child() const;
  Node next_sibling() const;
  std::vector<Node> children() const;
  std::size_t child_count() const;
  bool has_children() const { return child_count() > 0; }

  std::size_t attribute_count() const;
  std::optional<std::string> attribute(std::string_view name) const;
  // Attributes counted from 0 in document order; nullopt past the last one.
  std::optional<AttributeValue> attribute_at(std::size_t index) const;

  // XPath 1.0 evaluated with this node as the context node ("//Building/Volume", "Zones/Zone1").
  [[nodiscard]] Selection select_nodes(std::string_view path) const;
  // The first node in document order that the path selects; empty node when it selects nothing or
  // cannot be evaluated (`error` then tells which).
  [[nodiscard]] Node select_single_node(std::string_view path, std::string* error = nullptr) const;

  // Building. A name that is not a valid XML name, or a node that cannot hold children, gives
  // nullopt / false and changes nothing.
  [[nodiscard]] std::optional<Node> append_element(std::string_view name);
  [[nodiscard]] std::optional<Node> append_text(std::string_view text);
  [[nodiscard]] bool set_attribute(std::string_view name, std::string_view value);
  // Replaces the element's content by one text node (an empty text leaves it empty).
  [[nodiscard]] bool set_text(std::string_view text);
  [[nodiscard]] bool remove_child(const Node& child);

  bool operator==(const Node& other) const { return node_ == other.node_ && attr_ == other.attr_; }

  // End of public API. Implementation details follow.
  Node(std::shared_ptr<pugi::xml_document> doc, pugi::xml_node node, pugi::xml_attribute attr = {})
      : doc_(std::move(doc)), node_(node), attr_(attr) {}
  pugi::xml_node raw() const { return node_; }

 private:
  std::shared_ptr<pugi::xml_document> doc_;
  pugi::xml_node node_;
  pugi::xml_attribute attr_;  // set for attribute nodes; node_ is then the owning element
};

// True for a name that may stand as an element or attribute name.
bool is_valid_name(std::string_view name);

}  // namespace platform::xml
