// layout_check_forms.cpp: the construction catalogue window over a copy of the shipped catalogues (an
// opaque construction shown, and a window and a curtain wall of the standard catalogue), the search
// result list and the category dialog.
#include "main/catalogues/constructions/layout_check_forms.h"

#include <filesystem>

#include "common/program_folder.h"
#include "main/catalogues/constructions/construction_dialogs.h"
#include "main/catalogues/constructions/frm_katalog_kci.h"
#include "testsupport/layout_entry.h"
#include "testsupport/temp_dir.h"

namespace constructions {
namespace {

constexpr const char* kProgram = "Kalorin2023";

// Both catalogue files are copied to a temporary folder and both catalogue directories point
// there, so the window works on the copies. This copy_file form throws if a source file is
// missing, which stops the check before any window is built.
struct CatalogueFakes {
  CatalogueFakes() {
    const std::filesystem::path shipped = common::program_folder();
    std::filesystem::copy_file(shipped / "KatKci32.mdb", dir.path() / "KatKci32.mdb");
    std::filesystem::copy_file(shipped / "KatKci32bp.mdb", dir.path() / "KatKci32bp.mdb");
    state.dirs.ConstructionCatalogueDir = state.dirs.UserConstructionCatalogueDir = dir.path().string();
    state.DecimalPointIsDot = false;
  }
  // Must stay declared before state: members are initialised in declaration order, and state's
  // initialiser calls dir.path().
  testsupport::TempDir dir;
  shell::ShellState state{shell::SettingsStore(dir.path() / "config"), dir.path().string()};
};
// The standard catalogue's row of the given position in its tree (category, then construction).
struct CheckedKatalogKci : CatalogueFakes, frmKatalogKci {
  // CatalogueFakes is the first base, so the copied files and state exist before the frmKatalogKci
  // constructor receives state, and they outlive the window part on destruction.
  CheckedKatalogKci(vbf::Runtime& rt, const char* category, const char* name) : frmKatalogKci(rt, state) {
    // The lambda keeps the bare pointers until Load fires, so callers must pass text that lives
    // that long, as the string literals below do.
    Load += [this, category, name] {
      // Nodes are numbered from 1. The walk does not stop at a match, so two nodes with the same
      // name would both be clicked. If no text matches, nothing is clicked and no error is raised.
      for (int i = 1; i <= TreeView2.nodeCount(); ++i) {
        vbf::Node& node = TreeView2.node(i);
        if (node.text == category) node.expanded = true;
        if (node.text == name) TreeView2.clickNode(node);
      }
    };
  }
};
// Both texts must equal the node texts exactly, accents and case included. Renaming this
// construction in the shipped catalogue means changing it here too.
struct OpaqueShown : CheckedKatalogKci {
  explicit OpaqueShown(vbf::Runtime& rt)
      : CheckedKatalogKci(rt, "Stěny", "Zdivo z plných cihel 450 mm se zateplením EPS 140 mm") {}
};
struct WindowShown : CheckedKatalogKci {
  explicit WindowShown(vbf::Runtime& rt)
      : CheckedKatalogKci(rt, "Okna a dveře", "Okno 1230 x 1480 mm (Ug 1.1 / Uf 1.3 / Psi 0.04)") {}
};
struct CurtainWallShown : CheckedKatalogKci {
  explicit CurtainWallShown(vbf::Runtime& rt)
      : CheckedKatalogKci(rt, "Lehké obvodové pláště", "LOP se zaskleným polem 1500 x 3000 mm") {}
};
// The inner tabs (the check pictures only the window's outer tabs by itself).
struct WindowPartsShown : WindowShown {
  // The WindowShown constructor has already attached the handler that picks the construction; this
  // one adds the change of inner tab.
  explicit WindowPartsShown(vbf::Runtime& rt) : WindowShown(rt) {
    Load += [this] { SSTab4.setTab(1); };
  }
};
struct CurtainWallSupplementShown : CurtainWallShown {
  explicit CurtainWallSupplementShown(vbf::Runtime& rt) : CurtainWallShown(rt) {
    Load += [this] { SSTab1.setTab(1); };
  }
};
// Fills the list window with sample results, without a search. The items are added before
// setListIndex(0), because index 0 needs an existing item.
struct CheckedFindList2 : frmFindList2 {
  explicit CheckedFindList2(vbf::Runtime& rt) : frmFindList2(rt) {
    Load += [this] {
      Combo1.addItem("Pórobeton 375 mm");
      Combo2.addItem("Stěny");
      Label1[0].setCaption("Bylo nalezeno celkem 2 konstrukcí se zadaným jménem.");
      Combo1.setListIndex(0);
      Combo2.setListIndex(0);
    };
  }
};
// Stands in for the catalogue window's tree. The second add names the first node's key as its
// parent, so the root has to be added first.
struct TreeFake {
  explicit TreeFake(vbf::Runtime& rt) : owner(rt, "frmKatalogKci"), tree(owner, "TreeView1") {
    tree.add({}, "Stěny", "Stěny");
    tree.add("Stěny", "StěnyPórobeton", "Pórobeton");
  }
  vbf::Form owner;
  vbf::TreeView tree;
};
// TreeFake comes first among the bases so that tree is built before it is passed to frmVyberKci.
struct CheckedVyberKci : TreeFake, frmVyberKci {
  explicit CheckedVyberKci(vbf::Runtime& rt) : TreeFake(rt), frmVyberKci(rt, tree) {}
};

}  // namespace

// Five entries show the same window in different states, so the second argument carries a suffix,
// such as -okno, to keep them apart.
std::vector<vbf::LayoutCheckEntry> LayoutCheckForms() {
  return {testsupport::LayoutEntry<OpaqueShown>(kProgram, "frmKatalogKci"),
          testsupport::LayoutEntry<WindowShown>(kProgram, "frmKatalogKci-okno"),
          testsupport::LayoutEntry<WindowPartsShown>(kProgram, "frmKatalogKci-okno-casti"),
          testsupport::LayoutEntry<CurtainWallShown>(kProgram, "frmKatalogKci-lop"),
          testsupport::LayoutEntry<CurtainWallSupplementShown>(kProgram, "frmKatalogKci-lop-doplnky"),
          testsupport::LayoutEntry<CheckedFindList2>(kProgram, "frmFindList2"),
          testsupport::LayoutEntry<CheckedVyberKci>(kProgram, "frmVyberKci")};
}

}  // namespace constructions
