// frm_info_mes_hodnoty.h: frmInfoMesHodnoty, twelve monthly values of a zone on each of three tabs,
// for information only, with a note on each tab on how the values follow from the zone's sub-zones.
// The opener writes the values (txtTe(12 t + m - 1): month m of tab t) and the tabs' captions; nothing
// is read back. "Zavřít" (also Enter and Esc) unloads it, and unloading remembers its place.
#pragma once

#include "platform/forms/buttons.h"
#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/static_controls.h"
#include "platform/forms/tab_control.h"
#include "platform/forms/text_box.h"
#include "platform/settings/settings_store.h"

namespace zonedialogs {

class frmInfoMesHodnoty : public vbf::Form {
 public:
  // `positions`: where the window's place is remembered when it closes (none in tests).
  explicit frmInfoMesHodnoty(vbf::Runtime& rt, platform::settings::SettingsStore* positions = nullptr);

  vbf::Label lblNadpis;
  vbf::TabControl SSTab1;
  vbf::ControlArray<vbf::Frame> Frame3;
  vbf::ControlArray<vbf::Label> lblPoznamka;  // the note of each tab
  vbf::ControlArray<vbf::Label> lblMesic, lblJednotka;
  vbf::ControlArray<vbf::TextBox> txtTe;
  vbf::CommandButton cmdZrusit;
};

}  // namespace zonedialogs
