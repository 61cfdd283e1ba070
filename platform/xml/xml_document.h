// xml_document.h: an XML document: load from a file or a string (failures reported with the
// parser's code and reason, never a crash), the document node and element, the XML declaration, and
// saving as UTF-8. Nodes and path selections are in xml_node.h, the layout of saved files in
// xml_writer.h.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/xml/xml_node.h"
#include "platform/xml/xml_writer.h"

namespace platform::xml {

// Why a load failed. `code` is non-zero: the parser's status, or kFileError when the file could not
// be read. `reason` is a readable description with the position of the fault.
struct LoadError {
  static constexpr int kFileError = pugi::status_file_not_found;
  int code = 0;
  std::string reason;
  std::size_t line = 0;    // 1-based; 0 when not known
  std::size_t column = 0;  // 1-based; 0 when not known
};

class Document {
 public:
  Document();

  // Each load starts a new document; nodes of the previous one stay valid on their own. After a
  // failed load the document is new and empty. Text is stored as the parser found it, except that
  // white space at the ends of texts is dropped and whitespace-only text between elements is not
  // kept as a node.
  [[nodiscard]] std::optional<LoadError> load_file(const std::filesystem::path& path);
  [[nodiscard]] std::optional<LoadError> load_string(std::string_view xml);

  // Drops the content and starts an empty document.
  void reset();

  Node document_node() const;
  Node document_element() const;  // empty node when there is none

  // Puts an XML declaration (version 1.0 and, when given, the encoding) at the start of the document,
  // replacing an existing one.
  void set_declaration(std::string_view encoding = "UTF-8");
  // Creates the document element; nullopt when the name is invalid or the document has one already.
  [[nodiscard]] std::optional<Node> create_document_element(std::string_view name);

  // The document as UTF-8 text (see xml_writer.h); a declaration that names another encoding is
  // written with encoding="UTF-8", since the bytes are UTF-8.
  std::string to_string(const SaveOptions& options = {}) const;
  // Writes to_string() to the file, replacing it; false when the file cannot be written.
  [[nodiscard]] bool save_file(const std::filesystem::path& path, const SaveOptions& options = {}) const;

 private:
  [[nodiscard]] std::optional<LoadError> parse(std::string_view xml);
  std::shared_ptr<pugi::xml_document> doc_;
};

}  // namespace platform::xml
