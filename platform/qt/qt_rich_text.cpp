// qt_rich_text.cpp: building a QTextDocument from the rich-text model, and the picture cache.
#include "platform/qt/qt_rich_text.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextImageFormat>
#include <QUrl>
#include <atomic>
#include <map>
#include <mutex>
#include <optional>

#include "platform/qt/qt_font.h"
#include "platform/qt/qt_image.h"
#include "platform/rtf/rtf_picture.h"

namespace platform::qt {
namespace {

QString qs(const std::string& s) { return QString::fromStdString(s); }

Qt::Alignment alignmentOf(platform::rtf::Align align) {
    switch (align) {
        case platform::rtf::Align::Center: return Qt::AlignHCenter;
        case platform::rtf::Align::Right: return Qt::AlignRight;
        case platform::rtf::Align::Justify: return Qt::AlignJustify;
        default: return Qt::AlignLeft;
    }
}

QTextCharFormat charFormat(const platform::rtf::Document& doc, const platform::rtf::CharFormat& f) {
    QTextCharFormat out;
    if (const platform::rtf::Font* font = platform::rtf::find_font(doc, f.font)) out.setFontFamilies({familyFor(font->name)});
    out.setFontPointSize(f.size / 2.0);
    out.setFontWeight(f.bold ? QFont::Bold : QFont::Normal);
    out.setFontItalic(f.italic);
    out.setFontUnderline(f.underline);
    out.setFontStrikeOut(f.strike);
    const auto colour = [&](int index) -> std::optional<QColor> {
        if (index <= 0 || index >= static_cast<int>(doc.colors.size())) return std::nullopt;
        const platform::rtf::Color& c = doc.colors[static_cast<std::size_t>(index)];
        if (c.automatic) return std::nullopt;
        return QColor(c.red, c.green, c.blue);
    };
    if (auto c = colour(f.color)) out.setForeground(*c);
    if (auto c = colour(f.highlight)) out.setBackground(*c);
    return out;
}

// The decimal separator a decimal tab stop aligns on: the first "," or "." after a digit in the
// paragraph's text (the protocols write one separator throughout), else ",".
QChar decimalSeparatorOf(const platform::rtf::Paragraph& p) {
    bool afterDigit = false;
    for (const platform::rtf::Run& run : p.runs)
        for (char c : run.text) {
            if (afterDigit && (c == ',' || c == '.')) return QChar(c);
            afterDigit = c >= '0' && c <= '9';
        }
    return QChar(',');
}

QTextOption::Tab tabOf(const platform::rtf::TabStop& stop, double unitsPerTwip, QChar separator) {
    const double at = stop.position * unitsPerTwip;
    switch (stop.kind) {
        case platform::rtf::TabKind::Right: return {at, QTextOption::RightTab};
        case platform::rtf::TabKind::Center: return {at, QTextOption::CenterTab};
        case platform::rtf::TabKind::Decimal: return {at, QTextOption::DelimiterTab, separator};
        default: return {at, QTextOption::LeftTab};
    }
}

QTextBlockFormat blockFormat(const platform::rtf::Paragraph& p, double unitsPerTwip) {
    QTextBlockFormat block;
    block.setAlignment(alignmentOf(p.format.align));
    const QChar separator = decimalSeparatorOf(p);
    QList<QTextOption::Tab> tabs;
    for (const platform::rtf::TabStop& stop : p.format.tabs) tabs.append(tabOf(stop, unitsPerTwip, separator));
    block.setTabPositions(tabs);
    return block;
}

// The picture's goal size in twips (its scale applied), else its own size.
QSizeF goalTwips(const platform::rtf::Picture& p, const QImage& image) {
    double w = p.goal_width > 0 ? p.goal_width : image.width() * 15.0;
    double h = p.goal_height > 0 ? p.goal_height : image.height() * 15.0;
    if (p.scale_x) w = w * *p.scale_x / 100.0;
    if (p.scale_y) h = h * *p.scale_y / 100.0;
    return {w, h};
}

void insertPicture(QTextCursor& cursor, QTextDocument& out, const platform::rtf::Picture& picture, double unitsPerTwip,
                   int& counter) {
    const QImage image = pictureImage(picture);
    if (image.isNull()) return;
    const QString name = QStringLiteral("rtfpicture:%1").arg(++counter);
    out.addResource(QTextDocument::ImageResource, QUrl(name), image);
    const QSizeF size = goalTwips(picture, image);
    QTextImageFormat format;
    format.setName(name);
    format.setWidth(size.width() * unitsPerTwip);
    format.setHeight(size.height() * unitsPerTwip);
    cursor.insertImage(format);
}

QImage decode(const platform::rtf::Picture& picture) {
    if (picture.kind == platform::rtf::PictureKind::Png || picture.kind == platform::rtf::PictureKind::Jpeg) {
        const std::vector<std::uint8_t> bytes = platform::rtf::picture_bytes(picture);
        QImage image;
        image.loadFromData(bytes.data(), static_cast<int>(bytes.size()));
        return image;
    }
    const std::optional<platform::draw::Image> bitmap = platform::rtf::bitmap_of_picture(picture);
    return bitmap ? toQImage(*bitmap) : QImage();
}

}  // namespace

QImage pictureImage(const platform::rtf::Picture& picture) {
    // Keyed by the data itself: the same picture shown, edited and printed is decoded once.
    static std::mutex mutex;
    static std::map<std::string, QImage> decoded;
    const std::lock_guard lock(mutex);
    const auto found = decoded.find(picture.hex);
    if (found != decoded.end()) return found->second;
    QImage image = decode(picture);
    if (decoded.size() > 64) decoded.clear();
    decoded.emplace(picture.hex, image);
    return image;
}

namespace {

// Writes paragraphs [first, last) of `doc` at the cursor, which stands in an empty block that takes
// the first of them; each further one gets a block of its own.
void insertParagraphs(QTextCursor& cursor, QTextDocument& out, const platform::rtf::Document& doc, std::size_t first,
                      std::size_t last, double unitsPerTwip, RichPictures pictures, int& counter) {
    for (std::size_t i = first; i < last; ++i) {
        const platform::rtf::Paragraph& p = doc.paragraphs[i];
        const QTextBlockFormat block = blockFormat(p, unitsPerTwip);
        if (i == first) {
            cursor.setBlockFormat(block);
            cursor.setBlockCharFormat(charFormat(doc, p.mark));
        } else {
            cursor.insertBlock(block, charFormat(doc, p.mark));
        }
        for (const platform::rtf::Run& run : p.runs) {
            if (run.picture) {
                if (pictures == RichPictures::Included) insertPicture(cursor, out, *run.picture, unitsPerTwip, counter);
                continue;
            }
            QString text = qs(run.text);
            text.replace(QChar('\v'), QChar(QChar::LineSeparator));
            cursor.insertText(text, charFormat(doc, run.format));
        }
    }
}

}  // namespace

void fillTextDocument(QTextDocument& out, const platform::rtf::Document& doc, double unitsPerTwip,
                      RichPictures pictures) {
    registerBundledFonts();
    out.clear();
    // Past a paragraph's last tab stop a tab goes to the next multiple of RTF's default distance of
    // 720 twips, on the screen and on paper alike (Qt's own default is another distance).
    constexpr double kRtfDefaultTabTwips = 720;
    QTextOption option = out.defaultTextOption();
    option.setTabStopDistance(kRtfDefaultTabTwips * unitsPerTwip);
    out.setDefaultTextOption(option);
    QTextCursor cursor(&out);
    int counter = 0;
    insertParagraphs(cursor, out, doc, 0, doc.paragraphs.size(), unitsPerTwip, pictures, counter);
}

void updateTextDocument(QTextDocument& out, const platform::rtf::Document& shown, const platform::rtf::Document& doc,
                        double unitsPerTwip, RichPictures pictures) {
    const auto& before = shown.paragraphs;
    const auto& after = doc.paragraphs;
    if (shown.fonts != doc.fonts || shown.colors != doc.colors || before.empty() || after.empty() ||
        out.blockCount() != static_cast<int>(before.size())) {
        fillTextDocument(out, doc, unitsPerTwip, pictures);
        return;
    }
    std::size_t head = 0;
    while (head < before.size() && head < after.size() && before[head] == after[head]) ++head;
    std::size_t tail = 0;
    while (tail < before.size() - head && tail < after.size() - head &&
           before[before.size() - 1 - tail] == after[after.size() - 1 - tail])
        ++tail;
    if (head == before.size() && head == after.size()) return;  // the same paragraphs
    // Both sides keep at least one paragraph to replace, so the edit is always "these blocks become
    // those paragraphs".
    if (head + tail == before.size() || head + tail == after.size()) {
        if (tail > 0) --tail;
        else --head;
    }
    const QTextBlock first = out.findBlockByNumber(static_cast<int>(head));
    const QTextBlock last = out.findBlockByNumber(static_cast<int>(before.size() - tail - 1));
    QTextCursor cursor(&out);
    cursor.beginEditBlock();
    cursor.setPosition(first.position());
    cursor.setPosition(last.position() + last.length() - 1, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    // Pictures inserted by an edit take names that no picture of a filled document has.
    static std::atomic<int> editedPictures{1 << 30};
    int counter = editedPictures.fetch_add(1 << 12);
    insertParagraphs(cursor, out, doc, head, after.size() - tail, unitsPerTwip, pictures, counter);
    cursor.endEditBlock();
}

}  // namespace platform::qt
