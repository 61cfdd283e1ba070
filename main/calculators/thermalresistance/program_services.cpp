/*
 * Builds the callbacks through which the resistance calculator asks for a material, a whole
 * construction or an equivalent conductivity. Each one opens its window when it is called and
 * turns what was taken into the calculator's own texts, or gives an empty optional when there is
 * nothing to take over. The callbacks keep references to the runtime and the shell state, so both
 * must outlive the returned services.
 */
#include "main/calculators/thermalresistance/program_services.h"

#include "common/number_format.h"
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

// An opaque construction of the catalogue as the calculator takes it: its layers, surface resistances,
// correction and name as the catalogue shows them.
CatalogueConstruction ResistanceComposition(const constructions::EditorRecord& values) {
  const auto column = [&values](const std::string& name) {
    const auto it = values.find(name);
    // A column absent from the record reads as empty text, so an incomplete record yields a row
    // that is not included instead of an exception.
    return it == values.end() ? std::string() : it->second;
  };
  namespace rec = common::records;
  CatalogueConstruction c;
  c.givenByLayers = platform::text::trim_blanks(column("TypZadaniNK")) == constructions::texts::kOpaqueInput[0];
  // Bounded by the catalogue's row count and by the calculator's 15 rows; rows the catalogue does
  // not fill keep their defaults, not included and blank.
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
    // A construction of another kind ends like a return without a choice: the caller cannot tell
    // the two apart.
    if (!taken || taken->kind != common::records::CatalogueConstructionKind::Opaque) return std::nullopt;
    return ResistanceComposition(taken->values);
  };
  s.conductivity = [&rt, &state](const ConductivityRequest& request) -> std::optional<std::string> {
    // Read at each call, so a separator changed in the settings applies the next time the window
    // is opened.
    const char sep = state.decimalSeparator();
    layerconductivity::LayerHandOver h;
    h.row = {request.name, request.d, request.lambda};
    if (request.previous) h.previous = {(*request.previous)[0], (*request.previous)[1], (*request.previous)[2]};
    // The surface resistances are fixed here, 0.13 + 0.04 = 0.17 together, and do not come from
    // the request. They travel as text and therefore need the current separator.
    h.rsi = common::FormatPattern(0.13, "fixed", sep);
    h.rse = common::FormatPattern(0.04, "fixed", sep);
    h.uWhole = request.uWhole;
    const auto taken = layerconductivity::AskLayerConductivity(
        rt, state, [&rt, &state] { return materials::ChooseMaterial(rt, state); }, h);
    if (!taken) return std::nullopt;
    return taken->lambda;
  };
  return s;
}

}  // namespace calculators
