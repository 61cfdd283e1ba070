// rich_text_layout.h: breaking rich text into lines of a given width and finding how many lines
// fill a page, for printing. Widths and heights are twips, measured with the built-in text metrics
// at each run's font size (bold counted), so the result does not depend on the machine. Lines
// break after spaces and tabs; a word wider than the line is broken between characters; "\v"
// ends a line. An empty paragraph is one line of its end mark's height; the empty paragraph after
// the text's last break takes no line.
#pragma once

#include <vector>

#include "platform/host/host_types.h"
#include "platform/rtf/rtf_document.h"

namespace vbf::richlayout {

struct Line {
    int start = 0;     // position of its first character
    int end = 0;       // position after its last character (paragraph break not included)
    int next = 0;      // where the following line starts (after the break at a paragraph's end)
    Twips height = 0;  // the tallest font (or included picture) on the line
};

// The lines of a document at a width. picturesTakeRoom: a picture's goal height (scaled) counts
// in its line's height; otherwise pictures are ignored.
[[nodiscard]] std::vector<Line> layOut(const platform::rtf::Document& doc, Twips width, bool picturesTakeRoom);

struct PageFit {
    int printedEnd = 0;  // the end of the last line that fit (0 when none)
    int next = 0;        // where the next page starts (0 when no line fit)
    int lines = 0;
};

// The leading lines whose heights add up to at most `height`.
[[nodiscard]] PageFit fitPage(const std::vector<Line>& lines, Twips height);

}  // namespace vbf::richlayout
