// layout_check_forms.cpp: the thermal-bridge windows over a copy of the shipped catalogue folder: the
// catalogue in use mode showing the corner, the add dialog, the wizard at its third step and the
// quick editor on the corner's work copy.
#include "main/catalogues/bridges/layout_check_forms.h"

#include <filesystem>

#include "common/program_folder.h"
#include "main/catalogues/bridges/frm_jpg_detail.h"
#include "main/catalogues/bridges/frm_kat_mosty.h"
#include "main/catalogues/bridges/frm_quick.h"
#include "main/catalogues/bridges/frm_radce.h"
#include "platform/forms/runtime.h"
#include "testsupport/temp_dir.h"

namespace bridges {
namespace {

namespace fs = std::filesystem;
constexpr const char* kProgram = "Kalorin2023";

// Gives a form its own temporary copy of the catalogue, so that work files and edits do not reach
// the shipped folder. dir must be declared before state, whose initializer takes paths from it.
struct CatalogueFakes {
  CatalogueFakes() {
    fs::copy(common::program_folder() / "CTB", dir.path() / "CTB");
    state.dirs.ThermalBridgeCatalogueDir = (dir.path() / "CTB").string();
    state.DecimalPointIsDot = false;
  }
  testsupport::TempDir dir;
  shell::ShellState state{shell::SettingsStore(dir.path() / "config"), dir.path().string()};
};

// The catalogue with the changeable corner shown (tree 1).
struct CheckedCatalogue : CatalogueFakes, frmKatMosty {
  // The base order builds the state before the form that receives it. The name is qualified
  // because frmKatMosty has a state() too, which would make a bare state ambiguous.
  explicit CheckedCatalogue(vbf::Runtime& rt) : frmKatMosty(rt, CatalogueFakes::state) {
    Load += [this] {
      optPouzit.setValue(true);
      SSTab2.setTab(1);
      const auto roots = TreeView1[1].roots();
      // The first root and its last child are taken unchecked, so the copied catalogue needs a
      // changeable category with at least one detail.
      roots.front()->expanded = true;
      TreeView1[1].setSelectedItem(roots.front()->children.back());
      TreeClick(1);
    };
  }
};

// The catalogue is a member here, not a base, so a class derived from this and from a dialog has a
// single vbf::Form base, as Entry's conversion requires.
struct CatalogueOwner : CatalogueFakes {
  explicit CatalogueOwner(vbf::Runtime& rt) : catalogue(rt, state) {
    catalogue.load();
    catalogue.TreeClick(1);
  }
  frmKatMosty catalogue;
};

struct CheckedAddDialog : CatalogueOwner, frmJPGDetail {
  explicit CheckedAddDialog(vbf::Runtime& rt) : CatalogueOwner(rt), frmJPGDetail(rt, catalogue) {
    Text2.setText("Sokl s izolací XPS");
    Text1.setText("Detail soklu podle výkresu D.1.1-12");
    Text3.setText("sokl_xps");
  }
};

struct CheckedWizard : CatalogueOwner, frmRadce {
  explicit CheckedWizard(vbf::Runtime& rt) : CatalogueOwner(rt), frmRadce(rt, catalogue) {
    txtHD.setText("roh_etics_2");
    // Two clicks pass through onNext from step 1 to step 3; nothing was calculated, so cmdOK stays
    // disabled.
    cmdDalsi.Click();
    cmdDalsi.Click();
  }
};

struct CheckedQuickEditor : CatalogueOwner, frmQuick {
  explicit CheckedQuickEditor(vbf::Runtime& rt) : CatalogueOwner(rt), frmQuick(rt, state, catalogue.session()) {
    // Sets by hand, before the loading, the two session values that frmRadce::onQuick sets before
    // it runs the editor.
    catalogue.session().detailFilePath = (dir.path() / "CTB" / "roh_etics.apf").string();
    catalogue.session().quickEditAccepted = true;
    (void)LoadDetail();
    Activate();
  }
};

template <class F>
vbf::LayoutCheckEntry Entry(const char* name) {
  // The form is built when this function is called, so making the list copies no catalogue folder.
  return {kProgram, name, [](vbf::Runtime& rt) -> std::unique_ptr<vbf::Form> { return std::make_unique<F>(rt); }};
}

}  // namespace

std::vector<vbf::LayoutCheckEntry> LayoutCheckForms() {
  return {Entry<CheckedCatalogue>("frmKatMosty"), Entry<CheckedAddDialog>("frmJPGDetail"),
          Entry<CheckedWizard>("frmRadce"), Entry<CheckedQuickEditor>("frmQuick")};
}

}  // namespace bridges
