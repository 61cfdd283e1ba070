/*
 * Builds the dialog that warns of a task's lock file and turns the user's answer into a yes or no
 * for the commands. PassStaleLock looks for the lock and, only when one exists, calls
 * AskToOpenDespiteLock, which runs frmDeleteOPN modally and reads the choice list afterwards. The
 * lock is deleted only after a yes, so a false result leaves the disk as it was.
 */
#include "main/taskstore/frm_delete_opn.h"

#include "common/file_name_lookup.h"
#include "common/file_paths.h"
#include "common/string_table.h"
#include "main/taskstore/form_layouts.h"
#include "main/taskstore/task_naming.h"
#include "platform/forms/runtime.h"
#include "platform/host/host.h"

namespace taskstore {
namespace {

// The explanation, top to bottom (the string table holds only the caption and the two choices).
constexpr std::string_view kExplanation[7] = {
    "Program detekoval pro vybranou úlohu výskyt kontrolního dočasného souboru s příponou OPN.",
    "Tato situace může nastat ve 2 případech:",
    "a) úloha je právě otevřená (pravděpodobně na jiném počítačí v síti)",
    "b) při předchozí práci s úlohou došlo k pádu aplikace a úloha nebyla standardně uzavřena.",
    "Jde-li o případ a), s úlohou se prosím dále nepokoušejte pracovat a vyčkejte, až bude na jiném počítači "
    "uzavřena.",
    "Pokud jste si ZCELA JISTÍ, že jde o případ b), můžete níže zvolit příslušnou možnost a úlohu otevřít.",
    "Další možný postup:",
};

}  // namespace

frmDeleteOPN::frmDeleteOPN(vbf::Runtime& rt)
    : vbf::Form(rt, "frmDeleteOPN"),
      lblText0(*this, "lblText0"),
      lblText1(*this, "lblText1"),
      lblText2(*this, "lblText2"),
      lblText3(*this, "lblText3"),
      lblText4(*this, "lblText4"),
      lblText5(*this, "lblText5"),
      lblText6(*this, "lblText6"),
      Shape5(*this, "Shape5"),
      cmbVolba(*this, "cmbVolba"),
      cmdOK(*this, "cmdOK") {
  vbf::applyLayout(*this, kDeleteLockLayout);
  // Must follow applyLayout: the table gives the frame a fixed height, which this one, worked out
  // from the screen's dpi, replaces.
  Shape5.setHeight(placement::FrameShapeHeight(rt.host().screen().dpi));
  setCaption(common::str(19036));
  vbf::Label* labels[] = {&lblText0, &lblText1, &lblText2, &lblText3, &lblText4, &lblText5, &lblText6};
  for (int i = 0; i < 7; ++i) labels[i]->setCaption(kExplanation[i]);
  // A drop-down list takes no typed text, so the answer is one of the two entries below, and their
  // order gives the index that AskToOpenDespiteLock tests.
  cmbVolba.setStyle(vbf::ComboStyle::DropDownList);
  cmbVolba.addItem(common::str(19044));
  cmbVolba.addItem(common::str(19045));
  cmbVolba.setListIndex(0);
  cmdOK.setCaption(common::str(24));
  cmdOK.setDefault(true);
  // Hiding ends the modal show but keeps the form loaded, so the caller can still read the list
  // index.
  cmdOK.Click += [this] { hide(); };
}

bool AskToOpenDespiteLock(vbf::Runtime& rt, const placement::Placement* where) {
  rt.host().beep();
  frmDeleteOPN dialog(rt);
  dialog.load();
  if (where != nullptr) placement::PlaceForm(dialog, *where);
  dialog.show(true);
  // A form that is no longer loaded has no answer to read; it counts as 0, the same as leaving the
  // task alone.
  const int choice = dialog.loaded() ? dialog.cmbVolba.listIndex() : 0;
  if (dialog.loaded()) dialog.unload();
  return choice > 0;
}

bool PassStaleLock(vbf::Runtime& rt, const std::string& task_path, const placement::Placement* where) {
  // The lookup yields the name as it stands on disk, which may differ in letter case from the
  // built one, and that found name is the one deleted.
  const auto lock = common::FindFileIgnoringCase(LockFilePath(task_path));
  if (!lock) return true;
  if (!AskToOpenDespiteLock(rt, where)) return false;
  common::DeleteFileIfExists(*lock);  // a lock that vanished meanwhile is no error
  return true;
}

}  // namespace taskstore
