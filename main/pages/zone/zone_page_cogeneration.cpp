// zone_page_cogeneration.cpp: the settings of the use of cogeneration electricity mean something only
// while a cogeneration unit is among the sources in use (a heating or hot-water source of that type, or
// the heat supply of an absorption cooling source); otherwise the page shows a note in their place.
#include <array>

#include "common/string_table.h"
#include "main/pages/zone/equipment_grid.h"
#include "main/pages/zone/frm_filebox2.h"
#include "platform/forms/grid.h"
#include "platform/forms/list_controls.h"
#include "platform/forms/static_controls.h"
#include "platform/text/fixed_text.h"

namespace pages::zone {
namespace {

constexpr int kCogenerationSource = 2;                   // heating and hot-water source type
constexpr std::array<int, 2> kAbsorptionSources{9, 12};  // cooling source types supplied by a heat source

struct SourceGrid {
  EquipmentKind kind;
  std::array<int, 3> shares;  // txtNumber of the systems' shares
  int typeColumn;
};

}  // namespace

// A source row counts when it is named and its system covers a share of the demand (rows 5..7 system 1,
// 8..10 system 2, 11..13 system 3), whatever number of systems is chosen.
bool frmFilebox2::cogenerationInUse() {
  static constexpr SourceGrid kGrids[] = {{EquipmentKind::Heating, {47, 0, 10}, 3},
                                          {EquipmentKind::HotWater, {29, 31, 41}, 5},
                                          {EquipmentKind::Cooling, {64, 76, 82}, 3}};
  for (const SourceGrid& g : kGrids) {
    auto& grid = ctl<vbf::Grid>("grdTZB", KindInfo(g.kind).grid);
    const EquipmentGrid sources{grid, g.kind, services().decimalSeparator()};
    for (int row = 5; row <= 13; ++row) {
      const bool named = !platform::text::trim_blanks(grid.textMatrix(row, 1)).empty();
      if (!named || !(numberValue(g.shares[static_cast<std::size_t>((row - 5) / 3)]) > 0)) continue;
      const int type = sources.whole(row, g.typeColumn);
      const bool cooling = g.kind == EquipmentKind::Cooling;
      if (!cooling && type == kCogenerationSource) return true;
      if (cooling && (type == kAbsorptionSources[0] || type == kAbsorptionSources[1]) &&
          !platform::text::trim_blanks(grid.textMatrix(row, 9)).empty())
        return true;
    }
  }
  return false;
}

void frmFilebox2::ShowCogenerationSettings() {
  const bool in_use = cogenerationInUse();
  cogenerationNote_->setVisible(!in_use);
  showWithCaption("cmbVyuzitiKog", -1, in_use);
  const int use = ctl<vbf::ComboBox>("cmbVyuzitiKog").listIndex();
  if (!in_use) showCogenerationDistribution(false);
  else if (use == 1) showCogenerationDistribution(false);  // all of it exported
  else if (use == 0 || use == 2 || use == 3 || use == 4) showCogenerationDistribution(true);
}

void frmFilebox2::showCogenerationDistribution(bool on) {
  for (int k = 0; k < 5; ++k) showWithCaption("cmbUcelKVET", k, on);
  showWithCaption("cmbRozdeleni", 1, on);
  ctl<vbf::Control>("chkJenMistoSite", 1).setVisible(on);
  ctl<vbf::Control>("Frame1", 3).setVisible(on);
  cogenerationPrimaryNote_->setVisible(on);
  cogenerationExportNote_->setVisible(on);
}

void frmFilebox2::wireCogeneration() {
  cogenerationNote_->setCaption(text(18787));
  cogenerationPrimaryNote_->setCaption(text(9161));
  cogenerationExportNote_->setCaption(text(18788));
  ctl<vbf::ComboBox>("cmbVyuzitiKog").Click += [this] {
    if (cogenerationInUse()) ShowCogenerationSettings();
  };
}

}  // namespace pages::zone
