// windows_page_shading.cpp: the movable shading device of an opening on the windows page: its inputs
// read and set, every change kept in "LastDataBlinds", and the catalogue's two commands.
#include "common/number_text.h"
#include "main/pages/framework/number_pattern.h"
#include "main/pages/windows/frm_filebox4.h"
#include "main/pages/windows/movable_shading_controls.h"

namespace pages {

namespace {
// The light transmittance, shading factor, solar transmittance and solar reflectance fields, in
// that order. The table in wireMovableShading pairs the same indexes with their keys, so both must
// change together.
constexpr windows::MovableShadingNumbers kNumbers{33, 15, 20, 21};
}  // namespace

windows::MovableShadingInputs frmFilebox4::MovableShadingOnScreen() const {
  return windows::ReadMovableShading(*this, kNumbers, services().decimalSeparator());
}

// Filling the controls raises their Click and Change handlers, so the values shown also become the
// last used ones. That is why ClearFormControls reads the last inputs before it resets the form.
// The final call sets which inputs are enabled from the switches as they now stand.
void frmFilebox4::SetMovableShading(const windows::MovableShadingInputs& in) {
  windows::ShowMovableShading(*this, kNumbers, in, services().decimalSeparator());
  MovableShadingClicked();
}

void frmFilebox4::wireMovableShading() {
  auto& store = services().shell.store;
  // Each handler holds its own copy of this lambda, but the store only by reference, so the store
  // must outlive the page's controls.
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
      // Only the option that is now on writes its index: choosing the second stores "1".
      if (optPoloha[i].value()) keep(windows::kPositionKey, std::to_string(i));
    };
  cmbOvladani.Click += [this, keep] {
    // An empty choice (-1) leaves the last stored control mode in place.
    if (cmbOvladani.listIndex() >= 0) keep(windows::kControlKey, std::to_string(cmbOvladani.listIndex()));
  };
  const std::pair<int, std::string_view> numbers[] = {{33, windows::kLightKey},
                                                      {15, windows::kFactorKey},
                                                      {20, windows::kSolarTransmittanceKey},
                                                      {21, windows::kSolarReflectanceKey}};
  // The text is kept as typed, such as "0,085", and converted only when read back. The index and
  // key are captured by copy because the table is gone once this method returns.
  for (const auto& [i, key] : numbers) txtNumber[i].Change += [this, keep, i, key] { keep(key, txtNumber[i].text()); };
  cmdUlozitCloneni.Click += [this] { SaveMovableShadingDevice(); };
  cmdPouzitCloneni.Click += [this] { ApplyMovableShadingDevice(); };
  const auto fixed = [this] { return NumberedFixedShadingControls(chkPevnePrekazky, chkStineni, txtNumber, chkSeg); };
  cmdVlozitStandStineni.Click += [this, fixed] {
    // Index 8 is the horizontal orientation, which has no detailed obstacles.
    TakeFixedShadingSet(context_.movableShading.fixed, fixed(), Combo1.listIndex() == 8, services().decimalSeparator());
  };
  cmdDefinovatStandStineni.Click += [this, fixed] {
    SaveFixedShadingOnScreen(context_.movableShading.fixed, fixed(), services().decimalSeparator());
  };
}

void frmFilebox4::SaveMovableShadingDevice() {
  if (context_.movableShading.save) context_.movableShading.save(MovableShadingOnScreen());
}

void frmFilebox4::ApplyMovableShadingDevice() {
  if (!context_.movableShading.pick) return;
  // When the catalogue returns no device, the form stays as it was.
  if (const auto chosen = context_.movableShading.pick()) SetMovableShading(*chosen);
}

}  // namespace pages
