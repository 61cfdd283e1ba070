// layout_check_forms.cpp: the movable shading catalogue window over a user's catalogue of two devices.
#include "main/catalogues/shading/layout_check_forms.h"

#include "main/catalogues/shading/frm_win_mov_shad.h"
#include "testsupport/temp_dir.h"

namespace shading {
namespace {

struct CheckedWindow {
  testsupport::TempDir dir;
  shell::ShellState state{shell::SettingsStore(dir.path() / "config"), dir.path().string()};
  CheckedWindow() {
    state.userFolder = dir.path().string();
    MovableShadingCatalogue catalogue(dir.path());
    pages::windows::MovableShadingInputs blinds;
    blinds.device = 1, blinds.detailsKnown = 1, blinds.control = 2;
    (void)catalogue.Add({"Venkovní žaluzie", "motorové", blinds});
    blinds.detailsKnown = 0, blinds.shadingFactor = 0.35f;
    (void)catalogue.Add({"Vnitřní rolety", " ", blinds});
  }
};

struct Window : CheckedWindow, frmWinMovShad {
  explicit Window(vbf::Runtime& rt) : frmWinMovShad(rt, state, MovableShadingCatalogue(dir.path())) {}
};

}  // namespace

std::vector<vbf::LayoutCheckEntry> LayoutCheckForms() {
  return {{"Kalorin2023", "frmWinMovShad", [](vbf::Runtime& rt) -> std::unique_ptr<vbf::Form> {
             auto window = std::make_unique<Window>(rt);
             window->load();
             return window;
           }}};
}

}  // namespace shading
