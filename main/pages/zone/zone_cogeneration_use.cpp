// zone_cogeneration_use.cpp: what the electricity of the zone's cogeneration unit serves: five purpose
// lists in priority, each offering the purposes not chosen above it, a warning when the electricity is
// assigned to a use whose heat the same unit supplies, and the captions of the purpose lists by the
// chosen distribution (by priority, or in proportion to the consumption), shared with photovoltaics.
#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "common/number_text.h"
#include "common/string_table.h"
#include "main/pages/zone/frm_filebox2.h"
#include "platform/forms/runtime.h"
#include "main/pages/zone/zone_controls.h"
#include "main/pages/zone/zone_systems_config.h"
#include "platform/forms/grid.h"
#include "platform/forms/list_controls.h"
#include "platform/forms/static_controls.h"
#include "platform/text/fixed_text.h"

namespace pages::zone {
namespace {

constexpr int kCogenerationSource = 2;
constexpr int kHeatingPurpose = 2, kHotWaterPurpose = 3;

// A unit of type 2 among the named sources of the kind's systems that cover a share in January.
bool HeatedByCogeneration(frmFilebox2& page, int grid_index, int type_column) {
  const auto& grid = page.ctl<vbf::Grid>("grdTZB", grid_index);
  const char sep = page.services().decimalSeparator();
  for (int s = 1; s <= 3; ++s) {
    if (!(common::TextToNumber(grid.textMatrix(s, 1), sep) > 0)) continue;
    for (int row = 5 + 3 * (s - 1); row < 8 + 3 * (s - 1); ++row)
      if (!platform::text::trim_blanks(grid.textMatrix(row, 1)).empty() &&
          std::atoi(grid.textMatrix(row, type_column).c_str()) == kCogenerationSource)
        return true;
  }
  return false;
}

void CheckCogenerationElectricityUse(frmFilebox2& page, const std::string& purpose) {
  std::string text;
  if (purpose == common::str(ElectricityPurposeTexts()[kHeatingPurpose]) && HeatedByCogeneration(page, 0, 3))
    text = "Využití elektřiny vyrobené kogenerační jednotkou na vytápění v zóně, kde je tato kogenerační jednotka "
           "sama zdrojem tepla na vytápění, signalizuje chybu v zadání.";
  else if (purpose == common::str(ElectricityPurposeTexts()[kHotWaterPurpose]) && HeatedByCogeneration(page, 2, 5))
    text = "Využití elektřiny vyrobené kogenerační jednotkou na přípravu teplé vody v zóně, kde je tato kogenerační "
           "jednotka sama zdrojem tepla na přípravu teplé vody, signalizuje chybu v zadání.";
  if (text.empty()) return;
  page.runtime().host().msgBox(text + "\r\n\r\nNastavte prosím jiný způsob využití elektřiny z kogenerace.",
                               vbf::MsgButtons::OK, vbf::MsgIcon::Exclamation,
                               "OBÁLKA ZÓNY č. " + std::to_string(page.CurrentForm()) +
                                   " : problém s využitím elektřiny z kogenerace");
}

std::vector<std::string> ChosenAbove(frmFilebox2& page, int k) {
  std::vector<std::string> chosen;
  for (int j = 0; j < k; ++j) chosen.push_back(page.ctl<vbf::ComboBox>("cmbUcelKVET", j).text());
  return chosen;
}

void FillPurposeList(vbf::ComboBox& list, const std::vector<std::string>& entries) {
  list.clear();
  for (const std::string& e : entries) list.addItem(e);
}

}  // namespace

std::vector<std::string> RemainingPurposes(const std::vector<std::string>& chosenAbove) {
  std::vector<std::string> entries{""};
  for (int id : ElectricityPurposeTexts()) {
    const std::string purpose = common::str(id);
    bool taken = false;
    for (const std::string& c : chosenAbove) taken = taken || c == purpose;  // exact, as the texts stand
    if (!taken) entries.push_back(purpose);
  }
  return entries;
}

void ChoosePurpose(frmFilebox2& page, int k) {
  const bool loading = page.ZonePageLoading();
  if (k < 4) {
    for (int j = k + 1; j <= 4; ++j) page.ctl<vbf::ComboBox>("cmbUcelKVET", j).clear();
    auto& own = page.ctl<vbf::ComboBox>("cmbUcelKVET", k);
    if (k == 0 || !own.text().empty()) {
      auto& next = page.ctl<vbf::ComboBox>("cmbUcelKVET", k + 1);
      FillPurposeList(next, RemainingPurposes(ChosenAbove(page, k + 1)));
      next.setListIndex(0);  // the empty entry; its own Click empties the lists below it
    }
  }
  if (!loading) CheckCogenerationElectricityUse(page, page.ctl<vbf::ComboBox>("cmbUcelKVET", k).text());
}

void ChooseDistribution(frmFilebox2& page, int k) {
  const int index = page.ctl<vbf::ComboBox>("cmbRozdeleni", k).listIndex();
  if (index < 0 || index > 1) return;
  static const char* kByPriority[] = {"Přednostně pro:", "... a dále pro:", "... a případně i pro:"};
  static const char* kByConsumption[] = {"Jednak pro:", "... a také pro:", "... a rovněž pro:"};
  const char* const* captions = index == 0 ? kByPriority : kByConsumption;
  const char* lists = k == 0 ? "cmbUcelFV" : "cmbUcelKVET";
  // The fourth and fifth lists continue the third: their captions follow it, so no list keeps the
  // wording of the other distribution.
  for (int j = 0; j < 5; ++j)
    if (vbf::Label* caption = page.CaptionOf(lists, j)) caption->setCaption(captions[std::min(j, 2)]);
}

// A shown zone keeps the purposes it stored: the lists below the first offer what is left above them.
// A stored text that is none of a list's entries is shown as no choice, so it is not stored again.
// Each stored purpose is checked as its choice would be: a zone whose unit's electricity serves the
// heat that the same unit supplies is warned of whenever it is shown.
void ShowCogenerationPurposes(frmFilebox2& page) {
  std::vector<std::string> chosen;
  // The display chose each stored purpose among the list's entries; a list left without a choice held
  // a text that is no entry (or none to offer), which no entry of the rebuilt list stands for either.
  std::optional<std::string> stored[5];
  for (int k = 0; k <= 4; ++k) {
    const auto& list = page.ctl<vbf::ComboBox>("cmbUcelKVET", k);
    if (list.listIndex() >= 0) stored[k] = std::string(platform::text::trim_blanks(list.text()));
  }
  for (int k = 0; k <= 4; ++k) {
    auto& list = page.ctl<vbf::ComboBox>("cmbUcelKVET", k);
    if (k > 0) {
      const std::string above = page.ctl<vbf::ComboBox>("cmbUcelKVET", k - 1).text();
      list.clear();
      if (k == 1 || !above.empty()) FillPurposeList(list, RemainingPurposes(ChosenAbove(page, k)));
    }
    int found = -1;
    for (int i = 0; stored[k] && i < list.listCount() && found < 0; ++i)
      if (platform::text::trim_blanks(list.list(i)) == *stored[k]) found = i;
    if (found >= 0) {
      list.setListIndex(found);
      chosen.push_back(list.text());
      continue;
    }
    if (list.listIndex() >= 0) list.setListIndex(-1);
  }
  // A zone without any priority (a new zone) has no order to continue: the lower lists stay empty until
  // the first priority is chosen, as for the photovoltaic purposes.
  bool none = true;
  for (int k = 0; k <= 4; ++k) none = none && page.ctl<vbf::ComboBox>("cmbUcelKVET", k).text().empty();
  if (none)
    for (int k = 1; k <= 4; ++k) page.ctl<vbf::ComboBox>("cmbUcelKVET", k).clear();
  for (int k = 0; k < 2; ++k) ChooseDistribution(page, k);
  for (const std::string& purpose : chosen) CheckCogenerationElectricityUse(page, purpose);
}

void WireCogenerationUse(frmFilebox2& page) {
  for (int k = 0; k < 5; ++k) page.ctl<vbf::ComboBox>("cmbUcelKVET", k).Click += [&page, k] { ChoosePurpose(page, k); };
  for (int k = 0; k < 2; ++k) page.ctl<vbf::ComboBox>("cmbRozdeleni", k).Click += [&page, k] { ChooseDistribution(page, k); };
}

}  // namespace pages::zone
