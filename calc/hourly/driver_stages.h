// driver_stages.h: the stages of a full calculation run as the driver calls them: zone records, zone
// loading, the heat transfer step of every zone and the building variants through CalculateVariant.
// RunHourlyCalculation is the calculation the module's worker runs.
//
// Still missing and therefore doing nothing here: the reference envelope, the unheated-space setup and
// energy use, the zone ventilation coefficients of the air-flow model (the heat transfer step runs
// without its ventilation step), the zone-interface matrix, the carrier summary of the second
// reference building, the protocol and the XML results.
#pragma once

#include "calc/frame/run_calculation.h"
#include "calc/hourly/variant_sequence.h"

namespace calc {

class HourlyCalculationStages : public CalculationStages {
 public:
  explicit HourlyCalculationStages(VariantPasses& passes) : passes_(passes) {}

  [[nodiscard]] bool LoadZoneRecord(RunContext& rc, int zone) override;
  void CountIncludedZones(RunContext& rc) override;
  void LoadZones(RunContext& rc) override;
  void ComputeHeatTransferCoefficients(RunContext& rc, int zone) override;
  void ZoneVentilationCoefficients(RunContext& rc) override;
  void LoadZoneInterfaceMatrix(RunContext&) override {}
  void PrepareUnheatedSpaces(RunContext&, DriverState& state, int) override { state.UnheatedSpaceCount = 0; }
  void CalculateVariant(RunContext& rc, DriverState& state, int variant) override;
  void SummarizeEnergyCarriers(RunContext&) override {}
  [[nodiscard]] CalculationProtocol& Protocol() override { return protocol_; }
  [[nodiscard]] ResultsXml& Xml() override { return xml_; }

 private:
  VariantPasses& passes_;
  CalculationProtocol protocol_;
  ResultsXml xml_;
  float requirement_sum_ = 0.0f;
  float vertical_envelope_ = 0.0f;
  float vertical_glazing_ = 0.0f;
};

// The whole calculation of a run with the hourly passes that exist so far.
void RunHourlyCalculation(RunContext& rc);

}  // namespace calc
