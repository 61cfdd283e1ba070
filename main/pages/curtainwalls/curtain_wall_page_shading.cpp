// curtain_wall_page_shading.cpp: fixed shading (none, by factors, by obstacle geometry), the movable
// device (none, simplified, detailed) with its remembered entries, the side-wall warning and the
// commands of the two shading catalogues, which the program provides through the page's context.
#include "common/number_mask.h"
#include "main/pages/curtainwalls/frm_filebox29.h"
#include "main/ui/fixed_shading.h"
#include "main/ui/field_keys.h"
#include "main/shell/user_settings.h"
#include "platform/forms/focus.h"

namespace pages {

// Attaches the handlers of the shading tabs. Clicks go to the Apply methods below, which open or
// close the dependent fields; entries of the movable device are also stored through remember. The
// handlers capture the page itself, so they rely on it outliving its controls' events.
void frmFilebox29::wireShading() {
  for (vbf::Control* c : std::initializer_list<vbf::Control*>{&chkStineni, &chkPouzitaClona, &chkDetStineni,
                                                              &chkZaluzie45, &cmbOvladani, &cmbOkenice})
    ChoiceFieldKeys(*this, *c);
  // Without obstacles the shading tab has nothing more to fill: Enter goes on to the count of sections.
  ChoiceFieldKeys(*this, chkPevnePrekazky, false);
  chkPevnePrekazky.KeyDown += [this](int& code, int) {
    if (code != 13) return;
    // With obstacles, Enter moves to the next control. Without them it goes to txtNumber[12], and
    // if that field is disabled the focus stays put, though the key still counts as used.
    if (chkPevnePrekazky.value() == 1) vbf::focusNextControl(*this);
    else if (txtNumber[12].enabled()) (void)txtNumber[12].setFocus();
    code = 0;
  };
  for (int k : {0, 1, 2}) ChoiceFieldKeys(*this, optPoloha[k]);
  for (int k = 0; k < 8; ++k) {
    ChoiceFieldKeys(*this, chkSeg[k]);
    chkSeg[k].Click += [this, k] { markSector(k); };
  }
  chkPevnePrekazky.Click += [this] { ApplyFixedObstacleMode(); };
  chkStineni.Click += [this] { ApplyDetailedObstacleMode(); };
  chkPouzitaClona.Click += [this] { ApplyMovableShadingMode(); };
  chkDetStineni.Click += [this] { ApplyDeviceDetailMode(); };
  chkZaluzie45.Click += [this] { remember("chkZaluzie45", std::to_string(chkZaluzie45.value())); };
  // The position in the list is stored, counted from 0: picking the fourth entry remembers "3".
  cmbOvladani.Click += [this] { remember("cmbOvladani", std::to_string(cmbOvladani.listIndex())); };
  for (int k : {0, 1, 2})
    optPoloha[k].Click += [this, k] {
      // Only the option that is now set writes its number, so one being cleared cannot overwrite
      // the choice.
      if (optPoloha[k].value()) remember("optPoloha", std::to_string(k));
    };
  for (int k : {0, 1})
    cmdFin[k].Click += [this] { ShowFinWarning(host()); };
  // Pairs each button with the address of a function in context_. The handler copies that address,
  // not the function, so the array may go out of scope and the function is looked up at each
  // click.
  const std::pair<vbf::CommandButton*, std::function<void(frmFilebox29&)>*> commands[] = {
      {&cmdVlozitStandStineni, &context_.takeFixedShading},
      {&cmdDefinovatStandStineni, &context_.saveFixedShading},
      {&cmdPouzitCloneni, &context_.takeMovableShading},
      {&cmdUlozitCloneni, &context_.saveMovableShading}};
  for (const auto& [button, command] : commands)
    button->Click += [this, command] {
      // A command the program did not provide is empty, and calling it would throw; its button
      // then does nothing.
      if (*command) (*command)(*this);
    };
}

// The index is that of the number field, not of the shape. A shape is painted as present while its
// field is above 0; fields without a drawing fall through to default.
void frmFilebox29::drawObstacle(int index) {
  switch (index) {
    case 23: PaintObstacleShape(Shape5[0], value(txtNumber[23]) > 0); break;
    case 25: for (int i : {3, 4}) PaintObstacleShape(Shape4[i], value(txtNumber[25]) > 0); break;
    case 28: for (int i : {8, 7}) PaintObstacleShape(Shape4[i], value(txtNumber[28]) > 0); break;
    case 31:
    case 32: {
      // The buildings need both values: with 5 in field 31 and 0 in field 32 they stay undrawn
      // until 32 is filled too.
      const bool buildings = value(txtNumber[31]) > 0 && value(txtNumber[32]) > 0;
      PaintObstacleShape(Shape4[12], buildings);
      for (int i : {13, 15, 17}) PaintObstacleShape(Shape4[i], buildings, kObstacleTeal);
      break;
    }
    default: break;
  }
}

void frmFilebox29::markSector(int sector) {
  PaintObstacleShape(Shape7[sector], chkSeg[sector].value() == 1);
}

// The notice on constant factors is framed while the factors are the way obstacles are given.
void frmFilebox29::frameFactorNotice() {
  Shape8.setVisible(chkPevnePrekazky.value() == 1 && chkStineni.value() != 1 && Combo1.listIndex() != 8);
}

// Index 8 of Combo1 is the horizontal orientation, which allows factors only, so the geometry
// switch is cleared and locked there. Setting a switch from code can run its Click handler too, so
// the steps must bear being repeated.
void frmFilebox29::ApplyFixedObstacleMode() {
  const bool horizontal = Combo1.listIndex() == 8;
  if (chkPevnePrekazky.value() == 1) {
    if (horizontal) chkStineni.setValue(0);
    chkStineni.setEnabled(!horizontal);
    SSTab2.setEnabled(true);
    ApplyDetailedObstacleMode();
  } else {
    chkStineni.setEnabled(false);
    // Leaves geometry preselected, so a facade whose obstacles are switched on again starts on tab
    // 0 rather than with the factors.
    if (!horizontal) chkStineni.setValue(1);
    SSTab2.setEnabled(false);
    SSTab2.setTab(4);
    // A factor of 1 means no shading. The fields are overwritten, so earlier factors do not return
    // when obstacles are switched back on.
    for (int i : {9, 10, 11}) {
      setNumber(txtNumber[i], 1, "0.00");
      txtNumber[i].setEnabled(false);
      cmdNumber[i].setVisible(false);
    }
    for (int i : {15, 16, 17}) Label2[i].setEnabled(false);
  }
  frameFactorNotice();
  RefreshSelectedRow();
}

// Chooses between the geometry tabs 0 to 3 and the factors tab 4; geometry needs both switches on.
void frmFilebox29::ApplyDetailedObstacleMode() {
  const bool fixed = chkPevnePrekazky.value() == 1;
  if (fixed && chkStineni.value() == 1) {
    // Tab 0 is selected before tab 4 is disabled, so the tab on show is not the one being closed.
    SSTab2.setTab(0);
    SSTab2.setTabEnabled(4, false);
    for (int t = 0; t < 4; ++t) SSTab2.setTabEnabled(t, true);
    frameFactorNotice();
    return;
  }
  SSTab2.setTab(4);
  for (int t = 0; t < 4; ++t) SSTab2.setTabEnabled(t, false);
  frameFactorNotice();
  // Without obstacles the whole inner tab control is off: the factors tab keeps its state.
  if (!fixed) return;
  SSTab2.setTabEnabled(4, true);
  for (int i : {9, 10, 11}) txtNumber[i].setEnabled(true);
  for (int i : {15, 16, 17}) Label2[i].setEnabled(true);
}

// Without a device every parameter is closed and its marker hidden, but the values stay in the
// fields and show again as they were.
void frmFilebox29::ApplyMovableShadingMode() {
  const bool device = chkPouzitaClona.value() == 1;
  if (device) {
    chkDetStineni.setEnabled(true);
    // The detail switch itself was not changed here, so its state is applied without being
    // remembered.
    ApplyDeviceDetailMode(false);
  } else {
    chkDetStineni.setEnabled(false);
    Frame16.setEnabled(false);
    for (int k : {0, 1, 2}) optPoloha[k].setEnabled(false);
    chkZaluzie45.setEnabled(false);
    for (int i : {1, 16, 19, 20, 21}) Label16[i].setEnabled(false);
    for (int i : {4, 6, 21, 33}) {
      txtNumber[i].setEnabled(false);
      cmdNumber[i].setVisible(false);
    }
  }
  // These controls serve both device modes, so they follow the device switch alone, whatever the
  // detail mode set.
  Label16[20].setEnabled(device);
  txtNumber[33].setEnabled(device);
  Label16[21].setEnabled(device);
  cmbOvladani.setEnabled(device);
  Shape5[4].setVisible(device);
  remember("chkPouzitaClona", std::to_string(chkPouzitaClona.value()));
}

// The two modes open opposite fields: simplified opens 6, detailed opens 4 and 21 with the
// position and the blinds. Field 33 is left to ApplyMovableShadingMode.
void frmFilebox29::ApplyDeviceDetailMode(bool remembered) {
  const bool detailed = chkDetStineni.value() == 1;
  Frame16.setEnabled(detailed);
  for (int k : {0, 1, 2}) optPoloha[k].setEnabled(detailed);
  for (int i : {16, 19}) Label16[i].setEnabled(detailed);
  for (int i : {4, 21}) {
    txtNumber[i].setEnabled(detailed);
    // A marker is only ever hidden here, together with its closed field; opening a field does not
    // bring it back.
    if (!detailed) cmdNumber[i].setVisible(false);
  }
  chkZaluzie45.setEnabled(detailed);
  Label16[1].setEnabled(!detailed);
  txtNumber[6].setEnabled(!detailed);
  if (detailed) cmdNumber[6].setVisible(false);
  if (remembered) remember("chkDetStineni", std::to_string(chkDetStineni.value()));
}

}  // namespace pages
