// xml_writer.h: the layout of saved XML documents: the declaration first, each element on its own
// line indented per level (the document element at the margin), texts inline, UTF-8.
#pragma once

#include <string>

#include <pugixml.hpp>

namespace platform::xml {

struct SaveOptions {
  std::string indent = "  ";
  std::string newline = "\r\n";  // the system's results files end their lines with CR LF
  bool declaration = true;       // write <?xml version="1.0" encoding="UTF-8"?> when the document has none
};

// An element without children is written <a/>, one holding only text <a>text</a>. An element with
// child elements has its own text (if any) right after its start tag, then each child on a line of
// its own, then its end tag on a line of its own.
std::string write_document(const pugi::xml_document& doc, const SaveOptions& options);

}  // namespace platform::xml
