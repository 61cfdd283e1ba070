/*
 * Works out a design outdoor temperature from a chosen district and an optional altitude, and
 * returns it as text. The list, the altitude field and the two option buttons all lead to
 * update(), which stores the result in te_ and shows it on the panel. OK copies te_ into the
 * hidden txtTe, which serves as the return channel and holds "-100" until then. The Pick functions
 * show the window modally and read that field before unloading it.
 */
#include "main/calculators/frm_csn_te.h"

#include "common/placement/window_placement.h"
#include "common/number_field_box.h"
#include "common/number_text.h"
#include "main/calculators/calculator_fields.h"
#include "main/calculators/design_temperature.h"
#include "main/shell/shell_state.h"
#include "main/shell/window_placement.h"
#include "main/calculators/form_layouts.h"
#include "platform/forms/form_layout.h"
#include "platform/forms/keys.h"
#include "platform/forms/runtime.h"
#include "platform/host/host.h"
#include "platform/text/decimal_text.h"

namespace calculators {
namespace {

// Modes of update(): the first takes the altitude from the district table and writes it to the
// field, the second reads what the field holds.
constexpr int kDistrictChosen = 1;
constexpr int kRecompute = 2;
// Character code that KeyPress receives for Ctrl+V.
constexpr int kCtrlV = 22;
// Zero-based position in kDistricts, so the third entry is preselected.
constexpr int kFirstDistrict = 2;  // Benešov
// Has to equal kCancelledResult, with which the Pick functions recognise a cancelled choice.
constexpr const char* kCancelled = "-100";

std::string withSeparator(std::string text, char separator) {
  for (char& c : text)
    if (c == '.') c = separator;
  return text;
}

}  // namespace

frmCSNTe::frmCSNTe(vbf::Runtime& rt, char separator)
    : vbf::Form(rt, "frmCSNTe"), Frame1(*this, "Frame1"), Frame2(*this, "Frame2"), cmbOkres(*this, "cmbOkres", &Frame1),
      optVyska(*this, "optVyska", {0, 1}, &Frame2), Label2(*this, "Label2", {0, 1}, &Frame2),
      txtVNM(*this, "txtVNM", &Frame2), SSPanel1(*this, "SSPanel1"), Shape5(*this, "Shape5", &Frame1),
      txtTe(*this, "txtTe"), cmdOK(*this, "cmdOK"), cmdZrusit(*this, "cmdZrusit"), separator_(separator) {
  vbf::applyLayout(*this, kDesignTemperatureLayout);
  // A pure drop-down list takes no free text, so the choice always comes from the table.
  cmbOkres.setStyle(vbf::ComboStyle::DropDownList);
  txtTe.setVisible(false);
  txtTe.setText(kCancelled);  // closed other than by its buttons: no temperature
  setCaption("Nápověda pro parametry exteriéru");
  Frame1.setCaption("Okres, město (tab.H2 ČSN 730540-3 a tab.A1 STN 730540-3):");
  Frame2.setCaption("Nadmořská výška:");
  Label2[0].setCaption("Nadmořská výška:");
  Label2[1].setCaption("m n.m.");
  optVyska[0].setCaption("zohlednit");
  optVyska[1].setCaption("neuvažovat");
  cmdOK.setCaption("Použít");
  cmdZrusit.setCaption("Storno");
  cmdOK.setDefault(true);
  cmdZrusit.setCancel(true);
  Load += [this] { onLoad(); };
  cmbOkres.Click += [this] { update(kDistrictChosen); };
  for (int i = 0; i < 2; ++i)
    optVyska[i].Click += [this] {
      // Button 0 decides whether altitude counts; the field and its labels are enabled to match
      // before the result is recomputed.
      const bool on = optVyska[0].value();
      txtVNM.setEnabled(on);
      Label2[0].setEnabled(on);
      Label2[1].setEnabled(on);
      update(kRecompute);
    };
  wireAltitude();
  cmdOK.Click += [this] {
    // The result has no decimals, although the panel shows one; callers therefore receive whole
    // degrees.
    txtTe.setText(withSeparator(platform::text::fixed_decimal(te_, 0), separator_));
    hide();
  };
  cmdZrusit.Click += [this] {
    txtTe.setText(kCancelled);
    hide();
  };
}

void frmCSNTe::onLoad() {
  Shape5.setHeight(placement::FrameShapeHeight(runtime().host().screen().dpi));
  setMousePointer(vbf::kHourglassPointer);
  optVyska[0].setValue(true);
  // Items are added in table order because update() uses the list index directly as an index into
  // kDistricts.
  for (const District& d : kDistricts) cmbOkres.addItem(d.name);
  cmbOkres.setListIndex(kFirstDistrict);
  setMousePointer(0);
}

// Keeps the altitude field numeric. Both paste shortcuts are refused with a beep, typed keys pass
// the numeric filter, a second separator is removed on key release, and leaving the field rewrites
// the text as a plain number.
void frmCSNTe::wireAltitude() {
  vbf::Host& host = runtime().host();
  txtVNM.GotFocus += [this] {
    txtVNM.setSelStart(0);
    txtVNM.setSelLength(static_cast<int>(txtVNM.text().size()));
  };
  txtVNM.KeyDown += [&host](int& code, int shift) {
    if (code == vbf::key::Insert && (shift & vbf::key::ShiftMask)) {
      host.beep();
      code = 0;
    }
  };
  txtVNM.KeyPress += [this, &host](int& key) {
    if (key == kCtrlV) {
      host.beep();
      key = 0;
      return;
    }
    common::WithFieldState(txtVNM,
                           [&](common::NumberFieldState& s) { common::FilterNumericKey(host, s, key, separator_); });
  };
  txtVNM.KeyUp += [this](int&, int) {
    common::NumberFieldState s{txtVNM.text(), txtVNM.selStart(), txtVNM.selLength()};
    common::RemoveSecondSeparator(s, separator_);
    if (s.text != txtVNM.text()) {
      txtVNM.setText(s.text);
      // Replacing the text can move the caret, so the position worked out by RemoveSecondSeparator
      // is put back.
      txtVNM.setSelStart(s.sel_start);
    }
  };
  txtVNM.Change += [this] {
    // Cleared first, so no outdated temperature stays on the panel if update() returns early.
    SSPanel1.setCaption("");
    update(kRecompute);
  };
  txtVNM.LostFocus += [this] {
    txtVNM.setText(common::PlainNumberText(common::TextToNumber(txtVNM.text(), separator_), separator_));
  };
}

// Recomputes te_ and the panel. Nothing happens while no district is selected, so it may run
// before the list is filled.
void frmCSNTe::update(int mode) {
  const int index = cmbOkres.listIndex();
  if (index < 0 || index >= static_cast<int>(kDistricts.size())) return;
  const District& district = kDistricts[static_cast<std::size_t>(index)];
  float altitude = 0;
  if (mode == kDistrictChosen) {
    altitude = static_cast<float>(district.altitude);
    // Writing the field can raise Change and so a nested recompute; the outer call still finishes
    // with the table's altitude, which it took beforehand.
    txtVNM.setText(std::to_string(district.altitude));
  } else {
    altitude = common::TextToNumber(txtVNM.text(), separator_);
  }
  te_ = DesignTemperature(district, altitude, optVyska[0].value());
  SSPanel1.setCaption("Te = " + withSeparator(platform::text::fixed_decimal(te_, 1), separator_) + " °C");
}

std::string PickDesignOutdoorTemperature(vbf::Runtime& rt, char separator, const shell::ShellState* state) {
  rt.setMousePointer(vbf::kHourglassPointer);
  frmCSNTe table(rt, separator);
  table.load();
  // Without a state the window keeps its default position.
  if (state != nullptr) shell::PlaceForm(table, state->placement());
  rt.setMousePointer(0);
  table.show(true);
  // A window closed by other means may already be unloaded, so its field is not read and the
  // choice counts as cancelled.
  if (!table.loaded()) return kCancelledResult;
  std::string te = table.txtTe.text();
  (void)table.unload();
  return te;
}

// After a cancel the target keeps its text; the focus returns to it in both cases.
void PickDesignOutdoorTemperatureInto(vbf::Runtime& rt, char separator, vbf::TextBox& target,
                                      const shell::ShellState* state) {
  std::string te = PickDesignOutdoorTemperature(rt, separator, state);
  if (te != kCancelledResult) {
    common::FixDecimalSeparator(te, separator);
    target.setText(te);
  }
  (void)target.setFocus();
}

}  // namespace calculators
