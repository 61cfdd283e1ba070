// layout_check_forms.cpp: the material catalogue window over a copy of the shipped catalogues, the
// search result list with three materials and the category dialog over the window's own tree.
#include "main/catalogues/materials/layout_check_forms.h"

#include <filesystem>

#include "common/program_folder.h"
#include "main/catalogues/materials/frm_katalog.h"
#include "main/catalogues/materials/material_dialogs.h"
#include "testsupport/layout_entry.h"
#include "testsupport/temp_dir.h"

namespace materials {
namespace {

// Supplies the layout check with three catalogue windows that already hold data, so their layout
// is examined with content in place. Fixture structs supply what the window constructors need:
// catalogue files and shell state for one, an owner form with a filled tree for another. The find
// list needs neither and fills itself on Load. LayoutCheckForms pairs the resulting types with
// their window names.
constexpr const char* kProgram = "Kalorin2023";

struct CatalogueFakes {
  CatalogueFakes() {
    const std::filesystem::path shipped = common::program_folder();
    std::filesystem::copy_file(shipped / "vivur32.mdb", dir.path() / "vivur32.mdb");
    std::filesystem::copy_file(shipped / "vivur32bp.mdb", dir.path() / "vivur32bp.mdb");
    state.dirs.MaterialCatalogueDir = state.dirs.UserMaterialCatalogueDir = dir.path().string();
  }
  testsupport::TempDir dir;
  // Declared after dir because its initializer reads dir.path(); members are built in declaration
  // order.
  shell::ShellState state{shell::SettingsStore(dir.path() / "config"), dir.path().string()};
};
// The fixture base comes first, so the files are copied and state is complete before frmKatalog's
// constructor receives it.
struct CheckedKatalog : CatalogueFakes, frmKatalog {
  explicit CheckedKatalog(vbf::Runtime& rt) : frmKatalog(rt, state) {}
};
struct CheckedFindList : frmFindList {
  explicit CheckedFindList(vbf::Runtime& rt) : frmFindList(rt) {
    Load += [this] {
      for (const char* name : {"Beton hutný 2100", "Beton hutný 2200", "Beton z keramzitu 700"}) Combo1.addItem(name);
      cmbLambda.addItem("1,23");
      cmbMi.addItem("17");
      Label1[0].setCaption("Bylo nalezeno celkem 3 materiálů se zadaným jménem.");
      // Selected last, since index 0 exists once the names are added.
      Combo1.setListIndex(0);
    };
  }
};
struct TreeFake {
  explicit TreeFake(vbf::Runtime& rt) : owner(rt, "frmKatalog"), tree(owner, "TreeView1") {
    tree.add({}, "Tepelné izolace", "Tepelné izolace");
    tree.add("Tepelné izolace", "EPS 100 S", "EPS 100 S");
  }
  vbf::Form owner;
  vbf::TreeView tree;
};
// TreeFake precedes the dialog, which is handed its tree, and is destroyed after it.
struct CheckedVyberKat : TreeFake, frmVyberKat {
  explicit CheckedVyberKat(vbf::Runtime& rt) : TreeFake(rt), frmVyberKat(rt, tree) {}
};

}  // namespace

std::vector<vbf::LayoutCheckEntry> LayoutCheckForms() {
  return {testsupport::LayoutEntry<CheckedKatalog>(kProgram, "frmKatalog"),
          testsupport::LayoutEntry<CheckedFindList>(kProgram, "frmFindList"),
          testsupport::LayoutEntry<CheckedVyberKat>(kProgram, "frmVyberKat")};
}

}  // namespace materials
