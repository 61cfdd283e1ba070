// reference_protocol_dialog.cpp: the building type and design temperatures dialog of the reference
// building protocol.
#include "main/taskwindow/reference_protocol_dialog.h"

#include "common/number_text.h"
#include "main/calculators/calculator_fields.h"
#include "main/calculators/frm_csn_te.h"
#include "main/shell/shell_state.h"
#include "main/shell/window_placement.h"
#include "common/string_table.h"
#include "main/taskwindow/form_layouts.h"

namespace taskwindow {

using common::str;

frmSelRef::frmSelRef(vbf::Runtime& rt, char decimal_separator, const shell::ShellState* shell)
    : vbf::Form(rt, "frmSelRef"), lblIntro(*this, "lblIntro"), lblTe(*this, "lblTe"), lblTim(*this, "lblTim"), lblTimNote(*this, "lblTimNote"),
      txtNumber(*this, "txtNumber", {0, 1}), imgHelpTTe(*this, "imgHelpTTe"), fraTyp(*this, "fraTyp"),
      optE1(*this, "optE1", {0, 1}, &fraTyp), cmdOK(*this, "cmdOK"), cmdZrus(*this, "cmdZrus"),
      decimal_separator_(decimal_separator), shell_(shell) {
  vbf::applyLayout(*this, kReferenceDialogLayout);
  optE1[0].setValue(true);
  cmdOK.setDefault(true);
  cmdZrus.setCancel(true);
  wire();
}

void frmSelRef::wire() {
  Load += [this] { LoadResources(); };
  cmdOK.Click += [this] { hide(); };
  cmdZrus.Click += [this] {
    optE1[0].setValue(false);
    optE1[1].setValue(false);
    hide();
  };
  // Closing through the title bar cancels like Storno: no option left selected, so nothing is written.
  CloseBoxQuery += [this](bool&) {
    optE1[0].setValue(false);
    optE1[1].setValue(false);
  };
  // A temperature takes number keys only and leaves its box as the number it reads as.
  txtNumber.wire([this](vbf::TextBox& box) {
    calculators::NumberFieldRules rules;
    rules.leave = [sep = decimal_separator_](float v) { return common::PlainNumberText(v, sep); };
    calculators::WireNumberField(runtime().host(), box, decimal_separator_, std::move(rules));
  });
  imgHelpTTe.Click += [this] { PickDesignTemperature(); };
}

void frmSelRef::PickDesignTemperature() {
  calculators::PickDesignOutdoorTemperatureInto(runtime(), decimal_separator_, txtNumber[0], shell_);
}

void frmSelRef::LoadResources() {
  setCaption(str(9066));
  lblIntro.setCaption(str(9067));
  lblTe.setCaption(str(847));
  lblTim.setCaption(str(7164));
  lblTimNote.setCaption(str(7165));
  imgHelpTTe.setCaption("...");
  imgHelpTTe.setToolTipText(str(7166));
  fraTyp.setCaption(str(9056));
  optE1[0].setCaption(str(9050));
  optE1[1].setCaption(str(9051));
  cmdOK.setCaption(str(24));
  cmdZrus.setCaption(str(25));
}

}  // namespace taskwindow
