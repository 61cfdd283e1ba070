// driver_stages.h: the stages of a full calculation run as the driver calls them: zone records, zone
// loading, the heat transfer step of every zone and the building variants through CalculateVariant.
// The passes of a variant, the protocol and the XML results come in from the composition of the whole
// calculation (calc/calculation_run.h), and so do the routines of the libraries above this one
// (StageServices).
#pragma once

#include <functional>
#include <span>
#include <utility>

#include "calc/driver/run_calculation.h"
#include "calc/hourly/unheated_space_results.h"
#include "calc/hourly/variant_sequence.h"

namespace calc {

// What the stages call in the libraries above the hourly calculation; an unset service does nothing
// (an unset carrier name gives an empty text).
struct StageServices {
  // The carrier summary of the second reference building, right after its variant.
  std::function<void(RunContext&)> summarizeEnergyCarriers;
  // Appends the protocol section of the unheated spaces' energy use of a variant to the open protocol;
  // called only for the detailed protocol.
  std::function<void(const RunContext&, int variant, std::span<const UnheatedSpaceUse>)> writeUnheatedSpaceUses;
  // The name of an energy carrier by its code (an unheated space on the first zone's own generator).
  CarrierNameOf carrierName;
};

class HourlyCalculationStages : public CalculationStages {
 public:
  HourlyCalculationStages(VariantPasses& passes, CalculationProtocol& protocol, ResultsXml& xml,
                          StageServices services = {})
      : passes_(passes), protocol_(protocol), xml_(xml), services_(std::move(services)) {}

  [[nodiscard]] bool LoadZoneRecord(RunContext& rc, int zone) override;
  void CountIncludedZones(RunContext& rc) override;
  void StartReadingHourlyTables(RunContext& rc) override;
  void LoadZones(RunContext& rc) override;
  void ComputeHeatTransferCoefficients(RunContext& rc, int zone) override;
  void ZoneVentilationCoefficients(RunContext& rc) override;
  void LoadZoneInterfaceMatrix(RunContext& rc) override;
  // The energy use of the unheated spaces of the variant (DT4) with its protocol section and their
  // carriers; sets state.UnheatedSpaceCount.
  void PrepareUnheatedSpaces(RunContext& rc, DriverState& state, int variant) override;
  void CalculateVariant(RunContext& rc, DriverState& state, int variant) override;
  void CalculateVariantHours(RunContext& rc, DriverState& state, int variant) override;
  void CalculateVariantAhead(RunContext& rc, DriverState& state, int variant) override;
  void FinishVariant(RunContext& rc, DriverState& state, int variant) override;
  void TakeOverVariantRows(RunContext& rc, RunContext& beside, int variant) override;
  void TakeOverVariantState(RunContext& rc, RunContext& beside, int variant) override;
  void SaveHourlyTables(RunContext& rc, const RunContext& beside, const DriverState& beside_state) override;
  void SummarizeEnergyCarriers(RunContext& rc) override;
  [[nodiscard]] CalculationProtocol& Protocol() override { return protocol_; }
  [[nodiscard]] ResultsXml& Xml() override { return xml_; }

 private:
  VariantPasses& passes_;
  CalculationProtocol& protocol_;
  ResultsXml& xml_;
  StageServices services_;
  float requirement_sum_ = 0.0f;
  float vertical_envelope_ = 0.0f;
  float vertical_glazing_ = 0.0f;
};

// A whole run through these stages.
void RunHourlyCalculation(RunContext& rc, VariantPasses& passes, CalculationProtocol& protocol, ResultsXml& xml,
                          StageServices services = {});

}  // namespace calc
