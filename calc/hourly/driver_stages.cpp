/*
 * Forwards each stage the calculation driver asks for to a free function of the calculation,
 * adding the objects and settings that function needs. Most stages keep nothing between calls; the
 * exceptions are three running totals, which LoadZones starts and each zone's heat transfer step
 * reads and updates. LoadZones must therefore run before the first call of
 * ComputeHeatTransferCoefficients. RunHourlyCalculation builds the stages and hands them to the
 * driver, which decides the order of the calls.
 */
#include "calc/hourly/driver_stages.h"

#include <utility>
#include <vector>

#include "calc/envelope/zone_heat_transfer_step.h"
#include "calc/model/input_file_checks.h"
#include "calc/hourly/monthly_zone_balance.h"
#include "calc/hourly/variant_take_over.h"
#include "calc/hourly/zone_air_flow_model.h"
#include "calc/zones/reference_envelope.h"
#include "calc/zones/source_equipment.h"
#include "calc/zones/unheated_space_setup.h"
#include "calc/zones/zone_loading.h"
#include "calc/zones/zone_record_reading.h"

namespace calc {
// The calc:: prefix is needed here: the plain name would find this member and call itself without
// end.
bool HourlyCalculationStages::LoadZoneRecord(RunContext& rc, int zone) { return calc::LoadZoneRecord(rc, zone); }

void HourlyCalculationStages::CountIncludedZones(RunContext& rc) { calc::CountIncludedZones(rc); }

void HourlyCalculationStages::StartReadingHourlyTables(RunContext& rc) { StartClimateTableLoad(rc, rc.hourly); }

void HourlyCalculationStages::LoadZones(RunContext& rc) {
  // The sum runs across zones, so it starts from zero with each loading and a second run on the
  // same object inherits nothing.
  requirement_sum_ = 0.0f;
  const EquipmentFileLookups equipment(rc.options.TaskPrefix);
  const TaskZoneSolarFiles solar(rc.options.TaskPrefix);
  calc::LoadZones(rc, equipment, solar);
  SetupReferenceEnvelope(rc);
  // The reference U-values of the constructions towards unheated spaces are capped by the building's
  // facade and window areas, which the envelope set-up has just summed.
  vertical_envelope_ = rc.zoneModel.BuildingFacadeArea;
  // Both totals are also kept as members, because the heat transfer step of each zone starts from
  // them.
  vertical_glazing_ = rc.zoneModel.BuildingWindowArea;
  SetUnheatedSpaceReferenceU(rc, VerticalEnvelopeTotals{vertical_envelope_, vertical_glazing_});
  SetUnheatedSpaceReductionFactors(rc);
}

void HourlyCalculationStages::LoadZoneInterfaceMatrix(RunContext& rc) { calc::LoadZoneInterfaceMatrix(rc); }

void HourlyCalculationStages::ComputeHeatTransferCoefficients(RunContext& rc, int zone) {
  HeatTransferRunState run;
  // The run state lives for one zone only, so the totals left by the zones before are copied in
  // here and copied back after the call.
  run.BudovaSumaA_UN_b = requirement_sum_;
  run.SystemsWithoutSource = rc.zoneModel.SystemsIncomplete;
  run.VerticalEnvelopeSurface = vertical_envelope_;
  run.VerticalGlazingSurface = vertical_glazing_;
  ZoneAirFlowModel air(rc, zone);
  HeatTransferServices services;
  // Points to a local object, so the services must not be kept beyond this call.
  services.air = &air;
  services.unheated_month = UnheatedSpaceMonthsOf(rc, zone);
  services.warn = [&rc](std::string_view text) { rc.report.WarningBox(std::string(text)); };
  calc::ComputeHeatTransferCoefficients(rc, zone, run, services);
  // Without this copy back, the next zone would start again from the totals this zone started
  // with.
  requirement_sum_ = run.BudovaSumaA_UN_b;
  vertical_envelope_ = run.VerticalEnvelopeSurface;
  vertical_glazing_ = run.VerticalGlazingSurface;
}

void HourlyCalculationStages::ZoneVentilationCoefficients(RunContext& rc) { UseCoolingCoefficientsForHeating(rc); }

void HourlyCalculationStages::PrepareUnheatedSpaces(RunContext& rc, DriverState& state, int variant) {
  const std::vector<UnheatedSpaceUse> uses = LoadUnheatedSpaceUses(rc, variant);
  state.UnheatedSpaceCount = static_cast<int>(uses.size());
  const bool detailed_protocol = rc.options.ProtocolType == 1;
  // An unset std::function throws when called, hence the test before the call.
  if (detailed_protocol && services_.writeUnheatedSpaceUses) services_.writeUnheatedSpaceUses(rc, variant, uses);
  PrepareUnheatedZones(rc, variant, state.UnheatedSpaceCount, services_.carrierName);
}

void HourlyCalculationStages::SummarizeEnergyCarriers(RunContext& rc) {
  if (services_.summarizeEnergyCarriers) services_.summarizeEnergyCarriers(rc);
}

void HourlyCalculationStages::CalculateVariant(RunContext& rc, DriverState& state, int variant) {
  calc::CalculateVariant(rc, state, variant, passes_, protocol_, xml_);
}

void HourlyCalculationStages::CalculateVariantHours(RunContext& rc, DriverState& state, int variant) {
  // Differs from CalculateVariantAhead only in the last argument, which says whether the earlier
  // variants' results are at hand in this context.
  calc::CalculateVariantHours(rc, state, variant, passes_, EarlierVariants::Held);
}

void HourlyCalculationStages::CalculateVariantAhead(RunContext& rc, DriverState& state, int variant) {
  calc::CalculateVariantHours(rc, state, variant, passes_, EarlierVariants::NotCalculated);
}

void HourlyCalculationStages::FinishVariant(RunContext& rc, DriverState& state, int variant) {
  calc::FinishVariant(rc, state, variant, passes_, protocol_, xml_);
}

void HourlyCalculationStages::TakeOverVariantRows(RunContext& rc, RunContext& beside, int variant) {
  calc::TakeOverVariantRows(rc, beside, variant);
}

void HourlyCalculationStages::TakeOverVariantState(RunContext& rc, RunContext& beside, int variant) {
  calc::TakeOverVariantState(rc, beside, variant);
}

void HourlyCalculationStages::SaveHourlyTables(RunContext& rc, const RunContext& beside,
                                               const DriverState& beside_state) {
  // The tables saved are those of rc, while the building file flag is worked out from the context
  // and state of the run beside it.
  calc::SaveHourlyFiles(rc, BuildingFileUsed(beside, beside_state));
}

void RunHourlyCalculation(RunContext& rc, VariantPasses& passes, CalculationProtocol& protocol, ResultsXml& xml,
                          StageServices services) {
  // The stages hold references to passes, protocol and xml, which must outlive the run; the
  // services are moved in and owned.
  HourlyCalculationStages stages(passes, protocol, xml, std::move(services));
  RunCalculation(rc, stages);
}

}  // namespace calc
