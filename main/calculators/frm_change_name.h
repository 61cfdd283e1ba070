// frm_change_name.h: frmChangeName, the small modal window in which a type page asks for the new name
// of a type in use. It keeps the name free of reserved characters and refuses a name another type of
// the page already has; it reads and writes no file. The caller shows it and reads newName(): empty
// after "Storno" or any other way of closing it.
#pragma once

#include <string>
#include <vector>

#include "common/placement/window_placement.h"
#include "platform/forms/buttons.h"
#include "platform/forms/form.h"
#include "platform/forms/static_controls.h"
#include "platform/forms/text_box.h"

namespace calculators {

// What a type page hands over: its caption, prompt and refusal, and the names of its other types.
struct ChangeNameRequest {
  std::string caption;
  std::string prompt;
  std::string takenMessage;
  std::string currentName;
  std::vector<std::string> otherNames;
};

// The construction-type page's texts; the names are the caller's.
[[nodiscard]] ChangeNameRequest ConstructionTypeRenameRequest();

class frmChangeName : public vbf::Form {
 public:
  frmChangeName(vbf::Runtime& rt, ChangeNameRequest request);

  vbf::Label Label1;
  vbf::TextBox Text1;
  vbf::CommandButton cmdOK, cmdNavrat;

  // The trimmed name after OK; empty after "Storno" or the close box.
  [[nodiscard]] const std::string& newName() const { return newName_; }

 private:
  void onOk();

  ChangeNameRequest request_;
  std::string newName_;
};

// Places the window by the placement setting (PlaceForm), shows it modally for the request and returns
// the new name; empty when none was given.
[[nodiscard]] std::string AskNewTypeName(vbf::Runtime& rt, ChangeNameRequest request,
                                         const placement::Placement& where);

}  // namespace calculators
