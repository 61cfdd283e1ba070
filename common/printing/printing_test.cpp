// Tests of the shared printing: the stored settings and their defaults, printing a rich-text box
// inside margins on the printer model, and the page-setup dialog.
#include <gtest/gtest.h>

#include "common/printing/page_setup_dialog.h"
#include "common/printing/print_rich_text.h"
#include "common/printing/rich_text_editing.h"
#include "common/string_table.h"
#include "platform/forms/keys.h"
#include "platform/forms/ui.h"
#include "testsupport/headless_host.h"
#include "testsupport/temp_dir.h"

namespace printing {
namespace {

using platform::settings::SettingsStore;

class PrintingTest : public testsupport::HeadlessTest {
 protected:
  std::string Stored(std::string_view key) { return store.get(kApplicationKey, kSettingsSection, key, "-"); }
  void Store(std::string_view key, std::string_view value) {
    ASSERT_TRUE(store.save(kApplicationKey, kSettingsSection, key, value));
  }

  testsupport::TempDir dir;
  SettingsStore store{dir.path() / "config"};
  vbf::Printer& printer = host.printer();
};

// A form holding one rich-text box, for the page loop.
class BoxForm : public vbf::Form {
 public:
  explicit BoxForm(vbf::Runtime& rt) : vbf::Form(rt, "frmBox"), box(*this, "box") {}
  vbf::RichTextBox box;
};

std::string Paragraphs(int count) {
  std::string rtf = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 ";
  for (int i = 1; i <= count; ++i) rtf += "Radek " + std::to_string(i) + "\\par ";
  return rtf + "}";
}

TEST_F(PrintingTest, DefaultsFollowThePaperAndAStoredAreaForTheOtherOrientationIsReset) {
  const PrintSettings fresh = LoadPrintSettings(store, kViewerPrintKeys, printer);
  EXPECT_FLOAT_EQ(fresh.area.left, 595.3f);
  EXPECT_FLOAT_EQ(fresh.area.top, 841.9f);
  EXPECT_FLOAT_EQ(fresh.area.width, 10715.4f);
  EXPECT_FLOAT_EQ(fresh.area.height, 15154.2f);
  EXPECT_TRUE(fresh.margins);
  EXPECT_EQ(fresh.orient, vbf::Orientation::Portrait);

  // Stored for portrait with a comma, then the printer turns: the landscape defaults, margins mode,
  // and the stored values stay as they were.
  Store("PrintTLeft", "1134,5");
  Store("PrintTOrient", "1");
  Store("PrintTMargins", "0");
  EXPECT_FLOAT_EQ(LoadPrintSettings(store, kViewerPrintKeys, printer).area.left, 1134.5f);
  printer.orientation = vbf::Orientation::Landscape;
  const PrintSettings turned = LoadPrintSettings(store, kViewerPrintKeys, printer);
  EXPECT_FLOAT_EQ(turned.area.left, 841.9f);
  EXPECT_FLOAT_EQ(turned.area.width, 15154.2f);
  EXPECT_TRUE(turned.margins);
  EXPECT_EQ(turned.orient, vbf::Orientation::Landscape);
  EXPECT_EQ(Stored("PrintTLeft"), "1134,5");

  // A text that is no number: the viewer reads it as 0; the graphics module passes over the failed
  // read and keeps the default (its orientation too). The graphics keys have no mode.
  printer.orientation = vbf::Orientation::Portrait;
  Store("PrintTTop", "abc");
  EXPECT_EQ(LoadPrintSettings(store, kViewerPrintKeys, printer).area.top, 0);
  // An orientation that is no number reads as 0, which is no printer's: the area is reset to the
  // defaults of the paper and the mode to printing with margins.
  Store("PrintTOrient", "abc");
  const PrintSettings unknown = LoadPrintSettings(store, kViewerPrintKeys, printer);
  EXPECT_FLOAT_EQ(unknown.area.top, 841.9f);
  EXPECT_FLOAT_EQ(unknown.area.left, 595.3f);
  EXPECT_TRUE(unknown.margins);
  EXPECT_EQ(unknown.orient, vbf::Orientation::Portrait);
  Store("PrintTOrient", "1");
  Store("PrintTop", "abc");
  Store("PrintLeft", "1,5x");
  Store("PrintWidth", "2000,5");
  Store("PrintOrient", "na výšku");
  const PrintSettings graphics = LoadPrintSettings(store, kGraphicsPrintKeys, printer);
  EXPECT_FLOAT_EQ(graphics.area.top, 841.9f);
  EXPECT_FLOAT_EQ(graphics.area.left, 595.3f);
  EXPECT_FLOAT_EQ(graphics.area.width, 2000.5f) << "a readable value next to them stands";
  EXPECT_EQ(graphics.orient, vbf::Orientation::Portrait);
  EXPECT_TRUE(graphics.margins);
}

TEST_F(PrintingTest, StoredNumbersTakeTheSeparatorAndReadBackWithEither) {
  PrintSettings s{{595.3f, 841.9f, 10715.4f, 15154.2f}, vbf::Orientation::Portrait, false};
  ASSERT_TRUE(StorePrintSettings(store, kEvaluationPrintKeys, s, ','));
  EXPECT_EQ(Stored("PrintCLeft"), "595,3");
  EXPECT_EQ(Stored("PrintCMargins"), "0");
  EXPECT_EQ(Stored("PrintCOrient"), "1");
  const PrintSettings back = LoadPrintSettings(store, kEvaluationPrintKeys, printer);
  EXPECT_EQ(back.area, s.area);
  EXPECT_FALSE(back.margins);
  EXPECT_EQ(MarginsOf(back.area, printer), (PrintMargins{595, 842, 595, 842}));
  // Halves go to the even twip.
  EXPECT_EQ(MarginsOf({594.5f, 843.5f, 11906 - 594.5f - 596.5f, 16838 - 843.5f - 840.5f}, printer),
            (PrintMargins{594, 844, 596, 840}));
}

TEST_F(PrintingTest, MarginsCountFromThePaperEdgesAndEveryPageAdvances) {
  BoxForm form(rt);
  printer.offsetLeft = 360;
  printer.offsetTop = 300;
  EXPECT_EQ(DrawingRectangle(printer, {1134, 1134, 1134, 1134}),
            (vbf::RectTwips{774, 834, 11906 - 2268, 16838 - 2268}));

  struct Case {
    const char* name;
    int paragraphs;
    PrintMargins margins;
    PrintOutcome outcome;
    int pages;  // -1: more than two; 0: no job at all (nothing was printed)
  };
  const Case cases[] = {
      {"empty box: one empty page", 0, {1134, 1134, 1134, 1134}, PrintOutcome::Printed, 1},
      {"short text: one page", 3, {1134, 1134, 1134, 1134}, PrintOutcome::Printed, 1},
      {"long text: several pages", 200, {1134, 1134, 1134, 1134}, PrintOutcome::Printed, -1},
      {"no room for a line: the empty page ends the job", 5, {1134, 8000, 1134, 8800}, PrintOutcome::NoRoom, 1},
      {"no width at all", 5, {6000, 1134, 6000, 1134}, PrintOutcome::NoRoom, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    (void)form.box.setTextRTF(Paragraphs(c.paragraphs));
    ASSERT_EQ(form.box.text().empty(), c.paragraphs == 0);
    form.box.setSelStart(std::min(2, c.paragraphs));
    const std::size_t jobs = printer.documents().size();
    EXPECT_EQ(PrintRichTextWithMargins(form.box, printer, c.margins), c.outcome);
    ASSERT_EQ(printer.documents().size(), jobs + (c.pages == 0 ? 0 : 1));
    if (c.pages > 0) EXPECT_EQ(printer.documents().back().pages.size(), static_cast<std::size_t>(c.pages));
    if (c.pages < 0) EXPECT_GT(printer.documents().back().pages.size(), 2u);
    EXPECT_EQ(form.box.selStart(), std::min(2, c.paragraphs));  // the selection is not touched
  }
}

// A job the printer cannot print ends with the print-error box in either mode, after the first copy.
TEST_F(PrintingTest, AFailedJobSaysSo) {
  BoxForm form(rt);
  (void)form.box.setTextRTF(Paragraphs(3));
  host.failPrinting();
  for (const bool margins : {true, false}) {
    SCOPED_TRACE(margins ? "with margins" : "standard");
    PrintSettings settings = LoadPrintSettings(store, kViewerPrintKeys, printer);
    settings.margins = margins;
    const std::size_t jobs = printer.documents().size();
    host.expectMsgBox(vbf::Title("Chyba tisku"), vbf::Icon(vbf::MsgIcon::Critical),
                      vbf::Text(common::str(39693)));
    PrintRichTextBox(host, form.box, settings, 3, "nevejde se", "Upozornění");
    EXPECT_EQ(printer.documents().size(), jobs + 1) << "no copy after the failed one";
    host.verifyDone();
  }
}

// With the margins (no graphics) a chart leaves no caption behind; with the standard margins the
// chart and its caption are printed.
TEST_F(PrintingTest, WithoutGraphicsAChartsCaptionGoesWithIt) {
  BoxForm form(rt);
  (void)form.box.setTextRTF("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 Vysledky\\par \\fs18 \\tab Popisek grafu:"
                            "\\par \\fs2 \\tab {\\pict\\wmetafile8\\picw100\\pich100\\picwgoal1000\\pichgoal1000 0102}"
                            "\\par \\fs20 Konec\\par }");
  for (const bool margins : {true, false}) {
    SCOPED_TRACE(margins ? "with margins" : "standard");
    PrintSettings settings = LoadPrintSettings(store, kViewerPrintKeys, printer);
    settings.margins = margins;
    PrintRichTextBox(host, form.box, settings, 1, "nevejde se", "Upozornění");
    std::string printed;
    for (const auto& page : printer.documents().back().pages)
      for (const auto& item : page.items) printed += item.rtf;
    EXPECT_NE(printed.find("Vysledky"), std::string::npos);
    EXPECT_NE(printed.find("Konec"), std::string::npos);
    EXPECT_EQ(printed.find("Popisek grafu:") != std::string::npos, !margins);
    EXPECT_EQ(printed.find("\\pict") != std::string::npos, !margins);
  }
}

// The protocol's pages are numbered in both modes; with the margins each copy from its first page.
TEST_F(PrintingTest, EveryJobIsNumberedInBothModes) {
  BoxForm form(rt);
  (void)form.box.setTextRTF(Paragraphs(3));
  for (const bool margins : {true, false}) {
    SCOPED_TRACE(margins ? "with margins" : "standard");
    PrintSettings settings = LoadPrintSettings(store, kViewerPrintKeys, printer);
    settings.margins = margins;
    const std::size_t jobs = printer.documents().size();
    PrintRichTextBox(host, form.box, settings, 2, "nevejde se", "Upozornění");
    ASSERT_EQ(printer.documents().size(), jobs + (margins ? 2 : 1));
    for (std::size_t j = jobs; j < printer.documents().size(); ++j)
      EXPECT_EQ(printer.documents()[j].pageNumbers, "Strana %1 z %2");
  }
  EXPECT_EQ(vbf::PageNumberText("Strana %1 z %2", 3, 12), "Strana 3 z 12");
}

class PageSetupTest : public PrintingTest {
 protected:
  PrintSettings settings = LoadPrintSettings(store, kViewerPrintKeys, printer);
  void Open(std::function<void(frmPageSetup&)> user) {
    host.onModal("frmPageSetup", [user](vbf::Form& f) { user(dynamic_cast<frmPageSetup&>(f)); });
    frmPageSetup dialog(rt, ViewerPageSetup(), PageSetupContext{settings, store, ','});
    dialog.open();
  }
};

TEST_F(PageSetupTest, OpensWithTheMarginsInCentimetresAndTheMarginsMode) {
  Open([](frmPageSetup& d) {
    EXPECT_EQ(d.caption(), "Nastavení stránky");
    EXPECT_EQ(d.border(), vbf::FormBorder::FixedDialog);  // neither resized nor minimised
    EXPECT_EQ(d.txtB[0].text(), "1,05");
    EXPECT_EQ(d.txtB[1].text(), "1,05");
    EXPECT_EQ(d.txtB[2].text(), "1,48");
    EXPECT_EQ(d.txtB[3].text(), "1,48");
    EXPECT_TRUE(d.optTisk[1].value());
    EXPECT_TRUE(d.txtB[0].enabled());
    // Portrait A4: the preview is 3000 high and proportionally narrower.
    EXPECT_EQ(d.Picture1.height(), 3000);
    EXPECT_NEAR(d.Picture1.width(), 11906.0 * 3000 / 16838, 0.01);
    vbf::ui::click(d.cmdZrusit);
  });
  EXPECT_EQ(Stored("PrintTLeft"), "-");  // Storno stores nothing
}

TEST_F(PageSetupTest, StandardModeDisablesTheBoxesAndOkStoresModeAndMargins) {
  Open([](frmPageSetup& d) {
    vbf::ui::click(d.optTisk[0]);
    EXPECT_FALSE(d.txtB[0].enabled());
    EXPECT_FALSE(d.Frame1.enabled());
    vbf::ui::click(d.cmdOK);
  });
  EXPECT_FALSE(settings.margins);
  EXPECT_EQ(Stored("PrintTMargins"), "0");
  EXPECT_EQ(Stored("PrintTLeft"), "595,35");  // the margin as the box shows it, 1,05 cm
}

TEST_F(PageSetupTest, TypedMarginsAreFilteredFormattedAndStored) {
  Open([this](frmPageSetup& d) {
    vbf::ui::click(d.txtB[0]);
    vbf::ui::type(d.txtB[0], "2,5x");  // the letter is refused with a beep
    EXPECT_EQ(d.txtB[0].text(), "2,5");
    const int beeps = host.beeps();
    vbf::ui::sendKeys(d, "^v");  // no pasting, by either key
    vbf::ui::sendKeys(d, "+{INSERT}");
    EXPECT_EQ(host.beeps(), beeps + 2);
    EXPECT_EQ(d.txtB[0].text(), "2,5");
    vbf::ui::click(d.txtB[1]);
    EXPECT_EQ(d.txtB[0].text(), "2,50");
    EXPECT_FLOAT_EQ(d.areaFromBoxes().left, 2.5f * 567);
    // Ctrl+Left goes back a box, from the first one round to the last.
    vbf::ui::sendKeys(d, "^{LEFT}");
    EXPECT_EQ(d.activeControl(), &d.txtB[0]);
    vbf::ui::sendKeys(d, "^{LEFT}");
    EXPECT_EQ(d.activeControl(), &d.txtB[3]);
    vbf::ui::click(d.cmdOK);
  });
  EXPECT_EQ(host.beeps(), 3);
  EXPECT_FLOAT_EQ(settings.area.left, 1417.5f);
  EXPECT_EQ(Stored("PrintTLeft"), "1417,5");
  EXPECT_EQ(Stored("PrintTOrient"), "1");
  EXPECT_EQ(Stored("PrintTMargins"), "-1");
}

TEST_F(PageSetupTest, LandscapePaperGivesAWidePreview) {
  printer.orientation = vbf::Orientation::Landscape;
  settings = LoadPrintSettings(store, kViewerPrintKeys, printer);
  Open([](frmPageSetup& d) {
    EXPECT_EQ(d.Picture1.width(), 4000);
    EXPECT_NEAR(d.Picture1.height(), 11906.0 * 4000 / 16838, 0.01);
    EXPECT_EQ(d.txtB[0].text(), "1,48");
    vbf::ui::click(d.cmdZrusit);
  });
}

// The chart's dialog has no print modes: no mode frame, and the borderless paper centred on the dialog.
TEST_F(PageSetupTest, WithoutPrintModesThePaperStandsCentredOnTheDialog) {
  PageSetupVariant chart = ViewerPageSetup();
  chart.keys = kGraphicsPrintKeys;
  chart.hasModes = false;
  host.onModal("frmPageSetup", [](vbf::Form& f) {
    auto& d = dynamic_cast<frmPageSetup&>(f);
    EXPECT_FALSE(d.Frame2.visible());
    EXPECT_EQ(d.Picture1.container(), nullptr);
    EXPECT_EQ(d.Picture1.borderStyle, 0);
    EXPECT_NEAR(d.Picture1.left(), (d.width() - d.Picture1.width()) / 2, 0.01);
    EXPECT_EQ(d.Shape1.left(), d.Picture1.left() + 80);
    EXPECT_EQ(d.Shape1.top(), d.Picture1.top() + 80);
    vbf::ui::click(d.cmdZrusit);
  });
  frmPageSetup dialog(rt, chart, PageSetupContext{settings, store, ','});
  dialog.open();
}

}  // namespace
}  // namespace printing
