// courses_picker.cpp: the annual-courses picker's lists, rows, colour choice, the check on OK and
// its placement.
#include "graphics/courses/courses_picker.h"

#include <cmath>

#include "common/file_paths.h"
#include "common/placement/window_placement.h"
#include "graphics/courses/form_layouts.h"
#include "graphics/courses/hourly_files.h"
#include "graphics/courses/quantity_definitions.h"
#include "graphics/graphics_strings.h"
#include "platform/text/fixed_text.h"
#include "platform/forms/control_helpers.h"
#include "platform/forms/runtime.h"
#include "platform/host/host.h"

namespace graphics {
namespace {

// Runs the modal picker whose five rows choose the courses of the annual chart. Loading the form
// fills the lists, the stored slots are then laid over them, and OK tests the hourly data of the
// checked rows before the form hides. The check box of row 0 doubles as the result: the user
// cannot change it, cancelling or a failed file sets it to 0, and the slots are written back while
// it is 1. List positions are the stored codes for level, quantity, axis and days, so the order of
// the items matters.
std::string Trim(const std::string& text) { return std::string(platform::text::trim_blanks(text)); }

namespace draw = platform::draw;

// Must match the size of AnnualCourses::courseSlots, which is indexed by row.
constexpr int kRows = 5;
// Doubles as the mark for "no colour yet": RowChecked replaces this value, and no other, with the
// row's own colour.
constexpr vbf::Color kUnsetColour{0x00F2F2F2};  // RGB(242, 242, 242)
// The bytes run blue, green, red: 0x00B57200 is RGB(0, 114, 181), the start colour of slot 0 in
// AnnualCourses.
constexpr std::array<vbf::Color, kRows> kRowColours{vbf::Color{0x00B57200}, vbf::Color{0x006C38D2},
                                                     vbf::Color{0x0070A100}, vbf::Color{0x0053ACFD},
                                                     vbf::Color{0x00D4B79B}};
constexpr vbf::Color kLight3D{0x80000016}, kButtonFace{0x8000000F};

// Takes a day counted from 0 and subtracts whole months: 59 less 31 less 28 leaves 0 in month
// index 2, giving "1. 3.". The year has 365 days; a day above 364 would run past the table.
std::string DayItem(int day) {
  static constexpr std::array<int, 12> kLengths{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  int month = 0;
  while (day >= kLengths[static_cast<std::size_t>(month)]) day -= kLengths[static_cast<std::size_t>(month++)];
  return std::to_string(day + 1) + ". " + std::to_string(month + 1) + ".";
}

}  // namespace

frmHodGrafy::frmHodGrafy(vbf::Runtime& rt, const CalculationResults& results, platform::settings::SettingsStore& store)
    : vbf::Form(rt, "frmHodGrafy"), Label1(*this, "Label1"), Frame1(*this, "Frame1", {0, 1, 2, 3, 4}),
      chkVelicina(*this, "chkVelicina", {0, 1, 2, 3, 4}), cmbUroven(*this, "cmbUroven", {0, 1, 2, 3, 4}),
      cmbVelicina(*this, "cmbVelicina", {0, 1, 2, 3, 4}), cmbOsa(*this, "cmbOsa", {0, 1, 2, 3, 4}),
      cmbHodnoty(*this, "cmbHodnoty", {0, 1, 2, 3, 4}), shpBarva(*this, "shpBarva", {0, 1, 2, 3, 4}),
      Shape5(*this, "Shape5", {0, 1, 2, 3, 4}), Shape2(*this, "Shape2", {0, 1, 2, 3, 4}),
      Shape3(*this, "Shape3", {0, 1, 2, 3, 4}), Shape6(*this, "Shape6", {0, 1, 2, 3, 4}),
      cmdZmenit(*this, "cmdZmenit", {0, 1, 2, 3, 4}), lbl1(*this, "lbl1", {0, 1, 2, 3, 4}),
      lbl2(*this, "lbl2", {0, 1, 2, 3, 4}), lbl3(*this, "lbl3", {0, 1, 2, 3, 4}), lbl4(*this, "lbl4", {0, 1, 2, 3, 4}),
      lbl5(*this, "lbl5", {0, 1, 2, 3, 4}), Frame2(*this, "Frame2"), Label2(*this, "Label2", {0, 1}, &Frame2),
      cmbStart(*this, "cmbStart", &Frame2), cmbEnd(*this, "cmbEnd", &Frame2), Shape4(*this, "Shape4", {0, 1}, &Frame2),
      cmdOK(*this, "cmdOK"), cmdZrusit(*this, "cmdZrusit"), results_(results), store_(store) {
  for (int i = 0; i < kRows; ++i) {
    for (vbf::Control* c : std::initializer_list<vbf::Control*>{
             &chkVelicina[i], &cmbUroven[i], &cmbVelicina[i], &cmbOsa[i], &cmbHodnoty[i], &shpBarva[i], &Shape5[i],
             &Shape2[i], &Shape3[i], &Shape6[i], &cmdZmenit[i], &lbl1[i], &lbl2[i], &lbl3[i], &lbl4[i], &lbl5[i]})
      c->setContainer(&Frame1[i]);
  }
  vbf::applyLayout(*this, kCoursesPickerLayout);
  setControlBox(false);
  cmdOK.setDefault(true);
  cmdZrusit.setCancel(true);
  for (vbf::ComboBox* box : {&cmbStart, &cmbEnd}) box->setStyle(vbf::ComboStyle::DropDownList);
  for (int i = 0; i < kRows; ++i) {
    for (vbf::ComboBox* box : {&cmbUroven[i], &cmbVelicina[i], &cmbOsa[i], &cmbHodnoty[i]})
      box->setStyle(vbf::ComboStyle::DropDownList);
    shpBarva[i].fillStyle = 0;
    shpBarva[i].fillColor = kUnsetColour;
    cmdZmenit[i].setFlatBorder(true);
  }
  wire();
}

void frmHodGrafy::wire() {
  Load += [this] {
    const vbf::ScreenInfo screen = runtime().host().screen();
    // The rectangles behind the lists follow the height of a list at the screen's resolution.
    const vbf::Twips backing = placement::FrameShapeHeight(screen.dpi);
    for (int i = 0; i < kRows; ++i)
      for (vbf::Shape* s : {&Shape5[i], &Shape2[i], &Shape3[i], &Shape6[i]}) s->setHeight(backing);
    for (int i : {0, 1}) Shape4[i].setHeight(backing);
    // Height over twips per pixel gives pixels: 14400 / 15 = 960 counts as low and gets the
    // shorter drop-downs, 15360 / 15 = 1024 does not.
    const bool lowScreen = screen.height / screen.twipsPerPixelY <= 1000;
    for (int i = 0; i < kRows; ++i) {
      vbf::SetComboDropDownRows(cmbVelicina[i], lowScreen ? 30 : 50);
      vbf::SetComboDropDownRows(cmbUroven[i], lowScreen ? 30 : 50);
      vbf::SetComboBoxListWidth(cmbVelicina[i], 1.25);
    }
    for (vbf::ComboBox* box : {&cmbStart, &cmbEnd}) vbf::SetComboDropDownRows(*box, lowScreen ? 31 : 50);
    FillPickerLists();
  };
  // The result is dropped, so a position that cannot be saved does not stop the form from closing.
  Unload += [this] {
    (void)placement::SaveFormPosition(store_, *this, "frmHodGrafy");
  };
  cmbUroven.wire([this](vbf::ComboBox& box) {
    // The index is copied into the handler, which outlives this call and so must not hold a
    // reference to a local.
    const int i = box.index();
    box.Click += [this, i] { LevelChosen(i); };
  });
  chkVelicina.wire([this](vbf::CheckBox& box) {
    const int i = box.index();
    box.Click += [this, i] { RowChecked(i); };
  });
  cmdZmenit.wire([this](vbf::CommandButton& b) {
    const int i = b.index();
    b.Click += [this, i] { ChangeColour(i); };
  });
  cmdOK.Click += [this] { Confirm(); };
  // Clearing row 0 tells PickAnnualCourses to leave the caller's slots as they were.
  cmdZrusit.Click += [this] {
    chkVelicina[0].setValue(0);
    hide();
  };
}

void frmHodGrafy::FillPickerLists() {
  setCaption(gs(350));
  Label1.setCaption(gs(351));
  Frame2.setCaption(gs(440));
  Label2[0].setCaption(gs(441));
  Label2[1].setCaption(gs(442));
  cmdOK.setCaption(gs(143));
  cmdZrusit.setCaption(gs(144));
  // Whether the building's file exists decides what level 0 offers; LevelChosen and CheckRow
  // repeat this test and must agree with it.
  const bool building = common::FileExists(BuildingHourlyFile(TaskStem(results_.resultsPath)));
  for (int i = 0; i < kRows; ++i) {
    Frame1[i].setCaption(std::to_string(i + 1) + gs(352));
    chkVelicina[i].setCaption(gs(353));
    lbl1[i].setCaption(gs(354));
    lbl2[i].setCaption(gs(357));
    lbl3[i].setCaption(gs(358));
    lbl4[i].setCaption(gs(361));
    lbl5[i].setCaption(gs(456));
    cmdZmenit[i].setCaption(gs(362));
    cmbUroven[i].clear();
    if (results_.zoneCount() <= 1 && !building) {
      cmbUroven[i].addItem(gs(452));
    } else {
      cmbUroven[i].addItem(gs(355));
      // Zone n lands at list index n, behind the building at 0, which makes the index the slot's
      // level. With a building file but no zones, zone 1 is still listed, with an empty name.
      for (int z = 1; z <= std::max(1, results_.zoneCount()); ++z) {
        const std::string name = z <= results_.zoneCount() ? Trim(results_.zones[z - 1].name) : "";
        cmbUroven[i].addItem(gs(356) + " " + std::to_string(z) + " (" + name + ")");
      }
    }
    cmbUroven[i].setListIndex(0);
    // Fills the quantity list, which depends on the level selected just above.
    LevelChosen(i);
    cmbOsa[i].clear();
    cmbOsa[i].addItem(gs(359));
    cmbOsa[i].addItem(gs(360));
    cmbOsa[i].setListIndex(0);
    cmbHodnoty[i].clear();
    cmbHodnoty[i].addItem(gs(457));
    cmbHodnoty[i].addItem(gs(458));
    cmbHodnoty[i].setListIndex(0);
    chkVelicina[i].setValue(i == 0 ? 1 : 0);
    RowChecked(i);
  }
  // Row 0 can now be cleared by code alone, which lets its value carry the outcome of the dialog.
  chkVelicina[0].setEnabled(false);
  for (vbf::ComboBox* box : {&cmbStart, &cmbEnd}) {
    box->clear();
    for (int d = 0; d < 365; ++d) box->addItem(DayItem(d));
  }
  cmbStart.setListIndex(0);
  cmbEnd.setListIndex(364);
}

// Refills the row's quantity list for its level and selects the first item, so a quantity chosen
// earlier is lost and must be set again afterwards.
void frmHodGrafy::LevelChosen(int row) {
  vbf::ComboBox& list = cmbVelicina[row];
  list.clear();
  const bool building = common::FileExists(BuildingHourlyFile(TaskStem(results_.resultsPath)));
  // CheckRow picks the definition by the same three cases; if the two differed, a list index would
  // stand for another quantity there.
  std::optional<QuantityDef> (*definition)(int) =
      cmbUroven[row].listIndex() > 0 ? ZoneQuantityDef : building ? ClimateQuantityDef : BuildingQuantityDef;
  // Definitions are taken from 0 up to the first empty one, which keeps list index and quantity
  // index equal.
  for (int q = 0;; ++q) {
    const std::optional<QuantityDef> def = definition(q);
    if (!def) break;
    list.addItem(gs(def->pickerText));
  }
  list.setListIndex(0);
}

void frmHodGrafy::RowChecked(int row) {
  const bool on = chkVelicina[row].value() == 1;
  for (vbf::Control* c : std::initializer_list<vbf::Control*>{&lbl1[row], &lbl2[row], &lbl3[row], &lbl4[row], &lbl5[row],
                                                              &cmbUroven[row], &cmbVelicina[row], &cmbOsa[row],
                                                              &cmbHodnoty[row], &cmdZmenit[row]})
    c->setEnabled(on);
  for (vbf::Shape* s : {&Shape5[row], &Shape2[row], &Shape3[row], &Shape6[row]}) s->setVisible(on);
  // A colour already set is kept; a row without one gets its default.
  if (on && shpBarva[row].fillColor == kUnsetColour) shpBarva[row].fillColor = kRowColours[static_cast<std::size_t>(row)];
  // Unchecking discards the colour, so checking the row again brings back the default, not the
  // user's choice.
  if (!on) shpBarva[row].fillColor = kUnsetColour;
  shpBarva[row].refresh();
  Frame1[row].setBackColor(on ? kLight3D : kButtonFace);
  chkVelicina[row].setBackColor(on ? kLight3D : kButtonFace);
}

// All rows share the remembered dialog colour; cancelling the dialog changes neither it nor the
// row.
void frmHodGrafy::ChangeColour(int row) {
  const std::optional<vbf::Color> chosen = runtime().host().colorDialog(dialogColour_);
  if (!chosen) return;
  dialogColour_ = *chosen;
  shpBarva[row].fillColor = *chosen;
  shpBarva[row].refresh();
}

// Returns the path of a file that failed, or an empty string. With a path, `missing` tells an
// absent file from one that did not load; `noData` is set once the values have been read.
std::string frmHodGrafy::CheckRow(int row, bool& missing, bool& noData) {
  CourseSlot slot;
  slot.level = static_cast<std::uint8_t>(cmbUroven[row].listIndex());
  slot.quantity = static_cast<std::uint8_t>(cmbVelicina[row].listIndex());
  const std::string stem = TaskStem(results_.resultsPath);
  std::string path;
  std::optional<QuantityDef> def;
  int firstRow = kZoneEvaluatedFirstLine;
  const bool building = common::FileExists(BuildingHourlyFile(stem));
  if (slot.level > 0) {
    // A level beyond the known zones, such as zone 1 of a task without zones, has no stored file
    // name, so the path is built from its number.
    path = slot.level <= results_.zoneCount() ? ZoneHourlyFileOf(stem, results_.zones[slot.level - 1].csvName)
                                              : ZoneHourlyFile(stem, slot.level);
    def = ZoneQuantityDef(slot.quantity);
  } else if (building) {
    path = BuildingHourlyFile(stem);
    firstRow = kBuildingEvaluatedFirstLine;
    def = ClimateQuantityDef(slot.quantity);
  } else {
    // Without a building file, level 0 reads the first zone's file.
    path = results_.zones.empty() ? ZoneHourlyFile(stem, 1) : ZoneHourlyFileOf(stem, results_.zones[0].csvName);
    def = BuildingQuantityDef(slot.quantity);
  }
  // The building's file is left out here because its existence was tested above.
  if (!building || slot.level > 0) {
    if (!common::FileExists(path)) {
      missing = true;
      return path;
    }
  }
  // Columns from kClimateCodeFirst on are not read here, so such a quantity passes without a check
  // for data.
  if (!def || def->column >= kClimateCodeFirst) return "";
  HourlySeries values{};
  if (!LoadCsvColumn(path, def->column, firstRow, values)) {
    missing = false;
    return path;
  }
  double sum = 0;
  float min = 1000000, max = -1000000;
  for (float v : values) {
    sum += v;
    min = std::min(min, v);
    max = std::max(max, v);
  }
  // Both tests are needed: values of 5 and -5 sum to 0 but differ, and a constant 20 has equal
  // ends but a sum. Together they hold when all values are 0.
  noData = sum == 0 && min == max;
  return "";
}

void frmHodGrafy::Confirm() {
  // Puts the days in order: a start of 364 and an end of 0 become 0 and 364. The start is saved
  // first because its list is overwritten first.
  if (cmbEnd.listIndex() < cmbStart.listIndex()) {
    const int start = cmbStart.listIndex();
    cmbStart.setListIndex(cmbEnd.listIndex());
    cmbEnd.setListIndex(start);
  }
  vbf::Host& host = runtime().host();
  // Quantities without data are gathered over all rows, so the user gets one question for them; a
  // failed file ends the check at once.
  std::vector<std::string> empty;
  setMousePointer(vbf::kHourglassPointer);
  for (int i = 0; i < kRows; ++i) {
    if (chkVelicina[i].value() != 1) continue;
    bool missing = false, noData = false;
    const std::string failed = CheckRow(i, missing, noData);
    if (!failed.empty()) {
      setMousePointer(0);
      host.beep();
      host.msgBox(gs(449) + " " + failed + " " + gs(missing ? 451 : 450), vbf::MsgButtons::OK, vbf::MsgIcon::Critical,
                  gs(443));
      // A failed file closes the picker as if cancelled, so the chart keeps its former slots.
      chkVelicina[0].setValue(0);
      hide();
      return;
    }
    if (noData) empty.push_back(cmbVelicina[i].text());
  }
  setMousePointer(0);
  if (empty.empty()) {
    hide();
    return;
  }
  host.beep();
  std::string text;
  if (empty.size() == 1) {
    text = gs(444) + " '" + empty[0] + "' " + gs(446) + "\r\n\r\n" + gs(447);
  } else {
    std::string list;
    // The first name gets its dash from the message text below; later names bring their own line
    // break and dash.
    for (std::size_t k = 0; k < empty.size(); ++k) list += (k ? "\r\n - " : "") + empty[k];
    text = gs(445) + "\r\n\r\n - " + list + "\r\n\r\n" + gs(446) + "\r\n\r\n" + gs(448);
  }
  // Yes hides the form with row 0 still checked, which confirms the choice; No leaves the picker
  // open for changes.
  if (host.msgBox(text, vbf::MsgButtons::YesNo, vbf::MsgIcon::Question, "Upozornění") == vbf::MsgResult::Yes) hide();
}

// Needs the lists filled by the Load handler, since the stored codes are applied as list
// positions.
void frmHodGrafy::ShowCourses(const AnnualCourses& courses) {
  for (int i = 0; i < kRows; ++i) {
    const CourseSlot& slot = courses.courseSlots[static_cast<std::size_t>(i)];
    shpBarva[i].fillColor = vbf::Color{slot.colour.v};
    chkVelicina[i].setValue(slot.shown == 1 ? 1 : 0);
    RowChecked(i);
    // The level goes first because LevelChosen rebuilds the quantity list. A stored level or
    // quantity beyond its list is skipped, leaving the current level or the first quantity.
    if (slot.level < cmbUroven[i].listCount()) cmbUroven[i].setListIndex(slot.level);
    LevelChosen(i);
    if (slot.quantity < cmbVelicina[i].listCount()) cmbVelicina[i].setListIndex(slot.quantity);
    cmbOsa[i].setListIndex(slot.axis ? 1 : 0);
    // Written again after RowChecked, which may have put in the row's default; a hidden row goes
    // back to the unset mark.
    shpBarva[i].fillColor = slot.shown == 1 ? vbf::Color{slot.colour.v} : kUnsetColour;
    cmbHodnoty[i].setListIndex(slot.valueKind ? 1 : 0);
  }
  cmbStart.setListIndex(courses.firstDay);
  cmbEnd.setListIndex(courses.lastDay);
}

void frmHodGrafy::TakeCourses(AnnualCourses& courses) const {
  for (int i = 0; i < kRows; ++i) {
    CourseSlot& slot = courses.courseSlots[static_cast<std::size_t>(i)];
    slot.shown = static_cast<std::uint8_t>(chkVelicina[i].value());
    // An empty selection has index -1, which the cast alone would turn into 255; it is stored as 0
    // instead.
    slot.level = static_cast<std::uint8_t>(std::max(0, cmbUroven[i].listIndex()));
    slot.quantity = static_cast<std::uint8_t>(std::max(0, cmbVelicina[i].listIndex()));
    slot.axis = static_cast<std::uint8_t>(std::max(0, cmbOsa[i].listIndex()));
    slot.colour = draw::Color{shpBarva[i].fillColor.v};
    slot.valueKind = static_cast<std::uint8_t>(std::max(0, cmbHodnoty[i].listIndex()));
  }
  // Confirm has ordered the two days, so the first is not after the last.
  courses.firstDay = cmbStart.listIndex();
  courses.lastDay = cmbEnd.listIndex();
}

// The order matters: load fills the lists, ShowCourses selects in them, and the modal show returns
// once the form is hidden. The controls are read before unload, and `courses` is written only on
// confirmation.
bool PickAnnualCourses(vbf::Runtime& rt, const CalculationResults& results, platform::settings::SettingsStore& store,
                       int formPositionMode, const vbf::Form& mainWindow, AnnualCourses& courses) {
  frmHodGrafy picker(rt, results, store);
  picker.load();
  const placement::Placement where{store, static_cast<std::int16_t>(formPositionMode), &mainWindow};
  placement::RestoreFormPosition(picker, "frmHodGrafy", where);
  picker.ShowCourses(courses);
  picker.show(true);
  const bool confirmed = picker.chkVelicina[0].value() == 1;
  if (confirmed) picker.TakeCourses(courses);
  picker.unload();
  return confirmed;
}

}  // namespace graphics
