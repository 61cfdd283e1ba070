// unheated_space_page_handlers.cpp: the unheated-space page's field handlers: the method switch, the
// type and requirement-code choices, area modes and net areas, the window lists of the opaque
// constructions, row looks, the tree, the overview list and the row number the bridge tools use.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "common/number_mask.h"
#include "common/number_text.h"
#include "main/ui/requirement_values.h"
#include "main/ui/envelope_records.h"
#include "main/ui/field_keys.h"
#include "main/ui/limits_marker.h"
#include "main/ui/zone_envelope_page.h"
#include "main/pages/openings/frm_select_win_id_fb6.h"
#include "main/pages/opaque/opaque_openings.h"
#include "main/pages/openings/unheated_opening_choice.h"
#include "main/shell/catalogue_files.h"
#include "main/shell/window_placement.h"
#include "main/taskstore/text_helpers.h"
#include "main/pages/unheated/frm_filebox6.h"
#include "main/pages/unheated/unheated_space_page_rules.h"
#include "main/pages/zoneinterfaces/interface_requirements.h"
#include "platform/forms/focus.h"
#include "platform/text/fixed_text.h"
#include "platform/text/utf8.h"

namespace pages {
namespace {

namespace rec = common::records;
namespace us = unheated;
using us::ItemGroup;

const vbf::Color kWindow{0x80000005u};
const vbf::Color kButtonFace{0x8000000Fu};
const vbf::Color kWarning{0x8080FFu};
const vbf::Color kGrey{0xAAAAAAu};
const vbf::Color kCalculated{0xECE5DBu};  // RGB(219, 229, 236)
constexpr int kHeaderFields[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};

std::string Trimmed(std::string_view s) { return std::string(platform::text::trim_blanks(s)); }

constexpr std::string_view kOpeningsExceedHost =
    "Výplně otvorů v některé z neprůsvitných konstrukcí mají větší plochu než neprůsvitná konstrukce.\r\n"
    "Neopravíte-li zadání, bude plocha zmíněné neprůsvitné konstrukce uvažována dále nulová.\r\n\r\n"
    "Zkontrolujte prosím zadání a opravte chybné údaje.";

bool IsBridge(const ItemGroup& g) { return g.tabStrip.empty(); }
bool IsOpaque(const ItemGroup& g) { return g.group == us::Group::OpaqueInterior || g.group == us::Group::OpaqueExterior; }

// The group of a control index (0..9, 10..19, 30..39, 200..209, 210..219, 220..229).
const ItemGroup* GroupOfIndex(int index) {
  for (const ItemGroup& g : us::ItemGroups())
    if (index >= g.base && index < g.base + us::kItems) return &g;
  return nullptr;
}

}  // namespace

void frmFilebox6::wireFields() {
  cmbTypVyp.Click += [this] { ApplyCalculationMethod(); };
  cmbTyp.Click += [this] { ApproxTypeCodeChosen(); };
  cmbString.Click += [this] { ApproxTypeChosen(); };
  chkZahrnout.Click += [this] {
    const vbf::Color colour = chkZahrnout.value() == 1 ? kWindow : kButtonFace;
    for (vbf::Control* c : {static_cast<vbf::Control*>(&cmbTypVyp), static_cast<vbf::Control*>(&cmbTyp),
                            static_cast<vbf::Control*>(&cmbString), static_cast<vbf::Control*>(&txtKomentar),
                            static_cast<vbf::Control*>(&combo("cmbMenenaKce", 0))})
      c->setBackColor(colour);
    for (int k : kHeaderFields) txtNumber[k].setBackColor(colour);
    for (const ItemGroup& g : us::ItemGroups())
      for (int k = 0; k < us::kItems; ++k) SetRowAppearance(g.base + k);
    UpdateOverviewLine();
  };
  for (vbf::ComboBox* c : {&cmbString, &cmbTyp}) ChoiceFieldKeys(*this, *c);
  ChoiceFieldKeys(*this, cmbTypVyp, false);  // Enter leaves the focus on the calculation type
  ChoiceFieldKeys(*this, chkConstTemp);
  ChoiceFieldKeys(*this, chkZahrnout);
  chkConstTemp.Click += [this] {  // txtNumber(5) holds a factor b or a constant temperature
    txtNumber[5].setText("");
    const bool constant = chkConstTemp.value() == 1;
    Label3[8].setCaption(text(constant ? 16081 : 3027));
    Label3[16].setVisible(constant);
    txtNumber[5].setTag(constant ? "505" : "121");  // the help of the quantity the field now holds
    UpdateOverviewLine();
  };
  Toolbar1.ButtonMenuClick += [this](vbf::ButtonMenu& m) { TypePagesMenu(-1, m.key); };
  cmdGaraze.Click += [this] {
    if (!StoreCurrentForm()) return;
    if (context_.openPage) context_.openPage("frmFilebox13", "");
  };
  TextFieldKeys(*this, txtString, TextKeyVariant::Refusing, true);
  TextFieldKeys(*this, txtKomentar, TextKeyVariant::RefusingWithEnter, true);
  txtString.Change += [this] { UpdateOverviewLine(); };
  txtNumber.wire([this](vbf::TextBox& b) {
    // Enter stays in the factor b (or constant temperature) and in the reference building's gain.
    NumericFieldKeys(*this, b, b.index() != 5 && b.index() != 8);
    b.Change += [this] { UpdateOverviewLine(); };
  });
  for (int k : {0, 3, 5, 6, 9, 10}) wireRequirementTool(txtNumber[k]);
  txtNumber[5].GotFocus += [this] {  // a constant temperature has no auxiliary calculation
    if (chkConstTemp.value() != 1) return;
    skeleton().mnuPomuckyItem[3].setEnabled(false);
    pnlTip.setCaption("");
  };
  for (int k : kHeaderFields) {  // formatted on leaving, before the limits are looked at
    txtNumber[k].LostFocus += [this, k] {
      const auto leaving = us::HeaderFieldLeaving(k, chkConstTemp.value() == 1);
      float v = value(txtNumber[k]);
      if (leaving.negativeToZero && !(v >= 0)) v = 0;
      txtNumber[k].setText(number(v, leaving.pattern));
    };
  }
  for (int k : cmdNumber.indexes()) wireHeaderLimits(k);
  // Whatever the limits say, a factor b or a constant temperature stays within +-1000 (the text
  // replaced after the limits were looked at, so its marker goes with the change).
  txtNumber[5].LostFocus += [this] {
    const float v = value(txtNumber[5]);
    if (v > 1000) txtNumber[5].setText("1000");
    else if (v < -1000) txtNumber[5].setText("-1000");
  };
  cmdInfoName.Click += [this] {
    (void)host().msgBox(text(9738) + "\r\n\r\n" + text(9739) + "\r\n" + text(9740) + "\r\n\r\n" + text(9741),
                        vbf::MsgButtons::OK, vbf::MsgIcon::Information, text(9737));
  };
  ChoiceFieldKeys(*this, combo("cmbMenenaKce", 0));
  // A row's change list moves on with Enter only while the row's U,N,20 is open for entry, the field
  // Enter would otherwise skip over to.
  for (int k = 1; k <= 20; ++k) {
    vbf::ComboBox& change = combo("cmbMenenaKce", k);
    ChoiceFieldKeys(*this, change, false);
    vbf::TextBox& un20 = box("txtUN", k <= 10 ? k + 29 : k - 11);
    change.KeyDown += [this, &un20](int& code, int) {
      if (code != 13 || !un20.enabled()) return;
      vbf::focusNextControl(*this);
      code = 0;
    };
  }
  // The interior constructions' narrow change lists show their choice in full, over the list and its caption.
  for (int k = 11; k <= 20; ++k) combo("cmbMenenaKce", k).Click += [this, k] { showChangeChoiceTip(k); };
  for (const ItemGroup& g : us::ItemGroups()) wireItemGroup(g);
  wireRowNumbers();
  for (vbf::TabControl* t : {&SSTab1, &SSTab2, &SSTab3}) t->Click += [this](int) { RefreshConstructionTree(); };
  vbf::TabControl* strips[] = {&SSTab4, &SSTab5, &SSTab6, &SSTab7};
  const int bases[] = {30, 0, 210, 200};
  for (int s = 0; s < 4; ++s) {
    vbf::TabControl* t = strips[s];
    t->Click += [this, t](int) {
      if (trvSeznam.nodeCount() > 0) trvSeznam.setSelectedItem(&trvSeznam.node(t->tab() + 1));
    };
    // Over an included item's tab the tab's tool tip names the item's type.
    t->MouseMove += [this, t, base = bases[s]](int, int, vbf::Twips x, vbf::Twips y) {
      const int i = us::TabUnderPointer(x, y, t->tabHeight, t->tabMaxWidth, t->width(), t->tabsPerRow, t->tabs());
      const bool named = i >= 0 && check("chkVrstva", base + i).value() == 1;
      t->setToolTipText(named ? Trimmed(chosenOrKept(combo("txtJmeno", base + i))) : "");
    };
  }
  // The tree's node shows its item's tab: clicked, confirmed with Enter or reached by the keys.
  const auto showNodeTab = [this] {
    const vbf::Node* node = trvSeznam.selectedItem();
    const int k = node != nullptr ? node->index - 1 : -1;
    if (k < 0 || k >= us::kItems) return;
    if (SSTab2.tab() == 1 && SSTab1.tab() < 2) (SSTab1.tab() == 0 ? SSTab4 : SSTab5).setTab(k);
    if (SSTab2.tab() == 2 && SSTab3.tab() < 2) (SSTab3.tab() == 0 ? SSTab6 : SSTab7).setTab(k);
  };
  trvSeznam.NodeClick += [showNodeTab](vbf::Node&) { showNodeTab(); };
  trvSeznam.KeyPress += [showNodeTab](int& key) {
    if (key == 13) showNodeTab();
  };
  trvSeznam.KeyUp += [showNodeTab](int& code, int) {
    if ((code >= 33 && code <= 36) || code == 38 || code == 40) showNodeTab();
  };
}

// The row tools act on the focused row: CurrentRowNumber is the row's number while one of its controls
// has the focus and 0 after it leaves (FocusRowNumber); a control that sets none leaves the 0 the
// previous control's leaving put there.
void frmFilebox6::wireRowNumbers() {
  for (const ItemGroup& g : us::ItemGroups())
    for (int k = 0; k < us::kItems; ++k)
      for (const auto& line : g.lines)
        for (const us::ItemControl* c : {&line.first, &line.second}) {
          if (c->name.empty()) continue;
          const int index = c->index(g.base, k);
          const auto row = us::FocusRowNumber(c->name, index);
          vbf::Control* control = findControl(c->name, index);
          if (!row || control == nullptr) continue;
          control->GotFocus += [this, row = *row] { services().globals.CurrentRowNumber = static_cast<int16_t>(row); };
          control->LostFocus += [this] { services().globals.CurrentRowNumber = 0; };
        }
}

void frmFilebox6::wireItemGroup(const ItemGroup& g) {
  const bool exterior = g.base >= 200;
  for (int k = 0; k < us::kItems; ++k) {
    const int index = g.base + k;
    check("chkVrstva", index).Click += [this, index, &g, exterior] {
      if (check("chkVrstva", index).value() != 1)  // a row left out keeps no limit marks
        for (const MarkedField& f : itemMarkers_)
          if (us::ItemOfControl(f.box.name(), f.box.index()) == index) HideLimitsMarker(f);
      SetRowAppearance(index);
      if (IsBridge(g)) return;  // bridges have no node in the tree and no share in the overview row
      if (!IsOpaque(g)) CheckWindowHosts(exterior);
      RefreshConstructionTree();
      UpdateOverviewLine();
    };
    ChoiceFieldKeys(*this, check("chkVrstva", index));
    for (const us::RecordCell& c : g.cells) {
      const int i = c.control.index(g.base, k);
      auto* b = dynamic_cast<vbf::TextBox*>(findControl(c.control.name, i));
      if (b == nullptr) continue;
      // Enter stays in the psi of a side's last bridge row.
      const bool lastBridgePsi = IsBridge(g) && c.control.name == "txtU" && k == us::kItems - 1;
      if (c.cell == us::Cell::Number || c.cell == us::Cell::PositiveNumber) NumericFieldKeys(*this, *b, !lastBridgePsi);
      else if (c.control.name.starts_with("txtKomentar"))  // Enter moves on, and never enters a comment
        TextFieldKeys(*this, *b, TextKeyVariant::RefusingWithEnter, true);
      else  // Enter moves on from a bridge name
        TextFieldKeys(*this, *b, TextKeyVariant::Refusing, c.control.name == "txtVazba");
      // A bridge name pasted or taken over from a catalogue with line breaks or tabs keeps one line.
      if (c.control.name == "txtVazba")
        b->Change += [b] {
          const std::string clean = taskstore::StripControlChars(b->text());
          if (clean != b->text()) b->setText(clean);
        };
      if (c.cell == us::Cell::PositiveNumber || (c.control.name == "txtA" && !IsBridge(g))) wireRequirementTool(*b);
      const bool bridgeRow = IsBridge(g);
      if (const auto rule = us::LeavingRule(c.control.name, bridgeRow)) {  // formatted before the limits
        b->LostFocus += [this, b, rule = *rule] {
          b->setText(number(us::ApplyLeavingRule(rule, value(*b)), rule.pattern));
        };
      }
      if (const auto* m = us::MarkerOf(c.control.name, bridgeRow)) wireItemLimits(*b, *m);
      if (c.control.perGroup) continue;
      b->GotFocus += [this, bridgeRow, name = c.control.name] {
        if (bridgeRow) {
          for (int item : {2, 8}) skeleton().mnuPomuckyItem[item].setEnabled(true);
          pnlTip.setCaption(text(1144));
        } else if (name == "txtUred") {
          skeleton().mnuPomuckyItem[3].setEnabled(true);
          pnlTip.setCaption(text(834));
        }
      };
      b->LostFocus += [this] {
        for (int item : {2, 3, 8}) skeleton().mnuPomuckyItem[item].setEnabled(false);
        pnlTip.setCaption("");
      };
    }
    if (IsBridge(g)) continue;
    vbf::ComboBox& type = combo("txtJmeno", index);
    ChoiceFieldKeys(*this, type);
    item<vbf::Toolbar>("Toolbar2", index).ButtonMenuClick += [this, index](vbf::ButtonMenu& m) { TypePagesMenu(index, m.key); };
    type.Click += [this, index] { RowTypeChosen(index); };
    // The overview row counts a construction by its U and area: it follows them as they are typed.
    box("txtU", index).Change += [this] { UpdateOverviewLine(); };
    if (IsOpaque(g)) box("txtA", index).Change += [this] { UpdateOverviewLine(); };
    if (g.group == us::Group::OpaqueExterior) box("txtAlfa", index).Change += [this] { UpdateOverviewLine(); };
    if (!exterior) {
      vbf::ComboBox& codes = combo(IsOpaque(g) ? "cmbTypNK" : "cmbTypPK", k);
      ChoiceFieldKeys(*this, codes);
      codes.Click += [this, index] { RowCodeChosen(index); };
    } else {
      ChoiceFieldKeys(*this, combo("cmbOrient", index));
      combo("cmbOrient", index).Click += [this, index] { OrientationChosen(index); };
    }
    if (IsOpaque(g)) {
      const std::string side = exterior ? "_e" : "_i";
      box(exterior ? "txtKomentar_NKe" : "txtKomentar_NKi", k).Change += [this] { RefreshConstructionTree(); };
      vbf::ComboBox& mode = combo("cmbTypZadaniPlochy" + side, k);
      ChoiceFieldKeys(*this, mode);
      mode.Click += [this, exterior, k] { ApplyAreaMode(exterior, k); };
      item<vbf::CommandButton>("cmdEdit" + side, k).Click += [this, exterior, k] { EditWindowList(exterior, k); };
      // The window list holds no text: cut, copy and paste are off while it has the focus.
      ChoiceFieldKeys(*this, item<vbf::ListView>("WList" + side, k), false);
      for (const char* dim : {"txtSirka", "txtVyska"})
        box(dim + side, k).Change += [this, k, side] {
          const float gross = value(box("txtSirka" + side, k)) * value(box("txtVyska" + side, k));
          box("txtHrPlocha" + side, k).setText(number(gross, "0.00"));
        };
      box("txtHrPlocha" + side, k).Change += [this, exterior, k] { UpdateNetArea(exterior, k); };
      box("txtHrPlocha" + side, k).setLocked(true);
    } else {
      const std::string count = exterior ? "txtPocet_e" : "txtPocet_i";
      const int total = exterior ? 10 + k : k;
      const auto showTotal = [this, index, count, total, k] {
        box("txtArea", total).setText(number(value(box("txtA", index)) * value(box(count, k)), "0.00"));
      };
      // A new area shows in the overview row before the host constructions are checked (their
      // message then stands over the row as it now is); a new count checks the hosts first.
      box("txtA", index).Change += [this, showTotal, exterior] {
        showTotal();
        UpdateOverviewLine();
        CheckWindowHosts(exterior);
      };
      box(count, k).Change += [this, showTotal, exterior] {
        showTotal();
        CheckWindowHosts(exterior);
        UpdateOverviewLine();
      };
      box(exterior ? "txtKomentar_PKe" : "txtKomentar_PKi", k).Change += [this, exterior] {
        RefreshConstructionTree();
        CheckWindowHosts(exterior);
      };
      box("txtArea", total).setLocked(true);
    }
    if (g.group == us::Group::OpaqueExterior) {
      // A reduction edited by hand away from the one the calculator left in the form no longer counts
      // as calculated.
      box("txtUred", index).LostFocus += [this, index, k] {
        if (check("chkpvUred", k).value() != 1) return;
        const float held = bufferAs<rec::UnheatedSpaceRecord>().f32("GroundCorrectionU_e", static_cast<std::size_t>(k));
        if (std::abs(value(box("txtUred", index)) - held) > 0.0001f) check("chkpvUred", k).setValue(0);
      };
      check("chkpvUred", k).Click += [this, k] {
        if (check("chkVrstva", 200 + k).value() == 1)  // a reduction from the calculator is tinted
          box("txtUred", 200 + k).setBackColor(check("chkpvUred", k).value() == 1 ? kCalculated : kWindow);
        // A form being shown or blanked only sets the box: the calculator and the clearing of its stored
        // inputs answer the user's own tick.
        if (groundReductionOpen_ || showing_) return;
        if (check("chkpvUred", k).value() == 1) {
          OpenGroundReductionCalculator(k);
          if (!groundReductionTaken_) check("chkpvUred", k).setValue(0);
          return;
        }
        ClearGroundReduction(k);
      };
    }
  }
}

// A header field outside its usual limits is marked when left; its marker explains the limits.
void frmFilebox6::wireHeaderLimits(int k) {
  const MarkedField field{txtNumber[k], cmdNumber[k], 1068, 936};
  const auto limits = [this, k]() -> std::optional<FieldLimits> {
    const auto l = us::HeaderFieldLimits(k, chkConstTemp.value() == 1);
    if (!l) return std::nullopt;
    return FieldLimits{l->lower, l->upper, text(l->textId)};
  };
  headerMarkers_.push_back(field);
  txtNumber[k].Change += [field] { HideLimitsMarker(field); };
  txtNumber[k].LostFocus += [this, field, limits] {
    // Not while the help window, the required-value dialogs or the volume calculator is loaded (the
    // field was left for one of them); the area and b calculators write their result into the field,
    // whose change then takes the marker away.
    if (anyFormLoaded({"frmHELP", "frmUrq_Urc", "frmUrq_Urc_22", "frmObjem"})) return;
    if (const auto l = limits(); l && services().shell.options.CheckLimits)
      (void)MarkWhenOutsideLimits(host(), field, value(field.box), *l);
  };
  cmdNumber[k].Click += [this, field, limits] {
    if (const auto l = limits()) ExplainLimits(host(), field, *l, services().decimalSeparator());
    else HideLimitsMarker(field);
  };
}

// An item field outside its usual limits is marked when left (the field 132 twips narrower).
void frmFilebox6::wireItemLimits(vbf::TextBox& b, const us::ItemMarker& m) {
  auto& marker = item<vbf::CommandButton>(m.marker, b.index());
  marker.setCaption("!");
  marker.setVisible(false);
  // A required U-value and a size of a row (width, height, number of openings) leave a little gap
  // before their marker, as the header's fields do.
  const std::string_view name = m.field;
  const bool requirement = name == "txtUN" || name.starts_with("txtUrq") || name.starts_with("txtUrc");
  const bool size = name.starts_with("txtSirka") || name.starts_with("txtVyska") || name.starts_with("txtPocet");
  const MarkedField field{b, marker, b.width(), b.width() - (requirement || size ? 135 : 132)};
  itemMarkers_.push_back(field);
  const FieldLimits limits{m.lower, m.upper, text(m.textId)};
  b.Change += [field] { HideLimitsMarker(field); };
  // A field is marked only in a row counted in the calculation; areas, lengths, sizes and psi values
  // only where the construction catalogues and the bridge catalogue are at hand; and never while the
  // help window or the field's own calculator is loaded (the field was left for it).
  const bool inRowOnly = name != "txtG";
  const bool needsCatalogues = name == "txtA" || name == "txtU" || name.starts_with("txtSirka") || name.starts_with("txtVyska");
  std::vector<std::string_view> quiet{"frmHELP"};
  if (name == "txtA") quiet.push_back("frmPlocha");
  if (requirement)
    quiet.insert(quiet.end(), {"frmUrq_Urc", "frmUrq_Urc_22"});
  const int row = us::ItemOfControl(b.name(), b.index());
  b.LostFocus += [this, field, limits, inRowOnly, needsCatalogues, quiet, row] {
    const shell::Directories& dirs = services().shell.dirs;
    if (inRowOnly && (row < 0 || check("chkVrstva", row).value() != 1)) return;
    if (needsCatalogues && (!shell::ConstructionCataloguesPresent(dirs) || !shell::ThermalBridgeCataloguePresent(dirs)))
      return;
    if (!services().shell.options.CheckLimits || anyFormLoaded(quiet)) return;
    (void)MarkWhenOutsideLimits(host(), field, value(field.box), limits);
  };
  marker.Click += [this, field, limits] { ExplainLimits(host(), field, limits, services().decimalSeparator()); };
}

// Fields with an auxiliary calculation offer it (tools item 3) while they have the focus.
void frmFilebox6::wireRequirementTool(vbf::TextBox& b) {
  b.GotFocus += [this] {
    skeleton().mnuPomuckyItem[3].setEnabled(true);
    pnlTip.setCaption(text(834));
  };
  b.LostFocus += [this] {
    skeleton().mnuPomuckyItem[3].setEnabled(false);
    pnlTip.setCaption("");
  };
}

void frmFilebox6::ApplyCalculationMethod() {
  for (int k = 0; k <= 10; ++k) txtNumber[k].setWidth(1068);
  for (int k : cmdNumber.indexes()) cmdNumber[k].setVisible(false);
  const bool detailed = cmbTypVyp.listIndex() == 1;
  Label3[0].setCaption(text(detailed ? 1320 : 8165));
  // The approximate method has no constructions of the space: their two tabs go out of view (their rows
  // stay as entered) and the general tab is shown.
  if (!detailed && SSTab2.tab() != 0) SSTab2.setTab(0);
  SSTab2.setTabVisible(1, detailed);
  SSTab2.setTabVisible(2, detailed);
  txtString.setVisible(detailed);
  cmdInfoName.setVisible(detailed);
  Toolbar1.setVisible(!detailed);  // the type pages of the separating construction, chosen in cmbString
  cmbString.setVisible(!detailed);
  item<vbf::Shape>("Shape7", 51).setVisible(!detailed);
  pnlHeatBalance.setVisible(detailed);
  pnlSeparating.setVisible(!detailed);
  RefreshConstructionTree();
  UpdateOverviewLine();
}

bool frmFilebox6::anyFormLoaded(const std::vector<std::string_view>& names) const {
  for (const vbf::Form* f : runtime().forms())
    if (f->loaded() && std::find(names.begin(), names.end(), f->name()) != names.end()) return true;
  return false;
}

bool frmFilebox6::anyFormLoaded(std::initializer_list<std::string_view> names) const {
  return anyFormLoaded(std::vector<std::string_view>(names));
}

float frmFilebox6::zoneTemperature() const {
  const char sep = services().decimalSeparator();
  // The zone page's text may carry the other decimal sign ("20.5" under a comma locale): it is the same
  // temperature, not an unreadable one.
  std::string t = ZoneInteriorTemperatureText(context_.zonePage, context_.taskBase, zone_, sep);
  common::FixDecimalSeparator(t, sep);
  return common::TextToNumber(t, sep);
}

void frmFilebox6::ApproxTypeCodeChosen() {
  cmbTyp_KOD.setListIndex(cmbTyp.listIndex());
  ShowCodeRequirements(-1);
}

void frmFilebox6::RowCodeChosen(int index) {
  const bool opaque = index < 10;
  const int k = opaque ? index : index - 30;
  combo(opaque ? "cmbTypNK_KOD" : "cmbTypPK_KOD", k).setListIndex(combo(opaque ? "cmbTypNK" : "cmbTypPK", k).listIndex());
  ShowCodeRequirements(index);
}

void frmFilebox6::hideMarkerOf(const vbf::TextBox& field) {
  for (const std::vector<MarkedField>* markers : {&itemMarkers_, &headerMarkers_})
    for (const MarkedField& m : *markers)
      if (&m.box == &field) HideLimitsMarker(m);
}

namespace {

// The name of the window or curtain-wall type a list entry shows after its marker ("¨ ", "° "); none
// for a composition, which no window type's own requirement concerns.
std::optional<std::string_view> MarkedTypeName(std::string_view text) {
  if (!text.starts_with("¨") && !text.starts_with("°")) return std::nullopt;
  return platform::text::trim_blanks(platform::text::after_first_characters(text, 2));
}

}  // namespace

void frmFilebox6::ShowCodeRequirements(int index) {
  const bool approx = index < 0, opaque = index >= 0 && index < 10;
  const int k = approx ? 0 : opaque ? index : index - 30;
  const vbf::ComboBox& codes = approx ? cmbTyp_KOD : combo(opaque ? "cmbTypNK_KOD" : "cmbTypPK_KOD", k);
  std::vector<vbf::Control*> captions;
  std::array<vbf::TextBox*, 3> fields{};
  if (approx) {
    captions = {&Label2_20, &Label81, &Label82, &Label83, &Label84};
    fields = {&txtNumber[6], &txtNumber[9], &txtNumber[10]};
  } else {
    static constexpr std::array<const char*, 5> kOpaqueCaptions{"Label80", "Label86", "Label87", "Label88", "Label93"};
    static constexpr std::array<const char*, 5> kGlazedCaptions{"Label104", "Label105", "Label106", "Label107", "Label108"};
    for (const char* label : opaque ? kOpaqueCaptions : kGlazedCaptions) captions.push_back(&item<vbf::Label>(label, k));
    fields = {&box("txtUN", index), &box(opaque ? "txtUrqNK" : "txtUrqPK", k), &box(opaque ? "txtUrcNK" : "txtUrcPK", k)};
  }
  const auto open = [&](bool typed) {
    for (vbf::Control* c : captions) c->setEnabled(typed);
    for (vbf::TextBox* f : fields) f->setEnabled(typed);
    if (approx)
      for (int lock : {11, 12, 13}) imgLock[lock].setVisible(!typed);
  };
  open(false);
  for (vbf::TextBox* f : fields) {
    hideMarkerOf(*f);
    f->setText("");
  }
  if (codes.listIndex() < 0) return;
  const std::string code = Trimmed(codes.text());
  if (zoneinterfaces::IsOwnRequirementCode(code)) {
    if (context_.calculationType == 0) open(true);  // the hourly assessment: the user's own values
    return;
  }
  const std::string typeText = Trimmed(chosenOrKept(approx ? cmbString : combo("txtJmeno", index)));
  std::optional<us::CurtainWallCells> curtain;
  if (!opaque && typeText.starts_with("°")) {
    const int row = approx ? 1 : k + 2;
    const auto cell = [&](int col) { return common::TextToNumber(grdLOP.textMatrix(row, col), services().decimalSeparator()); };
    curtain = us::CurtainWallCells{cell(1), cell(2), cell(3), cell(4)};
  }
  // The window type of that name may require its own U,N,20; an opaque row names no window type.
  // The rows' pickers name a window type without a marker and keep the curtain wall's "° ", so a
  // curtain wall never takes the requirement of a window type that shares its name; the approximate
  // construction's list marks every window and curtain-wall entry.
  const std::optional<std::string_view> windowType =
      opaque ? std::nullopt : approx ? MarkedTypeName(typeText) : std::optional<std::string_view>(typeText);
  const auto values = us::RequirementsOfCode(context_.taskBase, code, zoneTemperature(), curtain, windowType);
  if (!values) return;
  fields[0]->setText(number(values->un20, "###0.00#"));
  fields[1]->setText(number(values->urq, "###0.00#"));
  fields[2]->setText(number(values->urec, "###0.00#"));
}

void frmFilebox6::RowTypeChosen(int index) {
  const ItemGroup* g = GroupOfIndex(index);
  if (g == nullptr || IsBridge(*g)) return;
  const int p = typeEntryOf(combo("txtJmeno", index));
  const int k = index - g->base;
  const bool exterior = g->base >= 200;
  const auto takeUN20 = [this, index](float un20) {  // the type's own value over the code's
    if (std::abs(value(box("txtUN", index)) - un20) > 0.001f) box("txtUN", index).setText(number(un20, "####0.00#"));
  };
  if (IsOpaque(*g)) {
    const bool listed = p >= 0 && p < static_cast<int>(opaqueTypes_.size());
    const auto* t = listed ? &opaqueTypes_[static_cast<std::size_t>(p)] : nullptr;
    box("txtU", index).setText(number(t ? t->u : 0.0f, "0.000"));
    if (exterior) {
      // A type with an entered U keeps a third decimal of its own emissivity; the row stores what it shows.
      const float e = t ? t->emissivity : 0.9f;
      item<vbf::Label>("lblEmisNKe", k).setCaption(number(e, t && t->givenU && e > 0 && e < 1 ? "0.00#" : "0.00"));
      check("chk2plast", k).setValue(t && t->doubleSkin ? 1 : 0);
      box("txtAlfa", index).setText(number(t ? t->absorptance : 0.6f, "0.00"));
    } else {
      combo("cmbTypNK", k).setListIndex(t ? FindRequirementCodeIndex(combo("cmbTypNK_KOD", k), t->code) : -1);
      RowCodeChosen(index);
      keepUnlistedCode(combo("cmbTypNK_KOD", k), t ? t->code : "");
      if (t) takeUN20(t->un20);
      ApplyChangeCode(combo("cmbMenenaKce", 11 + k), item<vbf::Label>("Label143", 10 + k), t ? t->change : 0);
    }
  } else {
    const bool listed = p >= 0 && p < static_cast<int>(glazedTypes_.size());
    const auto* t = listed ? &glazedTypes_[static_cast<std::size_t>(p)] : nullptr;
    box("txtU", index).setText(number(t ? t->u : 0.0f, "###0.00#"));  // an opening's U as its type page shows it
    // A type with dimensions fixes the area; a row without a listed type has none until one is chosen.
    LockTypeValue(box("txtA", index), t ? t->area : std::optional<float>(0.0f), "###0.00");
    for (const char* label : {exterior ? "Label110" : "Label96", exterior ? "Label111" : "Label97"})
      item<vbf::Label>(label, k).setEnabled(box("txtA", index).enabled());  // the caption and the unit
    if (!exterior) {
      const bool curtain = t && t->kind == zoneinterfaces::InterfaceTypeKind::CurtainWall;
      showCurtainWallCells(2 + k, curtain ? std::optional(us::CurtainWallCells{t->areaTransparent, t->areaOpaque,
                                                                               t->un20Transparent, t->un20Opaque})
                                          : std::nullopt);
      combo("cmbTypPK", k).setListIndex(t ? FindRequirementCodeIndex(combo("cmbTypPK_KOD", k), t->code) : -1);
      RowCodeChosen(index);
      keepUnlistedCode(combo("cmbTypPK_KOD", k), t ? t->code : "");
      ApplyChangeCode(combo("cmbMenenaKce", 1 + k), item<vbf::Label>("Label143", k), t ? t->changeCode : 0);
      if (t) takeUN20(curtain ? curtainWallUN20(2 + k) : t->un20);
    } else {
      box("txtG", index).setText(number(t ? t->g : 0.0f, "###0.00"));
      item<vbf::Label>("lblEmisivita", k).setCaption(number(t ? t->emissivity : 0.0f, "###0.00"));
      LockTypeValue(box("txtFglaz", index), t ? t->glazedShare : std::optional<float>(0.0f), "###0.00");
      item<vbf::Label>("Label117", k).setEnabled(box("txtFglaz", index).enabled());
    }
    CheckWindowHosts(exterior);  // the hosts' lists name the opening by its type
  }
  RefreshConstructionTree();
  UpdateOverviewLine();
}

// The changed-construction choice of a construction by its type's change code: 0 leaves the choice to
// the user from its first entry; 1 to 4 fix it (1 changed, 2 unchanged, 3 changed with the subsidy,
// 4 new with the subsidy); any other code leaves it as it is.
void frmFilebox6::ApplyChangeCode(vbf::ComboBox& choice, vbf::Label& caption, int code) {
  const std::optional<int16_t> entry = code == 0 ? std::optional<int16_t>(0) : EnvelopeChangeCode(code);
  if (!entry) return;
  choice.setListIndex(*entry);
  choice.setEnabled(code == 0);
  caption.setEnabled(code == 0);
  changeFrameOf(choice).setVisible(code == 0);
}

vbf::Shape& frmFilebox6::changeFrameOf(const vbf::ComboBox& choice) {
  return choice.index() == 0 ? item<vbf::Shape>("Shape5", 5) : item<vbf::Shape>("Shape70", choice.index());
}

// The fields an opening's type fixes, locked as its chosen type says (no listed type: locked at the
// area 0), their texts left as they are: a shown record keeps its stored values.
void frmFilebox6::ShowTypeLocks(int index) {
  const ItemGroup* g = GroupOfIndex(index);
  if (g == nullptr || IsBridge(*g) || IsOpaque(*g)) return;
  const int p = typeEntryOf(combo("txtJmeno", index));
  const auto* t = p >= 0 && p < static_cast<int>(glazedTypes_.size()) ? &glazedTypes_[static_cast<std::size_t>(p)] : nullptr;
  const int k = index - g->base;
  const bool exterior = g->base >= 200;
  const auto lock = [&](std::string_view field, std::string_view caption, bool fixed) {
    box(field, index).setEnabled(!fixed);
    item<vbf::Label>(caption, k).setEnabled(!fixed);
    if (const auto sign = us::LockOfField(field, index)) item<vbf::ImageBox>(*sign, index).setVisible(fixed);
  };
  lock("txtA", exterior ? "Label110" : "Label96", t == nullptr || t->area.has_value());
  item<vbf::Label>(exterior ? "Label111" : "Label97", k).setEnabled(box("txtA", index).enabled());
  if (exterior) lock("txtFglaz", "Label117", t == nullptr || t->glazedShare.has_value());
}

// A value the chosen type fixes is shown and locked; without one the field is the user's again.
void frmFilebox6::LockTypeValue(vbf::TextBox& field, std::optional<float> fixed, std::string_view pattern) {
  field.setEnabled(!fixed);
  if (fixed) {
    hideMarkerOf(field);
    field.setText(number(*fixed, pattern));
  }
  if (const auto lock = us::LockOfField(field.name(), field.index())) item<vbf::ImageBox>(*lock, field.index()).setVisible(fixed.has_value());
}

// Columns 1 to 4 of a grid row from a curtain-wall type's values as its type list holds them; emptied
// for any other type.
void frmFilebox6::showCurtainWallCells(int row, const std::optional<us::CurtainWallCells>& cells) {
  const auto texts = cells ? us::CurtainWallCellTexts(*cells, services().decimalSeparator()) : std::array<std::string, 4>{};
  for (int c = 0; c < 4; ++c) grdLOP.setTextMatrix(row, c + 1, texts[static_cast<std::size_t>(c)]);
}

// The area-weighted U,N,20 of the curtain wall a grid row holds.
float frmFilebox6::curtainWallUN20(int row) const {
  const auto cell = [&](int col) {
    return static_cast<float>(common::TextToNumber(grdLOP.textMatrix(row, col), services().decimalSeparator()));
  };
  return unheated::CurtainWallUN20(cell(1), cell(2), cell(3), cell(4));
}

void frmFilebox6::ApproxTypeChosen() {
  const int p = typeEntryOf(cmbString);  // of two types of one name, the later one
  const int compositions = static_cast<int>(opaqueTypes_.size());
  std::string code;
  int change = 0;
  float un20 = 0;  // the type's own U,N,20
  float cells[4] = {0, 0, 0, 0};
  bool curtain = false;
  if (p >= 0 && p < compositions) {
    const auto& t = opaqueTypes_[static_cast<std::size_t>(p)];
    txtNumber[4].setText(number(t.u, "0.000"));
    code = t.code, change = t.change, un20 = t.un20;
  } else if (p >= compositions && p < compositions + static_cast<int>(glazedTypes_.size())) {
    const auto& t = glazedTypes_[static_cast<std::size_t>(p - compositions)];
    txtNumber[4].setText(number(t.u, "0.000"));
    code = t.code, change = t.changeCode, un20 = t.un20;
    curtain = t.kind == zoneinterfaces::InterfaceTypeKind::CurtainWall;
    cells[0] = t.areaTransparent, cells[1] = t.areaOpaque, cells[2] = t.un20Transparent, cells[3] = t.un20Opaque;
  } else {  // no listed type: no U, no code, a free changed-construction choice
    txtNumber[4].setText(number(0, "0.000"));
    for (int c = 0; c < 4; ++c) grdLOP.setTextMatrix(1, c + 1, "");
    cmbTyp.setListIndex(-1);
    ApproxTypeCodeChosen();
    keepUnlistedCode(cmbTyp_KOD, "");
    ApplyChangeCode(combo("cmbMenenaKce", 0), Label1, 0);
    UpdateOverviewLine();
    return;
  }
  // The curtain wall's parts first: the code's values are weighed by them.
  showCurtainWallCells(1, curtain ? std::optional(us::CurtainWallCells{cells[0], cells[1], cells[2], cells[3]})
                                  : std::nullopt);
  if (curtain) un20 = curtainWallUN20(1);
  cmbTyp.setListIndex(FindRequirementCodeIndex(cmbTyp_KOD, code));
  ApproxTypeCodeChosen();
  keepUnlistedCode(cmbTyp_KOD, code);
  if (std::abs(value(txtNumber[6]) - un20) > 0.001f) txtNumber[6].setText(number(un20, "####0.00#"));
  ApplyChangeCode(combo("cmbMenenaKce", 0), Label1, change);
  UpdateOverviewLine();
}

namespace {

constexpr std::string_view kWallTurned =
    "Pokud změníte orientaci konstrukce, vymaže se seznam oken umístěných v konstrukci, protože tento seznam byl "
    "platný pro původní orientaci.";

// The orientation an opening list's row recorded (column "ID2"), -1 for none.
int RecordedOrientation(vbf::ListView& list, int row) {
  const std::string id2 = list.item(row).subItem(5);
  return id2.empty() ? -1 : std::atoi(id2.c_str());
}

}  // namespace

// An exterior item turned: ground contact absorbs no sun; openings placed under another orientation
// leave the constructions (asked first where the net area depends on them); No turns it back.
void frmFilebox6::OrientationChosen(int index) {
  if (showing_ || turning_) return;
  vbf::ComboBox& orient = combo("cmbOrient", index);
  const int now = orient.listIndex();
  const auto turnBack = [this, &orient](int previous) {
    turning_ = true;
    orient.setListIndex(previous);
    turning_ = false;
  };
  const std::string ask = "\r\n\r\n" + text(17052);
  if (index < 210) {
    const int i = index - 200;
    const float alpha = value(box("txtAlfa", index));
    if (now == 9 && alpha != 0) box("txtAlfa", index).setText("0");
    vbf::ListView& list = item<vbf::ListView>("WList_e", i);
    if (combo("cmbCislaOken_e", i).listCount() > 0 && list.itemCount() > 0) {
      const int placed = RecordedOrientation(list, 1);
      if (placed != now) {
        if (combo("cmbTypZadaniPlochy_e", i).listIndex() == 1 &&
            !askYesNo(std::string(kWallTurned) + ask, vbf::MsgIcon::Exclamation, text(28))) {
          turnBack(placed);
          box("txtAlfa", index).setText(number(alpha, "###0.00##"));
        } else {
          combo("cmbCislaOken_e", i).clear();
          FillWindowList(true, i);
          UpdateNetArea(true, i);
        }
      }
    }
  } else {
    const int n = index - 210;
    for (int a = 0; a < us::kItems; ++a) {
      if (combo("cmbTypZadaniPlochy_e", a).listIndex() != 1) continue;
      vbf::ListView& list = item<vbf::ListView>("WList_e", a);
      for (int row = 1; row <= list.itemCount(); ++row) {
        const int placed = RecordedOrientation(list, row);
        if (list.item(row).subItem(4) != std::to_string(n) || placed == now) continue;
        if (!askYesNo(text(17093) + ask, vbf::MsgIcon::Exclamation, text(28))) {
          turnBack(placed);
          UpdateOverviewLine();
          return;
        }
      }
    }
  }
  UpdateOverviewLine();
  CheckWindowHosts(true);
}

// After an edit of a side's openings: the exterior hosts drop the openings of another orientation,
// every host holding openings shows them again with its net area, and one warning tells when the
// openings placed in some host are larger than the host.
void frmFilebox6::CheckWindowHosts(bool exterior) {
  negativeArea_ = false;
  if (exterior && !showing_) RecheckExteriorOpenings();  // a form half shown keeps what it stored
  for (int n = 0; n < us::kItems; ++n) {
    if (combo(exterior ? "cmbCislaOken_e" : "cmbCislaOken_i", n).listCount() == 0) continue;
    FillWindowList(exterior, n);
    UpdateNetArea(exterior, n);
  }
  if (!negativeArea_ || showing_) return;
  host().beep();
  (void)host().msgBox(std::string(kOpeningsExceedHost), vbf::MsgButtons::OK, vbf::MsgIcon::Critical, text(28));
}

// Every exterior construction drops the openings of another orientation than its own.
void frmFilebox6::RecheckExteriorOpenings() {
  for (int a = 0; a < us::kItems; ++a) {
    vbf::ComboBox& ids = combo("cmbCislaOken_e", a);
    const int own = combo("cmbOrient", 200 + a).listIndex();
    std::vector<std::string> kept;
    for (int e = 0; e < ids.listCount(); ++e) {
      const int n = std::atoi(ids.list(e).c_str());
      if (n >= 0 && n < us::kItems && combo("cmbOrient", 210 + n).listIndex() == own) kept.push_back(ids.list(e));
    }
    if (static_cast<int>(kept.size()) == ids.listCount()) continue;
    ids.clear();
    for (const std::string& id : kept) ids.addItem(id);
    FillWindowList(true, a);
    UpdateNetArea(true, a);
  }
}

void frmFilebox6::ApplyAreaMode(bool exterior, int k) {
  const std::string side = exterior ? "_e" : "_i";
  const int index = (exterior ? 200 : 0) + k;
  const bool gross = combo("cmbTypZadaniPlochy" + side, k).listIndex() != 0;
  box("txtA", index).setEnabled(!gross);
  item<vbf::Label>(exterior ? "Label125" : "Label71", k).setEnabled(!gross);
  item<vbf::Label>(exterior ? "Label126" : "Label72", k).setEnabled(!gross);
  static constexpr const char* kInteriorSizeLabels[] = {"Label89", "Label91", "Label90", "Label92"};
  static constexpr const char* kExteriorSizeLabels[] = {"Label129", "Label130", "Label131", "Label132"};
  for (const char* label : exterior ? kExteriorSizeLabels : kInteriorSizeLabels) item<vbf::Label>(label, k).setEnabled(gross);
  for (const std::string name : {"txtSirka", "txtVyska"}) box(name + side, k).setEnabled(gross);
  item<vbf::CommandButton>("cmdEdit" + side, k).setEnabled(gross);
  item<vbf::Label>(exterior ? "Label133" : "Label75", k).setEnabled(gross);
  // A field the mode takes out of the user's hands loses its limits marker.
  if (gross) hideMarkerOf(box("txtA", index));
  else
    for (const std::string name : {"txtSirka", "txtVyska"}) hideMarkerOf(box(name + side, k));
  vbf::ListView& list = item<vbf::ListView>("WList" + side, k);
  list.setEnabled(gross);
  if (!gross) {
    list.setBackColor(kButtonFace);
    // A net area shown as warned becomes the typed value: it loses the warning colour.
    vbf::TextBox& area = box("txtA", index);
    if (area.backColor() == kWarning) area.setBackColor(check("chkVrstva", index).value() == 1 ? kWindow : kButtonFace);
    return;
  }
  if (check("chkVrstva", index).value() == 1) list.setBackColor(kWindow);
  const float w = value(box("txtSirka" + side, k)), h = value(box("txtVyska" + side, k)), a = value(box("txtA", index));
  if (w == 0 && h == 0 && a > 0) {
    box("txtSirka" + side, k).setText(box("txtA", index).text());
    box("txtVyska" + side, k).setText("1");
  }
  UpdateNetArea(exterior, k);
}

void frmFilebox6::ShowAreaMode(bool exterior, int k, int mode) {
  vbf::ComboBox& list = combo(exterior ? "cmbTypZadaniPlochy_e" : "cmbTypZadaniPlochy_i", k);
  const int before = list.listIndex();
  setListIndexIn(list, mode);
  // The list's Click comes only with a change: the fields of the mode shown before would stay.
  if (list.listIndex() == before) ApplyAreaMode(exterior, k);
}

void frmFilebox6::FillWindowList(bool exterior, int k) {
  const std::string side = exterior ? "_e" : "_i";
  vbf::ListView& list = item<vbf::ListView>("WList" + side, k);
  const vbf::ComboBox& ids = combo("cmbCislaOken" + side, k);
  const char sep = services().decimalSeparator();
  list.clearItems();
  for (int e = 0; e < ids.listCount(); ++e) {
    const float v = common::TextToNumber(ids.list(e), sep);
    const int n = static_cast<int>(v);
    if (v != static_cast<float>(n) || n < 0 || n >= us::kItems) continue;
    const int index = (exterior ? 210 : 30) + n;
    const std::string comment = Trimmed(box(exterior ? "txtKomentar_PKe" : "txtKomentar_PKi", n).text());
    const std::string name = Trimmed(chosenOrKept(combo("txtJmeno", index)));
    const float area = value(box("txtA", index));
    const float count = value(box(exterior ? "txtPocet_e" : "txtPocet_i", n));
    const bool in = check("chkVrstva", index).value() == 1;
    vbf::ListItem& row = list.addItem(comment.empty() ? name : name + " : " + comment);
    row.setSubItem(1, number(area, "0.00"));
    row.setSubItem(2, number(count, "#####0.0###"));
    row.setSubItem(3, number(in ? area * count : 0.0f, "0.00"));
    row.setSubItem(4, std::to_string(n));
    row.setSubItem(5, exterior ? std::to_string(combo("cmbOrient", index).listIndex()) : "");
    if (!in) {
      row.foreColor = kGrey;
      row.subItemForeColors.assign(5, kGrey);
    }
  }
}

void frmFilebox6::EditWindowList(bool exterior, int k) {
  if (!StoreCurrentForm()) return;
  const std::string side = exterior ? "_e" : "_i";
  const auto r = bufferAs<rec::UnheatedSpaceRecord>();
  const int shown = (exterior ? SSTab7 : SSTab5).tab();
  std::vector<int> used, forbidden;
  for (std::size_t a = 0; a < us::kItems; ++a)
    for (std::size_t slot = 0; slot < us::kItems; ++slot) {
      const auto id = static_cast<int>(us::Slot("OpaqueWindows" + side, rec::unheated_space::window_slot(a, slot)).number(r.bytes()));
      if (id != rec::unheated_space::kFreeWindowSlot) (static_cast<int>(a) == shown ? used : forbidden).push_back(id);
    }
  std::vector<openings::UnheatedOpening> side_openings;
  for (int n = 0; n < us::kItems; ++n) {
    const int index = (exterior ? 210 : 30) + n;
    side_openings.push_back({chosenOrKept(combo("txtJmeno", index)), box(exterior ? "txtKomentar_PKe" : "txtKomentar_PKi", n).text(),
                             check("chkVrstva", index).value() == 1,
                             exterior ? combo("cmbOrient", index).listIndex() : -1, value(box("txtA", index)),
                             value(box(exterior ? "txtPocet_e" : "txtPocet_i", n))});
  }
  const std::optional<int> orientation =
      exterior ? std::optional<int>(combo("cmbOrient", 200 + k).listIndex()) : std::nullopt;
  openings::frmSelectWinID_FB6 dialog(
      runtime(), exterior,
      openings::UnheatedOpeningRows(side_openings, used, forbidden, orientation, services().decimalSeparator()));
  shell::RestoreFormPosition(dialog, dialog.name(), services().shell.placement());
  dialog.show(true);
  const auto chosen = dialog.chosenIds();
  (void)shell::SaveFormPosition(services().shell.store, dialog, dialog.name());  // closed by its frame too
  if (dialog.loaded()) (void)dialog.unload();
  if (!chosen) return;  // Storno, Esc or the frame: the construction keeps its openings
  vbf::ComboBox& list = combo("cmbCislaOken" + side, k);
  list.clear();
  for (int id : *chosen) list.addItem(std::to_string(id));
  FillWindowList(exterior, k);
  UpdateNetArea(exterior, k);
}

void frmFilebox6::UpdateNetArea(bool exterior, int k) {
  const std::string side = exterior ? "_e" : "_i";
  if (combo("cmbTypZadaniPlochy" + side, k).listIndex() != 1) return;
  const int index = (exterior ? 200 : 0) + k;
  vbf::ListView& list = item<vbf::ListView>("WList" + side, k);
  std::vector<opaque::OpeningRow> rows(static_cast<std::size_t>(list.itemCount()));
  for (int row = 1; row <= list.itemCount(); ++row) rows[static_cast<std::size_t>(row - 1)].area = list.item(row).subItem(3);
  const double net = opaque::NetAreaOf(value(box("txtHrPlocha" + side, k)), rows, services().decimalSeparator());
  vbf::TextBox& area = box("txtA", index);
  area.setText(number(static_cast<float>(std::max(net, 0.0)), "0.00"));
  if (net < 0) {
    area.setBackColor(kWarning);
    negativeArea_ = true;
  } else {
    area.setBackColor(check("chkVrstva", index).value() == 1 ? kWindow : kButtonFace);
  }
}

void frmFilebox6::SetRowAppearance(int index) {
  const ItemGroup* g = GroupOfIndex(index);
  if (g == nullptr) return;
  const int k = index - g->base;
  const bool in = check("chkVrstva", index).value() == 1;
  const vbf::Color colour = in && chkZahrnout.value() == 1 ? kWindow : kButtonFace;
  for (const us::RecordCell& c : g->cells)
    if (c.control.kind == us::Kind::Text || c.control.kind == us::Kind::Combo) {
      auto& field = ctl<vbf::Control>(c.control.name, c.control.index(g->base, k));
      if (c.control.name == "txtA" && field.backColor() == kWarning) continue;  // a net area that went negative
      field.setBackColor(colour);
    }
  if (IsBridge(*g)) return;
  combo("txtJmeno", index).setBackColor(colour);
  ctl<vbf::TabControl>(g->tabStrip).setTabPicture(k, in ? ImageList1.image(std::to_string(kItemIncludedPicture)).picture : "");
  // The row's shown values that the record does not hold as they stand.
  const bool exterior = g->base >= 200;
  const std::string side = exterior ? "_e" : "_i";
  std::vector<vbf::Control*> shown;
  if (IsOpaque(*g)) {
    shown = {&box("txtHrPlocha" + side, k), &item<vbf::ListView>("WList" + side, k)};
    if (!exterior) shown.push_back(&combo("cmbTypNK", k));
  } else {
    shown = {&box("txtArea", exterior ? 10 + k : k)};
    if (!exterior) shown.push_back(&combo("cmbTypPK", k));
  }
  if (exterior) shown.push_back(&combo("cmbOrient", index));
  for (vbf::Control* c : shown) c->setBackColor(colour);
  // The window list is white only while its openings can be edited (the gross area entry).
  if (IsOpaque(*g) && !item<vbf::CommandButton>("cmdEdit" + side, k).enabled())
    item<vbf::ListView>("WList" + side, k).setBackColor(kButtonFace);
  if (g->group == us::Group::OpaqueExterior && colour == kWindow && check("chkpvUred", k).value() == 1)
    box("txtUred", index).setBackColor(kCalculated);  // the calculator's reduction stays tinted
}

void frmFilebox6::RefreshConstructionTree() {
  trvSeznam.clear();
  if (cmbTypVyp.listIndex() != 1) return;
  vbf::TabControl* strip = nullptr;
  if (SSTab2.tab() == 1 && SSTab1.tab() < 2) strip = SSTab1.tab() == 0 ? &SSTab4 : &SSTab5;
  if (SSTab2.tab() == 2 && SSTab3.tab() < 2) strip = SSTab3.tab() == 0 ? &SSTab6 : &SSTab7;
  if (strip == nullptr) return;
  const int base = strip == &SSTab4 ? 30 : strip == &SSTab5 ? 0 : strip == &SSTab6 ? 210 : 200;
  const char* comments = base == 30 ? "txtKomentar_PKi" : base == 0 ? "txtKomentar_NKi" : base == 210 ? "txtKomentar_PKe"
                                                                                                    : "txtKomentar_NKe";
  for (int k = 0; k < us::kItems; ++k) {
    const bool in = check("chkVrstva", base + k).value() == 1;
    const std::string name = Trimmed(chosenOrKept(combo("txtJmeno", base + k)));
    const std::string comment = Trimmed(box(comments, k).text());
    trvSeznam.add("", "C" + std::to_string(k), std::to_string(k + 1) + "  " + name + (comment.empty() ? "" : " : " + comment),
                  std::to_string(in ? kItemIncludedPicture : kItemExcludedPicture));
  }
  vbf::Node& selected = trvSeznam.node(strip->tab() + 1);
  trvSeznam.setSelectedItem(&selected);
  trvSeznam.ensureVisible(selected);
}

namespace {

void SetListLine(vbf::ListItem& line, const us::OverviewRow& row) {
  line.text = row.name;
  const std::string cells[] = {row.method, row.interior, row.exterior, row.area, row.u, row.b};
  for (int c = 0; c < 6; ++c) line.setSubItem(c + 1, cells[c]);
  line.smallIcon = row.icon;
  line.foreColor = row.included ? vbf::Color{0x80000008u} : kGrey;
  line.subItemForeColors.assign(6, line.foreColor);
}

}  // namespace

void frmFilebox6::RefreshFormList() {
  vbf::ListView& list = skeleton().list;
  list.clearItems();
  for (int32_t n = 1; n <= FormCount(); ++n) {
    const auto bytes = ReadForm(n);
    if (!bytes) break;
    SetListLine(list.addItem(""), us::OverviewOf(rec::UnheatedSpaceRecord::from_bytes(*bytes), services().decimalSeparator()));
  }
  if (CurrentForm() >= 1 && CurrentForm() <= list.itemCount()) list.setSelectedItem(&list.item(CurrentForm()));
}

void frmFilebox6::UpdateOverviewLine() {
  if (showing_ || !loaded()) return;
  vbf::ListView& list = skeleton().list;
  if (CurrentForm() < 1 || CurrentForm() > list.itemCount()) return;
  const std::vector<char> kept(buffer().begin(), buffer().end());
  GatherFormControls();
  SetListLine(list.item(CurrentForm()),
              us::OverviewOf(bufferAs<rec::UnheatedSpaceRecord>(), services().decimalSeparator(), false));
  std::copy(kept.begin(), kept.end(), mutableBuffer().begin());
}

void frmFilebox6::LoadTypeLists() {
  opaqueTypes_ = opaque::LoadConstructionTypes(context_.taskBase);
  glazedTypes_ = us::LoadGlazedTypes(context_.taskBase);
  for (const ItemGroup& g : us::ItemGroups()) {
    if (IsBridge(g)) continue;
    for (int k = 0; k < us::kItems; ++k) {
      vbf::ComboBox& list = combo("txtJmeno", g.base + k);
      list.clear();
      if (IsOpaque(g))
        for (const auto& t : opaqueTypes_) list.addItem(t.name);
      else
        for (const auto& t : glazedTypes_) list.addItem(t.picker);
    }
  }
  cmbString.clear();
  for (const auto& t : opaqueTypes_) cmbString.addItem(t.name);
  for (const auto& t : glazedTypes_) cmbString.addItem(t.text);
  for (const auto& file : us::UnreadableTypeFiles(context_.taskBase)) {
    host().beep();
    (void)host().msgBox(us::UnreadableTypeFileMessage(file), vbf::MsgButtons::OK, vbf::MsgIcon::Exclamation, text(28));
  }
}

namespace {

// The name a type page opens on (the list's text less its kind prefix where the page needs the name).
std::string HandedOverName(std::string_view key, const std::string& text, bool picker) {
  const std::string trimmed = Trimmed(text);
  // From the third character on (the kind prefixes are a sign and a blank); characters, not bytes.
  const auto withoutPrefix = [&text] { return Trimmed(text.substr(platform::text::first_characters(text, 2).size())); };
  if (key == "S0x") return trimmed;
  // The separating construction's picker marks every window and curtain-wall entry; a row's list marks
  // only its curtain walls, so O0x hands a row's window type over as it stands.
  if (key == "L0x" || picker) return withoutPrefix();
  return trimmed.starts_with("¨") ? withoutPrefix() : trimmed;
}

}  // namespace

void frmFilebox6::TypePagesMenu(int index, std::string_view key) {
  vbf::ComboBox& list = index < 0 ? cmbString : combo("txtJmeno", index);
  const auto chosen = [this, index] {
    if (index < 0) ApproxTypeChosen();
    else RowTypeChosen(index);
  };
  if (key == "Clear") {
    kept_.erase(&list);
    list.setListIndex(-1);
    chosen();
    UpdateOverviewLine();
    return;
  }
  const std::string_view page = key == "S0x" ? "frmFilebox22" : key == "O0x" ? "frmFilebox23" : "frmFilebox28";
  if (!StoreCurrentForm()) return;
  const std::string old = chosenOrKept(list);
  // A type file that cannot be opened or created has been reported; the stored form stays as it is.
  // The page waits under the hourglass while the type page is open over it.
  if (!context_.openPage) return;
  setHourglass(true);
  const bool shown = context_.openPage(page, HandedOverName(key, old, index < 0));
  setHourglass(false);
  if (!shown) return;
  setHourglass(true);
  LoadTypeLists();
  setHourglass(false);
  ShowCurrentForm(kShowOnLoad);
  std::vector<std::string> entries;
  for (int i = 0; i < list.listCount(); ++i) entries.push_back(list.list(i));
  int at = us::FindEntry(entries, old);
  if (at < 0) at = us::FindEntry(entries, chosenOrKept(list));
  // The entry found is chosen as the user would choose it, even where the record showed it already:
  // the type page may have changed the type's values, which the row takes over only by its choice.
  if (at >= 0) {
    if (at != list.listIndex()) list.setListIndex(at);  // the Click makes the choice
    else chosen();
  } else {
    // The type left the list on its page (its U no longer positive, its name gone): the construction
    // has no type now, as after "Clear", rather than the values of a type that is not there.
    kept_.erase(&list);
    list.setListIndex(-1);
    chosen();
  }
  SelectFormFromList(CurrentForm());
}

// ---- choices whose stored text the list does not hold keep it until the user chooses

void frmFilebox6::keep(const vbf::ComboBox& list, const std::string& stored) { kept_[&list] = stored; }

// The construction stores the code of the type it has now, as the type's page writes it when the type
// changes, never the code of the type it had before.
void frmFilebox6::keepUnlistedCode(const vbf::ComboBox& codes, std::string_view code) {
  const std::string own = Trimmed(code);
  if (codes.listIndex() < 0 && !own.empty()) keep(codes, own);
  else kept_.erase(&codes);
}

std::string frmFilebox6::chosenOrKept(const vbf::ComboBox& list) const {
  if (list.listIndex() >= 0) return Trimmed(list.text());
  const auto it = kept_.find(&list);
  return it != kept_.end() ? it->second : std::string();
}

void frmFilebox6::showChoice(vbf::ComboBox& list, const std::string& stored) {
  std::vector<std::string> entries;
  for (int i = 0; i < list.listCount(); ++i) entries.push_back(list.list(i));
  const int at = us::FindEntry(entries, stored);
  list.setListIndex(at);
  if (at < 0 && !Trimmed(stored).empty()) keep(list, stored);
}

// Found by the name the list shows, so that of two types listed under one name the last one counts,
// whichever of the two entries was picked.
int frmFilebox6::typeEntryOf(const vbf::ComboBox& list) const {
  if (list.listIndex() < 0) return -1;
  std::vector<std::string> entries;
  for (int i = 0; i < list.listCount(); ++i) entries.push_back(list.list(i));
  return us::FindEntry(entries, list.text());
}

void frmFilebox6::setListIndexIn(vbf::ComboBox& list, int index) {
  list.setListIndex(index >= 0 && index < list.listCount() ? index : -1);
}

void frmFilebox6::showChangeChoiceTip(int k) {
  const std::string chosen = combo("cmbMenenaKce", k).text();
  combo("cmbMenenaKce", k).setToolTipText(chosen);
  item<vbf::Label>("Label143", k - 1).setToolTipText(chosen);
}

}  // namespace pages
