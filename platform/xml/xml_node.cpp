// xml_node.cpp: navigation, path selection and building of nodes over pugixml.
#include "platform/xml/xml_node.h"

#include <cctype>
#include <string>

namespace platform::xml {
namespace {

// An empty pugixml node has the type node_null and so ends in the default branch.
NodeType type_of(pugi::xml_node_type t) {
  switch (t) {
    case pugi::node_document: return NodeType::Document;
    case pugi::node_element: return NodeType::Element;
    case pugi::node_pcdata: return NodeType::Text;
    case pugi::node_cdata: return NodeType::CData;
    case pugi::node_comment: return NodeType::Comment;
    case pugi::node_pi: return NodeType::ProcessingInstruction;
    case pugi::node_declaration: return NodeType::Declaration;
    case pugi::node_doctype: return NodeType::Doctype;
    default: return NodeType::Null;
  }
}

// The settings of a declaration as text: version="1.0" encoding="UTF-8".
std::string declaration_text(pugi::xml_node decl) {
  std::string out;
  for (pugi::xml_attribute a : decl.attributes()) {
    if (!out.empty()) out += ' ';
    out += a.name();
    out += "=\"";
    out += a.value();
    out += '"';
  }
  return out;
}

// Goes through the tree depth first, so text comes out in document order: <a>x<b>y</b>z</a> gives
// "xyz". Comments and processing instructions add nothing.
void collect_text(pugi::xml_node n, std::string& out) {
  for (pugi::xml_node c : n.children()) {
    if (c.type() == pugi::node_pcdata || c.type() == pugi::node_cdata) {
      out += c.value();
    } else if (c.type() == pugi::node_element) {
      collect_text(c, out);
    }
  }
}

// Bytes from 0x80 up pass without decoding, which admits accented UTF-8 letters. That test stands
// first, so isalpha sees ASCII only; the unsigned parameter matters because isalpha is undefined
// for negative values.
bool is_name_start(unsigned char c) { return c >= 0x80 || c == '_' || c == ':' || std::isalpha(c); }
bool is_name_char(unsigned char c) { return is_name_start(c) || std::isdigit(c) || c == '-' || c == '.'; }

}  // namespace

// "a-1" passes, while "-a" and "1a" fail on their first character, where digits, "-" and "." are
// not allowed.
bool is_valid_name(std::string_view name) {
  if (name.empty() || !is_name_start(static_cast<unsigned char>(name.front()))) return false;
  for (char c : name) {
    if (!is_name_char(static_cast<unsigned char>(c))) return false;
  }
  return true;
}

NodeType Node::type() const {
  // A Node for an attribute also holds the owning element in node_. The attribute therefore has to
  // be tested first, here and in the other methods, or the answer would describe the element.
  if (attr_) return NodeType::Attribute;
  return type_of(node_.type());
}

std::string Node::name() const {
  if (attr_) return attr_.name();
  if (node_.type() == pugi::node_declaration) return "xml";
  return node_.name();
}

std::string Node::value() const {
  if (attr_) return attr_.value();
  // pugixml keeps the settings of a declaration as attributes and leaves its value empty, so the
  // text is put together from them.
  if (node_.type() == pugi::node_declaration) return declaration_text(node_);
  return node_.value();
}

std::string Node::text() const {
  if (attr_) return attr_.value();
  if (node_.type() != pugi::node_element && node_.type() != pugi::node_document) return node_.value();
  std::string out;
  collect_text(node_, out);
  return out;
}

// Unlike text(), this does not go down into child elements: <a>x<b>y</b>z</a> gives "xz".
std::string Node::own_text() const {
  if (attr_ || node_.type() != pugi::node_element) return text();
  std::string out;
  for (pugi::xml_node c : node_.children()) {
    if (c.type() == pugi::node_pcdata || c.type() == pugi::node_cdata) out += c.value();
  }
  return out;
}

Node Node::parent() const {
  // A pugixml attribute does not know its element, so the parent is the one stored beside it.
  if (attr_) return Node(doc_, node_);
  if (!node_.parent()) return {};
  return Node(doc_, node_.parent());
}

Node Node::first_child() const {
  if (attr_ || !node_.first_child()) return {};
  return Node(doc_, node_.first_child());
}

Node Node::next_sibling() const {
  if (attr_) {
    // The siblings of an attribute are the other attributes of its element, not child nodes.
    pugi::xml_attribute next = attr_.next_attribute();
    return next ? Node(doc_, node_, next) : Node();
  }
  if (!node_.next_sibling()) return {};
  return Node(doc_, node_.next_sibling());
}

std::vector<Node> Node::children() const {
  std::vector<Node> out;
  if (attr_) return out;
  for (pugi::xml_node c : node_.children()) out.emplace_back(doc_, c);
  return out;
}

std::size_t Node::child_count() const {
  if (attr_) return 0;
  std::size_t n = 0;
  for (pugi::xml_node c = node_.first_child(); c; c = c.next_sibling()) ++n;
  return n;
}

std::size_t Node::attribute_count() const {
  if (attr_ || node_.type() != pugi::node_element) return 0;
  std::size_t n = 0;
  for (pugi::xml_attribute a = node_.first_attribute(); a; a = a.next_attribute()) ++n;
  return n;
}

// An attribute that is present but empty gives an empty string; nullopt means it is absent.
std::optional<std::string> Node::attribute(std::string_view name) const {
  if (attr_ || node_.type() != pugi::node_element) return std::nullopt;
  for (pugi::xml_attribute a : node_.attributes()) {
    if (name == a.name()) return std::string(a.value());
  }
  return std::nullopt;
}

std::optional<AttributeValue> Node::attribute_at(std::size_t index) const {
  if (attr_ || node_.type() != pugi::node_element) return std::nullopt;
  pugi::xml_attribute a = node_.first_attribute();
  // Each call walks from the first attribute, so reading all of them by index costs quadratic
  // time. With two attributes, index 2 steps past the last one and gives nullopt.
  for (std::size_t i = 0; a && i < index; ++i) a = a.next_attribute();
  if (!a) return std::nullopt;
  return AttributeValue{a.name(), a.value()};
}

// Path errors are returned in `error`, not thrown. No match is not an error: it leaves both
// `nodes` and `error` empty.
Selection Node::select_nodes(std::string_view path) const {
  Selection out;
  if (empty()) {
    out.error = "no context node";
    return out;
  }
  try {
    // The constructor throws on a path with bad syntax, and the evaluation throws when the result
    // is no node set, as with count(a); both end in the handler below.
    pugi::xpath_query query(std::string(path).c_str());
    pugi::xpath_node_set found = attr_ ? query.evaluate_node_set(pugi::xpath_node(attr_, node_))
                                       : query.evaluate_node_set(node_);
    // pugixml does not promise an order for a result set. Sorting puts it in document order, which
    // select_single_node needs for its first match to be the first in the document.
    found.sort();
    for (const pugi::xpath_node& x : found) {
      // For an attribute result node() is empty, so its element is taken from parent().
      out.nodes.push_back(x.attribute() ? Node(doc_, x.parent(), x.attribute()) : Node(doc_, x.node()));
    }
  } catch (const pugi::xpath_exception& e) {
    out.error = e.what();
  }
  return out;
}

// `error` is written only on failure and otherwise keeps its old content, so a caller that reuses
// the string must clear it first.
Node Node::select_single_node(std::string_view path, std::string* error) const {
  Selection s = select_nodes(path);
  if (s.error && error) *error = *s.error;
  return s.nodes.empty() ? Node() : s.nodes.front();
}

std::optional<Node> Node::append_element(std::string_view name) {
  if (attr_ || !is_valid_name(name)) return std::nullopt;
  if (node_.type() != pugi::node_element && node_.type() != pugi::node_document) return std::nullopt;
  // A document may have one element at the top. The type is tested because comments, a declaration
  // or a doctype may stand beside it.
  if (node_.type() == pugi::node_document && node_.find_child([](pugi::xml_node c) { return c.type() == pugi::node_element; })) return std::nullopt;
  pugi::xml_node child = node_.append_child(std::string(name).c_str());
  if (!child) return std::nullopt;
  return Node(doc_, child);
}

std::optional<Node> Node::append_text(std::string_view text) {
  if (attr_ || node_.type() != pugi::node_element) return std::nullopt;
  // Each call adds a separate text node, even directly behind another; text() joins them when
  // reading.
  pugi::xml_node child = node_.append_child(pugi::node_pcdata);
  child.set_value(std::string(text).c_str());
  return Node(doc_, child);
}

bool Node::set_attribute(std::string_view name, std::string_view value) {
  if (attr_ || node_.type() != pugi::node_element || !is_valid_name(name)) return false;
  const std::string key(name);
  pugi::xml_attribute a = node_.attribute(key.c_str());
  // An existing attribute is reused, so setting a name twice changes its value and never creates a
  // duplicate.
  if (!a) a = node_.append_attribute(key.c_str());
  return a.set_value(std::string(value).c_str());
}

// On an element this replaces all content, child elements and comments included. Nodes that refer
// to anything removed must not be used afterwards.
bool Node::set_text(std::string_view text) {
  if (attr_) return attr_.set_value(std::string(text).c_str());
  if (node_.type() != pugi::node_element) {
    return node_.type() != pugi::node_document && node_.set_value(std::string(text).c_str());
  }
  while (node_.first_child()) node_.remove_child(node_.first_child());
  // An empty text leaves the element without children instead of adding an empty text node.
  if (!text.empty()) node_.append_child(pugi::node_pcdata).set_value(std::string(text).c_str());
  return true;
}

bool Node::remove_child(const Node& child) {
  // An attribute Node carries its owning element in node_; without the check on `child`, passing
  // one could remove that whole element. Only direct children are accepted, not deeper
  // descendants.
  if (attr_ || child.attr_ || child.node_.parent() != node_) return false;
  return node_.remove_child(child.node_);
}

}  // namespace platform::xml
