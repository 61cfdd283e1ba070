/*
 * Builds or extends an XML document element by element and reports a failed building step through
 * the host instead of throwing. InitializeDocument or OpenXMLFile comes first, since adding needs
 * a document and a parent. The root adders use root_, which InitializeDocument fills; after
 * OpenXMLFile a parent is fetched with GetNode. Each adder goes through append(), then sets text
 * and attributes, and returns the new element as a possible next parent, or an empty one on
 * failure. SaveDocument writes the result.
 */
#include "common/xml_file_create.h"

#include "common/file_error.h"
#include "common/xml_file_read.h"

namespace common {
namespace {

constexpr int kNoObject = 91;        // use of a missing document or element
constexpr int kInvalidName = 5;      // an element or attribute name that is no XML name
constexpr int kNotAnElement = 13;    // a selected node of another kind

}  // namespace

// Puts the class name before the operation, so the message names its place as, for example,
// "CXMLFileCreate.AddElementItem".
void CXMLFileCreate::report(const Failure& failure, const std::string& operation) {
  ShowClassError(host_, failure.number, failure.description, "CXMLFileCreate." + operation);
}

// The element is made whole before it joins its parent: a bad element or attribute name fails before
// anything is appended, so a failed operation leaves the document as it was.
CXMLFileCreate::Element CXMLFileCreate::append(const Element& parent, const std::string& name,
                                               std::initializer_list<const std::string*> attributes,
                                               const char* operation) {
  // Names are checked before the document and the parent, so a call with both a bad name and no
  // document reports the name.
  if (!platform::xml::is_valid_name(name)) {
    report({kInvalidName, "Invalid element name: " + name}, operation);
    return {};
  }
  for (const std::string* attribute : attributes) {
    // An empty attribute name means that the caller wants no such attribute; it passes here and is
    // skipped again when attributes are set.
    if (!attribute->empty() && !platform::xml::is_valid_name(*attribute)) {
      report({kInvalidName, "Invalid attribute name: " + *attribute}, operation);
      return {};
    }
  }
  // An empty parent is what a failed adder or a GetNode without a match returns, so a chain of
  // calls that ignores such a result ends up here with error 91.
  if (!has_document_ || parent.empty()) {
    report({kNoObject, "Object variable not set."}, operation);
    return {};
  }
  // The parent is const, so the call goes through a temporary Element, which must stand for the
  // same node for the child to stay in the document.
  auto created = Element(parent).append_element(name);
  if (!created) {
    report({kInvalidName, "Invalid element name: " + name}, operation);
    return {};
  }
  return *created;
}

bool CXMLFileCreate::set_attribute(Element& element, const std::string& name, const std::string& value,
                                   const char* operation) {
  if (element.set_attribute(name, value)) return true;
  report({kInvalidName, "Invalid attribute name: " + name}, operation);
  return false;
}

bool CXMLFileCreate::set_text(Element& element, const std::string& value, const char* operation) {
  if (element.set_text(value)) return true;
  report({kNoObject, "The text cannot be set."}, operation);
  return false;
}

CXMLFileCreate::Element CXMLFileCreate::AddRootElement_2Attribs(const std::string& strNodeName,
                                                                const std::string& strAttribute1,
                                                                const std::string& strValue1,
                                                                const std::string& strAttribute2,
                                                                const std::string& strValue2) {
  // Before InitializeDocument has made a root, root_ is empty and append() reports it; the message
  // then names AddElementItem_2Attribs, as the operation is set there.
  return AddElementItem_2Attribs(root_, strNodeName, strAttribute1, strValue1, strAttribute2, strValue2);
}

// Sets attributes only, no text. An empty name drops its value too: the names "a" and "" with the
// values "1" and "2" give just a="1", while a name with an empty value still sets the attribute.
CXMLFileCreate::Element CXMLFileCreate::AddElementItem_2Attribs(const Element& elementNode,
                                                                const std::string& strNodeName,
                                                                const std::string& strAttribute1,
                                                                const std::string& strValue1,
                                                                const std::string& strAttribute2,
                                                                const std::string& strValue2) {
  const char* op = "AddElementItem_2Attribs";
  Element e = append(elementNode, strNodeName, {&strAttribute1, &strAttribute2}, op);
  // The failure has been reported in append() already; a second message here would show it twice.
  if (e.empty()) return {};
  if (!strAttribute1.empty() && !set_attribute(e, strAttribute1, strValue1, op)) return {};
  if (!strAttribute2.empty() && !set_attribute(e, strAttribute2, strValue2, op)) return {};
  return e;
}

// The value has two roles: with an attribute name it is the attribute's value, without one the
// element's text. "id" and "5" give id="5" and no text; "" and "5" give the text 5. With both
// empty the element stays bare.
CXMLFileCreate::Element CXMLFileCreate::AddElementItem(const Element& elementNode, const std::string& strNodeName,
                                                       const std::string& strAttribute, const std::string& strValue) {
  const char* op = "AddElementItem";
  Element e = append(elementNode, strNodeName, {&strAttribute}, op);
  if (e.empty()) return {};
  if (!strAttribute.empty()) {
    if (!set_attribute(e, strAttribute, strValue, op)) return {};
  } else if (!strValue.empty() && !set_text(e, strValue, op)) {
    return {};
  }
  return e;
}

// Unlike AddElementItem, strValue is the text here whether or not an attribute is named, and the
// attribute's value comes last in strAttribValue.
CXMLFileCreate::Element CXMLFileCreate::AddElementItemExpanded(const Element& elementNode,
                                                               const std::string& strNodeName,
                                                               const std::string& strAttribute,
                                                               const std::string& strValue,
                                                               const std::string& strAttribValue) {
  const char* op = "AddElementItemExpanded";
  Element e = append(elementNode, strNodeName, {&strAttribute}, op);
  if (e.empty()) return {};
  if (!strValue.empty() && !set_text(e, strValue, op)) return {};
  if (!strAttribute.empty() && !set_attribute(e, strAttribute, strAttribValue, op)) return {};
  return e;
}

// The order is both names, the text, then both values, not name and value in pairs as in
// AddElementItem_2Attribs. All are strings, so a mix-up compiles.
CXMLFileCreate::Element CXMLFileCreate::AddElementItemExpanded_2(
    const Element& elementNode, const std::string& strNodeName, const std::string& strAttribute1,
    const std::string& strAttribute2, const std::string& strValue, const std::string& strAttribValue1,
    const std::string& strAttribValue2) {
  const char* op = "AddElementItemExpanded_2";
  Element e = append(elementNode, strNodeName, {&strAttribute1, &strAttribute2}, op);
  if (e.empty()) return {};
  if (!strValue.empty() && !set_text(e, strValue, op)) return {};
  if (!strAttribute1.empty() && !set_attribute(e, strAttribute1, strAttribValue1, op)) return {};
  if (!strAttribute2.empty() && !set_attribute(e, strAttribute2, strAttribValue2, op)) return {};
  return e;
}

CXMLFileCreate::Element CXMLFileCreate::AddRootElement(const std::string& strNodeName,
                                                       const std::string& strAttribute,
                                                       const std::string& strValue) {
  // The value keeps its double role from AddElementItem: attribute value or text.
  return AddElementItem(root_, strNodeName, strAttribute, strValue);
}

CXMLFileCreate::Element CXMLFileCreate::AddRootElementExpanded(const std::string& strNodeName,
                                                               const std::string& strAttribute,
                                                               const std::string& strValue,
                                                               const std::string& strAttribValue) {
  return AddElementItemExpanded(root_, strNodeName, strAttribute, strValue, strAttribValue);
}

// Success is the empty return value, not lngError: a file that cannot be read, or is empty, leaves
// lngError at 0 and returns a message.
std::string CXMLFileCreate::OpenXMLFile(const std::string& strFile, int32_t& lngError) {
  lngError = 0;
  // The text read here serves only as a test; load_file reads the file again. Failing at this
  // point leaves the present document untouched.
  if (ReadClassTextFile(host_, strFile).empty()) return strFile + " could not be loaded";
  // Set before parsing, so after a parse error GetNode goes on to search instead of reporting a
  // missing document.
  has_document_ = true;
  if (auto err = document_.load_file(strFile)) {
    lngError = err->code;
    return err->reason;
  }
  return "";
}

// Searches from the document node, not from root_, so it works after OpenXMLFile too. Its messages
// carry the operation name AddElementItem.
CXMLFileCreate::Element CXMLFileCreate::GetNode(const std::string& strNodeName) {
  if (!has_document_) {
    report({kNoObject, "Object variable not set."}, "AddElementItem");
    return {};
  }
  std::string error;
  Element found = document_.document_node().select_single_node(strNodeName, &error);
  if (!error.empty()) {
    report({kNotAnElement, error}, "AddElementItem");
    return {};
  }
  // No match is no error: the caller gets an empty element without a message and must test for it.
  if (found.empty()) return {};
  // A selection can also hit a node of another kind, which cannot serve as a parent for the
  // adders.
  if (!found.is_element()) {
    report({kNotAnElement, "The selected node is not an element."}, "AddElementItem");
    return {};
  }
  return found;
}

void CXMLFileCreate::InitializeDocument(const std::string& strRootName, int32_t intEncoding) {
  document_.reset();
  has_document_ = true;
  // Cleared first, so that if the new root cannot be made the root adders report a missing object
  // instead of using a node of the former document.
  root_ = {};
  // A number outside 0 to 3 is not refused; it merely sets no declaration.
  switch (intEncoding) {
    case 0: document_.set_declaration(""); break;
    case 1: document_.set_declaration("ISO-8859-1"); break;
    case 2: document_.set_declaration("UTF-8"); break;
    case 3: document_.set_declaration("UTF-16"); break;
    default: break;  // an empty declaration text: none is written
  }
  auto root = document_.create_document_element(strRootName);
  if (!root) {
    report({kInvalidName, "Invalid element name: " + strRootName}, "InitializeDocument");
    return;
  }
  root_ = *root;
}

// Without a document nothing is written. Neither failure shows a message here, so the caller must
// act on false.
bool CXMLFileCreate::SaveDocument(const std::string& strFileName) {
  return has_document_ && document_.save_file(strFileName);
}

}  // namespace common
