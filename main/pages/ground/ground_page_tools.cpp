// ground_page_tools.cpp: the ground-contact page's Pomůcky menu: the required U of the floor or the
// basement wall (frmUrq_Urc), the reduction factor (frmCalcB2), the air volume (frmObjem), the net area
// (frmPlocha), the thermal resistance (frmOdpor), the construction, material and thermal-bridge catalogues and the outside bridge
// program, the options. Every tool writes into the page's fields only; the form is stored as usual.
#include <array>

#include "common/number_text.h"
#include "common/string_table.h"
#include "main/calculators/area_request.h"
#include "main/calculators/required_u_request.h"
#include "main/calculators/reductionfactor/frm_calc_b2.h"
#include "main/calculators/thermalresistance/frm_odpor.h"
#include "main/calculators/thermalresistance/program_services.h"
#include "main/pages/ground/frm_filebox5.h"
#include "main/pages/servicedialogs/frm_objem.h"
#include "main/shell/catalogue_files.h"
#include "main/shell/page_options.h"
#include "main/shell/window_placement.h"
#include "platform/forms/runtime.h"
#include "platform/text/fixed_text.h"

namespace pages {
namespace {

using common::str;

bool IsField(const vbf::Control* c, int index) {
  return c != nullptr && c->name() == "txtNumber" && c->index() == index;
}

}  // namespace

void frmFilebox5::ToolsMenuCommand(int item) {
  const vbf::Control* active = activeControl();
  switch (item) {
    case 1: UseMaterialCatalogue(IsField(active, 51) ? 51 : 8); break;
    case 2: UseConstructionCatalogue(); break;
    case 3: TakeBridgeFromCatalogue(); break;
    case 4: {
      const int k = active != nullptr && active->name() == "txtNumber" ? active->index() : -1;
      if (k == 3 || k == 17 || k == 32 || k == 34 || k == 39 || k == 40 || k == 41 || k == 44) CalcFieldSurface(k);
      if (k == 13 || k == 14 || k == 27 || k == 28 || k == 38 || k == 45) CalcFieldThermalResistance(k);
      if (k == 30) CalcBasementAirVolume();
      if (k == 36) OpenReductionFactorCalculator();
      if (k == 37 || k == 42 || k == 43) FindRequiredU(false);
      if (k == 49 || k == 48 || k == 46) FindRequiredU(true);
      break;
    }
    case 6: {
      shell::ShowPageOptions(runtime(), services().shell);
      break;
    }
    case 8: TakeBridgeFromExternalCatalogue(); break;
    default: break;
  }
}

// The window opens on the row of the code; the general type, no type and any code without a row of
// its own take the row of constructions against the ground. A cold store gets the warning instead.
void frmFilebox5::FindRequiredU(bool wall) {
  constexpr int kGroundRow = 5;
  const char sep = services().decimalSeparator();
  const auto answer = calculators::AskRequiredU2011(runtime(), sep, services().shell.IsCzechVariant,
                                                    (wall ? cmbTypSteny_KOD : cmbTyp_KOD).text(), theta(),
                                                    services().shell, kGroundRow);
  if (!answer) return;  // Storno and the close box: the fields stay as they are
  const std::array<int, 3> fields = wall ? std::array<int, 3>{49, 46, 48} : std::array<int, 3>{37, 42, 43};
  const std::array<const std::string*, 3> results = {&answer->un20, &answer->urq, &answer->urec};
  for (std::size_t k = 0; k < 3; ++k)
    txtNumber[fields[k]].setText(format(common::TextToNumber(*results[k], sep), 2, 2));
}

void frmFilebox5::OpenReductionFactorCalculator() {
  const auto b = calculators::AskReductionFactor(runtime(), services().decimalSeparator(), context_.designTemperature,
                                                 context_.designOutdoorTemperature, calculators::AdjacentSpace::Ground,
                                                 &services().shell);
  if (b) txtNumber[36].setText(*b);
}

void frmFilebox5::CalcBasementAirVolume() {
  const char sep = services().decimalSeparator();
  if (const auto volume = servicedialogs::AskAirVolume(runtime(), sep, services().shell.placement()))
    txtNumber[30].setText(format(common::TextToNumber(*volume, sep), 1, 2));
}

void frmFilebox5::CalcFieldSurface(int k) {
  if (const auto area = calculators::AskArea(runtime(), services().decimalSeparator(), services().shell.placement()))
    txtNumber[k].setText(*area);
}

// The surface resistances the calculator starts from follow the part the field describes: a wall
// between inside and outside air, a floor or base on the ground, a wall against the ground.
void frmFilebox5::CalcFieldThermalResistance(int k) {
  const char sep = services().decimalSeparator();
  const bool wall_to_air = k == 13 || k == 38;
  const float rsi = k == 28 || wall_to_air ? 0.13f : 0.17f;
  const float rse = wall_to_air ? 0.04f : 0.0f;
  const std::string name(platform::text::trim_blanks(txtString.text()));
  const auto r = calculators::AskThermalResistance(
      runtime(), sep, calculators::ProgramResistanceServices(runtime(), services().shell),
      [&](calculators::frmOdpor& w) {
        w.txtAlfaI.setText(common::PlainNumberText(rsi, sep));
        w.txtAlfaE.setText(common::PlainNumberText(rse, sep));
        w.txtNazevKce.setText(name);
      },
      &services().shell);
  if (r) txtNumber[k].setText(*r);
}

void frmFilebox5::TakeBridgeFromCatalogue() { handOver_.TakeBridgeFromCatalogue(); }

void frmFilebox5::TakeBridgeFromExternalCatalogue() { handOver_.TakeBridgeFromOutsideCatalogue(); }

void frmFilebox5::UseConstructionCatalogue() {
  if (!StoreCurrentForm()) return;
  vbf::Host& host = runtime().host();
  if (!shell::ConstructionCataloguesPresent(services().shell.dirs)) {
    host.beep();
    host.msgBox(str(29) + "\r\n" + str(97), vbf::MsgButtons::OK, vbf::MsgIcon::Exclamation, str(28));
    return;
  }
  if (!context_.takeConstructionFromCatalogue) {  // the catalogue window could not open its databases
    host.beep();
    host.msgBox(str(6487) + " KatKci32.MDB " + str(6488), vbf::MsgButtons::OK, vbf::MsgIcon::Critical, str(28));
    return;
  }
  const int16_t focused = services().globals.CurrentRowNumber;
  setHourglass(true);
  // Left by its return button or its frame: nothing taken ("NE").
  const std::optional<TakenConstruction> taken = context_.takeConstructionFromCatalogue();
  services().globals.CurrentRowNumber = focused;
  setHourglass(false);
  const int k = focused - 1;
  if (k < 0 || k >= kFields) return;
  if (taken) {
    const char sep = services().decimalSeparator();
    const float u = common::TextToNumber(taken->u, sep);
    const float rsi = taken->rsi.value_or(0.13f), rse = taken->rse.value_or(0.04f);
    txtNumber[k].setText(format(u > 0 ? 1.0f / u - rsi - rse : 0.0f, 2, 2));
  }
  if (txtNumber[k].enabled()) (void)txtNumber[k].setFocus();
}

void frmFilebox5::UseMaterialCatalogue(int target) {
  vbf::Host& host = runtime().host();
  if (!shell::MaterialCataloguesPresent(services().shell.dirs)) {
    host.beep();
    host.msgBox(str(26) + "\r\n" + str(97), vbf::MsgButtons::OK, vbf::MsgIcon::Exclamation, str(28));
    return;
  }
  if (!context_.takeMaterialFromCatalogue) {
    host.beep();
    host.msgBox(str(6487) + " VIVUR32.MDB " + str(6488), vbf::MsgButtons::OK, vbf::MsgIcon::Critical, str(28));
    return;
  }
  setHourglass(true);
  std::optional<std::string> lambda = context_.takeMaterialFromCatalogue();
  setHourglass(false);
  if (lambda) {
    common::FixDecimalSeparator(*lambda, services().decimalSeparator());
    txtNumber[target].setText(*lambda);
  }
  (void)txtNumber[target].setFocus();
}

void frmFilebox5::ShowTemperedWarning() {
  runtime().host().msgBox(str(19415) + "\r\n" + str(19416) + "\r\n\r\n" + str(19417), vbf::MsgButtons::OK,
                          vbf::MsgIcon::Exclamation, str(19414));
}

}  // namespace pages
