// The usage-profile page headless: blank and show-then-store parity, the monthly values that follow
// an edited course, the entry methods, the closing's renames and the rename of a used profile.
#include <gtest/gtest.h>

#include <cstring>
#include <set>

#include <unistd.h>

#include "main/calculators/frm_change_name.h"
#include "main/calculators/frm_index.h"

#include "common/number_mask.h"
#include "common/number_text.h"
#include "common/records/record_file.h"
#include "common/records/sub_zone_record.h"
#include "common/records/zone_file_name.h"
#include "main/catalogues/profiles/frm_add_profile.h"
#include "main/catalogues/profiles/own_profile_table.h"
#include "main/catalogues/profiles/profile_file_loader.h"
#include "main/catalogues/profiles/usage_profile_file.h"
#include "main/hourly/profile_averages.h"
#include "main/ui/number_pattern.h"
#include "platform/text/fixed_text.h"
#include "main/pages/profiles/number_box_limits.h"
#include "main/pages/profiles/frm_filebox32.h"
#include "main/pages/subzones/own_profile_propagation.h"
#include "main/ui/open_data_page.h"
#include "main/pages/servicedialogs/frm_hodin_data.h"
#include "main/shell/shell_state.h"
#include "platform/forms/ui.h"
#include "testsupport/headless_host.h"
#include "testsupport/task_builder.h"
#include "testsupport/temp_dir.h"

namespace pages {
namespace {

namespace rec = common::records;
using main_hourly::DayType;
using main_hourly::ProfileQuantity;
using rec::UsageProfileRecord;

UsageProfileRecord Profile(const char* name) {
  auto r = rec::new_usage_profile_record();
  r.set_text("Name", name);
  return r;
}

// A sub-zone that takes its own profile `name` (residential 0 or not 1, own profile 1 or standard 0).
rec::SubZoneRecord SubZoneNaming(const char* name, int kind = 1, int profileKind = 1) {
  rec::SubZoneRecord r;
  r.set_text("OwnProfileName", name);
  r.set_u8("SubZoneKind", static_cast<uint8_t>(kind));
  r.set_u8("ProfileKind", static_cast<uint8_t>(profileKind));
  return r;
}

class UsageProfilePageTest : public testsupport::HeadlessTest {
 protected:
  UsageProfilePageTest() { state.DecimalPointIsDot = false; }

  frmFilebox32& Open(std::string startName = "") {
    builder.write();
    UsageProfileContext c;
    c.taskBase = builder.base();
    c.startName = std::move(startName);
    c.suffixes = &suffixes;
    if (!realEditor)
      c.editCourses = [this](main_hourly::UsageProfileSchedules& store, ProfileQuantity q, bool exhaust) {
        edited = {q, exhaust};
        if (edit) edit(store);
        return static_cast<bool>(edit);
      };
    page = std::make_unique<frmFilebox32>(rt, services, c);
    page->show();
    host.idle();
    return *page;
  }
  std::vector<UsageProfileRecord> Profiles() const {
    auto file = rec::RecordFile::open(rec::task_file_path(builder.base(), "DT9"), rec::UsageProfileRecordLayout::kLength,
                                      rec::RecordFile::Mode::ReadOnly);
    std::vector<UsageProfileRecord> out;
    for (std::size_t n = 1; n <= file->count(); ++n) out.push_back(*file->read_record<rec::UsageProfileRecordLayout>(n));
    return out;
  }

  testsupport::TempDir tmp;
  testsupport::TaskBuilder builder{tmp.path(), "Dum"};
  shell::ShellState state{shell::SettingsStore(tmp.path() / "settings"), tmp.path().string()};
  PageGlobals globals;
  PageServices services{state, globals, tmp.path() / "HELP32.MDB"};
  NameSuffixSource suffixes{3};
  std::function<void(main_hourly::UsageProfileSchedules&)> edit;
  std::pair<ProfileQuantity, bool> edited{ProfileQuantity::kOccupancy, false};
  bool realEditor = false;  // the page's own hourly course editor (frmHodinData)
  std::unique_ptr<frmFilebox32> page;
};

TEST_F(UsageProfilePageTest, TheCourseEditorShowsTheQuantitysTextsAndThePresenceBesideEachHour) {
  auto office = Profile("Kancelář");
  office.set_u8("Occupancy.Method", 2);
  office.set_f32("Occupancy.Weekday", 80.0f, 8);
  builder.add<rec::UsageProfileRecordLayout>(office);
  realEditor = true;
  auto& p = Open();
  struct Seen {
    std::string title, frame, explanation, tip;
  } seen;
  host.onModal("frmHodinData", [&seen](vbf::Form& f) {
    auto& d = dynamic_cast<servicedialogs::frmHodinData&>(f);
    seen = {d.caption(), d.Frame1[0].caption(), d.Label1[8].caption(), d.txtData[7].toolTipText()};
    d.cmdZrusit.Click();
  });
  p.MethodList(ProfileQuantity::kHeatingSetpoint).setListIndex(2);
  p.EditorButton(ProfileQuantity::kHeatingSetpoint).Click();
  EXPECT_EQ(seen.title, "Zadání průběhu vnitřní teploty v režimu vytápění po hodinách");
  EXPECT_EQ(seen.frame, "Hodnoty ve °C pro typický všední den:");
  EXPECT_EQ(seen.explanation, "Pro jednotlivé hodiny se zadávají přímo hodnoty návrhových (nejnižších požadovaných) "
                              "vnitřních teplot pro režim vytápění ve °C.");
  EXPECT_EQ(seen.tip, "Přítomnost osob: 80 %");
  // Without hourly occupancy the fields keep the editor's own tooltips.
  p.MethodList(ProfileQuantity::kOccupancy).setListIndex(0);
  p.EditorButton(ProfileQuantity::kHeatingSetpoint).Click();
  EXPECT_EQ(seen.tip, "");
  ASSERT_TRUE(p.unload());
}

// The editor shows the values of gains and hot water to two decimals and the others to three; OK
// without an edit brings the course back as it was shown.
TEST_F(UsageProfilePageTest, TheCourseEditorBringsTheValuesBackAsItShowedThem) {
  auto office = Profile("Kancelář");
  office.set_u8("PersonGains.Method", 2);
  office.set_f32("PersonGains.Weekday", 1.2345f, 8);
  office.set_u8("HeatingSetpoint.Method", 2);
  office.set_f32("HeatingSetpoint.Weekday", 20.12345f, 8);
  builder.add<rec::UsageProfileRecordLayout>(office);
  realEditor = true;
  auto& p = Open();
  std::string shown;
  host.onModal("frmHodinData", [&shown](vbf::Form& f) {
    auto& d = dynamic_cast<servicedialogs::frmHodinData&>(f);
    shown = d.txtData[7].text();
    vbf::ui::click(d.cmdOK);
  });
  const struct {
    ProfileQuantity q;
    const char* shown;
    float back;
  } cases[] = {{ProfileQuantity::kPersonGains, "1,23", 1.23f}, {ProfileQuantity::kHeatingSetpoint, "20,123", 20.123f}};
  for (const auto& c : cases) {
    p.EditorButton(c.q).Click();
    EXPECT_EQ(shown, c.shown);
    EXPECT_FLOAT_EQ(p.Schedules()[c.q].profiles.at(DayType::kWorkday, 8), c.back);
  }
  ASSERT_TRUE(p.unload());
}

// OK puts the editor's texts into the grid as they stand, in the locale's decimal separator, hour 0
// taking the text of hour 24; "Storno" leaves every cell as it was, hour 0 included.
TEST_F(UsageProfilePageTest, TheGridTakesTheEditorsTextsAfterOkAndKeepsItsOwnAfterStorno) {
  struct Case {
    bool dot, ok;
    const char *saturday4, *workday8, *hour24, *hour0;
  };
  int run = 0;
  for (const Case c : {Case{false, true, "21,0", "20,123", "18,0", "18,0"}, Case{true, true, "21.0", "20.123", "18.0", "18.0"},
                       Case{false, false, "21", "20,5", "18", "5"}}) {
    SCOPED_TRACE(std::string(c.dot ? "dot" : "comma") + (c.ok ? " OK" : " Storno"));
    state.DecimalPointIsDot = c.dot;
    auto flat = Profile("Byt");
    flat.set_u8("HeatingSetpoint.Method", 2);
    flat.set_f32("HeatingSetpoint.Saturday", 21.0f, 4);
    flat.set_f32("HeatingSetpoint.Weekday", c.ok ? 20.12345f : 20.5f, 8);
    flat.set_f32("HeatingSetpoint.Weekday", 18.0f, 24);
    flat.set_f32("HeatingSetpoint.Weekday", 5.0f, 0);
    builder = testsupport::TaskBuilder{tmp.path() / std::to_string(run++), "Dum"};
    builder.add<rec::UsageProfileRecordLayout>(flat);
    realEditor = true;
    auto& p = Open();
    host.onModal("frmHodinData", [&c](vbf::Form& f) {
      auto& d = dynamic_cast<servicedialogs::frmHodinData&>(f);
      vbf::ui::click(c.ok ? d.cmdOK : d.cmdZrusit);
    });
    vbf::ui::chooseTab(p.SSTab1, 1);
    vbf::ui::click(p.EditorButton(ProfileQuantity::kHeatingSetpoint));
    const vbf::Grid& grid = p.CourseGrid(ProfileQuantity::kHeatingSetpoint);
    EXPECT_EQ(grid.textMatrix(2, 5), c.saturday4);
    EXPECT_EQ(grid.textMatrix(1, 9), c.workday8);
    EXPECT_EQ(grid.textMatrix(1, 25), c.hour24);
    EXPECT_EQ(grid.textMatrix(1, 1), c.hour0);
    ASSERT_TRUE(p.unload());
    EXPECT_FLOAT_EQ(Profiles()[0].f32("HeatingSetpoint.Weekday", 0), c.ok ? 18.0f : 5.0f);
  }
}

// The exhaust air's editor edits the exhaust courses only; the calendar both halves share comes back
// as it was, apart from the editor's rule that a week ticked for both courses stays with the first.
TEST_F(UsageProfilePageTest, TheExhaustEditorKeepsTheSharedCalendarAndTheSupply) {
  auto hall = Profile("Hala");
  hall.set_u8("VentilationType", 1);
  hall.set_u8("ForcedVentilation.FlowMethod", 1);
  hall.set_u8("ForcedVentilation.Method", 2);
  hall.set_u8("ForcedVentilation.Balanced", 0);
  hall.set_f32("ForcedVentilation.Weekday", 1.5f, 8);
  hall.set_u8("ForcedVentilation.HolidayGiven", 1);
  hall.set_u8("ForcedVentilation.SpecialGiven", 1);
  hall.set_u8("ForcedVentilation.HolidayUse", 1);
  for (int week : {4, 9}) hall.set_u8("ForcedVentilation.HolidayWeeks", 1, week);
  for (int week : {4, 20}) hall.set_u8("ForcedVentilation.SpecialWeeks", 1, week);
  hall.set_u8("ForcedVentilation.OnPublicHolidays", 1);
  builder.add<rec::UsageProfileRecordLayout>(hall);
  realEditor = true;
  auto& p = Open();
  host.onModal("frmHodinData", [](vbf::Form& f) {
    auto& d = dynamic_cast<servicedialogs::frmHodinData&>(f);
    d.txtData[7].setText("2,5");
    vbf::ui::click(d.cmdOK);
  });
  const auto forced = ProfileQuantity::kForcedVentilation;
  p.cmdNucVetrOut_PoHodinach.Click();
  const auto& s = p.Schedules();
  EXPECT_FLOAT_EQ(s.exhaust.at(DayType::kWorkday, 8), 2.5f);
  EXPECT_FLOAT_EQ(s[forced].profiles.at(DayType::kWorkday, 8), 1.5f);
  const auto& cal = s[forced].calendar;
  EXPECT_EQ(cal.atypical1_on, 1);
  EXPECT_EQ(cal.atypical2_on, 1);
  EXPECT_EQ(cal.atypical1_in_use, 1);
  EXPECT_EQ(cal.public_holidays, 1);
  EXPECT_EQ(cal.atypical1_weeks[4], 1);
  EXPECT_EQ(cal.atypical1_weeks[9], 1);
  EXPECT_EQ(cal.atypical2_weeks[4], 0) << "the first course keeps a week ticked for both";
  EXPECT_EQ(cal.atypical2_weeks[20], 1);
  ASSERT_TRUE(p.unload());
}

// OK in the supply editor of balanced ventilation copies the supply into the exhaust cells, written to
// three decimals and hour 0 included; without balance, or after "Storno", the exhaust stays until the
// balance is ticked.
TEST_F(UsageProfilePageTest, TheBalancedSupplyEditorCopiesTheSupplyIntoTheExhaustToThreeDecimals) {
  struct Case {
    int balanced;
    bool ok;
    const char *hour8, *hour0;  // exhaust weekday cells after the editor
  };
  for (const Case c : {Case{1, true, "1,500", "0,250"}, Case{0, true, "3", "0,438"}, Case{1, false, "3", "0,438"}}) {
    SCOPED_TRACE(std::to_string(c.balanced) + (c.ok ? " OK" : " Storno"));
    auto hall = Profile("Hala");
    hall.set_u8("VentilationType", 1);
    hall.set_u8("ForcedVentilation.FlowMethod", 1);
    hall.set_u8("ForcedVentilation.Method", 2);
    hall.set_u8("ForcedVentilation.Balanced", static_cast<uint8_t>(c.balanced));
    hall.set_f32("ForcedVentilation.ExhaustWeekday", 3.0f, 8);
    builder = testsupport::TaskBuilder{tmp.path() / std::to_string(c.balanced + (c.ok ? 2 : 0)), "Dum"};
    builder.add<rec::UsageProfileRecordLayout>(hall);
    realEditor = true;
    auto& p = Open();
    host.onModal("frmHodinData", [&c](vbf::Form& f) {
      auto& d = dynamic_cast<servicedialogs::frmHodinData&>(f);
      d.txtData[7].setText("1,5");
      d.txtData[23].setText("0,25");
      vbf::ui::click(c.ok ? d.cmdOK : d.cmdZrusit);
    });
    vbf::ui::chooseTab(p.SSTab1, 3);
    vbf::ui::click(p.EditorButton(ProfileQuantity::kForcedVentilation));
    const vbf::Grid& grid = p.CourseGrid(ProfileQuantity::kForcedVentilation);
    EXPECT_EQ(grid.textMatrix(6, 9), c.hour8);
    EXPECT_EQ(grid.textMatrix(6, 1), c.hour0);
    EXPECT_FLOAT_EQ(p.Schedules().exhaust.at(DayType::kWorkday, 8), c.balanced && c.ok ? 1.5f : 3.0f);
    // Ticking the balance afterwards copies the same way.
    if (c.balanced == 0) {
      vbf::ui::click(p.chkRovnotlak);
      EXPECT_EQ(grid.textMatrix(6, 9), "1,500");
      EXPECT_EQ(grid.textMatrix(6, 1), "0,250");
    }
    ASSERT_TRUE(p.unload());
  }
}

// The supply editor names the values as the page's caption of the flows does: a profile whose flow
// method is out of the list keeps the caption of the profile shown before, shares of the nominal flow.
TEST_F(UsageProfilePageTest, TheVentilationEditorTakesTheValueModeFromThePagesCaption) {
  for (int method : {2, 9}) {
    auto hall = Profile(method == 2 ? "Hala" : "Sklad");
    hall.set_u8("VentilationType", 1);
    hall.set_u8("ForcedVentilation.FlowMethod", static_cast<uint8_t>(method));
    hall.set_u8("ForcedVentilation.Method", 2);
    hall.set_u8("ForcedVentilation.Balanced", 0);
    builder.add<rec::UsageProfileRecordLayout>(hall);
  }
  realEditor = true;
  auto& p = Open();
  vbf::ui::chooseTab(p.SSTab1, 3);
  std::string title;
  host.onModal("frmHodinData", [&title](vbf::Form& f) {
    auto& d = dynamic_cast<servicedialogs::frmHodinData&>(f);
    title = d.caption();
    vbf::ui::click(d.cmdZrusit);
  });
  const char* share = "Zadání průběhu podílu z jmenovitého průtoku přiváděného vzduchu po hodinách";
  for (int form = 1; form <= 2; ++form) {
    SCOPED_TRACE(form);
    if (form == 2) p.GoToNextForm();
    ASSERT_TRUE(p.EditorButton(ProfileQuantity::kForcedVentilation).enabled());
    EXPECT_TRUE(p.FlowsAreShares());
    vbf::ui::click(p.EditorButton(ProfileQuantity::kForcedVentilation));
    EXPECT_EQ(title, share);
  }
  ASSERT_TRUE(p.unload());
}

// An empty file shows one blank profile with the new record's defaults. It is a usable profile: looked
// at and closed, it stays in the task with its name, and a second look finds it and adds none.
TEST_F(UsageProfilePageTest, AnEmptyFileGetsOneBlankProfileThatStaysInTheTask) {
  auto expected = rec::new_usage_profile_record();
  expected.set_text("Name", "1. profil užívání");
  for (int look = 1; look <= 2; ++look) {
    SCOPED_TRACE(look);
    auto& p = Open();
    EXPECT_EQ(p.txtString.text(), "1. profil užívání");
    EXPECT_EQ(p.Number(0).text(), "40,0");
    EXPECT_EQ(p.CourseGrid(ProfileQuantity::kHeatingSetpoint).textMatrix(1, 1), "20");
    EXPECT_EQ(p.MethodList(ProfileQuantity::kCoolingSetpoint).listIndex(), 3);
    EXPECT_EQ(p.skeleton().list.item(1).text, " 1. profil užívání");
    host.expectMsgBox(vbf::Contains("Chcete opravdu zavřít"), vbf::MsgResult::Yes);
    vbf::ui::closeBox(p);
    EXPECT_FALSE(p.loaded());
    ASSERT_EQ(Profiles().size(), 1u);
    EXPECT_EQ(Profiles()[0], expected);
  }
}

TEST_F(UsageProfilePageTest, TheListFramesAreAsHighAsAListOnTheScreen) {
  for (const auto [dpi, height] : {std::pair{96, 339}, {110, 325}, {144, 315}}) {
    host.screenInfo().dpi = dpi;
    auto& p = Open();
    for (const profiles::ListFrame& f : profiles::ListFrames())
      EXPECT_EQ(p.ctl<vbf::Shape>("Shape5", f.frame).height(), height) << "dpi " << dpi << " frame " << f.frame;
    page.reset();
  }
}

// The small buttons have the thin flat edge, those the page makes for its quantities' courses too.
TEST_F(UsageProfilePageTest, TheSmallButtonsHaveAFlatEdge) {
  auto& p = Open();
  for (const char* name : {"cmdInfoName", "cmdPritomnostPoHodinach", "cmdPrirozVetrPoHodinach",
                           "cmdNucVetrIn_PoHodinach", "cmdNucVetrOut_PoHodinach", "cmdZiskyOsoby_PoHodinach",
                           "cmdZiskySpotr_PoHodinach", "cmdVlhkost_PoHodinach", "cmdTV_PoHodinach", "cmdImportKalorin",
                           "cmdKatalog", "cmdChangeName", "cmdOsvetlenostPoHodinach", "cmdRHPlus_PoHodinach",
                           "cmdRHMinus_PoHodinach", "ToolHelp", "ToolDelete", "ToolFirst", "ToolEnd", "cmdEnlarge"})
    EXPECT_TRUE(p.ctl<vbf::CommandButton>(name).flatBorder()) << name;
}

TEST_F(UsageProfilePageTest, ShowingAndStoringKeepsEveryByte) {
  auto odd = Profile("Kancelář");
  odd.set_f32("HeatingSetpoint.Monthly", 0.126f, 3);           // finer than the box shows
  odd.set_f32("Occupancy.Weekday", 12.345678f, 0);             // hour 0 apart from hour 24
  odd.set_u8("Lighting.HolidayWeeks", 2, 10);                  // a flag beyond 0/1
  odd.set_u8("InflowAtUnderpressure", 2);                       // a grey box
  odd.set_u8("HotWater.HolidayUse", 1);
  odd.set_u8("ForcedVentilation.FlowMethod", 7);                // beyond the list
  odd.set_f32("ForcedVentilation.ExhaustSunday", 3.5f, 12);
  odd.set_f32("Occupancy.MonthlyTimeShare", 33.3f, 11);
  odd.raw("Reserved1")[5] = 'x';  // carried as read
  builder.add<rec::UsageProfileRecordLayout>(odd);
  builder.add<rec::UsageProfileRecordLayout>(Profile("Byt"));
  builder.write();
  const auto before = Profiles();
  auto& p = Open();
  EXPECT_EQ(p.Number(24).text(), "0,13");
  p.GoToNextForm();
  p.GoToPreviousForm();
  ASSERT_TRUE(p.unload());
  EXPECT_EQ(Profiles(), before);
}

TEST_F(UsageProfilePageTest, AnEditedCourseMovesTheMonthlyValues) {
  builder.task().set_i16("PrvniDen", 0);  // 1 January a Monday
  builder.add<rec::UsageProfileRecordLayout>(Profile("Byt"));
  auto& p = Open();
  edit = [](main_hourly::UsageProfileSchedules& s) {
    auto& heating = s[ProfileQuantity::kHeatingSetpoint];
    for (int h = 0; h <= 24; ++h) heating.profiles.set(DayType::kWorkday, h, h >= 6 && h <= 22 ? 21.0f : 20.0f);
  };
  vbf::ui::chooseTab(p.SSTab1, 1);
  vbf::ui::click(p.EditorButton(ProfileQuantity::kHeatingSetpoint));
  host.idle();
  EXPECT_EQ(edited.first, ProfileQuantity::kHeatingSetpoint);
  EXPECT_EQ(p.CourseGrid(ProfileQuantity::kHeatingSetpoint).textMatrix(1, 8), "21");
  const auto expected = main_hourly::AverageProfile(p.Schedules(), ProfileQuantity::kHeatingSetpoint, 1);
  // Set points the courses give are shown to a tenth.
  EXPECT_EQ(p.Number(22).text(), common::FormatNumberMask(expected.mean[1], "######0.0", ','));
  EXPECT_NE(p.Number(22).text(), "20,0");
  ASSERT_TRUE(p.unload());
  const auto stored = Profiles()[0];
  EXPECT_FLOAT_EQ(stored.f32("HeatingSetpoint.Weekday", 7), 21.0f);
  EXPECT_NEAR(stored.f32("HeatingSetpoint.Monthly", 1), expected.mean[1], 0.05f);
}

TEST_F(UsageProfilePageTest, TheEntryMethodDecidesWhichBoxesTakeInput) {
  builder.add<rec::UsageProfileRecordLayout>(Profile("Byt"));
  auto& p = Open();
  struct Case { int method; bool annual, months, editor; };
  for (const Case c : {Case{0, true, false, false}, Case{1, false, true, false}, Case{2, false, false, true},
                       Case{3, false, false, false}}) {
    p.MethodList(ProfileQuantity::kHeatingSetpoint).setListIndex(c.method);
    EXPECT_EQ(p.Number(21).enabled(), c.annual) << c.method;
    EXPECT_EQ(p.Number(25).enabled(), c.months) << c.method;
    EXPECT_EQ(p.EditorButton(ProfileQuantity::kHeatingSetpoint).enabled(), c.editor) << c.method;
  }
  p.MethodList(ProfileQuantity::kHeatingSetpoint).setListIndex(0);
  p.Number(21).setText("22,5");
  ASSERT_TRUE(p.unload());
  EXPECT_EQ(Profiles()[0].u8("HeatingSetpoint.Method"), 0);
  EXPECT_FLOAT_EQ(Profiles()[0].f32("HeatingSetpoint.Monthly", 0), 22.5f);
}

TEST_F(UsageProfilePageTest, OpensOnTheHandedOverNameAndRenamesUnusedDuplicatesOnClosing) {
  builder.add<rec::UsageProfileRecordLayout>(Profile("Byt"));
  builder.add<rec::UsageProfileRecordLayout>(Profile("Škola"));
  builder.add<rec::UsageProfileRecordLayout>(Profile(" ŠKOLA "));
  auto& p = Open("  škola ");
  EXPECT_EQ(p.CurrentForm(), 2);
  host.expectMsgBox(vbf::Contains("není jedinečný"), vbf::MsgResult::Yes);
  ASSERT_TRUE(p.unload());
  const auto all = Profiles();
  EXPECT_TRUE(all[1].text("Name").starts_with("Škola_"));
  EXPECT_EQ(all[2].text("Name"), "ŠKOLA");
}

TEST_F(UsageProfilePageTest, TheNameInformationExplainsWhatTheNameLinks) {
  builder.add<rec::UsageProfileRecordLayout>(Profile("Byt"));
  auto& p = Open();
  host.expectMsgBox(vbf::Title("Informace k volbě jména profilu užívání"),
                    vbf::Contains("vlastní jedinečný název.\r\n\r\nS pomocí tohoto názvu se vytváří propojení"),
                    vbf::Icon{vbf::MsgIcon::Information}, vbf::MsgResult::OK);
  p.cmdInfoName.Click();
  EXPECT_EQ(p.txtString.text(), "Byt");
}

TEST_F(UsageProfilePageTest, ARepeatedNameIsMarkedWhileTypedAndAnEmptyNameGetsItsNumber) {
  builder.add<rec::UsageProfileRecordLayout>(Profile("Byt"));
  builder.add<rec::UsageProfileRecordLayout>(Profile("Škola"));
  auto& p = Open();
  p.GoToNextForm();
  const vbf::Color window{0x80000005}, repeated{0x00C0C0FF};
  p.txtString.setText(" byt ");
  EXPECT_EQ(p.txtString.backColor(), repeated);
  EXPECT_TRUE(p.lblWarn.visible());
  EXPECT_EQ(p.skeleton().list.item(2).text, " byt");
  EXPECT_EQ(p.skeleton().list.item(2).smallIcon, "11");
  p.txtString.setText("byty");
  EXPECT_EQ(p.txtString.backColor(), window);
  EXPECT_FALSE(p.lblWarn.visible());
  EXPECT_NE(p.skeleton().list.item(2).smallIcon, "11");
  ASSERT_TRUE(p.txtString.setFocus());
  p.txtString.setText("  ");
  (void)p.Number(0).setFocus();
  EXPECT_EQ(p.txtString.text(), "2. profil užívání");
  ASSERT_TRUE(p.unload());
}

// The name box refuses reserved characters as they are typed; a pasted name is cleaned on leaving
// with one notice, and a name that was nothing but reserved characters gets the form's number.
TEST_F(UsageProfilePageTest, TheNameBoxRefusesReservedCharactersAndNeverLeavesTheNameEmpty) {
  builder.add<rec::UsageProfileRecordLayout>(Profile("Byt"));
  builder.add<rec::UsageProfileRecordLayout>(Profile("Škola"));
  auto& p = Open();
  p.GoToNextForm();
  ASSERT_TRUE(p.txtString.setFocus());
  p.txtString.setText("");
  const int beeps = host.beeps();
  vbf::ui::type(p.txtString, "a{b");
  EXPECT_EQ(p.txtString.text(), "ab");
  EXPECT_EQ(host.beeps(), beeps + 1);
  vbf::ui::type(p.txtString, "\n");  // Enter moves on
  EXPECT_NE(p.activeControl(), &p.txtString);
  struct Case { const char* pasted; const char* left; };
  for (const Case& c : {Case{" Kancelář, 2. patro ", "Kancelář 2. patro"}, Case{" &<> ", "2. profil užívání"}}) {
    SCOPED_TRACE(c.pasted);
    ASSERT_TRUE(p.txtString.setFocus());
    p.txtString.setText(c.pasted);
    host.expectMsgBox(vbf::Title("Informace"), vbf::Text("Z textu byly odstraněny nepřípustné znaky >,<,&,{,} a čárky."));
    ASSERT_TRUE(p.Number(0).setFocus());
    EXPECT_EQ(p.txtString.text(), c.left);
    EXPECT_EQ(p.skeleton().list.item(2).text, std::string(" ") + c.left);
  }
  ASSERT_TRUE(p.unload());
  EXPECT_EQ(Profiles()[1].text("Name"), "2. profil užívání");
}

// Opening the page marks a profile in use only by the own profile of a non-residential sub-zone,
// compared trimmed and in any case, and never under the seasonal calculation.
TEST_F(UsageProfilePageTest, OpeningMarksTheProfilesThatNonResidentialSubZonesTakeAsTheirOwn) {
  struct Case {
    rec::SubZoneRecord subZone;
    int calculationType;
    int16_t marked;
  };
  const Case cases[] = {{SubZoneNaming("  byt "), 0, 1},
                        {SubZoneNaming("Byt", 0), 0, 0},
                        {SubZoneNaming("Byt", 1, 0), 0, 0},
                        {SubZoneNaming("Byt"), 2, 0},
                        {SubZoneNaming("Dům"), 0, 0}};
  for (const Case& c : cases) {
    testsupport::TempDir dir;
    testsupport::TaskBuilder task{dir.path(), "Ukol"};
    auto profile = Profile("Byt");
    profile.set_i16("Used", static_cast<int16_t>(1 - c.marked));  // the walk decides, not the old mark
    task.add<rec::UsageProfileRecordLayout>(profile);
    task.add_to_zone<rec::SubZoneRecordLayout>(1, c.subZone);
    task.write();
    UsageProfileContext context;
    context.taskBase = task.base();
    context.suffixes = &suffixes;
    context.calculationType = c.calculationType;
    {
      frmFilebox32 p(rt, services, context);
      p.show();
      host.idle();
      EXPECT_EQ(p.chkUsed.value(), c.marked) << c.subZone.text("OwnProfileName") << " " << c.calculationType;
      ASSERT_TRUE(p.unload());
    }
  }
}

// With the check of forms on closing, a profile without parameters and one whose values from the
// persons would be zeros are each asked about in form order; a No keeps the page open.
TEST_F(UsageProfilePageTest, TheClosingAsksAboutAProfileWithoutParametersAndOneWithoutAreaPerPerson) {
  UsageProfileRecord empty;  // every value 0
  empty.set_text("Name", "Prázdný");
  empty.set_u8("MinHumidity.Method", 3);
  empty.set_u8("MaxHumidity.Method", 3);
  auto noArea = Profile("Bez plochy");
  noArea.set_f32("FloorAreaPerPerson", 0.0f);
  noArea.set_u8("PersonGains.GainMethod", 0);  // gains from the presence of persons
  ASSERT_TRUE(subzones::IsProfileIncomplete(empty));
  ASSERT_FALSE(subzones::IsProfileIncomplete(noArea));
  builder.add<rec::UsageProfileRecordLayout>(empty);
  builder.add<rec::UsageProfileRecordLayout>(noArea);
  const auto first = vbf::Contains("Na formuláři č. 1 (Prázdný) nejsou zadány potřebné parametry profilu užívání.");
  const auto second = vbf::Contains("Na formuláři č. 2 je zadána nulová podlahová plocha připadající na 1 osobu");
  const auto closing = vbf::Contains("Chcete skutečně zavřít aktuální okno?");
  state.options.CheckFormsOnClose = true;
  auto& p = Open();
  host.expectMsgBox(vbf::Title("Upozornění"), first, closing, vbf::MsgResult::No);
  EXPECT_FALSE(p.unload());
  host.expectMsgBox(first, vbf::MsgResult::Yes);
  host.expectMsgBox(vbf::Title("Upozornění"), second, closing, vbf::MsgResult::No);
  EXPECT_FALSE(p.unload());
  host.expectMsgBox(first, vbf::MsgResult::Yes);
  host.expectMsgBox(second, vbf::MsgResult::Yes);
  EXPECT_TRUE(p.unload());
  host.verifyDone();
  // Without the check the same profiles close without a question.
  state.options.CheckFormsOnClose = false;
  EXPECT_TRUE(Open().unload());
  host.verifyDone();
}

// Own profiles reach the sub-zones only when the profile file changed while the page was open; a
// profile giving the forced flows as shares of nominal flows that a sub-zone lacks is warned of once
// after all files, unless the sub-zone page that opened the profiles checks its flows itself.
TEST_F(UsageProfilePageTest, AChangedProfileFileReachesTheSubZonesAndAMissingNominalFlowIsToldOnce) {
  auto shares = Profile("Dílna");
  shares.set_u8("VentilationType", 1);
  shares.set_u8("ForcedVentilation.FlowMethod", 2);
  shares.set_i16("Used", 1);
  ASSERT_TRUE(subzones::IsProfileUsable(shares));
  struct Case {
    const char* what;
    bool workingCopy;
    int openingZone;
    bool rewritten, warned;
  };
  const Case cases[] = {{"unchanged", true, 0, false, false},
                        {"no working copy", false, 0, true, true},
                        {"from the sub-zone page", false, 1, true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testsupport::TempDir dir;
    testsupport::TaskBuilder task{dir.path(), "Ukol"};
    task.add<rec::UsageProfileRecordLayout>(shares);
    for (int zone : {1, 1, 2}) task.add_to_zone<rec::SubZoneRecordLayout>(zone, SubZoneNaming(" dílna"));
    task.write();
    const std::string base = task.base();
    if (c.workingCopy)
      std::filesystem::copy_file(rec::task_file_path(base, "DT9"), PageWorkingCopy(base, '9'));
    const auto subZones = [&](int zone) {
      return *rec::read_records<rec::SubZoneRecordLayout>(rec::zone_file_path(base, 'D', zone));
    };
    const auto before = subZones(1);
    UsageProfileContext context;
    context.taskBase = base;
    context.suffixes = &suffixes;
    context.openingZone = c.openingZone;
    if (c.warned)
      host.expectMsgBox(vbf::Title("Chybějící jmenovitý průtok"),
                        vbf::Contains("Zkontrolujte prosím podzóny a chybějící jmenovité průtoky v nich doplňte."),
                        vbf::MsgResult::OK);
    {
      frmFilebox32 p(rt, services, context);
      p.show();
      host.idle();
      EXPECT_TRUE(p.unload());
    }
    host.verifyDone();
    EXPECT_EQ(subZones(1) != before, c.rewritten);
    EXPECT_EQ(subZones(2)[0].u8("VentilationType"), c.rewritten ? 1 : 0);
  }
}

TEST_F(UsageProfilePageTest, RenamingAUsedProfileRewritesTheSubZonesThatNameIt) {
  builder.add<rec::UsageProfileRecordLayout>(Profile("Byt"));
  builder.add_to_zone<rec::SubZoneRecordLayout>(1, SubZoneNaming("BYT"));
  builder.add_to_zone<rec::SubZoneRecordLayout>(1).set_text("OwnProfileName", "Jiný");
  auto& p = Open();
  EXPECT_EQ(p.chkUsed.value(), 1);
  EXPECT_TRUE(p.txtString.locked());
  EXPECT_EQ(p.txtString.backColor(), vbf::Color{0x80000016});  // in use: never marked as repeated
  p.RenameProfile("Rodinný dům");
  ASSERT_TRUE(p.unload());
  EXPECT_EQ(Profiles()[0].text("Name"), "Rodinný dům");
  const auto subZones = rec::read_records<rec::SubZoneRecordLayout>(rec::zone_file_path(builder.base(), 'D', 1));
  ASSERT_TRUE(subZones);
  EXPECT_EQ((*subZones)[0].text("OwnProfileName"), "Rodinný dům");
  EXPECT_EQ((*subZones)[1].text("OwnProfileName"), "Jiný");
}

namespace pages {
namespace {

// The rename button: a name another profile bears is refused inside the dialog, the profile's own name
// in another case is taken, Storno changes nothing; every zone's records that name the profile follow.
TEST_F(UsageProfilePageTest, TheRenameButtonAsksForAUniqueNameAndRewritesEveryZone) {
  builder.add<rec::UsageProfileRecordLayout>(Profile("Byt"));
  builder.add<rec::UsageProfileRecordLayout>(Profile("Sklad"));
  builder.add_to_zone<rec::SubZoneRecordLayout>(1, SubZoneNaming("BYT"));
  builder.add_to_zone<rec::SubZoneRecordLayout>(3, SubZoneNaming("Sklad"));
  builder.add_to_zone<rec::SubZoneRecordLayout>(3, SubZoneNaming("  byt "));
  auto& p = Open();
  ASSERT_TRUE(p.cmdChangeName.visible());
  EXPECT_FALSE(p.cmdInfoName.visible());
  const auto rename = [&](std::vector<std::string> attempts, bool cancel = false) {
    host.onModal("frmChangeName", [&](vbf::Form& f) {
      auto& d = dynamic_cast<calculators::frmChangeName&>(f);
      EXPECT_EQ(d.caption(), "Změna názvu použitého profilu užívání");
      EXPECT_EQ(d.Label1.caption(), "Zadejte prosím nové jedinečné jméno pro aktuální profil užívání:");
      for (const std::string& name : attempts) {
        d.Text1.setText(name);
        vbf::ui::click(d.cmdOK);
      }
      if (cancel) vbf::ui::click(d.cmdNavrat);
    });
    vbf::ui::click(p.cmdChangeName);
    host.verifyDone();
  };
  const auto names = [&](int zone) {
    std::vector<std::string> out;
    const auto records = rec::read_records<rec::SubZoneRecordLayout>(rec::zone_file_path(builder.base(), 'D', zone));
    for (const auto& r : records.value()) out.emplace_back(platform::text::trim_blanks(r.text("OwnProfileName")));
    return out;
  };
  host.expectMsgBox(vbf::Contains("Název není jedinečný - už je v seznamu profilů užívání použit."), vbf::MsgResult::OK);
  rename({" SKLAD ", "Rodinný dům"});
  EXPECT_EQ(p.txtString.text(), "Rodinný dům");
  EXPECT_EQ(names(1), std::vector<std::string>{"Rodinný dům"});
  EXPECT_EQ(names(3), (std::vector<std::string>{"Sklad", "Rodinný dům"}));
  rename({"RODINNÝ DŮM"});
  EXPECT_EQ(p.txtString.text(), "RODINNÝ DŮM");
  rename({}, true);
  EXPECT_EQ(p.txtString.text(), "RODINNÝ DŮM");
  EXPECT_EQ(names(1), std::vector<std::string>{"RODINNÝ DŮM"});
  EXPECT_EQ(p.chkUsed.value(), 1);
  ASSERT_TRUE(p.unload());
  EXPECT_EQ(Profiles()[0].text("Name"), "RODINNÝ DŮM");
  EXPECT_EQ(Profiles()[1].text("Name"), "Sklad");
}

// A sub-zone file the rename cannot rewrite keeps the old name: the user is told which file it is,
// and the files that could be rewritten follow the new name.
TEST_F(UsageProfilePageTest, ARenameThatCannotRewriteASubZoneFileSaysWhichOne) {
  if (::geteuid() == 0) GTEST_SKIP() << "root writes into read-only files";
  builder.add<rec::UsageProfileRecordLayout>(Profile("Byt"));
  builder.add_to_zone<rec::SubZoneRecordLayout>(1, SubZoneNaming("Byt"));
  builder.add_to_zone<rec::SubZoneRecordLayout>(2, SubZoneNaming("Byt"));
  const auto locked = rec::zone_file_path(builder.base(), 'D', 2);
  auto& p = Open();
  std::filesystem::permissions(locked, std::filesystem::perms::owner_read);
  host.onModal("frmChangeName", [&](vbf::Form& f) {
    auto& d = dynamic_cast<calculators::frmChangeName&>(f);
    d.Text1.setText("Dům");
    vbf::ui::click(d.cmdOK);
  });
  host.expectMsgBox(vbf::Contains("Soubor s daty nelze otevřít nebo založit.\r\n" + locked.filename().string()),
                    vbf::Title("Upozornění"), vbf::MsgResult::OK);
  vbf::ui::click(p.cmdChangeName);
  host.verifyDone();
  std::filesystem::permissions(locked, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  EXPECT_EQ(p.txtString.text(), "Dům");
  const auto named = [&](int zone) {
    return std::string(platform::text::trim_blanks(
        rec::read_records<rec::SubZoneRecordLayout>(rec::zone_file_path(builder.base(), 'D', zone)).value()[0].text(
            "OwnProfileName")));
  };
  EXPECT_EQ(named(1), "Dům");
  EXPECT_EQ(named(2), "Byt");
}

TEST_F(UsageProfilePageTest, ACatalogueProfileFillsTheBlocksAndAMissingOneChangesNothing) {
  builder.add<rec::UsageProfileRecordLayout>(Profile("Byt"));
  auto& p = Open();
  auto source = rec::new_usage_profile_record();
  source.set_u8("HeatingSetpoint.Method", 3);
  source.set_u8("CoolingSetpoint.Method", 0);  // a profile needs heating or cooling to close
  for (std::size_t h = 0; h <= 24; ++h) source.set_f32("Occupancy.Weekday", h >= 8 && h <= 17 ? 50.0f : 0.0f, h);
  const auto path = tmp.path() / "UP_Kanceláře_Open space.csv";
  ASSERT_TRUE(::profiles::SaveProfileTable(::profiles::OwnProfileTable(source, {"Kanceláře", "Open space", "", ""}),
                                           path));
  // A profile file that is gone (also a blank path) changes nothing and says nothing.
  for (const auto& gone : {tmp.path() / "chybí.csv", std::filesystem::path{}}) p.TakeCatalogueProfile(gone);
  EXPECT_TRUE(host.messages().empty());
  EXPECT_EQ(p.MethodList(ProfileQuantity::kHeatingSetpoint).listIndex(), 2);

  p.TakeCatalogueProfile(path);
  EXPECT_EQ(p.txtString.text(), "Byt");
  EXPECT_EQ(p.MethodList(ProfileQuantity::kHeatingSetpoint).listIndex(), 3);
  EXPECT_EQ(p.CourseGrid(ProfileQuantity::kOccupancy).textMatrix(1, 10), "50");
  const auto expected = main_hourly::AverageProfile(p.Schedules(), ProfileQuantity::kOccupancy, 1);
  EXPECT_EQ(p.Number(9).text(), common::FormatNumberMask(expected.mean[1], "######0.00", ','));
  ASSERT_TRUE(p.unload());
  EXPECT_EQ(Profiles()[0].u8("HeatingSetpoint.Method"), 3);
}

// The catalogue's files have the decimal comma: a user with the decimal point writes it too, and the
// profile taken back has its values.
TEST_F(UsageProfilePageTest, AProfileAddedToTheCatalogueUnderTheDecimalPointIsWrittenWithTheComma) {
  state.DecimalPointIsDot = true;
  state.dirs.UsageProfileCatalogueDir = tmp.path().string();
  auto office = Profile("Kancelář");
  office.set_f32("DesignIndoorTemperature", 20.5f);
  office.set_f32("FloorAreaPerPerson", 12.5f);
  office.set_u8("HeatingSetpoint.Method", 0);
  office.set_f32("HeatingSetpoint.Monthly", 21.5f, 0);
  office.set_u8("CoolingSetpoint.Method", 3);
  builder.add<rec::UsageProfileRecordLayout>(office);
  auto& p = Open();
  host.onModal("frmAddProfile", [](vbf::Form& f) {
    auto& d = dynamic_cast<::profiles::frmAddProfile&>(f);
    d.Combo1.setText("Kanceláře");
    d.Text1.setText("Malá");
    vbf::ui::click(d.cmdOK);
  });
  ASSERT_TRUE(p.AddProfileToCatalogue({"Kanceláře"}));
  const auto path = tmp.path() / "UP_Kanceláře_Malá.csv";
  const auto file = ::profiles::UsageProfileFile::Load(path);
  ASSERT_TRUE(file);
  EXPECT_EQ(file->table().cell(::profiles::kTimRow, ::profiles::kConstantValueColumn), "20,5");
  EXPECT_EQ(file->table().cell(::profiles::kMaxOccupancyRow, ::profiles::kConstantValueColumn), "12,5");
  EXPECT_EQ(file->table().cell(::profiles::ProfileHourRow(DayType::kWorkday, 9), 1), "21,5");
  auto back = rec::new_usage_profile_record();
  (void)::profiles::ApplyProfileFile(*file, back);
  EXPECT_FLOAT_EQ(back.f32("DesignIndoorTemperature"), 20.5f);
  EXPECT_FLOAT_EQ(back.f32("FloorAreaPerPerson"), 12.5f);
  ASSERT_TRUE(p.unload());
}

// The naming dialog comes back where the user left it, and Storno adds nothing.
TEST_F(UsageProfilePageTest, TheNamingDialogReturnsToItsRememberedPlace) {
  state.dirs.UsageProfileCatalogueDir = tmp.path().string();
  ASSERT_TRUE(state.store.save("Kalorin2023OXA", "Settings", "frmAddProfile_Left", "300"));
  ASSERT_TRUE(state.store.save("Kalorin2023OXA", "Settings", "frmAddProfile_Top", "450"));
  builder.add<rec::UsageProfileRecordLayout>(Profile("Byt"));
  auto& p = Open();
  vbf::Twips left = -1, top = -1;
  host.onModal("frmAddProfile", [&](vbf::Form& f) {
    left = f.left();
    top = f.top();
    vbf::ui::click(dynamic_cast<::profiles::frmAddProfile&>(f).cmdZrusit);
  });
  EXPECT_FALSE(p.AddProfileToCatalogue({"Byty"}));
  EXPECT_EQ(left, 300);
  EXPECT_EQ(top, 450);
  for (const auto& entry : std::filesystem::directory_iterator(tmp.path()))
    EXPECT_NE(entry.path().filename().string().rfind("UP_", 0), 0u) << entry.path();
  ASSERT_TRUE(p.unload());
}

TEST_F(UsageProfilePageTest, AProfileWithMonthlyValuesIsNotAddedToTheCatalogue) {
  auto monthly = Profile("Byt");
  monthly.set_u8("Lighting.Method", 1);
  builder.add<rec::UsageProfileRecordLayout>(monthly);
  auto& p = Open();
  host.expectMsgBox(vbf::Contains("lze přidat pouze takové vlastní profily"), vbf::MsgResult::OK);
  EXPECT_FALSE(p.AddProfileToCatalogue({}));
  ASSERT_TRUE(p.unload());
}

}  // namespace
}  // namespace pages

namespace pages {
namespace {

TEST_F(UsageProfilePageTest, ALeftNumberBoxIsFormattedFlaggedAndCorrected) {
  builder.add<rec::UsageProfileRecordLayout>(Profile("Byt"));
  auto& p = Open();
  struct Case { int box; const char* typed; const char* left; bool beep; bool marked; };
  const Case cases[] = {
      {8, "150", "100", true, false},       // a share above 100 %: corrected, so no marker stays
      {5, "-0,5", "0", true, false},        // an absence factor below 0
      {7, "0,2", "0,6", true, false},       // a room index below 0.6
      {7, "7", "5", true, false},
      {34, "35", "35,0", true, true},       // flagged, not corrected
      {35, "-120", "-120,0", true, true},   // cooling set points go down to -100
      {64, "150", "150,0", true, true},     // flows in m3/h/m2: no correction
      {77, "-5", "-5,0", true, true},
      {208, "0,1234", "0,12", false, false}, {21, "20", "20,0", false, false},
      {64, "12,3456", "12,346", false, false}, {0, "abc", "0,0", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.box);
    const int beeps = host.beeps();
    const vbf::Twips width = p.Number(c.box).width();
    p.Number(c.box).setText(c.typed);
    p.NumberBoxLeft(c.box);
    EXPECT_EQ(p.Number(c.box).text(), c.left);
    EXPECT_EQ(host.beeps() - beeps, c.beep ? 1 : 0);
    EXPECT_EQ(p.Marker(c.box).visible(), c.marked);
    EXPECT_EQ(p.Number(c.box).width(), c.marked ? width - profiles::kMarkerWidth : width);
    // Typing again takes the marker away and gives the width back.
    p.Number(c.box).setText("1");
    EXPECT_FALSE(p.Marker(c.box).visible());
    EXPECT_EQ(p.Number(c.box).width(), width);
  }
  // Shares of the nominal flow end at 100 %.
  p.Caption(65).setCaption("Průměrný podíl z jmenovitého průtoku:");
  p.Number(64).setText("150");
  p.NumberBoxLeft(64);
  EXPECT_EQ(p.Number(64).text(), "100");
  // Without the limit check, or while the field help is open, nothing is flagged; corrections stay.
  state.options.CheckLimits = false;
  const int beeps = host.beeps();
  p.Number(34).setText("35");
  p.NumberBoxLeft(34);
  p.Number(8).setText("150");
  p.NumberBoxLeft(8);
  EXPECT_FALSE(p.Marker(34).visible());
  EXPECT_EQ(p.Number(8).text(), "100");
  EXPECT_EQ(host.beeps(), beeps);
  state.options.CheckLimits = true;
  vbf::Form help(rt, "frmHELP");
  help.load();
  p.Number(34).setText("36");
  p.NumberBoxLeft(34);
  p.Number(5).setText("1,5");
  p.NumberBoxLeft(5);
  EXPECT_FALSE(p.Marker(34).visible());
  EXPECT_EQ(p.Number(5).text(), "1");
  EXPECT_EQ(host.beeps(), beeps);
  ASSERT_TRUE(help.unload());
  ASSERT_TRUE(p.unload());
}

// A click on the marker names the quantity and the limits of its warning; the marker goes, the box
// gets its width and the focus back. The room index is flagged outside 0,6..5 but warned outside 0..10.
TEST_F(UsageProfilePageTest, ADerivedFactorHidesItsFieldTogetherWithItsMarker) {
  builder.add<rec::UsageProfileRecordLayout>(Profile("Byt"));
  auto& p = Open();
  for (auto [box, index] : {std::pair{&p.chkAbsence, 5}, std::pair{&p.chkPlosVyuziti, 6}}) {
    SCOPED_TRACE(index);
    box->setValue(0);
    const vbf::Twips width = p.Number(index).width();
    p.Marker(index).setVisible(true);  // as a value out of range left it
    p.Number(index).setWidth(width - profiles::kMarkerWidth);
    box->setValue(1);
    EXPECT_FALSE(p.Caption(index).visible());
    EXPECT_FALSE(p.Number(index).visible());
    EXPECT_FALSE(p.Marker(index).visible());
    EXPECT_EQ(p.Number(index).width(), width);
    box->setValue(0);
    EXPECT_TRUE(p.Caption(index).visible());
    EXPECT_TRUE(p.Number(index).visible());
    EXPECT_FALSE(p.Marker(index).visible());
  }
  ASSERT_TRUE(p.unload());
}

// Showing a record puts every number box back: no marker, and the box as wide as the layout placed it
// (the month columns stand closer than a box and its marker would need otherwise).
TEST_F(UsageProfilePageTest, ShowingARecordPutsEveryNumberBoxBackToItsWidth) {
  builder.add<rec::UsageProfileRecordLayout>(Profile("Byt"));
  builder.add<rec::UsageProfileRecordLayout>(Profile("Kancelář"));
  auto& p = Open();
  std::vector<vbf::Twips> placed;
  for (int i = 0; i < profiles::kNumberBoxCount; ++i) {
    placed.push_back(p.Number(i).width());
    p.Marker(i).setVisible(true);  // as leaving a box with a doubtful value left it
    p.Number(i).setWidth(placed.back() - profiles::kMarkerWidth);
  }
  p.GoToNextForm();
  for (int i = 0; i < profiles::kNumberBoxCount; ++i) {
    EXPECT_FALSE(p.Marker(i).visible()) << i;
    EXPECT_EQ(p.Number(i).width(), placed[static_cast<std::size_t>(i)]) << i;
  }
  ASSERT_TRUE(p.unload());
}

// The four check boxes of the page turn cut, copy and paste off while they have the focus. Enter moves
// on from the two factor boxes, never from the inflow box, and from the balance box only while the
// inflow box beside it is shown (that is, while the ventilation is not balanced).
TEST_F(UsageProfilePageTest, CheckBoxesTurnTheTextCommandsOffAndEnterMovesOnByTheirKind) {
  builder.add<rec::UsageProfileRecordLayout>(Profile("Dílna"));
  auto& p = Open();
  vbf::ControlArray<vbf::Menu>& items = p.skeleton().mnuUpravyItem;
  p.cmbTypVetrani.setListIndex(1);
  p.cmbMetodaNucVetr.setListIndex(1);  // the balance may be switched
  const struct {
    vbf::CheckBox* box;
    int balanced;  // the value of chkRovnotlak before Enter
    bool movesOn;
  } cases[] = {
      {&p.chkAbsence, 0, true},    {&p.chkPlosVyuziti, 0, true}, {&p.chkPrisavani, 0, false},
      {&p.chkRovnotlak, 0, true},  {&p.chkRovnotlak, 1, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.box->name() + " " + std::to_string(c.balanced));
    p.chkRovnotlak.setValue(c.balanced);
    ASSERT_EQ(p.chkPrisavani.visible(), c.balanced == 0);
    if (c.box == &p.chkAbsence || c.box == &p.chkPlosVyuziti) {
      vbf::ui::chooseTab(p.SSTab8, 1);
    } else {
      vbf::ui::chooseTab(p.SSTab1, 3);
    }
    const int before = c.box->value();
    ASSERT_TRUE(c.box->setFocus());
    for (int item : {3, 4, 5}) EXPECT_FALSE(items[item].enabled()) << item;
    vbf::ui::keyToActiveControl(p, 13);
    EXPECT_EQ(p.activeControl() != c.box, c.movesOn);
    EXPECT_EQ(c.box->value(), before);  // Enter is no click
    ASSERT_TRUE(p.txtString.setFocus());
    for (int item : {3, 4, 5}) EXPECT_TRUE(items[item].enabled()) << item;
  }
  ASSERT_TRUE(p.unload());
}

// Ticking the balance: the exhaust shows the supply's thirteen texts and takes no input, its courses
// become the supply's at three decimals, and its tab, when in front, gives way to the supply's; with
// hourly courses the monthly values are worked out again. Clearing it keeps the copies and frees the
// exhaust's inputs. The inflow box is shown exactly while the ventilation is not balanced, also while
// the method from the presence of persons holds the balance box locked.
TEST_F(UsageProfilePageTest, TickingTheBalanceCopiesTheSupplyIntoTheExhaust) {
  for (int method : {1, 2}) {
    SCOPED_TRACE(method);
    auto hall = Profile("Hala");
    hall.set_u8("VentilationType", 1);
    hall.set_u8("ForcedVentilation.FlowMethod", 1);
    hall.set_u8("ForcedVentilation.Balanced", 0);
    hall.set_u8("ForcedVentilation.Method", static_cast<uint8_t>(method));
    for (std::size_t e = 0; e <= 12; ++e) {
      hall.set_f32("ForcedVentilation.MonthlySupply", static_cast<float>(e + 1), e);
      hall.set_f32("ForcedVentilation.MonthlyExhaust", 0.5f, e);
    }
    for (std::size_t h = 0; h <= 24; ++h) {
      hall.set_f32("ForcedVentilation.Weekday", h >= 8 && h <= 17 ? 2.25f : 0.0f, h);
      hall.set_f32("ForcedVentilation.ExhaustWeekday", 0.0f, h);
    }
    builder = testsupport::TaskBuilder{tmp.path() / std::to_string(method), "Dum"};
    builder.add<rec::UsageProfileRecordLayout>(hall);
    auto& p = Open();
    vbf::ui::chooseTab(p.SSTab1, 3);
    p.SSTab3.setTab(1);
    ASSERT_TRUE(p.chkPrisavani.visible());
    const std::string januarySupply = p.Number(65).text();
    vbf::ui::click(p.chkRovnotlak);
    EXPECT_EQ(p.SSTab3.tab(), 0);
    EXPECT_FALSE(p.chkPrisavani.visible());
    EXPECT_FALSE(p.cmdNucVetrOut_PoHodinach.enabled());
    for (int i = 0; i <= 12; ++i) {
      EXPECT_EQ(p.Number(78 + i).text(), p.Number(64 + i).text()) << i;
      EXPECT_FALSE(p.Number(78 + i).enabled()) << i;
    }
    const vbf::Grid& grid = p.CourseGrid(ProfileQuantity::kForcedVentilation);
    EXPECT_EQ(grid.textMatrix(6, 10), "2,250");  // weekday, hour 9
    EXPECT_EQ(grid.textMatrix(6, 1), "0,000");
    // Monthly entry keeps the entered supply; hourly entry averages the courses over the year.
    EXPECT_EQ(p.Number(65).text() == januarySupply, method == 1) << p.Number(65).text();
    vbf::ui::click(p.chkRovnotlak);
    EXPECT_TRUE(p.chkPrisavani.visible());
    EXPECT_EQ(p.SSTab3.tabCaption(1), "Odvod v době provozu");
    EXPECT_EQ(p.Number(79).text(), p.Number(65).text());  // the copy stays
    EXPECT_EQ(p.Number(79).enabled(), method == 1);
    EXPECT_EQ(p.cmdNucVetrOut_PoHodinach.enabled(), method == 2);
    EXPECT_EQ(grid.textMatrix(6, 10), "2,250");
    // From the presence of persons: ticked and locked, the inflow box hidden.
    p.cmbMetodaNucVetr.setListIndex(0);
    EXPECT_EQ(p.chkRovnotlak.value(), 1);
    EXPECT_FALSE(p.chkRovnotlak.enabled());
    EXPECT_FALSE(p.chkPrisavani.visible());
    p.chkRovnotlak.setValue(0);  // as code may set a locked box
    EXPECT_TRUE(p.chkPrisavani.visible());
    ASSERT_TRUE(p.unload());
  }
}

TEST_F(UsageProfilePageTest, TheMarkersClickNamesTheQuantityAndItsLimits) {
  builder.add<rec::UsageProfileRecordLayout>(Profile("Byt"));
  auto& p = Open();
  struct Case { int box, tab; const char* typed; const char* warning; };
  const Case cases[] = {
      {34, 0, "35", "Zadaná hodnota  vnitřní teploty  leží mimo běžné fyzikální meze:  ( 5 ; 30 )."},
      {35, 2, "-101", "Zadaná hodnota  vnitřní teploty  leží mimo běžné fyzikální meze:  ( -100 ; 50 )."},
      {7, 0, "12", "Zadaná hodnota  indexu místnosti  leží mimo běžné fyzikální meze:  ( 0 ; 10 )."},
      {7, 0, "8", nullptr},  // marked, but inside the warning's limits: no warning
      {64, 3, "120", "Zadaná hodnota  objemového toku vzduchu  leží mimo běžné fyzikální meze:  ( 0 ; 100 )."},
      {130, 5, "120", "Zadaná hodnota  vnitřních zisků  leží mimo"},
  };
  p.cmbTypVetrani.setListIndex(1);
  p.cmbMetodaNucVetr.setListIndex(1);
  for (ProfileQuantity q : {ProfileQuantity::kCoolingSetpoint, ProfileQuantity::kForcedVentilation,
                            ProfileQuantity::kApplianceGains})
    p.MethodList(q).setListIndex(0);  // the annual boxes take input
  for (const Case& c : cases) {
    SCOPED_TRACE(c.box);
    vbf::ui::chooseTab(p.SSTab1, c.tab);
    const vbf::Twips width = p.Number(c.box).width();
    p.Number(c.box).setText(c.typed);
    p.Marker(c.box).setVisible(true);  // as leaving the box left it
    p.Number(c.box).setWidth(width - profiles::kMarkerWidth);
    ASSERT_TRUE(p.Number(0).setFocus());
    if (c.warning != nullptr)
      host.expectMsgBox(vbf::Title("Kontrola hodnot"), vbf::Contains(c.warning), vbf::Contains("Poznámka:"));
    p.Marker(c.box).Click();
    EXPECT_FALSE(p.Marker(c.box).visible());
    EXPECT_EQ(p.Number(c.box).width(), width);
    EXPECT_EQ(p.activeControl(), &p.Number(c.box));
  }
  // The share mode names the share of the nominal flow; a disabled box keeps the focus where it is.
  p.Caption(65).setCaption("Průměrný podíl z jmenovitého průtoku:");
  p.Number(70).setText("120");
  host.expectMsgBox(vbf::Contains("  podílu z jmenovitého průtoku  "));
  (void)p.Number(0).setFocus();
  p.Number(70).setEnabled(false);
  p.Marker(70).Click();
  EXPECT_EQ(p.activeControl(), &p.Number(0));
  ASSERT_TRUE(p.unload());
}

// A value the calculation would refuse never reaches the file: the store is refused with the warning
// that names the box by its caption and unit and the form stays; a value inside is stored as typed.
TEST_F(UsageProfilePageTest, AValueBeyondItsDomainIsNotStored) {
  builder.add<rec::UsageProfileRecordLayout>(Profile("Byt"));
  builder.add<rec::UsageProfileRecordLayout>(Profile("Kancelář"));
  auto& p = Open();
  p.MethodList(ProfileQuantity::kHeatingSetpoint).setListIndex(0);
  struct Case { int box; const char* beyond; const char* inside; const char* field; std::size_t element; const char* name; };
  const Case cases[] = {
      {21, "9999999999999", "22", "HeatingSetpoint.Monthly", 5,
       "položky „Návrhová vnitřní teplota pro režim vytápění [°C]“"},
      {4, "2000000000000", "500", "RequiredIlluminance", 0, "položky „Požadovaná osvětlenost [lx]“"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.box);
    const float before = rec::profile_single(Profiles()[0], c.field, c.element);
    p.Number(c.box).setText(c.beyond);
    host.expectMsgBox(vbf::Title("Kontrola hodnot"), vbf::Contains("  " + std::string(c.name) + "  leží mimo"));
    p.GoToNextForm();
    host.verifyDone();
    EXPECT_EQ(p.CurrentForm(), 1);
    EXPECT_EQ(rec::profile_single(Profiles()[0], c.field, c.element), before);
    p.Number(c.box).setText(c.inside);
    p.GoToNextForm();
    EXPECT_EQ(p.CurrentForm(), 2);
    EXPECT_EQ(rec::profile_single(Profiles()[0], c.field, c.element), common::TextToNumber(c.inside, ','));
    p.GoToPreviousForm();
  }
  // Closing with such a value asks whether to close without it; "Ne" keeps the page open.
  p.Number(21).setText("9999999999999");
  host.expectMsgBox(vbf::Title("Kontrola hodnot"));
  host.expectMsgBox(vbf::Contains("Chcete přesto ukončit zadávání?"), vbf::MsgResult::No);
  EXPECT_FALSE(p.unload());
  host.verifyDone();
  p.Number(21).setText("21");
  ASSERT_TRUE(p.unload());
  EXPECT_EQ(rec::profile_single(Profiles()[0], "HeatingSetpoint.Monthly", 0), 21.0f);
}

// A profile the store refuses keeps the catalogue and the rename from going on: the refusal is said
// once, no window opens, the files keep what they held, and the form keeps what was typed.
TEST_F(UsageProfilePageTest, ARefusedStoreKeepsTheCatalogueAndTheRenameFromGoingOn) {
  builder.add<rec::UsageProfileRecordLayout>(Profile("Byt"));
  builder.add_to_zone<rec::SubZoneRecordLayout>(1, SubZoneNaming("Byt"));  // used: it can be renamed
  state.dirs.UsageProfileCatalogueDir = tmp.path().string();
  auto& p = Open();
  ASSERT_TRUE(p.cmdChangeName.visible());
  const auto before = Profiles();
  const auto subZones = [this] {
    return *rec::read_records<rec::SubZoneRecordLayout>(rec::zone_file_path(builder.base(), 'D', 1));
  };
  const auto subZonesBefore = subZones();
  for (vbf::CommandButton* command : {&p.cmdKatalog, &p.cmdChangeName}) {
    SCOPED_TRACE(command->name());
    p.Number(4).setText("2000000000000");
    host.expectMsgBox(vbf::Title("Kontrola hodnot"));
    vbf::ui::click(*command);
    host.verifyDone();
    EXPECT_TRUE(host.modalForms().empty());
    EXPECT_EQ(p.Number(4).text(), "2000000000000");
    EXPECT_EQ(p.txtString.text(), "Byt");
    EXPECT_EQ(Profiles(), before);
    EXPECT_EQ(subZones(), subZonesBefore);
  }
  p.Number(4).setText("500");
  ASSERT_TRUE(p.unload());
}

// Enter moves on except in the first and last box of the series (cooling: its first only) and a few
// single boxes; the room-index box offers the auxiliary calculation with its tip while it has the focus.
TEST_F(UsageProfilePageTest, EnterStaysInTheSeriesEndsAndTheRoomIndexBoxOffersItsCalculation) {
  builder.add<rec::UsageProfileRecordLayout>(Profile("Byt"));
  auto& p = Open();
  p.MethodList(ProfileQuantity::kOccupancy).setListIndex(1);  // the month boxes take input
  p.MethodList(ProfileQuantity::kCoolingSetpoint).setListIndex(1);
  p.cmbRocniSpotrebaTV.setListIndex(0);  // the annual hot-water use is the page's box
  // The cooling series' last box moves on, but nothing that can take the focus follows it on its tab:
  // the boxes after it stand on tabs not shown, so the focus stays.
  for (const auto& [box, stays] : {std::pair{8, true}, {9, false}, {20, true}, {47, true}, {35, true}, {48, true},
                                   {2, true}, {1, false}}) {
    SCOPED_TRACE(box);
    if (!p.Number(box).enabled()) p.Number(box).setEnabled(true);
    if (box == 48) vbf::ui::chooseTab(p.SSTab1, 10);
    if (box == 35 || box == 47) vbf::ui::chooseTab(p.SSTab1, 2);
    if (box <= 20 && box >= 8) vbf::ui::chooseTab(p.SSTab1, 0);
    ASSERT_TRUE(p.Number(box).setFocus());
    vbf::ui::keyToActiveControl(p, 13);
    EXPECT_EQ(p.activeControl() == &p.Number(box), stays);
  }
  vbf::Menu& auxiliary = p.skeleton().mnuPomuckyItem[1];
  ASSERT_TRUE(p.Number(7).setFocus());
  EXPECT_TRUE(auxiliary.enabled());
  EXPECT_EQ(p.pnlTip.caption(), "K dispozici je pomocný výpočet.");
  ASSERT_TRUE(p.Number(4).setFocus());
  EXPECT_FALSE(auxiliary.enabled());
  EXPECT_EQ(p.pnlTip.caption(), "");
  ASSERT_TRUE(p.unload());
}

// Every choice list turns cut, copy and paste off while it has the focus and on again when it loses
// it; Enter (with or without Shift or Ctrl) moves on from eight of them and is left alone in the others.
TEST_F(UsageProfilePageTest, ChoiceListsTurnTheTextCommandsOffAndEightOfThemMoveOnWithEnter) {
  builder.add<rec::UsageProfileRecordLayout>(Profile("Byt"));
  auto& p = Open();
  vbf::ControlArray<vbf::Menu>& items = p.skeleton().mnuUpravyItem;
  const std::vector<std::pair<const char*, bool>> lists = {
      {"cmbTypVetrani", true},        {"cmbMetodaNucVetr", true},    {"cmbNucVetr", true},
      {"cmbMetodaPrirozVetr", true},  {"cmbPrirozVetr", false},      {"cmbPritomnost", false},
      {"cmbMetodaRHPlus", false},     {"cmbMetodaRHMinus", false},   {"cmbMetodaVlhkost", true},
      {"cmbVlhkost", false},          {"cmbTiVyt", false},           {"cmbTiChlaz", false},
      {"cmbMetodaZiskyOsoby", true},  {"cmbZiskyOsoby", false},      {"cmbZiskySpotr", false},
      {"cmbOsvetleni", true},         {"cmbOsvetl", false},          {"cmbRocniSpotrebaTV", false},
      {"cmbTV", false},               {"cmbVychTV", true}};
  // Input types derived from presence are off: enter the quantities directly.
  for (vbf::ComboBox* method : {&p.cmbMetodaNucVetr, &p.cmbMetodaPrirozVetr, &p.cmbMetodaVlhkost, &p.cmbMetodaZiskyOsoby})
    method->setListIndex(1);
  std::set<std::string> reached;
  int shift = 0;
  for (int tab = 0; tab < p.SSTab1.tabs(); ++tab) {
    vbf::ui::chooseTab(p.SSTab1, tab);
    for (bool forced : {false, true}) {
      p.cmbTypVetrani.setListIndex(forced ? 1 : 0);  // the natural or the forced panel
      for (const auto& [name, movesOn] : lists) {
        auto& list = p.ctl<vbf::ComboBox>(name);
        if (reached.count(name) != 0 || !list.setFocus()) continue;
        SCOPED_TRACE(name);
        reached.insert(name);
        for (int item : {3, 4, 5}) EXPECT_FALSE(items[item].enabled()) << item;
        vbf::ui::keyToActiveControl(p, 13, shift);
        shift = (shift + 1) % 3;  // none, Shift, Ctrl in turn
        EXPECT_EQ(p.activeControl() != &list, movesOn);
        ASSERT_TRUE(p.txtString.setFocus());
        for (int item : {3, 4, 5}) EXPECT_TRUE(items[item].enabled()) << item;
      }
    }
  }
  for (const auto& [name, movesOn] : lists) EXPECT_EQ(reached.count(name), 1u) << name;
  // From a list into a number box: only paste stays off; from a number box into a list: all three.
  vbf::ui::chooseTab(p.SSTab1, 1);
  ASSERT_TRUE(p.ctl<vbf::ComboBox>("cmbTiVyt").setFocus());
  p.MethodList(ProfileQuantity::kHeatingSetpoint).setListIndex(1);
  ASSERT_TRUE(p.Number(22).setFocus());
  EXPECT_TRUE(items[3].enabled());
  EXPECT_TRUE(items[4].enabled());
  EXPECT_FALSE(items[5].enabled());
  vbf::ui::chooseTab(p.SSTab1, 10);
  ASSERT_TRUE(p.ctl<vbf::ComboBox>("cmbTV").setFocus());
  for (int item : {3, 4, 5}) EXPECT_FALSE(items[item].enabled()) << item;
  ASSERT_TRUE(p.unload());
}

// A list's positions are the codes the record stores: the entries of every list, the "not entered"
// code 3 of the four quantities that may go without, and the calendar lists of each quantity.
TEST_F(UsageProfilePageTest, ChoiceListsHoldTheStoredCodesInTheirOrder) {
  builder.add<rec::UsageProfileRecordLayout>(Profile("Byt"));
  auto& p = Open();
  const std::vector<std::pair<const char*, std::vector<const char*>>> lists = {
      {"cmbPritomnost", {"1 hodnota platná po celý rok", "12 hodnot platných pro jednotlivé měsíce",
                         "detailní hodinové průběhy"}},
      {"cmbTiVyt", {"1 hodnota platná po celý rok", "12 hodnot platných pro jednotlivé měsíce",
                    "detailní hodinové průběhy", "bez zadání (prostor bez vytápění)"}},
      {"cmbTiChlaz", {"1 hodnota", "12 hodnot", "detailní", "bez zadání (prostor bez chlazení)"}},
      {"cmbMetodaRHPlus", {"1 hodnota", "12 hodnot", "detailní", "bez zadání (prostor bez zvlhčování)"}},
      {"cmbMetodaRHMinus", {"1 hodnota", "12 hodnot", "detailní", "bez zadání (prostor bez odvlhčování)"}},
      {"cmbTypVetrani", {"přirozené větrání", "nucené a kombinované větrání"}},
      {"cmbMetodaPrirozVetr", {"výpočet na základě přítomnosti osob", "přímé zadání hodnot"}},
      {"cmbMetodaNucVetr", {"výpočet na základě přítomnosti osob", "přímé zadání hodnot v m3/h/m2",
                            "přímé zadání podílu z jmenovitého průtoku v %"}},
      {"cmbMetodaZiskyOsoby", {"výpočet na základě přítomnosti osob", "přímé zadání hodnot"}},
      {"cmbMetodaVlhkost", {"výpočet na základě přítomnosti osob", "přímé zadání hodnot"}},
      {"cmbVychTV", {"měrná denní spotřeba vztažená na 1 osobu",
                     "měrná denní spotřeba vztažená na 1 m2 podlahové plochy",
                     "denní spotřeba vztažená na obecnou měrnou jednotku"}},
      {"cmbRocniSpotrebaTV", {"výpočtem z měrné hodnoty v l/(m2.rok)", "přímým zadáním v podzóně"}},
      {"cmbOsvetl", {"individuální ovládání", "centrální ovládání", "společné ovládání"}},
  };
  for (const auto& [name, entries] : lists) {
    const auto& list = p.ctl<vbf::ComboBox>(name);
    ASSERT_EQ(list.listCount(), static_cast<int>(entries.size())) << name;
    for (std::size_t i = 0; i < entries.size(); ++i)
      EXPECT_TRUE(list.list(static_cast<int>(i)).starts_with(entries[i])) << name << " " << i << ": " << list.list(static_cast<int>(i));
  }
  for (const char* name : {"cmbPrirozVetr", "cmbNucVetr", "cmbZiskyOsoby", "cmbZiskySpotr", "cmbOsvetleni", "cmbVlhkost", "cmbTV"})
    EXPECT_EQ(p.ctl<vbf::ComboBox>(name).listCount(), 3) << name;
  ASSERT_EQ(p.cmbAtyp1_Vyuziti.indexes().size(), 12u);
  for (int k = 0; k < 12; ++k) {
    ASSERT_EQ(p.cmbAtyp1_Vyuziti[k].listCount(), 2) << k;
    EXPECT_EQ(p.cmbAtyp1_Vyuziti[k].list(0), "jen svatky") << k;
    EXPECT_EQ(p.cmbAtyp1_Vyuziti[k].list(1), "i ostatni") << k;
  }
  for (ProfileQuantity q : {ProfileQuantity::kOccupancy, ProfileQuantity::kHotWater}) {
    EXPECT_EQ(p.ListItem(q, "_atyp2", 52).caption(), "52");
    EXPECT_EQ(p.ListItem(q, "_Dny1", 7).caption(), "7");
  }
  ASSERT_TRUE(p.unload());
}

// A typed value spreads at once, without leaving the box: one value for the year fills the months,
// monthly values give the mean, a time share follows its quantity, and the list row shows the value.
TEST_F(UsageProfilePageTest, AChangedBoxSpreadsAtOnceAndTheListRowFollows) {
  builder.add<rec::UsageProfileRecordLayout>(Profile("Byt"));
  auto& p = Open();
  p.MethodList(ProfileQuantity::kOccupancy).setListIndex(0);
  vbf::ui::type(p.Number(8), "45,5");
  for (int box : {9, 14, 20}) EXPECT_EQ(p.Number(box).text(), "45,5") << box;
  p.MethodList(ProfileQuantity::kOccupancy).setListIndex(1);
  for (int m = 1; m <= 12; ++m) p.Number(8 + m).setText(m == 1 ? "60" : "0");
  EXPECT_EQ(p.Number(8).text(), "5,0");
  // Monthly gains from persons in the first half year: a time share of 50 %.
  p.cmbMetodaZiskyOsoby.setListIndex(1);
  p.MethodList(ProfileQuantity::kPersonGains).setListIndex(1);
  for (int m = 1; m <= 12; ++m) p.Number(104 + m).setText(m <= 6 ? "5" : "0");
  EXPECT_EQ(p.Number(118).text(), "100,0");
  EXPECT_EQ(p.Number(129).text(), "0,0");
  EXPECT_EQ(p.Number(117).text(), "50,0");
  EXPECT_EQ(p.Number(104).text(), "2,5");
  // The list row before the profile is stored; box 130 is not shown in the row, box 34 is.
  vbf::ui::type(p.Number(34), "19");
  EXPECT_EQ(p.skeleton().list.item(1).subItem(1), "19,0 °C");
  vbf::ui::type(p.Number(0), "12,5");
  EXPECT_EQ(p.skeleton().list.item(1).subItem(2), "12,5");
  // The ventilation type column follows the type list at once, both ways.
  vbf::ui::chooseTab(p.SSTab1, 3);
  for (const auto& [type, shown] : {std::pair{1, "nucené"}, std::pair{0, "přirozené"}}) {
    vbf::ui::choose(p.cmbTypVetrani, type);
    EXPECT_EQ(p.skeleton().list.item(1).subItem(9), shown) << type;
  }
  // With no type chosen the column keeps its text (the stored profile is naturally ventilated).
  vbf::ui::choose(p.cmbTypVetrani, 1);
  p.cmbTypVetrani.setListIndex(-1);
  p.Number(4).setText("300");
  EXPECT_EQ(p.skeleton().list.item(1).subItem(5), "300,0");
  EXPECT_EQ(p.skeleton().list.item(1).subItem(9), "nucené");
  vbf::ui::choose(p.cmbTypVetrani, 0);
  // The conditioning columns and the fault mark follow the entry methods at once: without heating and
  // cooling the profile is faulty.
  p.MethodList(ProfileQuantity::kHeatingSetpoint).setListIndex(0);
  EXPECT_EQ(p.skeleton().list.item(1).subItem(7), "ano (20,0 °C)");
  const std::string icon = p.skeleton().list.item(1).smallIcon;
  p.MethodList(ProfileQuantity::kCoolingSetpoint).setListIndex(3);
  p.MethodList(ProfileQuantity::kHeatingSetpoint).setListIndex(3);
  EXPECT_EQ(p.skeleton().list.item(1).subItem(7), "ne");
  EXPECT_EQ(p.skeleton().list.item(1).smallIcon, "11");
  p.MethodList(ProfileQuantity::kHeatingSetpoint).setListIndex(0);
  EXPECT_EQ(p.skeleton().list.item(1).smallIcon, icon);
  for (const ProfileQuantity q : {ProfileQuantity::kMinHumidity, ProfileQuantity::kMaxHumidity}) {
    const int column = q == ProfileQuantity::kMinHumidity ? 10 : 11;
    p.MethodList(q).setListIndex(0);
    EXPECT_NE(p.skeleton().list.item(1).subItem(column), "ne");
    p.MethodList(q).setListIndex(3);
    EXPECT_EQ(p.skeleton().list.item(1).subItem(column), "ne");
  }
  EXPECT_NE(Profiles()[0].f32("DesignIndoorTemperature"), 19.0f);  // nothing stored yet
  ASSERT_TRUE(p.unload());
}

}  // namespace
}  // namespace pages

namespace pages {
namespace {

TEST_F(UsageProfilePageTest, ValuesFromThePresenceOfPersonsFollowTheOccupancy) {
  auto r = Profile("Kancelář");
  r.set_f32("FloorAreaPerPerson", 10);
  r.set_f32("FreshAirPerPerson", 25);
  r.set_f32("HeatPerPerson", 70);
  r.set_f32("NaturalVentilation.RateWithoutPersons", 0.3f);
  r.set_f32("NaturalVentilation.RateFullOccupancy", 1.5f);
  builder.add<rec::UsageProfileRecordLayout>(r);
  auto& p = Open();
  EXPECT_FALSE(p.MethodList(ProfileQuantity::kPersonGains).enabled());  // derived: no input of its own
  p.MethodList(ProfileQuantity::kOccupancy).setListIndex(0);
  p.Number(8).setText("50");
  p.NumberBoxLeft(8);
  EXPECT_EQ(p.Number(64).text(), "1,250");
  EXPECT_EQ(p.Number(78).text(), "1,250");
  EXPECT_EQ(p.Number(76).text(), "1,250");
  EXPECT_EQ(p.Number(91).text(), "100,0");
  EXPECT_EQ(p.Number(104).text(), "3,5");
  EXPECT_EQ(p.Number(49).text(), "0,9");
  // Twelve monthly shares: the natural rate of the year is the mean of the monthly rates as shown
  // (eleven months of 0,3049 shown 0,30 and one of 0,3112 shown 0,31: 0,30, not 0,3054).
  p.MethodList(ProfileQuantity::kOccupancy).setListIndex(1);
  for (int m = 1; m <= 12; ++m) p.Number(8 + m).setText(m < 12 ? "0,408333" : "0,93333");
  EXPECT_EQ(p.Number(50).text(), "0,3");
  EXPECT_EQ(p.Number(61).text(), "0,31");
  EXPECT_EQ(p.Number(49).text(), "0,3");

  // Hourly occupancy: the derived courses take the occupancy's hours and calendar.
  p.MethodList(ProfileQuantity::kOccupancy).setListIndex(2);
  EXPECT_EQ(p.MethodList(ProfileQuantity::kPersonGains).listIndex(), 2);
  EXPECT_FLOAT_EQ(p.Schedules()[ProfileQuantity::kPersonGains].profiles.at(main_hourly::DayType::kWorkday, 5), 4.9f);
  EXPECT_EQ(p.Schedules()[ProfileQuantity::kPersonGains].calendar.public_holidays, 1);
  // The derived cells read as they were written: air flows to three decimals, the rest to one or two;
  // the exceptional days (not in use) keep the value at full occupancy, natural ventilation 0,5.
  const struct {
    ProfileQuantity q;
    int column;  // day type, or the exhaust of one
    const char* workday5;
    const char* exceptional5;
  } cells[] = {{ProfileQuantity::kForcedVentilation, 1, "1,750", "2,500"},
               {ProfileQuantity::kForcedVentilation, 6, "1,750", "2,500"},
               {ProfileQuantity::kPersonGains, 1, "4,9", "7,0"},
               {ProfileQuantity::kNaturalVentilation, 1, "1,14", "0,5"}};
  for (const auto& c : cells) {
    EXPECT_EQ(p.CourseGrid(c.q).textMatrix(c.column, 6), c.workday5) << static_cast<int>(c.q) << " " << c.column;
    EXPECT_EQ(p.CourseGrid(c.q).textMatrix(c.column + 4, 6), c.exceptional5) << static_cast<int>(c.q) << " " << c.column;
  }
  // A derived hour keeps what its cell shows: an air flow to three decimals, the rest to two at most.
  edit = [](main_hourly::UsageProfileSchedules& s) {
    s[ProfileQuantity::kOccupancy].profiles.set(main_hourly::DayType::kWorkday, 5, 33.33f);
  };
  vbf::ui::click(p.EditorButton(ProfileQuantity::kOccupancy));
  host.idle();
  const struct {
    ProfileQuantity q;
    float hour;  // unrounded: 0,83325, 2,3331 and 0,69996
  } derived[] = {{ProfileQuantity::kForcedVentilation, 0.833f},
                 {ProfileQuantity::kPersonGains, 2.33f},
                 {ProfileQuantity::kNaturalVentilation, 0.7f}};
  for (const auto& d : derived)
    EXPECT_FLOAT_EQ(p.Schedules()[d.q].profiles.at(main_hourly::DayType::kWorkday, 5), d.hour) << static_cast<int>(d.q);
  ASSERT_TRUE(p.unload());
  EXPECT_EQ(Profiles()[0].u8("PersonGains.Method"), 2);
  EXPECT_FLOAT_EQ(Profiles()[0].f32("PersonGains.Weekday", 5), 2.33f);
}

// OK in the occupancy's editor keeps the calendar chosen there, also while other quantities follow
// the occupancy's hours and calendar; they take the new calendar with them.
TEST_F(UsageProfilePageTest, TheOccupancyEditorsCalendarStaysWhileOtherQuantitiesFollowIt) {
  auto r = Profile("Kancelář");
  r.set_f32("FloorAreaPerPerson", 10);
  r.set_f32("HeatPerPerson", 70);
  builder.add<rec::UsageProfileRecordLayout>(r);
  auto& p = Open();
  constexpr auto kOccupancy = ProfileQuantity::kOccupancy;
  ASSERT_EQ(p.MethodList(kOccupancy).listIndex(), 2);
  ASSERT_FALSE(p.MethodList(ProfileQuantity::kPersonGains).enabled());  // from the presence of persons
  ASSERT_EQ(p.SectionCheck(kOccupancy, "_Svatky").value(), 1);
  edit = [](main_hourly::UsageProfileSchedules& s) {
    auto& cal = s[ProfileQuantity::kOccupancy].calendar;
    cal.public_holidays = 0;
    cal.school_holidays = 1;
    cal.atypical2_on = 1;
    cal.atypical2_weeks[9] = 1;
  };
  vbf::ui::click(p.EditorButton(kOccupancy));
  host.idle();
  for (ProfileQuantity q : {kOccupancy, ProfileQuantity::kPersonGains}) {
    const auto& cal = p.Schedules()[q].calendar;
    EXPECT_EQ(cal.public_holidays, 0) << static_cast<int>(q);
    EXPECT_EQ(cal.school_holidays, 1) << static_cast<int>(q);
    EXPECT_EQ(cal.atypical2_on, 1) << static_cast<int>(q);
    EXPECT_EQ(cal.atypical2_weeks[9], 1) << static_cast<int>(q);
  }
  EXPECT_EQ(p.SectionCheck(kOccupancy, "_Svatky").value(), 0);
  EXPECT_EQ(p.SectionCheck(kOccupancy, "_Prazdniny").value(), 1);
  EXPECT_EQ(p.ListItem(kOccupancy, "_atyp2", 10).value(), 1);
  ASSERT_TRUE(p.unload());
  EXPECT_EQ(Profiles()[0].u8("Occupancy.OnPublicHolidays"), 0);
  EXPECT_EQ(Profiles()[0].u8("Occupancy.SpecialWeeks", 9), 1);
  EXPECT_EQ(Profiles()[0].u8("PersonGains.OnSchoolHolidays"), 1);
}

// Filled bars of one colour in a chart picture.
int Bars(const vbf::PictureBox& picture, platform::draw::Color colour) {
  int n = 0;
  for (const auto& op : picture.canvas().displayList().ops)
    if (const auto* box = std::get_if<platform::draw::BoxOp>(&op); box != nullptr && box->fill == colour) ++n;
  return n;
}

TEST_F(UsageProfilePageTest, OnlyTheChartsOfTheTabInFrontAreDrawn) {
  builder.add<rec::UsageProfileRecordLayout>(Profile("Kancelář"));
  auto& p = Open();
  constexpr auto kOccupancy = platform::draw::rgb(224, 181, 137);
  constexpr auto kHeating = platform::draw::rgb(210, 56, 108);
  EXPECT_EQ(Bars(p.Picture1, kOccupancy), 12);  // the occupancy over the year
  for (const vbf::PictureBox* chart : {&p.Picture1, &p.Picture2}) {  // on white
    const auto& ops = chart->canvas().displayList().ops;
    ASSERT_FALSE(ops.empty());
    const auto* clear = std::get_if<platform::draw::ClearOp>(&ops.front());
    ASSERT_NE(clear, nullptr);
    EXPECT_EQ(clear->color, platform::draw::rgb(255, 255, 255));
  }
  p.DrawProfileCharts(1);                        // heating is not in front: nothing changes
  EXPECT_EQ(Bars(p.Picture1, kOccupancy), 12);
  vbf::ui::chooseTab(p.SSTab1, 1);
  EXPECT_EQ(Bars(p.Picture1, kHeating), 6);      // January to June above, July to December below
  EXPECT_EQ(Bars(p.Picture2, kHeating), 6);
  EXPECT_EQ(p.Label1[0].caption(), "Vnitřní teplota pro režim vytápění ve °C:");
  vbf::ui::chooseTab(p.SSTab1, 2);               // cooling without entry: both pictures stay empty
  EXPECT_EQ(Bars(p.Picture1, platform::draw::rgb(146, 211, 154)), 0);
}

// The page coming back to the front (after an editor or a catalogue window) brings up the tab in front
// again: the schedules of its quantity behind it, the forced ones for forced ventilation.
TEST_F(UsageProfilePageTest, BecomingActiveBringsUpTheSchedulesOfTheTabInFront) {
  auto r = Profile("Dílna");
  r.set_u8("VentilationType", 1);
  builder.add<rec::UsageProfileRecordLayout>(r);
  auto& p = Open();
  vbf::ui::chooseTab(p.SSTab1, 3);
  ASSERT_EQ(p.SSTab2.tab(), 4);
  p.SSTab2.setTab(0);
  p.Activate();
  EXPECT_EQ(p.SSTab2.tab(), 4);
}

// Each main tab names its chart, and a quantity with a time share names the share below; the ventilation
// tab follows the ventilation type and the forced ventilation's method at the moment of the click.
TEST_F(UsageProfilePageTest, EachTabNamesItsChartsByTheQuantityAndItsShare) {
  builder.add<rec::UsageProfileRecordLayout>(Profile("Kancelář"));
  auto& p = Open();
  constexpr const char* kPresence = "Podíl času s přítomností min. 1 osoby v %:";
  const struct {
    int tab;
    const char* upper;
    const char* lower;  // nullptr: the upper caption again
  } cases[] = {{0, "Podíl z maximální obsazenosti v %:", kPresence},
               {1, "Vnitřní teplota pro režim vytápění ve °C:", nullptr},
               {2, "Vnitřní teplota pro režim chlazení ve °C:", nullptr},
               {3, "Intenzita přirozeného větrání v 1/h:", nullptr},
               {4, "Měrný tepelný zisk od osob ve W/m2:", kPresence},
               {5, "Měrný tepelný zisk od spotřebičů ve W/m2:", "Časový podíl provozu spotřebičů v %:"},
               {6, "Podíl z požadované osvětlenosti v %:", nullptr},
               {7, "Měrná produkce vodní páry v (g/h)/m2:", kPresence},
               {8, "Prům. požad. minimální rel. vlhkost v %:", nullptr},
               {9, "Prům. požad. maximální rel. vlhkost v %:", nullptr},
               {10, "Prům. relat. hodin. odběr teplé vody v %:", nullptr}};
  p.cmbTypVetrani.setListIndex(0);
  for (const auto& c : cases) {
    vbf::ui::chooseTab(p.SSTab1, c.tab);
    EXPECT_EQ(p.Label1[0].caption(), c.upper) << c.tab;
    EXPECT_EQ(p.Label1[1].caption(), c.lower != nullptr ? c.lower : c.upper) << c.tab;
  }
  p.cmbTypVetrani.setListIndex(1);
  for (const auto& [method, upper] : {std::pair{2, "Podíl z jmenovitého průtoku v %:"},
                                      std::pair{0, "Měrný objemový tok v (m3/h)/m2:"}}) {
    p.cmbMetodaNucVetr.setListIndex(method);
    vbf::ui::chooseTab(p.SSTab1, 0);
    vbf::ui::chooseTab(p.SSTab1, 3);
    EXPECT_EQ(p.Label1[0].caption(), upper) << method;
    EXPECT_EQ(p.Label1[1].caption(), "Časový podíl provozu nuc. větrání v %:") << method;
  }
}

// A stored ventilation type the list does not offer is ventilated by its forced flows in the
// calculation: the page shows those flows, not the natural rates.
TEST_F(UsageProfilePageTest, AVentilationTypeOutsideTheListShowsTheForcedFlows) {
  auto r = Profile("Sklad");
  r.set_u8("VentilationType", 2);
  r.set_u8("ForcedVentilation.FlowMethod", 2);
  builder.add<rec::UsageProfileRecordLayout>(r);
  auto& p = Open();
  vbf::ui::chooseTab(p.SSTab1, 3);
  EXPECT_EQ(p.cmbTypVetrani.listIndex(), -1);
  EXPECT_TRUE(p.pnlNucVetr.visible());
  EXPECT_FALSE(p.pnlPrirozVetr.visible());
  EXPECT_EQ(p.Label1[0].caption(), "Podíl z jmenovitého průtoku v %:");
  EXPECT_EQ(p.Label1[1].caption(), "Časový podíl provozu nuc. větrání v %:");
  ASSERT_TRUE(p.unload());
  EXPECT_EQ(Profiles().front().u8("VentilationType"), 2);
}

TEST_F(UsageProfilePageTest, DailyHotWaterFollowsTheFloorAreaAndTheTabsShowMissingInputs) {
  builder.add<rec::UsageProfileRecordLayout>(Profile("Byt"));
  auto& p = Open();
  p.cmbVychTV.setListIndex(0);
  p.cmbRocniSpotrebaTV.setListIndex(0);
  p.Number(0).setText("20");
  p.Number(208).setText("40");
  p.NumberBoxLeft(208);
  EXPECT_EQ(p.Number(209).text(), "2,0");
  EXPECT_EQ(p.Number(48).text(), "730,0");
  p.Number(8).setText("0");
  p.NumberBoxLeft(8);
  EXPECT_EQ(p.QuantityIconShown(0), profiles::TabIcon::Missing);
  p.Number(8).setText("50");
  p.NumberBoxLeft(8);
  EXPECT_EQ(p.QuantityIconShown(0), profiles::TabIcon::None);
}

// A method that follows the presence of persons is unsuitable while no floor area per person gives
// the occupancy: its list turns light red and says why, and its tab is marked; the forced-ventilation
// tab only while forced ventilation is the type shown.
TEST_F(UsageProfilePageTest, AMethodFromPresenceWithoutOccupancyIsMarkedUnsuitable) {
  builder.add<rec::UsageProfileRecordLayout>(Profile("Byt"));
  auto& p = Open();
  const vbf::Color warning{0x8080FFu}, window{0x80000005u};
  const std::string why = "Metoda je nevhodná, protože není zadána obsazenost!";
  p.cmbTypVetrani.setListIndex(0);
  struct Case { vbf::ComboBox* method; int tab; };
  for (const Case c : {Case{&p.cmbMetodaNucVetr, 3}, Case{&p.cmbMetodaZiskyOsoby, 4}, Case{&p.cmbMetodaVlhkost, 7}}) {
    SCOPED_TRACE(c.tab);
    p.Number(0).setText("20");
    p.NumberBoxLeft(0);
    c.method->setListIndex(0);
    EXPECT_EQ(c.method->backColor(), window);
    EXPECT_EQ(c.method->toolTipText(), "");
    p.Number(0).setText("");
    p.NumberBoxLeft(0);
    EXPECT_EQ(c.method->backColor(), warning);
    EXPECT_EQ(c.method->toolTipText(), why);
    EXPECT_EQ(p.QuantityIconShown(c.tab) == profiles::TabIcon::Warning, c.tab != 3);
    c.method->setListIndex(1);  // direct entry needs no occupancy
    EXPECT_EQ(c.method->backColor(), window);
    EXPECT_EQ(c.method->toolTipText(), "");
    EXPECT_NE(p.QuantityIconShown(c.tab), profiles::TabIcon::Warning);
  }
  p.cmbMetodaNucVetr.setListIndex(0);
  p.cmbTypVetrani.setListIndex(1);
  EXPECT_EQ(p.QuantityIconShown(3), profiles::TabIcon::Warning);
}

// The basis of the daily hot-water use decides which box takes input, the other one's caption and
// unit, the value derived through the floor area per person, and whether the annual use is computed.
TEST_F(UsageProfilePageTest, TheHotWaterBasisDecidesTheInputBoxCaptionAndAnnualUse) {
  struct Case {
    int basis;
    bool perPersonInput;
    const char *caption, *unit, *perPerson, *perArea;
    int annualMethod;
    bool annualChoosable;
  };
  const Case cases[] = {
      {0, true, "Měrná denní spotřeba teplé vody vztažená na 1 m2 podlahové plochy:", "l/den/m2", "40", "2,0", 0, true},
      {1, false, "Měrná denní spotřeba teplé vody vztažená na 1 m2 podlahové plochy:", "l/den/m2", "60,0", "3", 0, true},
      {2, false, "Měrná spotřeba teplé vody vztažená na obecnou měrnou jednotku (např. jídlo):", "l/den/m.j.", "", "3", 1,
       false},
  };
  builder.add<rec::UsageProfileRecordLayout>(Profile("Byt"));
  auto& p = Open();
  vbf::ui::chooseTab(p.SSTab8, 2);  // the hot-water constants
  p.Number(0).setText("20");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.basis);
    p.cmbVychTV.setListIndex((c.basis + 1) % 3);  // the choice below is a change
    p.cmbRocniSpotrebaTV.setListIndex(0);
    // The enabled box first: what it spreads to the other is then overwritten.
    const bool perPersonFirst = p.Number(208).enabled();
    p.Number(perPersonFirst ? 208 : 209).setText(perPersonFirst ? "40" : "3");
    p.Number(perPersonFirst ? 209 : 208).setText(perPersonFirst ? "3" : "40");
    vbf::ui::choose(p.cmbVychTV, c.basis);
    EXPECT_EQ(p.Number(208).enabled(), c.perPersonInput);
    EXPECT_EQ(p.Number(209).enabled(), !c.perPersonInput);
    EXPECT_EQ(p.Caption(71).caption(), c.caption);
    EXPECT_EQ(p.ctl<vbf::Label>("Label81", 25).caption(), c.unit);
    EXPECT_EQ(p.Number(208).text(), c.perPerson);
    EXPECT_EQ(p.Number(209).text(), c.perArea);
    EXPECT_EQ(p.cmbRocniSpotrebaTV.listIndex(), c.annualMethod);
    EXPECT_EQ(p.cmbRocniSpotrebaTV.enabled(), c.annualChoosable);
  }
  // The captions and states come back with the stored record.
  p.GatherFormControls();
  p.ShowFormRecord(0);
  EXPECT_EQ(p.Caption(71).caption(), cases[2].caption);
  EXPECT_FALSE(p.Number(208).enabled());
  EXPECT_FALSE(p.cmbRocniSpotrebaTV.enabled());
  // A list without a choice is laid out as the use per general unit.
  p.cmbVychTV.setListIndex(1);
  p.cmbRocniSpotrebaTV.setListIndex(0);
  p.cmbVychTV.setListIndex(-1);
  EXPECT_EQ(p.Caption(71).caption(), cases[2].caption);
  EXPECT_EQ(p.Number(208).text(), "");
  EXPECT_EQ(p.cmbRocniSpotrebaTV.listIndex(), 1);
  EXPECT_FALSE(p.cmbRocniSpotrebaTV.enabled());
}

// The operating share of forced ventilation is never typed: it is 100 % where a supply or exhaust
// flow is above zero. One value for the whole year fills the months; twelve natural rates give the
// annual mean.
TEST_F(UsageProfilePageTest, VentilationSeriesFollowTheEnteredFlowsAndRates) {
  builder.add<rec::UsageProfileRecordLayout>(Profile("Dílna"));
  auto& p = Open();
  const ProfileQuantity forced = ProfileQuantity::kForcedVentilation;
  p.cmbTypVetrani.setListIndex(1);
  p.cmbMetodaNucVetr.setListIndex(1);  // flows entered in m3/h/m2
  p.chkRovnotlak.setValue(0);          // the exhaust entered on its own
  p.MethodList(forced).setListIndex(0);
  for (int box = 91; box <= 103; ++box) ASSERT_FALSE(p.Number(box).enabled()) << box;
  struct Year { const char *supply, *exhaust, *share; };
  for (const Year c : {Year{"0", "0", "0,0"}, Year{"0", "5", "100,0"}, Year{"2", "0", "100,0"}}) {
    SCOPED_TRACE(std::string(c.supply) + "/" + c.exhaust);
    p.Number(64).setText(c.supply);
    p.Number(78).setText(c.exhaust);
    EXPECT_EQ(p.Number(91).text(), c.share);
    EXPECT_EQ(p.Number(103).text(), c.share);
    EXPECT_EQ(p.Number(65).text(), c.supply);
    EXPECT_EQ(p.Number(90).text(), c.exhaust);
  }
  // Twelve values: eight months with a flow.
  p.MethodList(forced).setListIndex(1);
  for (int m = 1; m <= 12; ++m) {
    p.Number(64 + m).setText(m <= 4 ? "1,5" : "0");
    p.Number(78 + m).setText(m >= 9 ? "0" : m > 4 ? "1" : "0");
  }
  EXPECT_EQ(p.Number(92).text(), "100,0");
  EXPECT_EQ(p.Number(97).text(), "100,0");
  EXPECT_EQ(p.Number(100).text(), "0,0");
  EXPECT_EQ(p.Number(91).text(), "66,7");
  // Balanced ventilation: the exhaust is the supply (May to August lose their exhaust-only flow), also
  // after the supply was edited.
  p.chkRovnotlak.setValue(1);
  EXPECT_EQ(p.Number(97).text(), "0,0");
  p.Number(70).setText("2,5");
  EXPECT_EQ(p.Number(84).text(), "2,5");
  EXPECT_EQ(p.Number(97).text(), "100,0");
  EXPECT_EQ(p.Number(91).text(), "41,7");
  ASSERT_TRUE(p.unload());
  EXPECT_FLOAT_EQ(Profiles()[0].f32("ForcedVentilation.MonthlyOperation", 0), 41.7f);
  EXPECT_FLOAT_EQ(Profiles()[0].f32("ForcedVentilation.MonthlyOperation", 9), 0.0f);  // September
  EXPECT_FLOAT_EQ(Profiles()[0].f32("ForcedVentilation.MonthlyExhaust", 6), 2.5f);
}

// An input type without a selection (a stored type out of range) leaves the forced-ventilation inputs
// as the last type laid them out; balanced ventilation keeps the exhaust out of input.
TEST_F(UsageProfilePageTest, ForcedVentilationWithoutInputTypeKeepsItsInputs) {
  builder.add<rec::UsageProfileRecordLayout>(Profile("Dílna"));
  auto& p = Open();
  const ProfileQuantity forced = ProfileQuantity::kForcedVentilation;
  p.cmbTypVetrani.setListIndex(1);
  p.cmbMetodaNucVetr.setListIndex(1);
  p.chkRovnotlak.setValue(0);
  for (const int type : {1, 2}) {
    SCOPED_TRACE(type);
    p.MethodList(forced).setListIndex(type);
    p.MethodList(forced).setListIndex(-1);
    EXPECT_EQ(p.Number(65).enabled(), type == 1);
    EXPECT_EQ(p.Number(79).enabled(), type == 1);
    EXPECT_FALSE(p.Number(64).enabled());
    EXPECT_EQ(p.EditorButton(forced).enabled(), type == 2);
    EXPECT_EQ(p.cmdNucVetrOut_PoHodinach.enabled(), type == 2);
    EXPECT_EQ(p.Caption(62).enabled(), type == 1);
  }
  // Balanced ventilation: the exhaust takes no input under any input type, neither its months (which
  // keep their texts) nor its hourly editor.
  p.chkRovnotlak.setValue(1);
  for (const int type : {1, 2}) {
    SCOPED_TRACE(type);
    p.MethodList(forced).setListIndex(type);
    EXPECT_EQ(p.Number(65).enabled(), type == 1);
    EXPECT_FALSE(p.Number(79).enabled());
    EXPECT_FALSE(p.Caption(36).enabled());
    EXPECT_EQ(p.EditorButton(forced).enabled(), type == 2);
    EXPECT_FALSE(p.cmdNucVetrOut_PoHodinach.enabled());
  }
  ASSERT_TRUE(p.unload());
}

// The presence, the gains, the lighting, the moisture and the hot water without a selection keep their
// inputs as the last input type laid them out (for the lighting both the day and the night series).
TEST_F(UsageProfilePageTest, PresenceWithoutInputTypeKeepsItsInputs) {
  builder.add<rec::UsageProfileRecordLayout>(Profile("Dílna"));
  auto& p = Open();
  // The gains of persons and the moisture are typed in, not derived from the presence.
  p.cmbMetodaZiskyOsoby.setListIndex(1);
  p.cmbMetodaVlhkost.setListIndex(1);
  for (const auto& [q, annual] :
       {std::pair{ProfileQuantity::kOccupancy, 8}, std::pair{ProfileQuantity::kLighting, 156},
        std::pair{ProfileQuantity::kLighting, 169}, std::pair{ProfileQuantity::kPersonGains, 104},
        std::pair{ProfileQuantity::kApplianceGains, 130}, std::pair{ProfileQuantity::kMoistureProduction, 182},
        std::pair{ProfileQuantity::kHotWater, 210}})
    for (const int type : {0, 1, 2}) {
      SCOPED_TRACE(testing::Message() << annual << " " << type);
      p.MethodList(q).setListIndex(type);
      p.MethodList(q).setListIndex(-1);
      EXPECT_EQ(p.Number(annual).enabled(), type == 0);
      EXPECT_EQ(p.Number(annual + 1).enabled(), type == 1);
      EXPECT_EQ(p.Number(annual + 12).enabled(), type == 1);
      EXPECT_EQ(p.EditorButton(q).enabled(), type == 2);
    }
  ASSERT_TRUE(p.unload());
}

// The gains of persons and the moisture without a method (a stored method beyond the list) keep the
// tab as the last method left it: the input type list, its inputs and the warning of a method that
// needs the floor area per person.
TEST_F(UsageProfilePageTest, GainsAndMoistureWithoutMethodKeepTheirTab) {
  builder.add<rec::UsageProfileRecordLayout>(Profile("Dílna"));
  auto& p = Open();
  p.Number(0).setText("");
  for (const auto& [q, method, annual] : {std::tuple{ProfileQuantity::kPersonGains, &p.cmbMetodaZiskyOsoby, 104},
                                          std::tuple{ProfileQuantity::kMoistureProduction, &p.cmbMetodaVlhkost, 182}})
    for (const int chosen : {0, 1}) {
      SCOPED_TRACE(testing::Message() << annual << " " << chosen);
      method->setListIndex(chosen);
      p.MethodList(q).setListIndex(0);
      const vbf::Color back = method->backColor();
      method->setListIndex(-1);
      EXPECT_EQ(p.MethodList(q).enabled(), chosen == 1);
      EXPECT_EQ(p.Number(annual).enabled(), chosen == 1);
      EXPECT_EQ(method->backColor(), back);
      EXPECT_EQ(method->backColor() == vbf::Color{0x8080FFu}, chosen == 0);
    }
  p.Number(0).setText("20");
  ASSERT_TRUE(p.unload());
}

// Both ventilations without a method (a stored method beyond the list) keep the tab as the last method
// left it: the input type list and its inputs, the balanced switch, the rates between which a rate
// from presence is interpolated, and the warning with the tab's mark of a method that needs the floor
// area per person.
TEST_F(UsageProfilePageTest, VentilationWithoutMethodKeepsItsTab) {
  builder.add<rec::UsageProfileRecordLayout>(Profile("Dílna"));
  auto& p = Open();
  p.Number(0).setText("");
  p.cmbTypVetrani.setListIndex(1);
  for (const int chosen : {0, 1}) {
    SCOPED_TRACE(chosen);
    p.cmbMetodaNucVetr.setListIndex(chosen);
    p.MethodList(ProfileQuantity::kForcedVentilation).setListIndex(0);
    p.cmbMetodaPrirozVetr.setListIndex(chosen);
    p.MethodList(ProfileQuantity::kNaturalVentilation).setListIndex(0);
    const vbf::Color back = p.cmbMetodaNucVetr.backColor();
    const profiles::TabIcon mark = p.QuantityIconShown(3);
    const std::string supply = p.Number(64).text();
    p.cmbMetodaNucVetr.setListIndex(-1);
    p.cmbMetodaPrirozVetr.setListIndex(-1);
    EXPECT_EQ(p.MethodList(ProfileQuantity::kForcedVentilation).enabled(), chosen == 1);
    EXPECT_EQ(p.Number(64).enabled(), chosen == 1);
    EXPECT_EQ(p.Number(64).text(), supply);
    EXPECT_EQ(p.chkRovnotlak.enabled(), chosen == 1);
    EXPECT_EQ(p.cmbMetodaNucVetr.backColor(), back);
    EXPECT_EQ(back == vbf::Color{0x8080FFu}, chosen == 0);
    EXPECT_EQ(p.QuantityIconShown(3), mark);
    EXPECT_EQ(p.MethodList(ProfileQuantity::kNaturalVentilation).enabled(), chosen == 1);
    EXPECT_EQ(p.Number(49).enabled(), chosen == 1);
    EXPECT_EQ(p.Number(62).enabled(), chosen == 0);
  }
  p.Number(0).setText("20");
  ASSERT_TRUE(p.unload());
}

// The forced-ventilation method decides whether a flow is a share of the nominal flow: as a share it
// ends at 100 % and is not flagged, as a volume flow it stays and is flagged.
TEST_F(UsageProfilePageTest, AFlowAboveTheNominalIsCappedOnlyWhileEnteredAsAShare) {
  builder.add<rec::UsageProfileRecordLayout>(Profile("Kancelář"));
  auto& p = Open();
  p.cmbTypVetrani.setListIndex(1);
  const struct {
    int method;
    const char* left;
    bool marked;
  } cases[] = {{2, "100", false}, {1, "150,0", true}, {2, "100", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.method);
    p.cmbMetodaNucVetr.setListIndex(c.method);
    p.chkRovnotlak.setValue(0);
    p.MethodList(ProfileQuantity::kForcedVentilation).setListIndex(0);
    for (int box : {64, 78}) {
      SCOPED_TRACE(box);
      ASSERT_TRUE(p.Number(box).enabled());
      const int beeps = host.beeps();
      p.Number(box).setText("150");
      p.NumberBoxLeft(box);
      EXPECT_EQ(p.Number(box).text(), c.left);
      EXPECT_EQ(host.beeps() - beeps, 1);
      EXPECT_EQ(p.Marker(box).visible(), c.marked);
    }
  }
  ASSERT_TRUE(p.unload());
}

// Flows and shares of the nominal flow do not convert: a change of the unit starts the supply and the
// exhaust again, boxes and hourly courses alike; a change that keeps the unit keeps the values, and a
// stored profile shows its own values under its method.
TEST_F(UsageProfilePageTest, ChangingTheUnitOfTheForcedFlowsStartsThemAgain) {
  auto stored = Profile("Kancelář");
  stored.set_u8("ForcedVentilation.FlowMethod", 2);
  stored.set_u8("ForcedVentilation.Balanced", 0);
  rec::set_profile_single(stored, profiles::SeriesOf(64)->field, 40.0f, 0);
  builder.add<rec::UsageProfileRecordLayout>(stored);
  auto& p = Open();
  EXPECT_EQ(p.ctl<vbf::Label>("Label81", 12).caption(), "%");
  EXPECT_EQ(p.Number(64).text(), "40,0");
  p.cmbTypVetrani.setListIndex(1);
  p.Number(0).setText("20");  // floor space per person, for the flows from presence
  p.Number(3).setText("25");
  const ProfileQuantity forced = ProfileQuantity::kForcedVentilation;
  const struct {
    int method;
    const char *flow, *cell, *operation;  // nullptr: not this case's concern
  } cases[] = {
      {1, "0,000", "0", "0,00"},         // shares to flows: the operating time stops too
      {2, "100,00", "100", nullptr},     // flows to shares: the full nominal flow (shares in %)
      {2, "100,00", "100", nullptr},     // the same method again converts nothing
      {0, "0,875", nullptr, "100,00"},   // shares to flows from presence: 25 / 20 at 70 % presence
      {1, "0,875", nullptr, "100,00"},   // flows stay flows
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.method);
    p.cmbMetodaNucVetr.setListIndex(c.method);
    if (c.method == 2) {
      p.chkRovnotlak.setValue(0);
      p.MethodList(forced).setListIndex(0);
    }
    for (int box : {64, 70, 76, 78, 84, 90}) EXPECT_EQ(p.Number(box).text(), c.flow) << box;
    if (c.operation != nullptr) EXPECT_EQ(p.Number(91).text(), c.operation);
    if (c.cell == nullptr) continue;
    const vbf::Grid& grid = p.CourseGrid(forced);
    for (int row : {1, 5, 6, 10})
      for (int column : {1, 13, 25}) EXPECT_EQ(grid.textMatrix(row, column), c.cell) << row << "/" << column;
  }
  // Back to shares with hourly entry: the courses handed to the store are the ones shown.
  p.cmbMetodaNucVetr.setListIndex(2);
  p.chkRovnotlak.setValue(0);
  ASSERT_TRUE(p.unload());
  const auto courses = main_hourly::ReadProfileSchedules(Profiles()[0]);
  EXPECT_FLOAT_EQ(courses[forced].profiles.at(DayType::kWorkday, 12), 100.0f);
  EXPECT_FLOAT_EQ(courses.exhaust.at(static_cast<DayType>(5), 24), 100.0f);
  EXPECT_FLOAT_EQ(rec::profile_single(Profiles()[0], profiles::SeriesOf(78)->field, 6), 100.0f);
}

// A method from the presence of persons locks its quantity to the presence's input type (forced
// ventilation also to balanced flows, without touching the natural rate outside operation); direct
// entry afterwards starts from the derived values, unlocks the inputs of that type and derives the
// time shares anew by its own rule.
TEST_F(UsageProfilePageTest, DirectEntryAfterTheMethodFromPresenceStartsFromTheDerivedValues) {
  auto r = Profile("Kancelář");
  r.set_u8("Occupancy.Method", 1);
  r.set_f32("FloorAreaPerPerson", 20);
  r.set_f32("FreshAirPerPerson", 25);
  r.set_f32("VapourPerPerson", 60);
  for (std::size_t m = 1; m <= 12; ++m) r.set_f32("Occupancy.Monthly", m >= 5 && m <= 11 ? 50.0f : 0.0f, m);
  r.set_u8("VentilationType", 1);
  r.set_u8("ForcedVentilation.FlowMethod", 2);
  r.set_u8("ForcedVentilation.Balanced", 0);
  r.set_u8("MoistureProduction.ProductionMethod", 1);
  builder.add<rec::UsageProfileRecordLayout>(r);
  auto& p = Open();
  const ProfileQuantity forced = ProfileQuantity::kForcedVentilation, moisture = ProfileQuantity::kMoistureProduction;
  ASSERT_EQ(p.chkRovnotlak.value(), 0);
  p.Number(77).setText("0,2");
  const bool outsideEnabled = p.Number(77).enabled();

  p.cmbMetodaNucVetr.setListIndex(0);
  p.cmbMetodaVlhkost.setListIndex(0);
  EXPECT_EQ(p.chkRovnotlak.value(), 1);
  EXPECT_FALSE(p.chkRovnotlak.enabled());
  EXPECT_EQ(p.Caption(65).caption(), "Průměrný tok větracího vzduchu:");
  for (ProfileQuantity q : {forced, moisture}) {
    EXPECT_EQ(p.MethodList(q).listIndex(), 1);  // the presence's monthly values
    EXPECT_FALSE(p.MethodList(q).enabled());
    EXPECT_FALSE(p.EditorButton(q).enabled());
  }
  for (int box = 64; box <= 103; ++box)
    if (box != 77) EXPECT_FALSE(p.Number(box).enabled()) << box;
  for (int box = 182; box <= 207; ++box) EXPECT_FALSE(p.Number(box).enabled()) << box;
  EXPECT_EQ(p.Number(77).text(), "0,2");
  EXPECT_EQ(p.Number(77).enabled(), outsideEnabled);
  EXPECT_EQ(p.Number(69).text(), "0,625");  // May: 25 / 20 at 50 %
  EXPECT_EQ(p.Number(83).text(), "0,625");
  EXPECT_EQ(p.Number(187).text(), "1,5");  // May: 60 / 20 at 50 %
  const std::string forcedYear = p.Number(64).text(), moistureYear = p.Number(182).text();

  p.cmbMetodaNucVetr.setListIndex(1);
  p.cmbMetodaVlhkost.setListIndex(1);
  EXPECT_EQ(p.chkRovnotlak.value(), 1);
  EXPECT_TRUE(p.chkRovnotlak.enabled());
  for (ProfileQuantity q : {forced, moisture}) {
    EXPECT_EQ(p.MethodList(q).listIndex(), 1);
    EXPECT_TRUE(p.MethodList(q).enabled());
  }
  for (int box : {69, 187}) EXPECT_TRUE(p.Number(box).enabled()) << box;
  EXPECT_EQ(p.Number(69).text(), "0,625");
  EXPECT_EQ(p.Number(187).text(), "1,5");
  EXPECT_EQ(p.Number(64).text(), forcedYear);
  EXPECT_EQ(p.Number(182).text(), moistureYear);
  EXPECT_EQ(p.Number(200).text(), "100,0");  // May
  EXPECT_EQ(p.Number(196).text(), "0,0");    // January
  EXPECT_EQ(p.Number(195).text(), "58,3");
  EXPECT_FALSE(p.Number(195).enabled());
  // The balance, still ticked, can be taken off again: the exhaust then takes input of its own.
  vbf::ui::chooseTab(p.SSTab1, 3);
  vbf::ui::click(p.chkRovnotlak);
  EXPECT_EQ(p.chkRovnotlak.value(), 0);
  EXPECT_TRUE(p.Number(83).enabled());
  ASSERT_TRUE(p.unload());
  EXPECT_EQ(Profiles()[0].u8("ForcedVentilation.FlowMethod"), 1);
  EXPECT_FLOAT_EQ(Profiles()[0].f32("ForcedVentilation.MonthlySupply", 5), 0.625f);
}

TEST_F(UsageProfilePageTest, NaturalVentilationMonthsAndTheirAnnualMean) {
  builder.add<rec::UsageProfileRecordLayout>(Profile("Byt"));
  auto& p = Open();
  const ProfileQuantity natural = ProfileQuantity::kNaturalVentilation;
  p.cmbTypVetrani.setListIndex(0);
  p.cmbMetodaPrirozVetr.setListIndex(1);  // rates entered directly
  p.MethodList(natural).setListIndex(1);
  for (int m = 1; m <= 12; ++m) p.Number(49 + m).setText(std::to_string(m));
  EXPECT_EQ(p.Number(49).text(), "6,5");
  p.MethodList(natural).setListIndex(0);
  p.Number(49).setText("0,75");
  EXPECT_EQ(p.Number(50).text(), "0,75");
  EXPECT_EQ(p.Number(61).text(), "0,75");
}

// A rate from the presence of persons takes the presence's input type and locks the entry list, the
// annual and monthly rates and their captions; back to entered rates, the list and the fields follow
// the type it shows again, and the rates without persons and at full occupancy keep their values.
TEST_F(UsageProfilePageTest, NaturalVentilationFromPresenceLocksTheEnteredRates) {
  builder.add<rec::UsageProfileRecordLayout>(Profile("Byt"));
  auto& p = Open();
  const ProfileQuantity natural = ProfileQuantity::kNaturalVentilation;
  p.cmbTypVetrani.setListIndex(0);
  p.cmbMetodaPrirozVetr.setListIndex(1);
  p.MethodList(natural).setListIndex(0);
  p.Number(49).setText("0,75");
  p.MethodList(ProfileQuantity::kOccupancy).setListIndex(1);
  for (int m = 1; m <= 12; ++m) p.Number(8 + m).setText(std::to_string(m * 5));
  p.Number(62).setText("0,1");
  p.Number(63).setText("1,1");
  p.cmbMetodaPrirozVetr.setListIndex(0);
  EXPECT_EQ(p.MethodList(natural).listIndex(), 1);
  EXPECT_FALSE(p.MethodList(natural).enabled());
  EXPECT_FALSE(p.ctl<vbf::Shape>("Shape5", 6).visible());
  for (int b = 49; b <= 61; ++b) EXPECT_FALSE(p.Number(b).enabled()) << b;
  for (int l : {31, 34, 32}) EXPECT_FALSE(p.Caption(l).enabled()) << l;
  EXPECT_FALSE(p.ctl<vbf::Label>("Label81", 9).enabled());
  for (int k = 0; k < 12; ++k) EXPECT_FALSE(p.ctl<vbf::Label>("Label91", k).enabled()) << k;
  EXPECT_FALSE(p.EditorButton(natural).enabled());
  EXPECT_EQ(p.Number(50).text(), "0,15");
  EXPECT_EQ(p.Number(61).text(), "0,7");
  p.cmbMetodaPrirozVetr.setListIndex(1);
  EXPECT_EQ(p.MethodList(natural).listIndex(), 1);
  EXPECT_TRUE(p.MethodList(natural).enabled());
  EXPECT_TRUE(p.ctl<vbf::Shape>("Shape5", 6).visible());
  EXPECT_FALSE(p.Number(49).enabled());
  EXPECT_FALSE(p.Caption(31).enabled());
  EXPECT_FALSE(p.ctl<vbf::Label>("Label81", 9).enabled());
  EXPECT_TRUE(p.Caption(34).enabled());
  for (int b = 50; b <= 61; ++b) EXPECT_TRUE(p.Number(b).enabled()) << b;
  for (int k = 0; k < 12; ++k) EXPECT_TRUE(p.ctl<vbf::Label>("Label91", k).enabled()) << k;
  EXPECT_EQ(p.Number(62).text(), "0,1");
  EXPECT_FALSE(p.Number(62).enabled());
  EXPECT_FALSE(p.ctl<vbf::Label>("Label81", 15).enabled());
  p.MethodList(natural).setListIndex(0);
  EXPECT_TRUE(p.Number(49).enabled());
  EXPECT_TRUE(p.Caption(31).enabled());
  EXPECT_TRUE(p.ctl<vbf::Label>("Label81", 9).enabled());
  EXPECT_FALSE(p.Caption(34).enabled());
  for (int k = 0; k < 12; ++k) EXPECT_FALSE(p.ctl<vbf::Label>("Label91", k).enabled()) << k;
  p.Number(49).setText("0,7");
  EXPECT_EQ(p.Number(55).text(), "0,7");
  p.MethodList(natural).setListIndex(2);
  EXPECT_FALSE(p.Number(49).enabled());
  EXPECT_TRUE(p.EditorButton(natural).enabled());
  EXPECT_FALSE(p.Caption(31).enabled());
  EXPECT_FALSE(p.Caption(34).enabled());
}

// The set-point tabs follow the entry method: design captions for entered values, average captions
// for hourly courses, and a space without heating or cooling has its inputs covered while their
// values stay and are stored.
TEST_F(UsageProfilePageTest, SetpointTabsFollowTheEntryMethodAndAreCoveredWithoutEntry) {
  builder.add<rec::UsageProfileRecordLayout>(Profile("Sklad"));
  auto& p = Open();
  struct Case {
    ProfileQuantity q;
    vbf::Frame* cover;
    int annualLabel, monthsLabel, box;
    const char *design, *annualOfMonths, *designMonths, *average, *averageMonths;
  };
  const Case cases[] = {
      {ProfileQuantity::kHeatingSetpoint, &p.pnlTiVyt, 27, 24, 21, "Návrhová vnitřní teplota pro režim vytápění:",
       "Návrhová vnitřní teplota pro režim vytápění:", "Měsíční návrhové vnitřní teploty pro režim vytápění ve °C:",
       "Prům. roční vnitřní teplota pro režim vytápění:",
       "Průměrné měsíční vnitřní teploty pro režim vytápění ve °C:"},
      {ProfileQuantity::kCoolingSetpoint, &p.pnlTiChlaz, 26, 28, 35, "Návrhová vnitřní teplota pro režim chlazení:",
       "Návrhová vnitřní teplota pro režim chlazení:", "Měsíční návrhové vnitřní teploty pro režim chlazení ve °C:",
       "Prům. roční vnitřní teplota pro režim chlazení:",
       "Průměrné měsíční vnitřní teploty pro režim chlazení ve °C:"},
      // Twelve humidity limits are averaged for the annual caption.
      {ProfileQuantity::kMinHumidity, &p.pnlRHPlus, 76, 77, 223, "Návrh. rel. vlhkost vnitřního vzduchu pro zvlhčování:",
       "Prům. roční požad. min. vlhkost vnitřního vzduchu:",
       "Měsíční návrh. rel. vlhkosti vnitřního vzduchu pro zvlhčování v %:",
       "Prům. roční požad. min. vlhkost vnitřního vzduchu:",
       "Průměrné měsíční požad. min. rel. vlhkosti vnitřního vzduchu v %:"},
      {ProfileQuantity::kMaxHumidity, &p.pnlRHMinus, 79, 80, 236,
       "Návrh. rel. vlhkost vnitřního vzduchu pro odvlhčování:", "Prům. roční požad. max. vlhkost vnitřního vzduchu:",
       "Měsíční návrh. rel. vlhkosti vnitřního vzduchu pro odvlhčování v %:",
       "Prům. roční požad. max. vlhkost vnitřního vzduchu:",
       "Průměrné měsíční požad. max. rel. vlhkosti vnitřního vzduchu v %:"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.box);
    vbf::ComboBox& method = p.MethodList(c.q);
    const profiles::NumberBoxes& series = *profiles::SeriesOf(c.box);
    method.setListIndex(0);
    EXPECT_EQ(p.Caption(c.annualLabel).caption(), c.design);
    EXPECT_TRUE(p.Caption(c.annualLabel).enabled());
    EXPECT_FALSE(p.MonthLabel(series, 0).enabled());
    method.setListIndex(1);
    EXPECT_EQ(p.Caption(c.annualLabel).caption(), c.annualOfMonths);
    EXPECT_EQ(p.Caption(c.monthsLabel).caption(), c.designMonths);
    EXPECT_TRUE(p.Caption(c.monthsLabel).enabled());
    EXPECT_TRUE(p.MonthLabel(series, 11).enabled());
    EXPECT_FALSE(p.Caption(c.annualLabel).enabled());
    EXPECT_FALSE(c.cover->visible());
    method.setListIndex(2);
    EXPECT_EQ(p.Caption(c.annualLabel).caption(), c.average);
    EXPECT_EQ(p.Caption(c.monthsLabel).caption(), c.averageMonths);
    EXPECT_FALSE(p.Caption(c.monthsLabel).enabled());
    method.setListIndex(0);
    p.Number(c.box).setText("19,5");
    method.setListIndex(3);
    EXPECT_TRUE(c.cover->visible());
    EXPECT_FALSE(p.Number(c.box).visible());
    EXPECT_FALSE(p.EditorButton(c.q).visible());
    EXPECT_FALSE(p.MonthLabel(series, 5).visible());
    method.setListIndex(0);
    EXPECT_FALSE(c.cover->visible());
    EXPECT_TRUE(p.Number(c.box).visible());
    EXPECT_EQ(p.Number(c.box).text(), "19,5");
  }
  p.MethodList(ProfileQuantity::kCoolingSetpoint).setListIndex(3);
  ASSERT_TRUE(p.unload());
  EXPECT_EQ(Profiles()[0].u8("CoolingSetpoint.Method"), 3);
  EXPECT_FLOAT_EQ(Profiles()[0].f32("CoolingSetpoint.Monthly", 0), 19.5f);
}

// An entry list is framed exactly while it can be chosen from: a method from the presence of persons
// locks it and takes the frame away, direct entry gives both back; a hot-water use per general unit
// locks the annual-use list and its frame.
TEST_F(UsageProfilePageTest, AnEntryListIsFramedWhileItCanBeChosenFrom) {
  builder.add<rec::UsageProfileRecordLayout>(Profile("Byt"));
  auto& p = Open();
  struct Case { int ventilation; vbf::ComboBox* method; const char* entry; int frame; };
  for (const Case c : {Case{0, &p.cmbMetodaPrirozVetr, "cmbPrirozVetr", 6}, Case{1, &p.cmbMetodaNucVetr, "cmbNucVetr", 8},
                       Case{0, &p.cmbMetodaZiskyOsoby, "cmbZiskyOsoby", 10}, Case{0, &p.cmbMetodaVlhkost, "cmbVlhkost", 15}}) {
    SCOPED_TRACE(c.frame);
    p.cmbTypVetrani.setListIndex(c.ventilation);
    for (const int method : {0, 1, 0}) {
      c.method->setListIndex(method);
      EXPECT_EQ(p.ctl<vbf::ComboBox>(c.entry).enabled(), method == 1);
      EXPECT_EQ(p.ctl<vbf::Shape>("Shape5", c.frame).visible(), method == 1);
    }
  }
  for (const int basis : {2, 0, 2, 1}) {
    p.cmbVychTV.setListIndex(basis);
    EXPECT_EQ(p.ctl<vbf::Shape>("Shape5", 13).visible(), basis != 2) << basis;
  }
  ASSERT_TRUE(p.unload());
}

TEST_F(UsageProfilePageTest, ANewInputTypeCarriesTheValuesOnAsItsEntryDemands) {
  builder.add<rec::UsageProfileRecordLayout>(Profile("Byt"));
  auto& p = Open();
  p.cmbMetodaZiskyOsoby.setListIndex(1);
  p.cmbMetodaVlhkost.setListIndex(1);
  // One value for the whole year: the months take the annual text as it stands, a time share is 100 %
  // where the value is above zero; the share is never entered.
  struct YearCase { ProfileQuantity q; int annual; const char* typed; int share; const char* shareText; };
  for (const YearCase c : {YearCase{ProfileQuantity::kOccupancy, 8, "30", -1, ""},
                           YearCase{ProfileQuantity::kHeatingSetpoint, 21, "20,5", -1, ""},
                           YearCase{ProfileQuantity::kMinHumidity, 223, "", -1, ""},
                           YearCase{ProfileQuantity::kLighting, 169, "7,25", -1, ""},
                           YearCase{ProfileQuantity::kHotWater, 210, "4", -1, ""},
                           YearCase{ProfileQuantity::kMoistureProduction, 182, "2,5", 195, "100,0"},
                           YearCase{ProfileQuantity::kApplianceGains, 130, "0", 143, "0,0"}}) {
    SCOPED_TRACE(c.annual);
    p.MethodList(c.q).setListIndex(1);
    for (int m = 1; m <= 12; ++m) p.Number(c.annual + m).setText(std::to_string(m));
    p.Number(c.annual).setText(c.typed);  // disabled: nothing follows yet
    p.MethodList(c.q).setListIndex(0);
    for (int m : {1, 7, 12}) EXPECT_EQ(p.Number(c.annual + m).text(), c.typed) << m;
    if (c.share < 0) continue;
    EXPECT_FALSE(p.Number(c.share).enabled());
    for (int m : {0, 1, 12}) EXPECT_EQ(p.Number(c.share + m).text(), c.shareText) << m;
  }
  EXPECT_EQ(p.Number(21).text(), "20,5");
  // Twelve values: time shares per month and their mean; the lighting and hot water take the mean of
  // the months for the year, a set point keeps its annual text.
  for (int m = 1; m <= 12; ++m) {
    p.Number(182 + m).setText(m >= 5 && m <= 11 ? "3" : "0");
    p.Number(156 + m).setText(m <= 6 ? "60" : "30");
    p.Number(210 + m).setText(m <= 6 ? "2" : "1");
  }
  for (ProfileQuantity q : {ProfileQuantity::kMoistureProduction, ProfileQuantity::kLighting, ProfileQuantity::kHotWater,
                            ProfileQuantity::kHeatingSetpoint})
    p.MethodList(q).setListIndex(1);
  EXPECT_EQ(p.Number(195).text(), "58,3");
  EXPECT_EQ(p.Number(200).text(), "100,0");  // May
  EXPECT_EQ(p.Number(196).text(), "0,0");
  EXPECT_FALSE(p.Number(196).enabled());
  EXPECT_EQ(p.Number(156).text(), "45,0");
  EXPECT_EQ(p.Number(210).text(), "1,5");
  EXPECT_EQ(p.Number(21).text(), "20,5");
  // The hourly button of a set point or humidity limit is there only for hourly courses.
  for (int method : {0, 1, 2, 3}) {
    p.MethodList(ProfileQuantity::kMaxHumidity).setListIndex(method);
    EXPECT_EQ(p.EditorButton(ProfileQuantity::kMaxHumidity).visible(), method == 2) << method;
  }
  // The annual hot-water use is the page's box only while the page computes it.
  for (int annualMethod : {1, 0}) {
    p.cmbRocniSpotrebaTV.setListIndex(annualMethod);
    EXPECT_EQ(p.Number(48).visible(), annualMethod == 0) << annualMethod;
    EXPECT_EQ(p.ctl<vbf::Shape>("Shape3").visible(), annualMethod == 1) << annualMethod;
  }
  // The natural rates without persons and at full occupancy take input only for a rate from the
  // presence of persons, and keep their values otherwise; the entry list and its caption the reverse.
  p.cmbMetodaPrirozVetr.setListIndex(0);
  p.Number(62).setText("0,1");
  for (int method : {1, 0}) {
    p.cmbMetodaPrirozVetr.setListIndex(method);
    for (int box : {62, 63}) EXPECT_EQ(p.Number(box).enabled(), method == 0) << box;
    EXPECT_EQ(p.Caption(47).enabled(), method == 0);
    EXPECT_EQ(p.Caption(32).enabled(), method == 1);
    EXPECT_EQ(p.MethodList(ProfileQuantity::kNaturalVentilation).enabled(), method == 1);
    EXPECT_EQ(p.Number(62).text(), "0,1");
  }
  ASSERT_TRUE(p.unload());
  EXPECT_FLOAT_EQ(Profiles()[0].f32("MoistureProduction.MonthlyTimeShare", 0), 58.3f);
  EXPECT_FLOAT_EQ(Profiles()[0].f32("HeatingSetpoint.Monthly", 5), 20.5f);
}
// The day and night shares of the required illuminance share one input type: twelve values give both
// annual means, one value copies both annual shares into their months.
TEST_F(UsageProfilePageTest, LightingDayAndNightSharesFollowTheirInputTypeTogether) {
  builder.add<rec::UsageProfileRecordLayout>(Profile("Byt"));
  auto& p = Open();
  const ProfileQuantity lighting = ProfileQuantity::kLighting;
  // Months written while one value is entered (disabled: nothing follows) are what twelve values start from.
  p.MethodList(lighting).setListIndex(0);
  for (int m = 1; m <= 12; ++m) {
    p.Number(156 + m).setText(m == 1 ? "100" : "0");
    p.Number(169 + m).setText("");
  }
  p.MethodList(lighting).setListIndex(1);
  EXPECT_EQ(p.Number(156).text(), "8,33");
  EXPECT_EQ(p.Number(169).text(), "0,0");
  for (int annual : {156, 169}) {
    EXPECT_FALSE(p.Number(annual).enabled()) << annual;
    EXPECT_TRUE(p.Number(annual + 6).enabled()) << annual;
  }
  p.MethodList(lighting).setListIndex(0);
  for (int annual : {156, 169}) {
    EXPECT_TRUE(p.Number(annual).enabled()) << annual;
    for (int m : {1, 6, 12}) {
      EXPECT_EQ(p.Number(annual + m).text(), p.Number(annual).text()) << annual + m;
      EXPECT_FALSE(p.Number(annual + m).enabled()) << annual + m;
    }
  }
  EXPECT_EQ(p.Number(157).text(), "8,33");
  ASSERT_TRUE(p.unload());
}


TEST_F(UsageProfilePageTest, ForcedVentilationNamesItsFlowsByTheMethodAndTheBalance) {
  builder.add<rec::UsageProfileRecordLayout>(Profile("Kancelář"));
  auto& p = Open();
  p.cmbTypVetrani.setListIndex(1);
  const struct {
    int method;
    bool balanced;
    const char *supply, *supplyMonths, *supplyButton, *exhaust, *unit, *firstTab;
  } cases[] = {
      {1, false, "Průměrný tok přiváděného vzduchu:", "Průměrné měsíční toky přiváděného vzduchu v m3/h/m2:",
       "Zadání objem. toku přiváděného vzduchu po hodinách", "Průměrný tok odváděného vzduchu:", "m3/h/m2",
       "Přívod v době provozu"},
      {1, true, "Průměrný tok větracího vzduchu:", "Průměrné měsíční toky větracího vzduchu v m3/h/m2:",
       "Zadání objem. toku větracího vzduchu po hodinách", "Průměrný tok odváděného vzduchu:", "m3/h/m2",
       "Přívod a odvod v době provozu"},
      {2, true, "Průměrný podíl z jmenovitého průtoku:", "Průměrné měsíční podíly z jmenovitého průtoku v %:",
       "Zadání podílu z jmenovitého průtoku po hodinách", "Průměrný podíl z jmenovitého průtoku:", "%",
       "Přívod a odvod v době provozu"},
      {2, false, "Průměrný podíl z jmenovitého průtoku:", "Průměrné měsíční podíly z jmenovitého průtoku v %:",
       "Zadání podílu z jmenovitého průtoku po hodinách", "Průměrný podíl z jmenovitého průtoku:", "%",
       "Přívod v době provozu"},
      // Derived from the presence of persons: always balanced.
      {0, false, "Průměrný tok větracího vzduchu:", "Průměrné měsíční toky větracího vzduchu v m3/h/m2:",
       "Zadání objem. toku větracího vzduchu po hodinách", "Průměrný tok odváděného vzduchu:", "m3/h/m2",
       "Přívod a odvod v době provozu"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.method) + (c.balanced ? " balanced" : ""));
    p.cmbMetodaNucVetr.setListIndex(c.method);
    if (c.method != 0) p.chkRovnotlak.setValue(c.balanced ? 1 : 0);
    EXPECT_EQ(p.Caption(65).caption(), c.supply);
    EXPECT_EQ(p.Caption(62).caption(), c.supplyMonths);
    EXPECT_EQ(p.EditorButton(ProfileQuantity::kForcedVentilation).caption(), c.supplyButton);
    EXPECT_EQ(p.Caption(35).caption(), c.exhaust);
    EXPECT_EQ(p.ctl<vbf::Label>("Label81", 12).caption(), c.unit);
    EXPECT_EQ(p.ctl<vbf::Label>("Label81", 13).caption(), c.unit);
    EXPECT_EQ(p.SSTab3.tabCaption(0), c.firstTab);
    const bool balanced = c.balanced || c.method == 0;
    EXPECT_EQ(p.SSTab3.tabVisible(1), !balanced);
    EXPECT_EQ(p.SSTab3.tabEnabled(1), !balanced);
    EXPECT_EQ(p.SSTab3.tabCaption(1), balanced ? "" : "Odvod v době provozu");
    EXPECT_EQ(p.SSTab3.tabCaption(2), "Provozní doba");
    // The exhaust tab of balanced ventilation is refused: the previous sub-tab stays current.
    p.SSTab3.setTab(2);
    p.SSTab3.setTab(1);
    EXPECT_EQ(p.SSTab3.tab(), balanced ? 2 : 1);
    p.SSTab3.setTab(0);
    // The field help follows the unit.
    EXPECT_EQ(p.Number(78).tag(), c.method == 2 ? "678" : "677");
    EXPECT_EQ(p.Number(70).tag(), c.method == 2 ? "680" : "673");
    // The exhaust's captions are as open as its boxes.
    EXPECT_EQ(p.Caption(35).enabled(), p.Number(78).enabled());
    EXPECT_EQ(p.Caption(36).enabled(), p.Number(79).enabled());
  }
  // Each series lies on its own tab of the inner tab control.
  EXPECT_EQ(p.Number(64).container(), &p.SSTab3);
  EXPECT_EQ(p.Number(90).tabPage(), 1);
  EXPECT_EQ(p.Number(103).tabPage(), 2);
  EXPECT_EQ(p.cmdNucVetrOut_PoHodinach.tabPage(), 1);
  EXPECT_EQ(p.Number(117).container(), &p.SSTab4);
  EXPECT_EQ(p.Number(169).container(), &p.SSTab6);
  EXPECT_EQ(p.Number(169).tabPage(), 1);
  ASSERT_TRUE(p.unload());
}

// The lists' positions are the codes the profile stores: every list holds its entries in code order,
// and the setup leaves the selections a new window starts with (three method lists without one).
TEST_F(UsageProfilePageTest, ChoiceListsHoldTheirCodesInOrderAndTheSetupsSelections) {
  builder.write();
  UsageProfileContext context;
  context.taskBase = builder.base();
  context.suffixes = &suffixes;
  frmFilebox32 fresh(rt, services, context);  // set up, no record shown yet
  const std::vector<std::string> modes{"1 hodnota platná po celý rok", "12 hodnot platných pro jednotlivé měsíce",
                                       "detailní hodinové průběhy"};
  const auto withNoEntry = [&modes](const char* none) {
    auto entries = modes;
    entries.emplace_back(none);
    return entries;
  };
  const std::vector<std::string> fromPresence{"výpočet na základě přítomnosti osob", "přímé zadání hodnot"};
  const struct {
    const char* list;
    std::vector<std::string> entries;
    int selected;
  } lists[] = {
      {"cmbPritomnost", modes, 0},
      {"cmbTiVyt", withNoEntry("bez zadání (prostor bez vytápění)"), 0},
      {"cmbTiChlaz", withNoEntry("bez zadání (prostor bez chlazení)"), 0},
      {"cmbTypVetrani", {"přirozené větrání", "nucené a kombinované větrání"}, 0},
      {"cmbMetodaPrirozVetr", fromPresence, 0},
      {"cmbPrirozVetr", modes, 0},
      {"cmbMetodaNucVetr",
       {"výpočet na základě přítomnosti osob", "přímé zadání hodnot v m3/h/m2",
        "přímé zadání podílu z jmenovitého průtoku v %"},
       -1},
      {"cmbNucVetr", modes, 0},
      {"cmbMetodaZiskyOsoby", fromPresence, -1},
      {"cmbZiskyOsoby", modes, 0},
      {"cmbZiskySpotr", modes, 0},
      {"cmbOsvetleni", modes, 0},
      {"cmbMetodaVlhkost", fromPresence, -1},
      {"cmbVlhkost", modes, 0},
      {"cmbVychTV",
       {"měrná denní spotřeba vztažená na 1 osobu", "měrná denní spotřeba vztažená na 1 m2 podlahové plochy",
        "denní spotřeba vztažená na obecnou měrnou jednotku"},
       0},
      {"cmbRocniSpotrebaTV", {"výpočtem z měrné hodnoty v l/(m2.rok)", "přímým zadáním v podzóně"}, 1},
      {"cmbTV", modes, 0},
      {"cmbMetodaRHPlus", withNoEntry("bez zadání (prostor bez zvlhčování)"), 0},
      {"cmbMetodaRHMinus", withNoEntry("bez zadání (prostor bez odvlhčování)"), 0},
      {"cmbOsvetl",
       {"individuální ovládání svítidel podle přítomnosti osob",
        "centrální ovládání svítidel ve více místnostech najednou bez ohledu na přítomnost osob (např. čas. spínačem)",
        "společné ovládání svítidel na chodbách a v místostech určených k pobytu více osob s plochou nad 30 m2"},
       0},
  };
  for (const auto& l : lists) {
    SCOPED_TRACE(l.list);
    const auto& box = fresh.ctl<vbf::ComboBox>(l.list);
    ASSERT_EQ(box.listCount(), static_cast<int>(l.entries.size()));
    for (std::size_t i = 0; i < l.entries.size(); ++i) EXPECT_EQ(box.list(static_cast<int>(i)), l.entries[i]) << i;
    EXPECT_EQ(box.listIndex(), l.selected);
  }
  // One holiday-use list per quantity in the schedule tabs' order (hot water before humidification),
  // and the atypical courses' 52 weeks and 7 days by number, none ticked.
  for (int k = 0; k < main_hourly::kProfileQuantityCount; ++k) {
    const vbf::ComboBox& use = fresh.cmbAtyp1_Vyuziti[k];
    ASSERT_EQ(use.listCount(), 2);
    EXPECT_EQ(use.list(0), "jen svatky");
    EXPECT_EQ(use.list(1), "i ostatni");
    EXPECT_EQ(use.listIndex(), 0);
  }
  for (const ProfileQuantity q : {ProfileQuantity::kOccupancy, ProfileQuantity::kHotWater, ProfileQuantity::kMaxHumidity}) {
    for (const char* weeks : {"_atyp1", "_atyp2"}) {
      EXPECT_EQ(fresh.ListItem(q, weeks, 52).caption(), "52");
      EXPECT_EQ(fresh.findControl(fresh.ListItem(q, weeks, 52).name(), 53), nullptr);
      EXPECT_EQ(fresh.ListItem(q, weeks, 52).value(), 0);
    }
    for (const char* days : {"_Dny1", "_Dny2"}) {
      EXPECT_EQ(fresh.ListItem(q, days, 7).caption(), "7");
      EXPECT_EQ(fresh.findControl(fresh.ListItem(q, days, 7).name(), 8), nullptr);
      EXPECT_EQ(fresh.ListItem(q, days, 1).value(), 0);
    }
  }
  EXPECT_EQ(fresh.cmbAtyp1_Vyuziti[9].container(), fresh.CourseGrid(ProfileQuantity::kHotWater).container());
  EXPECT_EQ(fresh.cmbAtyp1_Vyuziti[9].tabPage(), fresh.CourseGrid(ProfileQuantity::kHotWater).tabPage());
  EXPECT_EQ(fresh.cmbAtyp1_Vyuziti[10].tabPage(), fresh.CourseGrid(ProfileQuantity::kMinHumidity).tabPage());
}

TEST_F(UsageProfilePageTest, MonthRowsAndNotesCarryTheStringTablesTexts) {
  builder.add<rec::UsageProfileRecordLayout>(Profile("Byt"));
  builder.add_to_zone<rec::SubZoneRecordLayout>(1, SubZoneNaming("Byt"));
  auto& p = Open();
  EXPECT_EQ(p.Caption(11).caption(), "Leden:");
  EXPECT_EQ(p.Caption(22).caption(), "Prosinec:");
  EXPECT_EQ(p.ctl<vbf::Label>("Label90", 12).caption(), "Leden:");
  EXPECT_EQ(p.ctl<vbf::Label>("Label201", 11).caption(), "Prosinec:");
  EXPECT_EQ(p.Caption(8).caption(), "Průměrné měsíční podíly z maximální obsazenosti v %:");
  for (int label : {54, 56}) EXPECT_EQ(p.Caption(label).caption(), "Průměrné měsíční podíly z požadované osvětlenosti v %:");
  for (int label : {55, 57}) EXPECT_EQ(p.Caption(label).caption(), "Průměrný podíl z požadované osvětlenosti:");
  EXPECT_EQ(p.SSTab6.tabCaption(1), "Noční provoz (22-6 h)");
  EXPECT_EQ(p.SSTab7.tabCaption(0), "Produkce vodní páry v době přítomnosti osob");
  // A profile in use says so on the tabs whose entry method it keeps.
  ASSERT_EQ(p.chkUsed.value(), 1);
  // A tab without entry covers its note with its inputs.
  const vbf::Frame* covers[] = {nullptr, &p.pnlTiVyt, &p.pnlTiChlaz, &p.pnlRHPlus, &p.pnlRHMinus};
  for (int note = 1; note <= 4; ++note) {
    EXPECT_EQ(p.Label2[note].visible(), !covers[note]->visible()) << note;
    EXPECT_EQ(p.Label2[note].caption(), "Změny typu zadání jsou omezené - profil je už použit v některé ze zón.");
  }
  ASSERT_TRUE(p.pnlTiChlaz.visible());  // a new profile is not cooled
  ASSERT_FALSE(p.pnlTiVyt.visible());
  p.MethodList(ProfileQuantity::kHeatingSetpoint).setListIndex(1);  // a change between entry methods is allowed
  EXPECT_TRUE(p.Label2[1].visible());
  // The cover takes the tab below the method list, the note included.
  for (int note = 1; note <= 4; ++note) {
    const vbf::Frame& cover = *covers[note];
    const vbf::Label& label = p.Label2[note];
    EXPECT_EQ(cover.tabPage(), label.tabPage());
    EXPECT_LE(cover.top(), label.top());
    EXPECT_GE(cover.top() + cover.height(), label.top() + label.height());
    EXPECT_GE(cover.top() + cover.height(), p.SSTab1.height() - 120);
    EXPECT_GE(cover.top(), p.MethodList(ProfileQuantity::kHeatingSetpoint).top() +
                               p.MethodList(ProfileQuantity::kHeatingSetpoint).height());
  }
  EXPECT_EQ(p.Caption(75).caption(), "Probíhá přepočet hodinových parametrů, prosím čekejte...");
  EXPECT_EQ(p.Label2[54].caption(), "Upravovaný parametr:");
  // The profile list has its caption above it.
  EXPECT_EQ(p.Label23.caption(), "Profily:");
  EXPECT_TRUE(p.Label23.visible());
  EXPECT_LE(p.Label23.top() + p.Label23.height(), p.skeleton().list.top());
  EXPECT_EQ(p.skeleton().mnuPomuckyItem[5].caption(), "Možnosti");
  ASSERT_TRUE(p.unload());
}

// Every text the page is given when it opens, a blank profile shown: captions, tooltips, tab captions,
// the list's column headers and the menus with their shortcuts (in the menus' key notation). The
// heating set-point's captions follow its entry method (hourly in a blank profile), the add button's
// tooltip the position.
TEST_F(UsageProfilePageTest, EveryControlCarriesItsTextOnOpening) {
  builder.add<rec::UsageProfileRecordLayout>(Profile("Byt"));
  auto& p = Open();
  EXPECT_EQ(p.caption(), "Zadání profilů užívání prostorů v budově");
  const auto caption = [&p](const std::string& name, int index) -> std::string {
    if (name.rfind("cmd", 0) == 0) return p.ctl<vbf::CommandButton>(name, index).caption();
    if (name.rfind("chk", 0) == 0) return p.ctl<vbf::CheckBox>(name, index).caption();
    return p.ctl<vbf::Label>(name, index).caption();
  };
  const struct {
    const char* control;
    int index;
    const char* text;
  } captions[] = {
      {"Label80", 0, "Podlahová plocha připadající na 1 osobu:"},
      {"Label81", 0, "m2/os."},
      {"Label80", 1, "Produkce tepla 1 osobou:"},
      {"Label81", 1, "W/os."},
      {"Label80", 2, "Produkce vodní páry 1 osobou:"},
      {"Label81", 2, "(g/h)/os."},
      {"Label80", 3, "Potřebné množství čerstvého vzduchu pro 1 osobu:"},
      {"Label81", 3, "(m3/h)/os."},
      {"Label80", 4, "Požadovaná osvětlenost:"},
      {"Label81", 4, "lx"},
      {"Label80", 5, "F,A:"},
      {"Label80", 6, "F,CA:"},
      {"Label80", 7, "Index místnosti:"},
      {"Label80", 82, "Ovládání osvětlení:"},
      {"chkAbsence", -1, "činitel absence osob se odvozuje z obsazenosti"},
      {"chkPlosVyuziti", -1, "činitel plošného využití je zohledněn v podílu z požad. osvětlenosti"},
      {"Label80", 69, "Způsob zadání měrné denní spotřeby teplé vody:"},
      {"Label80", 70, "Měrná denní spotřeba teplé vody vztažená na 1 osobu:"},
      {"Label81", 24, "l/den/os."},
      {"Label80", 71, "Měrná denní spotřeba teplé vody vztažená na 1 m2 podlahové plochy:"},
      {"Label81", 25, "l/den/m2"},
      {"Label80", 25, "Návrhová vnitřní teplota pro určení požadavků na součinitel prostupu tepla konstrukcí:"},
      {"Label81", 7, "°C"},
      {"Label80", 9, "Způsob zadání podílu z max. obsazenosti:"},
      {"Label80", 10, "Průměrný roční podíl z maximální obsazenosti:"},
      {"Label81", 5, "%"},
      {"Label80", 8, "Průměrné měsíční podíly z maximální obsazenosti v %:"},
      {"cmdPritomnostPoHodinach", -1, "Zadání průběhu obsazenosti prostoru po hodinách"},
      {"Label80", 23, "Způsob zadání vnitřní teploty pro vytápění:"},
      {"Label81", 6, "°C"},
      {"cmdTiPoHodinach", -1, "Zadání vnitřní teploty pro režim vytápění po hodinách"},
      {"Label2", 1, "Změny typu zadání jsou omezené - profil je už použit v některé ze zón."},
      {"Label80", 29, "Způsob zadání vnitřní teploty pro chlazení:"},
      {"Label80", 26, "Návrhová vnitřní teplota pro režim chlazení:"},
      {"Label81", 8, "°C"},
      {"Label80", 28, "Měsíční návrhové vnitřní teploty pro režim chlazení ve °C:"},
      {"cmdTiChlazPoHodinach", -1, "Zadání vnitřní teploty pro režim chlazení po hodinách"},
      {"Label80", 33, "Metoda určení intenzity přirozeného větrání:"},
      {"Label80", 32, "Způsob zadání:"},
      {"Label80", 47, "Intenzita přirozeného větrání bez osob:"},
      {"Label80", 48, "Intenzita přirozeného větrání při plné obsazenosti:"},
      {"Label80", 31, "Prům. roční intenzita přirozeného větrání:"},
      {"Label80", 34, "Průměrné měsíční intenzity přirozeného větrání v 1/h:"},
      {"cmdPrirozVetrPoHodinach", -1, "Zadání průběhu intenzity přirozeného větrání po hodinách"},
      {"Label80", 63, "Metoda určení objemového toku:"},
      {"Label80", 64, "Způsob zadání:"},
      {"Label80", 49, "Intenzita přirozeného větrání v době mimo provoz nuceného větrání:"},
      {"Label81", 10, "1/h"},
      {"chkRovnotlak", -1, "větrání je rovnotlaké"},
      {"chkPrisavani", -1, "pro podtlak uvažovat přisávání přes větrací otvory"},
      {"Label80", 65, "Průměrný tok větracího vzduchu:"},
      {"Label81", 12, "m3/h/m2"},
      {"Label80", 62, "Průměrné měsíční toky větracího vzduchu v m3/h/m2:"},
      {"cmdNucVetrIn_PoHodinach", -1, "Zadání objem. toku větracího vzduchu po hodinách"},
      {"Label80", 35, "Průměrný tok odváděného vzduchu:"},
      {"Label81", 13, "m3/h/m2"},
      {"Label80", 36, "Průměrné měsíční toky odváděného vzduchu v m3/h/m2:"},
      {"cmdNucVetrOut_PoHodinach", -1, "Zadání objem. toku odváděného vzduchu po hodinách"},
      {"Label80", 38, "Průměrný čas. podíl provozu nuceného větrání:"},
      {"Label81", 14, "%"},
      {"Label80", 37, "Průměrný měsíční časový podíl provozu nuceného větrání v %:"},
      {"Label80", 40, "Prům. roční měrná produkce tepla osobami:"},
      {"Label81", 16, "W/m2"},
      {"Label80", 39, "Průměrná měsíční měrná produkce tepla osobami ve W/m2:"},
      {"cmdZiskyOsoby_PoHodinach", -1, "Zadání měrné produkce tepla osobami po hodinách"},
      {"Label80", 42, "Průměrný podíl času s nenulovou přítomností osob:"},
      {"Label81", 17, "%"},
      {"Label80", 41, "Průměrný měsíční podíl času s nenulovou přítomností osob v %:"},
      {"Label80", 44, "Prům. roční produkce tepla spotřebiči:"},
      {"Label81", 18, "W/m2"},
      {"Label80", 50, "Průměrná měsíční produkce tepla spotřebiči ve W/m2:"},
      {"cmdZiskySpotr_PoHodinach", -1, "Zadání produkce tepla spotřebiči po hodinách"},
      {"Label80", 51, "Průměrný podíl času se zapnutými spotřebiči:"},
      {"Label81", 19, "%"},
      {"Label80", 52, "Průměrný měsíční podíl času se zapnutými spotřebiči v %:"},
      {"Label80", 55, "Průměrný podíl z požadované osvětlenosti:"},
      {"Label81", 20, "%"},
      {"Label80", 54, "Průměrné měsíční podíly z požadované osvětlenosti v %:"},
      {"Label80", 57, "Průměrný podíl z požadované osvětlenosti:"},
      {"Label81", 21, "%"},
      {"Label80", 56, "Průměrné měsíční podíly z požadované osvětlenosti v %:"},
      {"Label80", 61, "Prům. roční měrná produkce vodní páry:"},
      {"Label81", 22, "g/h/m2"},
      {"Label80", 66, "Průměrná měsíční měrná produkce vodní páry v g/h/m2:"},
      {"cmdVlhkost_PoHodinach", -1, "Zadání měrné produkce vodní páry po hodinách"},
      {"Label80", 67, "Průměrný podíl času s nenulovou přítomností osob:"},
      {"Label81", 23, "%"},
      {"Label80", 68, "Průměrný měsíční podíl času s nenulovou přítomností osob v %:"},
      {"Label80", 78, "Způsob zadání požad. min. rel. vlhkosti vnitřního vzduchu:"},
      {"Label80", 76, "Prům. roční požad. min. vlhkost vnitřního vzduchu:"},
      {"Label81", 28, "%"},
      {"Label80", 77, "Průměrné měsíční požad. min. rel. vlhkosti vnitřního vzduchu v %:"},
      {"cmdRHPlus_PoHodinach", -1, "Zadání požadované minimální vlhkosti po hodinách"},
      {"Label80", 81, "Způsob zadání požad. max. rel. vlhkosti vnitřního vzduchu:"},
      {"Label80", 79, "Prům. roční požad. max. vlhkost vnitřního vzduchu:"},
      {"Label81", 29, "%"},
      {"Label80", 80, "Průměrné měsíční požad. max. rel. vlhkosti vnitřního vzduchu v %:"},
      {"cmdRHMinus_PoHodinach", -1, "Zadání požadované maximální vlhkosti po hodinách"},
      {"Label80", 72, "Způsob určení roční spotřeby teplé vody:"},
      {"Label80", 58, "Celková roční měrná spotřeba teplé vody:"},
      {"Label81", 27, "l/(m2.rok)"},
      {"Label80", 73, "Způsob zadání relat. hodin. odběrů teplé vody:"},
      {"Label80", 88, "Prům. relativní hodinový odběr teplé vody:"},
      {"Label81", 26, "%"},
      {"Label80", 74, "Prům. měsíční relativní hodinový odběr teplé vody v %:"},
      {"cmdTV_PoHodinach", -1, "Zadání relativních odběrů teplé vody po hodinách"},
      {"Label80", 11, "Leden:"},
      {"Label80", 12, "Únor:"},
      {"Label80", 13, "Březen:"},
      {"Label80", 14, "Duben:"},
      {"Label80", 15, "Květen:"},
      {"Label80", 16, "Červen:"},
      {"Label80", 17, "Červenec:"},
      {"Label80", 18, "Srpen:"},
      {"Label80", 19, "Září:"},
      {"Label80", 20, "Říjen:"},
      {"Label80", 21, "Listopad:"},
      {"Label80", 22, "Prosinec:"},
      {"Label90", 0, "Leden:"},
      {"Label90", 1, "Únor:"},
      {"Label90", 2, "Březen:"},
      {"Label90", 3, "Duben:"},
      {"Label90", 4, "Květen:"},
      {"Label90", 5, "Červen:"},
      {"Label90", 6, "Červenec:"},
      {"Label90", 7, "Srpen:"},
      {"Label90", 8, "Září:"},
      {"Label90", 9, "Říjen:"},
      {"Label90", 10, "Listopad:"},
      {"Label90", 11, "Prosinec:"},
      {"Label90", 12, "Leden:"},
      {"Label90", 13, "Únor:"},
      {"Label90", 14, "Březen:"},
      {"Label90", 15, "Duben:"},
      {"Label90", 16, "Květen:"},
      {"Label90", 17, "Červen:"},
      {"Label90", 18, "Červenec:"},
      {"Label90", 19, "Srpen:"},
      {"Label90", 20, "Září:"},
      {"Label90", 21, "Říjen:"},
      {"Label90", 22, "Listopad:"},
      {"Label90", 23, "Prosinec:"},
      {"Label91", 0, "Leden:"},
      {"Label91", 1, "Únor:"},
      {"Label91", 2, "Březen:"},
      {"Label91", 3, "Duben:"},
      {"Label91", 4, "Květen:"},
      {"Label91", 5, "Červen:"},
      {"Label91", 6, "Červenec:"},
      {"Label91", 7, "Srpen:"},
      {"Label91", 8, "Září:"},
      {"Label91", 9, "Říjen:"},
      {"Label91", 10, "Listopad:"},
      {"Label91", 11, "Prosinec:"},
      {"Label92", 0, "Leden:"},
      {"Label92", 1, "Únor:"},
      {"Label92", 2, "Březen:"},
      {"Label92", 3, "Duben:"},
      {"Label92", 4, "Květen:"},
      {"Label92", 5, "Červen:"},
      {"Label92", 6, "Červenec:"},
      {"Label92", 7, "Srpen:"},
      {"Label92", 8, "Září:"},
      {"Label92", 9, "Říjen:"},
      {"Label92", 10, "Listopad:"},
      {"Label92", 11, "Prosinec:"},
      {"Label93", 0, "Leden:"},
      {"Label93", 1, "Únor:"},
      {"Label93", 2, "Březen:"},
      {"Label93", 3, "Duben:"},
      {"Label93", 4, "Květen:"},
      {"Label93", 5, "Červen:"},
      {"Label93", 6, "Červenec:"},
      {"Label93", 7, "Srpen:"},
      {"Label93", 8, "Září:"},
      {"Label93", 9, "Říjen:"},
      {"Label93", 10, "Listopad:"},
      {"Label93", 11, "Prosinec:"},
      {"Label94", 0, "Leden:"},
      {"Label94", 1, "Únor:"},
      {"Label94", 2, "Březen:"},
      {"Label94", 3, "Duben:"},
      {"Label94", 4, "Květen:"},
      {"Label94", 5, "Červen:"},
      {"Label94", 6, "Červenec:"},
      {"Label94", 7, "Srpen:"},
      {"Label94", 8, "Září:"},
      {"Label94", 9, "Říjen:"},
      {"Label94", 10, "Listopad:"},
      {"Label94", 11, "Prosinec:"},
      {"Label95", 0, "Leden:"},
      {"Label95", 1, "Únor:"},
      {"Label95", 2, "Březen:"},
      {"Label95", 3, "Duben:"},
      {"Label95", 4, "Květen:"},
      {"Label95", 5, "Červen:"},
      {"Label95", 6, "Červenec:"},
      {"Label95", 7, "Srpen:"},
      {"Label95", 8, "Září:"},
      {"Label95", 9, "Říjen:"},
      {"Label95", 10, "Listopad:"},
      {"Label95", 11, "Prosinec:"},
      {"Label96", 0, "Leden:"},
      {"Label96", 1, "Únor:"},
      {"Label96", 2, "Březen:"},
      {"Label96", 3, "Duben:"},
      {"Label96", 4, "Květen:"},
      {"Label96", 5, "Červen:"},
      {"Label96", 6, "Červenec:"},
      {"Label96", 7, "Srpen:"},
      {"Label96", 8, "Září:"},
      {"Label96", 9, "Říjen:"},
      {"Label96", 10, "Listopad:"},
      {"Label96", 11, "Prosinec:"},
      {"Label97", 0, "Leden:"},
      {"Label97", 1, "Únor:"},
      {"Label97", 2, "Březen:"},
      {"Label97", 3, "Duben:"},
      {"Label97", 4, "Květen:"},
      {"Label97", 5, "Červen:"},
      {"Label97", 6, "Červenec:"},
      {"Label97", 7, "Srpen:"},
      {"Label97", 8, "Září:"},
      {"Label97", 9, "Říjen:"},
      {"Label97", 10, "Listopad:"},
      {"Label97", 11, "Prosinec:"},
      {"Label98", 0, "Leden:"},
      {"Label98", 1, "Únor:"},
      {"Label98", 2, "Březen:"},
      {"Label98", 3, "Duben:"},
      {"Label98", 4, "Květen:"},
      {"Label98", 5, "Červen:"},
      {"Label98", 6, "Červenec:"},
      {"Label98", 7, "Srpen:"},
      {"Label98", 8, "Září:"},
      {"Label98", 9, "Říjen:"},
      {"Label98", 10, "Listopad:"},
      {"Label98", 11, "Prosinec:"},
      {"Label99", 0, "Leden:"},
      {"Label99", 1, "Únor:"},
      {"Label99", 2, "Březen:"},
      {"Label99", 3, "Duben:"},
      {"Label99", 4, "Květen:"},
      {"Label99", 5, "Červen:"},
      {"Label99", 6, "Červenec:"},
      {"Label99", 7, "Srpen:"},
      {"Label99", 8, "Září:"},
      {"Label99", 9, "Říjen:"},
      {"Label99", 10, "Listopad:"},
      {"Label99", 11, "Prosinec:"},
      {"Label100", 0, "Leden:"},
      {"Label100", 1, "Únor:"},
      {"Label100", 2, "Březen:"},
      {"Label100", 3, "Duben:"},
      {"Label100", 4, "Květen:"},
      {"Label100", 5, "Červen:"},
      {"Label100", 6, "Červenec:"},
      {"Label100", 7, "Srpen:"},
      {"Label100", 8, "Září:"},
      {"Label100", 9, "Říjen:"},
      {"Label100", 10, "Listopad:"},
      {"Label100", 11, "Prosinec:"},
      {"Label101", 0, "Leden:"},
      {"Label101", 1, "Únor:"},
      {"Label101", 2, "Březen:"},
      {"Label101", 3, "Duben:"},
      {"Label101", 4, "Květen:"},
      {"Label101", 5, "Červen:"},
      {"Label101", 6, "Červenec:"},
      {"Label101", 7, "Srpen:"},
      {"Label101", 8, "Září:"},
      {"Label101", 9, "Říjen:"},
      {"Label101", 10, "Listopad:"},
      {"Label101", 11, "Prosinec:"},
      {"Label102", 0, "Leden:"},
      {"Label102", 1, "Únor:"},
      {"Label102", 2, "Březen:"},
      {"Label102", 3, "Duben:"},
      {"Label102", 4, "Květen:"},
      {"Label102", 5, "Červen:"},
      {"Label102", 6, "Červenec:"},
      {"Label102", 7, "Srpen:"},
      {"Label102", 8, "Září:"},
      {"Label102", 9, "Říjen:"},
      {"Label102", 10, "Listopad:"},
      {"Label102", 11, "Prosinec:"},
      {"Label103", 0, "Leden:"},
      {"Label103", 1, "Únor:"},
      {"Label103", 2, "Březen:"},
      {"Label103", 3, "Duben:"},
      {"Label103", 4, "Květen:"},
      {"Label103", 5, "Červen:"},
      {"Label103", 6, "Červenec:"},
      {"Label103", 7, "Srpen:"},
      {"Label103", 8, "Září:"},
      {"Label103", 9, "Říjen:"},
      {"Label103", 10, "Listopad:"},
      {"Label103", 11, "Prosinec:"},
      {"Label200", 0, "Leden:"},
      {"Label200", 1, "Únor:"},
      {"Label200", 2, "Březen:"},
      {"Label200", 3, "Duben:"},
      {"Label200", 4, "Květen:"},
      {"Label200", 5, "Červen:"},
      {"Label200", 6, "Červenec:"},
      {"Label200", 7, "Srpen:"},
      {"Label200", 8, "Září:"},
      {"Label200", 9, "Říjen:"},
      {"Label200", 10, "Listopad:"},
      {"Label200", 11, "Prosinec:"},
      {"Label201", 0, "Leden:"},
      {"Label201", 1, "Únor:"},
      {"Label201", 2, "Březen:"},
      {"Label201", 3, "Duben:"},
      {"Label201", 4, "Květen:"},
      {"Label201", 5, "Červen:"},
      {"Label201", 6, "Červenec:"},
      {"Label201", 7, "Srpen:"},
      {"Label201", 8, "Září:"},
      {"Label201", 9, "Říjen:"},
      {"Label201", 10, "Listopad:"},
      {"Label201", 11, "Prosinec:"},
      {"Label80", 30, "Typ větrání:"},
      {"Label80", 46, "Metoda určení produkce tepla osobami:"},
      {"Label80", 45, "Způsob zadání:"},
      {"Label80", 43, "Způsob zadání:"},
      {"Label80", 53, "Způsob zadání podílu z požad. osvětlenosti:"},
      {"cmdOsvetlenostPoHodinach", -1, "Zadání průběhu osvětlenosti po hodinách"},
      {"Label80", 59, "Metoda určení měrné produkce vodní páry:"},
      {"Label80", 60, "Způsob zadání:"},
      {"Label2", 2, "Změny typu zadání jsou omezené - profil je už použit v některé ze zón."},
      {"Label2", 3, "Změny typu zadání jsou omezené - profil je už použit v některé ze zón."},
      {"Label2", 4, "Změny typu zadání jsou omezené - profil je už použit v některé ze zón."},
      {"Label2", 0, "Označení profilu užívání:"},
      {"lblWarn", -1, "Název není jedinečný - už je v seznamu profilů užívání použit."},
      {"Label2", 22, "Název profilu užívání lze změnit jen tlačítkem výše (profil je použit v některé z podzón)."},
      {"cmdKatalog", -1, "Katalog profilů užívání"},
      {"cmdImportKalorin", -1, "Import typu profilu"},
      {"Label23", -1, "Profily:"},
      {"Label7", -1, "Akt. pomůcky:"},
      {"Label80", 75, "Probíhá přepočet hodinových parametrů, prosím čekejte..."},
      {"Label2", 54, "Upravovaný parametr:"},
      {"Label2", 57, "den"},
      {"Label2", 58, "1"},
      {"Label2", 59, "365"},
  };
  for (const auto& c : captions) EXPECT_EQ(caption(c.control, c.index), c.text) << c.control << " " << c.index;

  const struct {
    const vbf::Control* control;
    const char* text;
  } tips[] = {
      {&p.skeleton().list, "Seznam zadaných vlastních profilů užívání"},
      {&p.skeleton().lblFormular, "Číslo aktuálního formuláře"},
      {&p.skeleton().lblBlok, "Aktuální blok formulářů"},
      {&p.skeleton().ToolHelp, "Seznam nápověd"},
      {&p.skeleton().ToolBack, "Předchozí formulář"},
      {&p.skeleton().ToolNext, "Další formulář"},
      {&p.skeleton().ToolDelete, "Odstranit aktuální formulář"},
      {&p.skeleton().ToolBegin, "Označit začátek bloku"},
      {&p.skeleton().ToolEnd, "Označit konec bloku"},
      {&p.skeleton().ToolPaste, "Vložit blok"},
      {&p.skeleton().ToolCut, "Odstranit blok"},
      {&p.skeleton().ToolFirst, "Přesunout aktuální formulář na začátek"},
      {&p.skeleton().ToolLast, "Přesunout aktuální formulář na konec"},
      {&p.skeleton().ToolMove, "Přesunout aktuální formulář na vybranou pozici"},
      {&p.skeleton().cmdEnlarge, "Roztáhnout okno do plné šířky obrazovky"},
      {&p.skeleton().cmdReduce, "Stáhnout okno na minimální šířku"},
      {&p.pnlTip, "Pomůcky pro aktuální položku"},
      {&p.cmdImportKalorin, "Importovat parametry profilu z jiné úlohy programu Kalorin"},
      {&p.cmdInfoName, "Informace k volbě jména profilu"},
      {&p.cmdChangeName, "Změnit název profilu užívání"},
      {&p.cmdKatalog, "Vyvolání katalogu s možností vložit do formuláře smluvní či vlastní profil"},
  };
  for (const auto& t : tips) EXPECT_EQ(t.control->toolTipText(), t.text) << t.control->name();
  vbf::Toolbar& add = p.skeleton().tlbAdd;
  EXPECT_EQ(add.button("ADD").menu("Empty").text, "Přidat další prázdný formulář");
  EXPECT_EQ(add.button("ADD").menu("Copy").text, "Přidat kopii aktuálního formuláře");

  const std::vector<std::string> main_tabs{"Obsazenost", "Vytápění", "Chlazení", "Větrání", "Zisky od osob",
                                           "Zisky od spotřebičů", "Osvětlení", "Produkce vlhkosti", "Zvlhčování",
                                           "Odvlhčování", "Teplá voda"};
  for (int i = 0; i < 11; ++i) EXPECT_EQ(p.SSTab1.tabCaption(i), main_tabs[static_cast<std::size_t>(i)]);
  const struct {
    const vbf::TabControl* tabs;
    std::vector<std::string> texts;
  } inner[] = {
      {&p.SSTab3, {"Přívod a odvod v době provozu", "", "Provozní doba"}},
      {&p.SSTab4, {"Produkce tepla osobami v době jejich přítomnosti", "Přítomnost osob"}},
      {&p.SSTab5, {"Produkce tepla spotřebiči v době jejich provozu", "Provoz spotřebičů"}},
      {&p.SSTab6, {"Denní provoz (7-21 h)", "Noční provoz (22-6 h)"}},
      {&p.SSTab7, {"Produkce vodní páry v době přítomnosti osob", "Přítomnost osob"}},
      {&p.SSTab8, {"Měrné hodnoty pro 1 osobu", "Parametry osvětlení", "Parametry spotřeby teplé vody"}},
  };
  for (const auto& t : inner)
    for (std::size_t i = 0; i < t.texts.size(); ++i)
      EXPECT_EQ(t.tabs->tabCaption(static_cast<int>(i)), t.texts[i]) << t.tabs->name() << " " << i;
  EXPECT_EQ(p.Frame1.caption(), "Základní konstantní parametry:");

  const std::vector<std::string> columns{"Název profilu", "Ti,m",     "m2/os.",   "W/os.",   "(m3/h)/os.", "lx",
                                         "l/(os.den)",    "Vytápění", "Chlazení", "Větrání", "Zvlhčování", "Odvlhčování"};
  for (int c = 1; c <= 12; ++c)
    EXPECT_EQ(p.skeleton().list.column(c).text, columns[static_cast<std::size_t>(c - 1)]) << c;

  PageSkeleton& s = p.skeleton();
  const struct {
    const vbf::Menu* menu;
    const char* text;
    const char* shortcut;
  } menus[] = {
      {&s.mnuUpravy, "Úpravy", ""},
      {&s.mnuUpravyItem[0], "Zpět (psaní)", "^Z"},
      {&s.mnuUpravyItem[1], "Znovu (psaní)", "^Y"},
      {&s.mnuUpravyItem[2], "-", ""},
      {&s.mnuUpravyItem[3], "Vyjmout označený text", "^X"},
      {&s.mnuUpravyItem[4], "Kopírovat označený text", "^C"},
      {&s.mnuUpravyItem[5], "Vložit text", "^V"},
      {&s.mnuFormular, "Formulář", ""},
      {&s.mnuClearForm, "Vynulovat všechny položky", "^D"},
      {&s.mnuSep, "-", ""},
      {&s.mnuFormularItem[0], "Vložit prázdný formulář", "{F6}"},
      {&s.mnuFormularItem[1], "Odstranit aktuální formulář", ""},
      {&s.mnuFormularItem[2], "-", ""},
      {&s.mnuFormularItem[3], "Označit začátek bloku", "^B"},
      {&s.mnuFormularItem[4], "Označit konec bloku", "^K"},
      {&s.mnuFormularItem[5], "Vložit vybraný blok", "{F7}"},
      {&s.mnuFormularItem[6], "Zrušit vybraný blok", ""},
      {&s.mnuPomucky, "Pomůcky", ""},
      {&s.mnuPomuckyItem[0], "Kontextová nápověda", "{F1}"},
      {&s.mnuPomuckyItem[1], "Pomocný výpočet", "{F2}"},
      {&s.mnuPomuckyItem[2], "-", ""},
      {&s.mnuPomuckyItem[3], "Katalog profilů užívání", ""},
      {&s.mnuPomuckyItem[4], "-", ""},
      {&s.mnuPomuckyItem[5], "Možnosti", ""},
      {&s.mnuPosuny, "Rychlé posuny", ""},
      {&s.mnuPosunyItem[0], "Předchozí formulář", "{F3}"},
      {&s.mnuPosunyItem[1], "Další formulář", "{F4}"},
      {&s.mnuPosunyItem[2], "-", ""},
      {&s.mnuPosunyItem[3], "Skok na 1. formulář", ""},
      {&s.mnuPosunyItem[4], "Skok na poslední formulář", ""},
      {&s.mnuPosunyItem[5], "Skok na vybraný formulář", ""},
      {&s.mnuKonec, "Zavřít", ""},
  };
  for (const auto& m : menus) {
    EXPECT_EQ(m.menu->caption(), m.text);
    EXPECT_EQ(m.menu->shortcut(), m.shortcut) << m.text;
  }
  ASSERT_TRUE(p.unload());
}

TEST_F(UsageProfilePageTest, AUsedProfileIsNotClearedAndTheToolsMenuOpensTheCatalogue) {
  auto used = Profile("Kancelář");
  used.set_i16("Used", 1);
  builder.add<rec::UsageProfileRecordLayout>(used);
  auto& p = Open();
  p.chkUsed.setValue(1);
  host.expectMsgBox(vbf::Contains("nelze vymazat - je použit"), vbf::MsgResult::OK);
  p.ClearFormAsk();
  EXPECT_EQ(p.txtString.text(), "Kancelář");
  EXPECT_EQ(p.skeleton().mnuPomuckyItem[3].caption(), "Katalog profilů užívání");
}

// Each box of a single value or of a series' year value has its unit beside it, on its own line.
TEST_F(UsageProfilePageTest, UnitsStandBesideTheirBoxes) {
  builder.add<rec::UsageProfileRecordLayout>(Profile("Byt"));
  auto& p = Open();
  const struct {
    int box, unit;
    const char* text;
  } units[] = {{0, 0, "m2/os."}, {3, 3, "(m3/h)/os."}, {34, 7, "°C"}, {8, 5, "%"}, {21, 6, "°C"}, {49, 9, "1/h"}, {62, 15, "1/h"},
               {64, 12, "m3/h/m2"}, {104, 16, "W/m2"}, {182, 22, "g/h/m2"}, {48, 27, "l/(m2.rok)"}};
  for (const auto& u : units) {
    SCOPED_TRACE(u.text);
    const auto& box = p.Number(u.box);
    const auto& label = p.ctl<vbf::Label>("Label81", u.unit);
    EXPECT_EQ(label.caption(), u.text);
    EXPECT_EQ(label.container(), box.container());
    EXPECT_GT(label.left(), box.left() + box.width() - 1);
    EXPECT_LT(label.left(), box.left() + box.width() + 200);
    EXPECT_LT(std::abs(label.top() - box.top()), 100);
  }
  ASSERT_TRUE(p.unload());
}

// A box's limit marker shows where the box is: on the same container and tab, at the box's right end.
TEST_F(UsageProfilePageTest, EveryLimitMarkerSitsOnItsBoxsContainerAndTab) {
  builder.add<rec::UsageProfileRecordLayout>(Profile("Byt"));
  auto& p = Open();
  for (int box = 0; box < profiles::kNumberBoxCount; ++box) {
    SCOPED_TRACE(box);
    const vbf::TextBox& number = p.Number(box);
    const vbf::CommandButton& marker = p.Marker(box);
    EXPECT_EQ(marker.container(), number.container());
    EXPECT_EQ(marker.tabPage(), number.tabPage());
    EXPECT_EQ(marker.left() + marker.width(), number.left() + number.width());
    EXPECT_EQ(marker.top(), number.top());
  }
  // A flagged box on an inner tab shows its marker on that tab.
  p.MethodList(ProfileQuantity::kPersonGains).setListIndex(0);
  p.cmbMetodaZiskyOsoby.setListIndex(1);
  p.Number(104).setText("150");
  p.NumberBoxLeft(104);
  EXPECT_TRUE(p.Marker(104).visible());
  EXPECT_EQ(p.Marker(104).container(), &p.SSTab4);
  ASSERT_TRUE(p.unload());
}

// A profile a zone uses cannot switch a conditioning function on or off; a change between the entry
// methods is accepted, and the refusal returns to the stored method, not to the one chosen before.
TEST_F(UsageProfilePageTest, AUsedProfileKeepsItsConditioningSwitchedAsStored) {
  struct Case {
    ProfileQuantity quantity;
    int stored, chosen, shown;
    const char* message;  // "" accepted
  };
  const Case cases[] = {
      {ProfileQuantity::kHeatingSetpoint, 0, 3, 0, "režim vytápění (zapnout/vypnout)"},
      {ProfileQuantity::kHeatingSetpoint, 0, 2, 2, ""},
      {ProfileQuantity::kCoolingSetpoint, 3, 0, 3, "režim chlazení (zapnout/vypnout)"},
      {ProfileQuantity::kMinHumidity, 3, 1, 3, "režim zvlhčování vzduchu"},
      {ProfileQuantity::kMaxHumidity, 0, 3, 0, "režim odvlhčování vzduchu"},
  };
  auto used = Profile("Kancelář");
  used.set_i16("Used", 1);
  used.set_u8("HeatingSetpoint.Method", 0);
  used.set_u8("CoolingSetpoint.Method", 3);
  used.set_u8("MinHumidity.Method", 3);
  used.set_u8("MaxHumidity.Method", 0);
  builder.add<rec::UsageProfileRecordLayout>(used);
  auto& p = Open();
  p.chkUsed.setValue(1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    if (*c.message != '\0') host.expectMsgBox(vbf::Contains(c.message), vbf::MsgResult::OK);
    p.MethodList(c.quantity).setListIndex(c.chosen);
    EXPECT_EQ(p.MethodList(c.quantity).listIndex(), c.shown);
    host.verifyDone();
  }
  // Accepted, not yet stored: the refusal goes back to the stored method.
  host.expectMsgBox(vbf::Contains("režim vytápění"), vbf::MsgResult::OK);
  p.MethodList(ProfileQuantity::kHeatingSetpoint).setListIndex(3);
  EXPECT_EQ(p.MethodList(ProfileQuantity::kHeatingSetpoint).listIndex(), 0);
  // An unused profile switches freely.
  p.chkUsed.setValue(0);
  p.MethodList(ProfileQuantity::kCoolingSetpoint).setListIndex(0);
  EXPECT_EQ(p.MethodList(ProfileQuantity::kCoolingSetpoint).listIndex(), 0);
}

TEST_F(UsageProfilePageTest, AUsedProfileIsNotDeletedAloneOrInABlockAndFieldsCarryTheirHelpIndexes) {
  auto used = Profile("Kancelář");
  used.set_i16("Used", 1);
  builder.add<rec::UsageProfileRecordLayout>(used);
  builder.add<rec::UsageProfileRecordLayout>(Profile("Sklad"));
  auto& p = Open();
  p.chkUsed.setValue(1);
  host.expectMsgBox(vbf::Contains("Profil užívání na formuláři č. 1 nelze vymazat - je použit v některé ze zón."),
                    vbf::MsgResult::OK);
  p.DeleteCurrentFormAsk();
  EXPECT_EQ(p.FormCount(), 2);
  p.MarkBlockStart();
  p.GoToNextForm();
  p.MarkBlockEnd();
  host.expectMsgBox(vbf::Contains("Vybraný blok nelze vymazat - některý z profilů užívání"), vbf::MsgResult::OK);
  p.DeleteBlockAsk();
  EXPECT_EQ(p.FormCount(), 2);
  // Help indexes: a number box of a range, a shared list index, box 48 without help.
  EXPECT_EQ(p.Number(100).tag(), "675");
  EXPECT_EQ(p.txtString.tag(), "655");
  EXPECT_EQ(p.MethodList(main_hourly::ProfileQuantity::kHotWater).tag(), "659");
  EXPECT_EQ(p.chkPrisavani.tag(), "871");
  EXPECT_EQ(p.Number(48).tag(), "");
}

// The add menu: a copy of a used profile is named as a copy and is used by no zone; a copy of an unnamed
// profile takes its new number; an empty form added inside the list comes right after the current one.
TEST_F(UsageProfilePageTest, TheAddMenuCopiesAProfileUnusedAndInsertsAnEmptyOneAfterTheCurrent) {
  auto used = Profile("Kancelář");
  used.set_i16("Used", 1);
  builder.add<rec::UsageProfileRecordLayout>(used);
  builder.add<rec::UsageProfileRecordLayout>(Profile("Sklad"));
  auto& p = Open();
  p.chkUsed.setValue(1);
  p.AddFormFromToolbar("Copy");
  EXPECT_EQ(p.CurrentForm(), 2);
  auto all = Profiles();
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(platform::text::trim_blanks(all[1].text("Name")), "Kancelář (kopie)");
  EXPECT_EQ(all[1].i16("Used"), 0);
  EXPECT_EQ(platform::text::trim_blanks(all[2].text("Name")), "Sklad");
  p.GoToFirstForm();
  p.AddFormFromToolbar("Empty");
  all = Profiles();
  ASSERT_EQ(all.size(), 4u);
  EXPECT_EQ(p.CurrentForm(), 2);
  EXPECT_EQ(platform::text::trim_blanks(all[2].text("Name")), "Kancelář (kopie)");
  EXPECT_EQ(platform::text::trim_blanks(all[1].text("Name")), "");
  EXPECT_EQ(all[1].i16("Used"), 0);
}

TEST_F(UsageProfilePageTest, TheAuxiliaryCalculationOnTheRoomIndexBoxTakesTheCalculatorsIndex) {
  builder.add<rec::UsageProfileRecordLayout>(Profile("Kancelář"));
  auto& p = Open();
  host.onModal("frmIndex", [](vbf::Form& f) {
    auto& d = dynamic_cast<calculators::frmIndex&>(f);
    d.txtNumber[1].setText("10");
    d.txtNumber[2].setText("5");
    d.cmdVypocitat.Click();
    d.cmdOK.Click();
  });
  p.Number(7).setFocus();
  vbf::ui::menu(p.skeleton().mnuPomuckyItem[1]);
  EXPECT_EQ(p.Number(7).text(), "1,67");
  // Cancelled: the box keeps its value; on another box the item does nothing.
  host.onModal("frmIndex", [](vbf::Form& f) { dynamic_cast<calculators::frmIndex&>(f).cmdZrusit.Click(); });
  vbf::ui::menu(p.skeleton().mnuPomuckyItem[1]);
  EXPECT_EQ(p.Number(7).text(), "1,67");
  p.Number(6).setFocus();
  vbf::ui::menu(p.skeleton().mnuPomuckyItem[1]);
  EXPECT_EQ(p.Number(7).text(), "1,67");
}

TEST_F(UsageProfilePageTest, TheListMarksAProfileWithoutMainInputOrWithoutPersonsItNeeds) {
  // Zeros, natural ventilation, humidity not entered, gains, moisture and annual hot water entered directly.
  const auto direct = [](const char* name) {
    UsageProfileRecord r;
    r.set_text("Name", name);
    r.set_u8("MinHumidity.Method", 3);
    r.set_u8("MaxHumidity.Method", 3);
    r.set_u8("PersonGains.GainMethod", 1);
    r.set_u8("MoistureProduction.ProductionMethod", 1);
    r.set_u8("HotWater.AnnualMethod", 1);
    return r;
  };
  auto nightOnly = direct("Noc");  // a share of the second lighting block is an input too
  nightOnly.set_f32("Lighting.MonthlyNight", 10);
  auto hotWater = direct("Voda");  // the annual hot water computed from the specific value needs persons
  hotWater.set_f32("DesignIndoorTemperature", 20);
  hotWater.set_u8("HotWater.AnnualMethod", 0);
  auto hotWaterWithPersons = hotWater;
  hotWaterWithPersons.set_text("Name", "Voda s osobami");
  hotWaterWithPersons.set_f32("FloorAreaPerPerson", 10);
  auto gains = direct("Zisky");  // so do gains from the presence of persons
  gains.set_f32("DesignIndoorTemperature", 20);
  gains.set_u8("PersonGains.GainMethod", 0);
  auto unconditioned = hotWaterWithPersons;  // neither heating nor cooling
  unconditioned.set_text("Name", "Sklad");
  unconditioned.set_u8("HeatingSetpoint.Method", 3);
  unconditioned.set_u8("CoolingSetpoint.Method", 3);
  const std::pair<const UsageProfileRecord*, const char*> cases[] = {
      {&unconditioned, "11"}, {&nightOnly, "4"}, {&hotWater, "11"}, {&hotWaterWithPersons, "4"}, {&gains, "11"}};
  for (const auto& [r, icon] : cases) builder.add<rec::UsageProfileRecordLayout>(*r);
  state.options.CheckFormsOnClose = false;  // the closing's questions are tested on their own
  auto& p = Open();
  vbf::ListView& list = p.skeleton().list;
  ASSERT_EQ(list.itemCount(), 5);
  for (int k = 1; k <= 5; ++k) EXPECT_EQ(list.item(k).smallIcon, cases[k - 1].second) << list.item(k).text;
  // Each mark a line can carry has its picture in the list's images, so the desktop shows it.
  ASSERT_NE(list.smallIcons, nullptr);
  for (const char* mark : {"4", "11", "12"}) EXPECT_NE(list.smallIcons->find(mark), nullptr) << mark;
  // The closing refuses the profile without heating and cooling until it gets one of them.
  host.expectMsgBox(vbf::Contains("č. 1 je zadán profil užívání bez vytápění a bez chlazení"), vbf::MsgResult::OK);
  EXPECT_FALSE(p.unload());
  EXPECT_EQ(p.CurrentForm(), 1);
  p.MethodList(main_hourly::ProfileQuantity::kHeatingSetpoint).setListIndex(0);
  ASSERT_TRUE(p.unload());
}

// Two stored profiles whose names differ only in case and surrounding blanks are both marked, and the
// rebuilt list selects the current form's row.
TEST_F(UsageProfilePageTest, TheListMarksBothOfTwoEqualNames) {
  const auto filled = [](const char* name) {
    UsageProfileRecord r;
    r.set_text("Name", name);
    r.set_f32("DesignIndoorTemperature", 20);
    r.set_u8("MinHumidity.Method", 3);
    r.set_u8("MaxHumidity.Method", 3);
    r.set_u8("PersonGains.GainMethod", 1);
    r.set_u8("MoistureProduction.ProductionMethod", 1);
    r.set_u8("HotWater.AnnualMethod", 1);
    return r;
  };
  builder.add<rec::UsageProfileRecordLayout>(filled("Byt"));
  builder.add<rec::UsageProfileRecordLayout>(filled(" BYT "));
  builder.add<rec::UsageProfileRecordLayout>(filled("Škola"));
  state.options.CheckFormsOnClose = false;
  auto& p = Open();
  p.GoToNextForm();
  p.GoToNextForm();
  vbf::ListView& list = p.skeleton().list;
  ASSERT_EQ(list.itemCount(), 3);
  const char* expected[] = {"11", "11", "4"};
  for (int k = 1; k <= 3; ++k) EXPECT_EQ(list.item(k).smallIcon, expected[k - 1]) << list.item(k).text;
  EXPECT_EQ(list.item(2).text, " BYT");
  ASSERT_NE(list.selectedItem(), nullptr);
  EXPECT_EQ(list.selectedItem()->index, 3);
  // A profile in use is never the duplicate itself, but the other one bearing its name still is.
  p.SelectFormFromList(1);
  p.chkUsed.setValue(1);
  p.SelectFormFromList(3);
  ASSERT_EQ(list.itemCount(), 3);
  const char* withUsed[] = {"12", "11", "4"};
  for (int k = 1; k <= 3; ++k) EXPECT_EQ(list.item(k).smallIcon, withUsed[k - 1]) << list.item(k).text;
  EXPECT_EQ(list.selectedItem()->index, 3);
}

// Each cell of a row comes from the stored record by its own pattern; a ventilation type outside the
// list names neither kind.
TEST_F(UsageProfilePageTest, TheListRowShowsTheStoredValuesByTheirPatterns) {
  auto office = Profile("  Kancelář ");
  office.set_f32("DesignIndoorTemperature", 20.04f);
  office.set_f32("FloorAreaPerPerson", 12.5f);
  office.set_f32("HeatPerPerson", 70);
  office.set_f32("FreshAirPerPerson", 25.25f);
  office.set_f32("RequiredIlluminance", 500);
  office.set_f32("HotWaterPerPerson", 40.125f);
  office.set_u8("HeatingSetpoint.Method", 1);  // monthly: the annual value stands in the row
  office.set_f32("HeatingSetpoint.Monthly", 20, 0);
  office.set_f32("HeatingSetpoint.Monthly", 18, 1);
  office.set_u8("CoolingSetpoint.Method", 3);
  office.set_u8("VentilationType", 1);
  office.set_u8("MinHumidity.Method", 0);
  office.set_f32("MinHumidity.Monthly", 30, 0);
  office.set_u8("MaxHumidity.Method", 3);
  builder.add<rec::UsageProfileRecordLayout>(office);
  auto natural = Profile("Sklad");
  natural.set_u8("VentilationType", 0);
  builder.add<rec::UsageProfileRecordLayout>(natural);
  auto outside = Profile("Dílna");
  outside.set_u8("VentilationType", 2);
  builder.add<rec::UsageProfileRecordLayout>(outside);
  state.options.CheckFormsOnClose = false;
  auto& p = Open();
  vbf::ListView& list = p.skeleton().list;
  ASSERT_EQ(list.itemCount(), 3);
  EXPECT_EQ(list.item(1).text, " Kancelář");
  const char* cells[] = {"20,0 °C", "12,5", "70,0", "25,25", "500,0", "40,125", "ano (20,0 °C)", "ne", "nucené",
                         "ano (30,0 %)", "ne"};
  for (int c = 1; c <= 11; ++c) EXPECT_EQ(list.item(1).subItem(c), cells[c - 1]) << c;
  EXPECT_EQ(list.item(2).subItem(9), "přirozené");
  EXPECT_EQ(list.item(3).subItem(9), "");
  ASSERT_TRUE(p.unload());
}

TEST(UsageProfileEmptyTest, OnlyTheMainInputsMakeAProfileNonEmpty) {
  // A record of zeros with humidification and dehumidification not entered and natural ventilation.
  const auto zeros = [] {
    UsageProfileRecord r;
    r.set_u8("MinHumidity.Method", 3);
    r.set_u8("MaxHumidity.Method", 3);
    return r;
  };
  auto dehumidified = zeros();
  dehumidified.set_u8("MaxHumidity.Method", 0);
  dehumidified.set_f32("MaxHumidity.Monthly", 60);
  auto negativeHeating = zeros();
  negativeHeating.set_f32("HeatingSetpoint.Monthly", -5);
  auto unheated = zeros();
  unheated.set_u8("HeatingSetpoint.Method", 3);
  unheated.set_f32("HeatingSetpoint.Monthly", 20);
  auto naturalWithForcedFlow = zeros();
  naturalWithForcedFlow.set_f32("ForcedVentilation.MonthlySupply", 3);
  auto forcedWithNaturalRate = zeros();
  forcedWithNaturalRate.set_u8("VentilationType", 1);
  forcedWithNaturalRate.set_f32("NaturalVentilation.Monthly", 0.5f);
  auto named = zeros();
  named.set_text("Name", "Kancelář");
  auto lit = zeros();
  lit.set_f32("Lighting.MonthlyNight", 10);
  const std::pair<const UsageProfileRecord*, bool> cases[] = {
      {&dehumidified, false}, {&negativeHeating, true}, {&unheated, true}, {&naturalWithForcedFlow, true},
      {&forcedWithNaturalRate, true}, {&named, true}, {&lit, false}};
  for (const auto& [r, empty] : cases) EXPECT_EQ(frmFilebox32::IsProfileEmpty(*r), empty) << (r - &dehumidified);
  EXPECT_FALSE(frmFilebox32::IsProfileEmpty(rec::new_usage_profile_record()));
}

}  // namespace
}  // namespace pages

namespace pages {
namespace {

// A box that a method change disables loses its limit marker and gets its width back.
TEST_F(UsageProfilePageTest, ABoxDisabledByTheMethodLosesItsMarker) {
  builder.add<rec::UsageProfileRecordLayout>(Profile("Byt"));
  auto& p = Open();
  vbf::ComboBox& cooling = p.MethodList(ProfileQuantity::kCoolingSetpoint);
  for (const auto& [method, box, next] : {std::tuple{1, 36, 0}, {0, 35, 1}, {1, 36, 2}}) {
    SCOPED_TRACE(box);
    cooling.setListIndex(method);
    const vbf::Twips width = p.Number(box).width();
    p.Number(box).setText("-120");
    p.NumberBoxLeft(box);
    ASSERT_TRUE(p.Marker(box).visible());
    cooling.setListIndex(next);
    EXPECT_FALSE(p.Number(box).enabled());
    EXPECT_FALSE(p.Marker(box).visible());
    EXPECT_EQ(p.Number(box).width(), width);
  }
  ASSERT_TRUE(p.unload());
}

// Without the catalogue folder the catalogue is refused with its warning; what was typed is stored first.
TEST_F(UsageProfilePageTest, TheCatalogueWithoutItsFolderWarnsAfterStoring) {
  state.dirs.UsageProfileCatalogueDir = (tmp.path() / "chybi").string();
  builder.add<rec::UsageProfileRecordLayout>(Profile("Byt"));
  auto& p = Open();
  vbf::ui::type(p.Number(0), "12");
  host.expectMsgBox(vbf::Title("Upozornění"),
                    vbf::Contains("Adresář katalogu hodinových uživatelských profilů HPU neexistuje!\r\nKatalog nelze zobrazit."));
  vbf::ui::click(p.cmdKatalog);
  EXPECT_FLOAT_EQ(Profiles()[0].f32("FloorAreaPerPerson"), 12.0f);
  ASSERT_TRUE(p.unload());
}

// A new profile derives its ventilation, gains from persons and moisture from the presence of persons:
// it is stored with the derived values, so deriving them again changes nothing, and the gains are not
// zero.
TEST_F(UsageProfilePageTest, ANewProfileHoldsWhatThePresenceOfPersonsGives) {
  auto& p = Open();
  EXPECT_EQ(p.Number(104).text(), "1,05");  // 70 % of 60 W on 40 m2 per person
  EXPECT_EQ(p.Number(209).text(), "1,0");   // 40 l a day per person on 40 m2 per person
  const auto blank = Profiles()[0];
  p.DeriveAllFromOccupancy();
  p.HotWaterUseChanged(208);
  p.StoreCurrentForm();
  const auto derived = Profiles()[0];
  for (const auto& f : rec::UsageProfileRecord::layout().fields)
    EXPECT_EQ(std::memcmp(blank.bytes().data() + f.offset, derived.bytes().data() + f.offset, f.bytes()), 0) << f.name;
  EXPECT_FLOAT_EQ(blank.f32("PersonGains.Weekday", 12), 1.05f);
  EXPECT_FLOAT_EQ(blank.f32("ForcedVentilation.ExhaustSunday", 3), 0.438f);
  EXPECT_NEAR(blank.f32("NaturalVentilation.Holiday", 5), 0.31f, 1e-6f);
  host.expectMsgBox(vbf::Contains("Chcete opravdu zavřít"), vbf::MsgResult::Yes);
  vbf::ui::closeBox(p);
}

}  // namespace
}  // namespace pages

namespace pages {
namespace {

// A profile taken from the catalogue brings its daily hot-water use for its own basis; the other box
// follows from it through the taken floor area per person as if the use had been typed, and a use per
// general unit leaves the per-person box empty: nothing of the profile shown before stays.
TEST_F(UsageProfilePageTest, ACatalogueProfileBringsItsHotWaterUseWithTheBoxThatFollowsFromIt) {
  struct Case {
    int basis;
    float use;
    float perPerson, perArea;  // what the page then shows; a negative per-person value: the box is empty
  };
  const Case cases[] = {{0, 50, 50, 2.5f}, {1, 1.5f, 30, 1.5f}, {2, 3.5f, -1, 3.5f}};
  auto before = Profile("Byt");
  before.set_f32("FloorAreaPerPerson", 10);
  before.set_f32("HotWaterPerPerson", 40);
  before.set_f32("HotWaterPerArea", 4);
  builder.add<rec::UsageProfileRecordLayout>(before);
  auto& p = Open();
  for (const Case& c : cases) {  // each taken over the one taken before
    SCOPED_TRACE(c.basis);
    auto source = rec::new_usage_profile_record();
    source.set_u8("HeatingSetpoint.Method", 3);
    source.set_u8("CoolingSetpoint.Method", 0);
    source.set_f32("FloorAreaPerPerson", 20);
    source.set_f32("FreshAirPerPerson", 25);
    source.set_f32("VapourPerPerson", 1000);  // the catalogue holds it, and the heat, per m2
    source.set_f32("HeatPerPerson", 1600);
    source.set_u8("HotWaterBasis", static_cast<uint8_t>(c.basis));
    if (c.basis == 0) source.set_f32("HotWaterPerPerson", c.use);
    else source.set_f32("HotWaterPerArea", c.use);
    const auto path = tmp.path() / ("UP_Test_" + std::to_string(c.basis) + ".csv");
    ASSERT_TRUE(::profiles::SaveProfileTable(::profiles::OwnProfileTable(source, {"Test", "Zkouška", "", ""}), path));
    p.TakeCatalogueProfile(path);
    EXPECT_EQ(p.cmbVychTV.listIndex(), c.basis);
    if (c.perPerson < 0) {
      EXPECT_EQ(p.Number(208).text(), "");
    } else {
      EXPECT_FLOAT_EQ(common::TextToNumber(p.Number(208).text(), ','), c.perPerson);
    }
    EXPECT_FLOAT_EQ(common::TextToNumber(p.Number(209).text(), ','), c.perArea);
    EXPECT_EQ(p.Number(0).text(), "20,0");
    EXPECT_EQ(p.Number(1).text(), "1600,0");
    EXPECT_EQ(p.Number(2).text(), "1000,00");
    EXPECT_EQ(p.Number(3).text(), "25,00");
  }
  ASSERT_TRUE(p.unload());
}

}  // namespace
}  // namespace pages

// Emptying a profile that no zone uses brings back the choices, calendars and values of a new one,
// whatever was chosen before: the stored profile is the new record, and the list row shows it.
TEST_F(UsageProfilePageTest, AnEmptiedProfileTakesTheChoicesAndCalendarsOfANewOne) {
  builder.add<rec::UsageProfileRecordLayout>(Profile("Dílna"));
  auto& p = Open();
  p.cmbTypVetrani.setListIndex(1);
  p.cmbMetodaNucVetr.setListIndex(1);
  p.chkRovnotlak.setValue(0);
  p.chkPrisavani.setValue(0);
  p.chkAbsence.setValue(0);
  p.cmbVychTV.setListIndex(1);
  p.cmbRocniSpotrebaTV.setListIndex(0);
  for (auto [q, method] : {std::pair{ProfileQuantity::kOccupancy, 0}, {ProfileQuantity::kHeatingSetpoint, 1},
                           {ProfileQuantity::kCoolingSetpoint, 0}, {ProfileQuantity::kForcedVentilation, 1},
                           {ProfileQuantity::kMinHumidity, 2}, {ProfileQuantity::kMaxHumidity, 0}})
    p.MethodList(q).setListIndex(method);
  p.SectionCheck(ProfileQuantity::kLighting, "_atyp2").setValue(1);
  p.SectionCheck(ProfileQuantity::kLighting, "_atyp1").setValue(0);
  p.SectionCheck(ProfileQuantity::kHotWater, "_Prazdniny").setValue(1);
  p.SectionCheck(ProfileQuantity::kHotWater, "_Svatky").setValue(0);
  p.ListItem(ProfileQuantity::kLighting, "_atyp1", 5).setValue(1);
  p.ListItem(ProfileQuantity::kHotWater, "_Dny2", 3).setValue(0);
  p.cmbAtyp1_Vyuziti[9].setListIndex(1);
  p.Number(0).setText("25");
  p.Number(1).setText("80");
  ASSERT_TRUE(p.StoreCurrentForm());
  host.expectMsgBox(vbf::Contains("Chcete opravdu vynulovat všechny položky"), vbf::MsgResult::Yes);
  p.ClearFormAsk();
  host.verifyDone();
  EXPECT_EQ(Profiles()[0], rec::new_usage_profile_record());
  EXPECT_EQ(p.txtString.text(), "");
  EXPECT_EQ(p.chkUsed.value(), 0);
  EXPECT_EQ(p.cmbTypVetrani.listIndex(), 0);
  EXPECT_TRUE(p.pnlPrirozVetr.visible());
  EXPECT_EQ(p.cmbMetodaNucVetr.listIndex(), 0);
  EXPECT_EQ(p.cmbVychTV.listIndex(), 0);
  EXPECT_EQ(p.cmbRocniSpotrebaTV.listIndex(), 1);
  EXPECT_EQ(p.chkRovnotlak.value(), 1);
  EXPECT_EQ(p.chkPrisavani.value(), 1);
  EXPECT_FALSE(p.Number(5).visible());  // the absence factor follows from the occupancy
  for (const profiles::ProfileSection& s : profiles::ProfileSections()) {
    const ProfileQuantity q = s.quantity;
    SCOPED_TRACE(s.methodList);
    const bool none = q == ProfileQuantity::kCoolingSetpoint || q == ProfileQuantity::kMinHumidity ||
                      q == ProfileQuantity::kMaxHumidity;
    EXPECT_EQ(p.MethodList(q).listIndex(), none ? 3 : 2);
    EXPECT_EQ(p.SectionCheck(q, "_atyp1").value(), 1);
    EXPECT_EQ(p.SectionCheck(q, "_atyp2").value(), 0);
    EXPECT_EQ(p.SectionCheck(q, "_Svatky").value(), 1);
    EXPECT_EQ(p.SectionCheck(q, "_Prazdniny").value(), 0);
    EXPECT_EQ(p.cmbAtyp1_Vyuziti[static_cast<int>(q)].listIndex(), 0);
    for (int n : {1, 5, 52}) EXPECT_EQ(p.ListItem(q, "_atyp1", n).value() + p.ListItem(q, "_atyp2", n).value(), 0);
    for (int n : {1, 3, 7}) EXPECT_EQ(p.ListItem(q, "_Dny1", n).value() + p.ListItem(q, "_Dny2", n).value(), 2);
  }
  for (auto [cover, shown] : {std::pair{&p.pnlTiVyt, false}, {&p.pnlTiChlaz, true}, {&p.pnlRHPlus, true},
                              {&p.pnlRHMinus, true}})
    EXPECT_EQ(cover->visible(), shown);
  EXPECT_EQ(p.Number(0).text(), "40,0");
  EXPECT_EQ(p.Number(104).text(), "1,05");
  EXPECT_EQ(p.Number(209).text(), "1,0");
  EXPECT_EQ(p.skeleton().list.item(1).text, " ");
  EXPECT_EQ(p.skeleton().list.item(1).subItem(8), "ne");
}

// The only form of the file is not removed: after Yes it becomes the blank profile. A block of all
// forms passes the use check and the question and is then refused; a block of free profiles goes
// after Yes, and the current form behind it keeps its number and shows the record moved there.
TEST_F(UsageProfilePageTest, TheOnlyFormBecomesBlankAndABlockOfAllFormsIsRefused) {
  builder.add<rec::UsageProfileRecordLayout>(Profile("Kancelář"));
  {
    auto& p = Open();
    host.expectMsgBox(vbf::Contains("Chcete opravdu odstranit aktuální formulář?"), vbf::MsgResult::Yes);
    p.DeleteCurrentFormAsk();
    EXPECT_EQ(p.FormCount(), 1);
    EXPECT_EQ(platform::text::trim_blanks(p.txtString.text()), "");
    ASSERT_EQ(Profiles().size(), 1u);
    EXPECT_EQ(platform::text::trim_blanks(Profiles()[0].text("Name")), "");
    host.verifyDone();
    page->unload();
    page.reset();
  }
  for (const char* name : {"Sklad", "Dílna", "Chodba"}) builder.add<rec::UsageProfileRecordLayout>(Profile(name));
  auto& p = Open();
  ASSERT_EQ(p.FormCount(), 4);
  p.GoToFirstForm();
  p.MarkBlockStart();
  p.GoToLastForm();
  p.MarkBlockEnd();
  host.expectMsgBox(vbf::Contains("Chcete opravdu odstranit blok formulářů 1-4 ?"), vbf::MsgResult::Yes);
  host.expectMsgBox(vbf::Contains("Odstraněním bloku by došlo ke zničení souboru."), vbf::MsgResult::OK);
  p.DeleteBlockAsk();
  EXPECT_EQ(p.FormCount(), 4);
  p.GoToFirstForm();
  p.GoToNextForm();
  p.MarkBlockStart();
  p.GoToNextForm();
  p.MarkBlockEnd();
  p.GoToLastForm();
  host.expectMsgBox(vbf::Contains("Chcete opravdu odstranit blok formulářů 2-3 ?"), vbf::MsgResult::Yes);
  p.DeleteBlockAsk();
  host.verifyDone();
  EXPECT_EQ(p.FormCount(), 2);
  EXPECT_EQ(p.CurrentForm(), 2);  // was 4, beyond the new count
  EXPECT_EQ(platform::text::trim_blanks(p.txtString.text()), "Chodba");
}

}  // namespace
}  // namespace pages

namespace pages {
namespace {

// A profile without heating still brings its set-point courses: the covered boxes hold what they give,
// and the air-change rates come with the two decimals of the catalogue.
TEST_F(UsageProfilePageTest, ACatalogueProfileWithoutHeatingStillAveragesItsCoursesAndShowsTheRates) {
  builder.add<rec::UsageProfileRecordLayout>(Profile("Byt"));  // its heating set point is 20 °C
  auto& p = Open();
  auto source = rec::new_usage_profile_record();
  source.set_u8("CoolingSetpoint.Method", 0);
  auto table = ::profiles::OwnProfileTable(source, {"Test", "Zkouška", "", ""});
  for (int t = 1; t <= 5; ++t)
    for (int h = 1; h <= 24; ++h) table.set_cell(::profiles::ProfileHourRow(static_cast<DayType>(t), h), 1, "18");
  table.set_cell(::profiles::kHeatingRow, ::profiles::kConstantValueColumn, "0");
  table.set_cell(::profiles::kMinAirChangeRow, ::profiles::kConstantValueColumn, "0,4");
  table.set_cell(::profiles::kMaxAirChangeRow, ::profiles::kConstantValueColumn, "0,5");
  const auto path = tmp.path() / "UP_Test_Zkouška.csv";
  ASSERT_TRUE(::profiles::SaveProfileTable(table, path));
  p.TakeCatalogueProfile(path);
  EXPECT_EQ(p.MethodList(ProfileQuantity::kHeatingSetpoint).listIndex(), 3);
  EXPECT_EQ(p.CourseGrid(ProfileQuantity::kHeatingSetpoint).textMatrix(1, 1), "18");
  for (int box : {21, 22, 33}) EXPECT_EQ(p.Number(box).text(), "18,0") << box;
  EXPECT_EQ(p.Number(62).text(), "0,40");
  EXPECT_EQ(p.Number(63).text(), "0,50");
  EXPECT_EQ(p.Number(77).text(), "0,40");
  ASSERT_TRUE(p.unload());
  EXPECT_FLOAT_EQ(Profiles()[0].f32("HeatingSetpoint.Monthly", 1), 18);
}

}  // namespace
}  // namespace pages
