// layout_check_forms.cpp: the viewer window on a small protocol and its reference sibling in a
// temporary folder, with settings beside them.
#include "viewer/layout_check_forms.h"

#include <fstream>

#include "testsupport/temp_dir.h"
#include "viewer/viewer_window.h"

namespace viewer {
namespace {

constexpr const char* kProtocol =
    "{\\rtf1\\ansi\\ansicpg1250\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset238 Arial;}}"
    "\\pard\\b\\fs28 Protokol o v\\'fdpo\\'e8tu\\b0\\fs20\\par\\par Klimatick\\'e1 data:\\tab Praha\\par}";

struct ViewerFakes {
  ViewerFakes() {
    std::ofstream(dir.path() / "dum.out", std::ios::binary) << kProtocol;
    std::ofstream(dir.path() / "dum_REFERENCE.out", std::ios::binary) << kProtocol;
    std::ofstream(dir.path() / "Kalorin2023CP") << "";  // the evaluation module beside the viewer
  }
  testsupport::TempDir dir;
  platform::settings::SettingsStore store{dir.path() / "config"};
};

struct CheckedViewer : ViewerFakes, frmVystup {
  explicit CheckedViewer(vbf::Runtime& rt)
      : frmVystup(rt, ViewerContext{store, dir.path().string(), {(dir.path() / "dum.out").string(), "/y"}}) {}
};

}  // namespace

std::vector<vbf::LayoutCheckEntry> LayoutCheckForms() {
  return {{"Kalorin2023ED", "frmVystup",
           [](vbf::Runtime& rt) -> std::unique_ptr<vbf::Form> { return std::make_unique<CheckedViewer>(rt); }}};
}

}  // namespace viewer
