// rich_text_layout.cpp: greedy line breaking of rich-text paragraphs and the page fit.
#include "platform/forms/rich_text_layout.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>

#include "platform/draw/text_metrics.h"

namespace vbf::richlayout {
namespace {

namespace rtf = platform::rtf;
namespace draw = platform::draw;

constexpr Twips kDefaultTab = 720;  // half an inch between default tab stops
constexpr int kBreak = 2;           // CR LF

draw::Font fontOf(const rtf::Document& doc, const rtf::CharFormat& f) {
    draw::Font font;
    if (const rtf::Font* face = rtf::find_font(doc, f.font)) font.name = face->name;
    font.size = f.size / 2.0;
    font.bold = f.bold;
    return font;
}

Twips emOf(const rtf::CharFormat& f) { return f.size * 10.0; }  // half points -> twips

// One character (or picture) placed on the line being built.
struct Cell {
    int pos = 0;
    Twips width = 0;
    Twips height = 0;
    bool breakAfter = false;  // a space or tab: the line may end after it
};

class ParagraphBreaker {
public:
    ParagraphBreaker(const rtf::Document& doc, const rtf::Paragraph& para, int start, Twips width,
                     std::vector<Line>& out)
        : doc_(doc), para_(para), width_(width), out_(out), lineStart_(start), pos_(start) {
        tabs_ = para.format.tabs;
        std::sort(tabs_.begin(), tabs_.end(),
                  [](const rtf::TabStop& a, const rtf::TabStop& b) { return a.position < b.position; });
    }

    void character(std::string_view utf8, const rtf::CharFormat& format) {
        const draw::Font font = fontOf(doc_, format);
        const Twips height = metrics().lineHeight(font, emOf(format));
        if (utf8 == "\v") {
            pending_.reset();
            cells_.push_back({pos_++, 0, height, true});
            emit(pos_);
            return;
        }
        if (utf8 == "\t") {
            const Twips at = x();
            const rtf::TabStop stop = nextTab(at);
            pending_.reset();
            if (stop.kind != rtf::TabKind::Left) pending_ = PendingTab{cells_.size(), stop.kind};
            cells_.push_back({pos_++, stop.position - at, height, true});
            return;
        }
        const Twips advance = metrics().lineWidth(font, emOf(format), utf8);
        standAtPendingTab(utf8, advance);
        if (utf8 == " ") {
            cells_.push_back({pos_++, advance, height, true});  // trailing spaces hang in the margin
            return;
        }
        place({pos_++, advance, height, false});
    }

    void picture(const rtf::Picture& pic) {
        const Twips w = pic.goal_width * pic.scale_x.value_or(100) / 100.0;
        const Twips h = pic.goal_height * pic.scale_y.value_or(100) / 100.0;
        place({pos_, w, h, false});
    }

    // Ends the paragraph: its last line, and the break after it unless it is the last paragraph.
    void finish(bool lastParagraph) {
        const Twips markHeight = metrics().lineHeight(fontOf(doc_, para_.mark), emOf(para_.mark));
        emit(pos_, lastParagraph ? pos_ : pos_ + kBreak, markHeight);
    }

private:
    static const draw::TextMetrics& metrics() { return draw::builtinTextMetrics(); }

    Twips x() const {
        Twips sum = 0;
        for (const Cell& c : cells_) sum += c.width;
        return sum;
    }

    // The first stop after `at`; past the last one, the next default stop.
    rtf::TabStop nextTab(Twips at) const {
        for (const rtf::TabStop& stop : tabs_)
            if (stop.position > at) return stop;
        return {static_cast<int>((std::floor(at / kDefaultTab) + 1) * kDefaultTab)};
    }

    // The text after a right, centred or decimal stop moves left as it grows (up to the decimal
    // separator of a decimal stop): the tab's own room shrinks by the character's advance, or half of it.
    void standAtPendingTab(std::string_view utf8, Twips advance) {
        if (!pending_ || pending_->cell >= cells_.size()) return pending_.reset();
        PendingTab& tab = *pending_;
        if (tab.kind == rtf::TabKind::Decimal) {
            if (tab.separatorSeen) return;
            if (tab.afterDigit && (utf8 == "," || utf8 == ".")) {
                tab.separatorSeen = true;
                return;
            }
            tab.afterDigit = utf8.size() == 1 && utf8[0] >= '0' && utf8[0] <= '9';
        }
        const Twips shrink = tab.kind == rtf::TabKind::Center ? advance / 2 : advance;
        Twips& room = cells_[tab.cell].width;
        room = std::max<Twips>(0, room - shrink);
    }

    // Adds a cell that may not hang over the edge: lines are broken before it as needed.
    void place(Cell cell) {
        while (!cells_.empty() && x() + cell.width > width_) {
            auto lastBreak = std::find_if(cells_.rbegin(), cells_.rend(), [](const Cell& c) { return c.breakAfter; });
            const auto keep = lastBreak == cells_.rend() ? cells_.size()
                                                         : static_cast<std::size_t>(cells_.rend() - lastBreak);
            std::vector<Cell> rest(cells_.begin() + static_cast<std::ptrdiff_t>(keep), cells_.end());
            cells_.resize(keep);
            const int end = rest.empty() ? cell.pos : rest.front().pos;
            emit(end);
            cells_ = std::move(rest);
        }
        cells_.push_back(cell);
    }

    void emit(int end) { emit(end, end, 0); }

    void emit(int end, int next, Twips emptyHeight) {
        pending_.reset();  // a broken line starts at the margin
        Twips height = cells_.empty() ? emptyHeight : 0;
        for (const Cell& c : cells_) height = std::max(height, c.height);
        out_.push_back({lineStart_, end, next, height});
        cells_.clear();
        lineStart_ = next;
    }

    const rtf::Document& doc_;
    const rtf::Paragraph& para_;
    Twips width_;
    std::vector<Line>& out_;
    struct PendingTab {
        std::size_t cell;  // the tab's cell on the line being built
        rtf::TabKind kind;
        bool afterDigit = false, separatorSeen = false;
    };

    std::vector<rtf::TabStop> tabs_;
    std::optional<PendingTab> pending_;
    std::vector<Cell> cells_;
    int lineStart_;
    int pos_;
};

// The characters of a UTF-8 text, one view each.
template <class Visit>
void forEachCharacter(std::string_view text, Visit visit) {
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t n = 1;
        while (i + n < text.size() && (static_cast<unsigned char>(text[i + n]) & 0xC0) == 0x80) ++n;
        visit(text.substr(i, n));
        i += n;
    }
}

bool emptyParagraph(const rtf::Paragraph& p) {
    return std::all_of(p.runs.begin(), p.runs.end(), [](const rtf::Run& r) { return !r.picture && r.text.empty(); });
}

}  // namespace

std::vector<Line> layOut(const rtf::Document& doc, Twips width, bool picturesTakeRoom) {
    std::vector<Line> lines;
    int start = 0;
    const std::size_t count = doc.paragraphs.size();
    for (std::size_t i = 0; i < count; ++i) {
        const rtf::Paragraph& para = doc.paragraphs[i];
        const bool last = i + 1 == count;
        if (last && count > 1 && emptyParagraph(para)) break;  // the text ends with its last break
        ParagraphBreaker breaker(doc, para, start, width, lines);
        for (const rtf::Run& run : para.runs) {
            if (run.picture) {
                if (picturesTakeRoom) breaker.picture(*run.picture);
                continue;
            }
            forEachCharacter(run.text, [&](std::string_view c) { breaker.character(c, run.format); });
        }
        breaker.finish(last);
        start = lines.back().next;
    }
    return lines;
}

PageFit fitPage(const std::vector<Line>& lines, Twips height) {
    PageFit fit;
    Twips used = 0;
    for (const Line& line : lines) {
        if (used + line.height > height) break;
        used += line.height;
        fit.printedEnd = line.end;
        fit.next = line.next;
        ++fit.lines;
    }
    return fit;
}

}  // namespace vbf::richlayout
