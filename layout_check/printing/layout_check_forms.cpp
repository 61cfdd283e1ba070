// layout_check_forms.cpp: the page-setup dialog as the viewer opens it (A4 portrait, default margins),
// over settings in a temporary folder.
#include "layout_check/printing/layout_check_forms.h"

#include "common/printing/page_setup_dialog.h"
#include "platform/forms/runtime.h"
#include "platform/host/host.h"
#include "testsupport/temp_dir.h"

namespace printing {
namespace {

struct PageSetupFakes {
  testsupport::TempDir dir;
  platform::settings::SettingsStore store{dir.path() / "config"};
  PrintSettings settings;
};

struct CheckedPageSetup : PageSetupFakes, frmPageSetup {
  explicit CheckedPageSetup(vbf::Runtime& rt)
      : frmPageSetup(rt, ViewerPageSetup(), PageSetupContext{settings, store, ','}) {
    settings = LoadPrintSettings(store, kViewerPrintKeys, rt.host().printer());
    prepare();
  }
};

}  // namespace

std::vector<vbf::LayoutCheckEntry> LayoutCheckForms() {
  return {{"Kalorin2023ED", "frmPageSetup", [](vbf::Runtime& rt) -> std::unique_ptr<vbf::Form> {
             return std::make_unique<CheckedPageSetup>(rt);
           }}};
}

}  // namespace printing
