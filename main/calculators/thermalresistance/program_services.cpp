#include "main/calculators/thermalresistance/program_services.h"

#include "common/number_mask.h"
#include "common/number_text.h"
#include "main/calculators/calculator_fields.h"
#include "main/calculators/layerconductivity/frm_vzduch.h"
#include "main/catalogues/constructions/construction_catalogue.h"
#include "main/catalogues/constructions/construction_texts.h"
#include "main/catalogues/materials/material_catalogue.h"
#include "platform/text/fixed_text.h"
#include "main/shell/window_placement.h"

namespace calculators {
namespace {

// The tabs of the conductivity window start from the calculator's row (and the row before it).
void Prefill(layerconductivity::frmVzduch& w, const ConductivityRequest& r, char sep) {
  w.txtNumber[0].setText(r.d);
  w.txtNazev[0].setText(r.name);
  w.txtD[0].setText(r.d);
  w.txtLa[0].setText(r.lambda);
  w.txtNazev[3].setText(r.name);
  w.txtD[5].setText(r.d);
  w.txtLa[3].setText(r.lambda);
  w.txtD[6].setText(common::FormatNumberMask(0.0006f, "0.0000", sep));
  w.txtD[4].setText(common::FormatNumberMask(0.4f, "0.0000", sep));
  w.txtNazev[5].setText(r.name);
  w.txtLa[5].setText(r.lambda);
  w.txtNazev[8].setText(r.name);
  w.txtLa[8].setText(r.d);
  w.txtLa[13].setText(r.lambda);
  if (r.previous) {
    w.txtNazev[6].setText((*r.previous)[0]);
    w.txtLa[6].setText((*r.previous)[1]);
    w.txtLa[10].setText((*r.previous)[2]);
  }
  w.txtNazev[9].setText(r.name);
  w.txtLa[14].setText(r.d);
  w.txtD[7].setText("0");
  w.txtLa[15].setText(r.lambda);
  w.txtLa[17].setText(common::FormatNumberMask(0.13f, "0.00", sep));
  w.txtLa[18].setText(common::FormatNumberMask(0.04f, "0.00", sep));
  if (!r.uWhole.empty()) w.txtLa[16].setText(r.uWhole);
  w.txtNumber[8].setText(common::FormatNumberMask(common::TextToNumber(r.lambda, sep), "0.000", sep));
}

// An opaque construction of the catalogue as the calculator takes it: its layers, surface resistances,
// correction and name as the catalogue shows them.
CatalogueConstruction ResistanceComposition(const constructions::EditorRecord& values) {
  const auto column = [&values](const std::string& name) {
    const auto it = values.find(name);
    return it == values.end() ? std::string() : it->second;
  };
  namespace rec = common::records;
  CatalogueConstruction c;
  c.givenByLayers = platform::text::trim_blanks(column("TypZadaniNK")) == constructions::texts::kOpaqueInput[0];
  for (int i = 0; i < rec::kCatalogueLayers && i < static_cast<int>(c.layers.size()); ++i) {
    CatalogueConstruction::Layer& layer = c.layers[static_cast<std::size_t>(i)];
    layer.included = column(rec::LayerColumn("Chk", i)) == "1";
    layer.name = column(rec::LayerColumn("Nazev", i));
    layer.d = column(rec::LayerColumn("D", i));
    layer.lambda = column(rec::LayerColumn("Lambda", i));
  }
  c.rs1 = column("Rsi");
  c.rs2 = column("Rse");
  c.deltaU = column("DeltaU");
  c.name = column("Nazev");
  return c;
}

}  // namespace

ResistanceCalculatorServices ProgramResistanceServices(vbf::Runtime& rt, shell::ShellState& state) {
  ResistanceCalculatorServices s;
  s.chooseMaterial = [&rt, &state]() -> std::optional<TakenMaterial> {
    const auto chosen = materials::ChooseMaterial(rt, state);
    if (!chosen) return std::nullopt;
    return TakenMaterial{chosen->name, chosen->thickness, chosen->lambda};
  };
  s.chooseConstruction = [&rt, &state]() -> std::optional<CatalogueConstruction> {
    // The calculator takes compositions as the ground constructions do.
    const auto taken = constructions::ChooseConstruction(rt, state, "FB5");
    if (!taken || taken->kind != common::records::CatalogueConstructionKind::Opaque) return std::nullopt;
    return ResistanceComposition(taken->values);
  };
  s.conductivity = [&rt, &state](const ConductivityRequest& request) -> std::optional<std::string> {
    layerconductivity::frmVzduch window(rt, state, [&rt, &state] { return materials::ChooseMaterial(rt, state); });
    window.load();
    shell::RestoreFormPosition(window, "frmVzduch", state.placement());
    Prefill(window, request, state.decimalSeparator());
    window.show(true);
    std::optional<std::string> lambda;
    if (window.loaded() && window.txtLambda.text() != kCancelledResult) lambda = window.txtLambda.text();
    if (window.loaded()) window.unload();
    return lambda;
  };
  return s;
}

}  // namespace calculators
