// xml_writer.cpp: serialises a pugixml document with the layout described in xml_writer.h.
#include "platform/xml/xml_writer.h"

#include <string_view>

namespace platform::xml {
namespace {

class Writer {
 public:
  Writer(const SaveOptions& options, std::string& out) : opt_(options), out_(out) {}

  void document(const pugi::xml_document& doc) {
    bool first = true;
    if (opt_.declaration && doc.first_child().type() != pugi::node_declaration) {
      out_ += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
      first = false;
    }
    for (pugi::xml_node n : doc.children()) {
      if (!first) out_ += opt_.newline;
      first = false;
      node(n, 0);
    }
    out_ += opt_.newline;
  }

 private:
  void node(pugi::xml_node n, int depth) {
    switch (n.type()) {
      case pugi::node_declaration: declaration(n); break;
      case pugi::node_element: element(n, depth); break;
      case pugi::node_pcdata: escaped(n.value(), false); break;
      case pugi::node_cdata: out_ += "<![CDATA["; out_ += n.value(); out_ += "]]>"; break;
      case pugi::node_comment: out_ += "<!--"; out_ += n.value(); out_ += "-->"; break;
      case pugi::node_pi: pi(n); break;
      case pugi::node_doctype: out_ += "<!DOCTYPE "; out_ += n.value(); out_ += ">"; break;
      default: break;
    }
  }

  void declaration(pugi::xml_node n) {
    out_ += "<?xml";
    bool has_version = false;
    for (pugi::xml_attribute a : n.attributes()) {
      std::string_view name = a.name();
      has_version = has_version || name == "version";
      out_ += ' ';
      out_ += a.name();
      out_ += "=\"";
      out_ += name == "encoding" ? "UTF-8" : a.value();  // the bytes written are UTF-8
      out_ += '"';
    }
    if (!has_version) out_ += " version=\"1.0\"";
    out_ += "?>";
  }

  void pi(pugi::xml_node n) {
    out_ += "<?";
    out_ += n.name();
    if (*n.value()) {
      out_ += ' ';
      out_ += n.value();
    }
    out_ += "?>";
  }

  void element(pugi::xml_node n, int depth) {
    out_ += '<';
    out_ += n.name();
    for (pugi::xml_attribute a : n.attributes()) {
      out_ += ' ';
      out_ += a.name();
      out_ += "=\"";
      escaped(a.value(), true);
      out_ += '"';
    }
    if (!n.first_child()) {
      out_ += "/>";
      return;
    }
    out_ += '>';
    bool has_structure = false;
    for (pugi::xml_node c : n.children()) {
      if (is_inline(c) && !has_structure) {
        node(c, depth + 1);  // leading texts stay on the start tag's line
        continue;
      }
      has_structure = true;
      line_start(depth + 1);
      node(c, depth + 1);
    }
    if (has_structure) line_start(depth);
    out_ += "</";
    out_ += n.name();
    out_ += '>';
  }

  static bool is_inline(pugi::xml_node n) {
    return n.type() == pugi::node_pcdata || n.type() == pugi::node_cdata;
  }

  void line_start(int depth) {
    out_ += opt_.newline;
    for (int i = 0; i < depth; ++i) out_ += opt_.indent;
  }

  void escaped(std::string_view text, bool in_attribute) {
    for (char c : text) {
      switch (c) {
        case '&': out_ += "&amp;"; break;
        case '<': out_ += "&lt;"; break;
        case '>': out_ += "&gt;"; break;
        case '"': out_ += in_attribute ? "&quot;" : "\""; break;
        case '\r': out_ += "&#13;"; break;
        case '\n': out_ += in_attribute ? "&#10;" : "\n"; break;
        case '\t': out_ += in_attribute ? "&#9;" : "\t"; break;
        default: out_ += c;
      }
    }
  }

  const SaveOptions& opt_;
  std::string& out_;
};

}  // namespace

std::string write_document(const pugi::xml_document& doc, const SaveOptions& options) {
  std::string out;
  Writer(options, out).document(doc);
  return out;
}

}  // namespace platform::xml
