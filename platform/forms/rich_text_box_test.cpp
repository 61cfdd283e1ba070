// The rich-text box edited by its selection: typing into a protocol keeps the formats around the
// caret, formatting a selection splits and merges runs, mixed selections read as nullopt, and the
// edited document goes back to RTF and reads in again unchanged.
#include <gtest/gtest.h>

#include <string>

#include "platform/forms/form.h"
#include "platform/forms/rich_text_box.h"
#include "platform/forms/ui.h"
#include "platform/rtf/rtf_reader.h"
#include "testsupport/headless_host.h"

namespace vbf {
namespace {

constexpr const char* kProtocol =
    "{\\rtf1\\ansi\\ansicpg1250\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset238 Arial;}{\\f1\\fmodern Courier New;}}"
    "{\\colortbl ;\\red255\\green0\\blue0;}"
    "\\pard\\plain\\f0\\fs20\\b Protokol\\b0  o v\\'fdpo\\'e8tu\\par\\pard\\qr\\f1\\fs24\\cf1 Tepeln\\'e1 ztr\\'e1ta}";

struct frmProtokol : Form {
    explicit frmProtokol(Runtime& rt) : Form(rt, "frmProtokol") {}
    RichTextBox rtbProtokol{*this, "rtbProtokol"};
};

class RichTextBoxTest : public testsupport::HeadlessTest {
protected:
    void SetUp() override {
        f.show();
        ASSERT_TRUE(box.setTextRTF(kProtocol));
        box.Change += [this] { ++changes; };
        box.SelChange += [this] { ++selChanges; };
    }
    void select(int start, int length) {
        box.setSelStart(start);
        box.setSelLength(length);
    }
    frmProtokol f{rt};
    RichTextBox& box = f.rtbProtokol;
    int changes = 0, selChanges = 0;
};

TEST_F(RichTextBoxTest, TypingTakesTheFormatBeforeTheCaretAndSplitsParagraphsOnEnter) {
    ASSERT_EQ(box.text(), "Protokol o výpočtu\r\nTepelná ztráta");
    select(8, 0);  // after the bold "Protokol"
    ui::type(box, "!\n");
    EXPECT_EQ(box.text(), "Protokol!\r\n o výpočtu\r\nTepelná ztráta");
    EXPECT_EQ(box.selStart(), 11);
    select(8, 1);
    EXPECT_EQ(box.selBold(), true);  // the "!" took the bold of "Protokol"
    EXPECT_EQ(box.selFontSize(), 10.0);
    box.setSelStart(30);  // after "Tepelná" in the last paragraph: characters, not bytes
    ui::type(box, " celková");
    EXPECT_EQ(box.text(), "Protokol!\r\n o výpočtu\r\nTepelná celková ztráta");
    select(23, 15);
    EXPECT_EQ(box.selFontName(), "Courier New");
    EXPECT_EQ(box.selColor(), Color{0x0000FF});
    EXPECT_EQ(box.selAlignment(), RtfAlign::Right);
    EXPECT_EQ(changes, 10);  // one per keystroke
}

// Home and End keep to the caret's line (characters, not bytes); with Ctrl they go to the ends of the
// whole text. A one-line box has only the one line.
TEST_F(RichTextBoxTest, HomeAndEndKeepToTheCaretsLine) {
    ASSERT_EQ(box.text(), "Protokol o výpočtu\r\nTepelná ztráta");
    (void)box.setFocus();
    struct Case {
        int caret, key, shift, expected;
    };
    for (const Case& c : {Case{25, key::Home, 0, 20}, Case{25, key::End, 0, 34}, Case{5, key::End, 0, 18},
                          Case{5, key::Home, 0, 0}, Case{20, key::Home, 0, 20}, Case{25, key::Home, key::CtrlMask, 0},
                          Case{5, key::End, key::CtrlMask, 34}}) {
        box.setSelStart(c.caret);
        ui::key(f, c.key, c.shift);
        EXPECT_EQ(box.selStart(), c.expected) << "caret " << c.caret << ", key " << c.key << ", shift " << c.shift;
    }
}

TEST_F(RichTextBoxTest, BackspaceOverAParagraphBreakJoinsTheParagraphs) {
    select(20, 0);  // the start of the second paragraph
    ui::type(box, "\b");
    EXPECT_EQ(box.text(), "Protokol o výpočtuTepelná ztráta");
    EXPECT_EQ(box.document().paragraphs.size(), 1u);
    EXPECT_EQ(box.selStart(), 18);
}

TEST_F(RichTextBoxTest, FormattingASelectionSplitsRunsAndMixedFormatsReadAsNone) {
    select(11, 7);  // "výpočtu"
    box.setSelBold(true);
    box.setSelItalic(true);
    box.setSelUnderline(true);
    box.setSelStrikethru(true);
    box.setSelColor(Color{0x00FF00});
    box.setSelFontName("Times New Roman");
    box.setSelFontSize(14);
    EXPECT_EQ(box.selBold(), true);
    EXPECT_EQ(box.selItalic(), true);
    EXPECT_EQ(box.selUnderline(), true);
    EXPECT_EQ(box.selStrikethru(), true);
    EXPECT_EQ(box.selColor(), Color{0x00FF00});
    EXPECT_EQ(box.selFontName(), "Times New Roman");
    EXPECT_EQ(box.selFontSize(), 14.0);
    EXPECT_EQ(box.selText(), "výpočtu");
    const auto& runs = box.document().paragraphs[0].runs;
    ASSERT_EQ(runs.size(), 3u);  // "Protokol" | " o " | "výpočtu"
    EXPECT_EQ(runs[2].text, "výpočtu");

    select(0, 18);  // bold and plain, two fonts, two sizes
    EXPECT_EQ(box.selBold(), std::nullopt);
    EXPECT_EQ(box.selFontName(), std::nullopt);
    EXPECT_EQ(box.selFontSize(), std::nullopt);
    EXPECT_EQ(box.selColor(), std::nullopt);
    select(0, 25);  // over both paragraphs: left and right aligned
    EXPECT_EQ(box.selAlignment(), std::nullopt);
    box.setSelAlignment(RtfAlign::Center);
    EXPECT_EQ(box.selAlignment(), RtfAlign::Center);

    // Formatting back to the neighbours' format merges the runs again.
    select(0, 18);
    box.setSelBold(false);
    box.setSelItalic(false);
    box.setSelUnderline(false);
    box.setSelStrikethru(false);
    box.setSelFontName("Arial");
    box.setSelFontSize(10);
    box.setSelColor(Color{0});
    EXPECT_EQ(box.document().paragraphs[0].runs.size(), 1u);
    EXPECT_EQ(changes, 15);
}

TEST_F(RichTextBoxTest, AFormatSetAtTheCaretAppliesToWhatIsTypedThere) {
    select(18, 0);  // end of the first paragraph
    box.setSelBold(true);
    EXPECT_EQ(changes, 0);  // nothing was formatted yet
    EXPECT_EQ(box.selBold(), true);
    ui::type(box, " 2023");
    select(18, 5);
    EXPECT_EQ(box.selBold(), true);
    select(10, 5);
    EXPECT_EQ(box.selBold(), false);
}

TEST_F(RichTextBoxTest, SelTextAndSelRtfReplaceTheSelection) {
    select(11, 7);
    box.setSelText("spotřebě");
    EXPECT_EQ(box.text(), "Protokol o spotřebě\r\nTepelná ztráta");
    EXPECT_EQ(box.selStart(), 19);
    select(0, 8);
    const std::string piece = box.selRTF();
    select(21, 0);
    ASSERT_TRUE(box.setSelRTF(piece));
    EXPECT_EQ(box.text(), "Protokol o spotřebě\r\nProtokolTepelná ztráta");
    select(21, 8);
    EXPECT_EQ(box.selBold(), true);
    EXPECT_EQ(box.selFontName(), "Arial");
    EXPECT_FALSE(box.setSelRTF("plain"));
    EXPECT_GE(selChanges, 2);
}

TEST_F(RichTextBoxTest, EditedDocumentRoundTripsThroughRtf) {
    select(0, 8);
    box.setSelColor(Color{0x804020});
    box.setSelFontName("Tahoma");
    select(18, 0);
    ui::type(box, "\nřádek s tabulátorem\tkonec");
    const std::string saved = box.textRTF();
    auto read = platform::rtf::read_rtf(saved);
    ASSERT_TRUE(read.document);
    EXPECT_EQ(*read.document, box.document());

    frmProtokol other{rt};
    other.show();
    ASSERT_TRUE(other.rtbProtokol.setTextRTF(saved));
    EXPECT_EQ(other.rtbProtokol.text(), box.text());
    other.rtbProtokol.setSelStart(0);
    other.rtbProtokol.setSelLength(8);
    EXPECT_EQ(other.rtbProtokol.selColor(), Color{0x804020});
    EXPECT_EQ(other.rtbProtokol.selFontName(), "Tahoma");
}

TEST_F(RichTextBoxTest, LockedBoxIgnoresTypingAndSelectionMovesRaiseSelChange) {
    box.locked = true;
    select(0, 0);
    ui::type(box, "x");
    EXPECT_EQ(box.text(), "Protokol o výpočtu\r\nTepelná ztráta");
    select(3, 2);
    EXPECT_EQ(box.selText(), "to");
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(selChanges, 2);
}

}  // namespace
}  // namespace vbf
