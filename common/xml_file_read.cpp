/*
 * Parses XML from a file or a string into one document and moves a single current node through it.
 * Loading replaces the document but leaves the current node alone, so Root has to follow a load
 * before lookups reach the new content. Lookups start at the current node and move it only when
 * they succeed and the caller asks for it. Removing a node or changing its text bypasses this
 * state: edit_file loads the file into a document of its own, edits it and writes it back.
 */
#include "common/xml_file_read.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>

#include "common/file_error.h"

namespace common {
namespace xml = platform::xml;
namespace {

constexpr int kNoNode = 91;  // use of a missing document or node
// Reported when a count does not fit into int16_t.
constexpr int kOverflow = 6;

// Callers count attributes from 1, the node counts from 0: attrNo 2 reads index 1. Numbers below 1
// are refused before the cast, because 0 - 1 would turn into a huge unsigned index. The empty
// optional keeps a missing attribute apart from one whose value is empty.
std::optional<std::string> attribute_number(const xml::Node& n, int32_t attrNo) {
  if (attrNo < 1) return std::nullopt;
  auto a = n.attribute_at(static_cast<std::size_t>(attrNo - 1));
  if (!a) return std::nullopt;
  return a->value;
}

// The error's description as the user reads it: the system's own text of the code where it has one,
// never the platform's (English) errno text.
std::string FileErrorDescription(int code) {
  if (std::string text = FileErrorText(code); !text.empty()) return text;
  // Fallback for codes without a system text: one wording for a missing file, one for every other
  // failure to open.
  return code == file_error::kFileNotFound ? "Soubor nebyl nalezen." : "Soubor nelze otevřít.";
}

}  // namespace

void ShowClassError(vbf::Host& host, int number, const std::string& description, const std::string& title) {
  host.msgBox("Error: " + std::to_string(number) + ". " + description, vbf::MsgButtons::OK, vbf::MsgIcon::None, title);
}

void CXMLFileRead::report(int number, const std::string& description, const std::string& operation) {
  ShowClassError(host_, number, description, "CXMLFileRead." + operation);
}

std::string ReadClassTextFile(vbf::Host& host, const std::string& strFile) {
  // Cleared so that a code left by an earlier call is not taken for the reason this open failed.
  errno = 0;
  // A folder of that name opens as a stream but throws on the first read: it is the file error it is.
  std::error_code ec;
  // The overload with an error code does not throw. A missing path gives false here and fails in
  // the open below instead.
  const bool folder = std::filesystem::is_directory(strFile, ec);
  std::ifstream in;
  if (!folder) in.open(strFile, std::ios::binary);
  if (folder || !in) {
    // A folder never reaches the open, so its code is supplied by hand. A failed open that left
    // errno at 0 counts as a missing file.
    const int err = folder ? EISDIR : errno == 0 ? ENOENT : errno;
    const int code = FileErrorCodeFromErrno(err, strFile);
    ShowClassError(host, code, FileErrorDescription(code), "CXMLFileRead.ReadTextFile");
    return "";
  }
  // Stream buffer iterators copy each byte, white space included, where formatted reading would
  // skip it.
  return {std::istreambuf_iterator<char>(in), {}};
}

std::string CXMLFileRead::ReadTextFile(const std::string& strFile) { return ReadClassTextFile(host_, strFile); }

std::string CXMLFileRead::LoadXMLFile(const std::string& strFile, int32_t& lngError) {
  lngError = 0;
  // The text read here only answers whether there is anything to load; the parser opens the file
  // again by itself. lngError is still 0 on this path, so callers must test the returned text, not
  // the code.
  if (ReadTextFile(strFile).empty()) return strFile + " could not be loaded";
  // Set before parsing and kept when parsing fails, so a later Root gets past its first check and
  // judges the document by its root element.
  has_document_ = true;
  if (auto err = document_.load_file(strFile)) {
    lngError = err->code;
    return err->reason;
  }
  return "";
}

std::string CXMLFileRead::LoadXMLString(const std::string& strText, int32_t& lngError) {
  lngError = 0;
  has_document_ = true;
  if (auto err = document_.load_string(strText)) {
    lngError = err->code;
    return err->reason;
  }
  return "";
}

std::string CXMLFileRead::Root() {
  if (!has_document_) {
    report(kNoNode, "No document is loaded.", "Root");
    return "";
  }
  // Assigned before the check, so when there is no root element the former current node is lost as
  // well.
  current_ = document_.document_element();
  if (current_.empty()) {
    report(kNoNode, "The document has no root element.", "Root");
    return "";
  }
  return current_.name();
}

std::string CXMLFileRead::FirstChild() {
  const auto first = has_document_ ? document_.document_node().first_child() : xml::Node();
  // A first child with an empty value is reported the same way as no child at all.
  if (first.empty() || first.value().empty()) {
    report(kNoNode, "The document has no first child with a value.", "FirstChild");
    return "";
  }
  return first.value();
}

// The largest count that passes is 32767; 32768 is reported as an overflow and returned as 0
// instead of wrapping to a negative number.
int16_t CXMLFileRead::count_or_report(std::size_t n, const char* operation) {
  if (n > static_cast<std::size_t>(std::numeric_limits<int16_t>::max())) {
    report(kOverflow, "Overflow", operation);
    return 0;
  }
  return static_cast<int16_t>(n);
}

int16_t CXMLFileRead::ChildNodeCount() {
  if (!has_document_) {
    report(kNoNode, "No document is loaded.", "ChildNodeCount");
    return 0;
  }
  // Counts nodes of any kind directly under the document node: a declaration and a root element
  // make 2.
  return count_or_report(document_.document_node().child_count(), "ChildNodeCount");
}

int16_t CXMLFileRead::RootNodeCount() {
  if (!has_document_) {
    report(kNoNode, "No document is loaded.", "RootNodeCount");
    return 0;
  }
  return count_or_report(document_.document_node().child_count(), "RootNodeCount");
}

int16_t CXMLFileRead::GetChildNodeCount() {
  if (current_.empty()) {
    report(kNoNode, "There is no current node.", "GetChildNodeCount");
    return 0;
  }
  return count_or_report(current_.child_count(), "GetChildNodeCount");
}

// Counts all children of the parent, so the current node itself is included and an only child
// gives 1.
int16_t CXMLFileRead::GetSiblingCount() {
  const auto parent = current_.parent();
  if (parent.empty()) {
    report(kNoNode, "There is no current node with a parent.", "GetSiblingCount");
    return 0;
  }
  return count_or_report(parent.child_count(), "GetSiblingCount");
}

std::string CXMLFileRead::GetNodeValue(const std::string& strItemName, bool fMakeCurrentNode, bool& fFound) {
  fFound = false;
  if (current_.empty()) return "";
  const auto node = current_.select_single_node(strItemName);
  // A path may also select an attribute or a text node, or fail to evaluate; all of these end as
  // not found.
  if (!node.is_element()) return "";
  fFound = true;
  if (fMakeCurrentNode) current_ = node;
  return node.text();
}

std::string CXMLFileRead::GetNodeAttributeValue(const std::string& strItemName, int32_t attrNo, bool fMakeCurrentNode,
                                                bool& fFound) {
  fFound = false;
  if (current_.empty()) return "";
  const auto node = current_.select_single_node(strItemName);
  if (!node.is_element()) return "";
  // fFound speaks of the element, not the attribute: asking for attribute 3 of an element with two
  // gives "" with fFound true.
  fFound = true;
  if (fMakeCurrentNode) current_ = node;
  return attribute_number(node, attrNo).value_or("");
}

std::string CXMLFileRead::GetCurrentNodeAttributeValue(int32_t attrNo, bool& fFound) {
  fFound = false;
  if (current_.empty()) return "";
  fFound = true;
  return attribute_number(current_, attrNo).value_or("");
}

// Shared last step of the child and sibling lookups. The outputs are written only for an element,
// so callers clear them first and a failed call leaves no old values behind.
bool CXMLFileRead::child_element(xml::Node child, bool make_current, std::string& name, std::string& value) {
  if (!child.is_element()) return false;
  name = child.name();
  value = child.text();
  if (make_current) current_ = child;
  return true;
}

bool CXMLFileRead::GetChildNode(int16_t intIndex, bool fMakeCurrentNode, std::string& strNodeName,
                                std::string& strValue) {
  strNodeName.clear();
  strValue.clear();
  if (current_.empty() || intIndex < 0) return false;
  const auto children = current_.children();
  // The negative index is already excluded above, which makes the cast to an unsigned type valid.
  // Text nodes take up positions too: in <Mixed>text<Inner/></Mixed> the element has index 1.
  if (static_cast<std::size_t>(intIndex) >= children.size()) return false;
  return child_element(children[static_cast<std::size_t>(intIndex)], fMakeCurrentNode, strNodeName, strValue);
}

bool CXMLFileRead::GetChildNodeAttribute(int16_t intIndex, bool fMakeCurrentNode, int32_t attrNo,
                                         std::string& strNodeName, std::string& strValue) {
  strNodeName.clear();
  strValue.clear();
  if (current_.empty() || intIndex < 0) return false;
  const auto children = current_.children();
  if (static_cast<std::size_t>(intIndex) >= children.size()) return false;
  const auto child = children[static_cast<std::size_t>(intIndex)];
  if (!child.is_element()) return false;
  // The name is filled before the attribute is looked up, so a call that fails for a missing
  // attribute still tells which element it was. The current node moves only after the attribute
  // has been found.
  strNodeName = child.name();
  const auto value = attribute_number(child, attrNo);
  if (!value) {
    report(kNoNode, "The element has no attribute " + std::to_string(attrNo) + ".", "GetChildNode");
    return false;
  }
  strValue = *value;
  if (fMakeCurrentNode) current_ = child;
  return true;
}

// The child-node list is asked for anew on each call, so its next node is always the first child.
bool CXMLFileRead::GetNextChildNode(bool fMakeCurrentNode, std::string& strNodeName, std::string& strValue) {
  strNodeName.clear();
  strValue.clear();
  if (current_.empty()) return false;
  return child_element(current_.first_child(), fMakeCurrentNode, strNodeName, strValue);
}

bool CXMLFileRead::GetNextSiblingNode(bool fMakeCurrentNode, std::string& strNodeName, std::string& strValue) {
  strNodeName.clear();
  strValue.clear();
  if (current_.empty()) return false;
  return child_element(current_.next_sibling(), fMakeCurrentNode, strNodeName, strValue);
}

// Steps to the first child if it is an element. If it is another kind of node, such as text, the
// step goes to the next sibling, or failing that to the parent's next sibling. In
// <a><b>1</b><c>2</c></a> the calls from a give b, then c. With nothing after a, further calls
// return c again, so a repeated name marks the end, not an empty one. A node without children
// returns "" and stays current.
std::string CXMLFileRead::GetNextNode(std::string& strNodeName) {
  strNodeName.clear();
  if (current_.empty()) return "";
  const auto child = current_.first_child();
  if (child.empty()) return "";
  xml::Node next = child;
  if (!child.is_element()) {
    auto candidate = current_.next_sibling();
    // Climbs one level only; siblings of more distant ancestors are not tried.
    if (candidate.empty()) candidate = current_.parent().next_sibling();
    next = candidate.is_element() ? candidate : current_;
  }
  current_ = next;
  strNodeName = next.name();
  return next.text();
}

template <class Edit>
bool CXMLFileRead::edit_file(const std::string& file, const std::string& path, Edit edit) {
  // A separate document, so the instance's loaded tree and current node do not see the edit until
  // the file is loaded again.
  xml::Document doc;
  // Leaves before the save, so a file that does not parse keeps its content.
  if (doc.load_file(file)) return false;
  std::string error;
  const auto node = doc.document_node().select_single_node(path, &error);
  bool result = true;
  if (node.empty() && error.empty()) {
    result = false;
  } else if (node.is_element()) {
    edit(node);
  }
  // Rewriting the file is no quiet step: a file that cannot be written back is reported, not a success.
  errno = 0;
  if (!doc.save_file(file)) {
    // A failed save that set no errno is reported as denied access.
    const int code = FileErrorCodeFromErrno(errno == 0 ? EACCES : errno, file);
    report(code, FileErrorDescription(code), "GetNodeValue");
    return false;
  }
  return result;
}

bool CXMLFileRead::RemoveNode(const std::string& strFN, const std::string& strNodeName) {
  // A node cannot detach itself; its parent removes it.
  return edit_file(strFN, strNodeName, [](const xml::Node& n) { (void)n.parent().remove_child(n); });
}

bool CXMLFileRead::ChangeNodeValue(const std::string& strFN, const std::string& strNodeName,
                                   const std::string& NewValue) {
  // The node is a handle passed by value, and setting its text through the copy still changes the
  // document that is saved.
  return edit_file(strFN, strNodeName, [&](xml::Node n) { (void)n.set_text(NewValue); });
}

}  // namespace common
