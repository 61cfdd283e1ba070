// rich_text_box.cpp: the rich-text box's content as RTF and plain text, its selection and the
// selection's formats, and typed edits carried into the document.
#include "platform/forms/rich_text_box.h"

#include <algorithm>

#include "platform/forms/rich_text_edit.h"
#include "platform/forms/rich_text_print.h"
#include "platform/rtf/rtf_reader.h"
#include "platform/rtf/rtf_writer.h"

namespace vbf {
namespace {

namespace rtf = platform::rtf;

// Positions a text takes in the box: its characters, a line break (CR LF, CR or LF) two.
int positionsOf(std::string_view text) {
    int n = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            n += 2;
        } else if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {
            ++n;
        }
    }
    return n;
}

// The common prefix and suffix of two texts, in whole UTF-8 characters.
struct Difference {
    std::size_t prefix = 0, oldEnd = 0, newEnd = 0;  // bytes
};

bool continuation(std::string_view s, std::size_t i) {
    return i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80;
}

// The caret (a byte of `after`) ends what was inserted: the common end is taken first and stops at
// the caret, so typing a space before a space inserts at the caret, not after the old space.
Difference differenceOf(std::string_view before, std::string_view after, std::size_t caret) {
    std::size_t s = 0;
    while (s < before.size() && s < after.size() - std::min(caret, after.size()) &&
           before[before.size() - 1 - s] == after[after.size() - 1 - s])
        ++s;
    while (s > 0 && (continuation(before, before.size() - s) || continuation(after, after.size() - s))) --s;
    const std::size_t limit = std::min({before.size() - s, after.size() - s, caret});
    std::size_t p = 0;
    while (p < limit && before[p] == after[p]) ++p;
    while (p > 0 && (continuation(before, p) || continuation(after, p))) --p;
    return {p, before.size() - s, after.size() - s};
}

Color toColor(const rtf::Color& c) {
    return Color{static_cast<std::uint32_t>(c.red) | static_cast<std::uint32_t>(c.green) << 8 |
                 static_cast<std::uint32_t>(c.blue) << 16};
}

}  // namespace

std::string RichTextBox::textRTF() const { return rtf::write_rtf(document_); }

bool RichTextBox::setTextRTF(std::string_view rtfText) {
    auto read = rtf::read_rtf(rtfText);
    if (!read.document) return false;
    if (*read.document == document_) return false;
    document_ = std::move(*read.document);
    contentChanged("TextRTF", 0, 0);
    return true;
}

std::string RichTextBox::text() const { return rtf::plain_text(document_); }

void RichTextBox::setText(std::string_view text) {
    if (text == this->text()) return;
    rtf::Document doc;
    doc.ansi = document_.ansi;
    doc.code_page = document_.code_page;
    doc.fonts = document_.fonts;
    doc.colors = document_.colors;
    doc.default_font = document_.default_font;
    rtf::CharFormat format;
    if (doc.default_font) format.font = *doc.default_font;
    richedit::replaceText(doc, 0, 0, text, format);
    document_ = std::move(doc);
    contentChanged("Text", 0, 0);
}

void RichTextBox::contentChanged(std::string_view property, int selStart, int selLength) {
    edit_.assign(text());
    edit_.setSelStart(selStart);
    edit_.setSelLength(selLength);
    pending_.reset();
    changed(property);
    Change();
}

void RichTextBox::setSelStart(int v) {
    const int before = selStart(), length = selLength();
    edit_.setSelStart(v);
    if (selStart() != before || length != 0) {
        changed("SelStart");
        SelChange();
    }
}

void RichTextBox::setSelLength(int v) {
    const int before = selLength();
    edit_.setSelLength(v);
    if (selLength() != before) {
        changed("SelLength");
        SelChange();
    }
}

rtf::CharFormat RichTextBox::caretFormat() const {
    if (pending_ && pendingAt_ == selStart() && selLength() == 0) return *pending_;
    return richedit::formatAt(document_, selStart());
}

void RichTextBox::setSelText(std::string_view text) {
    const int start = selStart();
    const rtf::CharFormat format = caretFormat();
    richedit::replaceText(document_, start, start + selLength(), text, format);
    contentChanged("Text", start + positionsOf(text), 0);
    SelChange();
}

std::string RichTextBox::selRTF() const {
    rtf::Document piece = document_;
    piece.paragraphs = richedit::extract(document_, selStart(), selStart() + selLength());
    return rtf::write_rtf(piece);
}

bool RichTextBox::setSelRTF(std::string_view rtfText) {
    auto read = rtf::read_rtf(rtfText);
    if (!read.document) return false;
    const rtf::Document& source = *read.document;
    // The piece's font and colour numbers become this document's.
    auto remap = [&](rtf::CharFormat& f) {
        if (const rtf::Font* font = rtf::find_font(source, f.font)) f.font = fontNumber(font->name);
        auto colour = [&](int index) {
            if (index <= 0 || index >= static_cast<int>(source.colors.size())) return 0;
            if (source.colors[static_cast<std::size_t>(index)].automatic) return 0;
            return colorIndex(toColor(source.colors[static_cast<std::size_t>(index)]));
        };
        f.color = colour(f.color);
        f.highlight = colour(f.highlight);
    };
    std::vector<rtf::Paragraph> piece = source.paragraphs;
    for (rtf::Paragraph& p : piece) {
        remap(p.mark);
        for (rtf::Run& r : p.runs) remap(r.format);
    }
    rtf::Document measured;
    measured.paragraphs = piece;
    const int start = selStart();
    richedit::replaceWithParagraphs(document_, start, start + selLength(), std::move(piece));
    contentChanged("TextRTF", start + richedit::textLength(measured), 0);
    SelChange();
    return true;
}

void RichTextBox::textEdited() {
    const std::string before = text();
    const std::string& after = edit_.text();
    const Difference d = differenceOf(before, after, richedit::byteOfCharacter(after, edit_.selStart()));
    const int from = richedit::characterCount(std::string_view(before).substr(0, d.prefix));
    const int end = from + richedit::characterCount(std::string_view(before).substr(d.prefix, d.oldEnd - d.prefix));
    const int start = richedit::snapOutOfBreak(document_, from);  // half a CR LF was deleted
    const std::string inserted = after.substr(d.prefix, d.newEnd - d.prefix);
    const rtf::CharFormat format =
        pending_ && pendingAt_ == start ? *pending_ : richedit::formatAt(document_, start);
    richedit::replaceText(document_, start, end, inserted, format);
    // A keystroke leaves the caret after what it inserted, counted over the document's own text.
    contentChanged("Text", start + positionsOf(inserted), 0);
    SelChange();
}

std::vector<rtf::CharFormat> RichTextBox::selectedFormats() const {
    if (selLength() == 0) return {caretFormat()};
    auto formats = richedit::formatsIn(document_, selStart(), selStart() + selLength());
    if (formats.empty()) formats.push_back(caretFormat());
    return formats;
}

template <class T, class Get>
std::optional<T> RichTextBox::common(Get get) const {
    const auto formats = selectedFormats();
    const T first = get(formats.front());
    for (const auto& f : formats)
        if (!(get(f) == first)) return std::nullopt;
    return first;
}

std::optional<std::string> RichTextBox::selFontName() const {
    return common<std::string>([this](const CharFormat& f) {
        const rtf::Font* font = rtf::find_font(document_, f.font);
        return font ? font->name : std::string();
    });
}

std::optional<double> RichTextBox::selFontSize() const {
    return common<double>([](const CharFormat& f) { return f.size / 2.0; });
}

std::optional<bool> RichTextBox::selBold() const { return common<bool>([](const CharFormat& f) { return f.bold; }); }
std::optional<bool> RichTextBox::selItalic() const {
    return common<bool>([](const CharFormat& f) { return f.italic; });
}
std::optional<bool> RichTextBox::selUnderline() const {
    return common<bool>([](const CharFormat& f) { return f.underline; });
}
std::optional<bool> RichTextBox::selStrikethru() const {
    return common<bool>([](const CharFormat& f) { return f.strike; });
}

std::optional<Color> RichTextBox::selColor() const {
    return common<Color>([this](const CharFormat& f) {
        const auto i = static_cast<std::size_t>(f.color);
        if (f.color <= 0 || i >= document_.colors.size() || document_.colors[i].automatic) return Color{0};
        return toColor(document_.colors[i]);
    });
}

std::optional<RtfAlign> RichTextBox::selAlignment() const {
    const auto span = richedit::paragraphsIn(document_, selStart(), selStart() + selLength());
    auto alignOf = [](rtf::Align a) {
        switch (a) {
            case rtf::Align::Right: return RtfAlign::Right;
            case rtf::Align::Center: return RtfAlign::Center;
            default: return RtfAlign::Left;  // justified text reads as left, as the control has no code for it
        }
    };
    const RtfAlign first = alignOf(document_.paragraphs[span.first].format.align);
    for (std::size_t i = span.first; i <= span.last; ++i)
        if (alignOf(document_.paragraphs[i].format.align) != first) return std::nullopt;
    return first;
}

void RichTextBox::formatSelection(const std::function<void(CharFormat&)>& change) {
    if (selLength() == 0) {
        CharFormat f = caretFormat();
        change(f);
        pending_ = f;
        pendingAt_ = selStart();
        return;
    }
    const rtf::Document before = document_;
    richedit::applyFormat(document_, selStart(), selStart() + selLength(), change);
    if (document_ == before) return;
    changed("TextRTF");
    Change();
}

int RichTextBox::fontNumber(std::string_view name) {
    int next = 0;
    for (const rtf::Font& f : document_.fonts) {
        if (f.name == name) return f.number;
        next = std::max(next, f.number + 1);
    }
    rtf::Font font;
    font.number = next;
    font.family = "fnil";
    font.charset = 238;
    font.name = std::string(name);
    document_.fonts.push_back(std::move(font));
    return next;
}

int RichTextBox::colorIndex(Color color) {
    const rtf::Color wanted{static_cast<int>(color.v & 0xFF), static_cast<int>(color.v >> 8 & 0xFF),
                            static_cast<int>(color.v >> 16 & 0xFF), false};
    // Black is the automatic colour where the table has one: it reads as black anyway.
    if (color.v == 0 && !document_.colors.empty() && document_.colors[0].automatic) return 0;
    for (std::size_t i = 0; i < document_.colors.size(); ++i)
        if (document_.colors[i] == wanted) return static_cast<int>(i);
    if (document_.colors.empty()) document_.colors.push_back(rtf::Color{0, 0, 0, true});
    document_.colors.push_back(wanted);
    return static_cast<int>(document_.colors.size() - 1);
}

void RichTextBox::setSelFontName(std::string_view name) {
    const int number = fontNumber(name);
    formatSelection([number](CharFormat& f) { f.font = number; });
}

void RichTextBox::setSelFontSize(double points) {
    const int halfPoints = static_cast<int>(points * 2 + 0.5);
    formatSelection([halfPoints](CharFormat& f) { f.size = halfPoints; });
}

void RichTextBox::setSelBold(bool on) { formatSelection([on](CharFormat& f) { f.bold = on; }); }
void RichTextBox::setSelItalic(bool on) { formatSelection([on](CharFormat& f) { f.italic = on; }); }
void RichTextBox::setSelUnderline(bool on) { formatSelection([on](CharFormat& f) { f.underline = on; }); }
void RichTextBox::setSelStrikethru(bool on) { formatSelection([on](CharFormat& f) { f.strike = on; }); }

void RichTextBox::setSelColor(Color color) {
    const int index = colorIndex(color);
    formatSelection([index](CharFormat& f) { f.color = index; });
}

void RichTextBox::setSelAlignment(RtfAlign align) {
    const auto span = richedit::paragraphsIn(document_, selStart(), selStart() + selLength());
    const rtf::Align a = align == RtfAlign::Right    ? rtf::Align::Right
                         : align == RtfAlign::Center ? rtf::Align::Center
                                                     : rtf::Align::Left;
    bool any = false;
    for (std::size_t i = span.first; i <= span.last; ++i) {
        if (document_.paragraphs[i].format.align == a) continue;
        document_.paragraphs[i].format.align = a;
        any = true;
    }
    if (!any) return;
    changed("TextRTF");
    Change();
}

void RichTextBox::selPrint(Printer& printer) const {
    const RectTwips area = printer.standardArea();
    const richprint::Pictures pictures = richprint::Pictures::Included;
    if (selLength() <= 0) {
        richprint::printPages(document_, printer, area, pictures);
        return;
    }
    richprint::printPages(richprint::pieceOf(document_, selStart(), selStart() + selLength()), printer, area, pictures);
}

int RichTextBox::formatRange(Printer& printer, RectTwips drawRect, int first) const {
    return richprint::formatRange(document_, printer, drawRect, first, richprint::Pictures::Omitted);
}

}  // namespace vbf
