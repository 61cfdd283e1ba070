#include "main/pages/zonedialogs/frm_zdroj_tv.h"

#include <algorithm>

#include "common/number_text.h"
#include "common/string_table.h"
#include "main/calculators/calculator_fields.h"
#include "main/ui/number_pattern.h"
#include "main/pages/zonedialogs/form_layouts.h"
#include "main/pages/zonedialogs/source_display.h"
#include "platform/forms/runtime.h"

namespace zonedialogs {
namespace {

using common::str;

constexpr int kTemperatureMode = 1;

SourceDialogTexts HotWaterTexts() {
  SourceDialogTexts t = HeatSourceTexts();
  t.shareFrame = str(18638);
  t.addCaption = str(18633);
  t.editCaption = str(18645);
  t.addOkTip = str(18634);
  t.editOkTip = str(18642);
  t.shareError = "Součet podílů zdrojů tepla na dodávce energie systémem přípravy teplé vody buď není 100 %, nebo podíl "
                 "některého ze zdrojů tepla vybočuje z přípustných mezí 0-100 %.\r\n\r\n" + str(18475);
  t.duplicate = "Vybraný zdroj tepla je již v daném systému přípravy teplé vody použit - nelze ho použít podruhé.\r\n\r\n"
                "Pokud potřebujete zadat do jednoho systému 2 stejné zdroje tepla, pak je nejprve zadejte jako 2 různě "
                "nazvané zdroje tepla na formulář 'Technická zařízení v budově' (např. kotel_1 a kotel_2).\r\n" + str(18463);
  t.helpChoice = "765";
  t.helpShares = "218";
  // Location, distribution efficiency and the changed-source flag share the heating dialog's help.
  t.helpLocation = "744";
  t.helpEfficiency = "745";
  t.helpChanged = "746";
  t.helpMode = "766";
  t.modes = {18628, 18629, 19792};
  t.hidesFixedMode = false;  // the system's share mode stays in sight, greyed
  return t;
}

const char* const kTemperatureError =
    "Rozmezí teplot zadaná pro jednotlivé zdroje na sebe buď nenavazují, nebo vybočují z intervalu přípustných "
    "teplot.\r\n\r\nOpravte prosím zadané teploty.";

// The from and to fields of row k.
constexpr int kFrom[] = {3, 6, 8};
constexpr int kTo[] = {4, 7, 9};

}  // namespace

bool ListsAsHotWaterSource(const EquipmentRecord& r) {
  if (r.i16("DeviceKind") != 0 || r.i16("HeatSourceUse") == 0) return false;
  switch (r.i16("HeatSourceType")) {
    case 0:
    case 3: return r.f32("DhwEfficiency") > 0;
    case 1: return r.f32("HeatPumpCopDhw") > 0;
    case 2: return r.f32("ChpHeatEfficiencyDhw") > 0;
    default: return true;
  }
}

bool TemperatureRangesInOrder(const std::array<float, 3>& lower, const std::array<float, 3>& upper, int rows) {
  if (rows < 2) return true;
  bool ok = lower[0] <= lower[1] && lower[1] <= upper[1];
  if (rows >= 3) ok = ok && lower[1] <= lower[2] && lower[2] <= upper[2];
  return ok;
}

frmZdrojTV::frmZdrojTV(vbf::Runtime& rt, DialogEnvironment env)
    : frmZdrojVytap(rt, "frmZdrojTV", std::move(env), HotWaterTexts()),
      txtNumbT(*this, "txtNumb", {3, 4, 6, 7, 8, 9}, &Frame3), Label60(*this, "Label60", {0, 1, 2}, &Frame3),
      Label80(*this, "Label80", {0, 1, 2}, &Frame3), Label90(*this, "Label90", {0, 1, 2}, &Frame3),
      Frame4(*this, "Frame4", &Frame1), Label100(*this, "Label100", {0, 1, 2}, &Frame4),
      Label110(*this, "Label110", {0, 1, 2}, &Frame4) {
  SetupSource(kHotWaterSourceDialogLayout);
  LockHeatSourceDisplay();
  HideDesignHidden();
  // Only the shares of the further sources and the starts of the further ranges are the user's: the
  // first share and row 0's range follow from the others and the zone, every range ends where the next
  // one starts (or at the zone's hot-water temperature); their labels show that as well.
  for (int i : {3, 4, 7, 9}) txtNumbT[i].setEnabled(false);
  for (vbf::Control* c : std::initializer_list<vbf::Control*>{&Label10[0], &Label20[0], &Label50[0], &Label60[0], &Label70[0]})
    c->setEnabled(false);
  for (int k = 0; k < 3; ++k) {
    Label80[k].setEnabled(false);
    Label90[k].setEnabled(false);
  }
  for (int k : {1, 2})
    for (vbf::Control* c : std::initializer_list<vbf::Control*>{&Label60[k], &Label80[k], &Label90[k], &txtNumbT[kFrom[k]],
                                                               &txtNumbT[kTo[k]]})
      c->setVisible(false);
  Frame4.setVisible(false);
  WireTemperatures();
}

float frmZdrojTV::value(int i) const { return common::TextToNumber(txtNumbT[i].text(), separator()); }

int frmZdrojTV::rows() const { return shareBlock().rows(); }

// Each source's range starts at the end of the one before: the from-fields of sources 2 and 3 are the
// to-fields of the sources before them; leaving them keeps them within their neighbours.
void frmZdrojTV::WireTemperatures() {
  for (int i : {6, 8}) {
    calculators::WireNumberField(runtime().host(), txtNumbT[i], separator(), {});
    txtNumbT[i].Change += [this, i] {
      if (cmbPodil.listIndex() != kTemperatureMode) return;
      if (i == 6 && rows() >= 2) txtNumbT[4].setText(txtNumbT[6].text());
      if (i == 8 && rows() >= 3) txtNumbT[7].setText(txtNumbT[8].text());
    };
    txtNumbT[i].LostFocus += [this, i] {
      txtNumbT[i].setText(pages::PatternText(value(i), 1, 1, separator()));
      const int own = i == 6 ? 7 : 9, before = i == 6 ? 3 : 6;
      if (value(own) < value(i)) txtNumbT[i].setText(txtNumbT[own].text());
      if (value(before) > value(i)) txtNumbT[i].setText(txtNumbT[before].text());
    };
  }
}

void frmZdrojTV::ShowModeFrames(int mode) {
  Frame2.setVisible(mode == 0);
  Frame3.setVisible(mode == kTemperatureMode);
  Frame4.setVisible(mode != 0 && mode != kTemperatureMode);
}

void frmZdrojTV::InitSettings() {
  SourceDialogForm::InitSettings();
  Frame3.setCaption(str(18630));
  for (int k = 0; k < 3; ++k) {
    Label60[k].setCaption(str(18631));
    Label70[k].setCaption("°C");
    Label80[k].setCaption(str(18632));
    Label90[k].setCaption("°C");
  }
  txtNumbT[6].setTag("767");
  txtNumbT[8].setTag("767");
}

// The temperature rows: the first starts at the cold-water temperature, each further one at the end of
// the one before, the last ends at the hot-water temperature; a lone source covers the whole range.
void frmZdrojTV::PresentSettings(const SourceRequest& request, int n, const std::string& handled) {
  SourceDialogForm::PresentSettings(request, n, handled);
  // The stored ranges between the sources; the last row always ends at the zone's hot-water
  // temperature as the zone page shows it now, and a lone source covers the whole range (so a source
  // added to it starts at the hot-water temperature).
  const char sep = separator();
  auto zoneText = [sep](const std::string& typed, float value) {
    return typed.empty() ? pages::PatternText(value, 1, 1, sep) : typed;
  };
  std::array<std::string, 3> upper;
  for (std::size_t k = 0; k < 3; ++k) upper[k] = pages::PatternText(request.upperTemperatures[k], 1, 1, sep);
  const std::string hot = zoneText(request.hotWaterText, request.hotWater);
  if (request.count <= 1) upper[0] = hot;
  upper[static_cast<std::size_t>(std::clamp(n - 1, 0, 2))] = hot;
  for (int k = 0; k < n && k < 3; ++k) {
    for (vbf::Control* c : std::initializer_list<vbf::Control*>{&Label50[k], &Label60[k], &Label70[k], &Label80[k],
                                                               &Label90[k], &txtNumbT[kFrom[k]], &txtNumbT[kTo[k]]})
      c->setVisible(true);
    Label50[k].setCaption(RowCaption(request, k));
    txtNumbT[kFrom[k]].setText(k == 0 ? zoneText(request.coldWaterText, request.coldWater)
                                      : upper[static_cast<std::size_t>(k - 1)]);
    txtNumbT[kTo[k]].setText(upper[static_cast<std::size_t>(k)]);
  }
}

std::string frmZdrojTV::ShareRefusal(const std::array<float, 3>& shares, int n) const {
  if (cmbPodil.listIndex() != kTemperatureMode) return SourceDialogForm::ShareRefusal(shares, n);
  const std::array<float, 3> lower{value(3), value(6), value(8)}, upper{value(4), value(7), value(9)};
  return TemperatureRangesInOrder(lower, upper, n) ? std::string() : kTemperatureError;
}

void frmZdrojTV::TakeSettings(SourceChoice& choice) const {
  SourceDialogForm::TakeSettings(choice);
  choice.upperTemperatures = {value(4), value(7), value(9)};
}

ShownPurposeValues frmZdrojTV::ShownPurposes(int use) const { return {use != 1, true}; }

float frmZdrojTV::NominalOutput() const { return common::TextToNumber(txtNumber[10].text(), separator()); }

}  // namespace zonedialogs
