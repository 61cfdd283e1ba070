// windows_page_shading.cpp: the movable shading device of an opening on the windows page: its inputs
// read and set, every change kept in "LastDataBlinds", and the catalogue's two commands.
#include "common/number_text.h"
#include "main/pages/framework/number_pattern.h"
#include "main/pages/windows/frm_filebox4.h"

namespace pages {

windows::MovableShadingInputs frmFilebox4::MovableShadingOnScreen() const {
  windows::MovableShadingInputs in;
  in.device = chkPouzitaClona.value() == 1 ? 1 : 0;
  in.detailsKnown = chkDetStineni.value() == 1 ? 1 : 0;
  in.lightTransmittance = static_cast<float>(number(33));
  in.shadingFactor = static_cast<float>(number(15));
  in.solarTransmittance = static_cast<float>(number(20));
  in.solarReflectance = static_cast<float>(number(21));
  in.position = -1;
  for (int i = 0; i < 3 && in.position < 0; ++i)
    if (optPoloha[i].value()) in.position = i;
  in.blinds45 = chkZaluzie45.value() == 1 ? 1 : 0;
  in.control = cmbOvladani.listIndex();
  return in;
}

// In the order of the catalogue's copy; every assignment runs the control's reaction.
void frmFilebox4::SetMovableShading(const windows::MovableShadingInputs& in) {
  chkPouzitaClona.setValue(in.device == 1 ? 1 : 0);
  chkDetStineni.setValue(in.detailsKnown == 1 ? 1 : 0);
  setNumber(33, in.lightTransmittance, 2);
  setNumber(15, in.shadingFactor, 2);
  if (in.position >= 0 && in.position <= 2) optPoloha[in.position].setValue(true);
  setNumber(20, in.solarTransmittance, 2);
  setNumber(21, in.solarReflectance, 2);
  chkZaluzie45.setValue(in.blinds45 == 1 ? 1 : 0);
  if (in.control >= 0 && in.control < cmbOvladani.listCount()) cmbOvladani.setListIndex(in.control);
  MovableShadingClicked();
}

void frmFilebox4::wireMovableShading() {
  auto& store = services().shell.store;
  const auto keep = [&store](std::string_view key, std::string value) {
    windows::StoreLastMovableShading(store, key, value);
  };
  chkPouzitaClona.Click += [this, keep] {
    MovableShadingClicked();
    keep(windows::kDeviceKey, std::to_string(chkPouzitaClona.value()));
  };
  chkDetStineni.Click += [this, keep] {
    MovableShadingClicked();
    keep(windows::kDetailsKey, std::to_string(chkDetStineni.value()));
  };
  chkZaluzie45.Click += [this, keep] { keep(windows::kBlindsKey, std::to_string(chkZaluzie45.value())); };
  for (int i = 0; i < 3; ++i)
    optPoloha[i].Click += [this, keep, i] {
      if (optPoloha[i].value()) keep(windows::kPositionKey, std::to_string(i));
    };
  cmbOvladani.Click += [this, keep] {
    if (cmbOvladani.listIndex() >= 0) keep(windows::kControlKey, std::to_string(cmbOvladani.listIndex()));
  };
  const std::pair<int, std::string_view> numbers[] = {{33, windows::kLightKey},
                                                      {15, windows::kFactorKey},
                                                      {20, windows::kSolarTransmittanceKey},
                                                      {21, windows::kSolarReflectanceKey}};
  for (const auto& [i, key] : numbers) txtNumber[i].Change += [this, keep, i, key] { keep(key, txtNumber[i].text()); };
  cmdUlozitCloneni.Click += [this] { SaveMovableShadingDevice(); };
  cmdPouzitCloneni.Click += [this] { ApplyMovableShadingDevice(); };
}

void frmFilebox4::SaveMovableShadingDevice() {
  if (context_.movableShading.save) context_.movableShading.save(MovableShadingOnScreen());
}

void frmFilebox4::ApplyMovableShadingDevice() {
  if (!context_.movableShading.pick) return;
  if (const auto chosen = context_.movableShading.pick()) SetMovableShading(*chosen);
}

}  // namespace pages
