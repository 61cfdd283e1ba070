// xml_document.cpp: loading and saving of XML documents.
#include "platform/xml/xml_document.h"

#include <fstream>
#include <iterator>
#include <sstream>

namespace platform::xml {
namespace {

// The parser's default drops the declaration, processing instructions, comments and doctype; these
// flags keep them, so a loaded document can be saved with them.
constexpr unsigned kParseOptions = pugi::parse_default | pugi::parse_declaration | pugi::parse_pi |
                                   pugi::parse_comments | pugi::parse_doctype | pugi::parse_trim_pcdata;

void locate(std::string_view text, std::size_t offset, LoadError& err) {
  err.line = 1;
  err.column = 1;
  for (std::size_t i = 0; i < offset && i < text.size(); ++i) {
    if (text[i] == '\n') {
      ++err.line;
      err.column = 1;
    } else {
      ++err.column;
    }
  }
}

std::optional<std::string> read_file(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream buf;
  buf << in.rdbuf();
  // An empty file marks only `buf` as failed, so it counts as read and the parser judges the empty
  // text.
  if (in.bad()) return std::nullopt;
  return std::move(buf).str();
}

}  // namespace

Document::Document() : doc_(std::make_shared<pugi::xml_document>()) {}

// A new object takes the place of the old one, which is not cleared, because Nodes handed out
// earlier share ownership of the old tree.
void Document::reset() { doc_ = std::make_shared<pugi::xml_document>(); }

std::optional<LoadError> Document::load_file(const std::filesystem::path& path) {
  reset();
  // The reset comes first, so an unreadable file also leaves an empty document.
  std::optional<std::string> content = read_file(path);
  if (!content) {
    return LoadError{LoadError::kFileError, "The file " + path.string() + " cannot be read.", 0, 0};
  }
  return parse(*content);
}

std::optional<LoadError> Document::load_string(std::string_view xml) {
  reset();
  return parse(xml);
}

std::optional<LoadError> Document::parse(std::string_view xml) {
  // load_buffer parses its own copy, so `xml` need not outlive the call.
  pugi::xml_parse_result result = doc_->load_buffer(xml.data(), xml.size(), kParseOptions);
  if (result) return std::nullopt;
  reset();  // a failed parse leaves a new, empty document
  LoadError err;
  err.code = static_cast<int>(result.status);
  // The position is found in the caller's text, which the reset above does not touch.
  locate(xml, static_cast<std::size_t>(result.offset), err);
  err.reason = std::string(result.description()) + " (line " + std::to_string(err.line) + ", column " +
               std::to_string(err.column) + ")";
  return err;
}

Node Document::document_node() const { return Node(doc_, *doc_); }

Node Document::document_element() const {
  pugi::xml_node e = doc_->document_element();
  return e ? Node(doc_, e) : Node();
}

void Document::set_declaration(std::string_view encoding) {
  // Only the first child is checked, as XML allows a declaration nowhere else.
  if (doc_->first_child().type() == pugi::node_declaration) doc_->remove_child(doc_->first_child());
  pugi::xml_node decl = doc_->prepend_child(pugi::node_declaration);
  decl.append_attribute("version") = "1.0";
  if (!encoding.empty()) decl.append_attribute("encoding") = std::string(encoding).c_str();
}

std::optional<Node> Document::create_document_element(std::string_view name) {
  return document_node().append_element(name);
}

std::string Document::to_string(const SaveOptions& options) const { return write_document(*doc_, options); }

bool Document::save_file(const std::filesystem::path& path, const SaveOptions& options) const {
  // The text is complete before the file is opened, because opening empties it.
  const std::string text = to_string(options);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) return false;
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
  // Buffered bytes may reach the disk only on closing, so the state is tested afterwards; a full
  // disk would otherwise pass as success.
  out.close();
  return static_cast<bool>(out);
}

}  // namespace platform::xml
