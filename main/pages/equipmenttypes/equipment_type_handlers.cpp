// equipment_type_handlers.cpp: what the equipment-type page's lists and check boxes do when a choice
// changes (by the user or by code): the kind's frame, the sub-kind's panel, the standard values of the
// chosen items, and the fields each choice opens or locks.
#include <cmath>

#include "common/carrier_factors.h"
#include "common/number_mask.h"
#include "common/number_text.h"
#include "main/pages/equipmenttypes/equipment_codes.h"
#include "main/pages/equipmenttypes/equipment_form_rows.h"
#include "main/pages/equipmenttypes/equipment_rules.h"
#include "main/pages/equipmenttypes/frm_filebox31.h"

namespace pages {
namespace {

namespace eq = equipment;

}  // namespace

// Switches a control together with its caption and unit labels, which share one form row looked up
// by name and index. A control without a row (negative result) is switched alone. A limits marker
// is left as it is; setNumberEnabled also removes it.
void frmFilebox31::setGroupEnabled(vbf::Control& control, bool on) {
  control.setEnabled(on);
  const int row = eq::EquipmentFormRowOf(control.name(), control.index());
  if (row < 0) return;
  ctl<vbf::Label>("lblPopis", row).setEnabled(on);
  ctl<vbf::Label>("lblJednotka", row).setEnabled(on);
}

// A frame is drawn only around a list that is both enabled and visible, so this has to run again
// after a choice has opened, locked, shown or hidden a list.
void frmFilebox31::ShowListFrames() {
  for (const eq::EquipmentListFrame& f : eq::EquipmentListFrames()) {
    const vbf::Control& list = ctl<vbf::ComboBox>(f.list);
    ctl<vbf::Shape>("Shape5", f.frame).setVisible(list.enabled() && list.visible());
  }
}

void frmFilebox31::hideMarker(int i) {
  cmdNumber[i].setVisible(false);
  txtNumber[i].setWidth(eq::NumberBoxWidth(i));
}

// Locking also removes the limits marker and gives the box its full width back. Opening leaves a
// marker where the last value check put it.
void frmFilebox31::setNumberEnabled(int i, bool on) {
  setGroupEnabled(txtNumber[i], on);
  if (!on) hideMarker(i);
}

// Writes with the locale's decimal separator, the same one number() reads with: 2.9 under "0.0"
// shows as "2,9" where the comma is used.
void frmFilebox31::setNumber(int i, double value, std::string_view pattern) {
  txtNumber[i].setText(common::FormatNumberMask(static_cast<float>(value), pattern, services().decimalSeparator()));
}

double frmFilebox31::number(int i) const {
  return common::TextToNumber(txtNumber[i].text(), services().decimalSeparator());
}

void frmFilebox31::DeviceKindClicked() {
  const int k = cmbTypZarizeni.listIndex();
  // Without a kind the frames stay as they are; the list row is brought up to date all the same.
  if (k >= 0 && k <= 4) {
    // The order follows the kind's list index, not the frame numbers: kind 2 shows Frame4 and kind
    // 3 shows Frame3.
    vbf::Frame* frames[] = {&Frame1, &Frame2, &Frame4, &Frame3, &Frame5};
    for (int i = 0; i < 5; ++i) frames[i]->setVisible(i == k);
    // The change status applies to kinds 0, 1 and 3. For the others it is only hidden, so its
    // choice is still there when the kind changes back.
    const bool changeable = k == 0 || k == 1 || k == 3;
    lblZmena.setVisible(changeable);
    Combo9.setVisible(changeable);
  }
  RefreshFormListRow();
}

// Shows the type's panel, proposes its energy carrier and then lets HeatSourceUseClicked open the
// fields the use needs. Box 11 is locked first and opened again for type 2 alone, so a marker left
// in it goes on every change.
void frmFilebox31::HeatSourceTypeClicked() {
  setNumberEnabled(11, false);
  const int t = cmbTypZdrojeTepla.listIndex();
  int carrier = -1;
  if (t >= 0 && t <= 3) {
    pnlKotel.setVisible(t == 0 || t == 3);
    pnlTC.setVisible(t == 1);
    pnlKVET.setVisible(t == 2);
    // Types 0 and 2 propose carrier 0, type 1 carrier 5 and type 3 carrier 10. An index outside
    // the list keeps -1, which leaves both the panels and the carrier unchanged.
    carrier = t == 1 ? 5 : t == 3 ? 10 : 0;
  }
  if (t == 2) setGroupEnabled(txtNumber[11], true);
  if (t == 3) {
    // District heat counts with the substation's full efficiency.
    txtNumber[0].setText("100");
    txtNumber[1].setText("100");
    setNumberEnabled(0, false);
    setNumberEnabled(1, false);
  }
  if (carrier >= 0 && cmbEnergonositel[0].listCount() > 0) cmbEnergonositel[0].setListIndex(carrier);
  // Runs last because it reads the type just set. For type 3 it leaves boxes 0 and 1 locked at
  // 100; for type 0 it opens them again with whatever text they hold.
  HeatSourceUseClicked();
}

void frmFilebox31::HeatSourceUseClicked() {
  const int u = cmbVyuzitiZdrojeTepla.listIndex();
  // Use 0 is heating only, 1 hot water only and 2 both. With nothing chosen (-1) both sides count
  // as needed, so nothing is locked.
  const bool heating = u != 1, dhw = u != 0;
  setNumberEnabled(9, heating);
  setNumberEnabled(10, dhw);
  const auto combo = [this](vbf::ComboBox& box, bool on) { setGroupEnabled(box, on); };
  switch (cmbTypZdrojeTepla.listIndex()) {
    case 0:
      setNumberEnabled(0, heating);
      setNumberEnabled(1, dhw);
      break;
    case 1:
      // The general heat pump has its factors typed, so the use opens boxes 2 and 3. The other
      // types take them from the table, so the use opens the temperature lists that select the
      // table values.
      if (cmbZdrojProCerpadlo.listIndex() == eq::kGeneralHeatPumpType) {
        setNumberEnabled(2, heating);
        setNumberEnabled(3, dhw);
      } else {
        combo(cmbVystTeplota, heating);
        combo(cmbTeplotaTV, dhw);
      }
      break;
    case 2: {
      // Only the general type has editable efficiencies; for a prescribed unit both stay locked
      // whatever the use is.
      const bool general = cmbTypKVET.listIndex() == eq::kGeneralChpType;
      setNumberEnabled(4, general && heating);
      setNumberEnabled(5, general && dhw);
      break;
    }
    default: break;
  }
  RefreshFormListRow();
}

// Locks the three factors and the ambient energy first, then opens what the type and the use need.
// The general type returns before the table values are written, so its typed figures survive.
void frmFilebox31::HeatPumpTypeClicked() {
  const auto f = eq::HeatPumpDefaultFactors(cmbZdrojProCerpadlo.listIndex(), cmbVystTeplota.listIndex(),
                                            cmbTeplotaTV.listIndex());
  for (int i : {2, 3, 31}) setNumberEnabled(i, false);
  setGroupEnabled(cmbTypEnergieOkoli, false);
  const int p = cmbZdrojProCerpadlo.listIndex();
  const int u = cmbVyuzitiZdrojeTepla.listIndex();
  // The standard types and their ambient energies share the same index. With no type chosen, p is
  // -1 and the ambient energy is cleared as well.
  if (p < eq::kGeneralHeatPumpType) cmbTypEnergieOkoli.setListIndex(p);
  setGroupEnabled(cmbVystTeplota, u != 1);
  setGroupEnabled(cmbTeplotaTV, u != 0);
  if (p == eq::kGeneralHeatPumpType) {
    setGroupEnabled(cmbVystTeplota, false);
    setGroupEnabled(cmbTeplotaTV, false);
    setGroupEnabled(cmbTypEnergieOkoli, true);
    setNumberEnabled(2, u != 1);
    setNumberEnabled(3, u != 0);
    setNumberEnabled(31, true);
    return;
  }
  // All three factors are written, the one for a side the use does not need included. Type 1 with
  // outlet item 1 and hot-water item 2 gives 2,9, 1,9 and 3,1.
  setNumber(2, f.heating, "0.0");
  setNumber(3, f.dhw, "0.0");
  setNumber(31, f.nominal, "0.0");
}

// Writes the heating factor alone, so the hot-water and nominal factors keep their values. For
// type 0, outlet item 1 gives 4,0 and item 2 gives 3,5.
void frmFilebox31::OutletTemperatureClicked() {
  const auto f = eq::HeatPumpDefaultFactors(cmbZdrojProCerpadlo.listIndex(), cmbVystTeplota.listIndex(),
                                            cmbTeplotaTV.listIndex());
  setNumber(2, f.heating, "0.0");
}

void frmFilebox31::DhwTemperatureClicked() {
  const auto f = eq::HeatPumpDefaultFactors(cmbZdrojProCerpadlo.listIndex(), cmbVystTeplota.listIndex(),
                                            cmbTeplotaTV.listIndex());
  setNumber(3, f.dhw, "0.0");
}

// A prescribed unit writes its three efficiencies into locked boxes; type 3 gives 85,0, 85,0 and
// 9,0. The general type has no preset, so it keeps the shown figures and opens them, the electric
// one whatever the use.
void frmFilebox31::ChpTypeClicked() {
  for (int k : {4, 5, 6}) setNumberEnabled(k, false);
  const int t = cmbTypKVET.listIndex();
  if (t == eq::kGeneralChpType) {
    const int u = cmbVyuzitiZdrojeTepla.listIndex();
    setNumberEnabled(6, true);
    setNumberEnabled(4, u != 1);
    setNumberEnabled(5, u != 0);
  }
  if (const auto preset = eq::ChpPreset(t)) {
    setNumber(4, preset->heating, "0.0");
    setNumber(5, preset->dhw, "0.0");
    setNumber(6, preset->electric, "0.0");
  }
}

// Handles carrier group g. It starts from the state of a listed carrier, with the primary factor
// locked and unmarked and the name hidden, and opens these again only for the own carrier.
void frmFilebox31::CarrierClicked(int g) {
  setGroupEnabled(txtFNPE[g], false);
  cmdFNPE[g].setVisible(false);
  txtFNPE[g].setWidth(eq::kNumberBoxWidth);
  setGroupEnabled(txtNazevEN[g], true);
  const int nameRow = eq::EquipmentFormRowOf("txtNazevEN", g);
  txtNazevEN[g].setVisible(false);
  ctl<vbf::Label>("lblPopis", nameRow).setVisible(false);
  const int c = cmbEnergonositel[g].listIndex();
  const char sep = services().decimalSeparator();
  // The factors in force today: a task dated otherwise is calculated with those of its own date.
  const auto edition = common::FactorEditionOfTaskDate("", std::time(nullptr));
  if (const auto factors = common::CarrierFactorsOfCode(c, edition)) {
    txtFNPE[g].setText(common::FormatNumberMask(factors->primary, "##0.0#", sep));
    txtCO2[g].setText(common::FormatNumberMask(factors->co2, "##0.000", sep));
  } else if (c == common::kOwnCarrierCode) {
    // The own carrier writes no factors, so the previous carrier's figures remain as the starting
    // point for typing.
    setGroupEnabled(txtFNPE[g], true);
    txtNazevEN[g].setVisible(true);
    ctl<vbf::Label>("lblPopis", nameRow).setVisible(true);
  }
  // Judged from the text as shown, after rounding to three decimals. Carrier 9 writes "0,000",
  // which counts as missing, so its notice appears.
  const bool missing = !(common::TextToNumber(txtCO2[g].text(), sep) > 0);
  lblCZT[g].setVisible(missing && common::CarrierAsksForCo2(c));
}

void frmFilebox31::ColdSourceTypeClicked() {
  chkKVET.setEnabled(false);
  cmbIdentifKVET.setEnabled(false);
  setGroupEnabled(cmbTypZpChlazeni, true);
  // The condenser method has to fit the new cold source, and changing the source does not itself
  // touch the method list, so the check is called directly.
  CondenserClicked();
  const int t = cmbTypZdrojeChladu.listIndex();
  const auto preset = eq::ColdSourcePresetOf(t);
  // Only an absorption source can take heat from another type, so the other listed kinds drop the
  // tick. With no kind chosen there is no preset, and the tick stays set but disabled.
  if (preset && !preset->absorption && t != 10 && t != 11) chkKVET.setValue(0);
  if (t == 10 || t == 11) chkKVET.setValue(0);
  if (preset && preset->absorption) {
    bool hasHeatSource = false;
    // Looks through the records from readAll for a type of kind 0. Without one the tick is cleared
    // and disabled, and the chiller has to make its own heat.
    for (const auto& r : readAll()) hasHeatSource = hasHeatSource || r.i16("DeviceKind") == 0;
    if (hasHeatSource) {
      chkKVET.setEnabled(true);
    } else {
      chkKVET.setValue(0);
      chkKVET.setEnabled(false);
    }
  }
  const auto ownHeat = [this](bool on) {
    txtNumber[8].setVisible(on);
    const int row = eq::EquipmentFormRowOf("txtNumber", 8);
    ctl<vbf::Label>("lblPopis", row).setVisible(on);
    ctl<vbf::Label>("lblJednotka", row).setVisible(on);
  };
  // Has to follow the changes of chkKVET above: clearing a set tick runs ExternalHeatClicked,
  // which shows these fields. They are shown again below only for an absorption source without the
  // tick.
  ownHeat(false);
  txtNumber[8].setText("90");
  if (preset) {
    setNumber(7, preset->eer, t == eq::kFreeCoolingType ? "######0.0" : "###0.0");
    setGroupEnabled(txtNumber[7], preset->editable);
    if (preset->absorption && chkKVET.value() == 0) ownHeat(true);
  }
  if (t == eq::kFreeCoolingType) {
    // Selecting the general method comes before the zeros, because the change runs
    // CondenserClicked. That method has no preset and leaves both boxes open, so their markers
    // must be removed explicitly.
    cmbTypZpChlazeni.setListIndex(eq::kGeneralCondenser);
    txtNumber[12].setText("0");
    txtNumber[13].setText("0");
    hideMarker(12);
    hideMarker(13);
  }
  RefreshFormListRow();
}

// Replaces a method that does not fit the cold source, then applies the preset of the one that
// does. For source type 1, method 5 gives way to 10, and the boxes show 0,045 and 0,90.
void frmFilebox31::CondenserClicked() {
  if (cmbTypZpChlazeni.listCount() > 0) {
    const int method = eq::ConsistentCondenserMethod(cmbTypZdrojeChladu.listIndex(), cmbTypZpChlazeni.listIndex());
    if (method != cmbTypZpChlazeni.listIndex()) {
      cmbTypZpChlazeni.setListIndex(method);  // runs this handler for the method that fits
      return;
    }
  }
  const auto preset = eq::CondenserPresetOf(cmbTypZpChlazeni.listIndex());
  if (preset) {
    setNumber(12, preset->powerFactor, "0.000");
    setNumber(13, preset->operationFactor, "0.00");
  }
  // A preset locks both coefficients and removes their markers. Without one they open with what
  // they held: going from method 10 to 11 keeps 0,045 and 0,90.
  setNumberEnabled(12, !preset);
  setNumberEnabled(13, !preset);
}

void frmFilebox31::HumidityPurposeClicked() {
  // Only item 0 is humidification; no choice (-1) shows the dehumidification panel.
  const bool humidify = cmbUcelZdrojeVlhkosti.listIndex() == 0;
  pnlZvlhc.setVisible(humidify);
  pnlOdvlhc.setVisible(!humidify);
  RefreshFormListRow();
}

void frmFilebox31::AirDeviceTypeClicked() {
  const int t = cmbTypNucVetr.listIndex();
  // The wording of the fan-power inputs by the number of fans and whether it is a unit.
  static const std::pair<int, int> kWording[] = {{17762, 17763}, {17764, 17765}, {17764, 17765},
                                                 {8135, 8136},   {18402, 18403}, {18405, 18406}};
  // An index outside the list takes the wording of type 1, and below it counts as having heat
  // recovery.
  const auto [check, label] = kWording[t >= 0 && t <= 5 ? t : 1];
  chkPrikonVent.setCaption(text(check));
  ctl<vbf::Label>("lblPopis", eq::EquipmentFormRowOf("txtNumber", 21)).setCaption(text(label));
  const bool recovery = t < 0 || t > 5 || eq::AirDeviceHasHeatRecovery(t);
  const int row = eq::EquipmentFormRowOf("txtNumber", 20);
  for (vbf::Control* c : {static_cast<vbf::Control*>(&txtNumber[20]), static_cast<vbf::Control*>(&chkBypass),
                          static_cast<vbf::Control*>(&ctl<vbf::Label>("lblPopis", row)),
                          static_cast<vbf::Control*>(&ctl<vbf::Label>("lblJednotka", row))})
    c->setVisible(recovery);
  if (!recovery) {
    // The zero overwrites the efficiency for good: a unit with recovery chosen afterwards shows 0
    // until a value is typed.
    txtNumber[20].setText("0");
    hideMarker(20);
  }
  FanPowerPresetClicked();
}

void frmFilebox31::FanPowerPresetClicked() {
  if (cmbVentSyst.listCount() > 0) {
    const int item = eq::ConsistentFanPowerItem(cmbTypNucVetr.listIndex(), cmbVentSyst.listIndex());
    if (item != cmbVentSyst.listIndex()) {
      // The new selection runs this handler again with an item that fits, so the outer call stops
      // here. Device type 3, for example, leads to item 6 and a power of 1000.
      cmbVentSyst.setListIndex(item);
      return;
    }
  }
  const std::string_view preset = eq::TypicalFanPowerText(cmbVentSyst.listIndex());
  // A power marked as known is never replaced, and an item without a typical value leaves the box
  // as it is.
  if (chkPrikonVent.value() == 0 && !preset.empty()) txtNumber[21].setText(preset);
}

// Item 0 takes the factors from the control system. Any other index is direct entry, where the
// constant factor in box 22 fills all eight boxes of the flow table.
void frmFilebox31::ControlFactorMethodClicked() {
  const int row = eq::EquipmentFormRowOf("txtNumber", 22);
  auto& caption = ctl<vbf::Label>("lblPopis", row);
  if (cmbZadaniVahCinitele.listIndex() == 0) {
    caption.setCaption(text(18267));
    setNumberEnabled(22, false);
    setGroupEnabled(cmbTypSystemuVent, true);
    ControlSystemClicked();
    return;
  }
  caption.setCaption("Průměrný konstantní váhový činitel regulace ventilátorů:");
  setGroupEnabled(txtNumber[22], true);
  setGroupEnabled(cmbTypSystemuVent, false);
  // Selecting the own system can run ControlSystemClicked, which opens the flow table. The loops
  // that lock it and copy the constant factor must therefore come after.
  cmbTypSystemuVent.setListIndex(eq::kOwnControlSystem);
  for (int k = 0; k <= 9; ++k) lblPrutok[k].setEnabled(false);
  for (int i = 23; i <= 30; ++i) {
    txtNumber[i].setEnabled(false);
    txtNumber[i].setText(txtNumber[22].text());
  }
}

void frmFilebox31::ControlSystemClicked() {
  const int t = cmbTypSystemuVent.listIndex();
  const bool own = t == eq::kOwnControlSystem;
  for (int k = 0; k <= 9; ++k) lblPrutok[k].setEnabled(own);
  for (int i = 23; i <= 30; ++i) txtNumber[i].setEnabled(own);
  // A system with a curve overwrites the eight boxes; type 2 runs from 0,38 in box 23 to 0,84 in
  // box 30. The own system has none and opens the boxes with the factors already there.
  if (const auto factors = eq::ControlFactorsOf(t)) {
    const bool ones = t == 0 || t == 5;
    for (int k = 0; k < 8; ++k) {
      if (ones) txtNumber[23 + k].setText("1");
      else setNumber(23 + k, (*factors)[static_cast<std::size_t>(k)], "##0.00");
    }
  }
  // Drawn last, when the boxes already hold the factors of the new system.
  DrawWeightingFactorChart(t);
}

// A type counts as used when either chkUsed or chkKVETused is set. Its name is then locked and
// changed only through cmdChangeName, and its kind can no longer be switched.
void frmFilebox31::UsedClicked() {
  const bool used = chkUsed.value() != 0 || chkKVETused.value() != 0;
  txtString.setLocked(used);
  txtString.setBackColor(vbf::Color{used ? 0x80000016u : 0x80000005u});
  lblPouzito.setVisible(used);
  cmdChangeName.setVisible(used);
  cmdInfoName.setVisible(!used);
  if (!used) {
    for (vbf::ComboBox* c : {&cmbTypZarizeni, &cmbTypZdrojeTepla, &cmbVyuzitiZdrojeTepla, &cmbUcelZdrojeVlhkosti,
                             &cmbTypNucVetr})
      setGroupEnabled(*c, true);
    lblTypZarizeni.setEnabled(true);
    return;
  }
  cmbTypZarizeni.setEnabled(false);
  lblTypZarizeni.setEnabled(false);
  // Besides the kind, the sub-choices of kinds 0, 2 and 3 are locked. A used cold source (kind 1)
  // can still change its type.
  switch (cmbTypZarizeni.listIndex()) {
    case 0:
      setGroupEnabled(cmbTypZdrojeTepla, false);
      setGroupEnabled(cmbVyuzitiZdrojeTepla, false);
      break;
    case 2: setGroupEnabled(cmbUcelZdrojeVlhkosti, false); break;
    case 3: setGroupEnabled(cmbTypNucVetr, false); break;
    default: break;
  }
}

void frmFilebox31::ExternalHeatUsedClicked() {
  const bool cooling = chkKVETused.value() != 0;
  lblChlazeni.setVisible(cooling);
  if (cooling) {
    setGroupEnabled(cmbTypZdrojeTepla, false);
    cmbTypZarizeni.setEnabled(false);
    lblTypZarizeni.setEnabled(false);
  }
  // Clearing this mark does not free the type by itself: UsedClicked unlocks the choices only if
  // chkUsed is clear too.
  UsedClicked();
}

// With the tick set, the first listed heat source is chosen, and the chiller's own heat is hidden
// and reset to 90, so a typed 70 is lost. Without it the source list is emptied and the own heat
// shown with its present value.
void frmFilebox31::ExternalHeatClicked() {
  const int row = eq::EquipmentFormRowOf("txtNumber", 8);
  const auto ownHeat = [this, row](bool on) {
    txtNumber[8].setVisible(on);
    ctl<vbf::Label>("lblPopis", row).setVisible(on);
    ctl<vbf::Label>("lblJednotka", row).setVisible(on);
  };
  if (chkKVET.value() == 1) {
    fillExternalHeatSources();
    cmbIdentifKVET.setEnabled(true);
    if (cmbIdentifKVET.listCount() > 0) {
      cmbIdentifKVET.setListIndex(0);
    } else {
      // No heat source to take the heat from: the tick clears itself, and its cleared handling has
      // shown the chiller's own heat production, which stays open with its value.
      cmbIdentifKVET.setEnabled(false);
      chkKVET.setValue(0);
      chkKVET.setEnabled(false);
      return;
    }
    ownHeat(false);
    txtNumber[8].setText("90");
    return;
  }
  cmbIdentifKVET.clear();
  cmbIdentifKVET.setEnabled(false);
  ownHeat(true);
}

void frmFilebox31::showFanPowerInputs() {
  const bool known = chkPrikonVent.value() != 0;
  // Known monthly powers leave the box locked, as their dialog does.
  if (!known) setNumberEnabled(21, false);
  else setGroupEnabled(txtNumber[21], chkMesPrikony.value() == 0);
  cmdMesPrikon.setEnabled(known);
  setGroupEnabled(cmbVentSyst, !known);
}

// Once the power is no longer known, the monthly powers are switched off too, and the typical
// power of the current item replaces the typed one. The preset handler writes only while
// chkPrikonVent is clear.
void frmFilebox31::FanPowerKnownClicked() {
  if (chkPrikonVent.value() == 0) chkMesPrikony.setValue(0);
  showFanPowerInputs();
  if (chkPrikonVent.value() == 0) FanPowerPresetClicked();
}

// Lists the trimmed names of the heat sources (kind 0). Unnamed ones are left out although
// ColdSourceTypeClicked counts them, so the list can be empty while the tick is enabled;
// ExternalHeatClicked then clears the tick.
void frmFilebox31::fillExternalHeatSources() {
  cmbIdentifKVET.clear();
  for (const auto& r : readAll()) {
    const std::string name(platform::text::trim_blanks(r.text("Name")));
    if (r.i16("DeviceKind") == 0 && !name.empty()) cmbIdentifKVET.addItem(name);
  }
}

}  // namespace pages
