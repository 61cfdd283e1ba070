// The view of a rich text updated after an edit shows exactly what filling it anew shows: the same
// blocks with the same text, block formats and character formats, whatever paragraphs changed.
#include "platform/qt/qt_rich_text.h"

#include <gtest/gtest.h>

#include <QTextBlock>
#include <QTextDocument>
#include <functional>
#include <string>

#include "platform/qt/qt_font.h"
#include "platform/qt/qt_test_app.h"
#include "platform/rtf/rtf_reader.h"

namespace platform::qt {
namespace {

platform::rtf::Document Protocol() {
  std::string rtf = "{\\rtf1{\\fonttbl{\\f0 Arial;}{\\f1 Times New Roman;}}{\\colortbl ;\\red200\\green0\\blue0;}";
  for (int i = 1; i <= 40; ++i)
    rtf += "\\pard\\tx300\\tx3000 \\f0\\fs18 \\tab Radek " + std::to_string(i) + ": \\tab {\\b\\cf1 " + std::to_string(i * 7) +
           "} kWh\\par ";
  return *platform::rtf::read_rtf(rtf + "}").document;
}

// Block by block: text, tab stops and the character format of every fragment.
std::string Describe(const QTextDocument& doc) {
  std::string out;
  for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
    out += b.text().toStdString() + "|tabs " + std::to_string(b.blockFormat().tabPositions().size());
    // Qt gives one fragment per stretch of equally formatted characters, so neighbouring runs of
    // one format can come out as one. A block without text has no fragments: a paragraph whose
    // runs were cleared leaves only its tab count.
    for (auto it = b.begin(); !it.atEnd(); ++it) {
      const QTextCharFormat f = it.fragment().charFormat();
      out += "|" + it.fragment().text().toStdString() + (f.fontWeight() > QFont::Normal ? " b" : "") + " " +
             f.foreground().color().name().toStdString() + " " + f.fontFamilies().toStringList().join(",").toStdString();
    }
    out += "\n";
  }
  return out;
}

TEST(RichTextView, AnUpdateShowsWhatAFillShows) {
  // Fonts in Qt need the application object, so it comes before the first QTextDocument.
  test::app();
  using Edit = std::function<void(platform::rtf::Document&)>;
  // The edits change the parsed document, not the RTF. The broken paragraph is a special case: a
  // copy of paragraph 10 goes in before it, so the equal leading paragraphs reach old index 10 and
  // the equal trailing ones start there too. The update must not count that paragraph twice.
  struct Case {
    const char* name;
    Edit edit;
  } cases[] = {
      {"a typed character in the middle", [](auto& d) { d.paragraphs[20].runs.front().text += "x"; }},
      {"the first paragraph", [](auto& d) { d.paragraphs[0].runs.front().text = "Nový začátek"; }},
      {"the last paragraph", [](auto& d) { d.paragraphs.back().runs.clear(); }},
      {"a paragraph broken in two", [](auto& d) { d.paragraphs.insert(d.paragraphs.begin() + 10, d.paragraphs[10]); }},
      {"two paragraphs joined", [](auto& d) { d.paragraphs.erase(d.paragraphs.begin() + 5); }},
      {"a paragraph inserted at the start", [](auto& d) { d.paragraphs.insert(d.paragraphs.begin(), d.paragraphs[3]); }},
      {"the last paragraph removed", [](auto& d) { d.paragraphs.pop_back(); }},
      {"a format changed", [](auto& d) { for (auto& r : d.paragraphs[7].runs) r.format.bold = !r.format.bold; }},
      {"a tab stop removed", [](auto& d) { d.paragraphs[8].format.tabs.pop_back(); }},
      {"a new font in the table", [](auto& d) { d.fonts.push_back(d.fonts.front()); }},
      {"everything but one paragraph gone", [](auto& d) { d.paragraphs.resize(1); }},
      {"nothing changed", [](auto&) {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Made afresh, so that one case's edit does not carry over into the next.
    const platform::rtf::Document before = Protocol();
    platform::rtf::Document after = before;
    c.edit(after);
    QTextDocument updated, filled;
    fillTextDocument(updated, before, 1.0 / 15, RichPictures::Included);
    // `before` has to be what `updated` was filled from, with the same scale and picture choice,
    // since the update compares against it to decide which blocks stay.
    updateTextDocument(updated, before, after, 1.0 / 15, RichPictures::Included);
    fillTextDocument(filled, after, 1.0 / 15, RichPictures::Included);
    EXPECT_EQ(Describe(updated), Describe(filled));
  }
}

// The protocols name their faces with the code page ("Arial CE"): they are drawn in the face itself,
// so the tab stops laid out for its widths hold.
TEST(RichTextView, CodePageFacesAreTheFaceItself) {
  test::app();
  struct Case {
    const char* face;
    const char* family;
  } cases[] = {{"Arial CE", "Liberation Sans"}, {"Times New Roman CE", "Liberation Serif"}, {"Arial", "Liberation Sans"},
               {"Courier New CE", "Liberation Mono"}, {"Verdana", "Verdana"}};
  for (const Case& c : cases) EXPECT_EQ(familyFor(c.face).toStdString(), c.family) << c.face;
  QTextDocument doc;
  // The only font has number 5, so taking \f5 as a position in the table would find nothing.
  fillTextDocument(doc, *platform::rtf::read_rtf("{\\rtf1{\\fonttbl{\\f5 Arial CE;}}\\f5 Plocha\\par}").document, 1.0 / 15,
                   RichPictures::Included);
  // value(0) gives an empty string when no family is set, so that case fails the comparison
  // instead of reading past the list.
  EXPECT_EQ(doc.begin().begin().fragment().charFormat().fontFamilies().toStringList().value(0).toStdString(),
            "Liberation Sans");
}

}  // namespace
}  // namespace platform::qt
