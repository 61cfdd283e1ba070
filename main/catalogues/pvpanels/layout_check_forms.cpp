// layout_check_forms.cpp: the catalogue over a catalogue of three panels in two categories, written
// into a folder of its own.
#include "main/catalogues/pvpanels/layout_check_forms.h"

#include <filesystem>
#include <memory>

#include "common/program_folder.h"
#include "main/catalogues/pvpanels/frm_kat_fv.h"
#include "main/shell/shell_state.h"

namespace pvpanels {
namespace {

// Builds the catalogue window over sample data for the layout check. The factory empties a
// temporary folder, puts the shipped database there, inserts three panels and only then creates
// the form on that folder.
class CheckedCatalogue : public frmKatFV {
 public:
  static std::filesystem::path Folder() {
    const auto folder = std::filesystem::temp_directory_path() / "kalorin_layout_fvpanels";
    // Clearing first matters: copy_file without options fails when the target exists, and old
    // panels would pile up.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
  }
  explicit CheckedCatalogue(vbf::Runtime& rt, shell::ShellState& state) : frmKatFV(rt, state) {}
};

}  // namespace

std::vector<vbf::LayoutCheckEntry> LayoutCheckForms() {
  return {{"Kalorin2023", "frmKatFV", [](vbf::Runtime& rt) -> std::unique_ptr<vbf::Form> {
             const auto folder = CheckedCatalogue::Folder();
             if (const auto shipped = common::FindShippedFile("fvpanels.mdb"))
               std::filesystem::copy_file(*shipped, folder / "fvpanels.mdb");
             // Static because the form keeps a reference to the state and outlives this call. It
             // is constructed on the first call only; the assignments below run each time.
             static shell::ShellState state{shell::SettingsStore(folder / "settings"), folder.string()};
             state.dirs.PvCatalogueDir = folder.string();
             state.DecimalPointIsDot = false;
             auto store = PvPanelStore::Open(folder, true);
             // If the database does not open, the form is still created, without the samples.
             if (store) {
               // Two categories, one note and two empty ones; the values follow the order of
               // txtNumberFV.
               const PvPanel panels[] = {{0, "Krystalické", "Monokrystalický panel 400 Wp", "Rám z eloxovaného hliníku.",
                                          {1.95, -0.35, 20.5, 45, 0.165, 3}},
                                         {0, "Krystalické", "Polykrystalický panel 300 Wp", "", {1.64, -0.4, 18.3, 46, 0.17, 4}},
                                         {0, "Tenkovrstvé", "CdTe panel 120 Wp", "", {0.72, -0.28, 16.7, 44, 0.16, 2}}};
               for (const PvPanel& p : panels) (void)store->Insert(p);
             }
             return std::make_unique<CheckedCatalogue>(rt, state);
           }}};
}

}  // namespace pvpanels
