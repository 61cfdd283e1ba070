/*
 * Builds the dialog for one solar collector and leaves the answer in its own controls. The
 * constructor does nearly all the work: it applies the layout, fills the texts and lists, wires
 * four number fields from one table and draws the picture. After that, control returns through the
 * two buttons, which record the outcome in the hidden chkPouzit and hide the form, so the caller
 * can still read the fields. ApplyTypeSwitch swaps the collector type and the efficiency as the
 * active input.
 */
#include "main/pages/servicedialogs/frm_sol_kol.h"

#include <algorithm>

#include "common/number_text.h"
#include "common/placement/window_placement.h"
#include "common/string_table.h"
#include "main/calculators/calculator_fields.h"
#include "main/dialogs/field_help.h"
#include "main/pages/servicedialogs/form_layouts.h"
#include "main/pages/servicedialogs/storage_fields.h"
#include "main/shell/shell_state.h"
#include "platform/forms/control_helpers.h"
#include "platform/forms/form_layout.h"
#include "platform/forms/runtime.h"

namespace servicedialogs {
namespace {

using common::str;

// The difference, 135 twips, is the width of a limit marker in the layout. A field at 4440
// narrowed to 741 ends at 5181, exactly where its marker starts.
constexpr vbf::Twips kNormalWidth = 876, kMarkedWidth = 741;

// One number field. Row i serves Label1[i], txtNumber[i] and cmdNumber[i] alike, so the rows of
// kFields must stay in the order of those arrays.
struct CollectorField {
  int label;
  const char* start;
  // This bound changes the value, while lower and high are only handed on as limits with their
  // phrase. A tilt of 120 becomes 90; an area of 5000 stays 5000 although its usual top is 1000.
  float upper;        // forced on leaving (0: none)
  float lower, high;  // usual limits
  int phrase;
  int tag;
};
constexpr CollectorField kFields[] = {{18760, "", 0, 0.1f, 1000, 8304, 226},
                                      {18763, "50", 100, 0, 100, 8305, 227},
                                      {18765, "45", 90, 0, 90, 8306, 228},
                                      {18766, "1", 1, 0, 1, 8307, 229}};

// The fixed illustration: the sun above a tilted collector that feeds a tank.
void DrawIllustration(vbf::PictureBox& picture) {
  namespace draw = platform::draw;
  draw::Canvas& c = picture.canvas();
  c.setBackColor(draw::rgb(255, 255, 255));
  c.cls();
  // The drawing uses its own 300 by 300 units, so the coordinates below don't depend on the size
  // of the picture box.
  c.scale(0, 0, 300, 300);
  const draw::Color sun = draw::rgb(240, 180, 0), black = draw::rgb(0, 0, 0), hot = draw::rgb(200, 40, 40);
  c.circle(60, 60, 25, sun);
  for (int k = 0; k < 4; ++k) c.line(90 + 10 * k, 80 + 15 * k, 120 + 10 * k, 125 + 15 * k, sun);
  c.line(60, 240, 180, 120, black);
  c.line(180, 120, 200, 135, black);
  c.line(200, 135, 80, 255, black);
  c.line(80, 255, 60, 240, black);
  c.box(220, 160, 280, 280, black);
  c.line(190, 128, 250, 128, hot);
  c.line(250, 128, 250, 160, hot);
}

}  // namespace

frmSolKol::frmSolKol(vbf::Runtime& rt, char separator, shell::ShellState* shell)
    : vbf::Form(rt, "frmSolKol"), Frame1(*this, "Frame1"), txtNumber(*this, "txtNumber", {0, 1, 2, 3}, &Frame1),
      cmdNumber(*this, "cmdNumber", {0, 1, 2, 3}, &Frame1), Label1(*this, "Label1", {0, 1, 2, 3, 4, 5}, &Frame1),
      lblUnit(*this, "lblUnit", {0, 1, 2}, &Frame1), cmbOrientace(*this, "cmbOrientace", &Frame1),
      cmbTypKolektoru(*this, "cmbTypKolektoru", &Frame1), chkTypVypKol(*this, "chkTypVypKol", &Frame1),
      chkPouzit(*this, "chkPouzit"), Shape5(*this, "Shape5", &Frame1), Shape6(*this, "Shape6", &Frame1), Picture1(*this, "Picture1"),
      cmdOK(*this, "cmdOK"), cmdStorno(*this, "cmdStorno"), separator_(separator) {
  vbf::applyLayout(*this, kCollectorDialogLayout);
  dialogs::WireDialogFieldHelp(*this, shell);  // F1 anywhere: the focused field's help
  setCaption(str(18762));
  setControlBox(false);  // left only through its two buttons
  Frame1.setCaption(str(18762));
  // Has to follow applyLayout, because it replaces the designed height of 339 with one suited to
  // the screen's resolution.
  for (vbf::Shape* frame : {&Shape5, &Shape6}) frame->setHeight(placement::FrameShapeHeight(rt.host().screen().dpi));
  // Never shown: it only carries the outcome to the caller.
  chkPouzit.setVisible(false);
  const char* units[] = {"m2", "%", "°"};
  for (int i = 0; i < 3; ++i) lblUnit[i].setCaption(units[i]);
  Label1[4].setCaption(str(18764));
  Label1[5].setCaption(str(18761));
  for (int item : {1306, 946, 1308, 947, 1310, 949, 1312, 948, 1314}) cmbOrientace.addItem(str(item));
  for (int item : {9215, 9216, 9217, 9219, 9828}) cmbTypKolektoru.addItem(str(item));
  vbf::SetComboDropDownRows(cmbOrientace, 10);
  vbf::SetComboDropDownRows(cmbTypKolektoru, 20);
  cmbOrientace.setListIndex(0);
  cmbTypKolektoru.setListIndex(0);
  cmbOrientace.setTag("225");
  cmbTypKolektoru.setTag("335");
  chkTypVypKol.setCaption(str(9218));
  chkTypVypKol.setTag("334");
  cmdOK.setCaption("Použít panel v zóně");
  // The area starts empty, so there is nothing to accept yet; the Change handler below takes over
  // from here.
  cmdOK.setEnabled(false);
  cmdStorno.setCaption(str(25));
  for (int i = 0; i < 4; ++i) {
    const CollectorField& f = kFields[i];
    Label1[i].setCaption(str(f.label));
    txtNumber[i].setText(f.start);
    txtNumber[i].setTag(std::to_string(f.tag));
    StorageFieldRules rules;
    // The row is captured by value. Negative input becomes 0, then a positive upper bound caps it:
    // an efficiency of 130 ends as 100, a shading factor of 1.5 as 1.
    rules.correct = [f](float v) {
      v = std::max(v, 0.0f);
      return f.upper > 0 ? std::min(v, f.upper) : v;
    };
    rules.pattern = "###0.0#";
    rules.swallowEnter = false;
    rules.limits = pages::FieldLimits{f.lower, f.high, str(f.phrase)};
    WireStorageField(*this, txtNumber[i], &cmdNumber[i], separator_, shell, std::move(rules), kNormalWidth,
                     kMarkedWidth);
  }
  // Only the area decides whether the panel can be used; the other three fields have starting
  // values.
  txtNumber[0].Change += [this] {
    cmdOK.setEnabled(common::TextToNumber(txtNumber[0].text(), separator_) > 0);
  };
  // The window starts by the efficiency: the type row disabled (the switch's rule is not run at load).
  Label1[5].setEnabled(false);
  cmbTypKolektoru.setEnabled(false);
  Shape5.setVisible(false);
  chkTypVypKol.Click += [this] { ApplyTypeSwitch(); };
  // The outcome is set before hiding, so it is in place when the caller's modal show ends. Hiding
  // rather than unloading keeps the values readable.
  cmdOK.Click += [this] {
    chkPouzit.setValue(1);
    hide();
  };
  cmdStorno.Click += [this] {
    chkPouzit.setValue(0);
    hide();
  };
  DrawIllustration(Picture1);
  // Without a shell there is nowhere to keep the window's place, so this step is skipped.
  if (shell != nullptr) calculators::RememberPosition(*this, "frmSolKol", shell);
}

// Keeps exactly one of the two rows enabled, the type or the efficiency. The efficiency text isn't
// cleared, so it is still there when the switch is turned back.
void frmSolKol::ApplyTypeSwitch() {
  const bool by_type = chkTypVypKol.value() == 1;
  Label1[5].setEnabled(by_type);
  cmbTypKolektoru.setEnabled(by_type);
  Shape5.setVisible(by_type);
  Label1[1].setEnabled(!by_type);
  lblUnit[1].setEnabled(!by_type);
  txtNumber[1].setEnabled(!by_type);
  // A limit marker makes no sense beside a disabled field, so it goes and the box takes back the
  // 135 twips the marker occupied.
  if (by_type) {
    cmdNumber[1].setVisible(false);
    txtNumber[1].setWidth(kNormalWidth);
  }
}

}  // namespace servicedialogs
