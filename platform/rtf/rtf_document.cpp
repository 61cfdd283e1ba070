// rtf_document.cpp: plain text and look-ups of the document model.
#include "platform/rtf/rtf_document.h"

#include <algorithm>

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

namespace {

bool is_blank(const Run& r) { return !r.picture && r.text.find_first_not_of(" \t") == std::string::npos; }

bool holds_picture(const Paragraph& p) {
  return std::any_of(p.runs.begin(), p.runs.end(), [](const Run& r) { return r.picture.has_value(); }) &&
         std::all_of(p.runs.begin(), p.runs.end(), [](const Run& r) { return r.picture || is_blank(r); });
}

bool is_empty(const Paragraph& p) { return std::all_of(p.runs.begin(), p.runs.end(), is_blank); }

// An empty paragraph of at most 1 pt: the space a protocol leaves between a picture and its note.
bool is_spacer(const Paragraph& p) {
  if (!is_empty(p)) return false;
  const int size = p.runs.empty() ? p.mark.size : p.runs.front().format.size;
  return size <= 2;
}

// An empty paragraph of at most 6 pt: the space a protocol may leave between a chart's caption and
// the chart.
bool is_caption_spacer(const Paragraph& p) {
  if (!is_empty(p)) return false;
  const int size = p.runs.empty() ? p.mark.size : p.runs.front().format.size;
  return size <= 12;
}

}  // namespace

std::vector<Figure> figures(const Document& doc) {
  std::vector<Figure> found;
  const auto& ps = doc.paragraphs;
  for (std::size_t i = 0; i < ps.size(); ++i) {
    if (!holds_picture(ps[i])) continue;
    Figure f{i, i};
    std::size_t caption = i;
    while (caption > 0 && is_caption_spacer(ps[caption - 1])) --caption;
    if (caption > 0 && !is_empty(ps[caption - 1]) && !holds_picture(ps[caption - 1]) &&
        (found.empty() || found.back().last < caption - 1))
      f.first = caption - 1;
    std::size_t next = i + 1;
    while (next < ps.size() && is_spacer(ps[next])) ++next;
    if (next > i + 1 && next < ps.size() && !is_empty(ps[next]) && !holds_picture(ps[next])) f.last = next;
    found.push_back(f);
    i = f.last;
  }
  return found;
}

const Font* find_font(const Document& doc, int number) {
  for (const Font& f : doc.fonts) {
    if (f.number == number) return &f;
  }
  return nullptr;
}

}  // namespace platform::rtf
