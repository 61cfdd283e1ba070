// frm_win_mov_shad.h: frmWinMovShad, the catalogue window of movable shading devices: the names in a
// list with their count, the shown device's name, comment and nine inputs, which the user may edit
// (stored when leaving the device after "Uložit změny?", a taken name refused), delete, use
// ("Použít clonění") or leave without a choice. The pages take a device with PickMovableShadingDevice
// and store theirs with SaveMovableShadingDevice. A factor outside 0 to 1 is marked, never refused.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "main/catalogues/shading/movable_shading_catalogue.h"
#include "main/catalogues/shading/shading_catalogue_window.h"
#include "main/shell/shell_state.h"
#include "platform/forms/buttons.h"
#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/list_controls.h"
#include "platform/forms/static_controls.h"
#include "platform/forms/text_box.h"

namespace shading {

class frmWinMovShad : public ShadingCatalogueWindow {
 public:
  frmWinMovShad(vbf::Runtime& rt, shell::ShellState& state, MovableShadingCatalogue catalogue);

  vbf::CheckBox chkPouzitaClona, chkDetStineni, chkZaluzie45;
  vbf::ControlArray<vbf::Label> Label16;
  vbf::ControlArray<vbf::TextBox> txtNumber;
  vbf::Frame Frame16;
  vbf::ControlArray<vbf::OptionButton> optPoloha;
  vbf::ComboBox cmbOvladani;
  vbf::Shape Shape5;  // the thin frame around the control modes while a device is in use
  vbf::ControlArray<vbf::CommandButton> cmdNumber;  // the limit markers of the four factors

  // The shown device as its controls hold it.
  [[nodiscard]] MovableShadingDevice OnScreen() const;

 private:
  ShadingTable& table() override { return catalogue_.table(); }
  void showInputs(std::string_view name) override;
  CatalogueWrite storeShown(std::string_view old_name, const std::string& name, const std::string& comment) override;
  void setTexts();
  void applyEnabling();
  void wireNumbers();
  void leaveNumber(int i);

  std::array<bool, 4> typed_{};  // the user changed the factor since the device was shown
  // The shown device's stored position and control-mode texts, until the user chooses either.
  std::string positionText_, controlText_;

  MovableShadingCatalogue catalogue_;
};

// The catalogue window shown modally; the inputs of the device used, nullopt when there is no
// catalogue or the user left without a choice. `current`, when given: the device the window opens on,
// and afterwards the device it showed when the user left it. `even_without_catalogue`: a missing
// catalogue file still opens the window, which then says that the catalogue does not open.
[[nodiscard]] std::optional<pages::windows::MovableShadingInputs> PickMovableShadingDevice(
    vbf::Runtime& rt, shell::ShellState& state, std::string* current = nullptr, bool even_without_catalogue = false);
// The inputs stored as a new device under a name the user gives ("_kopie" appended while taken); a
// refused write says "Katalog není možné otevřít či upravovat." and stores nothing. `current`, when
// given, becomes the name stored. Without a catalogue file it does nothing, unless
// `even_without_catalogue`: then the name is asked and the refused write said.
void SaveMovableShadingDevice(vbf::Runtime& rt, shell::ShellState& state,
                              const pages::windows::MovableShadingInputs& inputs, std::string* current = nullptr,
                              bool even_without_catalogue = false);

// Both shading catalogues as the pages and the global change take them. Every user of one set of hooks
// meets the same catalogue windows: each opens on what it showed last or on what was saved last.
[[nodiscard]] pages::windows::ShadingCatalogueHooks PageShadingCatalogues(vbf::Runtime& rt, shell::ShellState& state);

}  // namespace shading
