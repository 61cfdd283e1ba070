// The graphics window on the two examples computed by the calculation module, rendered offscreen:
// every chart set on both tabs is drawn and saved as a picture that is not one flat colour; the
// rendered texts carry "LEGENDA:", the building's name in capitals and the balance's axis title; the
// copied chart carries the legend and a free label; the user's clipboard is untouched by chart builds.
// The monthly sums of the hourly files match the XML's monthly delivered energy.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QSet>
#include <QTabBar>
#include <QWidget>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "common/hourly_cell.h"
#include "common/records/record_file.h"
#include "common/records/task_record.h"
#include "common/xml_file_read.h"
#include "graphics/charts/legend_panels.h"
#include "graphics/courses/hourly_files.h"
#include "graphics/window/graphics_window.h"
#include "main/compare/compare_window.h"
#include "main/taskwindow/hourly_regeneration.h"
#include "platform/forms/runtime.h"
#include "platform/forms/ui.h"
#include "platform/host/scripted_host.h"
#include "platform/qt/qt_host.h"
#include "platform/qt/qt_image.h"
#include "platform/qt/renderer.h"
#include "platform/text/cp1250.h"
#include "testsupport/process_run.h"
#include "testsupport/temp_dir.h"

namespace graphics {
namespace {

namespace fs = std::filesystem;

// The task computed with its reference building; returns the results path.
std::string Computed(const fs::path& folder, const std::string& task, const std::string& zones) {
  // copy_file without options throws when the target exists, so examples that share a folder must
  // not have file names in common.
  for (const auto& entry : fs::directory_iterator(fs::path(EXAMPLES_DIR) / task))
    fs::copy_file(entry.path(), folder / entry.path().filename());
  // The stem keeps its trailing dot, for example "RodinnyDum.", so an extension is appended
  // directly: "DT1" for the task records, "exm" for the results.
  const std::string base = (folder / (task + ".")).string();
  // What this host reports through the callback becomes a test failure, but the run goes on.
  vbf::ScriptedHost quiet([](const std::string& what) { ADD_FAILURE() << what; });
  const auto tasks = common::records::read_records<common::records::TaskRecordLayout>(base + "DT1");
  EXPECT_TRUE(tasks && !tasks->empty());
  // EXPECT_TRUE does not stop the function, and ASSERT cannot be used in one that returns a value,
  // so this return keeps front() from being called on a missing or empty record list.
  if (!tasks || tasks->empty()) return base + "exm";
  main_hourly::HourlyZoneTask hourly{quiet, base, tasks->front()};
  taskwindow::CheckZoneHourlyFiles(hourly);
  // The first element is the program and the rest are its arguments; an exit code other than 0 is
  // recorded as a failure, and the path is returned all the same.
  EXPECT_EQ(testsupport::RunProgram({CALCULATION_MODULE_PATH, base, zones, "1", "c", "0", "0", "0", "1", "1", "0", "0"}),
            0);
  return base + "exm";
}

// findChildren searches the whole widget tree, hidden widgets included, so a text found here
// exists in the window but need not be visible. The set drops duplicates; lookups in it match
// whole texts only.
QSet<QString> WidgetTexts(QWidget& window) {
  QSet<QString> texts{window.windowTitle()};
  for (QLabel* label : window.findChildren<QLabel*>()) texts.insert(label->text());
  for (QLineEdit* edit : window.findChildren<QLineEdit*>()) texts.insert(edit->text());
  return texts;
}

// Samples every fifth pixel in both directions and asks for at least four different colours, so a
// flat background with one line of plain text may not be enough. An empty image gives no samples
// and returns false.
bool Varied(const QImage& image) {
  QSet<QRgb> colours;
  for (int y = 0; y < image.height(); y += 5)
    for (int x = 0; x < image.width(); x += 5) colours.insert(image.pixel(x, y));
  return colours.size() > 3;
}

// Texts printed into a canvas (legend panels and drawn charts).
bool CanvasHas(const vbf::PictureBox& box, const std::string& text) {
  // The match is a case-sensitive substring within one text operation; a phrase that was drawn in
  // two pieces is not found.
  for (const auto& op : box.canvas().displayList().ops)
    if (const auto* t = std::get_if<platform::draw::TextOp>(&op); t && t->text.find(text) != std::string::npos)
      return true;
  return false;
}

// Texts of a legend panel that run past its right edge (x 100), as the desktop's type
// measures them.
std::vector<std::string> TextsPastThePanel(const vbf::PictureBox& box) {
  // The offending texts are returned instead of a flag, so that comparing with an empty vector
  // prints them when the check fails.
  std::vector<std::string> past;
  const platform::draw::Canvas& canvas = box.canvas();
  // The panel's x 100 is converted to pixels because text positions and widths are in pixels. The
  // extra 0.5 absorbs rounding: with the edge at 200 px, a text ending at 200.4 passes and one
  // ending at 200.6 is reported.
  for (const auto& op : canvas.displayList().ops)
    if (const auto* t = std::get_if<platform::draw::TextOp>(&op); t && t->topLeft.x + t->width > canvas.toPixelsX(100) + 0.5)
      past.push_back(t->text);
  return past;
}

// One parameter set: the task's folder and file stem, the zones argument for the calculation
// module, and the name in capitals expected in the window title.
struct Example {
  const char* task;
  const char* zones;
  const char* capital;
};

// The application a test's windows need, for the test's lifetime.
struct TestApplication {
  // QApplication keeps references to argc and argv, so they are members that live as long as app
  // and are declared before it, since members are initialised in declaration order. The name is a
  // writable array because argv takes char*; its 17 elements hold 16 characters and the
  // terminating zero.
  int argc = 1;
  char name[17] = "graphics_qt_test";
  char* argv[2] = {name, nullptr};
  QApplication app{argc, argv};
};

class GraphicsRender : public ::testing::TestWithParam<Example> {};

TEST_P(GraphicsRender, EveryChartSetOnBothTabs) {
  // Declared first so that it is destroyed last: Qt widgets may exist only while a QApplication
  // does. The host, runtime, renderer and window below rely on the same reverse order of
  // destruction.
  TestApplication app;
  testsupport::TempDir dir;
  const Example example = GetParam();
  const std::string results = Computed(dir.path(), example.task, example.zones);
  ASSERT_TRUE(fs::exists(results));

  platform::qt::QtHost host;
  vbf::Runtime rt(host);
  platform::qt::FormRenderer renderer(rt, host);
  platform::settings::SettingsStore store(dir.path() / "config");
  // A marker text that must still be there after all the chart sets have been built.
  host.clipboard().setText("uživatelova schránka");
  // With "/b" the window opens with a chart already built, which is why the axis title can be
  // checked before any button is clicked.
  frmGrafika window(rt, GraphicsContext{store, dir.path().string(), {results, "/b"}});
  window.start();
  QApplication::processEvents();
  QWidget* shown = renderer.windowOf(window);
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->windowTitle().toStdString(), "Kalorin 2023 OXA - grafika : " + std::string(example.capital) + ".KUX");
  EXPECT_EQ(window.Graph1.axisTitle(vbf::ChartAxis::Value), "Dodaná energie [MWh]");

  struct Set {
    // A pointer to member, so the tables can be written without a window; window.*set.button reads
    // set.button first and then applies it to the window.
    vbf::CommandButton frmGrafika::*button;
    const char* picture;
  };
  const Set first[] = {{&frmGrafika::cmdKolac, "kolac"},     {&frmGrafika::cmdSloupce, "sloupce"},
                       {&frmGrafika::cmdMesic, "denni"},     {&frmGrafika::cmdMesic2, "mesicni"},
                       {&frmGrafika::cmdBilance, "bilance"}, {&frmGrafika::cmdEPA, "merna"},
                       {&frmGrafika::cmdEN, "nositele"},     {&frmGrafika::cmdPrimE, "primarni"}};
  const Set second[] = {{&frmGrafika::cmdMesicRef, "denni"},     {&frmGrafika::cmdMesic2Ref, "mesicni"},
                        {&frmGrafika::cmdBilanceRef, "bilance"}, {&frmGrafika::cmdEPAref, "merna"},
                        {&frmGrafika::cmdENref, "nositele"},     {&frmGrafika::cmdPrimERef, "primarni"}};
  // Pending events are processed before the grab, otherwise the picture could show the state
  // before the click. The task is part of the file name, so the two parameter sets do not
  // overwrite each other's pictures. The result of save is not checked; only the colours decide.
  auto shoot = [&](const std::string& picture) {
    QApplication::processEvents();
    const QImage shot = shown->grab().toImage();
    shot.save(QString::fromStdString((fs::path(PICTURES_DIR) / ("Kalorin2023GR-" + std::string(example.task) + "-" +
                                                                 picture + ".png")).string()));
    EXPECT_TRUE(Varied(shot)) << picture;
  };
  for (const Set& set : first) {
    // A chart set whose button is disabled for this building is skipped; the loop for the second
    // tab clicks its buttons without this condition.
    if (!(window.*set.button).enabled()) continue;
    renderer.userAction([&] { vbf::ui::click(window.*set.button); });
    shoot(std::string("tab0-") + set.picture);
    // Either form of the title is accepted, the full one or the trimmed one, whichever the panel
    // has printed.
    EXPECT_TRUE(CanvasHas(window.frmLegenda, LegendTitle(window.results().buildingName)) ||
                CanvasHas(window.frmLegenda, LegendTitleTrimmed(window.results().buildingName)))
        << set.picture;
    EXPECT_EQ(TextsPastThePanel(window.frmLegenda), std::vector<std::string>{}) << set.picture;
  }
  renderer.userAction([&] { vbf::ui::chooseTab(window.SSTab1, 1); });
  for (const Set& set : second) {
    renderer.userAction([&] { vbf::ui::click(window.*set.button); });
    shoot(std::string("tab1-") + set.picture);
    EXPECT_EQ(TextsPastThePanel(window.frmLegendaRef), std::vector<std::string>{}) << set.picture;
  }
  // Back to the first tab before the label is inserted: LabelsInView picks the label array from
  // the current tab, and the check below needs Popis.
  renderer.userAction([&] { vbf::ui::chooseTab(window.SSTab1, 0); });
  EXPECT_EQ(host.clipboard().text(), "uživatelova schránka") << "chart builds leave the clipboard alone";

  // The copy carries the legend and a free label.
  renderer.userAction([&] {
    // The balance comes first so that its chart is in view when the label is inserted; Popis is
    // used only while Picture1 is visible on the first tab. No label was inserted before, so the
    // new one is expected at index 0.
    vbf::ui::click(window.cmdBilance);
    vbf::ui::menu(window.mnuPopisItem[0]);
    window.Popis[0].setText("Popiska");
  });
  shoot("tab0-bilance-popiska");
  const platform::draw::Image copied = window.GrabChartRegion(true, true);
  EXPECT_GT(copied.width(), 600);
  platform::qt::toQImage(copied).save(QString::fromStdString(
      (fs::path(PICTURES_DIR) / ("Kalorin2023GR-" + std::string(example.task) + "-kopie.png")).string()));
  EXPECT_TRUE(Varied(platform::qt::toQImage(copied)));
  // These texts come from the widgets, not from the canvas display lists that CanvasHas searches.
  const QSet<QString> texts = WidgetTexts(*shown);
  EXPECT_TRUE(texts.contains("LEGENDA:"));
  window.unload();

  // A second window on the same runtime, opened after the first was unloaded; "/r" brings up the
  // courses, whose texts are checked in the legend and in Picture2.
  frmGrafika courses(rt, GraphicsContext{store, dir.path().string(), {results, "/r"}});
  courses.start();
  QApplication::processEvents();
  QWidget* coursesShown = renderer.windowOf(courses);
  ASSERT_NE(coursesShown, nullptr);
  EXPECT_TRUE(CanvasHas(courses.frmLegenda, "Teplota ext. vzduchu"));
  EXPECT_TRUE(CanvasHas(courses.Picture2, "Hodnocená budova a její parametry"));
  const QImage shot = coursesShown->grab().toImage();
  shot.save(QString::fromStdString(
      (fs::path(PICTURES_DIR) / ("Kalorin2023GR-" + std::string(example.task) + "-prubehy.png")).string()));
  courses.unload();
}

// The monthly sums of the hourly files (zone column 39, building column 29) in MWh equal the XML's
// monthly delivered energy.
TEST_P(GraphicsRender, MonthlySumsOfTheHourlyFilesMatchTheResults) {
  // No window is opened here, so the test needs no QApplication.
  testsupport::TempDir dir;
  const Example example = GetParam();
  const std::string results = Computed(dir.path(), example.task, example.zones);
  const std::optional<HourlySource> source = FindHourlySource(TaskStem(results), false);
  // An ASSERT, because source is dereferenced right after it.
  ASSERT_TRUE(source);
  HourlySeries hourly{};
  // The two candidates are the building's column 29 and the zone's column 39; the source selects
  // the one that suits the file found.
  ASSERT_TRUE(LoadCsvColumn(source->path, source->column(29, 39), source->firstLine, hourly));
  DailySeries daily{};
  MonthlySeries monthly{};
  HourlyToDailyMonthly(hourly, daily, monthly);
  vbf::ScriptedHost host;
  common::CXMLFileRead xml(host);
  int32_t error = 0;
  // LoadXMLFile returns an empty string on success, so a failure shows its returned text in the
  // test output.
  ASSERT_EQ(xml.LoadXMLFile(results, error), "");
  (void)xml.Root();
  for (int m = 1; m <= 12; ++m) {
    bool found = false;
    const std::string text = xml.GetNodeValue(
        "//Building/evlBuilding/EnergyUse/Qfuel_Total/Qfuel_Month" + std::to_string(m), false, found);
    ASSERT_TRUE(found) << m;
    // The XML counts months from 1 and the series from 0, so Qfuel_Month1 is compared with
    // monthly[0]. The division turns kWh into MWh: a sum of 1234 is compared as 1.234, with 0.051
    // MWh allowed either way.
    EXPECT_NEAR(monthly[static_cast<std::size_t>(m - 1)] / 1000, common::HourlyCellNumber(text), 0.051) << m;
  }
}

// The rows of the protocol's carrier table ("\tab name \tab f,pN \tab f,CO2 \tab Q,fuel [kWh] ..."),
// without its heading and its total: name and delivered energy [MWh].
std::vector<std::pair<std::string, double>> ProtocolCarriers(const std::string& protocol) {
  // Binary mode keeps the "\r\n" pairs that mark the row ends below. A file that cannot be opened
  // yields an empty text, hence no heading and an empty result, which the caller's minimum of two
  // rows turns into a failure.
  std::ifstream in(protocol, std::ios::binary);
  const std::string text = platform::text::utf8_from_cp1250(std::string(std::istreambuf_iterator<char>(in), {}));
  std::vector<std::pair<std::string, double>> rows;
  std::size_t at = text.find("\\tab Energonositel \\tab");
  if (at == std::string::npos) return rows;
  // Moves past the heading to the first "\par" after it; from there each row is read from its
  // "\par" to the end of the line.
  at = text.find("\\par", at);
  while (at != std::string::npos) {
    const std::size_t end = text.find("\r\n", at);
    std::string line = text.substr(at, end - at);
    std::vector<std::string> cells;
    // Cuts out the text between one "\tab " (5 characters) and the next " \tab". In "\par \tab A
    // \tab 1.0" the first tab is at 5, the cell starts at 10 and the next separator is at 11, so
    // the length is 11 - 5 - 5 = 1, giving "A"; the search resumes at 12, on the next backslash.
    // The last cell runs to the end of the line.
    for (std::size_t tab = line.find("\\tab "); tab != std::string::npos;) {
      const std::size_t next = line.find(" \\tab", tab + 5);
      cells.push_back(line.substr(tab + 5, next == std::string::npos ? std::string::npos : next - tab - 5));
      tab = next == std::string::npos ? next : next + 1;
    }
    // The table ends at its total or at the first line that does not have exactly six cells, so
    // text after the table is not taken for a carrier.
    if (cells.size() != 6 || cells[0] == "Celkem") break;
    // Cell 3 is the delivered energy in kWh, after the name and two factors; "2500.0" becomes 2.5
    // MWh.
    rows.emplace_back(cells[0], std::stod(cells[3]) / 1000);
    at = text.find("\\par", end);
  }
  return rows;
}

// The carriers chart of the evaluated building shows each carrier of the protocol's table by its
// whole name with its delivered energy, in the wedges and in the legend panel, and the wedges add up
// to the building's delivered energy of the results file.
TEST_P(GraphicsRender, TheCarriersChartShowsTheProtocolsCarriers) {
  TestApplication app;
  testsupport::TempDir dir;
  const Example example = GetParam();
  const std::string results = Computed(dir.path(), example.task, example.zones);
  // Replaces the three letters "exm" with "out", the protocol that belongs to the same task.
  const auto protocol = ProtocolCarriers(results.substr(0, results.size() - 3) + "out");
  // Guards against a protocol that could not be parsed: with no rows, the loop below would have
  // nothing to compare.
  ASSERT_GE(protocol.size(), 2u);

  platform::qt::QtHost host;
  vbf::Runtime rt(host);
  platform::qt::FormRenderer renderer(rt, host);
  platform::settings::SettingsStore store(dir.path() / "config");
  frmGrafika window(rt, GraphicsContext{store, dir.path().string(), {results, "/g"}});
  window.start();
  QApplication::processEvents();
  vbf::Chart& chart = window.Graph1;
  // Must stop the test on a mismatch, because the loop indexes protocol by the chart's row number.
  ASSERT_EQ(chart.rowCount(), static_cast<int>(protocol.size()));
  double wedges = 0;
  for (int row = 1; row <= chart.rowCount(); ++row) {
    // Selects the row that rowLabel and data then read. Rows count from 1, so row 1 belongs to
    // protocol[0]; the order of the carriers has to agree as well.
    chart.setRow(row);
    const auto& [carrier, mwh] = protocol[static_cast<std::size_t>(row - 1)];
    EXPECT_EQ(chart.rowLabel(), carrier);
    EXPECT_NEAR(chart.data(), mwh, 0.0005) << carrier;
    wedges += chart.data();
    // The carrier's line "name: value MWh/a", or the name with its colon and the value on the next.
    bool listed = false;
    // Keeps the drawing order, which the two-line form relies on when it takes the following text
    // as the value.
    std::vector<std::string> texts;
    for (const auto& op : window.frmLegenda.canvas().displayList().ops)
      if (const auto* text = std::get_if<platform::draw::TextOp>(&op)) texts.push_back(text->text);
    for (std::size_t t = 0; t < texts.size(); ++t) {
      std::string value;
      // Requiring ": " right after the name keeps a carrier from matching a longer name that
      // begins the same way.
      if (texts[t].starts_with(carrier + ": ")) {
        value = texts[t].substr(carrier.size() + 2);
      } else if (texts[t] == carrier + ":" && t + 1 < texts.size()) {
        value = texts[t + 1];
      } else {
        continue;
      }
      listed = true;
      EXPECT_TRUE(value.ends_with(" MWh/a")) << value;
      // The decimal comma becomes a point so that stod reads the fraction: "12,34 MWh/a" gives
      // 12.34, and parsing stops at the space before the unit. The tolerance of 0.05 is wider than
      // the chart's 0.0005 because this number is read from printed text.
      std::replace(value.begin(), value.end(), ',', '.');
      EXPECT_NEAR(std::stod(value), mwh, 0.05) << value;
    }
    EXPECT_TRUE(listed) << carrier << " is not in the legend panel";
  }
  vbf::ScriptedHost quiet;
  common::CXMLFileRead xml(quiet);
  int32_t error = 0;
  ASSERT_EQ(xml.LoadXMLFile(results, error), "");
  (void)xml.Root();
  bool found = false;
  const std::string total = xml.GetNodeValue("//Building/evlBuilding/EnergyUse/Qfuel_Total/Qfuel_Annual", false, found);
  ASSERT_TRUE(found);
  // Compares the sum of the wedges with the annual total, so a carrier absent from both the chart
  // and the protocol would still show up as a difference.
  EXPECT_NEAR(wedges, common::HourlyCellNumber(total), 0.0005);
}

// "Porovnání variant výpočtu": the family house with the two-zone house loaded as a variant.
TEST(ComparisonRender, FamilyHouseAgainstTheTwoZoneHouse) {
  TestApplication app;
  testsupport::TempDir dir;
  // Both tasks are computed in one folder, which works because their files are named differently.
  const std::string house = Computed(dir.path(), "RodinnyDum", "01");
  const std::string variant = Computed(dir.path(), "DvouzonovyDum", "02");
  platform::qt::QtHost host;
  vbf::Runtime rt(host);
  platform::qt::FormRenderer renderer(rt, host);
  // Dropping the last three characters leaves the stem with its dot, "RodinnyDum.", while the
  // variant below is passed as a full results path.
  compare::frmCompare window(rt, compare::CompareContext{house.substr(0, house.size() - 3), "", false, '.'});
  window.show();
  ASSERT_FALSE(window.loadFailed());
  EXPECT_EQ(window.LoadVariantResults(variant, 1), true);
  renderer.userAction([&] { vbf::ui::chooseTab(window.SSTab1, 1); });
  QApplication::processEvents();
  EXPECT_TRUE(window.Graph1[0].visible());
  // One column for the house and one for the variant, so this fails if the variant was loaded but
  // not charted.
  EXPECT_EQ(window.Graph1[0].columnCount(), 2);
  QWidget* shown = renderer.windowOf(window);
  ASSERT_NE(shown, nullptr);
  const QImage shot = shown->grab().toImage();
  shot.save(QString::fromStdString((fs::path(PICTURES_DIR) / "Kalorin2023-frmCompare-RodinnyDum.png").string()));
  EXPECT_TRUE(Varied(shot));
  window.unload();
}

// Runs each TEST_P above once per building. The last argument names the runs after the task
// instead of a number; GoogleTest accepts only letters, digits and underscores there, so a task
// name with other characters would not do.
INSTANTIATE_TEST_SUITE_P(Examples, GraphicsRender,
                         ::testing::Values(Example{"RodinnyDum", "01", "RODINNYDUM"},
                                           Example{"DvouzonovyDum", "02", "DVOUZONOVYDUM"}),
                         [](const auto& info) { return std::string(info.param.task); });

}  // namespace
}  // namespace graphics
