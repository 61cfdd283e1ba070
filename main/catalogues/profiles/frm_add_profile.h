// frm_add_profile.h: frmAddProfile, the modal dialog in which the user names an own usage profile
// about to be added to the catalogue: a category (chosen from the own-profile categories or typed),
// a name and a short comment. OK makes sure the profile's file "UP_<category>_<name>.csv" does not
// exist yet and can be made in the catalogue folder; the caller then reads the trimmed texts of
// Combo1, Text1 and Text2 (an empty category: cancelled) and writes the profile itself.
#pragma once

#include <string>
#include <vector>

#include "main/shell/user_settings.h"
#include "platform/forms/buttons.h"
#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/list_controls.h"
#include "platform/forms/static_controls.h"
#include "platform/forms/text_box.h"

namespace profiles {

class frmAddProfile : public vbf::Form {
 public:
  // `categories`: the own-profile tree's nodes with children, in node order.
  frmAddProfile(vbf::Runtime& rt, shell::SettingsStore& store, std::string folder, std::vector<std::string> categories);

  vbf::Label Label1;
  vbf::ControlArray<vbf::Label> Label2;
  vbf::ComboBox Combo1;
  vbf::Shape Shape1;  // the rectangle drawn around the category box
  vbf::TextBox Text1, Text2;
  vbf::CommandButton cmdOK, cmdZrusit;

 private:
  void onLoad();
  void onOK();
  void cancel();
  void wireFields();
  // True when the profile's file could be made (and was removed again); warns otherwise.
  bool profileFileIsFree();

  shell::SettingsStore& store_;
  std::string folder_;
  std::vector<std::string> categories_;
};

}  // namespace profiles
