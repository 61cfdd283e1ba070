// usage_profile_import.cpp: a usage profile of another task's file (DT9) into the shown profile. The
// chosen record is read and checked before the page is touched; the form keeps its number, its used
// mark and, while a zone uses the profile, its name. The imported profile reaches the task's file when
// the page next stores the form.
#include "main/pages/favourites/profile_import.h"
#include "main/pages/profiles/frm_filebox32.h"

namespace pages {

void frmFilebox32::ImportProfileFromTask() {
  auto [chosen, imported] = favourites::ChooseProfileFromTask(runtime(), services().shell, importFileName_);
  if (!chosen) return;
  // Whatever the file gave, the page comes back on its first tab with that tab's labels and chart.
  const auto firstTab = [this] {
    SSTab1.setTab(SSTab1.tab() + 1 < SSTab1.tabs() ? SSTab1.tab() + 1 : 0);
    SSTab1.setTab(0);
  };
  if (!imported) return firstTab();
  GatherFormControls();
  const auto current = bufferAs<common::records::UsageProfileRecord>();
  imported->set_i16("Used", current.i16("Used"));
  if (chkUsed.value() == 1) imported->set_text("Name", current.text("Name"));
  setBuffer(*imported);
  ShowFormRecord(kShowOnLoad);
  firstTab();
  if (txtString.visible() && txtString.enabled()) (void)txtString.setFocus();
}

}  // namespace pages
