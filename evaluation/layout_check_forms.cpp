// layout_check_forms.cpp: the evaluation window on page 1 over a small results file in a temporary
// folder (the decree report not started), and the requirements table on its first tab.
#include "evaluation/layout_check_forms.h"

#include <fstream>

#include "evaluation/evaluation_window.h"
#include "evaluation/requirements_window.h"
#include "testsupport/layout_entry.h"
#include "testsupport/temp_dir.h"

namespace evaluation {
namespace {

// Enough for the window to start: the current data version, a calculation type that can be
// evaluated, and values for both buildings.
constexpr const char* kResults =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Building><DataVersion>2023.0</DataVersion>"
    "<Name>Rodinný dům</Name><CalculationType>VYHLASKA CZ</CalculationType><Volume>480,0</Volume>"
    "<Temperatures><TiM_mean>20,0</TiM_mean></Temperatures><CSN_730540><UemN20>0,38</UemN20></CSN_730540>"
    "<evlBuilding><MeanTransmittance><Uem>0,2</Uem><A>394,8</A></MeanTransmittance></evlBuilding>"
    "<refBuilding><MeanTransmittance><Uem>0,27</Uem></MeanTransmittance></refBuilding></Building>";

// The members are ready before the constructor's body runs, so the folder and store exist when the
// results and the setting "0" are written. That setting keeps the window on page 1.
struct EvaluationFakes {
  EvaluationFakes() {
    std::ofstream(dir.path() / "dum.exm", std::ios::binary) << kResults;
    (void)store.save("Kalorin2023OXA", "Settings", "ShowDirectiveEval", "0");
  }
  testsupport::TempDir dir;
  platform::settings::SettingsStore store{dir.path() / "config"};
};

// The order of the bases is essential: the files and the setting are in place before frmCSN is
// built, and they outlive it.
struct CheckedEvaluation : EvaluationFakes, frmCSN {
  explicit CheckedEvaluation(vbf::Runtime& rt) : frmCSN(rt, EvaluationContext{store, (dir.path() / "dum.").string()}) {}
};

}  // namespace

// Each call of the first entry builds its own window and temporary folder.
std::vector<vbf::LayoutCheckEntry> LayoutCheckForms() {
  return {{"Kalorin2023CP", "frmCSN",
           [](vbf::Runtime& rt) -> std::unique_ptr<vbf::Form> { return std::make_unique<CheckedEvaluation>(rt); }},
          testsupport::LayoutEntry<frmCharakt>("Kalorin2023RQ", "frmCharakt")};
}

}  // namespace evaluation
