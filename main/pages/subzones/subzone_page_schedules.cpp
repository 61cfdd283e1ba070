// subzone_page_schedules.cpp: the schedule store of the sub-zone page: for each of the twelve schedule
// blocks of the record its mode list, its grid of day courses, its calendar (the two atypical periods
// with their weeks and weekdays, the holidays) and the use of its first atypical day type, on the
// tab control SSTab2 that is never shown. The record is shown in them and gathered from them like
// every other control; a cell or box that still shows what showing put there keeps the record's value.
#include <string>

#include "common/number_text.h"
#include "common/string_table.h"
#include "main/pages/subzones/frm_filebox33.h"
#include "main/ui/record_field_slot.h"
#include "platform/forms/grid.h"

namespace pages {
namespace {

namespace rec = common::records;
using rec::SubZoneRecord;

// One schedule block: its record prefix, the word of its lists and check boxes, its mode list and
// grid, the word of its holiday boxes, the number of grid rows and the mode list's no-input text.
struct StoreBlock {
  // Prefix of the block's record fields: Field() joins it with a dot to a field name, so
  // "Occupancy" and "Mode" give "Occupancy.Mode". Every block needs the same set of fields, since
  // showing and gathering loop over them all.
  std::string_view block;
  // Middle part of the control names: "Obsaz" gives chkObsaz_atyp1, lstObsaz_atyp1 and
  // lstObsaz_Dny1. It must be unique among the blocks, or their boxes would share names.
  std::string_view word;
  std::string_view modeList;
  std::string_view grid;
  // Kept apart from the word above because the two setpoint blocks differ here: TiVyt has its
  // holiday boxes under Vyt, and TiChlaz under Chlaz.
  std::string_view holidays;
  // Data rows only; the fixed top row is added when the grid is made. Five rows are three day
  // courses and two atypical courses; forced ventilation adds five exhaust rows and four rows of
  // rates, hot water one row of shares.
  int rows;
  int noInput;  // string-table text of the fourth mode, 0 none
};

// In display order; the position is the block's element of cmbAtyp1_Vyuziti.
constexpr StoreBlock kBlocks[] = {
    {"Occupancy", "Obsaz", "cmbObsaz", "grdObsazenost", "Obsaz", 5, 0},
    {"HeatingSetpoint", "TiVyt", "cmbTiVyt", "grdTiVyt", "Vyt", 5, 17854},
    {"CoolingSetpoint", "TiChlaz", "cmbTiChlaz", "grdTiChlaz", "Chlaz", 5, 17855},
    {"NaturalVentilation", "PrirozVetr", "cmbPrirozVetr", "grdPrirozVetr", "PrirozVetr", 5, 0},
    {"ForcedVentilation", "NucVetr", "cmbNucVetr", "grdNucVetr", "NucVetr", 14, 0},
    {"PeopleGains", "ZiskyOsoby", "cmbZiskyOsoby", "grdZiskyOsoby", "ZiskyOsoby", 5, 0},
    {"ApplianceGains", "ZiskySpotr", "cmbZiskySpotr", "grdZiskySpotr", "ZiskySpotr", 5, 0},
    {"Lighting", "Osvetleni", "cmbOsvetleni", "grdOsvetleni", "Osvetleni", 5, 0},
    {"MoistureProduction", "Vlhkost", "cmbVlhkost", "grdVlhkost", "Vlhkost", 5, 0},
    {"HotWater", "TV", "cmbTV", "grdTV", "TV", 6, 0},
    {"MinHumidity", "RHPlus", "cmbRHPlus", "grdRHPlus", "RHPlus", 5, 19707},
    {"MaxHumidity", "RHMinus", "cmbRHMinus", "grdRHMinus", "RHMinus", 5, 19708},
};
// Positions in kBlocks of the blocks with special handling. Reordering or inserting blocks means
// changing these too, and it also shifts the elements of cmbAtyp1_Vyuziti.
constexpr int kForced = 4, kMoisture = 8, kHotWater = 9;

std::string Field(std::string_view block, std::string_view name) {
  return std::string(block) + "." + std::string(name);
}

std::string Name(std::string_view head, std::string_view word, std::string_view tail) {
  return std::string(head) + std::string(word) + std::string(tail);
}

// A cell or box shows a value as plain number text; gathered, an unchanged text keeps the value.
double Gathered(const std::string& text, double stored, char sep) {
  // The stored number is formatted again and compared with the text, so digits that the text form
  // drops are not lost when nobody edited the cell. This works only while showing and gathering
  // use the same formatter and the same decimal separator.
  return text == common::PlainNumberText(stored, sep) ? stored : common::TextToNumber(text, sep);
}

// Reduces a check box to the 0 or 1 written to the record; any state other than 1 counts as not
// ticked.
int Ticked(const vbf::CheckBox& box) { return box.value() == 1 ? 1 : 0; }

// The record's fields by their names, built from the block's prefix.
double Get(const SubZoneRecord& r, std::string_view name, std::size_t element = 0) {
  // The element counts within an array field from zero, and single fields use the default 0.
  // Two-dimensional fields are addressed flat, as day * 24 + hour.
  return FieldSlot{FieldByName(rec::SubZoneRecordLayout::kFields, name), element}.number(r.bytes());
}
// Writes straight into the record's own bytes, so a later Get on the same record already sees the
// new value.
void Put(SubZoneRecord& r, std::string_view name, double value, std::size_t element = 0) {
  FieldSlot{FieldByName(rec::SubZoneRecordLayout::kFields, name), element}.setNumber(r.mutable_bytes(), value);
}

}  // namespace

// Creates the controls that showing and gathering look up by name, so it has to run before either
// of them. It appends to scheduleStore_, which owns the controls, and is meant for a single run
// per form: a second one would create every name again.
void frmFilebox33::makeScheduleStore() {
  SSTab2.setTabs(13);
  SSTab2.setVisible(false);
  const auto add = [this](std::unique_ptr<vbf::Control> c) { scheduleStore_.push_back(std::move(c)); };
  for (std::size_t k = 0; k < std::size(kBlocks); ++k) {
    const StoreBlock& b = kBlocks[k];
    auto mode = std::make_unique<vbf::ComboBox>(*this, std::string(b.modeList), &SSTab2);
    mode->setStyle(vbf::ComboStyle::DropDownList);
    // The list position is the number stored in the record's Mode field, so the order of these
    // texts must not change. Only blocks with a no-input text have position 3.
    for (int id : {17826, 17827, 17828}) mode->addItem(common::str(id));
    if (b.noInput != 0) mode->addItem(common::str(b.noInput));
    // Until a record is shown every block starts with one value for the year; moisture production
    // has no choice yet.
    mode->setListIndex(k == kMoisture ? -1 : 0);
    add(std::move(mode));
    auto grid = std::make_unique<vbf::Grid>(*this, std::string(b.grid), &SSTab2);
    // Row 0 and column 0 are left out of showing and gathering: data starts at row 1, and hour 0
    // stands in column 1, hour 23 in column 24.
    grid->setRows(b.rows + 1);
    grid->setCols(25);
    add(std::move(grid));
    for (std::string_view tail : {"_atyp1", "_atyp2"})
      add(std::make_unique<vbf::CheckBox>(*this, Name("chk", b.word, tail), &SSTab2));
    for (std::string_view tail : {"_Svatky", "_Prazdniny"})
      add(std::make_unique<vbf::CheckBox>(*this, Name("chk", b.holidays, tail), &SSTab2));
    // The week boxes form a control array with indexes 1 to 52, and the weekday boxes below one
    // with 1 to 7. The record's elements start at 0, hence the n - 1 in showing and gathering.
    for (std::string_view tail : {"_atyp1", "_atyp2"})
      for (int n = 1; n <= 52; ++n) add(std::make_unique<vbf::CheckBox>(*this, Name("lst", b.word, tail), &SSTab2, n));
    for (std::string_view tail : {"_Dny1", "_Dny2"})
      for (int n = 1; n <= 7; ++n) add(std::make_unique<vbf::CheckBox>(*this, Name("lst", b.word, tail), &SSTab2, n));
    // One control array serves all blocks; the index is the block's position in kBlocks. Its
    // choice, 0 or 1, is what Atypical1Scope stores.
    auto scope = std::make_unique<vbf::ComboBox>(*this, "cmbAtyp1_Vyuziti", &SSTab2, static_cast<int>(k));
    scope->setStyle(vbf::ComboStyle::DropDownList);
    scope->addItem("jen svatky");
    scope->addItem("i ostatni");
    scope->setListIndex(0);
    add(std::move(scope));
  }
  // These thirteen boxes, 0 to 12, match the elements of Occupancy.Values one to one, without the
  // shift used for weeks and weekdays.
  for (int m = 0; m <= 12; ++m) add(std::make_unique<vbf::TextBox>(*this, "txtObsaz", &SSTab2, m));
  add(std::make_unique<vbf::TextBox>(*this, "txtSumaRelOdberu", &SSTab2));
  add(std::make_unique<vbf::CheckBox>(*this, "chkPrirozVetr_Podily", &SSTab2));
  add(std::make_unique<vbf::CheckBox>(*this, "chkPrisavani", &SSTab2));
  // Position 2 of this list decides which pair of rows in the forced ventilation grid holds the
  // rates: 11 and 12 for it, 13 and 14 otherwise.
  auto dataType = std::make_unique<vbf::ComboBox>(*this, "cmbNucVetr_TypDat", &SSTab2);
  dataType->setStyle(vbf::ComboStyle::DropDownList);
  for (const char* item : {"m3/h/m2", "procento z pozad. prutoku - profil z CSN", "procento z jmenoviteho prutoku - vlastni profil"})
    dataType->addItem(item);
  dataType->setListIndex(1);  // the standard profile's share of the required flow
  add(std::move(dataType));
  for (const auto& c : scheduleStore_) c->setVisible(false);
}

// Gives the form's other code access to a block's grid by its control name, for instance "grdTV".
// The grid can be changed through it even though the method is const, and gathering picks such
// changes up.
vbf::Grid& frmFilebox33::ScheduleGrid(std::string_view name) const { return ctl<vbf::Grid>(name); }

// Fills every control of the store from the record, overwriting whatever an earlier record left
// there. All decisions here are taken from the record and not from the controls, unlike in
// gatherScheduleStore.
void frmFilebox33::showScheduleStore(const SubZoneRecord& r) {
  const char sep = services().decimalSeparator();
  const auto cell = [sep](double v) { return common::PlainNumberText(v, sep); };
  // A stored number beyond the list leaves it without a choice, and gathering then keeps that
  // number. Mode 3 is such a case for Occupancy, whose list has three items, while HeatingSetpoint
  // has a fourth and selects it.
  const auto list = [](vbf::ComboBox& box, double stored) { box.setListIndex(stored < box.listCount() ? static_cast<int>(stored) : -1); };
  for (int m = 0; m <= 12; ++m)
    ctl<vbf::TextBox>("txtObsaz", m).setText(cell(Get(r, "Occupancy.Values", static_cast<std::size_t>(m))));
  list(ctl<vbf::ComboBox>("cmbNucVetr_TypDat"), Get(r, "ForcedVentilationDataType"));
  ctl<vbf::CheckBox>("chkPrirozVetr_Podily").setValue(Get(r, "NaturalVentilation.NaturalVentilationShares") == 1 ? 1 : 0);
  ctl<vbf::CheckBox>("chkPrisavani").setValue(Get(r, "UnderpressureInfiltration") == 1 ? 1 : 0);
  for (std::size_t k = 0; k < std::size(kBlocks); ++k) {
    const StoreBlock& b = kBlocks[k];
    list(ctl<vbf::ComboBox>(b.modeList), Get(r, Field(b.block, "Mode")));
    ctl<vbf::CheckBox>(Name("chk", b.word, "_atyp1")).setValue(Get(r, Field(b.block, "Atypical1Used")) == 1 ? 1 : 0);
    ctl<vbf::CheckBox>(Name("chk", b.word, "_atyp2")).setValue(Get(r, Field(b.block, "Atypical2Used")) == 1 ? 1 : 0);
    vbf::Grid& grid = ctl<vbf::Grid>(b.grid);
    for (std::size_t h = 0; h < 24; ++h) {
      const int col = static_cast<int>(h) + 1;
      // Rows 1 to 3 take the three day courses from one flat array of 72 values: day 2 at hour 5
      // is element 2 * 24 + 5 = 53 and goes to row 3, column 6.
      for (std::size_t day = 0; day < 3; ++day)
        grid.setTextMatrix(static_cast<int>(day) + 1, col, cell(Get(r, Field(b.block, "DayProfiles"), day * 24 + h)));
      grid.setTextMatrix(4, col, cell(Get(r, Field(b.block, "Atypical1Profile"), h)));
      grid.setTextMatrix(5, col, cell(Get(r, Field(b.block, "Atypical2Profile"), h)));
      // The five exhaust courses follow in rows 6 to 10, from 120 values laid out the same way.
      // Only this block's grid has these rows.
      if (k == kForced)
        for (std::size_t day = 0; day < 5; ++day)
          grid.setTextMatrix(static_cast<int>(day) + 6, col, cell(Get(r, "ForcedVentilation.ExhaustProfiles", day * 24 + h)));
    }
    if (k == kForced) {
      // The monthly rates: of the nominal flows in rows 11 and 12, specific flows in rows 13 and 14,
      // none with hourly courses.
      const double mode = Get(r, "ForcedVentilation.Mode");
      // Every data type but 2, including one outside the list, counts as specific flow.
      const bool nominal = Get(r, "ForcedVentilationDataType") == 2;
      for (int c = 1; c <= 13; ++c) {
        const auto v = static_cast<std::size_t>(c - 1);
        const std::string supply = cell(Get(r, "ForcedVentilation.SupplyMonthlyRates", v));
        const std::string exhaust = cell(Get(r, "ForcedVentilation.ExhaustMonthlyRates", v));
        // Both pairs are written each time, with empty text where no rates belong, so nothing of a
        // previously shown record stays. With mode 0 and data type 1, for example, rows 13 and 14
        // get the rates and rows 11 and 12 are cleared.
        const bool rates = mode == 0 || mode == 1;
        grid.setTextMatrix(11, c, rates && nominal ? supply : "");
        grid.setTextMatrix(12, c, rates && nominal ? exhaust : "");
        grid.setTextMatrix(13, c, rates && !nominal ? supply : "");
        grid.setTextMatrix(14, c, rates && !nominal ? exhaust : "");
      }
    }
    // Thirteen shares go to columns 1 to 13 of row 6; the remaining columns of that row are not
    // used.
    if (k == kHotWater)
      for (int c = 1; c <= 13; ++c)
        grid.setTextMatrix(6, c, cell(Get(r, "HotWater.DrawOffShares", static_cast<std::size_t>(c - 1))));
    for (int n = 1; n <= 52; ++n) {
      const auto e = static_cast<std::size_t>(n - 1);
      ctl<vbf::CheckBox>(Name("lst", b.word, "_atyp1"), n).setValue(Get(r, Field(b.block, "Atypical1Weeks"), e) == 1 ? 1 : 0);
      ctl<vbf::CheckBox>(Name("lst", b.word, "_atyp2"), n).setValue(Get(r, Field(b.block, "Atypical2Weeks"), e) == 1 ? 1 : 0);
    }
    for (int n = 1; n <= 7; ++n) {
      const auto e = static_cast<std::size_t>(n - 1);
      ctl<vbf::CheckBox>(Name("lst", b.word, "_Dny1"), n).setValue(Get(r, Field(b.block, "Atypical1Days"), e) == 1 ? 1 : 0);
      ctl<vbf::CheckBox>(Name("lst", b.word, "_Dny2"), n).setValue(Get(r, Field(b.block, "Atypical2Days"), e) == 1 ? 1 : 0);
    }
    ctl<vbf::CheckBox>(Name("chk", b.holidays, "_Prazdniny")).setValue(Get(r, Field(b.block, "UseSchoolHolidays")) == 1 ? 1 : 0);
    ctl<vbf::CheckBox>(Name("chk", b.holidays, "_Svatky")).setValue(Get(r, Field(b.block, "UsePublicHolidays")) == 1 ? 1 : 0);
    // The sum is shown as stored; it is not worked out from the shares here.
    if (k == kHotWater) ctl<vbf::TextBox>("txtSumaRelOdberu").setText(cell(Get(r, "HotWater.DrawOffSum")));
    list(ctl<vbf::ComboBox>("cmbAtyp1_Vyuziti", static_cast<int>(k)), Get(r, Field(b.block, "Atypical1Scope")));
  }
}

// Counterpart of showScheduleStore, with the same pairs of control and field; a field added to one
// has to be added to the other. The record passed in also supplies the values that unchanged texts
// and lists without a choice keep, so it should be the one that was shown, not an empty one.
void frmFilebox33::gatherScheduleStore(SubZoneRecord& r) const {
  const char sep = services().decimalSeparator();
  // A list without a choice keeps the stored byte.
  const auto list = [&r](const vbf::ComboBox& box, const std::string& field) {
    if (box.listIndex() >= 0) Put(r, field, box.listIndex());
  };
  const auto number = [&r, sep](const std::string& text, const std::string& field, std::size_t e) {
    // The stored value is read before it is overwritten, at the same element, because Gathered
    // needs it for the comparison.
    Put(r, field, Gathered(text, Get(r, field, e), sep), e);
  };
  for (int m = 0; m <= 12; ++m)
    number(ctl<vbf::TextBox>("txtObsaz", m).text(), "Occupancy.Values", static_cast<std::size_t>(m));
  list(ctl<vbf::ComboBox>("cmbNucVetr_TypDat"), "ForcedVentilationDataType");
  Put(r, "NaturalVentilation.NaturalVentilationShares", Ticked(ctl<vbf::CheckBox>("chkPrirozVetr_Podily")));
  Put(r, "UnderpressureInfiltration", Ticked(ctl<vbf::CheckBox>("chkPrisavani")));
  for (std::size_t k = 0; k < std::size(kBlocks); ++k) {
    const StoreBlock& b = kBlocks[k];
    list(ctl<vbf::ComboBox>(b.modeList), Field(b.block, "Mode"));
    Put(r, Field(b.block, "Atypical1Used"), Ticked(ctl<vbf::CheckBox>(Name("chk", b.word, "_atyp1"))));
    Put(r, Field(b.block, "Atypical2Used"), Ticked(ctl<vbf::CheckBox>(Name("chk", b.word, "_atyp2"))));
    const vbf::Grid& grid = ctl<vbf::Grid>(b.grid);
    for (std::size_t h = 0; h < 24; ++h) {
      const int col = static_cast<int>(h) + 1;
      for (std::size_t day = 0; day < 3; ++day)
        number(grid.textMatrix(static_cast<int>(day) + 1, col), Field(b.block, "DayProfiles"), day * 24 + h);
      number(grid.textMatrix(4, col), Field(b.block, "Atypical1Profile"), h);
      number(grid.textMatrix(5, col), Field(b.block, "Atypical2Profile"), h);
      if (k == kForced)
        for (std::size_t day = 0; day < 5; ++day)
          number(grid.textMatrix(static_cast<int>(day) + 6, col), "ForcedVentilation.ExhaustProfiles", day * 24 + h);
    }
    if (k == kForced) {
      // Mode and data type are taken from the lists as they stand now, so a choice made since
      // showing already decides how the rates are read.
      const int mode = ctl<vbf::ComboBox>(b.modeList).listIndex();
      // The first row of the pair holds supply, the next one exhaust. Showing fills only the pair
      // of the record's data type, so after a change of type the rates must stand in the newly
      // chosen pair before gathering.
      const int first = ctl<vbf::ComboBox>("cmbNucVetr_TypDat").listIndex() == 2 ? 11 : 13;
      for (int c = 1; c <= 13; ++c) {
        const auto v = static_cast<std::size_t>(c - 1);
        // Any other position, including -1 for no choice, means hourly courses without rates, and
        // the thirteen elements of both fields are set to 0 instead of keeping old numbers.
        if (mode == 0 || mode == 1) {
          number(grid.textMatrix(first, c), "ForcedVentilation.SupplyMonthlyRates", v);
          number(grid.textMatrix(first + 1, c), "ForcedVentilation.ExhaustMonthlyRates", v);
        } else {
          Put(r, "ForcedVentilation.SupplyMonthlyRates", 0.0, v);
          Put(r, "ForcedVentilation.ExhaustMonthlyRates", 0.0, v);
        }
      }
    }
    if (k == kHotWater) {
      for (int c = 1; c <= 13; ++c)
        number(grid.textMatrix(6, c), "HotWater.DrawOffShares", static_cast<std::size_t>(c - 1));
      // Gathered like a grid cell, from the text box alone; the shares just read do not alter it.
      number(ctl<vbf::TextBox>("txtSumaRelOdberu").text(), "HotWater.DrawOffSum", 0);
    }
    for (int n = 1; n <= 52; ++n) {
      const auto e = static_cast<std::size_t>(n - 1);
      Put(r, Field(b.block, "Atypical1Weeks"), Ticked(ctl<vbf::CheckBox>(Name("lst", b.word, "_atyp1"), n)), e);
      Put(r, Field(b.block, "Atypical2Weeks"), Ticked(ctl<vbf::CheckBox>(Name("lst", b.word, "_atyp2"), n)), e);
    }
    for (int n = 1; n <= 7; ++n) {
      const auto e = static_cast<std::size_t>(n - 1);
      Put(r, Field(b.block, "Atypical1Days"), Ticked(ctl<vbf::CheckBox>(Name("lst", b.word, "_Dny1"), n)), e);
      Put(r, Field(b.block, "Atypical2Days"), Ticked(ctl<vbf::CheckBox>(Name("lst", b.word, "_Dny2"), n)), e);
    }
    Put(r, Field(b.block, "UsePublicHolidays"), Ticked(ctl<vbf::CheckBox>(Name("chk", b.holidays, "_Svatky"))));
    Put(r, Field(b.block, "UseSchoolHolidays"), Ticked(ctl<vbf::CheckBox>(Name("chk", b.holidays, "_Prazdniny"))));
    // The block's position selects the element, as when the lists were made, so each block gets
    // its own scope back.
    list(ctl<vbf::ComboBox>("cmbAtyp1_Vyuziti", static_cast<int>(k)), Field(b.block, "Atypical1Scope"));
  }
}

}  // namespace pages
