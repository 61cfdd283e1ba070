// frm_filebox30.cpp: the thermal-bridge page's controls, texts, help tags, tools menu and lifecycle.
#include "main/pages/thermalbridges/frm_filebox30.h"

#include <utility>

#include "common/number_mask.h"
#include "main/ui/page_skeleton.h"
#include "main/ui/zone_envelope_page.h"
#include "main/pages/thermalbridges/form_layouts.h"
#include "main/shell/page_options.h"
#include "main/ui/list_marks.h"
#include "platform/forms/control_helpers.h"
#include "platform/forms/form_layout.h"

namespace pages {
namespace {

namespace rec = common::records;

// Sets up the thermal-bridge page and holds small helpers for its other methods. The constructor
// creates the controls, applies the designed geometry, then fills in texts, help tags and tools
// items before it wires the cells and the shared lifecycle. Rows are counted two ways, from 0 in
// the control arrays and from 1 to 20 for the catalogue hand-over, and bridgeRow translates
// between them. The shown_ map, written by remember and read by unchanged, lets gathering tell an
// edited box from one merely displayed.
std::initializer_list<int> kTen{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
std::initializer_list<int> kTwenty{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19};

}  // namespace

// Static, because the constructor passes the result to DataPage before the page itself exists. The
// column widths repeat those loadTexts gives to addColumn, so change both together.
PageTraits frmFilebox30::Traits() {
  PageTraits t;
  t.key = "FB30";
  t.recordLength = rec::ThermalBridgeRecordLayout::kLength;
  t.height = 9510;
  t.listColumns = {2300, 1600, 1600};
  t.position.lastFormPicture = "14";
  t.position.nextFormPicture = "15";
  return t;
}

// handOver_ is initialised after context_ and reads context_.tempFolder, since the parameter has
// been moved from by then; keep the two members declared in that order.
frmFilebox30::frmFilebox30(vbf::Runtime& rt, PageServices& services, ThermalBridgePageContext context)
    : DataPage(rt, "frmFilebox30", services, Traits()), Label7(*this, "Label7"), Label23(*this, "Label23"),
      Label1(*this, "Label1", {3, 5, 6, 7, 8, 9, 10, 12, 13}, &SSTab1), Label2(*this, "Label2", {1, 2, 3}),
      txtSada(*this, "txtSada"), pnlTip(*this, "pnlTip"), SSTab1(*this, "SSTab1"),
      chkVrstva(*this, "chkVrstva", kTwenty, &SSTab1), txtJmeno(*this, "txtJmeno", kTwenty, &SSTab1),
      txtL(*this, "txtL", kTen, &SSTab1), txtU(*this, "txtU", kTwenty, &SSTab1), txtB2(*this, "txtB2", kTen, &SSTab1),
      txtB3(*this, "txtB3", kTen, &SSTab1), cmdL(*this, "cmdL", kTen, &SSTab1), cmdU(*this, "cmdU", kTwenty, &SSTab1),
      cmdB2(*this, "cmdB2", kTen, &SSTab1), cmdB3(*this, "cmdB3", kTen, &SSTab1), ToolKatKci(*this, "ToolKatKci"),
      ToolKatDet(*this, "ToolKatDet"), context_(std::move(context)),
      handOver_(*this, [this](int16_t row) { return bridgeRow(row); }, context_.tempFolder) {
  SSTab1.setTabs(2);
  SSTab1.tabsPerRow = 2;
  for (int i = 1; i <= 2; ++i) Label2[i].setContainer(&SSTab1);
  vbf::applyLayout(*this, kThermalBridgePageLayout);
  SetToolGlyphs(skeleton());
  ToolKatDet.setCaption("TB");
  for (vbf::CommandButton* b : {&ToolKatKci, &ToolKatDet}) vbf::SetFlatBorder(*b);
  ToolKatKci.setVisible(false);  // the construction catalogue takes nothing into this page
  // The markers start hidden; cellLeft brings one up when a used row's value falls outside its
  // limits.
  for (auto* markers : {&cmdL, &cmdU, &cmdB2, &cmdB3})
    markers->wire([](vbf::CommandButton& b) {
      b.setCaption("!");
      b.setVisible(false);
    });
  // Both tabs number their rows from 1: index 13 gives 13 % 10 + 1 = 4.
  for (int k : kTwenty) chkVrstva[k].setCaption(std::to_string(k % kRows + 1));
  loadTexts();
  setHelpTags();
  addToolsMenu();
  wireFields();
  WireZoneEnvelopePageLifecycle(*this, context_.zonePage, 18900, zone_, [this] { return CloseChecks(); });
}

void frmFilebox30::loadTexts() {
  SSTab1.setTabCaption(0, text(1177));
  SSTab1.setTabCaption(1, text(1178));
  Label2[3].setCaption(text(9002));
  const std::pair<int, int> headings[] = {{7, 1179}, {6, 1184},  {3, 1185}, {5, 1186}, {12, 7134},
                                          {10, 1179}, {9, 16809}, {8, 1188}, {13, 7134}};
  for (const auto& [label, id] : headings) Label1[label].setCaption(text(id));
  Label2[1].setCaption(text(1187));
  Label2[2].setCaption(text(1189));
  Label23.setCaption(text(18926));
  Label7.setCaption(text(729));
  PageSkeleton& s = skeleton();
  s.list.setToolTipText(text(18927));
  pnlTip.setToolTipText(text(893));
  ToolKatKci.setToolTipText(text(174));
  ToolKatDet.setToolTipText(text(959));
  s.list.addColumn(text(18928), 2300);
  s.list.addColumn(text(18929), 1600, 1);
  s.list.addColumn(text(18930), 1600, 1);
  // The key must equal the smallIcon that SetListLine gives a line, or the line finds no picture.
  static constexpr ListMarkPicture kMarks[] = {{"4", "BRIDGE.bmp"}};  // every set of bridges carries it
  LoadOverviewListMarks(kMarks);
  s.cmdEnlarge.setToolTipText(text(18858));
  s.cmdReduce.setToolTipText(text(18859));
}

void frmFilebox30::setHelpTags() {
  for (int k : kTwenty) {
    txtJmeno[k].setTag("785");
    chkVrstva[k].setTag("28");
    txtU[k].setTag(k < kRows ? "32" : "33");
  }
  for (int i : kTen) {
    txtL[i].setTag("31");
    txtB2[i].setTag("143");
    txtB3[i].setTag("143");
  }
  txtSada.setTag("300");
}

void frmFilebox30::addToolsMenu() {
  vbf::ControlArray<vbf::Menu>& tools = skeleton().mnuPomuckyItem;
  const struct {
    int item, textId;
    std::string_view shortcut;
  } items[] = {{2, 1175, "+{F1}"}, {3, 681, "{F2}"}, {4, 0, ""}, {7, 683, ""}, {9, 0, ""}, {10, 9358, ""}};
  for (const auto& it : items) (void)skeleton().addToolsItem(it.item, it.textId != 0 ? text(it.textId) : "-", it.shortcut);
  // These three depend on the focused cell: the GotFocus handlers turn them on and the LostFocus
  // handlers off again.
  enableTools({2, 3, 10}, false);
  tools[2].Click += [this] { handOver_.TakeBridgeFromCatalogue(); };
  tools[3].Click += [this] {
    // The cell is found through the focus, so txtB3[4] opens the calculator with row 4 and kind 3;
    // with another control active nothing happens.
    vbf::Control* active = activeControl();
    if (active == nullptr || active->index() < 0) return;
    if (active->name() == "txtB2") OpenFactorBCalculator(active->index(), 2);
    else if (active->name() == "txtB3") OpenFactorBCalculator(active->index(), 3);
  };
  tools[7].Click += [this] { shell::ShowPageOptions(runtime(), services().shell); };
  tools[10].Click += [this] { handOver_.TakeBridgeFromOutsideCatalogue(); };
  ToolKatDet.Click += [this] { PickCatalogueRow(); };
}

void frmFilebox30::enableTools(std::initializer_list<int> items, bool enabled) {
  for (int item : items) skeleton().mnuPomuckyItem[item].setEnabled(enabled);
}

// Row 13 gives txtU[12], txtJmeno[12] and a point bridge. Row 0, which CurrentRowNumber holds
// after a cell has lost the focus, gives nullopt.
std::optional<BridgeRowTarget> frmFilebox30::bridgeRow(int16_t row) {
  if (row < 1 || row > 2 * kRows) return std::nullopt;
  const int k = row - 1;
  return BridgeRowTarget{&txtU[k], &txtJmeno[k], row <= kRows ? BridgeKind::Linear : BridgeKind::Point};
}

std::string frmFilebox30::number(float value, std::string_view pattern) const {
  return common::FormatNumberMask(value, pattern, services().decimalSeparator());
}

// The key needs the index as well as the name, since the elements of a control array share one
// name.
void frmFilebox30::remember(const vbf::TextBox& box) { shown_[{box.name(), box.index()}] = box.text(); }

// Compares texts, not numbers: a psi of 0.123456 shown as 0,1235 counts as unchanged and keeps its
// full value. A box without an entry counts as changed, which clearing or erasing entries relies
// on.
bool frmFilebox30::unchanged(const vbf::TextBox& box) const {
  const auto it = shown_.find({box.name(), box.index()});
  return it != shown_.end() && it->second == box.text();
}

}  // namespace pages
