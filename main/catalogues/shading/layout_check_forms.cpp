// layout_check_forms.cpp: the two shading catalogue windows over a user's catalogue of two entries;
// the fixed-shading window shows a set with detailed obstacles first, its factors on a second run.
#include "main/catalogues/shading/layout_check_forms.h"

#include "main/catalogues/shading/frm_win_fix_shad.h"
#include "main/catalogues/shading/frm_win_mov_shad.h"
#include "testsupport/temp_dir.h"

namespace shading {
namespace {

// Listed as the first base of the windows below, so the folder and state exist before the form
// that refers to them and go away after it. Within it, dir must precede state, whose initializer
// uses the path.
struct CheckedFolder {
  testsupport::TempDir dir;
  shell::ShellState state{shell::SettingsStore(dir.path() / "config"), dir.path().string()};
  CheckedFolder() { state.userFolder = dir.path().string(); }
};

// The state is written as CheckedFolder::state because the form base has a member of that name
// too.
struct MovableWindow : CheckedFolder, frmWinMovShad {
  static MovableShadingCatalogue Filled(const std::filesystem::path& folder) {
    MovableShadingCatalogue catalogue(folder);
    pages::windows::MovableShadingInputs blinds;
    blinds.device = 1, blinds.detailsKnown = 1, blinds.control = 2;
    (void)catalogue.Add({"Venkovní žaluzie", "motorové", blinds});
    // The same object is reused, so the second device keeps device 1 and control 2 from the first.
    blinds.detailsKnown = 0, blinds.shadingFactor = 0.35f;
    (void)catalogue.Add({"Vnitřní rolety", " ", blinds});
    return catalogue;
  }
  explicit MovableWindow(vbf::Runtime& rt) : frmWinMovShad(rt, CheckedFolder::state, Filled(dir.path())) {}
};

struct FixedWindow : CheckedFolder, frmWinFixShad {
  // Both runs add the sets in the same order; only the name differs. "A lodžie" sorts before
  // "Okolní zástavba" and "Z lodžie" after it, which decides the set shown first.
  static FixedShadingCatalogue Filled(const std::filesystem::path& folder, bool detailedFirst) {
    FixedShadingCatalogue catalogue(folder);
    pages::FixedShadingInputs loggia;
    loggia.obstacles = 1, loggia.detailed = 1;
    loggia.numbers[pages::kOverhangProjection] = 1.2f, loggia.numbers[pages::kLeftWallProjection] = 0.6f;
    loggia.numbers[pages::kSurroundingsDistance] = 20, loggia.numbers[pages::kSurroundingsHeight] = 8;
    // Marks the three neighbouring sectors 2, 3 and 4 out of eight.
    loggia.sectors = {0, 0, 1, 1, 1, 0, 0, 0};
    pages::FixedShadingInputs factors;
    factors.obstacles = 1, factors.numbers[pages::kFactorBuildings] = 0.8f;
    (void)catalogue.Add({detailedFirst ? "A lodžie" : "Z lodžie", "jižní byty", loggia});
    (void)catalogue.Add({"Okolní zástavba", " ", factors});
    return catalogue;
  }
  FixedWindow(vbf::Runtime& rt, bool detailedFirst) : frmWinFixShad(rt, CheckedFolder::state, Filled(dir.path(), detailedFirst)) {}
};

template <class W, class... Args>
vbf::LayoutCheckEntry Entry(const char* name, Args... args) {
  // The arguments are captured by copy, because the function runs after Entry has returned. Each
  // call builds a new window with its own temporary folder and loads it before handing it over.
  return {"Kalorin2023", name, [args...](vbf::Runtime& rt) -> std::unique_ptr<vbf::Form> {
            auto window = std::make_unique<W>(rt, args...);
            window->load();
            return window;
          }};
}

}  // namespace

std::vector<vbf::LayoutCheckEntry> LayoutCheckForms() {
  return {Entry<MovableWindow>("frmWinMovShad"), Entry<FixedWindow>("frmWinFixShad", true),
          Entry<FixedWindow>("frmWinFixShad-factors", false)};
}

}  // namespace shading
