// calculation_run.h: the whole calculation of a run, composed from its parts: the driver's stages, the
// hourly passes of a variant (free-floating, with the sources' outputs, energy needs), the delivered
// energy with its building sums, the protocol and the XML results. The module's worker runs
// RunFullCalculation.
#pragma once

#include "calc/model/run_context.h"
#include "calc/hourly/driver_stages.h"
#include "calc/hourly/hourly_pass_loop.h"
#include "calc/hourly/variant_sequence.h"

namespace calc {

// The passes of a building variant as the calculation has them.
class CalculationPasses final : public VariantPasses {
 public:
  void StartVariant(DriverState& state) override { state_ = &state; }
  void CalculateFreeFloating(RunContext& rc, HourlyFiles& files, int variant) override;
  void CalculateNeedsWithCapacities(RunContext& rc, HourlyFiles& files, int variant) override;
  void CalculateEnergyNeeds(RunContext& rc, HourlyFiles& files, int variant) override;
  void DeliveredEnergyCalculation(RunContext& rc, HourlyFiles& files, int variant) override;
  void SumZoneEnergyToBuilding(RunContext& rc, int variant) override;

 private:
  // What every hourly pass takes: the unheated spaces solved hour by hour, the user's decimal
  // separator, the overall progress.
  [[nodiscard]] HourlyPassOptions PassOptions() const;
  [[nodiscard]] int UnheatedSpaceCount() const { return state_ != nullptr ? state_->UnheatedSpaceCount : 0; }

  DriverState* state_ = nullptr;
};

// The driver's services as the module binds them; every one is assigned (the test of this file checks
// them all, and the size check beside their binding stops the build when one is added unbound).
[[nodiscard]] StageServices ProgramStageServices();

void RunFullCalculation(RunContext& rc);

}  // namespace calc
