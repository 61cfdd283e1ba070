// zone_electricity_source.cpp: a zone takes its electricity from the public grid or from a local
// generator whose data (efficiency, carrier and its factors) are copied from the equipment types into
// grdTZB(4) row 11. The generator choice stays, with its data, while the grid is chosen.
#include <algorithm>
#include <string>

#include "common/number_format.h"
#include "main/pages/zone/frm_filebox2.h"
#include "platform/forms/runtime.h"
#include "main/pages/zone/zone_systems_config.h"
#include "main/pages/zonedialogs/equipment_types.h"
#include "platform/forms/grid.h"
#include "platform/forms/list_controls.h"
#include "platform/text/fixed_text.h"

namespace pages::zone {
namespace {

constexpr int kGeneratorRow = 11;

void ClearGenerator(vbf::Grid& grid) {
  for (int c = 1; c <= 6; ++c) grid.setTextMatrix(kGeneratorRow, c, "");
}


}  // namespace

// The frame of the source holds the generator's line below the source only while a generator is the
// source: with the grid it ends above that line, which it no longer shows.
void ChooseElectricitySource(frmFilebox2& page) {
  const bool grid_source = page.ctl<vbf::ComboBox>("cmbVyrobaElektrinyZeSite", 0).listIndex() == 0;
  page.EnableWithCaption("cmbVyrobaElektrinyZeSite", 1, !grid_source);
  page.ShowWithCaption("cmbVyrobaElektrinyZeSite", 1, !grid_source);
  vbf::Control* toolbar = page.findControl("tlbTypVZT", 2);
  if (toolbar) {
    toolbar->setEnabled(!grid_source);
    toolbar->setVisible(!grid_source);
  }
  if (vbf::Control* frame = page.findControl("Frame1", 4)) {
    vbf::Twips line_top = page.ctl<vbf::Control>("cmbVyrobaElektrinyZeSite", 1).top();
    if (const vbf::Control* caption = page.CaptionOf("cmbVyrobaElektrinyZeSite", 1))
      line_top = std::min(line_top, caption->top());
    frame->setHeight(grid_source ? line_top - frame->top() - 30 : page.GeneratorFrameHeight());
  }
  page.RefreshZoneSummaryLine();
}

void ApplyGeneratorChoice(frmFilebox2& page) {
  auto& list = page.ctl<vbf::ComboBox>("cmbVyrobaElektrinyZeSite", 1);
  auto& grid = page.ctl<vbf::Grid>("grdTZB", 4);
  const std::string text(platform::text::trim_blanks(list.text()));
  if (FindListEntry(list, text) < 0) {
    ClearGenerator(grid);
    page.RefreshZoneSummaryLine();
    return;
  }
  const auto record = zonedialogs::FindEquipmentType(zonedialogs::EquipmentFile(page.TaskBase()), text);
  if (!record) {
    page.runtime().host().beep();
    page.runtime().host().msgBox("Vybraný generátor elektřiny nelze načíst - soubor s technickými zařízeními "
                                 "neexistuje, nebo byl poškozen.",
                                 vbf::MsgButtons::OK, vbf::MsgIcon::Critical, "Upozornění");
    ClearGenerator(grid);
    return;
  }
  const char sep = page.services().decimalSeparator();
  const auto& r = *record;
  grid.setTextMatrix(kGeneratorRow, 1, std::string(platform::text::trim_blanks(r.text("Name"))));
  grid.setTextMatrix(kGeneratorRow, 2, common::SingleText(r.f32("GeneratorEfficiency"), sep));
  grid.setTextMatrix(kGeneratorRow, 3, common::SingleText(r.f32("GeneratorCarrier"), sep));
  grid.setTextMatrix(kGeneratorRow, 4, common::SingleText(r.f32("GeneratorCarrierPrimaryFactor"), sep));
  grid.setTextMatrix(kGeneratorRow, 5, common::SingleText(r.f32("GeneratorCarrierCo2Factor"), sep));
  grid.setTextMatrix(kGeneratorRow, 6, std::string(platform::text::trim_blanks(r.text("GeneratorCarrierName"))));
  page.RefreshZoneSummaryLine();
}

}  // namespace pages::zone
