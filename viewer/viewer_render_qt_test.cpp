// The viewer on a computed example, rendered offscreen: the family house is computed by the
// calculation module with its reference building, a chart picture (in the form the charted protocol
// embeds it) is put into the main protocol, and the window is shown, grabbed and checked: a picture
// that is not one flat colour, the tab captions, the caption and the climate-data line among the
// widgets' texts, and the chart's own colour on the screen. Printing the standard mode into a PDF
// file then gives a file with the chart inside.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QSet>
#include <QTabBar>
#include <QTextCursor>
#include <QTextEdit>
#include <QWidget>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include "common/records/record_file.h"
#include "common/records/task_record.h"
#include "main/protocols/charts/charted_protocol_picture.h"
#include "main/taskwindow/hourly_regeneration.h"
#include "platform/forms/runtime.h"
#include "platform/forms/ui.h"
#include "platform/host/host.h"
#include "platform/host/scripted_host.h"
#include "platform/qt/qt_host.h"
#include "platform/qt/renderer.h"
#include "testsupport/printed_text.h"
#include "testsupport/process_run.h"
#include "testsupport/temp_dir.h"
#include "common/printing/rich_text_editing.h"
#include "viewer/viewer_window.h"

namespace viewer {
namespace {

namespace fs = std::filesystem;


std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// An example task computed with its reference building; returns the main protocol's path.
std::string ComputedExample(const fs::path& folder, const std::string& name, const std::string& zones) {
  for (const auto& entry : fs::directory_iterator(fs::path(EXAMPLES_DIR) / name))
    if (entry.is_regular_file()) fs::copy_file(entry.path(), folder / entry.path().filename());
  const std::string base = (folder / (name + ".")).string();
  // What the task window does before a calculation: every zone gets its hourly file.
  vbf::ScriptedHost quiet([](const std::string& what) { ADD_FAILURE() << what; });
  const auto tasks = common::records::read_records<common::records::TaskRecordLayout>(base + "DT1");
  EXPECT_TRUE(tasks && !tasks->empty());
  if (!tasks || tasks->empty()) return base + "out";
  main_hourly::HourlyZoneTask task{quiet, base, tasks->front()};
  taskwindow::CheckZoneHourlyFiles(task);
  EXPECT_EQ(testsupport::RunProgram({CALCULATION_MODULE_PATH, base, zones, "1", "c", "0", "0", "0", "1", "1", "0", "0"}),
            0);
  return base + "out";
}

std::string ComputedFamilyHouse(const fs::path& folder) { return ComputedExample(folder, "RodinnyDum", "01"); }

// A chart picture of one strong colour put after the protocol's first paragraph.
void AddChart(const std::string& protocol) {
  platform::draw::Image chart(taskwindow::kProtocolChartSize, platform::draw::rgb(200, 20, 160));
  std::string rtf = ReadFile(protocol);
  const std::size_t par = rtf.find("\\par");
  ASSERT_NE(par, std::string::npos);
  rtf.insert(par, "\\par " + taskwindow::EmbeddedChartPicture(chart));
  std::ofstream(protocol, std::ios::binary | std::ios::trunc) << rtf;
}

QSet<QString> WidgetTexts(QWidget& window) {
  QSet<QString> texts{window.windowTitle()};
  for (QTabBar* bar : window.findChildren<QTabBar*>())
    for (int i = 0; i < bar->count(); ++i) texts.insert(bar->tabText(i));
  for (QTextEdit* edit : window.findChildren<QTextEdit*>())
    for (const QString& line : edit->toPlainText().split(QChar('\n'))) texts.insert(line.trimmed().section(QChar('\t'), 0, 0).trimmed());
  return texts;
}

bool HasColour(const QImage& image, QRgb colour) {
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if ((image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF)) return true;
  return false;
}

TEST(ViewerRender, ComputedFamilyHouseShowsItsProtocolsAndChart) {
  int argc = 1;
  char name[] = "viewer_qt_test";
  char* argv[] = {name, nullptr};
  QApplication app(argc, argv);
  testsupport::TempDir dir;
  const std::string protocol = ComputedFamilyHouse(dir.path());
  ASSERT_TRUE(fs::exists(protocol));
  AddChart(protocol);

  platform::qt::QtHost host;
  vbf::Runtime rt(host);
  platform::qt::FormRenderer renderer(rt, host);
  platform::settings::SettingsStore store(dir.path() / "config");
  frmVystup window(rt, ViewerContext{store, dir.path().string(), {protocol, "/y"}});
  window.start();
  QApplication::processEvents();
  QWidget* shown = renderer.windowOf(window);
  ASSERT_NE(shown, nullptr);
  const QImage shot = shown->grab().toImage();
  shot.save(QString::fromStdString((fs::path(PICTURES_DIR) / "Kalorin2023ED-RodinnyDum.png").string()));

  QSet<QRgb> colours;
  for (int y = 0; y < shot.height(); y += 7)
    for (int x = 0; x < shot.width(); x += 7) colours.insert(shot.pixel(x, y));
  EXPECT_GT(colours.size(), 3);
  const QSet<QString> texts = WidgetTexts(*shown);
  for (const char* text : {"Hodnocená budova", "Referenční budova", "Kalorin 2023 OXA - výsledky : RODINNYDUM.OUT",
                           "Klimatická data:"})
    EXPECT_TRUE(texts.contains(QString::fromUtf8(text))) << text;
  EXPECT_TRUE(window.SSTab1.tabVisible(1));
  EXPECT_FALSE(window.SSTab1.tabVisible(7));  // no photovoltaic systems
  EXPECT_TRUE(texts.contains(QString::fromUtf8("Energie z energ. soustav")));
  EXPECT_TRUE(HasColour(shot, qRgb(200, 20, 160))) << "the chart is on the screen";

  // The standard mode into a PDF file: the pages and the chart picture go there.
  window.Text[1].setSelLength(0);
  host.printer().outputFile = (dir.path() / "protokol.pdf").string();
  vbf::Printer& printer = host.printer();
  printer.copies = 1;
  window.Text[1].selPrint(printer);
  printer.endDoc();
  const std::string pdf = ReadFile(dir.path() / "protokol.pdf");
  EXPECT_EQ(pdf.substr(0, 5), "%PDF-");
  EXPECT_NE(pdf.find("/Image"), std::string::npos) << "the chart is in the PDF";
  ASSERT_EQ(printer.documents().size(), 1u);
  std::size_t pdfPages = 0;
  for (std::size_t at = pdf.find("/Type /Page\n"); at != std::string::npos; at = pdf.find("/Type /Page\n", at + 1))
    ++pdfPages;
  EXPECT_GT(pdfPages, 1u) << "the protocol goes on over its pages";
  window.unload();
}

// A selection the user drags in the shown protocol is the program's selection: the font command
// becomes available and the format strip shows the selected text's size; an empty one closes it again.
TEST(ViewerRender, SelectingWithTheMouseOpensTheFontCommand) {
  int argc = 1;
  char name[] = "viewer_qt_test";
  char* argv[] = {name, nullptr};
  QApplication app(argc, argv);
  testsupport::TempDir dir;
  const fs::path protocol = dir.path() / "dum.out";
  std::ofstream(protocol, std::ios::binary) << "{\\rtf1\\ansi\\ansicpg1250\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}"
                                               "\\pard\\fs20 Klimatick\\'e1 data\\par\\fs28 Protokol\\par}";
  platform::qt::QtHost host;
  vbf::Runtime rt(host);
  platform::qt::FormRenderer renderer(rt, host);
  platform::settings::SettingsStore store(dir.path() / "config");
  frmVystup window(rt, ViewerContext{store, dir.path().string(), {protocol.string(), "/y"}});
  window.start();
  QApplication::processEvents();
  QWidget* shown = renderer.windowOf(window);
  ASSERT_NE(shown, nullptr);
  QTextEdit* edit = nullptr;
  for (QTextEdit* e : shown->findChildren<QTextEdit*>())
    if (e->toPlainText().contains("Protokol")) edit = e;
  ASSERT_NE(edit, nullptr);
  ASSERT_FALSE(window.mnuFont.enabled());
  QTextCursor cursor(edit->document());
  cursor.setPosition(edit->toPlainText().indexOf("Protokol"));
  cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
  edit->setTextCursor(cursor);
  QApplication::processEvents();
  EXPECT_TRUE(window.mnuFont.enabled());
  EXPECT_EQ(window.cmbFontSize.text(), "14");
  cursor.clearSelection();
  edit->setTextCursor(cursor);
  QApplication::processEvents();
  EXPECT_FALSE(window.mnuFont.enabled());
  window.unload();
}

// The long protocol of the ten-zone apartment building printed into a PDF the way the viewer prints,
// in both modes: the text of the printed pages is the protocol's text line by line, so no line is
// lost or cut at any page end; the standard mode keeps its text 10 mm from every edge of the sheet.
TEST(ViewerRender, TenZoneProtocolPrintsEveryLine) {
  int argc = 1;
  char name[] = "viewer_qt_test";
  char* argv[] = {name, nullptr};
  QApplication app(argc, argv);
  testsupport::TempDir dir;
  const std::string protocol = ComputedExample(dir.path(), "BytovyDum", "10");
  ASSERT_TRUE(fs::exists(protocol));

  platform::qt::QtHost host;
  vbf::Runtime rt(host);
  platform::qt::FormRenderer renderer(rt, host);
  platform::settings::SettingsStore store(dir.path() / "config");
  frmVystup window(rt, ViewerContext{store, dir.path().string(), {protocol, "/y"}});
  window.start();
  QApplication::processEvents();
  vbf::RichTextBox& box = window.Text[1];
  box.setSelLength(0);
  const std::vector<std::string> expected = testsupport::TextLines(box.text());
  ASSERT_GT(expected.size(), 200u);

  for (const bool margins : {true, false}) {
    const fs::path pdf = dir.path() / (margins ? "okraje.pdf" : "standard.pdf");
    host.printer().outputFile = pdf.string();
    printing::PrintSettings settings = printing::LoadPrintSettings(store, printing::kViewerPrintKeys, host.printer());
    settings.margins = margins;
    printing::PrintRichTextBox(host, box, settings, 1, "", "");
    std::vector<std::string> printed = testsupport::TextLines(testsupport::PdfText(pdf));
    // Every sheet ends with its number, "Strana N z M", and nothing else of the text is left out for it.
    const std::regex number("Strana ([0-9]+) z ([0-9]+)");
    std::vector<std::string> numbers;
    std::erase_if(printed, [&](const std::string& line) {
      if (!std::regex_match(line, number)) return false;
      numbers.push_back(line);
      return true;
    });
    ASSERT_GT(numbers.size(), 1u) << (margins ? "with margins" : "standard");
    for (std::size_t n = 0; n < numbers.size(); ++n)
      EXPECT_EQ(numbers[n], "Strana " + std::to_string(n + 1) + " z " + std::to_string(numbers.size()));
    if (const char* keep = std::getenv("KALORIN_KEEP_PRINTED")) {
      std::ofstream(fs::path(keep) / (pdf.stem().string() + "-printed.txt")) << testsupport::PdfText(pdf);
      std::ofstream out(fs::path(keep) / (pdf.stem().string() + "-text.txt"));
      for (const auto& l : expected) out << l << '\n';
      fs::copy_file(pdf, fs::path(keep) / pdf.filename(), fs::copy_options::overwrite_existing);
      fs::copy_file(protocol, fs::path(keep) / "protokol.rtf", fs::copy_options::overwrite_existing);
    }
    EXPECT_EQ(testsupport::FirstPrintedDifference(printed, expected), "") << (margins ? "with margins" : "standard");
    // The standard margins of a PDF printer, whose sheet is all printable: 10 mm (28.35 pt) at least.
    if (!margins) EXPECT_GE(testsupport::PdfTextMargin(pdf), 28.3) << "standard mode within 10 mm of an edge";
  }
  window.unload();
}

}  // namespace
}  // namespace viewer
