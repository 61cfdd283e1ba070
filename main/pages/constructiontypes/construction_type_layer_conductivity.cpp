// construction_type_layer_conductivity.cpp: the construction-type page's exchange with the layer
// conductivity calculator frmVzduch for one layer row: the dialog filled from the row, the row above
// and the surface resistances, the transmittance of the whole construction its fastener method needs,
// the inputs the user confirmed last time for the row brought back, and the result taken into the
// row with the dialog's inputs kept in the record for the next opening.
#include <string>

#include "common/number_format.h"
#include "common/number_text.h"
#include "common/records/composition_record.h"
#include "main/calculators/layerconductivity/frm_vzduch.h"
#include "main/catalogues/materials/material_catalogue.h"
#include "main/pages/constructiontypes/frm_filebox22.h"
#include "main/shell/window_placement.h"
#include "platform/forms/runtime.h"

namespace pages {
namespace {

using common::records::at_layer;
using common::records::CompositionRecord;

// VypL_Volby (layer, k): 0 the mark (-1 from the dialog), 1 the main tab, 2 the point-bridge tab,
// 3 the air-layer tab, 4 the heat-flow direction, 5 the kind of air layer. VypL_Volby2 (layer, 0..4):
// the options of the lists and boxes (column 5 belongs to the tapered layer).
enum Choice { kMark = 0, kMainTab = 1, kBridgeTab = 2, kCavityTab = 3, kFlow = 4, kVentilation = 5 };
// Columns 0 to 4 of VypL_Volby2. The restore switch, the save at the end and ClearStoredInputs
// must agree on these positions, because they index the stored record.
enum Option { kProfileType = 0, kAirInProfiles = 1, kAnchorType = 2, kChi = 3, kApproximate = 4 };
// Columns kept per layer row, one for each dialog box with the same index. A restore index must
// stay below its count: txtLa is read up to 21 with kLas 22, txtNumber up to 13 with kNumbers 14.
constexpr int kNumbers = 14, kDims = 8, kNames = 10, kLas = 22, kMaterials = 6, kOptions = 5;
constexpr vbf::Color kFromDialog{0xECE5DB};  // the conductivity field of a row computed in the dialog

// Returns the first option that is set. With none set it gives 0, which a caller cannot tell from
// the first option being chosen.
int SelectedIndex(const vbf::ControlArray<vbf::OptionButton>& options, int count) {
  for (int i = 0; i < count; ++i)
    if (options[i].value()) return i;
  return 0;
}

// Resets the mark and the dialog's inputs for one row in the caller's copy, so nothing changes on
// the page until that copy goes through setBuffer. The option loop stops at column 4: column 5
// carries the tapered layer's mark, which leaveLayerField tests and must survive here.
void ClearStoredInputs(CompositionRecord& r, std::size_t row) {
  for (int k = 0; k <= kVentilation; ++k) r.set_i16("VypL_Volby", 0, at_layer(row, k));
  for (int k = 0; k < kOptions; ++k) r.set_i16("VypL_Volby2", 0, at_layer(row, k));
  for (int k = 0; k < kNumbers; ++k) r.set_f32("VypL_Vzduch", 0, at_layer(row, k));
  for (int k = 0; k < kDims; ++k) r.set_f32("VypL_Rozmery", 0, at_layer(row, k));
  for (int k = 0; k < kNames; ++k) r.set_text("VypL_Texty", "", at_layer(row, k));
  for (int k = 0; k < kLas; ++k) r.set_f32("VypL_Hodnoty", 0, at_layer(row, k));
  for (int k = 0; k < kMaterials; ++k) {
    r.set_f32("VypL_C", 0, at_layer(row, k));
    r.set_f32("VypL_Ro", 0, at_layer(row, k));
  }
}

}  // namespace

// Takes the mark from the buffer, not from a caller's copy, so a changed record has to be passed
// to setBuffer before this call.
void frmFilebox22::markConductivityRow(int row) {
  const auto r = bufferAs<CompositionRecord>();
  const bool marked = r.i16("VypL_Volby", at_layer(static_cast<std::size_t>(row), kMark)) != 0;
  const bool layer = chkVrstva[row].value() == 1;
  // The row's check box is decided first: a row whose box is not 1 gets the same colour whether it
  // is marked or not.
  txtLambda[row].setBackColor(!layer ? vbf::Color{0x8000000F} : marked ? kFromDialog : vbf::Color{0x80000005});
}

// Runs in three stages: fill the dialog, show it, then take its result. The record copy r is
// replaced on the way, and the order of gathering, copying and setBuffer decides which values
// survive.
void frmFilebox22::LayerConductivityFromDialog(int row) {
  const char sep = services().decimalSeparator();
  const auto at = [row](int k) { return at_layer(static_cast<std::size_t>(row), static_cast<std::size_t>(k)); };
  const auto plain = [sep](float v) { return common::SingleText(v, sep); };
  const auto number = [sep](const vbf::TextBox& box) { return common::TextToNumber(box.text(), sep); };
  layerconductivity::frmVzduch d(runtime(), services().shell,
                                 [this] { return materials::ChooseMaterial(runtime(), services().shell); });
  d.load();
  shell::RestoreFormPosition(d, "frmVzduch", services().shell.placement());

  // The row's values in every tab that uses them, and the transmittance of the whole construction
  // without bridges.
  const layerconductivity::LayerHandOver h = layerconductivity::LayerHandOverOf(
      {txtNazev, txtD, txtLambda, txtC, txtRo, txtNumber[0], txtNumber[1]}, row, sep);
  // Done before the stored inputs are restored, so those win on the tab they belong to while the
  // other tabs keep the values of the present row.
  layerconductivity::PrefillFromLayer(d, h, sep);

  // Gathered before the copy is made, because r is written back whole after the dialog; a copy
  // taken earlier would put older contents back into the buffer.
  GatherFormControls();
  CompositionRecord r = bufferAs<CompositionRecord>();
  // Without a mark the stored columns mean nothing, and the dialog opens with the prefill alone.
  if (r.i16("VypL_Volby", at(kMark)) != 0) {
    const int tab = r.i16("VypL_Volby", at(kMainTab));
    const int bridge = r.i16("VypL_Volby", at(kBridgeTab));
    const int cavity = r.i16("VypL_Volby", at(kCavityTab));
    d.SSTab3.setTab(tab);
    d.SSTab2.setTab(bridge);
    d.SSTab1.setTab(cavity);
    const auto numberN = [&](int k) { return plain(r.f32("VypL_Vzduch", at(k))); };
    const auto dimN = [&](int k) { return plain(r.f32("VypL_Rozmery", at(k))); };
    const auto la = [&](int k) { return plain(r.f32("VypL_Hodnoty", at(k))); };
    const auto option = [&](int k) { return r.i16("VypL_Volby2", at(k)); };
    const auto materialRow = [&](int k) {
      d.txtNazev[k].setText(r.text("VypL_Texty", at(k)));
      d.txtLa[k].setText(la(k));
      d.txtC[k].setText(plain(r.f32("VypL_C", at(k))));
      d.txtRo[k].setText(plain(r.f32("VypL_Ro", at(k))));
    };
    // Restores just the fields of the stored main tab, although the save below writes the boxes of
    // every tab. Material rows are split between tabs: 0 and 1 for tab 1, 2 and 3 for tab 2, 4 and
    // 5 for bridge tab 2.
    switch (tab) {
      case 1:
        for (int k = 0; k < 3; ++k) d.txtD[k].setText(dimN(k));
        materialRow(0);
        materialRow(1);
        break;
      case 2:
        d.cmbTypCW.setListIndex(option(kProfileType));
        d.chkVzduch.setValue(option(kAirInProfiles) == 1 ? 1 : 0);
        for (int k = 3; k <= 6; ++k) d.txtD[k].setText(dimN(k));
        materialRow(2);
        materialRow(3);
        break;
      case 3:
        if (bridge == 1) {
          d.chkChi.setValue(option(kChi) == 1 ? 1 : 0);
          d.txtD[7].setText(dimN(7));
          d.txtNazev[9].setText(r.text("VypL_Texty", at(9)));
          for (int k = 14; k <= 21; ++k) d.txtLa[k].setText(la(k));
        } else if (bridge == 2) {
          materialRow(4);
          materialRow(5);
          d.txtNumber[10].setText(numberN(10));
          d.txtNumber[11].setText(numberN(11));
        } else if (bridge == 0) {
          d.Combo1.setListIndex(option(kAnchorType));
          for (int k = 6; k <= 8; ++k) d.txtNazev[k].setText(r.text("VypL_Texty", at(k)));
          for (int k = 6; k <= 13; ++k) d.txtLa[k].setText(la(k));
        }
        break;
      case 5:
        d.txtNumber[8].setText(numberN(8));
        d.txtNumber[9].setText(numberN(9));
        // The range 0 to 10 matches the 11 options SelectedIndex scans when saving; a stored value
        // outside it selects nothing.
        if (option(kApproximate) >= 0 && option(kApproximate) <= 10) d.optTZM[option(kApproximate)].setValue(true);
        break;
      case 0: {
        const int flow = r.i16("VypL_Volby", at(kFlow)), kind = r.i16("VypL_Volby", at(kVentilation));
        if (flow >= 0 && flow <= 2) d.optPoloha[flow].setValue(true);
        if (kind >= 0 && kind <= 1) d.optTyp[kind].setValue(true);
        d.txtNumber[0].setText(numberN(0));
        // Direction, kind and box 0 are shared by the cavity tabs; tabs 1 and 2 add boxes of their
        // own, and any other tab needs no more.
        if (cavity == 1)
          for (int k : {1, 2, 3, 12}) d.txtNumber[k].setText(numberN(k));
        else if (cavity == 2)
          for (int k : {4, 5, 6, 7, 13}) d.txtNumber[k].setText(numberN(k));
        break;
      }
      default: break;
    }
  }

  d.show(true);
  // The text "-100" stands for no result, and a dialog that is no longer loaded is treated the
  // same way.
  const std::string result = d.loaded() ? d.txtLambda.text() : "-100";
  // Cleared before the result is tested, so "-100" also drops the row's mark and stored inputs,
  // and the next opening starts from the prefill.
  ClearStoredInputs(r, static_cast<std::size_t>(row));
  setBuffer(r);
  if (result != "-100") {
    std::string text = result;
    common::FixDecimalSeparator(text, sep);
    txtLambda[row].setText(text);
    // With chkTZM ticked the row takes the conductivity alone; its thickness, density and heat
    // capacity stay as they were.
    if (d.chkTZM.value() == 0) {
      const auto take_heat = [&](int box) {
        if (d.chkVlivRoC[box].value() != 1) return;
        txtRo[row].setText(d.txtRoVysl.text());
        txtC[row].setText(d.txtCVysl.text());
      };
      // The same pattern leaveLayerField uses for txtD, so leaving the field later does not
      // reformat the text: 0.05 is shown as 0.0500 in both places.
      const auto set_thickness = [&](float v) { txtD[row].setText(common::FormatPattern(v, "0.0000#", sep)); };
      // Tested ahead of the tabs, so a ticked chkAir decides the thickness whichever main tab is
      // open.
      if (d.chkAir.value() == 1) {
        set_thickness(number(d.txtNumber[0]));
      } else if (d.SSTab3.tab() == 1 || d.SSTab3.tab() == 2) {
        const bool profiles = d.SSTab3.tab() == 2;
        // Tab 2 reads its thickness from box 5 and its heat switch from box 1; tab 1 uses box 0
        // for both.
        const float thickness_of_layer = number(d.txtD[profiles ? 5 : 0]);
        take_heat(profiles ? 1 : 0);
        set_thickness(thickness_of_layer);
      } else if (d.SSTab3.tab() == 3) {
        // The thickness comes from a txtLa box on bridge tabs 0 and 1. Bridge tab 2 supplies no
        // thickness, just density and heat capacity if its box is ticked.
        if (d.SSTab2.tab() == 0) set_thickness(number(d.txtLa[8]));
        else if (d.SSTab2.tab() == 1) set_thickness(number(d.txtLa[14]));
        else if (d.SSTab2.tab() == 2) take_heat(2);
      }
    }
    // Gathered again because the row's fields have changed since the first time; the fresh copy
    // then receives the mark and inputs on top of the new values.
    GatherFormControls();
    r = bufferAs<CompositionRecord>();
    r.set_i16("VypL_Volby", -1, at(kMark));
    r.set_i16("VypL_Volby", static_cast<int16_t>(d.SSTab3.tab()), at(kMainTab));
    r.set_i16("VypL_Volby", static_cast<int16_t>(d.SSTab2.tab()), at(kBridgeTab));
    r.set_i16("VypL_Volby", static_cast<int16_t>(d.SSTab1.tab()), at(kCavityTab));
    // The counts 3 and 2 must match the ranges 0 to 2 and 0 to 1 accepted when the row is
    // restored.
    r.set_i16("VypL_Volby", static_cast<int16_t>(SelectedIndex(d.optPoloha, 3)), at(kFlow));
    r.set_i16("VypL_Volby", static_cast<int16_t>(SelectedIndex(d.optTyp, 2)), at(kVentilation));
    for (int k = 0; k < kNumbers; ++k) r.set_f32("VypL_Vzduch", number(d.txtNumber[k]), at(k));
    for (int k = 0; k < kDims; ++k) r.set_f32("VypL_Rozmery", number(d.txtD[k]), at(k));
    for (int k = 0; k < kNames; ++k) r.set_text("VypL_Texty", d.txtNazev[k].text(), at(k));
    for (int k = 0; k < kLas; ++k) r.set_f32("VypL_Hodnoty", number(d.txtLa[k]), at(k));
    for (int k = 0; k < kMaterials; ++k) {
      r.set_f32("VypL_C", number(d.txtC[k]), at(k));
      r.set_f32("VypL_Ro", number(d.txtRo[k]), at(k));
    }
    r.set_i16("VypL_Volby2", static_cast<int16_t>(d.cmbTypCW.listIndex()), at(kProfileType));
    r.set_i16("VypL_Volby2", static_cast<int16_t>(d.chkVzduch.value()), at(kAirInProfiles));
    r.set_i16("VypL_Volby2", static_cast<int16_t>(d.Combo1.listIndex()), at(kAnchorType));
    r.set_i16("VypL_Volby2", static_cast<int16_t>(d.chkChi.value()), at(kChi));
    r.set_i16("VypL_Volby2", static_cast<int16_t>(SelectedIndex(d.optTZM, 11)), at(kApproximate));
    setBuffer(r);
    StoreCurrentForm();
  }
  // Reached with and without a result. The buffer is already up to date on both paths, so the
  // colour follows the mark just set or cleared.
  markConductivityRow(row);
  // Unloaded last, since the save above still reads the dialog's boxes.
  if (d.loaded()) d.unload();
}

}  // namespace pages
