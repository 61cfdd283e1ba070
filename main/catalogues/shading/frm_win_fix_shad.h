// frm_win_fix_shad.h: frmWinFixShad, the catalogue window of fixed-shading sets: the names in a list
// with their count, the shown set's name, comment, switches and either its three correction factors or
// the geometry of its overhang, side walls and surrounding buildings, which the user may edit (stored
// when leaving the set after "Uložit změny?"), delete, use ("Použít stínění") or leave without a
// choice. A flat construction cannot use a set with detailed obstacles. The pages take a set with
// PickFixedShadingSet and store theirs with SaveFixedShadingSet.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "main/catalogues/shading/fixed_shading_catalogue.h"
#include "main/catalogues/shading/shading_catalogue_window.h"

namespace shading {

class frmWinFixShad : public ShadingCatalogueWindow {
 public:
  frmWinFixShad(vbf::Runtime& rt, shell::ShellState& state, FixedShadingCatalogue catalogue);

  vbf::CheckBox chkPevnePrekazky, chkStineni;
  vbf::Frame Frame5, Frame1, Frame2, Frame3, Frame4;
  vbf::ControlArray<vbf::Label> Label2;   // the factors' captions (15..17)
  vbf::ControlArray<vbf::TextBox> txtNumber;
  vbf::ControlArray<vbf::CommandButton> cmdNumber;  // the limit markers
  vbf::ControlArray<vbf::Label> lblUnit, lblSketch, lblExterior;
  vbf::ControlArray<vbf::Shape> Shape4, Shape5, Shape7;  // the sketches and the sectors
  vbf::ControlArray<vbf::CheckBox> chkSeg;
  vbf::CheckBox chkHorizont;  // set by the page: the construction lies flat

  [[nodiscard]] FixedShadingSet OnScreen() const;
  // `switched_off`: the user turned a switch off, which sets every factor to 1 (no shading).
  void ApplyObstacleMode(bool switched_off);

 private:
  ShadingTable& table() override { return catalogue_.table(); }
  void showInputs(std::string_view name) override;
  CatalogueWrite storeShown(std::string_view old_name, const std::string& name, const std::string& comment) override;
  bool mayUse() override;
  void setTexts();
  void wireNumbers();
  void wireEnter();
  void leaveNumber(int i);
  void paintSketch();
  [[nodiscard]] pages::FixedShadingControls controls() const;

  FixedShadingCatalogue catalogue_;
  std::array<bool, 11> typed_{};  // the user changed the box since the set was shown
};

// The catalogue window shown modally; the set used, nullopt when there is no catalogue or the user left
// without a choice. `horizontal`: sets with detailed obstacles are refused. `current`, when given: the
// set the window opens on, and afterwards the set it showed when the user left it.
[[nodiscard]] std::optional<pages::FixedShadingInputs> PickFixedShadingSet(vbf::Runtime& rt, shell::ShellState& state,
                                                                           bool horizontal,
                                                                           std::string* current = nullptr);
// The inputs stored as a new set under a name the user gives ("_kopie" appended while taken); a
// refused write says "Katalog není možné otevřít či upravovat." and stores nothing. `current`, when
// given, becomes the name stored.
void SaveFixedShadingSet(vbf::Runtime& rt, shell::ShellState& state, const pages::FixedShadingInputs& inputs,
                         std::string* current = nullptr);

// Both commands as the pages take them.
[[nodiscard]] pages::FixedShadingHooks FixedShadingCatalogueHooks(vbf::Runtime& rt, shell::ShellState& state);

}  // namespace shading
