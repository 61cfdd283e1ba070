// choice_dialogs.cpp: the four choice dialogs' controls, texts and result protocol.
#include "graphics/dialogs/choice_dialogs.h"

#include "graphics/dialogs/form_layouts.h"
#include "common/program_folder.h"
#include "graphics/graphics_strings.h"

namespace graphics {
namespace {

// Builds four dialogs that leave their answer as text in a hidden text box. The base constructor
// makes the buttons; each derived constructor then applies its layout, sets the box to the
// cancelled value and wires OK and Cancel to it. OK writes the chosen number and Cancel the
// cancelled value, and both merely hide the form, so the box can still be read afterwards. The
// constructors add no list entries, so the lists are filled from outside.
void ListOnly(vbf::ComboBox& box) { box.setStyle(vbf::ComboStyle::DropDownList); }

// The first entry, when there is one (an empty list keeps no selection).
void SelectFirst(vbf::ComboBox& box) {
  if (box.listCount() > 0) box.setListIndex(0);
}

// The information icon beside the note of a dialog's panel.
void NoteIcon(vbf::ImageBox& icon) { icon.setPicture(common::ToolbarPicturePath("NOTICE.bmp")); }

// The cancelled value is the starting state, so a dialog that ends without either button does not
// look like a choice.
void HiddenResult(vbf::TextBox& box) {
  box.setVisible(false);
  box.setText(kCancelledChoice);
}

}  // namespace

// The buttons are not wired here, because the result box belongs to the derived class and does not
// exist yet.
ChoiceDialog::ChoiceDialog(vbf::Runtime& rt, std::string name, const char* cancelName)
    : vbf::Form(rt, std::move(name)), shpBand(*this, "shpBand"), cmdOK(*this, "cmdOK"), cmdCancel(*this, cancelName) {
  setControlBox(false);
  shpBand.fillStyle = 0;
  shpBand.fillColor = shpBand.borderColor = vbf::Color{0x80000010};  // button shadow
  cmdOK.setDefault(true);
  cmdCancel.setCancel(true);
}

// The box is captured by reference and must live as long as the handlers; each dialog passes its
// own member. The function chosen is copied and runs at the click, so it sees the selection of
// that moment.
void ChoiceDialog::wireButtons(vbf::TextBox& result, std::function<std::string()> chosen) {
  cmdOK.setCaption(gs(143));
  cmdCancel.setCaption(gs(144));
  cmdOK.Click += [this, &result, chosen] {
    // Written before hiding, since hiding ends a modal showing and the result may be read right
    // after.
    result.setText(chosen());
    hide();
  };
  cmdCancel.Click += [this, &result] {
    result.setText(kCancelledChoice);
    hide();
  };
}

frmVyber::frmVyber(vbf::Runtime& rt)
    : ChoiceDialog(rt, "frmVyber", "cmdZrusit"), Label1(*this, "Label1"), cmbVyber(*this, "cmbVyber"),
      txtRec(*this, "txtRec") {
  vbf::applyLayout(*this, kVyberLayout);
  ListOnly(cmbVyber);
  HiddenResult(txtRec);
  setCaption(gs(145));
  Label1.setCaption(gs(146));
  // The result is the zero-based list index: the first entry gives "0".
  wireButtons(txtRec, [this] { return std::to_string(cmbVyber.listIndex()); });
  // Left to activation because the list is still empty in the constructor.
  Activate += [this] { SelectFirst(cmbVyber); };
}

frmZona::frmZona(vbf::Runtime& rt)
    : ChoiceDialog(rt, "frmZona", "cmdZrusit"), SSPanel2(*this, "SSPanel2"), SSPanel1(*this, "SSPanel1"),
      SSPanel3(*this, "SSPanel3"), Image1(*this, "Image1", &SSPanel3), Label1(*this, "Label1", &SSPanel3),
      Label3(*this, "Label3", &SSPanel3),
      cmbZona(*this, "cmbZona"), txtZona(*this, "txtZona") {
  vbf::applyLayout(*this, kZonaLayout);
  NoteIcon(Image1);
  ListOnly(cmbZona);
  HiddenResult(txtZona);
  setCaption(gs(147));
  SSPanel2.setCaption(gs(148));
  Label1.setCaption(gs(149));
  Label3.setCaption(gs(151));
  // Counted from one, unlike frmVyber: the first entry gives "1".
  wireButtons(txtZona, [this] { return std::to_string(cmbZona.listIndex() + 1); });
}

frmVyberBod::frmVyberBod(vbf::Runtime& rt)
    : ChoiceDialog(rt, "frmVyberBod", "cmdNavrat"), Label1(*this, "Label1"), Combo1(*this, "Combo1"),
      txtCombo1(*this, "txtCombo1") {
  vbf::applyLayout(*this, kVyberBodLayout);
  ListOnly(Combo1);
  HiddenResult(txtCombo1);
  setCaption(gs(179));
  Label1.setCaption(gs(180));
  // Sets the cancelled value again at each load, so an earlier answer does not remain in the box.
  Load += [this] { txtCombo1.setText(kCancelledChoice); };
  wireButtons(txtCombo1, [this] { return std::to_string(Combo1.listIndex()); });
}

frmTeplota::frmTeplota(vbf::Runtime& rt)
    : ChoiceDialog(rt, "frmTeplota", "cmdZrusit"), SSPanel2(*this, "SSPanel2"), SSPanel1(*this, "SSPanel1"),
      SSPanel3(*this, "SSPanel3"), Image1(*this, "Image1", &SSPanel3), Label1(*this, "Label1", &SSPanel3),
      Frame1(*this, "Frame1"),
      Frame2(*this, "Frame2", &SSPanel3), optTyp(*this, "optTyp", {0, 1}, &Frame1),
      optJedn(*this, "optJedn", {0, 1}, &Frame2), Label2(*this, "Label2", {1}, &Frame1),
      cmbMesic(*this, "cmbMesic", &Frame1), txtZona(*this, "txtZona") {
  vbf::applyLayout(*this, kTeplotaLayout);
  NoteIcon(Image1);
  ListOnly(cmbMesic);
  HiddenResult(txtZona);
  setCaption(gs(135));
  SSPanel2.setCaption(gs(136));
  Label1.setCaption(gs(137));
  Frame1.setCaption(gs(138));
  optTyp[0].setCaption(gs(139));
  optTyp[1].setCaption(gs(140));
  Label2[1].setCaption(gs(142));
  Frame2.setCaption(gs(178));
  optJedn[0].setCaption("GJ");
  optJedn[1].setCaption("MWh");
  optTyp[0].setValue(true);
  optJedn[0].setValue(true);
  // Matches optTyp[0] selected above. The Click handlers are attached only below, so TypeChosen
  // has not run and the month must be disabled by hand.
  Label2[1].setEnabled(false);
  cmbMesic.setEnabled(false);
  optTyp.wire([this](vbf::OptionButton& b) { b.Click += [this] { TypeChosen(); }; });
  // "0" stands for the first type, whatever the month list shows; otherwise the month counts from
  // one, so index 11 gives "12". The unit chosen in optJedn is not part of this text.
  wireButtons(txtZona, [this] { return optTyp[0].value() ? std::string("0") : std::to_string(cmbMesic.listIndex() + 1); });
  Activate += [this] { SelectFirst(cmbMesic); };
}

// Serves both buttons of the group, so it reads the state of optTyp[0] instead of asking which one
// was clicked.
void frmTeplota::TypeChosen() {
  const bool month = !optTyp[0].value();
  Label2[1].setEnabled(month);
  cmbMesic.setEnabled(month);
}

}  // namespace graphics
