// layout_check_forms.cpp: frmRedukceU for a slab with U 0.45, once computed, and for a crawl space.
#include "main/calculators/groundreduction/layout_check_forms.h"

#include "main/calculators/groundreduction/frm_redukce_u.h"

namespace calculators {
namespace {

// The pairs are field index and value, the same numbers as the vertical edge case of the
// calculation test. The captions use a comma because the window is built with ',' as its
// separator.
std::unique_ptr<vbf::Form> Slab(vbf::Runtime& rt) {
  auto window = std::make_unique<frmRedukceU>(rt, ',', GroundReductionServices{});
  window->lblU.setCaption("0,45");
  window->lblArea.setCaption("100");
  GroundReductionInputs stored;
  stored.fields = {{0, 2}, {1, 0.3f}, {2, 1}, {3, 100}, {4, 40}, {6, 2.05f}, {7, 0.1f}, {8, 0.04f}, {9, 1}};
  stored.edge = 2;
  window->ApplyStoredInputs(stored);
  return window;
}

// Fields 7 to 9, the edge insulation in the slab window, stay unset here; 13 and 15 to 19 are
// filled instead.
std::unique_ptr<vbf::Form> CrawlSpace(vbf::Runtime& rt) {
  auto window = std::make_unique<frmRedukceU>(rt, ',', GroundReductionServices{});
  window->lblU.setCaption("0,45");
  window->lblArea.setCaption("100");
  GroundReductionInputs stored;
  stored.type = 1;
  stored.ventilation = 1;
  stored.fields = {{0, 2},     {1, 0.3f},  {2, 1},     {3, 100}, {4, 40}, {6, 2},
                   {13, 0.5f}, {15, 0.3f}, {16, 0.4f}, {17, 2},  {18, 4}, {19, 0.05f}};
  window->ApplyStoredInputs(stored);
  return window;
}

}  // namespace

// The entries hold the two functions themselves, so a window is built when its function is called
// with a runtime. The suffix keeps the two states of the same form apart.
std::vector<vbf::LayoutCheckEntry> GroundReductionLayoutCheckForms() {
  return {{"Kalorin2023", "frmRedukceU", Slab}, {"Kalorin2023", "frmRedukceU-crawl", CrawlSpace}};
}

}  // namespace calculators
