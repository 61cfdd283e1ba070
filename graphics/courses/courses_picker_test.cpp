// The annual-courses picker: its lists by the task's hourly files, the rows handed over on OK, the
// swapped span, the missing-file message, the no-data question and Storno.
#include "graphics/courses/courses_picker.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>

#include "graphics/courses/quantity_definitions.h"
#include "graphics/results/results_fixture.h"
#include "platform/forms/ui.h"
#include "testsupport/headless_host.h"
#include "testsupport/temp_dir.h"

namespace graphics {
namespace {

namespace fs = std::filesystem;

// Checks the quantity tables directly and the picker by driving the real form. For each showing,
// Pick registers a callback that acts as the user while the form is modal, and the returned bool
// tells whether the choice was confirmed. A fixture lives through one test: the temporary folder
// holds the hourly files, the store the remembered place and courses the rows taken over.
// Successive Pick calls in a test therefore build on each other, and their order matters.
TEST(QuantityDefinitions, TablesAndTheirRules) {
  EXPECT_EQ(ClimateQuantityDef(36)->column, 27);
  EXPECT_FALSE(ClimateQuantityDef(37));
  EXPECT_FALSE(ZoneQuantityDef(39));
  for (int z = 0; z <= 38; ++z) {
    EXPECT_EQ(BuildingQuantityDef(z + 6)->column, ZoneQuantityDef(z)->column) << z;
    EXPECT_EQ(BuildingQuantityDef(z + 6)->caption, ZoneQuantityDef(z)->caption) << z;
  }
  EXPECT_EQ(ClimateColumnOfCode(54), 10);
  EXPECT_EQ(ClimateColumnOfCode(55), 9);
  EXPECT_EQ(DailyRuleOfUnit("W/m2"), DailyRule::Sum);
  EXPECT_EQ(DailyRuleOfUnit("g"), DailyRule::SumThousands);
  EXPECT_EQ(DailyRuleOfUnit("m3/h"), DailyRule::Mean);
}

class PickerTest : public testsupport::HeadlessTest {
 protected:
  // Only the path of the results is needed, no such file is written. The stem of "dum.exm" is
  // "dum", which the names of the hourly files in these tests must start with. The single zone's
  // suffix "01.csv" leads to dum_HodinovaData_Zona01.csv.
  PickerTest() {
    results.resultsPath = (dir.path() / "dum.exm").string();
    results.zones = {{"Obytná zóna", "01.csv"}};
    owner.show();
  }
  void BuildingFile(double value) {
    fixture::WriteBuildingHourlyFile(dir.path() / "dum_HodinovaData_CelaBudova.csv",
                                     [value](int, int, int) { return value; }, false);
  }
  // The callback has to be registered first, because PickAnnualCourses returns only after the
  // modal form has closed. Each callback must end with a click that closes the picker. The cast
  // relies on the form's name standing for its class.
  bool Pick(std::function<void(frmHodGrafy&)> choose, int formPositionMode = 0) {
    host.onModal("frmHodGrafy", [choose](vbf::Form& f) { choose(static_cast<frmHodGrafy&>(f)); });
    return PickAnnualCourses(rt, results, store, formPositionMode, owner, courses);
  }
  testsupport::TempDir dir;
  // Stays below dir, since members are initialised in the order of declaration and the path is
  // taken from dir.
  platform::settings::SettingsStore store{dir.path() / "config"};
  CalculationResults results;
  AnnualCourses courses;
  vbf::Form owner{rt, "frmGrafika"};
};

// The counts come from the tables: without a whole-building file 6 climate + 39 zone quantities =
// 45, with it 6 + 31 = 37, and a zone alone 39. Without that file the one-zone task also offers a
// single level.
TEST_F(PickerTest, ListsFollowTheHourlyFiles) {
  EXPECT_FALSE(Pick([](frmHodGrafy& p) {
    EXPECT_EQ(p.cmbUroven[0].listCount(), 1);
    EXPECT_EQ(p.cmbUroven[0].list(0), "jednozónová budova");
    EXPECT_EQ(p.cmbVelicina[0].listCount(), 45);
    vbf::ui::click(p.cmdZrusit);
  }));
  BuildingFile(5);
  EXPECT_FALSE(Pick([](frmHodGrafy& p) {
    EXPECT_EQ(p.cmbUroven[0].list(1), "zóna č. 1 (Obytná zóna)");
    EXPECT_EQ(p.cmbVelicina[0].listCount(), 37);
    // Choosing the level must refill the quantity list at once, as the next count is read with no
    // other step between.
    p.cmbUroven[0].setListIndex(1);
    EXPECT_EQ(p.cmbVelicina[0].listCount(), 39);
    // List indexes are zero-based, so 59 is day 60: 31 + 28 days and one more, in a year without
    // 29 February.
    EXPECT_EQ(p.cmbStart.list(59), "1. 3.");
    vbf::ui::click(p.cmdZrusit);
  }));
}

TEST_F(PickerTest, TheRectanglesBehindTheListsFollowTheScreensResolution) {
  for (const auto& [dpi, height] : {std::pair{96, 339}, std::pair{120, 315}, std::pair{110, 325}}) {
    // Set before Pick, because each Pick shows the picker anew under the resolution valid at that
    // time. 339 is the designed height, and 315 equals the height of the list in front of the
    // shape.
    host.screenInfo().dpi = dpi;
    EXPECT_FALSE(Pick([dpi, height](frmHodGrafy& p) {
      EXPECT_EQ(p.border(), vbf::FormBorder::FixedDialog);
      for (int i = 0; i < 5; ++i)
        for (vbf::Shape* s : {&p.Shape5[i], &p.Shape2[i], &p.Shape3[i], &p.Shape6[i]})
          EXPECT_EQ(s->height(), height) << dpi << " dpi, row " << i;
      EXPECT_EQ(p.Shape4[1].height(), height) << dpi << " dpi";
      vbf::ui::click(p.cmdZrusit);
    }));
  }
}

// The picker stands where the position mode puts it: remembered (centred without a remembered place),
// centred, at the graphics window's corner, or at the screen's corner for a mode of no other meaning.
TEST_F(PickerTest, ThePickerIsPlacedByThePositionMode) {
  // The owner is moved off the origin so that its corner (mode 1) can't be mistaken for the
  // screen's corner (mode 2).
  owner.setLeft(900);
  owner.setTop(600);
  const vbf::ScreenInfo screen = host.screenInfo();
  struct Case {
    int mode;
    bool centred;
    double left, top;
  };
  // The order of the cases counts. The first -1 runs with nothing remembered and expects the
  // centre; the mode 2 case moves the form to 1200, 750 before closing; the last -1 then expects
  // that place, read through the same store.
  for (const Case& c : {Case{-1, true, 0, 0}, Case{0, true, 0, 0}, Case{1, false, 900, 600}, Case{2, false, 0, 0},
                        Case{-1, false, 1200, 750}}) {
    EXPECT_FALSE(Pick([&](frmHodGrafy& p) {
      const double left = c.centred ? (screen.width - p.width()) / 2 : c.left;
      // Only the vertical centre is rounded to a whole number; the horizontal one is compared as
      // it comes out.
      const double top = c.centred ? std::nearbyint((screen.height - p.height()) / 2) : c.top;
      EXPECT_DOUBLE_EQ(p.left(), left) << c.mode;
      EXPECT_DOUBLE_EQ(p.top(), top) << c.mode;
      if (c.mode == 2) p.setLeft(1200), p.setTop(750);  // remembered when the picker closes
      vbf::ui::click(p.cmdZrusit);
    }, c.mode));
  }
}

TEST_F(PickerTest, OkTakesTheRowsAndSwapsTheSpan) {
  BuildingFile(5);
  EXPECT_TRUE(Pick([this](frmHodGrafy& p) {
    vbf::ui::click(p.chkVelicina[2]);
    EXPECT_EQ(p.shpBarva[2].fillColor.v, 0x0070A100u) << "the row's default colour";
    // The dialog's answer is queued before the click that opens it; nullopt further down stands
    // for a cancelled dialog.
    host.expectColorDialog(vbf::Color{0x00123456});
    vbf::ui::click(p.cmdZmenit[2]);
    EXPECT_EQ(p.shpBarva[2].fillColor.v, 0x00123456u);
    host.expectColorDialog(std::nullopt);
    vbf::ui::click(p.cmdZmenit[0]);  // cancelled: the swatch stays
    EXPECT_EQ(p.shpBarva[0].fillColor.v, 0x00B57200u);
    // The dialog starts from its own last colour (black at first), not from the swatch.
    EXPECT_EQ(host.colorDialogPresets(), (std::vector<vbf::Color>{vbf::Color{0}, vbf::Color{0x00123456}}));
    // With a whole-building file, index 6 is the first quantity after the six climate ones. The
    // file holds 5 in every hour, so OK has no reason to ask about missing data.
    p.cmbVelicina[2].setListIndex(6);
    p.cmbOsa[2].setListIndex(1);
    p.cmbHodnoty[2].setListIndex(1);
    // The start lies after the end on purpose. The slots receive the list indexes unshifted but in
    // ascending order: 200 and 100 arrive as firstDay 100 and lastDay 200.
    p.cmbStart.setListIndex(200);
    p.cmbEnd.setListIndex(100);
    vbf::ui::click(p.cmdOK);
  }));
  EXPECT_EQ(courses.courseSlots[2].shown, 1);
  EXPECT_EQ(courses.courseSlots[2].quantity, 6);
  EXPECT_EQ(courses.courseSlots[2].axis, 1);
  EXPECT_EQ(courses.courseSlots[2].valueKind, 1);
  EXPECT_EQ(courses.courseSlots[2].colour.v, 0x00123456u);
  EXPECT_EQ(courses.firstDay, 100);
  EXPECT_EQ(courses.lastDay, 200);
}

TEST_F(PickerTest, MissingFileAndNoData) {
  EXPECT_FALSE(Pick([this](frmHodGrafy& p) {
    // With neither kind of hourly file present, the message names the file of zone 1, as the task
    // has just that zone. The expected box is set up before the click that raises it.
    host.expectMsgBox(vbf::Title("Upozornění"),
                      vbf::Text("Soubor s hodinovými daty " + (dir.path() / "dum_HodinovaData_Zona01.csv").string() +
                                " neexistuje, graf nelze zobrazit."));
    vbf::ui::click(p.cmdOK);
  }));
  BuildingFile(0);
  EXPECT_TRUE(Pick([this](frmHodGrafy& p) {
    p.cmbVelicina[0].setListIndex(6);  // a building quantity: all zeros
    // The question comes twice within one showing: No leaves the form open with its choice, so the
    // second OK asks again, and Yes lets Pick return true.
    host.expectMsgBox(vbf::Contains("nejsou k dispozici žádná data"), vbf::Buttons{vbf::MsgButtons::YesNo},
                      vbf::MsgResult::No);
    vbf::ui::click(p.cmdOK);
    EXPECT_TRUE(p.visible()) << "No keeps the picker open";
    host.expectMsgBox(vbf::Contains("Chcete opravdu vybrat tuto veličinu?"), vbf::MsgResult::Yes);
    vbf::ui::click(p.cmdOK);
  }));
  EXPECT_EQ(courses.courseSlots[0].quantity, 6);
}

// What stands where the row's hourly file should be decides the message: nothing or a folder is a
// missing file, a file the reader cannot take (empty, cut short) is a damaged one.
TEST_F(PickerTest, AMissingOrDamagedHourlyFileGivesItsMessage) {
  const fs::path zoneFile = dir.path() / "dum_HodinovaData_Zona01.csv";
  // The stream is a temporary, closed at the end of the statement, so the text is on the disk
  // before the picker reads it. Binary mode keeps the "\r\n" of the samples as written.
  const auto Write = [&](const char* text) { std::ofstream(zoneFile, std::ios::binary) << text; };
  // Climate quantities have codes from 51 up and come from the climate file, so they would not
  // test the zone file. The loop passes indexes 0..5 and stops at 6, whose column is 2.
  int hourlyQuantity = 0;
  while (BuildingQuantityDef(hourlyQuantity)->column >= kClimateCodeFirst) ++hourlyQuantity;
  struct Case {
    const char* what;
    std::function<void()> make;
    const char* message;
  };
  const Case cases[] = {
      {"no file", [] {}, " neexistuje, graf nelze zobrazit."},
      {"a folder", [&] { fs::create_directory(zoneFile); }, " neexistuje, graf nelze zobrazit."},
      {"an empty file", [&] { Write(""); }, " je poškozen, graf nelze zobrazit."},
      {"a file cut short", [&] { Write("1;2;3\r\n4;5;6\r\n"); },
       " je poškozen, graf nelze zobrazit."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Clears what the previous case left, be it a file or a folder; the empty file could not be
    // written while a folder of that name stood there.
    fs::remove_all(zoneFile);
    c.make();
    EXPECT_FALSE(Pick([&](frmHodGrafy& p) {
      p.cmbVelicina[0].setListIndex(hourlyQuantity);
      host.expectMsgBox(vbf::Title("Upozornění"), vbf::Icon{vbf::MsgIcon::Critical},
                        vbf::Text("Soubor s hodinovými daty " + zoneFile.string() + c.message));
      vbf::ui::click(p.cmdOK);
      // Unlike the No answer to the no-data question, a missing or damaged file closes the picker,
      // and Pick returns false.
      EXPECT_FALSE(p.visible()) << "the choice is not taken over";
    }));
    host.verifyDone();
  }
}

}  // namespace
}  // namespace graphics
