/*
 * Provides the file chooser and the warning for a repeated import, each wrapped in a function that
 * loads, places and shows the form modally and returns a plain value. The two forms answer
 * differently. frmReImportZorodor writes the path into a string owned by its caller and may unload
 * at once, whereas frmInfoZorodor2 keeps its answer in the hidden chkAno and just hides, so the
 * caller has to read the box before unloading. The warning's texts, their places and the Label1
 * array are matched by index and must stay the same length.
 */
#include "main/dialogs/frm_reimport_zorodor.h"

#include <array>

#include "common/string_table.h"
#include "main/dialogs/frm_import_zorodor.h"
#include "main/shell/window_placement.h"
#include "platform/forms/control_helpers.h"
#include "platform/forms/error.h"
#include "platform/forms/form_layout.h"
#include "platform/text/fixed_text.h"

namespace dialogs {
namespace {

using common::str;
using vbf::ControlPlacement;

constexpr std::string_view kCaption = "Opakovaný import dat z Zorodor TV";
constexpr long kHideReadOnly = 0x4, kNoChangeDir = 0x8, kShowHelp = 0x10;

constexpr std::array kReImportLayout{
    ControlPlacement{"Label1", -1, 120, 120, 7335, 495},
    ControlPlacement{"Label6", -1, 120, 780, 4000, 255},
    ControlPlacement{"txtCesta", -1, 120, 1050, 6105, 315},
    ControlPlacement{"cmdProchazet", -1, 6345, 1035, 1110, 345},
    ControlPlacement{"cmdOK", -1, 4920, 1620, 1215, 375},
    ControlPlacement{"cmdZrusit", -1, 6240, 1620, 1215, 375},
    ControlPlacement{"CMDialog1", -1, 120, 1620, 0, 0},
};

// The warning's thirteen texts, top to bottom; the lines stand before texts 4, 7 and 13.
constexpr std::array<std::string_view, 13> kWarning{
    "Upozornění před opakovaným importem dat z Zorodor TV",
    "Opakovaný import je rizikovou operací, při které může dojít k poškození dosud vytvořených souborů, pokud je "
    "importovaný XML soubor výrazně odlišný od původního.",
    "Důrazně proto doporučujeme udělat si před opakovaným importem zálohu všech dat.",
    "Úspěšné opakování importu dat do již existující úlohy vyžaduje splnění následujících podmínek:",
    "- jména zón vytvořená po prvním importu nebyla změněna",
    "- v každé zóně je jen 1 podzóna.",
    "Po opakovaném importu dat do již existující úlohy dojde k následujícím změnám:",
    "- kompletně se přepíší obalové konstrukce všech zón novými daty",
    "- zóny, které již nebudou v importovaném XML souboru uvedeny, budou deaktivovány a jejich obalové konstrukce "
    "budou odstraněny",
    "- zóny, které budou v novém XML souboru navíc, budou do úlohy přidány (včetně jejich obalových konstrukcí)",
    "- stávající profily užívání budou podle volby uživatele buď zachovány, nebo nahrazeny novými podle XML "
    "souboru.",
    "Po importu zůstane naopak zachován původní popis budovy, údaje o projektu, specialistovi apod., stejně jako "
    "přiřazení technických zařízení do jednotlivých zón.",
    "Chcete pokračovat a skutečně opakovat import dat z programu Zorodor TV?",
};

// Left edge, top and height of each text; the indented ones stand further right.
struct TextPlace {
  // Has no width, because info2Placements derives it from the left edge.
  vbf::Twips left, top, height;
};
// Entry i places kWarning[i], so a text added or moved there needs the same change here and in the
// index list of Label1.
constexpr std::array<TextPlace, 13> kWarningPlaces{{
    {120, 120, 255}, {120, 450, 435}, {120, 930, 255},
    {120, 1380, 255}, {480, 1680, 255}, {480, 1950, 255},
    {120, 2400, 255}, {480, 2700, 255}, {480, 2970, 435}, {480, 3420, 435}, {480, 3870, 435}, {120, 4380, 435},
    {120, 4995, 255},
}};
constexpr vbf::Twips kWarningWidth = 8655;
// Each line lies in the gap between two texts: the third text ends at 930 + 255 = 1185 and the
// fourth starts at 1380, with the line at 1290 between them.
constexpr std::array kLineTops{1290, 2310, 4905};

// These stand alone and carry index -1, while the warning texts get their array index.
constexpr std::array kInfo2Fixed{
    ControlPlacement{"chkAno", -1, 120, 5400, 255, 255},
    ControlPlacement{"cmdAno", -1, 6120, 5400, 1215, 375},
    ControlPlacement{"cmdNe", -1, 7440, 5400, 1215, 375},
};

std::string trimmed(std::string_view s) { return std::string(platform::text::trim_blanks(s)); }

// The warning's table: the fixed controls, then every text and line at its place.
std::vector<ControlPlacement> info2Placements() {
  std::vector<ControlPlacement> all(kInfo2Fixed.begin(), kInfo2Fixed.end());
  for (int i = 0; i < static_cast<int>(kWarningPlaces.size()); ++i) {
    const auto& p = kWarningPlaces[i];
    // All texts end at the same right edge, 8775: a left edge of 120 gives width 8655, an indented
    // 480 gives 8295.
    all.push_back({"Label1", i, p.left, p.top, kWarningWidth + 120 - p.left, p.height});
  }
  return all;
}

}  // namespace

extern const vbf::FormLayout kFrmReImportZorodorLayout;
const vbf::FormLayout kFrmReImportZorodorLayout{"frmReImportZorodor", 7665, 2505, kReImportLayout};

// source_path is kept as a reference and written by the button handlers, so the string must
// outlive the form.
frmReImportZorodor::frmReImportZorodor(vbf::Runtime& rt, const shell::ShellState& state, std::string& source_path)
    : vbf::Form(rt, "frmReImportZorodor"),
      Label1(*this, "Label1"), Label6(*this, "Label6"), txtCesta(*this, "txtCesta"),
      cmdProchazet(*this, "cmdProchazet"), cmdOK(*this, "cmdOK"), cmdZrusit(*this, "cmdZrusit"),
      CMDialog1(*this, "CMDialog1"), state_(state), sourcePath_(source_path) {
  vbf::applyLayout(*this, kFrmReImportZorodorLayout);
  // The path cannot be typed; it comes from chooseFile alone.
  txtCesta.setEnabled(false);
  cmdOK.setDefault(true);
  cmdZrusit.setCancel(true);
  Load += [this] {
    setCaption(kCaption);
    Label1.setCaption(
        "Ověřte si prosím pečlivě, zda znovu importovaná data z programu Zorodor TV popisují stejnou budovu jako data "
        "původní.");
    Label6.setCaption(kZorodorFileTitle);
    cmdProchazet.setCaption(str(642));
    vbf::SetFlatBorder(cmdProchazet);
    cmdOK.setCaption(str(24));
    cmdZrusit.setCaption(str(25));
  };
  cmdProchazet.Click += [this] { chooseFile(); };
  cmdOK.Click += [this] {
    sourcePath_ = trimmed(txtCesta.text());
    unload();
  };
  // Clearing the string makes Storno return "" even when a file had already been picked.
  cmdZrusit.Click += [this] {
    sourcePath_.clear();
    unload();
  };
}

void frmReImportZorodor::chooseFile() {
  // Cancelling is reported as an error, which the catch below swallows. txtCesta is set only after
  // showOpen returns true, so an abandoned dialog keeps the earlier choice.
  CMDialog1.cancelError = true;
  CMDialog1.fileName.clear();
  CMDialog1.filter = std::string(kZorodorFileFilter);
  CMDialog1.dialogTitle = std::string(kZorodorFileTitle);
  CMDialog1.flags = kHideReadOnly | kNoChangeDir | kShowHelp;
  // Without the option the start directory is passed empty.
  CMDialog1.initDir = state_.options.UseImplicitDirectory ? state_.dirs.DataDirectory : std::string();
  try {
    if (CMDialog1.showOpen()) txtCesta.setText(CMDialog1.fileName);
  } catch (const vbf::Error&) {
  }
}

frmInfoZorodor2::frmInfoZorodor2(vbf::Runtime& rt)
    : vbf::Form(rt, "frmInfoZorodor2"),
      Label1(*this, "Label1", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}),
      Line1(*this, "Line1", {0, 1, 2}),
      chkAno(*this, "chkAno"), cmdAno(*this, "cmdAno"), cmdNe(*this, "cmdNe") {
  // Built when the first such form is constructed and reused by later ones.
  static const std::vector<ControlPlacement> placements = info2Placements();
  vbf::applyLayout(*this, vbf::FormLayout{"frmInfoZorodor2", 9015, 6300, placements});
  // The dividing lines are drawn from end to end, not placed as boxes.
  for (int i = 0; i < static_cast<int>(kLineTops.size()); ++i) {
    // The lines run from 120 to 8775, the same edges as the unindented texts; equal y1 and y2 keep
    // them horizontal.
    Line1[i].x1 = 120;
    Line1[i].x2 = 120 + kWarningWidth;
    Line1[i].y1 = Line1[i].y2 = kLineTops[i];
  }
  // Never shown to the user: it carries the answer from the buttons to
  // ConfirmRepeatedZorodorImport.
  chkAno.setVisible(false);
  cmdAno.setDefault(true);
  cmdNe.setCancel(true);
  Load += [this] {
    setCaption(kCaption);
    for (int i = 0; i < static_cast<int>(kWarning.size()); ++i) Label1[i].setCaption(kWarning[i]);
    cmdAno.setCaption("Ano");
    cmdNe.setCaption("Ne");
    chkAno.setValue(0);
  };
  // Hides instead of unloading, because an unloaded form is taken as a refusal whatever the box
  // holds.
  cmdAno.Click += [this] {
    chkAno.setValue(1);
    hide();
  };
  cmdNe.Click += [this] {
    chkAno.setValue(0);
    hide();
  };
}

std::string ChooseZorodorFileAgain(vbf::Runtime& rt, const shell::ShellState& state) {
  // Starts empty and is filled only by OK, so the close box yields "". Declared before the dialog,
  // it also outlives the reference held there.
  std::string source;
  frmReImportZorodor dialog(rt, state, source);
  dialog.load();
  shell::PlaceForm(dialog, state.placement());
  dialog.show(true);
  if (dialog.loaded()) dialog.unload();
  return source;
}

bool ConfirmRepeatedZorodorImport(vbf::Runtime& rt, const shell::ShellState& state) {
  frmInfoZorodor2 dialog(rt);
  dialog.load();
  shell::PlaceForm(dialog, state.placement());
  dialog.show(true);
  // The close box unloads it: unloaded counts as "Ne".
  const bool yes = dialog.loaded() && dialog.chkAno.value() == 1;
  // Comes after the answer has been read; the close box has already unloaded the form.
  if (dialog.loaded()) dialog.unload();
  return yes;
}

}  // namespace dialogs
