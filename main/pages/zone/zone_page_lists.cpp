/*
 * Turns the rows of the page's equipment grids into list lines and keeps the commands, tab
 * pictures and tank choices around the lists in step with them. The constructor creates the
 * controls and hooks up their clicks and focus; WireChoices later ties the page's combo boxes and
 * tank inputs to the refreshes. For a kind with tanks the order matters: RefreshTankCoverage goes
 * first, since balancing can rewrite shares in the grid, then the source lists, the rule of the
 * tank count and last the tank lists. Heating, hot water and cooling share this path through the
 * index table kViews; the air devices take a shorter one through fillDevices.
 */
#include "main/pages/zone/zone_page_lists.h"

#include <cmath>

#include "common/number_text.h"
#include "common/program_folder.h"
#include "common/string_table.h"
#include "main/pages/zone/frm_filebox2.h"
#include "main/pages/zone/zone_equipment_choices.h"
#include "main/pages/zone/zone_list_places.h"
#include "main/pages/zone/zone_tank_shares.h"
#include "platform/forms/buttons.h"
#include "platform/forms/grid.h"
#include "platform/forms/list_controls.h"
#include "platform/forms/tab_control.h"
#include "platform/forms/text_box.h"

namespace pages::zone {
namespace {

using common::str;

// The controls of a kind of system with tanks.
struct KindView {
  // Index of the kind's grdTZB.
  int grid;
  // The two choices count differently: index n of countChoice means n + 1 systems, index n of
  // tankChoice means n tanks.
  int countChoice, tankChoice;  // cmbPocetSoustav
  int systemTabs, tankTabs;     // SSTab1
  // Each is the start of a run of indexes: three source lists, five tank lists, three add
  // commands. The remove commands have the same indexes as the add commands.
  int firstList, firstTankList, firstAdd;
  std::array<int, 3> shares;                 // txtNumber of the systems' shares
  std::array<std::array<int, 2>, 5> tanks;   // txtNumber of each tank's volume and specific loss (gain)
};

// The rows stand in the order of SystemWithTanks, because ViewOf uses the enum value as the index;
// a change to one order needs the same change to the other.
constexpr KindView kViews[] = {
    {0, 0, 2, 0, 2, 0, 3, 0, {47, 0, 10}, {{{274, 247}, {1, 2}, {11, 12}, {22, 23}, {24, 25}}}},
    {2, 3, 4, 4, 5, 11, 14, 6, {29, 31, 41}, {{{98, 30}, {52, 53}, {55, 56}, {58, 59}, {61, 62}}}},
    {3, 1, 5, 1, 6, 19, 22, 9, {64, 76, 82}, {{{73, 75}, {90, 91}, {92, 93}, {94, 95}, {101, 102}}}},
};

const KindView& ViewOf(SystemWithTanks kind) { return kViews[static_cast<int>(kind)]; }

// The edit and remove commands of a source or device list (none for a tank list).
struct ListCommands {
  // -1 means no command. ItemClick tests only edit, so both are set or neither is.
  int edit = -1, remove = -1;
};

// An edit command has its list's index, but the remove commands are numbered without the gaps the
// tank lists leave: list 12 gives edit 12 and remove 7, list 20 gives edit 20 and remove 10. The
// remove index has to agree with firstAdd + s in fillSystems.
ListCommands CommandsOf(int list) {
  if (list <= 2) return {list, list};
  if (list >= 8 && list <= 10) return {list, list - 5};
  if (list >= 11 && list <= 13) return {list, list - 5};
  if (list >= 19 && list <= 21) return {list, list - 10};
  return {};
}

}  // namespace

// The line's text fills the first column, so subItems[k] goes to sub-item k + 1.
void ShowListLines(vbf::ListView& list, const ListLines& lines) {
  list.setSelectedItem(nullptr);
  list.clearItems();
  for (const ListLine& line : lines) {
    vbf::ListItem& item = list.addItem(line.text);
    for (std::size_t k = 0; k < line.subItems.size(); ++k) item.setSubItem(static_cast<int>(k) + 1, line.subItems[k]);
    item.checked = line.checked;
  }
  list.setSelectedItem(nullptr);
}

std::string ZoneSourceLists::WarningPicture() {
  return common::ToolbarPicturePath("WARN.bmp");
}

// The path also serves as a state: RefreshTankCoverage compares a tab's picture with it to find
// rewritten shares, so it has to differ from WarningPicture.
std::string ZoneSourceLists::AdjustedSharesPicture() {
  return common::ToolbarPicturePath("SHARES.bmp");
}

// wire() reaches every list through list(i), whose at() throws on a list not yet created, so
// create() comes first.
ZoneSourceLists::ZoneSourceLists(frmFilebox2& page) : page_(page) {
  create();
  wire();
}

ZoneSourceLists::~ZoneSourceLists() = default;

void ZoneSourceLists::create() {
  // Created in index order, so the position in lists_ equals the control's index.
  for (int i = 0; i < kSourceListCount; ++i) {
    const ListPlace place = ListPlaceOf(i);
    vbf::Control* container = place.subTabs < 0 ? static_cast<vbf::Control*>(&page_.SSTab3)
                                                : &page_.ctl<vbf::TabControl>("SSTab1", place.subTabs);
    auto list = std::make_unique<vbf::ListView>(page_, "lstTZB", container, i);
    list->view = 3;
    list->checkBoxes = true;
    for (const ListColumn& column : ListColumnsOf(i)) list->addColumn(column.text, column.width);
    lists_.push_back(std::move(list));
    // RefreshTankCoverage looks the note up with at(), so every tank list needs a place with a
    // note number.
    if (place.note > 0) {
      auto note = std::make_unique<vbf::Label>(page_, "Label1", container, place.note);
      note->setCaption(TankNoteOf(i));
      note->setVisible(false);
      notes_[i] = std::move(note);
    }
  }
  ventilationWarning_ = std::make_unique<vbf::ImageBox>(page_, "imgWarn", &page_.SSTab3, 0);
  ventilationWarning_->setPicture(WarningPicture());
  ventilationWarning_->setVisible(false);
}

bool ZoneSourceLists::loading() const { return page_.ZonePageLoading(); }

void ZoneSourceLists::wire() {
  for (int i = 0; i < kSourceListCount; ++i) {
    vbf::ListView& view = list(i);
    // The list is captured by reference; that holds because lists_ owns it through a pointer for
    // as long as this object lives.
    view.ItemClick += [this, i, &view](vbf::ListItem& item) {
      const ListCommands c = CommandsOf(i);
      if (c.edit < 0) return;
      const bool selected = view.selectedItem() == &item;
      page_.ctl<vbf::CommandButton>("cmdEditTZB", c.edit).setEnabled(selected);
      page_.ctl<vbf::CommandButton>("cmdVymazatTZB", c.remove).setEnabled(selected);
    };
    // The marks are the lists' own: a click on one is set back.
    view.ItemCheck += [&view](vbf::ListItem& item) { view.setItemChecked(item, !item.checked); };
    // The text commands of the edit menu mean nothing in a list.
    view.GotFocus += [this] {
      for (int k : {3, 4, 5}) page_.skeleton().mnuUpravyItem[k].setEnabled(false);
    };
    view.LostFocus += [this] {
      for (int k : {3, 4, 5}) page_.skeleton().mnuUpravyItem[k].setEnabled(true);
    };
  }
}

void ZoneSourceLists::WireChoices() {
  WireEquipmentChoices(page_);  // the equipment lists are filled before the first zone is shown
  for (SystemWithTanks kind : {SystemWithTanks::Heating, SystemWithTanks::HotWater, SystemWithTanks::Cooling}) {
    const KindView& v = ViewOf(kind);
    const auto refresh = [this, kind] {
      // While a zone is loading its controls change one after another; rebuilding on each change
      // would work from a half-filled page.
      if (loading()) return;
      RefreshTankCoverage(kind);
      if (kind == SystemWithTanks::Heating) FillHeatingLists();
      if (kind == SystemWithTanks::HotWater) FillHotWaterLists();
      if (kind == SystemWithTanks::Cooling) FillCoolingLists();
    };
    page_.ctl<vbf::ComboBox>("cmbPocetSoustav", v.countChoice).Click += refresh;
    page_.ctl<vbf::ComboBox>("cmbPocetSoustav", v.tankChoice).Click += refresh;
    // A tank's volume or loss does not touch the sources, so only the coverage and the tank lists
    // are redone.
    for (const auto& tank : v.tanks)
      for (int box : tank)
        page_.ctl<vbf::TextBox>("txtNumber", box).Change += [this, kind] {
          if (loading()) return;
          RefreshTankCoverage(kind);
          fillTanks(kind);
        };
  }
}

void ZoneSourceLists::fillSystems(SystemWithTanks kind, const std::array<ListLines, 3>& systems) {
  const KindView& v = ViewOf(kind);
  for (int s = 0; s < 3; ++s) {
    ShowListLines(list(v.firstList + s), systems[static_cast<std::size_t>(s)]);
    // A system takes at most three sources: with two the add command is open, with three it is
    // closed.
    page_.ctl<vbf::CommandButton>("cmdPridatTZB", v.firstAdd + s).setEnabled(list(v.firstList + s).itemCount() < 3);
    // The refilled list has no selection, so edit and remove stay closed until ItemClick opens
    // them.
    page_.ctl<vbf::CommandButton>("cmdEditTZB", v.firstList + s).setEnabled(false);
    page_.ctl<vbf::CommandButton>("cmdVymazatTZB", v.firstAdd + s).setEnabled(false);
  }
  // Counts the items of the lists, so it has to follow the loop that fills them.
  markSystemTabs(kind);
  page_.ShowCogenerationSettings();
}

// No tanks while none of the systems in use has a source: the count goes to 0 (its own Click rebuilds
// the lists once more, nested) and is closed.
void ZoneSourceLists::applyTankCountRule(SystemWithTanks kind) {
  // Relies on the source lists being filled already. With index 1 chosen and 0 and 2 sources in
  // the first two lists, total is 2 and the tank choice stays open; sources of the third system do
  // not count. Index -1 gives a total of 0.
  const KindView& v = ViewOf(kind);
  const int n = page_.ctl<vbf::ComboBox>("cmbPocetSoustav", v.countChoice).listIndex();
  int total = 0;
  for (int s = 0; s <= n && s < 3; ++s) total += list(v.firstList + s).itemCount();
  if (total < 1) page_.ctl<vbf::ComboBox>("cmbPocetSoustav", v.tankChoice).setListIndex(0);
  page_.EnableWithCaption("cmbPocetSoustav", v.tankChoice, total >= 1);
}

// Fills all five lists whatever the number of tanks in use; tank 3 of hot water goes to list 16.
void ZoneSourceLists::fillTanks(SystemWithTanks kind) {
  const KindView& v = ViewOf(kind);
  const auto& grid = page_.ctl<vbf::Grid>("grdTZB", v.grid);
  for (int t = 1; t <= 5; ++t)
    ShowListLines(list(v.firstTankList + t - 1), TankShareLines(grid, t, page_.services().decimalSeparator()));
}

// The tank lists come last because the count rule may start a nested refresh that changes the
// shares in the grid.
void ZoneSourceLists::FillHeatingLists() {
  const auto& grid = page_.ctl<vbf::Grid>("grdTZB", 0);
  const char sep = page_.services().decimalSeparator();
  fillSystems(SystemWithTanks::Heating,
              {HeatingSourceLines(grid, 1, sep), HeatingSourceLines(grid, 2, sep), HeatingSourceLines(grid, 3, sep)});
  applyTankCountRule(SystemWithTanks::Heating);
  fillTanks(SystemWithTanks::Heating);
}

void ZoneSourceLists::FillCoolingLists() {
  const auto& grid = page_.ctl<vbf::Grid>("grdTZB", 3);
  const char sep = page_.services().decimalSeparator();
  fillSystems(SystemWithTanks::Cooling,
              {CoolingSourceLines(grid, 1, sep), CoolingSourceLines(grid, 2, sep), CoolingSourceLines(grid, 3, sep)});
  applyTankCountRule(SystemWithTanks::Cooling);
  fillTanks(SystemWithTanks::Cooling);
}

void ZoneSourceLists::FillHotWaterLists() {
  const char sep = page_.services().decimalSeparator();
  const auto temperature = [&](int box) { return common::TextToNumber(page_.ctl<vbf::TextBox>("txtNumber", box).text(), sep); };
  const HotWaterLines lines = HotWaterSourceLines(page_.ctl<vbf::Grid>("grdTZB", 2), temperature(96), temperature(97), sep);
  fillSystems(SystemWithTanks::HotWater, lines.systems);
  // Temperatures ranges or main and supplementary sources: the water temperatures are fixed.
  const bool fixed = lines.lastShareMode != 0;
  // Both boxes are closed or opened again together, and the caption's tool tip gives the reason
  // only while they are closed; a box may have no caption.
  for (int box : {96, 97}) {
    page_.EnableWithCaption("txtNumber", box, !fixed);
    if (vbf::Label* caption = page_.CaptionOf("txtNumber", box)) caption->setToolTipText(fixed ? common::str(18646) : "");
  }
  applyTankCountRule(SystemWithTanks::HotWater);
  fillTanks(SystemWithTanks::HotWater);
}

// The caller passes the command indexes one by one because add and remove are numbered apart from
// the list and its edit command. The limit is three devices, as for sources.
void ZoneSourceLists::fillDevices(int index, const ListLines& lines, int add, int edit, int remove) {
  ShowListLines(list(index), lines);
  page_.ctl<vbf::CommandButton>("cmdPridatTZB", add).setEnabled(list(index).itemCount() < 3);
  page_.ctl<vbf::CommandButton>("cmdEditTZB", edit).setEnabled(false);
  page_.ctl<vbf::CommandButton>("cmdVymazatTZB", remove).setEnabled(false);
}

void ZoneSourceLists::FillVentilationList() {
  fillDevices(8, VentilationLines(page_.ctl<vbf::Grid>("grdTZB", 1), page_.services().decimalSeparator()), 3, 8, 3);
  ShowVentilationDeviceWarning();
}

void ZoneSourceLists::FillHumidifierList() {
  fillDevices(9, HumidifierLines(page_.ctl<vbf::Grid>("grdTZB", 1), page_.services().decimalSeparator()), 4, 9, 4);
  MarkHumidificationTab();
  MarkDehumidificationTab();
}

void ZoneSourceLists::FillDehumidifierList() {
  fillDevices(10, DehumidifierLines(page_.ctl<vbf::Grid>("grdTZB", 1), page_.services().decimalSeparator()), 5, 10, 5);
  MarkHumidificationTab();
  MarkDehumidificationTab();
}

// A disabled tab gets no warning, even when its list is empty.
void ZoneSourceLists::markSystemTabs(SystemWithTanks kind) {
  const KindView& v = ViewOf(kind);
  auto& tabs = page_.ctl<vbf::TabControl>("SSTab1", v.systemTabs);
  for (int i = 0; i < 3; ++i)
    tabs.setTabPicture(i, tabs.tabEnabled(i) && list(v.firstList + i).itemCount() == 0 ? WarningPicture() : "");
}

// Tab 0 humidification, tab 1 dehumidification of SSTab1(3), each behind its zone's check box.
void ZoneSourceLists::markHumidityTab(int tab) {
  const bool on = page_.ctl<vbf::CheckBox>(tab == 0 ? "chkZvlhcovani" : "chkOdvlhcovani").value() == 1;
  const bool empty = on && list(9 + tab).itemCount() == 0;
  page_.ctl<vbf::TabControl>("SSTab1", 3).setTabPicture(tab, empty ? WarningPicture() : "");
}

// Judged only at the moment of the call, so it has to be called again after the list is shown or
// hidden.
void ZoneSourceLists::ShowVentilationDeviceWarning() {
  ventilationWarning_->setVisible(list(8).visible() && list(8).itemCount() == 0);
}

// `tank` counts from 0, unlike the tank numbers from 1 in RefreshTankCoverage. With `clear` false
// a picture set by the caller survives unless the tank's own inputs call for the warning.
void ZoneSourceLists::markTank(SystemWithTanks kind, int tank, bool clear) {
  const KindView& v = ViewOf(kind);
  auto& tabs = page_.ctl<vbf::TabControl>("SSTab1", v.tankTabs);
  if (!tabs.tabEnabled(tank)) {
    tabs.setTabPicture(tank, "");
    return;
  }
  const char sep = page_.services().decimalSeparator();
  const auto value = [&](int box) { return common::TextToNumber(page_.ctl<vbf::TextBox>("txtNumber", box).text(), sep); };
  const auto& fields = v.tanks[static_cast<std::size_t>(tank)];
  // One missing input is enough: volume 300 with loss 0 gives the product 0 and the warning. The
  // negated test also catches a product that is not a number.
  if (!(value(fields[0]) * value(fields[1]) > 0)) tabs.setTabPicture(tank, WarningPicture());
  else if (clear) tabs.setTabPicture(tank, "");
}

void ZoneSourceLists::RefreshTankCoverage(SystemWithTanks kind) {
  const KindView& v = ViewOf(kind);
  const char sep = page_.services().decimalSeparator();
  const auto value = [&](int box) { return common::TextToNumber(page_.ctl<vbf::TextBox>("txtNumber", box).text(), sep); };
  auto& grid = page_.ctl<vbf::Grid>("grdTZB", v.grid);
  CoverageDemand demand;
  demand.systemsIndex = page_.ctl<vbf::ComboBox>("cmbPocetSoustav", v.countChoice).listIndex();
  for (int s = 0; s < 3; ++s) demand.systemShares[static_cast<std::size_t>(s)] = value(v.shares[static_cast<std::size_t>(s)]);
  demand.hotWater = kind == SystemWithTanks::HotWater;
  demand.coldWater = value(96);
  demand.hotWaterTemperature = value(97);
  // Worked out once, before the loop, so that all tanks are balanced against the same default
  // shares.
  const auto defaults = DefaultCoverageShares(grid, demand, sep);
  auto& tabs = page_.ctl<vbf::TabControl>("SSTab1", v.tankTabs);
  const int tanks = page_.ctl<vbf::ComboBox>("cmbPocetSoustav", v.tankChoice).listIndex();
  for (int t = 1; t <= 5; ++t) {
    // With 2 tanks chosen, tanks 3 to 5 end here: their shares are not balanced, and their list
    // and note keep the visibility they had.
    if (t > tanks) {
      tabs.setTabPicture(t - 1, "");
      markTank(kind, t - 1, true);
      continue;
    }
    switch (BalanceTankShares(grid, t, defaults, sep)) {
      case TankShareState::Balanced:
        tabs.setTabPicture(t - 1, "");
        markTank(kind, t - 1, true);
        break;
      // markTank is left out here: with valid inputs and `clear` set it would take this warning
      // away again.
      case TankShareState::NoSource: tabs.setTabPicture(t - 1, WarningPicture()); break;
      case TankShareState::Rewritten:
        tabs.setTabPicture(t - 1, AdjustedSharesPicture());
        // The inputs' warning outranks the picture of adjusted shares, which otherwise stays.
        markTank(kind, t - 1, false);
        break;
    }
    // Covered by all systems: the note stands in place of the list, and the rewritten shares mean nothing.
    const bool all = std::nearbyint(common::TextToNumber(grid.textMatrix(13 + t, 19), sep)) == 1;
    // The flag comes from row 13 + t, so tank 2 reads row 15; exactly one of list and note is
    // shown.
    list(v.firstTankList + t - 1).setVisible(!all);
    notes_.at(v.firstTankList + t - 1)->setVisible(all);
    // Only the picture of adjusted shares is dropped; a warning about the tank's inputs stays.
    if (all && tabs.tabPicture(t - 1) == AdjustedSharesPicture()) tabs.setTabPicture(t - 1, "");
  }
}

// Does not test loading(), so it also runs while a zone is being shown. Each kind's coverage
// precedes its lists, which then show the balanced shares.
void ZoneSourceLists::RefreshAll() {
  RefreshTankCoverage(SystemWithTanks::Heating);
  FillHeatingLists();
  RefreshTankCoverage(SystemWithTanks::HotWater);
  FillHotWaterLists();
  RefreshTankCoverage(SystemWithTanks::Cooling);
  FillCoolingLists();
  FillVentilationList();
  FillHumidifierList();
  FillDehumidifierList();
}

}  // namespace pages::zone
