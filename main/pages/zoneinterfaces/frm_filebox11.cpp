// frm_filebox11.cpp: the zone-interface page's controls, texts, wiring and lifecycle.
#include "main/pages/zoneinterfaces/frm_filebox11.h"

#include "common/file_paths.h"
#include "common/number_mask.h"
#include "common/placement/window_placement.h"
#include "common/records/record_file.h"
#include "common/records/zone_file_name.h"
#include "common/records/zone_record.h"
#include "main/taskstore/record_length_checks.h"
#include "main/ui/field_keys.h"
#include "main/ui/list_marks.h"
#include "main/ui/lock_pictures.h"
#include "main/ui/page_life.h"
#include "main/ui/page_skeleton.h"
#include "main/pages/zoneinterfaces/form_layouts.h"
#include "main/shell/page_options.h"
#include "platform/forms/control_helpers.h"
#include "platform/forms/form_layout.h"
#include "platform/forms/runtime.h"
#include "platform/host/host.h"
#include "platform/text/fixed_text.h"

namespace pages {
namespace {

namespace rec = common::records;

// Rows 0 to 9 are constructions and 10 to 19 are bridges. The check boxes, txtA and txtU exist for
// all twenty, so in those arrays the index alone tells which kind of row it is. The type,
// change-kind and requirement fields have only 0 to 9, and txtVazba only 10 to 19.
std::initializer_list<int> kConstructions{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
std::initializer_list<int> kAll{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19};
std::initializer_list<int> kBridges{10, 11, 12, 13, 14, 15, 16, 17, 18, 19};

// The 2011 requirement codes the rows offer, by their string-table texts (the first ten characters).
std::vector<int> RequirementCodeTexts() {
  // The order here is the order of the entries in each cmbTyp_KOD list, 32 in all. It does not
  // follow the text numbers throughout: index 22 is 18843, index 23 jumps to 18860, index 29 is
  // 18871 and index 31 is 18845, so an index cannot be turned into a text number by adding 18821.
  std::vector<int> ids;
  for (int id = 18821; id <= 18843; ++id) ids.push_back(id);
  for (int id = 18860; id <= 18865; ++id) ids.push_back(id);
  for (int id : {18871, 18844, 18845}) ids.push_back(id);
  return ids;
}

}  // namespace

PageTraits frmFilebox11::Traits() {
  // The constructor passes the result to the DataPage base before any member of the page exists,
  // so only constants may be used here.
  PageTraits t;
  t.key = "FB11";
  t.position.lastFormPicture = "7";
  t.position.nextFormPicture = "9";
  t.recordLength = rec::ZoneLinkRecordLayout::kLength;
  t.height = 11400;
  // loadTexts gives the same three widths to the list's columns again, so a change here belongs
  // there too.
  t.listColumns = {1500, 1200, 1200};
  return t;
}

// The context parameter is moved into context_, so everything after that has to read the member
// and not the parameter. The hand-over object takes context_.tempFolder while it is being built,
// which means context_ must be declared before it: members are initialised in declaration order,
// whatever the order of this list.
frmFilebox11::frmFilebox11(vbf::Runtime& rt, PageServices& services, ZoneInterfaceContext context)
    : DataPage(rt, "frmFilebox11", services, Traits()), Frame1(*this, "Frame1"), lblZona1(*this, "lblZona1", &Frame1),
      lblZona2(*this, "lblZona2", &Frame1), lblTok(*this, "lblTok", &Frame1), lblZemina(*this, "lblZemina", &Frame1),
      lblTokJ(*this, "lblTokJ", &Frame1), lblZeminaJ(*this, "lblZeminaJ", &Frame1), Label23(*this, "Label23"), pnlTip(*this, "pnlTip"),
      Combo1(*this, "Combo1", &Frame1), Combo2(*this, "Combo2", &Frame1), SSTab1(*this, "SSTab1"),
      txtNumber(*this, "txtNumber", {0, 1}, &Frame1), cmdNumber(*this, "cmdNumber", {0, 1}, &Frame1),
      cmdA(*this, "cmdA", kAll, &SSTab1), cmdU(*this, "cmdU", kBridges, &SSTab1),
      cmdUN(*this, "cmdUN", kConstructions, &SSTab1), cmdUrq(*this, "cmdUrq", kConstructions, &SSTab1),
      cmdUdop(*this, "cmdUdop", kConstructions, &SSTab1), chkVrstva(*this, "chkVrstva", kAll, &SSTab1),
      txtJmeno(*this, "txtJmeno", kConstructions, &SSTab1), cmbTyp_KOD(*this, "cmbTyp_KOD", kConstructions, &SSTab1),
      cmbMenenaKce(*this, "cmbMenenaKce", kConstructions, &SSTab1), txtA(*this, "txtA", kAll, &SSTab1),
      txtU(*this, "txtU", kAll, &SSTab1), txtUN(*this, "txtUN", kConstructions, &SSTab1),
      txtUrq(*this, "txtUrq", kConstructions, &SSTab1), txtUdop(*this, "txtUdop", kConstructions, &SSTab1),
      txtKomentar(*this, "txtKomentar", kConstructions, &SSTab1), txtVazba(*this, "txtVazba", kBridges, &SSTab1),
      Toolbar1(*this, "Toolbar1", kConstructions, &SSTab1), imgLock8(*this, "imgLock8", kConstructions, &SSTab1),
      imgLock9(*this, "imgLock9", kConstructions, &SSTab1), imgLock10(*this, "imgLock10", kConstructions, &SSTab1),
      Shape5(*this, "Shape5", {12, 13, 14, 15, 16, 17, 18, 19, 20, 21}, &SSTab1),
      lblSloupec(*this, "lblSloupec", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, &SSTab1),
      lblVazby(*this, "lblVazby", {0, 1, 2, 3}, &SSTab1), lblPoznamka(*this, "lblPoznamka", {0, 1, 2, 3, 4, 5, 6, 7}, &SSTab1),
      grdLOP(*this, "grdLOP"), ToolKatKci(*this, "ToolKatKci"), ToolKatDet(*this, "ToolKatDet"), context_(std::move(context)),
      handOver_(*this, [this](int16_t row) { return bridgeRow(row); }, context_.tempFolder) {
  SSTab1.setTabs(3);
  SSTab1.tabsPerRow = 3;
  for (vbf::ComboBox* c : {&Combo1, &Combo2}) c->setStyle(vbf::ComboStyle::DropDownList);
  for (int i : kConstructions) {
    cmbTyp_KOD[i].setStyle(vbf::ComboStyle::DropDownList);
    cmbMenenaKce[i].setStyle(vbf::ComboStyle::DropDownList);
    // A row's type name can also be typed: the record keeps the text, but only a choice from the list
    // takes the type's data over.
  }
  // The designed geometry goes on before the frame heights are set, so that the heights computed
  // from the screen's dpi are the ones that stay.
  vbf::applyLayout(*this, zoneinterfaces::ZoneInterfacePageLayout());
  for (auto* locks : {&imgLock8, &imgLock9, &imgLock10}) SetLockPictures(*locks);
  // The row frames follow the screen's resolution; the type and change-kind lists open wider than
  // their boxes, so that the long names can be read.
  for (int k = 12; k <= 21; ++k) Shape5[k].setHeight(placement::FrameShapeHeight(rt.host().screen().dpi));
  for (int i : kConstructions) {
    vbf::SetComboBoxListWidth(txtJmeno[i], 2.05);
    vbf::SetComboDropDownRows(txtJmeno[i], 20);
    vbf::SetComboBoxListWidth(cmbMenenaKce[i], 3.6);
  }
  grdLOP.setVisible(false);
  grdLOP.setRows(kRows + 1);
  grdLOP.setCols(5);
  // Applied to each button of the six arrays, so the page starts with no mark showing beside a
  // field.
  const auto marker = [](vbf::CommandButton& b) {
    b.setCaption("!");
    b.setVisible(false);
  };
  for (auto* markers : {&cmdNumber, &cmdA, &cmdU, &cmdUN, &cmdUrq, &cmdUdop}) markers->wire(marker);
  SetToolGlyphs(skeleton());
  for (vbf::CommandButton* b : {&ToolKatKci, &ToolKatDet}) vbf::SetFlatBorder(*b);
  ToolKatKci.setVisible(false);  // the construction catalogue takes nothing into this page
  // The lists are filled and the first change kinds chosen before wireFields runs, so none of the
  // handlers attached there can fire while the page is still being filled.
  loadTexts();
  wireFields();
  // Enter and Tab go across a construction or bridge row before the next row.
  std::vector<std::vector<vbf::Control*>> rows;
  for (int i : kConstructions)
    rows.push_back({&chkVrstva[i], &txtJmeno[i], &cmbTyp_KOD[i], &txtA[i], &txtU[i], &txtUN[i], &txtUrq[i], &txtUdop[i],
                    &cmbMenenaKce[i], &txtKomentar[i]});
  // A bridge row has just these four fields; the other arrays of a construction row have no
  // elements 10 to 19.
  for (int i : kBridges) rows.push_back({&chkVrstva[i], &txtVazba[i], &txtA[i], &txtU[i]});
  TabOrderByRows(*this, rows);
  wireBridgeTools();
  // Clicking the constructions' tab leaves the focus on the tab strip, not in a row of the other tab.
  SSTab1.Click += [this](int) {
    // Only the first tab moves the focus; a click on either of the others ends here.
    if (SSTab1.tab() != 0) return;
    (void)chkVrstva[0].setFocus();
    (void)SSTab1.setFocus();
  };
  // The zone and type lists are loaded through this callback and not by the constructor itself, so
  // until it runs Combo1 and Combo2 are empty and zoneTemperature answers -100 for every zone.
  WirePageLife(*this, rec::task_file_path(context_.taskBase, "DT3"),
               [this] {
                 loadZones();
                 LoadTypeChoices();
               },
               nullptr);
  // The checks read the stored forms, so they follow the closing's store (which keeps the page open on
  // a form it refuses, unless the user ends the entry anyway).
  QueryUnload += [this](bool& cancel) {
    // The checks are skipped when the closing is already refused or when there is no page file. A
    // failed check sets cancel, which keeps the page open.
    if (!cancel && pageFile() != nullptr && !CloseChecks()) cancel = true;
  };
}

// Meant to run once, from the constructor: list entries, menus and columns are added without
// clearing, so a second call would double them.
void frmFilebox11::loadTexts() {
  setCaption(text(1423));
  Frame1.setCaption(text(1422));
  Label23.setCaption(text(18931) + ":");
  lblZona1.setCaption(text(1424));
  lblZona2.setCaption(text(1425));
  lblTok.setCaption(text(1426));
  lblZemina.setCaption(text(1427));
  lblTokJ.setCaption("m3/h");
  lblZeminaJ.setCaption("W/K");
  const int tabs[] = {1176, 1177, 1409};
  for (int t = 0; t < 3; ++t) SSTab1.setTabCaption(t, text(tabs[t]));
  const std::string headings[] = {text(1179), text(1428), "Kód", text(1335), "U [W/(m2K)]", "U,ref [W/(m2K)]",
                                  "U,rq [W/(m2K)]", "U,rc [W/(m2K)]", text(16784), text(17415)};
  for (int k = 0; k < 10; ++k) lblSloupec[k].setCaption(headings[k]);
  const int bridgeHeadings[] = {1179, 1184, 1185, 1186};
  for (int k = 0; k < 4; ++k) lblVazby[k].setCaption(text(bridgeHeadings[k]));
  const int notes[] = {1429, 1430, 1431, 1432, 1433, 1434, 8487, 8488};
  for (int k = 0; k < 8; ++k) lblPoznamka[k].setCaption(text(notes[k]));
  const auto codes = RequirementCodeTexts();
  for (int i : kConstructions) {
    chkVrstva[i].setCaption(std::to_string(i + 1));
    // A text shorter than ten characters is taken whole.
    for (int id : codes) cmbTyp_KOD[i].addItem(text(id).substr(0, 10));
    for (int id : {19763, 19764, 19765, 19766}) cmbMenenaKce[i].addItem(text(id));
    // The box accepts no typing, so without this it would stay blank until the user chose an
    // entry. The requirement code above gets no such default.
    cmbMenenaKce[i].setListIndex(0);
    txtJmeno[i].setToolTipText(text(17430));
    for (auto* values : {&txtU, &txtUN, &txtUrq, &txtUdop}) (*values)[i].setToolTipText(text(17414));
    Toolbar1[i].setToolTipText(text(17431));
    vbf::ToolButton& add = Toolbar1[i].addButton("ADD", "...", vbf::ButtonStyle::DropDown);
    add.addMenu("S0x", text(17417));
    add.addMenu("O0x", text(17432));
    add.addMenu("L0x", text(17371));
    add.addMenu("Clear", text(17422));
  }
  // Bridges are numbered from 1 again: index 10 shows 1 and index 19 shows 10.
  for (int i : kBridges) chkVrstva[i].setCaption(std::to_string(i - 9));
  vbf::ListView& list = skeleton().list;
  list.addColumn(text(18931), 1500);
  list.addColumn(text(18932), 1200);
  list.addColumn(text(18933), 1200);
  list.setToolTipText(text(18934));
  static constexpr ListMarkPicture kMarks[] = {{kInterfaceIcon, "ZONEOK.bmp"}, {kInterfaceProblemIcon, "ZONEINC.bmp"}};
  LoadListMarks(list, ImageList1, kMarks);
  vbf::Menu& calculation = skeleton().addToolsItem(3, text(681), "{F2}");
  calculation.setEnabled(false);  // offered while an area or a requirement value has the focus
  // One command serves all rows, so the field with the focus decides. In txtA(3) it opens the
  // surface calculator for row 3, in txtUdop(3) the required values for row 3. The upper bound on
  // txtA keeps out the bridge rows, which share that array; the three requirement arrays hold
  // construction rows only and need no such bound. Focus anywhere else does nothing.
  calculation.Click += [this] {
    vbf::Control* active = activeControl();
    if (active == nullptr) return;
    const int i = active->index();
    if (active->name() == "txtA" && i >= 0 && i < kRows) EnterSurfaceFromCalculator(i);
    if ((active->name() == "txtUN" || active->name() == "txtUrq" || active->name() == "txtUdop") && i >= 0)
      ShowRequiredValuesDialog(i);
  };
  skeleton().addToolsSeparators({1, 4, 6});
  skeleton().addToolsItem(5, text(683)).Click += [this] { shell::ShowPageOptions(runtime(), services().shell); };
  // Help tags.
  const std::pair<vbf::Control*, int> tags[] = {{&Combo1, 112}, {&Combo2, 112}, {&txtNumber[0], 113}, {&txtNumber[1], 114}};
  for (const auto& [c, tag] : tags) c->setTag(std::to_string(tag));
  // Construction and bridge rows share these arrays but carry different tags for txtA and txtU,
  // hence the split at kRows.
  for (int i : kAll) {
    chkVrstva[i].setTag("28");
    txtA[i].setTag(i < kRows ? "29" : "31");
    txtU[i].setTag(i < kRows ? "30" : "32");
  }
  for (int i : kConstructions) {
    txtJmeno[i].setTag("604");
    txtUN[i].setTag("301");
    txtUrq[i].setTag("561");
    txtUdop[i].setTag("562");
    cmbMenenaKce[i].setTag("546");
    txtKomentar[i].setTag("598");
  }
  for (int i : kBridges) txtVazba[i].setTag("785");
}

// Handlers are added, not replaced, so a second call would make each event run twice.
void frmFilebox11::wireFields() {
  for (int k : {0, 1}) {
    NumericFieldKeys(*this, txtNumber[k]);
    // Any edit takes the mark away and sets the field back to its full width, so a mark does not
    // outlive the value it was set for. The index is captured by value because the loop variable
    // is gone when the event comes.
    txtNumber[k].Change += [this, k] {
      cmdNumber[k].setVisible(false);
      txtNumber[k].setWidth(1068);
    };
    txtNumber[k].LostFocus += [this, k] { NumberLeft(txtNumber[k]); };
    cmdNumber[k].Click += [this, k] { MarkerClicked(txtNumber[k], cmdNumber[k]); };
  }
  for (vbf::ComboBox* zone : {&Combo1, &Combo2}) {
    ChoiceFieldKeys(*this, *zone);
    // Both zone boxes share this handler. A row's requirements depend on the zones chosen, so all
    // ten construction rows are worked out again; bridge rows have no requirement fields.
    zone->Click += [this] {
      UpdateSelectedListEntry();
      for (int i : kConstructions) UpdateRowRequirements(i);
    };
  }
  for (int i : kAll) wireRow(i);
}

// Fills both zone boxes and zoneTemperatures_ in step: zone n is entry n - 1 in all three.
// Everything is cleared first, so it can be called again.
void frmFilebox11::loadZones() {
  zoneTemperatures_.clear();
  Combo1.clear();
  Combo2.clear();
  // A zone file of an older layout is warned of once; the lists then show the zone numbers alone.
  const std::filesystem::path zoneFile = rec::task_file_path(context_.taskBase, "DT2");
  std::vector<rec::ZoneRecord> zones;
  // The zones stay empty when the format check fails, when the file cannot be read and when it is
  // missing. Only a file that exists but cannot be read brings the message below; a missing one
  // passes silently. The loop further down runs in each case.
  if (taskstore::CheckDT2Format(host(), zoneFile.string())) {
    if (auto read = rec::read_records<rec::ZoneRecordLayout>(zoneFile)) {
      zones = std::move(*read);
    } else if (common::FileExists(zoneFile)) {
      // The requirements are then computed for 20 °C: the user is told the zones could not be read.
      host().beep();
      host().msgBox(text(6505), vbf::MsgButtons::OK, vbf::MsgIcon::Critical, text(28));
    }
  }
  const char sep = services().decimalSeparator();
  // The task's zone count rules, not the number of records. With three zones and two records, the
  // third entry is just "3" and its temperature stays -100; records beyond the count are ignored.
  for (int n = 1; n <= context_.zoneCount; ++n) {
    std::string entry = std::to_string(n);
    // Stands for a zone without a record, the same value zoneTemperature gives for a zone number
    // out of range.
    float theta = -100;
    if (n <= static_cast<int>(zones.size())) {
      const auto& z = zones[static_cast<std::size_t>(n - 1)];
      theta = z.f32("Tim");
      const std::string name(platform::text::trim_blanks(z.text("Nazev")));
      // A zone with a blank name shows its number alone but still keeps its temperature. A named
      // one reads like "2 (Sklep, Tim=15,0 C)" when the decimal separator is a comma.
      if (!name.empty()) entry += " (" + name + ", Tim=" + common::FormatNumberMask(theta, "##0.0", sep) + " C)";
    }
    zoneTemperatures_.push_back(theta);
    Combo1.addItem(entry);
    Combo2.addItem(entry);
  }
}

// Zones count from 1, so zone 2 reads element 1. Zero, which is what a box with no choice gives
// when 1 is added to its index of -1, falls outside and yields -100.
float frmFilebox11::zoneTemperature(int zone) const {
  return zone >= 1 && zone <= static_cast<int>(zoneTemperatures_.size())
             ? zoneTemperatures_[static_cast<std::size_t>(zone - 1)]
             : -100.0f;
}

std::string frmFilebox11::number(float value, std::string_view pattern) const {
  return common::FormatNumberMask(value, pattern, services().decimalSeparator());
}

// The key needs the index as well as the name, because all boxes of an array share one name. A
// later call for the same box replaces the earlier text.
void frmFilebox11::remember(const vbf::TextBox& box) { shown_[{box.name(), box.index()}] = box.text(); }

// Compares text, not value: "5,0" and "5,00" differ, while a text changed and typed back counts as
// unchanged. A box that was never remembered counts as changed.
bool frmFilebox11::unchanged(const vbf::TextBox& box) const {
  const auto it = shown_.find({box.name(), box.index()});
  return it != shown_.end() && it->second == box.text();
}

}  // namespace pages
