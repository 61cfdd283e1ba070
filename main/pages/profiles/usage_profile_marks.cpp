// usage_profile_marks.cpp: what the page keeps in step after a change: the marks on the quantity tabs
// (inputs missing, or a method that needs the occupancy without a floor area per person), the annual
// hot-water use and the daily hot-water use per person and per m2 through the floor area per person;
// the method lists coloured and explained while their method needs the occupancy that is not given.
#include "common/number_text.h"
#include "common/program_folder.h"
#include "main/ui/number_pattern.h"
#include "main/pages/profiles/frm_filebox32.h"
#include "main/pages/profiles/profile_maxima.h"

namespace pages {
namespace {

using profiles::TabIcon;

// The back colour of a method list whose method needs the occupancy while none is given (light red),
// and its usual one.
constexpr vbf::Color kUnsuitableMethod{0x8080FFu}, kWindowBack{0x80000005u};

std::string IconPath(TabIcon icon) {
  if (icon == TabIcon::None) return "";
  return common::ToolbarPicturePath(icon == TabIcon::Warning ? "WARN.bmp" : "MISSING.bmp");
}

}  // namespace

float frmFilebox32::BoxValue(int box) const {
  return common::TextToNumber(Number(box).text(), services().decimalSeparator());
}

profiles::TabIcon frmFilebox32::QuantityIconShown(int tab) const {
  const std::string& shown = SSTab1.tabPicture(tab);
  if (shown.empty()) return TabIcon::None;
  return shown == IconPath(TabIcon::Warning) ? TabIcon::Warning : TabIcon::Missing;
}

void frmFilebox32::UpdateQuantityIcon(int tab, bool warning) {
  const profiles::TabInputs inputs{[this](int box) { return BoxValue(box); }, cmbTypVetrani.listIndex(),
                                   cmbMetodaNucVetr.listIndex(), cmbRocniSpotrebaTV.listIndex()};
  const TabIcon icon = profiles::QuantityIcon(tab, warning, QuantityIconShown(tab), inputs);
  if (icon != QuantityIconShown(tab)) SSTab1.setTabPicture(tab, IconPath(icon));
}

void frmFilebox32::RefreshQuantityIcons() {
  const bool noArea = !(BoxValue(0) > 0);
  // Tabs whose method can follow the occupancy: the warning while it has no floor area per person;
  // a method of direct input takes the mark away first.
  const std::pair<int, vbf::ComboBox*> derivable[] = {
      {3, &cmbMetodaNucVetr}, {4, &cmbMetodaZiskyOsoby}, {7, &cmbMetodaVlhkost}};
  for (const auto& [tab, method] : derivable) {
    // The list itself says why, whichever ventilation type is shown.
    const bool unsuitable = method->listIndex() == 0 && noArea;
    method->setBackColor(unsuitable ? kUnsuitableMethod : kWindowBack);
    method->setToolTipText(unsuitable ? text(17907) : "");
    const bool fromOccupancy = method->listIndex() == 0 && (tab != 3 || ForcedVentilationChosen());
    if (!fromOccupancy) SSTab1.setTabPicture(tab, "");
    UpdateQuantityIcon(tab, fromOccupancy && noArea);
  }
  for (int tab : {0, 5, 6, 10}) UpdateQuantityIcon(tab, false);
}

void frmFilebox32::ShowListFrames() {
  for (const profiles::ListFrame& f : profiles::ListFrames())
    ctl<vbf::Shape>("Shape5", f.frame).setVisible(ctl<vbf::ComboBox>(f.list).enabled());
}

void frmFilebox32::UpdateAnnualHotWaterUse() {
  const float annual = profiles::AnnualHotWaterUse(BoxValue(209), cmbRocniSpotrebaTV.listIndex(), cmbVychTV.listIndex());
  Number(48).setText(PatternText(annual, 1, 2, services().decimalSeparator()));
}

void frmFilebox32::HotWaterUseChanged(int box) {
  const float area = BoxValue(0);
  const char sep = services().decimalSeparator();
  const int basis = cmbVychTV.listIndex();
  if ((box == 0 || box == 208) && basis == 0)
    Number(209).setText(PatternText(area > 0 ? BoxValue(208) / area : 0.0f, 1, 3, sep));
  else if ((box == 0 || box == 209) && basis == 1)
    Number(208).setText(PatternText(area * BoxValue(209), 1, 3, sep));
  else
    return;
  UpdateAnnualHotWaterUse();
}

void frmFilebox32::HotWaterBasisChosen() {
  const int basis = cmbVychTV.listIndex();
  const bool perPerson = basis == 0;
  // A list without a choice (a stored basis beyond the list) is laid out as the use per general unit.
  const bool perUnit = basis != 0 && basis != 1;
  vbf::Label& unitPerArea = ctl<vbf::Label>("Label81", 25);
  for (vbf::Control* c : {static_cast<vbf::Control*>(&Caption(70)), static_cast<vbf::Control*>(&Number(208)),
                          static_cast<vbf::Control*>(&ctl<vbf::Label>("Label81", 24))})
    c->setEnabled(perPerson);
  for (vbf::Control* c : {static_cast<vbf::Control*>(&Caption(71)), static_cast<vbf::Control*>(&Number(209)),
                          static_cast<vbf::Control*>(&unitPerArea)})
    c->setEnabled(!perPerson);
  disableBox(perPerson ? 209 : 208);
  if (basis == 1) {
    Caption(71).setCaption(text(18125));
    unitPerArea.setCaption(text(18132));
  } else if (perUnit) {
    Caption(71).setCaption(text(20143));
    unitPerArea.setCaption(text(20145));
  }
  // A use per general unit cannot give a use per m2 of floor: the sub-zone enters the annual use.
  cmbRocniSpotrebaTV.setEnabled(!perUnit);
  ShowListFrames();
  if (showing_) return;
  if (!perUnit) {
    HotWaterUseChanged(perPerson ? 208 : 209);
    return;
  }
  Number(208).setText("");
  if (cmbRocniSpotrebaTV.listIndex() == 0) cmbRocniSpotrebaTV.setListIndex(1);
  UpdateAnnualHotWaterUse();
  RefreshQuantityIcons();
}

}  // namespace pages
