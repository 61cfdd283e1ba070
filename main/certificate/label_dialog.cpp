// label_dialog.cpp: the envelope label's dialog: texts, the number boxes and the variant browser.
#include "main/certificate/label_dialog.h"

#include <filesystem>

#include "common/number_field_box.h"
#include "common/number_text.h"
#include "common/string_table.h"
#include "common/task_files.h"
#include "main/calculators/calculator_fields.h"
#include "main/certificate/form_layouts.h"
#include "platform/forms/control_helpers.h"
#include "platform/forms/runtime.h"
#include "platform/host/host.h"

namespace certificate {

using common::str;

namespace {

// Runs the dialog that collects the building type, two temperatures and an optional variant task.
// The constructor creates the controls, applies the layout, sets the texts and then connects the
// handlers; the values stay in the controls, where the caller reads them after the dialog is
// hidden. Number boxes are filtered while typing and rewritten on leaving, and a variant picked in
// the browser is kept if HasResults finds a results file with content, which it looks up through
// VariantBase.
std::string Trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The variant's results exist and are not empty.
bool HasResults(const std::string& task_path) {
  const auto results = common::FindTaskFile(VariantBase(task_path), common::TaskFile::kResults);
  std::error_code error;
  // With no results file the size counts as 0. When the size cannot be read, file_size returns a
  // huge number instead of throwing, so the error has to be tested before the size means anything.
  const auto size = results ? std::filesystem::file_size(*results, error) : 0;
  return results && !error && size > 0;
}

}  // namespace

std::string VariantBase(const std::string& task_path) {
  const std::string path = Trimmed(task_path);
  // Cuts the last three characters and keeps the dot: " dum.kux " is trimmed to "dum.kux" and
  // gives "dum.". A path of three characters or fewer gives an empty base.
  return path.size() > 3 ? path.substr(0, path.size() - 3) : std::string();
}

frmSelReg2PDF::frmSelReg2PDF(vbf::Runtime& rt, char decimal_separator)
    : vbf::Form(rt, "frmSelReg2PDF"), Label1(*this, "Label1", {0, 1, 2, 4}), SSFrame1(*this, "SSFrame1"),
      optE1(*this, "optE1", {0, 1}, &SSFrame1), Label4(*this, "Label4", {2, 5, 6}),
      txtNumber(*this, "txtNumber", {0, 1}), Label5(*this, "Label5", {2, 5}), imgHelpTTe(*this, "imgHelpTTe"),
      Frame3(*this, "Frame3"), Label9(*this, "Label9", &Frame3), Text1(*this, "Text1", &Frame3),
      cmdCesta(*this, "cmdCesta", &Frame3), cmdOK(*this, "cmdOK"), cmdZrus(*this, "cmdZrus"),
      decimal_separator_(decimal_separator) {
  vbf::applyLayout(*this, kLabelDialogLayout);
  // One type has to be chosen from the start, because cancelled() reads two cleared options as a
  // cancelled dialog.
  optE1[0].setValue(true);
  cmdOK.setDefault(true);
  cmdZrus.setCancel(true);
  vbf::SetFlatBorder(cmdCesta);
  SetDialogTexts();
  wire();
}

void frmSelReg2PDF::wire() {
  // Hides without unloading, so the caller can still read the controls.
  cmdOK.Click += [this] { hide(); };
  cmdZrus.Click += [this] {
    optE1[0].setValue(false);
    optE1[1].setValue(false);
    hide();
  };
  cmdCesta.Click += [this] { BrowseVariant(); };
  // The temperatures take numbers only and leave their box as the number they read as.
  txtNumber.wire([this](vbf::TextBox& box) {
    calculators::SelectAllOnFocus(box);
    box.KeyPress += [this, &box](int& key) {
      common::WithFieldState(box, [&](common::NumberFieldState& s) {
        common::FilterNumericKey(runtime().host(), s, key, decimal_separator_);
      });
    };
    box.KeyUp += [this, &box](int&, int) {
      common::NumberFieldState state{box.text(), box.selStart(), box.selLength()};
      // Works on the text as it stands after the key, and so also sees what did not pass through
      // KeyPress as single characters.
      common::RemoveSecondSeparator(state, decimal_separator_);
      // Without a change the box is left alone, which keeps the caret and the selection where the
      // user has them.
      if (state.text == box.text()) return;
      box.setText(state.text);
      box.setSelStart(state.sel_start);
    };
    box.LostFocus += [this, &box] {
      box.setText(common::PlainNumberText(common::TextToNumber(box.text(), decimal_separator_), decimal_separator_));
    };
  });
  // A comma would end the path inside the data the variant is named in.
  calculators::SelectAllOnFocus(Text1);
  Text1.KeyPress += [this](int& key) {
    if (key != ',') return;
    key = 0;
    runtime().host().beep();
  };
  // KeyPress stops a typed comma; this catches one that came in another way, such as by pasting.
  // The text is cut at the first comma: "a,b.kux" becomes "a".
  Text1.LostFocus += [this] {
    const std::string text = Text1.text();
    const auto comma = text.find(',');
    if (comma == std::string::npos) return;
    runtime().host().beep();
    runtime().host().msgBox("Jméno nesmí obsahovat čárku!", vbf::MsgButtons::OK, vbf::MsgIcon::Information, "Informace");
    Text1.setText(text.substr(0, comma));
  };
}

void frmSelReg2PDF::BrowseVariant() {
  vbf::FileDialogSpec spec;
  spec.title = "Nalezení doporučené varianty";
  spec.filter = "úlohy (*.kux)|*.kux";
  spec.flags = 12;
  spec.initDir = browse_folder;
  const auto chosen = runtime().host().fileDialog(spec);
  // Cancelling the file dialog leaves the earlier variant in the box.
  if (!chosen) return;
  // The path is shown before it is checked, so it stands in the box behind the message. If the
  // check fails the box is emptied, and the earlier variant is not brought back.
  Text1.setText(*chosen);
  if (HasResults(*chosen)) return;
  runtime().host().msgBox("Vybraná úloha neobsahuje výsledky výpočtu.\r\n"
                          "Proveďte nejprve výpočet této úlohy, nebo vyberte úlohu jinou.",
                          vbf::MsgButtons::OK, vbf::MsgIcon::Critical, "Upozornění");
  Text1.setText("");
}

void frmSelReg2PDF::SetDialogTexts() {
  setCaption("Doplňující údaje pro energetický štítek obálky budovy podle ČSN 730540-2:2011");
  Label1[0].setCaption("Energetický štítek obálky budovy podle ČSN 730540-2:2011 se vygeneruje ve formátu PDF.");
  // The label opens in the desktop's default PDF viewer, whichever it is.
  Label1[1].setCaption("Štítek se po vytvoření otevře ve výchozím prohlížeči souborů PDF. Není-li žádný nainstalován, "
                       "zůstane uložen ve složce úlohy.");
  Label1[2].setCaption("Vygenerovaný štítek bude možné upravovat jen v některých textových polích. Číselné hodnoty "
                       "není možné měnit, protože dokument PDF nelze aktualizovat tak, aby zohlednil změněné hodnoty.");
  Label1[4].setCaption("Zvolte prosím nejprve typ hodnocené budovy, zadejte návrhovou venkovní teplotu a převažující "
                       "návrhovou vnitřní teplotu a poté dovyplňte ve formuláři prázdné položky.");
  // Captions given by number come from the common string table; the others are written out here.
  SSFrame1.setCaption(str(9056));
  optE1[0].setCaption(str(9050));
  optE1[1].setCaption(str(9051));
  Label4[2].setCaption(str(847));
  Label4[5].setCaption(str(7164));
  Label4[6].setCaption(str(7165));
  Label5[2].setCaption("C");
  Label5[5].setCaption("C");
  imgHelpTTe.setCaption("...");
  imgHelpTTe.setToolTipText(str(7166));
  Frame3.setCaption("Úloha obsahující doporučení pro snížení energetické náročnosti:");
  Label9.setCaption("Jako doporučenou variantu použít úlohu:");
  cmdCesta.setCaption(str(642) + "...");
  cmdOK.setCaption(str(24));
  cmdZrus.setCaption(str(25));
}

}  // namespace certificate
