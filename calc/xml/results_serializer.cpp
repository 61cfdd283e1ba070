// results_serializer.cpp: writing the results document byte for byte and saving it whole.
#include "calc/xml/results_serializer.h"

#include <fstream>
#include <system_error>

#include "calc/run/output_deletion.h"

namespace calc {
namespace {

using platform::xml::Node;
using platform::xml::NodeType;

constexpr const char* kNewline = "\r\n";

// Works in one pass over the bytes, so the ampersand of an inserted entity is not escaped again.
// The cast to unsigned keeps the bytes of multi-byte UTF-8 characters out of the control range; as
// negative chars they would turn into blanks. A quote needs escaping only inside an attribute.
void AppendEscaped(std::string& out, std::string_view text, bool attribute) {
  for (const char c : text) {
    const auto u = static_cast<unsigned char>(c);
    if (c == '&') out += "&amp;";
    else if (c == '<') out += "&lt;";
    else if (c == '>') out += "&gt;";
    else if (attribute && c == '"') out += "&quot;";
    else if (u < 0x20 || u == 0x7F) out += ' ';
    else out += c;
  }
}

// Text nodes do not count, so an element holding just a value stays on one line.
bool HasElementChildren(const Node& element) {
  for (Node child = element.first_child(); child; child = child.next_sibling())
    if (child.is_element()) return true;
  return false;
}

void WriteStartTag(std::string& out, const Node& element) {
  out += '<';
  out += element.name();
  for (std::size_t i = 0; const auto attribute = element.attribute_at(i); ++i) {
    out += ' ' + attribute->name + "=\"";
    AppendEscaped(out, attribute->value, true);
    out += '"';
  }
}

// Recurses one depth per level; at depth 2 the indent is four blanks. Child nodes that are not
// elements get no line of their own.
void WriteElement(std::string& out, const Node& element, int depth) {
  const std::string indent(static_cast<std::size_t>(depth) * 2, ' ');
  out += indent;
  WriteStartTag(out, element);
  const std::string value = element.own_text();
  if (!HasElementChildren(element)) {
    if (value.empty()) {
      out += "/>";
    } else {
      out += '>';
      AppendEscaped(out, value, false);
      out += "</" + element.name() + '>';
    }
    out += kNewline;
    return;
  }
  out += '>';
  AppendEscaped(out, value, false);
  out += kNewline;
  for (Node child = element.first_child(); child; child = child.next_sibling())
    if (child.is_element()) WriteElement(out, child, depth + 1);
  out += indent + "</" + element.name() + '>' + kNewline;
}

}  // namespace

std::string SerializeResultsDocument(const platform::xml::Document& document) {
  std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
  out += kNewline;
  // A document without a root yields the declaration line alone.
  if (const Node root = document.document_element()) WriteElement(out, root, 0);
  return out;
}

bool ReplaceFileContents(const std::filesystem::path& path, const std::string& bytes) {
  std::filesystem::path working = path;
  // The suffix is appended to the full name, so the working file lies in the target's folder and
  // the rename stays within it.
  working += kWorkingFileSuffix;
  {
    std::ofstream out(working, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Flushing brings out errors of buffered data before the check below. The enclosing block then
    // closes the stream, since Windows does not rename a file that is still open this way.
    out.flush();
    if (!out) {
      // The file must be closed before it can be removed on Windows. A failed removal is ignored,
      // as the result is false already.
      out.close();
      std::error_code ignored;
      std::filesystem::remove(working, ignored);
      return false;
    }
  }
  // The error_code overload reports a failure without throwing, so the working file can still be
  // cleaned up.
  std::error_code error;
  std::filesystem::rename(working, path, error);
  if (error) {
    std::error_code ignored;
    std::filesystem::remove(working, ignored);
    return false;
  }
  return true;
}

bool SaveResultsDocument(const platform::xml::Document& document, const std::filesystem::path& path) {
  return ReplaceFileContents(path, SerializeResultsDocument(document));
}

}  // namespace calc
