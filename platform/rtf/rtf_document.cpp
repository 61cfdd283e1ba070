// rtf_document.cpp: plain text and look-ups of the document model.
#include "platform/rtf/rtf_document.h"

namespace platform::rtf {

std::string plain_text(const Document& doc) {
  std::string out;
  for (std::size_t i = 0; i < doc.paragraphs.size(); ++i) {
    if (i) out += "\r\n";
    for (const Run& run : doc.paragraphs[i].runs) {
      if (!run.picture) out += run.text;
    }
  }
  return out;
}

const Font* find_font(const Document& doc, int number) {
  for (const Font& f : doc.fonts) {
    if (f.number == number) return &f;
  }
  return nullptr;
}

}  // namespace platform::rtf
