// rich_text_edit.cpp: positions, run splitting and merging, and the edits of a rich-text document.
#include "platform/forms/rich_text_edit.h"

#include <algorithm>

namespace vbf::richedit {
namespace {

using platform::rtf::Run;
constexpr int kBreak = 2;  // CR LF between paragraphs

// Zero for a picture keeps run offsets in step with the positions of Text, where a picture has no
// character.
int runLength(const Run& run) { return run.picture ? 0 : characterCount(run.text); }

int paragraphLength(const Paragraph& p) {
    int n = 0;
    for (const Run& r : p.runs) n += runLength(r);
    return n;
}

// A position as paragraph and offset in it; a position inside a break is the paragraph's end.
struct Place {
    std::size_t paragraph = 0;
    int offset = 0;
};

// With paragraphs of 18 and 14 characters, 18 gives {0, 18}, 19 leaves -1 after the subtraction
// and gives {0, 18} too, and 20 gives {1, 0}. A negative position counts as 0, one past the text
// as the end of the last paragraph.
Place locate(const Document& doc, int pos) {
    pos = std::max(pos, 0);
    for (std::size_t i = 0; i < doc.paragraphs.size(); ++i) {
        const int len = paragraphLength(doc.paragraphs[i]);
        if (pos <= len || i + 1 == doc.paragraphs.size()) return {i, std::min(pos, len)};
        pos -= len + kBreak;
        if (pos < 0) return {i, len};
    }
    // Reached only when the document has no paragraphs, since the last one takes whatever position
    // is left.
    return {};
}

// Makes a run boundary at offset and returns the index of the first run at or after it.
std::size_t splitAt(Paragraph& p, int offset) {
    int at = 0;
    for (std::size_t i = 0; i < p.runs.size(); ++i) {
        const int len = runLength(p.runs[i]);
        // At an existing boundary nothing is split. A picture standing exactly at the offset is
        // returned as the first run, so it falls behind the boundary.
        if (offset <= at) return i;
        if (offset < at + len) {
            // The copy gives the second half the same format. Inserting it may move the runs in
            // memory and shifts later indices, so references and indices past this point must be
            // taken again.
            Run tail = p.runs[i];
            const std::size_t cut = byteOfCharacter(p.runs[i].text, offset - at);
            tail.text = p.runs[i].text.substr(cut);
            p.runs[i].text.resize(cut);
            p.runs.insert(p.runs.begin() + static_cast<std::ptrdiff_t>(i) + 1, std::move(tail));
            return i + 1;
        }
        at += len;
    }
    return p.runs.size();
}

// Each run is compared with the last one kept, so two runs of one format also join when only an
// empty run stood between them. A paragraph may end up with no runs; its mark then still holds a
// format.
void mergeRuns(Paragraph& p) {
    std::vector<Run> merged;
    for (Run& r : p.runs) {
        if (!r.picture && r.text.empty()) continue;
        if (!merged.empty() && !r.picture && !merged.back().picture && merged.back().format == r.format)
            merged.back().text += r.text;
        else
            merged.push_back(std::move(r));
    }
    p.runs = std::move(merged);
}

// Calls visit(paragraph, firstRun, endRun, breakInside) for each paragraph part of the range,
// with the runs split at the range's ends.
template <class Visit>
void forEachPart(Document& doc, int start, int end, Visit visit) {
    // A reversed range collapses to its start. A break counts as inside only when the end reaches
    // the next paragraph: with a first paragraph of 18 characters, 0 to 19 leaves it out and 0 to
    // 20 includes it.
    const Place a = locate(doc, start), b = locate(doc, std::max(start, end));
    for (std::size_t i = a.paragraph; i <= b.paragraph; ++i) {
        Paragraph& p = doc.paragraphs[i];
        const int from = i == a.paragraph ? a.offset : 0;
        const int to = i == b.paragraph ? b.offset : paragraphLength(p);
        // The start is split before the end: a split at the later offset inserts behind `first`,
        // so that index stays valid, while the reverse order could leave `last` one too low.
        const std::size_t first = splitAt(p, from);
        // A range that runs on past the paragraph's break holds its trailing pictures too (they
        // take no position, so the offset alone would leave them out).
        const bool breakInside = i < b.paragraph;
        const std::size_t last = breakInside ? p.runs.size() : splitAt(p, to);
        visit(p, first, last, breakInside);
    }
}

// The result has at least one paragraph, even for empty text, and a trailing break yields a final
// paragraph without runs.
std::vector<Paragraph> linesOf(std::string_view text, const CharFormat& format, const ParaFormat& para) {
    std::vector<Paragraph> out(1);
    out.back().format = para;
    out.back().mark = format;
    std::string line;
    auto flush = [&] {
        if (!line.empty()) out.back().runs.push_back(Run{format, line, std::nullopt});
        line.clear();
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c != '\r' && c != '\n') {
            line += c;
            continue;
        }
        // Skipping the LF makes CR LF one break instead of two.
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        flush();
        out.emplace_back();
        out.back().format = para;
        out.back().mark = format;
    }
    flush();
    return out;
}

}  // namespace

// Bytes of the form 10xxxxxx continue a character and are not counted, so "výpočtu" is 7
// characters in 9 bytes.
int characterCount(std::string_view utf8) {
    return static_cast<int>(std::count_if(utf8.begin(), utf8.end(),
                                          [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// For "výpočtu" and n = 2 the result is byte 3, because "ý" takes two bytes. An n at or past the
// character count gives the text's size, which makes a cut there leave an empty tail.
std::size_t byteOfCharacter(std::string_view utf8, int n) {
    std::size_t i = 0;
    for (; i < utf8.size(); ++i) {
        if ((static_cast<unsigned char>(utf8[i]) & 0xC0) == 0x80) continue;
        if (n-- == 0) return i;
    }
    return utf8.size();
}

// Breaks stand only between paragraphs: lengths 18 and 14 give 18 + 2 + 14 = 34.
int textLength(const Document& doc) {
    int n = 0;
    for (const Paragraph& p : doc.paragraphs) n += paragraphLength(p);
    return n + kBreak * static_cast<int>(doc.paragraphs.empty() ? 0 : doc.paragraphs.size() - 1);
}

// After a bold run of 8 characters, position 8 still reads bold and 9 reads the next run. At
// offset 0 the first text run decides, not the paragraph above. Pictures are passed over.
CharFormat formatAt(const Document& doc, int pos) {
    if (doc.paragraphs.empty()) return {};
    const Place at = locate(doc, pos);
    const Paragraph& p = doc.paragraphs[at.paragraph];
    int offset = 0;
    const Run* before = nullptr;
    for (const Run& r : p.runs) {
        if (r.picture) continue;
        if (offset >= at.offset && before) break;
        before = &r;
        offset += runLength(r);
        if (offset >= at.offset) break;
    }
    return before ? before->format : p.mark;
}

// Equal formats are not collapsed, so the caller has to compare them. A range over nothing but a
// break gives an empty list.
std::vector<CharFormat> formatsIn(const Document& doc, int start, int end) {
    std::vector<CharFormat> out;
    if (end <= start) return out;
    Document copy = doc;  // splitting is an edit; the caller's document stays as it is
    forEachPart(copy, start, end, [&](Paragraph& p, std::size_t first, std::size_t last, bool) {
        for (std::size_t i = first; i < last; ++i)
            if (!p.runs[i].picture && !p.runs[i].text.empty()) out.push_back(p.runs[i].format);
    });
    return out;
}

void applyFormat(Document& doc, int start, int end, const std::function<void(CharFormat&)>& change) {
    if (end <= start) return;
    forEachPart(doc, start, end, [&](Paragraph& p, std::size_t first, std::size_t last, bool breakInside) {
        for (std::size_t i = first; i < last; ++i) change(p.runs[i].format);
        // The last paragraph touched keeps its mark, because its own break lies outside the range.
        if (breakInside) change(p.mark);
        // Merging changes the run indices, which is possible here because forEachPart does not use
        // them again after the visit.
        mergeRuns(p);
    });
}

// Rebuilding the position from its place also clamps it to the text: a negative one becomes 0, one
// past the end the text length.
int snapOutOfBreak(const Document& doc, int pos) {
    const Place at = locate(doc, pos);
    int start = 0;
    for (std::size_t i = 0; i < at.paragraph; ++i) start += paragraphLength(doc.paragraphs[i]) + kBreak;
    return start + at.offset;
}

// A range ending at offset 0 of a paragraph includes that paragraph, even though none of its
// characters are covered.
ParagraphSpan paragraphsIn(const Document& doc, int start, int end) {
    return {locate(doc, start).paragraph, locate(doc, std::max(start, end)).paragraph};
}

// The start paragraph keeps its own paragraph format and the text after the range keeps its end
// mark. Deleting 18 to 20 between paragraphs of 18 and 14 characters thus joins them into one of
// 32, with the first one's alignment and the second one's mark.
void replaceWithParagraphs(Document& doc, int start, int end, std::vector<Paragraph> piece) {
    if (doc.paragraphs.empty()) doc.paragraphs.emplace_back();
    if (piece.empty()) piece.emplace_back();
    const Place a = locate(doc, start), b = locate(doc, std::max(start, end));
    Paragraph& head = doc.paragraphs[a.paragraph];
    Paragraph& endPara = doc.paragraphs[b.paragraph];
    // The tail: what follows the range in its last paragraph.
    const std::size_t tailStart = splitAt(endPara, b.offset);  // may reallocate the runs
    // Tail, mark and format are copied before the head is cut, since both ends may be the same
    // paragraph, and before the erase, which can remove the end paragraph.
    std::vector<Run> tail(endPara.runs.begin() + static_cast<std::ptrdiff_t>(tailStart), endPara.runs.end());
    const CharFormat endMark = endPara.mark;
    const ParaFormat endFormat = endPara.format;
    head.runs.resize(splitAt(head, a.offset));
    doc.paragraphs.erase(doc.paragraphs.begin() + static_cast<std::ptrdiff_t>(a.paragraph) + 1,
                         doc.paragraphs.begin() + static_cast<std::ptrdiff_t>(b.paragraph) + 1);
    Paragraph& first = doc.paragraphs[a.paragraph];
    for (Run& r : piece.front().runs) first.runs.push_back(std::move(r));
    std::size_t lastIndex = a.paragraph;
    if (piece.size() > 1) {
        // The start paragraph now ends at the piece's first break, so it takes that break's mark.
        first.mark = piece.front().mark;
        auto at = doc.paragraphs.begin() + static_cast<std::ptrdiff_t>(a.paragraph) + 1;
        doc.paragraphs.insert(at, std::make_move_iterator(piece.begin() + 1), std::make_move_iterator(piece.end()));
        lastIndex = a.paragraph + piece.size() - 1;
        // The last new paragraph receives the tail, so it takes over the paragraph format the tail
        // had before; those in between keep the piece's.
        doc.paragraphs[lastIndex].format = endFormat;
    }
    // Looked up by index again because the insert may have moved the paragraphs, leaving `first`
    // dangling.
    Paragraph& last = doc.paragraphs[lastIndex];
    for (Run& r : tail) last.runs.push_back(std::move(r));
    last.mark = endMark;
    // Runs of one format can now meet where the head, the piece and the tail join.
    for (std::size_t i = a.paragraph; i <= lastIndex; ++i) mergeRuns(doc.paragraphs[i]);
}

// Empty text deletes the range. Paragraphs created by breaks in the text take the format of the
// paragraph at the start, except the last, which gets that of the range's end.
void replaceText(Document& doc, int start, int end, std::string_view text, const CharFormat& format) {
    if (doc.paragraphs.empty()) doc.paragraphs.emplace_back();
    const ParaFormat para = doc.paragraphs[locate(doc, start).paragraph].format;
    replaceWithParagraphs(doc, start, end, linesOf(text, format, para));
}

// An empty range still returns one paragraph, without runs but with the format and mark found
// there. With paragraphs of 18 and 14 characters, 11 to 25 returns two: the last 7 characters of
// the first and the first 5 of the second.
std::vector<Paragraph> extract(const Document& doc, int start, int end) {
    Document copy = doc;
    std::vector<Paragraph> out;
    if (end < start) end = start;
    forEachPart(copy, start, end, [&](Paragraph& p, std::size_t first, std::size_t last, bool) {
        Paragraph part;
        part.format = p.format;
        part.mark = p.mark;
        part.runs.assign(p.runs.begin() + static_cast<std::ptrdiff_t>(first),
                         p.runs.begin() + static_cast<std::ptrdiff_t>(last));
        mergeRuns(part);
        out.push_back(std::move(part));
    });
    return out;
}

}  // namespace vbf::richedit
