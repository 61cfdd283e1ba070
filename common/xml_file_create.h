// xml_file_create.h: CXMLFileCreate, the companion of CXMLFileRead: builds an XML document element by
// element and saves it, or opens an existing file to add to it. Failures never reach the caller: an
// operation shows "Error: <n>. <description>" titled with the class and operation name and returns an
// empty element; only the save itself fails quietly (false).
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>

#include "platform/host/host.h"
#include "platform/xml/xml_document.h"

namespace common {

class CXMLFileCreate {
 public:
  using Element = platform::xml::Node;  // empty = no element

  explicit CXMLFileCreate(vbf::Host& host) : host_(host) {}

  Element AddRootElement_2Attribs(const std::string& strNodeName, const std::string& strAttribute1,
                                  const std::string& strValue1, const std::string& strAttribute2,
                                  const std::string& strValue2);
  // Attributes with a non-empty name are set, also with an empty value.
  Element AddElementItem_2Attribs(const Element& elementNode, const std::string& strNodeName,
                                  const std::string& strAttribute1, const std::string& strValue1,
                                  const std::string& strAttribute2, const std::string& strValue2);
  // With an attribute name the value goes into that attribute, else a non-empty value is the text.
  Element AddElementItem(const Element& elementNode, const std::string& strNodeName, const std::string& strAttribute,
                         const std::string& strValue);
  // A non-empty value is the text; an attribute with a non-empty name gets strAttribValue.
  Element AddElementItemExpanded(const Element& elementNode, const std::string& strNodeName,
                                 const std::string& strAttribute, const std::string& strValue,
                                 const std::string& strAttribValue);
  Element AddElementItemExpanded_2(const Element& elementNode, const std::string& strNodeName,
                                   const std::string& strAttribute1, const std::string& strAttribute2,
                                   const std::string& strValue, const std::string& strAttribValue1,
                                   const std::string& strAttribValue2);
  Element AddRootElement(const std::string& strNodeName, const std::string& strAttribute, const std::string& strValue);
  Element AddRootElementExpanded(const std::string& strNodeName, const std::string& strAttribute,
                                 const std::string& strValue, const std::string& strAttribValue);
  // As CXMLFileRead::LoadXMLFile, into this instance's document (the root element stays as it was).
  std::string OpenXMLFile(const std::string& strFile, int32_t& lngError);
  // The element the path selects from the document node; empty when none.
  Element GetNode(const std::string& strNodeName);
  // A new document: declaration by intEncoding (0 plain, 1 ISO-8859-1, 2 UTF-8, 3 UTF-16, else none)
  // and a root element of that name.
  void InitializeDocument(const std::string& strRootName, int32_t intEncoding);
  // False when there is no document or it cannot be written; never shows a box.
  bool SaveDocument(const std::string& strFileName);

 private:
  struct Failure {
    int number;
    std::string description;
  };
  void report(const Failure& failure, const std::string& operation);
  Element append(const Element& parent, const std::string& name,
                 std::initializer_list<const std::string*> attributes, const char* operation);
  bool set_attribute(Element& element, const std::string& name, const std::string& value, const char* operation);
  bool set_text(Element& element, const std::string& value, const char* operation);

  vbf::Host& host_;
  bool has_document_ = false;
  platform::xml::Document document_;
  Element root_;
};

}  // namespace common
