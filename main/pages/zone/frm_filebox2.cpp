// frm_filebox2.cpp: the zone page's construction, its commands and its record hooks.
#include "main/pages/zone/frm_filebox2.h"

#include "main/ui/stored_value_domains.h"

#include <algorithm>

#include "main/pages/zone/zone_systems_config.h"

#include "common/number_text.h"
#include "common/program_folder.h"
#include "main/pages/zone/zone_system_shares.h"
#include "common/records/zone_record.h"
#include "common/string_table.h"
#include "main/ui/record_field_slot.h"
#include "main/ui/field_keys.h"
#include "main/pages/zone/form_layouts.h"
#include "main/pages/zone/number_pattern.h"
#include "main/pages/zone/zone_field_units.h"
#include "main/pages/zone/zone_list.h"
#include "main/pages/zone/zone_list_places.h"
#include "main/pages/zone/zone_page_lists.h"  // source lists
#include "main/pages/zone/zone_page_renewables.h"
#include "main/pages/zone/zone_source_commands.h"
#include "platform/forms/buttons.h"
#include "platform/forms/form_layout.h"
#include "platform/forms/grid.h"
#include "platform/forms/list_controls.h"
#include "platform/forms/text_box.h"
#include "platform/text/fixed_text.h"

namespace pages::zone {
namespace {

using common::records::ZoneRecord;
using common::str;

constexpr std::size_t kNameLength = 100;

}  // namespace

PageTraits frmFilebox2::Traits() {
  PageTraits t;
  t.key = "FB2";
  t.recordLength = common::records::ZoneRecordLayout::kLength;
  t.height = kZonePageHeight;
  t.listColumns = {2000, 1350, 850, 1600, 1600, 1500, 1200, 1300, 1300, 1500, 1500, 1700, 1800, 1800};
  t.listName = "lstList";
  t.position.blockPrefix = 8519;
  t.position.separator = " - ";
  t.position.lastFormTip = 19034;
  t.position.nextFormTip = 19035;
  t.position.lastFormPicture = "5";
  t.position.nextFormPicture = "26";
  t.invalidBlockText = 8525;
  t.maxForms = 99;
  t.maxFormsText = 8515;
  t.emptyCopyNameText = 19274;
  t.emptyCopyNameJoin = "";
  return t;
}

frmFilebox2::frmFilebox2(vbf::Runtime& rt, PageServices& services, ZonePageContext context)
    : DataPage(rt, "frmFilebox2", services, Traits()), SSTab3(*this, "SSTab3"), SSTab5(*this, "SSTab5", &SSTab3),
      Label80_5(*this, "Label80", &SSTab5, 5), pnlProcess2(*this, "pnlProcess2"),
      ProgressBar4(*this, "ProgressBar4", &pnlProcess2), Label80_2(*this, "Label80", &pnlProcess2, 2), Label23(*this, "Label23"), txtFNBox(*this, "txtFN"), Label1_7(*this, "Label1", &SSTab3, 7),
      lblObalPlocha(*this, "lblObalPlocha", &SSTab3), Label2_15(*this, "Label2", &SSTab5, 15),
      Label1_6(*this, "Label1", &SSTab5, 6), lstKce(*this, "lstKce", &SSTab3), lstPodzony(*this, "lstPodzony", &SSTab5),
      cmdPridatPodzonu(*this, "cmdPridatPodzonu", &SSTab5), cmdUpravitPodzonu(*this, "cmdUpravitPodzonu", &SSTab5),
      cmdKopirovatPodzonu(*this, "cmdKopirovatPodzonu", &SSTab5), cmdVymazatPodzonu(*this, "cmdVymazatPodzonu", &SSTab5),
      Label1_15(*this, "Label1", &SSTab3, 15), context_(std::move(context)) {
  const auto main_tabs = MainTabCaptions();
  SSTab3.setTabs(static_cast<int>(main_tabs.size()));
  for (std::size_t k = 0; k < main_tabs.size(); ++k) {
    SSTab3.setTabCaption(static_cast<int>(k), "  " + str(main_tabs[k]));
  }
  const auto basics_tabs = BasicsTabCaptions();
  SSTab5.setTabs(static_cast<int>(basics_tabs.size()));
  SSTab5.tabsPerRow = SSTab5.tabs();
  SSTab3.tabsPerRow = 4;  // the eight captions need two rows
  SSTab3.wrapTabs = true;
  for (std::size_t k = 0; k < basics_tabs.size(); ++k) SSTab5.setTabCaption(static_cast<int>(k), str(basics_tabs[k]));
  createSubTabs();
  // Until the numbers of systems and tanks are chosen only the first heating and hot-water system can
  // be reached, and no tank; the cooling systems keep their tabs (their number's choice opens them).
  for (const SystemKind& kind : SystemKinds()) {
    if (kind.grid != 3)
      for (int t : {1, 2}) subTabs_.at(kind.systemTabs)->setTabEnabled(t, false);
    for (int t = 0; t < 5; ++t) subTabs_.at(kind.tankTabs)->setTabEnabled(t, false);
  }
  cogenerationNote_ = std::make_unique<vbf::Label>(*this, "Label1", subTabs_.at(kProducedUseControl).get(), 311);
  cogenerationPrimaryNote_ = std::make_unique<vbf::Label>(*this, "Label1", subTabs_.at(kProducedUseControl).get(), 351);
  cogenerationExportNote_ = std::make_unique<vbf::Label>(*this, "Label1", subTabs_.at(kProducedUseControl).get(), 313);
  // Renewables: the notes in place of the use settings, the annual sums.
  pvUseNote_ = std::make_unique<vbf::Label>(*this, "Label1", subTabs_.at(kProducedUseControl).get(), 309);
  collectorUseNote_ = std::make_unique<vbf::Label>(*this, "Label1", subTabs_.at(kProducedUseControl).get(), 310);
  pvPrimaryNote_ = std::make_unique<vbf::Label>(*this, "Label1", subTabs_.at(kProducedUseControl).get(), 405);
  pvExportNote_ = std::make_unique<vbf::Label>(*this, "Label1", subTabs_.at(kProducedUseControl).get(), 312);
  lblProdFV = std::make_unique<vbf::Label>(*this, "lblProdFV", &SSTab3);
  lblProdSK = std::make_unique<vbf::Label>(*this, "lblProdSK", &SSTab3);
  Label3_47 = std::make_unique<vbf::Label>(*this, "Label3", &SSTab3, 47);
  Label3_60 = std::make_unique<vbf::Label>(*this, "Label3", &SSTab3, 60);
  // The headings of groups of fields and the units beside fields.
  const auto label = [this](std::string_view name, vbf::Control* container, int index, int caption) {
    groupLabels_.push_back(std::make_unique<vbf::Label>(*this, std::string(name), container, index));
    groupLabels_.back()->setCaption(str(caption));
  };
  for (const FamilyHeading& heading : SolarFamilyHeadings()) label(kFamilyHeading, &SSTab3, heading.index, heading.caption);
  createFieldGroups(false);  // the frames before their fields, which stand over them
  controls_ = std::make_unique<ZoneControlSet>(*this, [this](int tab) { return containerOf(tab); });
  // The equipment grids keep every column their device and source rows address, also those the zone
  // record does not keep: a cooling source's row is emptied up to column 22, and a removal moves the
  // rows below it up by as many columns.
  for (int g = 0; g < 4; ++g) {
    auto& grid = ctl<vbf::Grid>("grdTZB", g);
    grid.setRows(std::max(grid.rows(), g == 1 ? 10 : 20));
    grid.setCols(std::max(grid.cols(), 30));
  }
  // The annual required humidity typed beside its system goes to the box of the zone's basics (whose
  // own change copies it here).
  for (const auto [copy, basic] : {std::pair{34, 18}, std::pair{27, 38}}) {
    ctl<vbf::TextBox>("txtNumber", copy).Change += [this, copy, basic] {
      if (loading_) return;
      const std::string typed = ctl<vbf::TextBox>("txtNumber", copy).text();
      auto& box = ctl<vbf::TextBox>("txtNum", basic);
      if (box.text() != typed) box.setText(typed);
    };
  }
  for (const UnitLabel& unit : kUnitLabels)
    if (unit.caption != 0) label("Label1", &SSTab5, unit.index, unit.caption);  // caption 0: the page's own
  for (const FieldUnit& unit : FieldUnits()) {  // beside the box, in the box's container
    groupLabels_.push_back(std::make_unique<vbf::Label>(*this, std::string(kFieldUnitLabel),
                                                        ctl<vbf::Control>(unit.control, unit.index).container(),
                                                        FieldUnitLabelIndex(unit)));
    groupLabels_.back()->setCaption(FieldUnitText(unit));
  }
  for (const RowHeading& heading : RowHeadings())  // on the page of its row
    label(heading.name, ctl<vbf::Control>(heading.row, heading.rowIndex).container(), heading.index, heading.caption);
  createHourlyTab();  // hourly operating data: chart boxes, day-course buttons, progress and tip panels
  sourceLists_ = std::make_unique<ZoneSourceLists>(*this);  // source lists
  for (int list = 0; list < kSourceListCount; ++list)  // each under its heading
    label(kListHeading, ctl<vbf::Control>("lstTZB", list).container(), list, ListHeadingOf(list));
  createFieldGroups(true);  // the cover panels over their fields
  createListFrames();
  createCatalogueButtons();
  hotWaterExtraMarker_ = std::make_unique<vbf::ImageBox>(*this, "Image1", ctl<vbf::Control>("cmdMesCirk").container(), 3);
  hotWaterExtraMarker_->setPicture(common::ToolbarPicturePath("NOTICE.bmp"));
  hotWaterExtraMarker_->setVisible(false);
  // Made after the frames: it sits in the caption line of the monthly shares' frame, and what is made
  // later lies over what was made before.
  cmdTip2 = std::make_unique<vbf::CommandButton>(*this, "cmdTip2", subTabs_.at(kProducedUseControl).get());
  vbf::applyLayout(*this, ZonePageLayout());
  applyControlLooks();
  pnlProcess2.setVisible(false);
  Label80_2.setCaption(str(19739));
  Label23.setCaption(str(18895));
  setCaption(str(1101) + ":    " + str(8416) + "1");
  PageSkeleton& s = skeleton();
  s.mnuFormular.setCaption(str(8514));
  const std::pair<int, int> form_items[] = {{0, 8512}, {1, 8513}, {3, 8510}, {4, 8511}};
  for (const auto& [item, text] : form_items) s.mnuFormularItem[item].setCaption(str(text));
  // Choosing the zone has no key of its own here (the framework's Ctrl+B marks a block start).
  s.mnuFormularItem[3].setShortcut("");
  s.mnuFormularItem[4].setShortcut("{F7}");
  for (int item : {5, 6}) s.mnuFormularItem[item].setVisible(false);
  s.mnuClearForm.setVisible(false);
  s.mnuSep.setVisible(false);
  s.ToolDelete.setToolTipText(str(8513));
  s.ToolEnd.setToolTipText(str(8510));
  s.ToolPaste.setToolTipText(str(8511));
  s.lblBlok.setToolTipText(str(8520));
  s.tlbAdd.setToolTipText(str(18368));
  s.tlbAdd.button("ADD").menu("Empty").text = str(18367);
  s.tlbAdd.button("ADD").menu("Copy").text = str(18366);
  for (vbf::CommandButton* hidden : {&s.ToolFirst, &s.ToolLast, &s.ToolMove, &s.ToolBegin, &s.ToolCut})
    hidden->setVisible(false);
  const std::pair<vbf::CommandButton*, const char*> glyphs[] = {
      {&s.ToolBack, "◄"}, {&s.ToolNext, "►"}, {&s.ToolEnd, "☑"}, {&s.ToolPaste, "+"},
      {&s.ToolDelete, "×"}, {&s.ToolHelp, "?"}};
  for (const auto& [button, glyph] : glyphs) button->setCaption(glyph);
  // The add button has no pictures here: its glyph tells a new zone (on the last one) from the next.
  s.lastFormGlyph = "⊕";
  s.nextFormGlyph = "»";
  s.tlbAdd.button("ADD").caption = s.nextFormGlyph;
  const int columns[] = {1759, 18894, 18299, 18298, 18892, 18297, 18359, 16100, 16103, 16101, 17834, 18893, 19703, 19704};
  for (std::size_t k = 0; k < std::size(columns); ++k) s.list.addColumn(str(columns[k]), Traits().listColumns[k]);
  s.list.setToolTipText(str(18897));
  loadListMarks();
  wireZoneCommands();
  wireControlEvents();
  // A field's own change handling (its out-of-range mark cleared) comes before the share derivation
  // that may mark the derived share again.
  wireNumberChecks();
  wireSystemChoices();
  WireSourceCommands(*this);
  wireRequirementUpdate();
  wireEnvelope();
  wireSubZones();
  wireSwitches();
  wireCogeneration();
  wireRenewables();
  // Hourly operating data and its charts; the number keys.
  wireHourlyTab();
  wireNumberKeys();
  sourceLists_->WireChoices();  // source lists: after the page's own handlers
  WireSystemsConfiguration(*this);  // systems configuration: after the lists are filled by their choices
  Load += [this] { onLoad(); };
  Activate += [this] { loading_ = false; };
  Resize += [this] { LayoutPageWindow(); };
  QueryUnload += [this](bool& cancel) { onQueryUnload(cancel); };
  Unload += [this] { onUnload(); };
}

frmFilebox2::~frmFilebox2() = default;

void frmFilebox2::wireZoneCommands() {
  PageSkeleton& s = skeleton();
  for (int item : {0, 1, 3, 4}) {
    s.mnuFormularItem[item].Click.clear();
    s.mnuFormularItem[item].Click += [this, item] {
      if (item == 0) InsertEmptyZone();
      if (item == 1) DeleteCurrentZone();
      if (item == 3) ChooseZone();
      if (item == 4) InsertZoneCopy(true);
    };
  }
  s.ToolDelete.Click.clear();
  s.ToolDelete.Click += [this] { DeleteCurrentZone(); };
  s.ToolEnd.Click.clear();
  s.ToolEnd.Click += [this] { ChooseZone(); };
  s.ToolPaste.Click.clear();
  s.ToolPaste.Click += [this] { InsertZoneCopy(true); };
  s.tlbAdd.ButtonMenuClick.clear();
  s.tlbAdd.ButtonMenuClick += [this](vbf::ButtonMenu& m) {
    if (m.key == "Empty") AddEmptyZoneAfter();
    if (m.key == "Copy") {
      if (!StoreCurrentForm()) return;
      const int32_t start = BlockStart(), end = BlockEnd();
      SetBlock(CurrentForm(), CurrentForm());
      InsertZoneCopy(false);
      const bool inserted = lastInsertPosition_ != 0;
      SetBlock(start, end);
      ShowFormPosition();
      if (inserted) GoToNextForm();
    }
  };
  // On the last zone "next" adds a zone after it, as "Přidat další zónu" does.
  const auto next = [this] {
    if (CurrentForm() < FormCount()) {
      GoToNextForm();
      return;
    }
    if (!StoreCurrentForm()) return;
    host().beep();
    if (host().msgBox(text(813) + "\r\n" + text(814), vbf::MsgButtons::YesNo, vbf::MsgIcon::Question, text(167)) ==
        vbf::MsgResult::Yes)
      AddEmptyZoneAfter();
  };
  s.ToolNext.Click.clear();
  s.ToolNext.Click += next;
  s.mnuPosunyItem[1].Click.clear();
  s.mnuPosunyItem[1].Click += next;
  s.tlbAdd.ButtonClick.clear();
  s.tlbAdd.ButtonClick += [next](vbf::ToolButton&) { next(); };
}

void frmFilebox2::wireControlEvents() {
  auto& name = ctl<vbf::TextBox>("txtString");
  // A zone left without a name is named by its number ("3. zóna"), before the name is cleaned.
  name.LostFocus += [this, &name] {
    if (platform::text::trim_blanks(name.text()).empty()) name.setText(std::to_string(CurrentForm()) + ". " + str(18792));
  };
  TextFieldKeys(*this, name, TextKeyVariant::Refusing, true);
  // Enter beeps in the comment and does nothing in the light-source description.
  TextFieldKeys(*this, ctl<vbf::TextBox>("txtKomentar"), TextKeyVariant::RefusingWithEnter, false);
  TextFieldKeys(*this, ctl<vbf::TextBox>("txtTypOsvetleni"), TextKeyVariant::EnterSwallowed, false);
  name.Change += [this, &name] {
    if (loading_) return;
    vbf::ListItem* line = skeleton().list.selectedItem();
    if (line) line->text = " " + std::string(platform::text::trim_blanks(name.text()));
    RefreshZoneSummaryLine();
  };
  for (const ZoneControl& row : ZoneControlTable()) {
    if (row.kind == ZoneControlKind::Number)
      NumericFieldKeys(*this, ctl<vbf::TextBox>(row.control, row.index),
                       !(row.control == "txtNumber" && EnterStaysInNumber(row.index)) &&
                           !(row.control == "txtAtypZisk" && row.index == 11));  // Enter stays in some fields, and in December
    if (row.kind == ZoneControlKind::Combo)
      ChoiceFieldKeys(*this, ctl<vbf::ComboBox>(row.control, row.index),
                      ChoiceEnterMovesOn(row.control, row.index) && !EnterChosenByRenewables(row.control, row.index));
  }
  for (const char* check : {"chkZahrnout", "chkVytapeni", "chkChlazeni", "chkZvlhcovani", "chkOdvlhcovani"}) {
    ctl<vbf::CheckBox>(check).Click += [this] { RefreshZoneSummaryLine(); };
  }
  ctl<vbf::CheckBox>("chkVytapeni").Click += [this] { applyHeatingState(); };
  ctl<vbf::CheckBox>("chkChlazeni").Click += [this] { applyCoolingState(); };
  // Humidification and dehumidification: their tab, their required humidity and its averages.
  for (int mode : {0, 1})
    ctl<vbf::CheckBox>(mode == 0 ? "chkZvlhcovani" : "chkOdvlhcovani").Click += [this, mode] {
      applyHumidityState(mode);
      updateAirTreatmentTab();
    };
  ctl<vbf::ComboBox>("cmbTypVetrani").Click += [this] { updateAirTreatmentTab(); };
  // Airtightness as n50 or as q50: only the chosen one is shown, in one place; both keep their values.
  ctl<vbf::ComboBox>("cmbTypTesnosti").Click += [this] {
    const bool n50 = ctl<vbf::ComboBox>("cmbTypTesnosti").listIndex() == 0;
    showMarker("txtNumber", n50 ? 121 : 14, false);
    showWithCaption("txtNumber", 14, n50);
    showWithCaption("txtNumber", 121, !n50);
  };
  for (const char* combo : {"cmbTypZony", "cmbTypVetrani"})
    ctl<vbf::ComboBox>(combo).Click += [this] { RefreshZoneSummaryLine(); };
  for (int i : {0, 2, 4, 5, 6, 7, 18, 34, 38})
    ctl<vbf::TextBox>("txtNum", i).Change += [this] { RefreshZoneSummaryLine(); };
  // The required humidities of the humidity tab and the hot-water temperatures feed columns 10, 13 and 14.
  for (int i : {27, 34, 96, 97}) ctl<vbf::TextBox>("txtNumber", i).Change += [this] { RefreshZoneSummaryLine(); };
  for (int mode : {0, 1}) ctl<vbf::CheckBox>("chkRH", mode).Click += [this] { RefreshZoneSummaryLine(); };
  // The number of persons follows the sub-zones and the hourly data; the zone's line shows it.
  ctl<vbf::Label>("lblPocetOsob").Change += [this] { RefreshZoneSummaryLine(); };
}

// The inner tab controls with their tab captions ("1. nádrž" for the tanks).
void frmFilebox2::createSubTabs() {
  for (const ZoneSubTabs& sub : SubTabTable()) {
    auto tabs = std::make_unique<vbf::TabControl>(*this, std::string(sub.name), containerOf(sub.mainPage), sub.element());
    const int count = sub.captions.empty() ? 5 : static_cast<int>(sub.captions.size());
    tabs->setTabs(count);
    tabs->tabsPerRow = count;
    for (int k = 0; k < count; ++k)
      tabs->setTabCaption(k, sub.captions.empty() ? std::to_string(k + 1) + str(sub.suffix)
                                                  : str(sub.captions[static_cast<std::size_t>(k)]));
    subTabs_[sub.control] = std::move(tabs);
  }
}

// The frames around groups of fields (before the fields, which stand over them) or the cover panels
// (after them, over them), on the page of the group's first field.
void frmFilebox2::createFieldGroups(bool covers) {
  const auto table = ZoneControlTable();
  for (const FieldGroup& group : FieldGroups()) {
    if (group.cover != covers) continue;
    const auto first = std::find_if(table.begin(), table.end(), [&](const ZoneControl& row) {
      return row.control == group.first && row.index == group.firstIndex;
    });
    if (first == table.end()) continue;
    vbf::Control* page = containerOf(first->tab);
    if (covers) {
      auto panel = std::make_unique<vbf::Panel3D>(*this, std::string(group.name), page, group.index);
      panel->bevelOuter = 0;
      panel->setBackColor(kPageFace);
      panel->setVisible(false);
      fieldGroups_.push_back(std::move(panel));
    } else {
      fieldGroups_.push_back(std::make_unique<vbf::Frame>(*this, std::string(group.name), page, group.index));
      fieldGroups_.back()->setCaption(str(group.caption) + std::string(group.colon));
    }
  }
}

vbf::Control* frmFilebox2::containerOf(int tab) {
  if (tab < 0) return nullptr;
  if (tab >= kSubTab) return subTabs_.at((tab - kSubTab) / 10).get();
  return tab >= kMainTab ? static_cast<vbf::Control*>(&SSTab3) : &SSTab5;
}

namespace {

std::string DwellingUnitsCaption(float units, char sep) {
  return units > 0 ? str(19772) + " " + FormatByPattern(units, "", sep) + " " + str(19773) : "";
}

// The number of "v celkem 12 BJ": the text after "v celkem " up to the blank before "BJ".
float DwellingUnitsOf(std::string_view caption, char sep) {
  const std::string_view trimmed = platform::text::trim_blanks(caption);
  if (trimmed.empty()) return 0;
  std::string_view rest = trimmed.substr(std::min<std::size_t>(9, trimmed.size()));
  if (const std::size_t bj = rest.find("BJ"); bj != std::string_view::npos && bj > 0) {
    rest = rest.substr(0, bj);
    if (const std::size_t blank = rest.rfind(' '); blank != std::string_view::npos) rest = rest.substr(0, blank);
  }
  return static_cast<float>(common::TextToNumber(std::string(rest), sep));
}

}  // namespace

void frmFilebox2::ShowFormRecord(int flag) {
  loading_ = true;
  setHourglass(true);
  setCaption(str(1101) + ":    " + str(8416) + std::to_string(CurrentForm()));
  // Every shown zone starts without the warnings of the zone shown before; a mark that the filling
  // itself makes stays.
  hideLimitMarkers();
  {
    auto r = bufferAs<ZoneRecord>();
    common::records::blank_pv_storage_of_older_record(r);
    setBuffer(r);
  }
  controls_->show(buffer(), services().decimalSeparator());
  showZoneSpecials();
  showSwitchStates();
  ShowSystemsConfiguration(*this);
  // The count's choice ran before the grid held the zone's monthly-shares flag.
  for (const SystemKind& kind : SystemKinds()) applyShareStates(kind);
  ShowCogenerationSettings();
  showRenewables();
  loading_ = false;
  sourceLists_->RefreshAll();  // source lists
  showListFrames();
  if (!SSTab3.tabEnabled(SSTab3.tab())) SSTab3.setTab(0);  // source lists: a system the zone does not have
  if (flag != 0) {  // source lists: a zone reached by navigation is named first
    (void)ctl<vbf::TextBox>("txtKomentar").setFocus();
    (void)ctl<vbf::TextBox>("txtString").setFocus();
  }
  // The record now holds what the page shows: the version, the shown decimals, the matched choices.
  GatherFormControls();
  setHourglass(false);
  RefreshZoneSummaryLine();
  ListZoneConstructions();
  ListSubZones();
  refreshHourlyTab();  // day-course buttons and monthly charts of the shown zone
}

// The values the table's plain mapping does not show: the persons by zone type, the dwelling units
// and the maintenance factor of records of the older format.
void frmFilebox2::showZoneSpecials() {
  const auto r = bufferAs<ZoneRecord>();
  const char sep = services().decimalSeparator();
  const bool residential = r.u8("TypRefZony") == 0;
  ctl<vbf::Label>("lblPocetOsob").setCaption(FormatByPattern(r.f32("VypoctenyPocetOsob"), residential ? "#####0" : "#####0.0", sep));
  const float units = r.f32("PocetBJ");
  Label80_5.setCaption(DwellingUnitsCaption(units, sep));
  if (common::records::has_2020_zone_format(r))
    ctl<vbf::TextBox>("txtNum", 37).setText(FormatByPattern(common::records::effective_maintenance_factor(r), "####0.00", sep));
  ShowHotWaterExtraMarker();
}

void frmFilebox2::GatherFormControls() {
  setHourglass(true);
  const char sep = services().decimalSeparator();
  std::vector<char> record(buffer().begin(), buffer().end());
  controls_->gather(record, sep);
  auto r = ZoneRecord::from_bytes(record);
  if (Label80_5.caption() != DwellingUnitsCaption(r.f32("PocetBJ"), sep))
    r.set_f32("PocetBJ", DwellingUnitsOf(Label80_5.caption(), sep));
  r.set_text("Verze", common::records::kZoneRecordVersion);
  setBuffer(r);
  setHourglass(false);
}

void frmFilebox2::ClearFormControls(bool) {
  // Showing the blank record resets the device grids too; the page shows the hourglass meanwhile.
  setHourglass(true);
  const auto blank = common::records::new_zone_record(bufferAs<ZoneRecord>());
  const bool was = loading_;
  loading_ = true;
  controls_->show(blank.bytes(), services().decimalSeparator());
  ShowSystemsConfiguration(*this);
  loading_ = was;
  // The blank record's bytes stand for what the controls do not show.
  setBuffer(blank);
  showZoneSpecials();  // the dwelling units too, so that no count of the zone shown before is gathered
  setHourglass(false);
}

bool frmFilebox2::IsFormEmpty() const { return ZoneMainDataMissing(bufferAs<ZoneRecord>()); }

// A refused value is named by the caption the page shows beside its field (the row of its element
// when the field is an array shown in several rows), with the unit the form shows right of its box.
std::string frmFilebox2::DomainQuantityName(std::string_view field, std::size_t element) const {
  const ZoneControl* found = nullptr;
  for (const ZoneControl& row : ZoneControlTable()) {
    if (row.field != field || row.caption == 0) continue;
    if (found == nullptr || static_cast<std::size_t>(row.element) <= element) found = &row;
  }
  if (found == nullptr) return {};
  const vbf::Control* box = findControl(found->control, found->index);
  return CaptionQuantityName(str(found->caption), box != nullptr ? CaptionOfBox(*this, *box).unit : std::string());
}

void frmFilebox2::RenameCopy(int32_t position) {
  auto r = bufferAs<ZoneRecord>();
  r.set_text("Nazev", CopyName(r.text("Nazev"), position, kNameLength));
  setBuffer(r);
}

void frmFilebox2::LayoutPageControls() {
  PageSkeleton& s = skeleton();
  const vbf::Twips inner = std::max<vbf::Twips>(width() - 2 * 120 - 240, 2000);
  s.list.setWidth(inner);
  SSTab3.setWidth(inner + 120);
  s.tlbAdd.setLeft(s.list.left() + s.list.width() - s.tlbAdd.width());
  s.cmdReduce.setLeft(s.list.left() + s.list.width() - s.cmdReduce.width());
}

}  // namespace pages::zone
