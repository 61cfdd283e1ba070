// zone_page_envelope.cpp: the zone page's way to the pages of its zone: the seven envelope buttons
// (each stores the zone, opens its page through the table of pages and rebuilds the construction
// overview), the jump from the task window to one of them, the thermal-bridge input mode, the PV and
// collector pages, and what those pages read of the zone page (ZonePageLink).
#include <array>

#include "common/string_table.h"
#include "main/ui/field_keys.h"
#include "main/ui/zone_solar_pages.h"
#include "main/pages/zone/frm_filebox2.h"
#include "main/pages/zone/zone_construction_list.h"
#include "platform/forms/buttons.h"
#include "platform/forms/static_controls.h"
#include "platform/forms/text_box.h"

namespace pages::zone {
namespace {

constexpr int kEnvelopeButtons = 7;
constexpr int kBridgeButton = 5;
constexpr int kDirectProduction = 20284;  // "Přímé zadání produkce": the direct entry, not the page

}  // namespace

void frmFilebox2::wireEnvelope() {
  txtFNBox.setVisible(false);
  for (int k = 0; k < kEnvelopeButtons; ++k)
    ctl<vbf::CommandButton>("cmdObalka", k).Click += [this, k] { OpenEnvelopePage(k); };
  auto& approximate = ctl<vbf::CheckBox>("chkZadatDeltaU");
  auto& detailed = ctl<vbf::CheckBox>("chkUmoznitZadaniPsi");
  ChoiceFieldKeys(*this, approximate);
  ChoiceFieldKeys(*this, detailed);
  approximate.Click += [this] { applyBridgeMode(); };
  detailed.Click += [this, &detailed] {
    ctl<vbf::CommandButton>("cmdObalka", kBridgeButton).setEnabled(detailed.value() == 1);
  };
  // The marks of the overview show the include flags; a click does not change them.
  lstKce.checkBoxes = true;
  lstKce.ItemCheck += [this](vbf::ListItem& item) { lstKce.setItemChecked(item, !item.checked); };
  ChoiceFieldKeys(*this, lstKce, false);
  const int columns[] = {18385, 18386, 18388, 1339, 18387, 18389, 18390, 18391, 18392, 18393};
  const vbf::Twips widths[] = {3200, 3600, 1300, 1200, 2200, 1500, 1500, 1100, 900, 1500};
  for (std::size_t k = 0; k < std::size(columns); ++k) lstKce.addColumn(text(columns[k]), widths[k]);
  Label1_7.setCaption(text(18384));
  ctl<vbf::CommandButton>("cmdHourCalcPV").Click += [this] { OpenSolarPage(kPvPageRow); };
  ctl<vbf::CommandButton>("cmdHourCalcSC").Click += [this] { OpenSolarPage(kCollectorPageRow); };
}

// On: the increment is entered and the detailed entry is switched off but may be switched on; off:
// the bridges are entered in detail only.
void frmFilebox2::applyBridgeMode() {
  const bool on = ctl<vbf::CheckBox>("chkZadatDeltaU").value() == 1;
  enableWithCaption("txtNumber", 19, on);
  auto& detailed = ctl<vbf::CheckBox>("chkUmoznitZadaniPsi");
  detailed.setValue(on ? 0 : 1);
  detailed.setEnabled(on);
}

std::optional<bool> frmFilebox2::chkUmoznitZadaniPsi() const {
  return ctl<vbf::CheckBox>("chkUmoznitZadaniPsi").value() != 0;
}

void frmFilebox2::OpenEnvelopePage(int index) {
  if (!StoreCurrentForm()) return;
  if (index >= 0 && index < static_cast<int>(kEnvelopePageRows.size()) && context_.openers != nullptr) {
    setHourglass(true);
    (void)OpenZoneSolarPage(host(), services(), *context_.openers, kEnvelopePageRows[static_cast<std::size_t>(index)],
                            context_.taskBase, static_cast<int16_t>(CurrentForm()), *this);
    setHourglass(false);
  }
  ListZoneConstructions();
}

bool frmFilebox2::OpenEnvelopeJump(std::string_view letter) {
  static constexpr std::array<std::string_view, 6> kLetters{"O", "S", "P", "G", "L", "J"};
  for (std::size_t k = 0; k < kLetters.size(); ++k) {
    if (letter != kLetters[k]) continue;
    setVisible(false);
    OpenEnvelopePage(static_cast<int>(k));
    return true;
  }
  return false;
}

void frmFilebox2::OpenSolarPage(const ZoneDataPageRow& row) {
  const auto& button = ctl<vbf::CommandButton>(row.letter == kPvPageRow.letter ? "cmdHourCalcPV" : "cmdHourCalcSC");
  if (button.caption() == text(kDirectProduction) || context_.openers == nullptr) return;
  setHourglass(true);
  (void)OpenZoneSolarPage(host(), services(), *context_.openers, row, context_.taskBase,
                          static_cast<int16_t>(CurrentForm()), *this);
  setHourglass(false);
}

void frmFilebox2::setProdFV(int month, const std::string& value) { ctl<vbf::TextBox>("txtProdFV", month).setText(value); }

void frmFilebox2::setKolektProd(int month, const std::string& value) {
  ctl<vbf::TextBox>("txtKolektProd", month).setText(value);
}

std::string frmFilebox2::txtNum(int index) const { return ctl<vbf::TextBox>("txtNum", index).text(); }

void frmFilebox2::ListZoneConstructions() {
  lstKce.clearItems();
  lblObalPlocha.setCaption("");
  const char sep = services().decimalSeparator();
  const ConstructionList list =
      ReadZoneConstructions(host(), context_.taskBase, static_cast<int16_t>(CurrentForm()), sep);
  for (const ConstructionLine& line : list.lines) {
    vbf::ListItem& item = lstKce.addItem(line.text);
    for (std::size_t c = 0; c < line.cells.size(); ++c) item.setSubItem(static_cast<int>(c + 1), line.cells[c]);
    item.foreColor = line.colour;
    item.subItemForeColors.assign(line.cells.size(), line.colour);
    lstKce.setItemChecked(item, line.included);
  }
  lstKce.setSelectedItem(nullptr);
  if (list.complete) lblObalPlocha.setCaption(ConstructionAreaCaption(list.totalArea, sep));
}

}  // namespace pages::zone
