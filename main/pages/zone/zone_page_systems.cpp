// zone_page_systems.cpp: the number of systems and tanks of each kind and the share derivation on the
// zone page: which system and tank tabs can be chosen, the default shares a new number brings and the
// last system's share that follows the others.
#include <cmath>
#include <string>

#include "common/number_text.h"
#include "main/pages/zone/frm_filebox2.h"
#include "main/pages/zone/number_pattern.h"
#include "main/pages/zone/zone_list_places.h"
#include "main/pages/zone/zone_system_shares.h"
#include "main/pages/zone/zone_tank_coverage.h"
#include "platform/forms/buttons.h"
#include "platform/forms/grid.h"
#include "platform/forms/list_controls.h"
#include "platform/forms/text_box.h"

namespace pages::zone {

void frmFilebox2::wireSystemChoices() {
  for (const SystemKind& kind : SystemKinds()) {
    for (int box : kind.shares) ctl<vbf::TextBox>("txtNumber", box).Change += [this, &kind] { deriveShares(kind); };
    ctl<vbf::ComboBox>("cmbPocetSoustav", kind.countChoice).Click += [this, &kind] { chooseSystemCount(kind); };
    ctl<vbf::ComboBox>("cmbPocetSoustav", kind.tankChoice).Click += [this, &kind] { chooseTankCount(kind); };
  }
}

void frmFilebox2::deriveShares(const SystemKind& kind) {
  const char sep = services().decimalSeparator();
  auto box = [&](int s) -> vbf::TextBox& { return ctl<vbf::TextBox>("txtNumber", kind.shares[static_cast<std::size_t>(s)]); };
  const auto shares = DeriveSystemShares(ctl<vbf::ComboBox>("cmbPocetSoustav", kind.countChoice).listIndex(),
                                         static_cast<float>(common::TextToNumber(box(0).text(), sep)),
                                         static_cast<float>(common::TextToNumber(box(1).text(), sep)));
  const std::optional<float> values[] = {shares.system1, shares.system2, shares.system3};
  for (int s = 0; s < 3; ++s) {
    const auto& v = values[s];
    if (!v) continue;
    const std::string text = FormatByPattern(*v, kSharePattern, sep);
    if (box(s).text() != text) box(s).setText(text);  // an equal text raises no change: the chain ends
    if (*v < 0) showLimitMarker(kind.shares[static_cast<std::size_t>(s)], true);  // the others take more than 100
  }
}

void frmFilebox2::chooseSystemCount(const SystemKind& kind) {
  const int n = ctl<vbf::ComboBox>("cmbPocetSoustav", kind.countChoice).listIndex();
  if (n < 0) return;
  const char sep = services().decimalSeparator();
  vbf::TabControl& tabs = *subTabs_.at(kind.systemTabs);
  auto share = [&](int s) -> vbf::TextBox& { return ctl<vbf::TextBox>("txtNumber", kind.shares[static_cast<std::size_t>(s)]); };
  tabs.setTabEnabled(1, n >= 1);
  tabs.setTabEnabled(2, n >= 2);
  if (tabs.tab() > n) tabs.setTab(0);
  ctl<vbf::CommandButton>("cmdMesPodilZdroju", kind.grid == 0 ? 0 : kind.grid == 3 ? 1 : 2).setEnabled(n >= 1);
  const auto defaults = DefaultSystemShares(n);
  for (int s = 0; s < n; ++s) share(s).setText(FormatByPattern(defaults[static_cast<std::size_t>(s)], "##0.0", sep));
  if (n == 0) share(0).setText(FormatByPattern(100, "##0.0", sep));
  auto& grid = ctl<vbf::Grid>("grdTZB", kind.grid);
  for (int s = 0; s < 3; ++s)
    for (int m = 1; m <= 12; ++m) grid.setTextMatrix(s + 1, m, FormatByPattern(defaults[static_cast<std::size_t>(s)], "", sep));
  deriveShares(kind);
  applyShareStates(kind);
  // The share a fixed default replaced is no longer out of range.
  if (n <= 1) showLimitMarker(kind.shares[static_cast<std::size_t>(n)], false);
  SyncTankSources(grid, n + 1, CoverageSync::SystemsChanged);
  RefreshZoneSummaryLine();
}

void frmFilebox2::applyShareStates(const SystemKind& kind) {
  const int n = ctl<vbf::ComboBox>("cmbPocetSoustav", kind.countChoice).listIndex();
  const auto& grid = ctl<vbf::Grid>("grdTZB", kind.grid);
  // Monthly shares given (flag 1): the annual ones only follow from them.
  const bool monthly = n >= 1 && std::nearbyint(common::TextToNumber(grid.textMatrix(1, 13), services().decimalSeparator())) == 1;
  // A share group is the share field with its caption before it and its unit after it.
  enableWithCaption("txtNumber", kind.shares[0], n >= 1 && !monthly);
  enableWithCaption("txtNumber", kind.shares[1], n >= 2 && !monthly);
  enableWithCaption("txtNumber", kind.shares[2], false);
}

void frmFilebox2::chooseTankCount(const SystemKind& kind) {
  const int m = ctl<vbf::ComboBox>("cmbPocetSoustav", kind.tankChoice).listIndex();
  if (m < 0) return;
  vbf::TabControl& tabs = *subTabs_.at(kind.tankTabs);
  tabs.setTabEnabled(0, true);
  tabs.setTab(0);
  for (int t = 0; t < 5; ++t) tabs.setTabEnabled(t, t < m);  // none with no tank; the first stays chosen
  // Tank 1's fields, its coverage list and its edit command serve only while there is a tank; without
  // one neither the list nor the note of all systems is shown (the coverage refresh leaves them so).
  for (int field : kind.tankFields) {
    enableWithCaption("txtNumber", field, m > 0);
    if (m == 0 && kind.noTankClearsMarkers) showLimitMarker(field, false);
  }
  ctl<vbf::Control>("lstTZB", kind.tankList).setVisible(m > 0);
  if (vbf::Control* heading = findControl(kListHeading, kind.tankList)) heading->setVisible(m > 0);
  ctl<vbf::CommandButton>("cmdEditTZB", kind.tankList).setEnabled(m > 0);
  if (m == 0)
    if (vbf::Control* note = findControl("Label1", ListPlaceOf(kind.tankList).note)) note->setVisible(false);
}

}  // namespace pages::zone
