// The zone page's hourly operating data: the builder on the page against the task window's rebuild,
// its summaries, failures and raise messages; the monthly charts; the day-course buttons; the keys of
// the system fields.
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

#include <filesystem>
#include <fstream>
#include <memory>

#include "common/string_table.h"
#include "main/hourly/hourly_zone_header.h"
#include "main/hourly/zone_columns_rebuild.h"
#include "main/hourly/zone_hourly_test_support.h"
#include "main/pages/zone/frm_filebox2.h"
#include "main/pages/zone/zone_hour_charts.h"
#include "main/pages/zone/zone_page_fixture.h"
#include "common/records/record_file.h"
#include "platform/forms/grid.h"
#include "platform/forms/keys.h"
#include "platform/forms/list_controls.h"
#include "platform/forms/menu.h"
#include "platform/forms/text_box.h"
#include "platform/forms/ui.h"
#include "testsupport/headless_host.h"

namespace pages::zone {
namespace {

using testing::CompleteZone;
using vbf::Contains;
using vbf::Title;
namespace fs = std::filesystem;
namespace ui = vbf::ui;
using common::records::SubZoneRecordLayout;
using common::records::ZoneRecordLayout;

class ZoneHourlyTabTest : public testsupport::HeadlessTest {
 protected:
  // Zone 1 with the two own-profile sub-zones of the writers' tests (and an excluded third one).
  void WriteTask(bool sub_zones = true) {
    builder.task().set_i16("PrvniDen", 0);  // Monday
    builder.add<ZoneRecordLayout>();
    if (sub_zones) main_hourly::test::AddTwoSubZones(builder, 1);
    builder.write();
    task.WriteZones({CompleteZone("Byt"), CompleteZone("Garáž")});
  }
  frmFilebox2& Open() {
    ZonePageContext context = task.context();
    hourly = std::make_shared<main_hourly::HourlyZoneTask>(
        main_hourly::HourlyZoneTask{host, task.base, builder.task(), task.services().decimalSeparator()});
    context.hourlyTask = hourly;
    page = std::make_unique<frmFilebox2>(rt, task.services(), std::move(context));
    page->show();
    host.idle();
    return *page;
  }
  void TearDown() override {
    if (page && page->loaded()) {
      task.state.options.CheckFormsOnClose = false;
      (void)page->unload();
    }
    HeadlessTest::TearDown();
  }
  vbf::TextBox& Box(const char* name, int index = -1) { return page->ctl<vbf::TextBox>(name, index); }
  std::string Cell(const char* grid, int row, int month) { return page->ctl<vbf::Grid>(grid).textMatrix(row, month); }
  platform::csv::CsvTable Table() {
    platform::csv::CsvTable t;
    EXPECT_TRUE(main_hourly::LoadHourlyTable(t, hourly->hourly_file(1)));
    return t;
  }

  testing::ZonePageTask task;
  testsupport::TaskBuilder builder{task.tasks, "Dum"};
  std::shared_ptr<main_hourly::HourlyZoneTask> hourly;
  std::unique_ptr<frmFilebox2> page;
};

// The page builds the file from the sub-zones with its progress, shows the totals and the monthly
// means (the cooling means before the raise) and says that the cooling set point was raised; the
// task window's rebuild from the stored zone writes the same cells.
TEST_F(ZoneHourlyTabTest, BuildOnThePageWritesWhatTheTaskWindowWrites) {
  WriteTask();
  Open();
  host.expectMsgBox(Title("Nepřípustné zadání"), Contains("v režimu chlazení musela být upravena"));
  // The build lets the page's events run: meanwhile the zone list and the tool buttons are locked
  // with the tabs, and the page does not close; afterwards each control is as it was.
  PageSkeleton& s = page->skeleton();
  const bool back = s.ToolBack.enabled(), next = s.ToolNext.enabled();
  int locked = 0, unlocked = 0;
  bool closed = false;
  hourly->busy = [&](bool on) {
    if (!on) return;
    ++(!s.list.enabled() && !s.ToolNext.enabled() && !s.tlbAdd.enabled() && !page->SSTab3.enabled() ? locked : unlocked);
    closed = closed || page->unload();
  };
  page->BuildZoneHourlyData();
  hourly->busy = {};
  EXPECT_GT(locked, 0);
  EXPECT_EQ(unlocked, 0);
  EXPECT_FALSE(closed);
  EXPECT_TRUE(page->loaded());
  EXPECT_EQ(s.ToolBack.enabled(), back);
  EXPECT_EQ(s.ToolNext.enabled(), next);
  EXPECT_TRUE(s.list.enabled() && page->SSTab3.enabled() && s.mnuKonec.enabled());
  EXPECT_FALSE(page->ProgressPanel().visible());
  EXPECT_EQ(host.doEventsCount(), 365 * 9);  // neither humidified nor dehumidified: two passes less
  EXPECT_EQ(Box("txtNum", 2).text(), "400.0");    // 100 + 300 m3; the excluded sub-zone does not count
  EXPECT_EQ(Box("txtNum", 5).text(), "200.0");
  EXPECT_EQ(Cell("grdTi", 2, 1), "22.5");          // (12 x 100 + 26 x 300) / 400, before the raise
  EXPECT_EQ(Box("txtNum", 7).text(), "22.5");
  EXPECT_EQ(page->ctl<vbf::CheckBox>("chkChlazeni").value(), 1);
  EXPECT_EQ(Cell("grdRH", 2, 6), "100");           // not dehumidified
  EXPECT_EQ(Box("txtNum", 38).text(), "100.0");
  const auto built = Table();
  EXPECT_EQ(built.cell(0, 2), "23");               // the cooling column itself is raised to the heating
  EXPECT_TRUE(page->ctl<vbf::CommandButton>("cmdMesTi_Vyt").enabled());

  page->StoreCurrentForm();
  const fs::path copy = hourly->hourly_file(1).string() + ".page";
  fs::rename(hourly->hourly_file(1), copy);
  ASSERT_FALSE(main_hourly::SetHourlyZoneHeader(hourly->hourly_file(1)));
  main_hourly::RebuildZoneColumns(*hourly, task.Zones()[0], 1);
  platform::csv::CsvTable page_table;
  ASSERT_TRUE(main_hourly::LoadHourlyTable(page_table, copy));
  const auto rebuilt = Table();
  // The file the build made holds the shares of the systems (columns 16 to 63) too: a calculation
  // refused their empty cells, and nothing else writes them into a file of that size.
  for (int row = 0; row < 8760; ++row)
    for (int column = 0; column < 69; ++column)
      ASSERT_EQ(page_table.cell(row, column), rebuilt.cell(row, column)) << "hour " << row + 1 << " column " << column;
}

// A copied sub-zone runs the builder; a maximum humidity below the minimum of a humidified zone is
// raised too, and both raises are told in one box.
TEST_F(ZoneHourlyTabTest, ASubZoneCopyRebuildsAndTellsOfBothRaises) {
  builder.task().set_i16("PrvniDen", 0);
  builder.add<ZoneRecordLayout>();
  main_hourly::test::AddTwoSubZones(builder, 1);
  builder.write();
  auto records = common::records::read_records<SubZoneRecordLayout>(task.base + "D01");
  ASSERT_TRUE(records && records->size() == 3);
  auto& second = (*records)[1];
  second.set_u8("Humidified", 1);
  second.set_u8("Dehumidified", 1);
  second.set_f32("MinHumidity.Values", 40, 0);
  second.set_f32("MaxHumidity.Values", 35, 0);
  ASSERT_TRUE(common::records::write_records<SubZoneRecordLayout>(task.base + "D01", *records));
  task.WriteZones({CompleteZone("Byt"), CompleteZone("Garáž")});
  Open();
  ui::chooseTab(page->SSTab5, 0);
  ui::clickItem(page->lstPodzony, page->lstPodzony.item(1));
  host.expectMsgBox(Title("Nepřípustné zadání"),
                    Contains("v režimu chlazení musela být upravena tak, aby nebyla nižší než současně požadovaná "
                             "vnitřní návrhová teplota v režimu vytápění.\r\n\r\nPožadovaná maximální"));
  ui::click(page->cmdKopirovatPodzonu);
  EXPECT_EQ(Box("txtNum", 2).text(), "500.0");  // the copy of the 100 m3 sub-zone counts
  EXPECT_EQ(page->ctl<vbf::CheckBox>("chkOdvlhcovani").value(), 1);
  EXPECT_EQ(Box("txtNum", 38).text(), "21.0");  // 35 % x 300 m3 / 500 m3: the mean before the raise
  EXPECT_EQ(Table().cell(0, 14), Table().cell(0, 15));
}

// The zone's vapour production takes the yearly mean as its box shows it (two decimals), on the page
// and in the stored zone; with the free-entry humidity class the value the user typed stays.
TEST_F(ZoneHourlyTabTest, VapourProductionTakesTheYearlyMeanAsShown) {
  builder.task().set_i16("PrvniDen", 0);
  builder.add<ZoneRecordLayout>();
  main_hourly::test::AddTwoSubZones(builder, 1);
  builder.write();
  auto records = common::records::read_records<SubZoneRecordLayout>(task.base + "D01");
  ASSERT_TRUE(records && records->size() == 3);
  (*records)[0].set_f32("MoistureProduction.Values", 7.777f, 0);  // 7.777 x 50 m2 / 200 m2 = 1.94425
  ASSERT_TRUE(common::records::write_records<SubZoneRecordLayout>(task.base + "D01", *records));
  task.WriteZones({CompleteZone("Byt"), CompleteZone("Garáž")});
  Open();
  host.expectMsgBox(Title("Nepřípustné zadání"));
  page->BuildZoneHourlyData();
  EXPECT_EQ(Box("txtNum", 35).text(), "1.94");
  EXPECT_EQ(Box("txtNumber", 253).text(), "1.94");
  // The yearly shares of the run have two decimals as well (the stored zone shows them with one).
  for (int share : {30, 32}) {
    const std::string shown = Box("txtNum", share).text();
    EXPECT_EQ(shown.size() - shown.find('.'), 3u) << shown;
  }
  page->StoreCurrentForm();
  EXPECT_FLOAT_EQ(task.Zones()[0].f32("ProdukceVP"), 1.94f);

  ui::chooseTab(page->SSTab3, 0);
  ui::chooseTab(page->SSTab5, 7);
  page->ctl<vbf::CheckBox>("chkVlhkTrida").setValue(1);
  ui::choose(page->ctl<vbf::ComboBox>("cmbTridy"), 5);
  ui::type(Box("txtNumber", 253), "3.456");
  host.expectMsgBox(Title("Nepřípustné zadání"));
  page->BuildZoneHourlyData();
  EXPECT_EQ(Box("txtNumber", 253).text(), "3.456");
  EXPECT_EQ(Box("txtNum", 35).text(), "1.94");
}

// With the zone's hourly file deleted, closing the page writes it again from the stored records: the
// same cells as the page's builder wrote.
TEST_F(ZoneHourlyTabTest, ClosingRebuildsADeletedFileAsThePageBuiltIt) {
  WriteTask();
  Open();
  host.expectMsgBox(Title("Nepřípustné zadání"));
  page->BuildZoneHourlyData();
  page->StoreCurrentForm();
  const fs::path built = hourly->hourly_file(1).string() + ".page";
  fs::rename(hourly->hourly_file(1), built);
  page.reset();
  ZonePageContext context = task.context();
  context.hourlyTask = hourly;
  context.createHourlyFile = [this](int zone) { return !main_hourly::SetHourlyZoneHeader(hourly->hourly_file(zone)); };
  context.rebuildHourlyFile = [this](const common::records::ZoneRecord& r, int zone) {
    main_hourly::RebuildZoneColumns(*hourly, r, zone);
  };
  page = std::make_unique<frmFilebox2>(rt, task.services(), std::move(context));
  page->show();
  host.idle();
  task.state.options.CheckFormsOnClose = false;
  ASSERT_TRUE(page->unload());
  platform::csv::CsvTable before;
  ASSERT_TRUE(main_hourly::LoadHourlyTable(before, built));
  const auto after = Table();
  for (int row = 0; row < 8760; ++row)
    for (int column = 0; column < 69; ++column)
      if (column < 16 || column > 63)
        ASSERT_EQ(before.cell(row, column), after.cell(row, column)) << "hour " << row + 1 << " column " << column;
}

// Failures stop the run with the page's message and leave the file on disk as it was.
TEST_F(ZoneHourlyTabTest, FailuresStopTheBuildAndKeepTheFile) {
  WriteTask();
  Open();
  // Included sub-zones without built-up volume.
  {
    auto zero = main_hourly::test::OwnProfileSubZone(100, 50);
    zero.set_f32("Volume", 0);
    zero.set_text("VersionTag", "2022");
    common::records::write_records<SubZoneRecordLayout>(task.base + "D01", std::vector{zero});
    host.expectMsgBox(Title("Upozornění"), Contains("celkový objem zóny je nulový"));
    const int beeps = host.beeps();
    page->BuildZoneHourlyData();
    EXPECT_EQ(host.beeps() - beeps, 1);
    EXPECT_FALSE(fs::exists(hourly->hourly_file(1)));
    EXPECT_EQ(Box("txtNum", 2).text(), "400.0");  // the zone's values are shown again, not left empty
  }
  // A sub-zone file of the wrong length.
  {
    testing::WriteBytes(task.base + "D01", std::vector<char>(100, 'x'));
    host.expectMsgBox(Title("Upozornění"));
    host.expectMsgBox(Title("Upozornění"), Contains("Data nelze otevřít."));
    page->BuildZoneHourlyData();
    EXPECT_FALSE(fs::exists(hourly->hourly_file(1)));
  }
  // A sub-zone file that cannot be opened (a socket stands in its place): the prompt of the file
  // error, then text 3065; nothing is written.
  {
    fs::remove(task.base + "D01");
    const int socket_fd = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, (task.base + "D01").c_str(), sizeof address.sun_path - 1);
    ASSERT_EQ(bind(socket_fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    host.expectMsgBox(Title("Upozornění"), Contains("Zařízení není připraveno."));  // the file-error prompt, not retried
    host.expectMsgBox(Title("Upozornění"), Contains("Nelze otevřít soubor se vstupními daty"));
    const int beeps = host.beeps();
    page->BuildZoneHourlyData();
    EXPECT_EQ(host.beeps() - beeps, 1);
    EXPECT_FALSE(fs::exists(hourly->hourly_file(1)));
    EXPECT_TRUE(page->SSTab3.enabled());
    close(socket_fd);
    fs::remove(task.base + "D01");
  }
  // An hourly file that cannot be loaded (a folder stands in its place).
  {
    main_hourly::test::AddTwoSubZones(builder, 1);
    fs::remove(task.base + "D01");
    builder.write();
    task.WriteZones({CompleteZone("Byt"), CompleteZone("Garáž")});
    fs::create_directories(hourly->hourly_file(1));
    host.expectMsgBox(Title("Upozornění"), Contains("Nelze vytvořit soubor s hodinovými daty."));
    page->BuildZoneHourlyData();
    EXPECT_TRUE(fs::is_directory(hourly->hourly_file(1)));
    EXPECT_FALSE(page->ProgressPanel().visible());
    EXPECT_TRUE(page->SSTab3.enabled());
  }
  // An hourly file that cannot be saved (a folder holds the place of its temporary file): the file
  // keeps its bytes.
  {
    fs::remove_all(hourly->hourly_file(1));
    ASSERT_FALSE(main_hourly::SetHourlyZoneHeader(hourly->hourly_file(1)));
    const auto before = testing::ReadBytes(hourly->hourly_file(1));
    const fs::path temporary = hourly->hourly_file(1).string() + ".~tmp";
    fs::create_directories(temporary);
    host.expectMsgBox(Title("Upozornění"), Contains("Nelze vytvořit soubor s hodinovými daty."));
    page->BuildZoneHourlyData();
    EXPECT_EQ(testing::ReadBytes(hourly->hourly_file(1)), before);
    EXPECT_FALSE(page->ProgressPanel().visible());
    fs::remove_all(temporary);
  }
  // No sub-zone file: nothing happens, silently.
  fs::remove_all(hourly->hourly_file(1));
  fs::remove(task.base + "D01");
  page->BuildZoneHourlyData();
  EXPECT_FALSE(fs::exists(hourly->hourly_file(1)));
}

// A month of further gains left on the page goes to column 12 at once; a missing file is started.
TEST_F(ZoneHourlyTabTest, FurtherGainsOfAMonthGoToTheHourlyFile) {
  WriteTask(false);
  Open();
  ui::chooseTab(page->SSTab5, 5);
  ui::chooseTab(page->ctl<vbf::TabControl>("SSTab27"), 1);
  ui::type(Box("txtAtypZisk", 2), "150");
  Box("txtString").setFocus();
  const auto t = Table();
  EXPECT_EQ(t.cell(1416, 12), "150");  // hour 1417, the first of March
  EXPECT_EQ(t.cell(1415, 12), "0");    // February
  EXPECT_EQ(t.cell(0, 1), "");         // the other columns stay as the new file has them
  // A month still being typed when the zone is stored goes there too: by the menu's next zone, which
  // leaves no field, and by the close box.
  ui::type(Box("txtAtypZisk", 3), "200");
  ui::menu(page->skeleton().mnuPosunyItem[1]);
  EXPECT_EQ(Table().cell(2160, 12), "200");  // hour 2161, the first of April
  ui::menu(page->skeleton().mnuPosunyItem[0]);
  ui::type(Box("txtAtypZisk", 4), "-50");
  host.expectMsgBox(Title("Zavřít okno"), vbf::MsgResult::Yes);
  ui::closeBox(*page);
  EXPECT_FALSE(page->loaded());
  const auto closed = Table();
  EXPECT_EQ(closed.cell(2880, 12), "-50");  // hour 2881, the first of May
  EXPECT_EQ(closed.cell(2160, 12), "200");
}

// The clearing of the derived values, in both modes.
TEST_F(ZoneHourlyTabTest, ClearingLeavesWhatTheBuilderDoesNotCompute) {
  WriteTask(false);
  Open();
  auto& ventilation = page->ctl<vbf::Grid>("grdVetr");
  ventilation.setTextMatrix(5, 3, "2.5");
  page->ctl<vbf::Grid>("grdTV_VP").setTextMatrix(4, 2, "672");
  page->ctl<vbf::ComboBox>("cmbTypVetrani").setListIndex(2);
  page->ClearZoneOperatingData(false);
  EXPECT_EQ(ventilation.textMatrix(5, 3), "2.5");
  EXPECT_EQ(Cell("grdTV_VP", 4, 2), "672");
  EXPECT_EQ(page->ctl<vbf::ComboBox>("cmbTypVetrani").listIndex(), 2);
  EXPECT_EQ(Cell("grdTi", 1, 1), "");
  EXPECT_EQ(Box("txtNum", 0).text(), "");
  EXPECT_EQ(Box("txtNum", 39).text(), "0");
  EXPECT_EQ(page->ctl<vbf::CheckBox>("chkVytapeni").value(), 1);
  page->ClearZoneOperatingData(true);
  EXPECT_EQ(ventilation.textMatrix(5, 3), "0");
  EXPECT_EQ(Cell("grdTV_VP", 4, 2), "");
  EXPECT_EQ(page->ctl<vbf::ComboBox>("cmbTypVetrani").listIndex(), 0);
}

TEST(ZoneMonthlyChartsTest, RangesAndScales) {
  struct Case {
    MonthValues values;
    MonthlyRange range;
    float min, max, k;
    double base;
  };
  MonthValues fives{};
  fives.fill(5);
  MonthValues up_to_150{};
  up_to_150[6] = 150;
  MonthValues cooling{};
  cooling[0] = -2;
  cooling[1] = 4;
  MonthValues below{};
  below[3] = -3;
  MonthValues tiny{};
  tiny[0] = 1e-40f;  // 400 / range overflows: drawn flat
  const Case cases[] = {
      {fives, MonthlyRange::Plain, 0, 5, 80, 500},
      {up_to_150, MonthlyRange::Plain, 0, 150, 400.0f / 150, 500},
      {cooling, MonthlyRange::SignedBase, -4, 4, 50, 300},
      {cooling, MonthlyRange::Symmetric, -4, 4, 50, 500},
      {cooling, MonthlyRange::Plain, -2, 4, 400.0f / 6, 500},
      {below, MonthlyRange::SignedBase, -3, 0, 400.0f / 3, 100},
      {MonthValues{}, MonthlyRange::Plain, 0, 0, 100000, 500},
      {tiny, MonthlyRange::Plain, 0, 1e-40f, 0, 500},
  };
  for (const Case& c : cases) {
    const MonthlyBars bars{c.values, platform::draw::rgb(0, 0, 0)};
    const MonthlyScale s = ScaleOfBars(std::span(&bars, 1), c.range);
    EXPECT_FLOAT_EQ(s.min, c.min);
    EXPECT_FLOAT_EQ(s.max, c.max);
    EXPECT_FLOAT_EQ(s.k, c.k);
    EXPECT_EQ(BarBase(s, c.range), c.base);
  }
}

// What a chart shows, on a canvas of 1000 x 600 pixels (one pixel a scale unit): the three value
// labels by their magnitude, the month numbers of its layout and the bars on the common scale.
TEST(ZoneMonthlyChartsTest, LabelsMonthNumbersAndBars) {
  namespace draw = platform::draw;
  struct Drawn {
    std::vector<std::string> labels, months;  // texts left of the plot, texts below it
    std::vector<double> tops;                 // the upper edge of each bar
  };
  const auto drawn = [](const draw::Canvas& canvas) {
    Drawn d;
    for (const draw::DrawOp& op : canvas.displayList().ops) {
      if (const auto* t = std::get_if<draw::TextOp>(&op)) (t->topLeft.x < 100 ? d.labels : d.months).push_back(t->text);
      if (const auto* b = std::get_if<draw::BoxOp>(&op); b && b->fill) d.tops.push_back(std::min(b->corner1.y, b->corner2.y));
    }
    return d;
  };
  const std::vector<std::string> even{"2", "4", "6", "8", "10", "12"};

  MonthlyBars fives{};
  fives.values.fill(5);
  draw::Canvas year(draw::PixelSize{1000, 600});
  DrawYearChart(year, std::span(&fives, 1), 2, MonthlyRange::Plain, ',');
  const Drawn y = drawn(year);
  EXPECT_EQ(y.labels, (std::vector<std::string>{"0,00", "2,50", "5,00"}));
  EXPECT_EQ(y.months, even);  // a year chart numbers only the even months
  ASSERT_EQ(y.tops.size(), 12u);
  for (const double top : y.tops) EXPECT_NEAR(top, 100, 1e-6);

  MonthlyBars up_to_150{};
  up_to_150.values[6] = 150;  // July
  up_to_150.values[0] = 15;
  draw::Canvas year150(draw::PixelSize{1000, 600});
  DrawYearChart(year150, std::span(&up_to_150, 1), 2, MonthlyRange::Plain, ',');
  EXPECT_EQ(drawn(year150).labels, (std::vector<std::string>{"0,00", "75,0", "150"}));

  // A half-year pair on one scale: the large July keeps January low, both boxes carry its labels.
  draw::Canvas first(draw::PixelSize{1000, 600}), second(draw::PixelSize{1000, 600});
  DrawHalfYearCharts(first, second, std::span(&up_to_150, 1), 2, MonthlyRange::Plain, ',');
  const Drawn a = drawn(first), b = drawn(second);
  EXPECT_EQ(a.labels, (std::vector<std::string>{"0,00", "75,0", "150"}));
  EXPECT_EQ(b.labels, a.labels);
  EXPECT_EQ(a.months, (std::vector<std::string>{"1", "2", "3", "4", "5", "6"}));
  EXPECT_EQ(b.months, (std::vector<std::string>{"7", "8", "9", "10", "11", "12"}));
  ASSERT_EQ(a.tops.size(), 6u);
  ASSERT_EQ(b.tops.size(), 6u);
  EXPECT_NEAR(a.tops[0], 500 - 15 * 400.0 / 150, 1e-3);  // January: 460
  EXPECT_NEAR(b.tops[0], 100, 1e-3);                     // July reaches the maximum's level
}

// A chart whose gate is closed is only cleared; the vapour chart's free entry shows the entered value.
TEST_F(ZoneHourlyTabTest, ChartsFollowTheirGates) {
  WriteTask(false);
  Open();
  auto& heating = page->ctl<vbf::CheckBox>("chkVytapeni");
  heating.setValue(1);
  const auto drawn = [this](int box) { return page->ChartBox(box).canvas().displayList().ops.size() > 1; };
  page->DrawZoneChart(kHeatingChart);
  EXPECT_TRUE(drawn(1));
  heating.setValue(0);
  page->DrawZoneChart(kHeatingChart);
  EXPECT_FALSE(drawn(1));  // only cleared
  page->ctl<vbf::CheckBox>("chkVlhkTrida").setValue(1);
  page->ctl<vbf::ComboBox>("cmbTridy").setListIndex(2);  // a humidity class: no data
  EXPECT_FALSE(drawn(13));
  page->ctl<vbf::ComboBox>("cmbTridy").setListIndex(5);  // the free entry
  EXPECT_TRUE(drawn(13));
  EXPECT_TRUE(drawn(14));
}

// The headings of the two ventilation charts follow the ventilation type: the natural air change in
// both, or the forced flow above and its share of the time below.
TEST_F(ZoneHourlyTabTest, VentilationChartHeadingsFollowTheVentilationType) {
  WriteTask(false);
  Open();
  const auto heading = [this](int label) { return page->ctl<vbf::Label>("Label1", label).caption(); };
  struct Case {
    int type;
    const char* upper;  // Label1(2)
    const char* lower;  // Label1(1)
  };
  for (const Case& c : {Case{1, "Objemový tok větracího vzduchu v m3/h:", "Časový podíl provozu nuc. větrání v %:"},
                        Case{0, "Intenzita přirozeného větrání v 1/h:", "Intenzita přirozeného větrání v 1/h:"},
                        Case{2, "Objemový tok větracího vzduchu v m3/h:", "Časový podíl provozu nuc. větrání v %:"}}) {
    page->ctl<vbf::ComboBox>("cmbTypVetrani").setListIndex(c.type);
    EXPECT_EQ(heading(2), c.upper) << c.type;
    EXPECT_EQ(heading(1), c.lower) << c.type;
  }
}

// The day-course buttons follow whether the zone uses their quantity.
TEST_F(ZoneHourlyTabTest, DayCourseButtonsFollowTheAnnualValues) {
  WriteTask(false);
  Open();
  const auto enabled = [this](const char* button) { return page->ctl<vbf::CommandButton>(button).enabled(); };
  // All eleven are the same small picture button with the same tip.
  for (const HourChartButton& b : kHourChartButtons) {
    const auto& button = page->ctl<vbf::CommandButton>(std::string(b.button));
    EXPECT_TRUE(button.caption().empty()) << b.button;
    EXPECT_TRUE(button.picture().ends_with("ZOOM.bmp")) << b.button;
    EXPECT_TRUE(std::filesystem::exists(button.picture())) << button.picture();
    EXPECT_EQ(button.toolTipText(), "Zobrazit průběh pro konkrétní den") << b.button;
  }
  auto& ventilation = page->ctl<vbf::ComboBox>("cmbTypVetrani");
  ventilation.setListIndex(1);  // forced only
  Box("txtNum", 10).setText("0.5");
  EXPECT_FALSE(enabled("cmdMesPrirozVetr"));
  ventilation.setListIndex(0);
  Box("txtNum", 10).setText("0.50");
  EXPECT_TRUE(enabled("cmdMesPrirozVetr"));
  Box("txtNum", 10).setText("x");  // no number reads 0
  EXPECT_FALSE(enabled("cmdMesPrirozVetr"));
  // No consumption but an additional need in a month: the hot-water tab stays, its course does not.
  page->ctl<vbf::Grid>("grdTV_VP").setTextMatrix(4, 3, "100");
  Box("txtNum", 34).setText("0");
  EXPECT_TRUE(page->SSTab3.tabEnabled(4));
  EXPECT_FALSE(enabled("cmdMesTV"));
  page->ctl<vbf::Grid>("grdTV_VP").setTextMatrix(4, 3, "");
  Box("txtNum", 34).setText("0.0");
  EXPECT_FALSE(page->SSTab3.tabEnabled(4));
  Box("txtNum", 31).setText("2.5");
  EXPECT_TRUE(enabled("cmdMesZiskyOsoby"));
  // Without the zone's hourly file the button says so and opens nothing.
  ui::chooseTab(page->SSTab5, 4);
  host.expectMsgBox(Title("Upozornění"), Contains("graf nelze zobrazit"));
  const int beeps = host.beeps();
  ui::click(page->ctl<vbf::CommandButton>("cmdMesZiskyOsoby"));
  EXPECT_EQ(host.beeps() - beeps, 1);
}

// Enter stays in the listed system fields and moves on elsewhere; a field with an auxiliary
// calculation offers it in the Tools menu with the tip while it holds the focus.
TEST_F(ZoneHourlyTabTest, SystemFieldKeysAndTheAuxiliaryCalculation) {
  WriteTask(false);
  Open();
  ui::chooseTab(page->SSTab5, 6);
  auto& stays = Box("txtNumber", 97);
  ASSERT_TRUE(stays.setFocus());
  ui::key(*page, vbf::key::Return);
  EXPECT_EQ(page->activeControl(), &stays);
  auto& moves = Box("txtNumber", 96);
  ASSERT_TRUE(moves.setFocus());
  ui::key(*page, vbf::key::Return);
  EXPECT_EQ(page->activeControl(), &stays);  // the next field of the page

  vbf::Menu& auxiliary = page->skeleton().mnuPomuckyItem[3];
  EXPECT_EQ(auxiliary.caption(), "Pomocný výpočet");
  EXPECT_FALSE(auxiliary.enabled());
  ui::chooseTab(page->SSTab3, 1);
  page->ctl<vbf::CheckBox>("chkCm").setValue(0);
  auto& capacity = Box("txtNumber", 7);
  ASSERT_TRUE(capacity.setFocus());
  EXPECT_TRUE(auxiliary.enabled());
  EXPECT_EQ(page->TipPanel().caption(), "K dispozici je pomocný výpočet.");
  Box("txtString").setFocus();
  EXPECT_FALSE(auxiliary.enabled());
  EXPECT_EQ(page->TipPanel().caption(), "");
  page->ctl<vbf::CheckBox>("chkCm").setValue(1);  // capacity per area: no calculation
  capacity.setFocus();
  EXPECT_FALSE(auxiliary.enabled());
}


std::string ReadText(const fs::path& path) {
  const std::vector<char> bytes = testing::ReadBytes(path);
  return {bytes.begin(), bytes.end()};
}

// A build over an existing hourly file rewrites only the columns of the sub-zone blocks and of the
// page's own single columns: the systems' shares, the directly entered productions and the result
// blocks that a calculation appended below the hourly rows come out as they went in.
TEST_F(ZoneHourlyTabTest, ABuildOverAnExistingFileKeepsWhatItDoesNotWrite) {
  WriteTask();
  Open();
  host.expectMsgBox(Title("Nepřípustné zadání"));
  page->BuildZoneHourlyData();
  platform::csv::CsvTable table = Table();
  const int hours = table.row_count();
  ASSERT_EQ(hours, 8760);
  struct Kept {
    int row, column;
    const char* text;
  };
  const Kept kept[] = {{0, 16, "37"}, {4999, 40, "12.5"}, {8759, 63, "1"}, {0, 67, "250"}, {8759, 68, "4.75"}};
  for (const Kept& k : kept) ASSERT_TRUE(table.set_cell(k.row, k.column, k.text));
  ASSERT_TRUE(main_hourly::SaveHourlyTable(table, hourly->hourly_file(1)));
  const std::string results = "Varianta 1;Potřeba tepla [kWh]\n1;12.5\n2;13\n";
  {
    std::ofstream out(hourly->hourly_file(1), std::ios::binary | std::ios::app);
    out << results;
  }
  const std::string before = ReadText(hourly->hourly_file(1));

  host.expectMsgBox(Title("Nepřípustné zadání"));
  page->BuildZoneHourlyData();
  const std::string after = ReadText(hourly->hourly_file(1));
  ASSERT_GE(after.size(), results.size());
  EXPECT_EQ(after.substr(after.size() - results.size()), results);
  const auto rebuilt = Table();
  for (const Kept& k : kept) EXPECT_EQ(rebuilt.cell(k.row, k.column), k.text) << "row " << k.row << " column " << k.column;
  EXPECT_EQ(rebuilt.cell(0, 1), table.cell(0, 1));  // a block's column as the first build wrote it
  EXPECT_EQ(after.size(), before.size());
}
}  // namespace
}  // namespace pages::zone
