// import_catalogues_dialog.cpp: the offer of the older material catalogue. The browse button chooses
// the catalogue file through the host's file dialog, which lists only files of the catalogue's name.
#include "main/shell/import_catalogues_dialog.h"

#include "main/shell/form_layouts.h"

#include "common/string_table.h"
#include "platform/forms/control_helpers.h"
#include "platform/forms/runtime.h"
#include "platform/host/host.h"
#include "platform/text/fixed_text.h"

namespace shell {
namespace {

// Single-bit values for the file dialog's flags word, numerically the Windows OFN_HIDEREADONLY and
// OFN_NOCHANGEDIR; or-ed together they give 0xC.
constexpr long kHideReadOnly = 0x4, kNoChangeDir = 0x8;

}  // namespace

// Members are built in the order the header declares them. Each name string is also the key by
// which a row of the layout table finds its control, so the two must change together.
frmImportCat::frmImportCat(vbf::Runtime& runtime)
    : Form(runtime, "frmImportCat"),
      lblTitle(*this, "lblTitle"),
      Label5(*this, "Label5", {0, 1, 2}),
      chkKatMat(*this, "chkKatMat"),
      Label6(*this, "Label6"),
      txtKatMat(*this, "txtKatMat"),
      chkKatKci(*this, "chkKatKci"),
      Label1(*this, "Label1"),
      txtKatKci(*this, "txtKatKci"),
      chkKatUziv(*this, "chkKatUziv"),
      Label2(*this, "Label2"),
      txtKatUziv(*this, "txtKatUziv"),
      cmdProchazet(*this, "cmdProchazet", {0, 1, 2}),
      cmdOK(*this, "cmdOK"),
      cmdZrusit(*this, "cmdZrusit") {
  vbf::applyLayout(*this, kImportCataloguesLayout);
  // The path cannot be typed: it comes from the caller or from the browse button, and ticking
  // chkKatMat does not enable the box either.
  txtKatMat.setEnabled(false);
  // The other catalogues' rows: only the material catalogue is offered.
  for (vbf::Control* c : std::initializer_list<vbf::Control*>{&chkKatKci, &Label1, &txtKatKci, &chkKatUziv, &Label2,
                                                              &txtKatUziv, &cmdProchazet[1], &cmdProchazet[2]}) {
    // These controls have no row in the layout table, so showing one again also needs a placement
    // there.
    c->setVisible(false);
  }
  // Ticked before the Click handler below is attached, so the handler does not run for this first
  // value.
  chkKatMat.setValue(1);
  cmdOK.setDefault(true);
  cmdZrusit.setCancel(true);

  Load += [this] {
    setTexts();
    for (int i = 0; i < 3; ++i) vbf::SetFlatBorder(cmdProchazet[i]);
  };
  // Unticking greys the label and the browse button but leaves the path in txtKatMat, so a filled
  // path alone does not mean that the import is wanted.
  chkKatMat.Click += [this] {
    const bool on = chkKatMat.value() == 1;
    Label6.setEnabled(on);
    cmdProchazet[0].setEnabled(on);
  };
  cmdProchazet[0].Click += [this] { browseMaterialCatalogue(); };
  // Only hides the window: the controls keep their values for the caller to read after the modal
  // call returns.
  cmdOK.Click += [this] { hide(); };
  // chkKatMat keeps its tick here, so it is the empty path that tells the caller of a cancelled
  // offer.
  cmdZrusit.Click += [this] {
    txtKatMat.setText("");
    txtKatKci.setText("");
    txtKatUziv.setText("");
    hide();
  };
}

void frmImportCat::setTexts() {
  setCaption(common::str(10));
  lblTitle.setCaption("Import uživatelských katalogů z předchozí verze programu");
  Label5[0].setCaption(
      "Při prvním spuštění programu Kalorin 2023 lze s pomocí tohoto okénka importovat uživatelský katalog materiálů z "
      "předchozí verze programu.");
  Label5[1].setCaption(
      "Chcete-li katalog z předchozí verze programu importovat, zadejte prosím cestu ke složce, v níž je uložen.");
  Label5[2].setCaption(
      "Pokud katalog importovat nechcete, odškrtněte buď volbu 'importovat katalog' a nebo stiskněte tlačítko Storno.");
  chkKatMat.setCaption("importovat katalog materiálů");
  Label6.setCaption("Cesta k dosavadnímu katalogu materiálů:");
  chkKatKci.setCaption("importovat katalog konstrukcí");
  Label1.setCaption("Cesta k dosavadnímu katalogu konstrukcí:");
  chkKatUziv.setCaption("importovat katalog profilů užívání");
  Label2.setCaption("Cesta k dosavadnímu katalogu profilů užívání:");
  for (int i = 0; i < 3; ++i) cmdProchazet[i].setCaption(common::str(642));
  cmdOK.setCaption(common::str(24));
  cmdZrusit.setCaption(common::str(25));
}

// Only files named like the catalogue are listed; a cancelled choice changes nothing.
void frmImportCat::browseMaterialCatalogue() {
  vbf::FileDialogSpec spec;
  spec.title = "Cesta ke katalogu";
  spec.filter = "katalog materiálů|vivur32.mdb";
  spec.initDir = std::string(platform::text::trim_blanks(txtKatMat.text()));
  spec.flags = kHideReadOnly | kNoChangeDir;
  if (auto chosen = runtime().host().fileDialog(spec)) txtKatMat.setText(*chosen);
}

}  // namespace shell
