// subzone_page_marks.cpp: what the sub-zone page shows beyond the values: the pictures on the input
// tabs where a value the evaluation needs is missing (a red exclamation mark on the geometry and the
// operating conditions, a blue question mark on the lighting and the hot water), and the grey of a
// sub-zone left out of the calculation.
#include "common/number_text.h"
#include "common/program_folder.h"
#include "main/pages/subzones/frm_filebox33.h"
#include "main/pages/subzones/subzone_fields.h"

namespace pages {
namespace {

namespace sz = subzones;

constexpr int kOwnColourBox = 48;  // the forced-ventilation share keeps its colour

std::string TabPicture(int tab) {
  const bool question = tab == sz::kLighting || tab == sz::kHotWater;
  return common::ToolbarPicturePath(question ? "MISSING.bmp" : "WARN.bmp");
}

}  // namespace

void frmFilebox33::MarkParameterTab(int tab, bool flag) {
  const std::string picture = flag ? TabPicture(tab) : std::string();
  if (SSTab8.tabPicture(tab) != picture) SSTab8.setTabPicture(tab, picture);
}

float frmFilebox33::numberIn(const vbf::TextBox& box) const {
  return common::TextToNumber(box.text(), services().decimalSeparator());
}

void frmFilebox33::markGeometryTab() {
  bool complete = true;
  for (int i : {0, 1, 2, 3}) complete = complete && numberIn(txtNumber[i]) > 0;
  MarkParameterTab(sz::kGeometry, !complete);
}

void frmFilebox33::markLightingTab() { MarkParameterTab(sz::kLighting, !(numberIn(txtNumber[12]) > 0)); }

// `daily`: the box whose positive value says the hot water is given (the use per unit as it is typed,
// the sub-zone's daily use as it is derived); otherwise the tab is marked while the inputs are open.
void frmFilebox33::markHotWaterTab(const vbf::TextBox& daily) {
  if (numberIn(daily) > 0) {
    MarkParameterTab(sz::kHotWater, false);
    return;
  }
  bool open = cmbMJ.enabled();
  for (int i : {13, 15, 16, 17}) open = open || txtNumber[i].enabled();
  MarkParameterTab(sz::kHotWater, open);
}

// The nominal flows against the peaks the sub-zone's schedule asks for, as the boxes and choices stand
// now: the record shown gives the schedule, the page the values typed since.
void frmFilebox33::markOperationTab() {
  auto r = bufferAs<common::records::SubZoneRecord>();
  if (cmbTypVetrani.listIndex() >= 0) r.set_u8("VentilationType", static_cast<std::uint8_t>(cmbTypVetrani.listIndex()));
  if (cmbTypVychToku.listIndex() >= 0)
    r.set_u8("VentilationFlowMethod", static_cast<std::uint8_t>(cmbTypVychToku.listIndex()));
  r.set_u8("BalancedVentilation", chkRovnotlak.value() == 1 ? 1 : 0);
  r.set_f32("NominalSupplyFlow", numberIn(txtNumber[9]));
  r.set_f32("NominalExhaustFlow", numberIn(txtNumber[10]));
  r.set_f32("ForcedVentilation.SupplyValues", numberIn(txtNumber[64]), 0);
  r.set_f32("ForcedVentilation.ExhaustValues", numberIn(txtNumber[78]), 0);
  MarkParameterTab(sz::kOperation, sz::NominalFlowsShort(r));
}

void frmFilebox33::markInputTabs() {
  markGeometryTab();
  MarkParameterTab(sz::kOperation, sz::NominalFlowsShort(bufferAs<common::records::SubZoneRecord>()));
  markLightingTab();
  markHotWaterTab(txtNum[5]);
}

// An excluded sub-zone stays editable; only its fields turn to the button face.
void frmFilebox33::showInclusion() {
  const bool included = chkZahrnout.value() == 1;
  const vbf::Color colour{included ? 0x80000005u : 0x8000000Fu};  // window background, button face
  for (vbf::Control* c : std::initializer_list<vbf::Control*>{
           &txtString, &txtKomentar, &cmbTypZony, &cmbTypProfilu, &cmbProfilCSN_ObytZony, &cmbProfilCSN_OstZony,
           &cmbTypSTN, &cmbProfilVlastni, &cmbTypVetrani, &cmbPrikon, &cmbTypOsvetleni, &cmbZadaniPoctuOsob, &cmbMJ})
    c->setBackColor(colour);
  for (int i : txtNumber.indexes())
    if (i != kOwnColourBox) txtNumber[i].setBackColor(colour);
  for (int i = 0; i <= 5; ++i)
    if (txtNum.exists(i)) txtNum[i].setBackColor(colour);
  if (included) return;
  for (int i = 0; i <= 20; ++i) {
    if (!txtNumber.exists(i)) continue;
    txtNumber[i].setWidth(876);
    if (cmdNumber.exists(i)) cmdNumber[i].setVisible(false);
  }
}

}  // namespace pages
