// Printing rich text through the printer model: the page loop of formatted printing over a long
// protocol (which lines land on which page, no page after a text that ends at a page's bottom,
// a rectangle too small for a line), wrapped paragraphs split between pages without losing or
// repeating text, and SelPrint of the selection or of everything in the printable area.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/forms/form.h"
#include "platform/forms/rich_text_box.h"
#include "platform/forms/rich_text_layout.h"
#include "platform/forms/rich_text_print.h"
#include "platform/rtf/rtf_reader.h"
#include "testsupport/headless_host.h"

namespace vbf {
namespace {

// 10 pt lines of the built-in metrics are 223 twips high (ascent 181 + descent 42).
constexpr Twips kLine10pt = 223;

std::string protocolOf(int lines) {
    std::string rtf = "{\\rtf1\\ansi\\ansicpg1250\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset238 Arial;}}\\pard\\plain\\fs20 ";
    for (int i = 1; i <= lines; ++i) rtf += "\\'d8\\'e1dek " + std::to_string(i) + "\\par ";
    return rtf + "}";
}

std::string textOf(const PrintItem& item) {
    auto read = platform::rtf::read_rtf(item.rtf);
    return read.document ? platform::rtf::plain_text(*read.document) : "<not RTF>";
}

struct frmVystup : Form {
    explicit frmVystup(Runtime& rt) : Form(rt, "frmVystup") {}
    RichTextBox rtbText{*this, "rtbText"};
};

class RichTextPrintTest : public testsupport::HeadlessTest {
protected:
    void SetUp() override { f.show(); }
    // The page loop of printing with margins: a page, and a new page while text is left.
    void printWithRect(RectTwips rect) {
        int at = 0;
        for (int guard = 0; guard < 1000; ++guard) {
            const int next = box.formatRange(printer, rect, at);
            if (next >= textLength() || next <= at) break;
            printer.newPage();
            at = next;
        }
        printer.endDoc();
    }
    int textLength() const {
        int n = 0;
        const std::string t = box.text();
        for (unsigned char c : t) n += (c & 0xC0) != 0x80;
        return n;
    }
    const std::vector<PrintedPage>& pages() const { return printer.documents().back().pages; }

    frmVystup f{rt};
    RichTextBox& box = f.rtbText;
    Printer& printer = host.printer();
};

TEST_F(RichTextPrintTest, LongProtocolGoesPageByPageIntoTheRectangle) {
    ASSERT_TRUE(box.setTextRTF(protocolOf(95)));
    box.setSelStart(3);
    box.setSelLength(20);
    const RectTwips rect{774, 1000, 9000, 10 * kLine10pt};  // exactly ten lines
    printWithRect(rect);

    ASSERT_EQ(printer.documents().size(), 1u);
    ASSERT_EQ(pages().size(), 10u);
    for (std::size_t p = 0; p < pages().size(); ++p) {
        ASSERT_EQ(pages()[p].items.size(), 1u);
        const PrintItem& item = pages()[p].items[0];
        EXPECT_EQ(item.kind, PrintItem::Kind::RichText);
        EXPECT_EQ(item.rect, rect);
        const std::string text = textOf(item);
        const int firstLine = static_cast<int>(p) * 10 + 1;
        EXPECT_EQ(text.rfind("Řádek " + std::to_string(firstLine) + "\r\n", 0), 0u) << text;
        const int lastLine = std::min(firstLine + 9, 95);
        const std::string tail = "Řádek " + std::to_string(lastLine);
        EXPECT_EQ(text.substr(text.size() - tail.size()), tail) << "page " << p + 1;
    }
    EXPECT_EQ(box.selStart(), 3);  // the selection is not used and stays
    EXPECT_EQ(box.selLength(), 20);
}

TEST_F(RichTextPrintTest, TextEndingAtThePageBottomMakesNoExtraPageAndAnEmptyBoxOneEmptyPage) {
    ASSERT_TRUE(box.setTextRTF(protocolOf(20)));
    printWithRect({0, 0, 9000, 10 * kLine10pt});
    EXPECT_EQ(pages().size(), 2u);

    box.setText("");
    printWithRect({0, 0, 9000, 10 * kLine10pt});
    ASSERT_EQ(pages().size(), 1u);
    ASSERT_EQ(pages()[0].items.size(), 1u);
    EXPECT_EQ(textOf(pages()[0].items[0]), "");
}

TEST_F(RichTextPrintTest, RectangleTooSmallForALineAdvancesNothing) {
    ASSERT_TRUE(box.setTextRTF(protocolOf(3)));
    EXPECT_EQ(box.formatRange(printer, {0, 0, 9000, kLine10pt - 1}, 0), 0);
    EXPECT_EQ(box.formatRange(printer, {0, 0, 9000, kLine10pt}, 0), 9);  // "Řádek 1" and its break
    printer.killDoc();
}

TEST_F(RichTextPrintTest, WrappedParagraphSplitsAtAWordBetweenPagesWithoutLosingText) {
    std::string words;
    for (int i = 0; i < 60; ++i) words += (i ? " " : "") + std::string("tepelná ztráta") + std::to_string(i);
    box.setText(words);
    printWithRect({0, 0, 3000, 3 * 268});  // 12 pt default text: three lines a page
    ASSERT_GT(pages().size(), 3u);
    std::string joined;
    for (const PrintedPage& page : pages()) {
        const std::string text = textOf(page.items.at(0));
        EXPECT_TRUE(text.size() > 0 && (&page == &pages().back() || text.back() == ' ')) << text;
        joined += text;
    }
    EXPECT_EQ(joined, words);
}

// A number after a right or decimal stop ends (or has its separator) at the stop, so a row whose last
// stop lies near the page's edge fits its line; after a left stop the same text runs past the edge.
TEST(RichTextLayout, RightAndDecimalStopsEndTheirTextAtTheStop) {
    struct Case {
        const char* stop;
        std::size_t lines;
    };
    const Case cases[] = {{"\\tx2800", 2}, {"\\tqr\\tx2800", 1}, {"\\tqdec\\tx2500", 1}, {"\\tqc\\tx2400", 1}};
    for (const Case& c : cases) {
        const std::string rtf = std::string("{\\rtf1{\\fonttbl{\\f0 Arial;}}\\pard") + c.stop +
                                "\\plain\\fs20 Celkem\\tab 12345,678}";
        const auto read = platform::rtf::read_rtf(rtf);
        ASSERT_TRUE(read.document);
        EXPECT_EQ(richlayout::layOut(*read.document, 3000, false).size(), c.lines) << c.stop;
    }
}

// The standard margins: the printer's unprintable margin where it is 10 mm or more, else 10 mm.
TEST_F(RichTextPrintTest, StandardAreaKeepsTheLargerOfThePrintersMarginAndTenMillimetres) {
    printer.paperWidth = 11906;
    printer.paperHeight = 16838;
    printer.offsetLeft = printer.offsetTop = 0;  // a PDF printer: the whole sheet is printable
    EXPECT_EQ(printer.standardArea(), (RectTwips{567, 567, 11906 - 1134, 16838 - 1134}));
    printer.offsetLeft = 720;  // a paper printer with a wide margin keeps it
    printer.offsetTop = 300;
    EXPECT_EQ(printer.standardArea(), (RectTwips{0, 267, 11906 - 1440, 16838 - 1134}));
}

TEST_F(RichTextPrintTest, SelPrintPrintsTheSelectionOrEverythingInTheStandardArea) {
    printer.paperWidth = 11906;
    printer.paperHeight = 16838;
    printer.offsetLeft = 360;
    printer.offsetTop = 300;
    printer.orientation = Orientation::Landscape;
    printer.copies = 2;
    ASSERT_TRUE(box.setTextRTF(protocolOf(120)));
    // From the printable area's corner: 10 mm from the sheet's edges less the printer's own margin.
    const RectTwips area{567 - 360, 567 - 300, 16838 - 1134, 11906 - 1134};
    const int perPage = static_cast<int>(area.height / kLine10pt);  // 50

    box.setSelStart(0);
    box.setSelLength(0);
    box.selPrint(printer);
    printer.endDoc();
    ASSERT_EQ(pages().size(), 3u);
    EXPECT_EQ(pages()[0].items.at(0).rect, area);
    EXPECT_EQ(textOf(pages()[1].items.at(0)).rfind("Řádek " + std::to_string(perPage + 1) + "\r\n", 0), 0u);
    EXPECT_EQ(printer.documents().back().copies, 2);
    EXPECT_EQ(printer.documents().back().orientation, Orientation::Landscape);

    box.setSelStart(9);  // "Řádek 2\r\nŘádek 3"
    box.setSelLength(16);
    box.selPrint(printer);
    printer.endDoc();
    ASSERT_EQ(pages().size(), 1u);
    EXPECT_EQ(textOf(pages()[0].items.at(0)), "Řádek 2\r\nŘádek 3");
    EXPECT_EQ(box.selStart(), 9);
    EXPECT_EQ(box.selLength(), 16);
}

TEST_F(RichTextPrintTest, PicturesAreKeptBySelPrintAndLeftOutOfFormattedPrinting) {
    ASSERT_TRUE(box.setTextRTF("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\pard Obr\\'e1zek\\par "
                               "{\\pict\\wmetafile8\\picw100\\pich100\\picwgoal1000\\pichgoal1000 0102}\\par Konec}"));
    box.selPrint(printer);
    printer.endDoc();
    EXPECT_NE(pages()[0].items.at(0).rtf.find("\\pict"), std::string::npos);

    (void)box.formatRange(printer, {0, 0, 9000, 9000}, 0);
    printer.endDoc();
    EXPECT_EQ(pages()[0].items.at(0).rtf.find("\\pict"), std::string::npos);
    EXPECT_EQ(textOf(pages()[0].items.at(0)), "Obrázek\r\n\r\nKonec");
}

// The charts of a protocol as the task window inserts them (caption, the picture after a tab, a
// 1 pt spacer and a note; or caption and picture alone): printed without pictures, each chart's
// caption and note go with it, and so do the empty lines that led up to it; other text stays.
TEST(RichTextFigures, AChartsCaptionAndNoteGoWithIt) {
    const std::string F18 = "\\par \\plain\\f0\\fs18\\ql \\tab ", F2 = "\\par \\plain\\f0\\fs2\\ql",
                      F16 = "\\par \\plain\\f0\\fs16\\ql \\tab ";
    const std::string pict = "\\tab {\\pict\\wmetafile8\\picw100\\pich100\\picwgoal1000\\pichgoal1000 0102}";
    const std::string rtf = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\pard\\plain\\f0\\fs18 Klimatick\\'e1 data" +
                            F18 + F18 + "Teplota v zon\\'ec:" + F2 + " " + pict + F2 + F16 + "Pozn\\'e1mka: bez TZB." + F18 +
                            F2 + " \\tab " + F18 + "Z\\'e1\\'f8en\\'ed:" + F2 + " " + pict + F18 +
                            "\\par \\plain\\f0\\fs18 Pot\\'f8eba energie\\par }";
    const auto read = platform::rtf::read_rtf(rtf);
    ASSERT_TRUE(read.document);
    const auto figures = platform::rtf::figures(*read.document);
    ASSERT_EQ(figures.size(), 2u);
    EXPECT_EQ(figures[0], (platform::rtf::Figure{2, 5}));  // caption, picture, spacer, note
    EXPECT_EQ(figures[1], (platform::rtf::Figure{8, 9}));  // caption and picture
    EXPECT_EQ(platform::rtf::plain_text(richprint::withoutFigures(*read.document)),
              "Klimatická data\r\n\t\r\nPotřeba energie\r\n");
    // A picture among text (no chart of a protocol) loses only itself.
    const auto plain = platform::rtf::read_rtf("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\pard Text "
                                               "{\\pict\\wmetafile8\\picw1\\pich1 00} dal\\'9a\\'ed\\par Konec}");
    ASSERT_TRUE(plain.document);
    EXPECT_TRUE(platform::rtf::figures(*plain.document).empty());
    EXPECT_EQ(platform::rtf::plain_text(richprint::withoutFigures(*plain.document)), "Text  další\r\nKonec");
}

// The photovoltaic protocol leaves a 6 pt and a 3 pt empty line between a chart's caption and the
// chart: the caption is still the chart's and goes with it; across an empty line of 9 pt the text
// before is no caption.
TEST(RichTextFigures, ACaptionReachesItsChartOverSmallSpacers) {
    const std::string pict = "\\tab {\\pict\\wmetafile8\\picw100\\pich100\\picwgoal1000\\pichgoal1000 0102}";
    const std::string rtf = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\pard\\plain\\f0\\fs18 Bilance"
                            "\\par \\plain\\f0\\fs18 \\tab Denn\\'ed produkce [kWh/den]:\\par \\plain\\f0\\fs12 \\tab "
                            "\\par \\plain\\f0\\fs6 " + pict + "\\par \\plain\\f0\\fs18 \\tab M\\'ecs\\'edc"
                            "\\par \\plain\\f0\\fs18 \\tab \\par \\plain\\f0\\fs6 " + pict + "\\par Konec\\par }";
    const auto read = platform::rtf::read_rtf(rtf);
    ASSERT_TRUE(read.document);
    const auto figures = platform::rtf::figures(*read.document);
    ASSERT_EQ(figures.size(), 2u);
    EXPECT_EQ(figures[0], (platform::rtf::Figure{1, 3}));  // caption, 6 pt spacer, picture
    EXPECT_EQ(figures[1], (platform::rtf::Figure{6, 6}));  // after a 9 pt empty line: the picture alone
    EXPECT_EQ(platform::rtf::plain_text(richprint::withoutFigures(*read.document)), "Bilance\r\n\tMěsíc\r\nKonec\r\n");
}

TEST_F(RichTextPrintTest, PictureHeightCountsInSelPrintPages) {
    // A picture as tall as the standard area pushes the text after it onto a second page.
    printer.offsetLeft = printer.offsetTop = 0;
    const std::string tall = std::to_string(static_cast<int>(printer.standardArea().height) - 100);
    ASSERT_TRUE(box.setTextRTF("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\pard {\\pict\\wmetafile8\\picw1\\pich1"
                               "\\picwgoal1000\\pichgoal" + tall + " 00}\\par Konec}"));
    box.selPrint(printer);
    printer.endDoc();
    ASSERT_EQ(pages().size(), 2u);
    EXPECT_EQ(textOf(pages()[1].items.at(0)), "Konec");
}

}  // namespace
}  // namespace vbf
