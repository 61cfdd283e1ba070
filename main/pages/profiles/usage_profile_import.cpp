// usage_profile_import.cpp: a usage profile of another task's file (DT9) into the shown profile. The
// chosen record is read and checked before the page is touched; the form keeps its number, its used
// mark and, while a zone uses the profile, its name. The imported profile reaches the task's file when
// the page next stores the form.
#include "main/pages/favourites/profile_import.h"
#include "main/pages/profiles/frm_filebox32.h"

namespace pages {

void frmFilebox32::ImportProfileFromTask() {
  auto imported = favourites::ChooseProfileFromTask(runtime(), services().shell);
  if (!imported) return;
  GatherFormControls();
  const auto current = bufferAs<common::records::UsageProfileRecord>();
  imported->set_i16("Used", current.i16("Used"));
  if (chkUsed.value() == 1) imported->set_text("Name", current.text("Name"));
  setBuffer(*imported);
  ShowFormRecord(kShowOnLoad);
  SSTab1.setTab(0);
  if (txtString.visible() && txtString.enabled()) (void)txtString.setFocus();
}

}  // namespace pages
