// qt_font.cpp: face-name mapping and the registration of the bundled fonts.
#include "platform/qt/qt_font.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QStringList>
#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <string>

namespace platform::qt {
namespace {

// registerNow tries each file in each folder, 3 x 6 = 18 paths; a path that does not load gives -1
// and is passed over.
constexpr std::array<const char*, 3> kFontFolders = {
    "/usr/share/fonts/truetype/liberation", "/usr/share/fonts/truetype/liberation2",
    "/usr/share/fonts/liberation"};
constexpr std::array<const char*, 6> kFontFiles = {
    "LiberationSans-Regular.ttf", "LiberationSans-Bold.ttf", "LiberationSans-Italic.ttf",
    "LiberationSans-BoldItalic.ttf", "LiberationMono-Regular.ttf", "LiberationSerif-Regular.ttf"};

// Changes bytes in place and keeps the length, so familyFor can apply a length found here to the
// original name. The unsigned char parameter matters: std::tolower is undefined for the negative
// values that UTF-8 bytes can have as plain char.
std::string lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

bool registerNow() {
    bool any = false;
    // No stop at the first hit: regular, bold and italic are separate files, and each has to be
    // registered.
    for (const char* folder : kFontFolders)
        for (const char* file : kFontFiles)
            if (QFontDatabase::addApplicationFont(QString(folder) + "/" + file) >= 0) any = true;
    return any;
}

}  // namespace

QString familyFor(std::string_view faceName) {
    std::string n = lower(faceName);
    // The code-page variants of a face ("Arial CE", "Times New Roman CE") are the face itself: the
    // bundled fonts hold the Central European letters.
    for (const char* suffix : {" ce", " cyr", " baltic", " greek", " tur"}) {
        const std::string_view s(suffix);
        // The strict comparison keeps a name that is nothing but a suffix. "Arial CE" has 8 bytes,
        // loses 3 and goes on as "arial"; faceName is cut to the same 5 bytes.
        if (n.size() > s.size() && n.compare(n.size() - s.size(), s.size(), s) == 0) {
            n.resize(n.size() - s.size());
            faceName = faceName.substr(0, n.size());
            break;
        }
    }
    if (n.empty() || n == "ms sans serif" || n == "arial" || n == "helvetica" || n == "ms shell dlg" ||
        n == "tahoma" || n == "microsoft sans serif")
        return QStringLiteral("Liberation Sans");
    if (n == "courier new" || n == "courier") return QStringLiteral("Liberation Mono");
    if (n == "times new roman" || n == "times") return QStringLiteral("Liberation Serif");
    // Uses faceName, not n, so the caller's capitals survive: "Verdana CE" gives "Verdana".
    return QString::fromUtf8(faceName.data(), static_cast<qsizetype>(faceName.size()));
}

// A false result is kept as well; later calls do not search the folders again.
bool registerBundledFonts() {
    // A function-local constant: registered with the first application that asks.
    static const bool registered = registerNow();
    return registered;
}

QFont drawingFont(const platform::draw::Font& font, double emPixels) {
    registerBundledFonts();
    QFont f(familyFor(font.name));
    // Qt needs a pixel size above zero: 12.6 becomes 13, while 0.3 rounds to 0 and is raised to 1.
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(emPixels))));
    f.setBold(font.bold);
    f.setItalic(font.italic);
    f.setUnderline(font.underline);
    f.setStrikeOut(font.strikeout);
    f.setHintingPreference(QFont::PreferNoHinting);
    // A character the chosen font lacks is not borrowed from another font.
    f.setStyleStrategy(QFont::NoFontMerging);
    return f;
}

QFont controlFont(const vbf::FontSpec& font) {
    registerBundledFonts();
    QFont f(familyFor(font.name));
    // Qt rejects point sizes of zero or less, so an unset size falls back to 8.25.
    f.setPointSizeF(font.size > 0 ? font.size : 8.25);
    f.setBold(font.bold);
    f.setItalic(font.italic);
    f.setUnderline(font.underline);
    f.setStrikeOut(font.strikethru);
    return f;
}

}  // namespace platform::qt
