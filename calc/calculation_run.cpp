/*
 * Composes one run from separately written parts: RunFullCalculation builds ProgramStages over the
 * run context and hands it to the driver, RunCalculation. The stages work through a
 * CalculationPasses object, whose overrides gather options and forward to free functions of the
 * same names. StartVariant stores the driver state that those overrides share. Until it has been
 * called, they report no progress and count zero unheated spaces.
 */
#include "calc/calculation_run.h"

#include "calc/energy/building_delivered_sums.h"
#include "calc/energy/carrier_summary_reference.h"
#include "calc/energy/daily_loop.h"
#include "calc/energy/daily_loop_routines.h"
#include "calc/energy/source_outputs.h"
#include "calc/hourly/capacity_pass.h"
#include "calc/hourly/driver_stages.h"
#include "calc/hourly/energy_need_pass.h"
#include "calc/hourly/free_floating_pass.h"
#include "calc/hourly/unheated_space_hourly.h"
#include "calc/protocol/decimal_separator.h"
#include "calc/protocol/protocol_names.h"
#include "calc/protocol/run_protocol.h"
#include "calc/protocol/unheated_space_section.h"
#include "calc/xml/run_results_xml.h"

namespace calc {

HourlyPassOptions CalculationPasses::PassOptions() const {
  HourlyPassOptions options;
  options.unheatedSpaces = [](RunContext& rc, int variant, int day, int hour, const ClimateHour& climate) {
    // Captures nothing and works on the context it is handed, so the same callback serves the run
    // and a reference building calculated beside it.
    SolveUnheatedSpaces(rc, UnheatedSpaceHour{day, hour, variant, climate.Te, climate.GlobalHoriz,
                                              climate.WindSpeed});
  };
  options.decimalSeparator = UserDecimalSeparator();
  options.progress = state_;
  return options;
}

void CalculationPasses::CalculateFreeFloating(RunContext& rc, HourlyFiles& files, int variant) {
  // The calc:: qualifier is needed: unqualified, the name would find this member, which hides the
  // free function.
  calc::CalculateFreeFloating(rc, files, variant, PassOptions());
}

void CalculationPasses::CalculateNeedsWithCapacities(RunContext& rc, HourlyFiles& files, int variant) {
  CapacityPassOptions options;
  // Assigns only the base part, so what CapacityPassOptions adds keeps its defaults until set
  // below.
  static_cast<HourlyPassOptions&>(options) = PassOptions();
  options.refillSourceOutputs = [](RunContext& context, float te) {
    CheckSourceCapacities(context, te, context.options.WithSystemCapacities);
  };
  calc::CalculateNeedsWithCapacities(rc, files, variant, options);
}

void CalculationPasses::CalculateEnergyNeeds(RunContext& rc, HourlyFiles& files, int variant) {
  // DefaultEnergyNeedOptions takes the driver state by reference, so without one the overload
  // without options runs.
  if (state_ == nullptr) {
    calc::CalculateEnergyNeeds(rc, files, variant);
    return;
  }
  EnergyNeedOptions options = DefaultEnergyNeedOptions(rc, *state_, variant, CapacityPassSuited(rc));
  // Must follow the defaults, which would otherwise replace these pass options.
  options.pass = PassOptions();
  calc::CalculateEnergyNeeds(rc, files, variant, options);
}

void CalculationPasses::DeliveredEnergyCalculation(RunContext& rc, HourlyFiles& files, int variant) {
  const int unheated_spaces = UnheatedSpaceCount();
  const auto routines =
      MakeDeliveredEnergyRoutines(CarrierNames{EnergyCarrierName, CarrierHeadingText}, unheated_spaces);
  DailyLoopSettings settings{unheated_spaces, UserDecimalSeparator()};
  settings.progress = state_;
  calc::DeliveredEnergyCalculation(rc, files, variant, settings, *routines);
}

void CalculationPasses::SumZoneEnergyToBuilding(RunContext& rc, int variant) {
  calc::SumZoneEnergyToBuilding(rc, variant, UnheatedSpaceCount());
}

static_assert(sizeof(StageServices) == 3 * sizeof(std::function<void()>), "bind the new stage service below");

StageServices ProgramStageServices() {
  StageServices services;
  services.summarizeEnergyCarriers = [](RunContext& context) { calc::SummarizeEnergyCarriers(context); };
  services.writeUnheatedSpaceUses = WriteUnheatedSpaceUseSection;
  services.carrierName = EnergyCarrierName;
  return services;
}

namespace {

// The parts of one run's stages, made before the stages that take them.
struct RunParts {
  // Members are built in declaration order, so protocol has to stay declared above xml, which
  // takes its constructions.
  explicit RunParts(RunContext& rc) : protocol(rc), xml(rc, protocol.Constructions()) {}
  CalculationPasses passes;
  RunProtocol protocol;
  RunResultsXml xml;
};

// The stages of a run with the parts they work with, each run over its own context: the run and the
// one its reference building may be calculated in beside it.
class ProgramStages final : private RunParts, public HourlyCalculationStages {
 public:
  // RunParts is the first base, hence built before HourlyCalculationStages receives its members
  // and destroyed after it; swapping the bases would hand over members not yet constructed.
  explicit ProgramStages(RunContext& rc)
      : RunParts(rc), HourlyCalculationStages(passes, protocol, xml, ProgramStageServices()) {}
  [[nodiscard]] std::unique_ptr<CalculationStages> StagesBeside(RunContext& other) override {
    return std::make_unique<ProgramStages>(other);
  }
};

}  // namespace

void RunFullCalculation(RunContext& rc) {
  ProgramStages stages(rc);
  RunCalculation(rc, stages);
}

}  // namespace calc
