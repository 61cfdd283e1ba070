#include "calc/hourly/driver_stages.h"

#include "calc/envelope/zone_heat_transfer_step.h"
#include "calc/frame/input_file_checks.h"
#include "calc/hourly/monthly_zone_balance.h"
#include "calc/zones/source_equipment.h"
#include "calc/zones/zone_loading.h"
#include "calc/zones/zone_record_reading.h"

namespace calc {
bool HourlyCalculationStages::LoadZoneRecord(RunContext& rc, int zone) { return calc::LoadZoneRecord(rc, zone); }

void HourlyCalculationStages::CountIncludedZones(RunContext& rc) { calc::CountIncludedZones(rc); }

void HourlyCalculationStages::LoadZones(RunContext& rc) {
  requirement_sum_ = 0.0f;
  const EquipmentFileLookups equipment(rc.options.TaskPrefix);
  const TaskZoneSolarFiles solar(rc.options.TaskPrefix);
  calc::LoadZones(rc, equipment, solar);
}

void HourlyCalculationStages::ComputeHeatTransferCoefficients(RunContext& rc, int zone) {
  HeatTransferRunState run;
  run.BudovaSumaA_UN_b = requirement_sum_;
  run.SystemsWithoutSource = rc.zoneModel.SystemsIncomplete;
  run.VerticalEnvelopeSurface = vertical_envelope_;
  run.VerticalGlazingSurface = vertical_glazing_;
  HeatTransferServices services;
  services.unheated_month = [](const common::records::UnheatedSpaceRecord&, int) { return UnheatedSpaceMonth{}; };
  services.warn = [&rc](std::string_view text) { rc.report.WarningBox(std::string(text)); };
  calc::ComputeHeatTransferCoefficients(rc, zone, run, services);
  requirement_sum_ = run.BudovaSumaA_UN_b;
  vertical_envelope_ = run.VerticalEnvelopeSurface;
  vertical_glazing_ = run.VerticalGlazingSurface;
}

void HourlyCalculationStages::ZoneVentilationCoefficients(RunContext& rc) { UseCoolingCoefficientsForHeating(rc); }

void HourlyCalculationStages::CalculateVariant(RunContext& rc, DriverState& state, int variant) {
  calc::CalculateVariant(rc, state, variant, passes_, protocol_, xml_);
}

void RunHourlyCalculation(RunContext& rc) {
  VariantPasses passes;
  HourlyCalculationStages stages(passes);
  RunCalculation(rc, stages);
}

}  // namespace calc
