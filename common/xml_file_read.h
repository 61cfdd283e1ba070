// xml_file_read.h: CXMLFileRead, the class through which the programs read XML documents (above all the
// calculation results, root element "Building"): one parsed document and one current node; values are
// fetched by path expressions evaluated against the current node. Failures never reach the caller: a
// quiet step just leaves its outputs empty, a reporting step shows "Error: <n>. <description>" titled
// with the operation's name. The usual calling pattern: LoadXMLFile, Root, GetNodeValue("//Building/...").
#pragma once

#include <cstdint>
#include <string>

#include "platform/host/host.h"
#include "platform/xml/xml_document.h"

namespace common {

class CXMLFileRead {
 public:
  explicit CXMLFileRead(vbf::Host& host) : host_(host) {}

  // Empty text on success; else the path + " could not be loaded" (missing or empty file; a missing
  // file also shows the ReadTextFile box) or the parser's reason with its code in `lngError`.
  std::string LoadXMLFile(const std::string& strFile, int32_t& lngError);
  std::string LoadXMLString(const std::string& strText, int32_t& lngError);

  // Makes the document element current and returns its name.
  std::string Root();
  // The value of the document's first child (the declaration's settings).
  std::string FirstChild();
  int16_t ChildNodeCount();
  int16_t RootNodeCount();
  int16_t GetChildNodeCount();
  int16_t GetSiblingCount();

  // The text of the first element the path selects from the current node; "" with fFound false when
  // none. Never shows a box.
  std::string GetNodeValue(const std::string& strItemName, bool fMakeCurrentNode, bool& fFound);
  // Attribute attrNo (from 1) of the selected element.
  std::string GetNodeAttributeValue(const std::string& strItemName, int32_t attrNo, bool fMakeCurrentNode, bool& fFound);
  std::string GetCurrentNodeAttributeValue(int32_t attrNo, bool& fFound);

  // Child intIndex (from 0, any kind of node) of the current node, found only when it is an element.
  bool GetChildNode(int16_t intIndex, bool fMakeCurrentNode, std::string& strNodeName, std::string& strValue);
  bool GetChildNodeAttribute(int16_t intIndex, bool fMakeCurrentNode, int32_t attrNo, std::string& strNodeName,
                             std::string& strValue);
  bool GetNextChildNode(bool fMakeCurrentNode, std::string& strNodeName, std::string& strValue);
  bool GetNextSiblingNode(bool fMakeCurrentNode, std::string& strNodeName, std::string& strValue);
  std::string GetNextNode(std::string& strNodeName);

  // Work on the file strFN, not on this instance: remove the element the path selects, or set its text.
  // The file is rewritten whenever it loads; false when it does not load or the path selects nothing.
  bool RemoveNode(const std::string& strFN, const std::string& strNodeName);
  bool ChangeNodeValue(const std::string& strFN, const std::string& strNodeName, const std::string& NewValue);

 private:
  void report(int number, const std::string& description, const std::string& operation);
  std::string ReadTextFile(const std::string& strFile);
  bool child_element(platform::xml::Node child, bool make_current, std::string& name, std::string& value);
  int16_t count_or_report(std::size_t n, const char* operation);
  template <class Edit>
  bool edit_file(const std::string& file, const std::string& path, Edit edit);

  vbf::Host& host_;
  bool has_document_ = false;
  platform::xml::Document document_;
  platform::xml::Node current_;
};

// "Error: <number>. <description>" in a box with one OK button and no icon, titled `title`.
void ShowClassError(vbf::Host& host, int number, const std::string& description, const std::string& title);

// The whole file as read for a load of the XML classes; empty for an empty file, and for one that cannot
// be opened after the box titled "CXMLFileRead.ReadTextFile".
std::string ReadClassTextFile(vbf::Host& host, const std::string& strFile);

}  // namespace common
