#include "calc/driver/run_calculation.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <stdexcept>
#include <system_error>
#include <thread>

#include "calc/driver/plausibility_checks.h"
#include "calc/model/input_value_gate.h"
#include "calc/driver/reference_beside.h"
#include "calc/run/error_marker.h"
#include "calc/run/fatal_error.h"
#include "calc/model/hourly_file_access.h"
#include "calc/run/output_deletion.h"
#include "calc/driver/task_file_checks.h"

namespace calc {
namespace {

constexpr const char* kPreparationHeader = "Hodnocená budova: přípravné kroky výpočtu";
constexpr const char* kUemHeader = "Hodnocená budova: výpočet měrných toků";
constexpr const char* kReferenceUemHeader = "Referenční budova: výpočet měrných toků";

// The step bar after the k-th (1-based) of `per_zone` protocol sections of a zone: base + span x the
// share of sections done, to the nearest whole percent, at most 100.
int SectionProgress(int base, int span, int zone, int k, int zone_count) {
  const double done = 4.0 * (zone - 1) + k;
  const double value = base + span * done / (4.0 * zone_count);
  return std::min(100, static_cast<int>(std::lround(value)));
}

// The zone sections of the protocol for a variant: three in the heat-transfer run, four in the full run.
void WriteZoneSections(RunContext& rc, CalculationProtocol& protocol, int variant, int sections, int base,
                       int span) {
  const int zones = rc.options.ZoneCount;
  for (int zone = 1; zone <= zones; ++zone) {
    protocol.WriteZoneParametersProtocol(zone, variant);
    rc.report.ShowProgress(SectionProgress(base, span, zone, 1, zones));
    protocol.WriteZoneHeatTransferProtocol(zone, variant);
    rc.report.ShowProgress(SectionProgress(base, span, zone, 2, zones));
    protocol.WriteZoneVentilationProtocol(zone, variant);
    rc.report.ShowProgress(SectionProgress(base, span, zone, 3, zones));
    if (sections == 4) {
      protocol.WriteZoneSolarProtocol(zone, variant);
      rc.report.ShowProgress(SectionProgress(base, span, zone, 4, zones));
    }
  }
}

// Loading and heat transfer of every zone, the zero-envelope check and the zone-interface matrix.
// `zones_loaded` runs before the first write into the task's files.
void PrepareZones(RunContext& rc, CalculationStages& stages, int step_start, int step_span,
                  const std::function<void()>& zones_loaded = {}) {
  stages.LoadZones(rc);
  CheckHotWaterPlausibility(rc);
  if (zones_loaded) zones_loaded();
  rc.report.ShowProgress(step_start);
  const int zones = rc.options.ZoneCount;
  for (int zone = 1; zone <= zones; ++zone) {
    stages.ComputeHeatTransferCoefficients(rc, zone);
    rc.report.ShowProgress(step_start + step_span * zone / zones);
  }
  stages.ZoneVentilationCoefficients(rc);
  if (EnvelopeIsZero(rc)) {
    DeleteOutputFiles(rc.options.TaskPrefix, zones, true);
    const std::string negative = NegativeEnvelopeMessage(rc);
    ErrorHalt(negative.empty() ? std::string(kZeroEnvelopeMessage) : negative);
  }
  CheckBridgePlausibility(rc);
  if (rc.zoneModel.IncludedZoneCount > 1) stages.LoadZoneInterfaceMatrix(rc);
}

void WriteResultSections(RunContext& rc, CalculationProtocol& protocol, int variant) {
  bool first = true;
  for (int zone = 1; zone <= rc.options.ZoneCount; ++zone) {
    if (!rc.Zones.At(zone).Zahrnout) continue;
    protocol.WriteZoneResultsProtocol(variant, zone, first);
    first = false;
  }
  protocol.WriteBuildingOverviewProtocol(variant);
  protocol.WriteBuildingProtocol(variant);
  protocol.CloseProtocol(variant);
}

// UemOnly: heat transfer coefficients and protocols, no hourly calculation.
void HeatTransferRun(RunContext& rc, CalculationStages& stages) {
  CalculationProtocol& protocol = stages.Protocol();
  const bool several_zones = rc.zoneModel.IncludedZoneCount > 1;
  rc.report.ShowProgress(10);
  rc.report.ShowMainMessage(kUemHeader);
  protocol.OpenProtocol(kEvaluatedVariant);
  LoadTaskRecord(rc.options.TaskPrefix, rc.task);
  protocol.WriteProtocolTitle(kEvaluatedVariant, false);
  rc.report.ShowProgress(20);
  rc.report.ShowMainProgress(20);
  rc.report.ShowProgress(25);
  rc.report.ShowMainProgress(30);
  PrepareZones(rc, stages, 25, 15);
  rc.report.ShowProgress(40);
  rc.report.ShowMainProgress(50);
  WriteZoneSections(rc, protocol, kEvaluatedVariant, 3, 40, 60);
  rc.report.ShowProgress(100);
  if (several_zones) protocol.WriteZoneInterfacesProtocol(kEvaluatedVariant);
  WriteResultSections(rc, protocol, kEvaluatedVariant);
  stages.Xml().WriteResultsXml();
  rc.timing.Reference.Restart();
  if (!rc.options.ReferenceBuilding) return;
  rc.report.ShowMainMessage(kReferenceUemHeader);
  protocol.OpenProtocol(kReferenceVariant);
  protocol.WriteProtocolTitle(kReferenceVariant, false);
  WriteZoneSections(rc, protocol, kReferenceVariant, 3, 40, 60);
  rc.report.ShowProgress(100);
  rc.report.ShowMainProgress(80);
  if (several_zones) protocol.WriteZoneInterfacesProtocol(kReferenceVariant);
  WriteResultSections(rc, protocol, kReferenceVariant);
  stages.Xml().WriteReferenceBuildingXml();
  stages.Xml().WriteAssessmentXml();
}

// The preparation of a full run: the task record, the evaluated protocol's title and zone sections, the
// zones and the evaluated building's unheated spaces. True when more than one zone is included.
// `zones_loaded` runs once the zones are loaded, before the run first writes into the task's files.
bool PrepareFullRun(RunContext& rc, CalculationStages& stages, DriverState& state, int step_count,
                    const std::function<void()>& zones_loaded = {}) {
  CalculationProtocol& protocol = stages.Protocol();
  rc.report.ShowProgress(10);
  protocol.OpenProtocol(kEvaluatedVariant);
  LoadTaskRecord(rc.options.TaskPrefix, rc.task);
  stages.StartReadingHourlyTables(rc);
  const bool incomplete = rc.zoneModel.SystemsIncomplete;
  if (SecondReferenceRuns(rc.options, incomplete, rc.task.ReferenceVariantCode)) step_count += 2;
  state.StepShare = 97.0f / static_cast<float>(step_count);
  protocol.WriteProtocolTitle(kEvaluatedVariant, true);
  rc.report.ShowProgress(20);
  rc.report.ShowProgress(30);
  PrepareZones(rc, stages, 30, 30, zones_loaded);
  rc.report.ShowProgress(70);
  WriteZoneSections(rc, protocol, kEvaluatedVariant, 4, 70, 30);
  rc.report.ShowProgress(100);
  const bool several_zones = rc.zoneModel.IncludedZoneCount > 1;
  if (several_zones) protocol.WriteZoneInterfacesProtocol(kEvaluatedVariant);
  stages.PrepareUnheatedSpaces(rc, state, kEvaluatedVariant);
  state.MainProgressValue = 3.0f;
  rc.report.ShowMainMessage(kPreparationHeader);
  rc.report.ShowMainProgress(3);
  return several_zones;
}

// The reference protocol's title and zone sections, written from the run's own state.
void WriteReferenceSections(RunContext& rc, CalculationStages& stages, bool several_zones) {
  CalculationProtocol& protocol = stages.Protocol();
  protocol.OpenProtocol(kReferenceVariant);
  protocol.WriteProtocolTitle(kReferenceVariant, true);
  WriteZoneSections(rc, protocol, kReferenceVariant, 4, 40, 60);
  rc.report.ShowProgress(100);
  if (several_zones) protocol.WriteZoneInterfacesProtocol(kReferenceVariant);
}

// The zone records of the task; sets whether the systems of a zone are incomplete.
void LoadZoneRecords(RunContext& rc, CalculationStages& stages) {
  rc.zoneModel.SystemsIncomplete = false;
  for (int zone = 1; zone <= rc.options.ZoneCount; ++zone) {
    if (stages.LoadZoneRecord(rc, zone)) {
      rc.zoneModel.SystemsIncomplete = true;
      break;
    }
  }
  stages.CountIncludedZones(rc);
}

// The run beside the run that calculates the reference building ahead: the start of the run, its
// preparation and the reference protocol's sections as the run has them, then (from the mark) the
// reference building's unheated spaces and hours. The evaluated building's outputs it writes are its
// own folder's and go with it.
void ReferenceAhead(RunContext& rc, CalculationStages& stages, DriverState& state, int step_count,
                    const std::function<void()>& mark) {
  rc.timing.WholeRun.Restart();
  rc.timing.Reference.Restart();
  rc.timing.FirstDaySeconds = -100.0;
  LoadZoneRecords(rc, stages);
  LoadTaskRecord(rc.options.TaskPrefix, rc.task);
  const bool several_zones = PrepareFullRun(rc, stages, state, step_count);
  WriteReferenceSections(rc, stages, several_zones);
  mark();
  stages.PrepareUnheatedSpaces(rc, state, kReferenceVariant);
  stages.CalculateVariantAhead(rc, state, kReferenceVariant);
}

// The run beside that calculates the reference building ahead; null when it cannot start. It calculates
// with the steps of a run whose zones' systems are complete, the only run that goes on with it.
std::unique_ptr<ReferenceBeside> StartReferenceAhead(RunContext& rc, CalculationStages& stages) {
  const int step_count = CalculationStepCount(rc.options, false);
  return ReferenceBeside::Start(rc, stages, [step_count](RunContext& side, CalculationStages& side_stages,
                                                         DriverState& side_state, const std::function<void()>& mark) {
    ReferenceAhead(side, side_stages, side_state, step_count, mark);
  });
}

struct EquipmentSaveAwaited {
  EquipmentFileMemo& memo;
  ~EquipmentSaveAwaited() { memo.AwaitStartedSave(); }
};

// The full run: preparation, then the variants 1, 3 (on request) and 2 (on request). Where the
// reference building is the only variant after the evaluated one, it may be calculated beside it.
// `beside`: the second run started ahead, which the run goes on with when it calculates the reference
// building beside, and drops otherwise.
void FullRun(RunContext& rc, CalculationStages& stages, int step_count, std::unique_ptr<ReferenceBeside> beside) {
  DriverState state;
  const bool incomplete = rc.zoneModel.SystemsIncomplete;
  const bool second_reference = SecondReferenceRuns(rc.options, incomplete, rc.task.ReferenceVariantCode);
  if (!incomplete && rc.options.ReferenceBuilding && !second_reference && ReferenceBeside::Suited(rc)) {
    if (!beside) beside = StartReferenceAhead(rc, stages);
    if (beside) beside->Proceed();
  } else {
    beside.reset();
  }
  // The second run copies the task while this one loads its zones, which writes nothing into the task.
  const bool several_zones = PrepareFullRun(rc, stages, state, step_count, [&beside] {
    if (beside && !beside->WaitUntilStaged()) beside.reset();
  });

  rc.timing.FirstDay.Restart();
  const bool reference = !incomplete && rc.options.ReferenceBuilding;
  state.LaterVariantFollows = reference;
  state.LaterVariantBeside = reference && beside != nullptr;
  if (beside) {
    // The run beside most often ends before the evaluated building does: the tables are then saved
    // before the evaluated building's protocol and results are written, so that the disk has their
    // bytes while those are written rather than after.
    stages.CalculateVariantHours(rc, state, kEvaluatedVariant);
    beside->SaveTablesIfEnded(rc, stages, state);
    stages.FinishVariant(rc, state, kEvaluatedVariant);
  } else {
    stages.CalculateVariant(rc, state, kEvaluatedVariant);
  }
  rc.timing.Reference.Restart();
  if (!reference) return;

  if (second_reference) {
    stages.PrepareUnheatedSpaces(rc, state, kSecondReferenceVariant);
    stages.CalculateVariant(rc, state, kSecondReferenceVariant);
    stages.SummarizeEnergyCarriers(rc);
  }
  state.LaterVariantFollows = false;
  state.LaterVariantBeside = false;
  WriteReferenceSections(rc, stages, several_zones);
  if (beside) {
    beside->TakeOver(rc, stages, state);
    const std::jthread dismissed = ReferenceBeside::Dismiss(std::move(beside));
    // The sources' outputs are final with the reference building's hours: their file is written and
    // flushed beside the variant's results and put in place where the run saves it. A run that stops
    // before that waits for the write, so that nothing writes into its folder once it is left.
    rc.equipmentFile.StartSave(rc.options.TaskPrefix);
    const EquipmentSaveAwaited awaited{rc.equipmentFile};
    stages.FinishVariant(rc, state, kReferenceVariant);
    return;
  }
  stages.PrepareUnheatedSpaces(rc, state, kReferenceVariant);
  stages.CalculateVariant(rc, state, kReferenceVariant);
}

void StartOfRun(RunContext& context) {
  context.timing.WholeRun.Restart();
  context.timing.Reference.Restart();
  context.timing.FirstDaySeconds = -100.0;
  const auto memory = AvailableMemoryForRun();
  if (memory && *memory < kMinimumAvailableMemory) ErrorHalt(kLowMemoryMessage);
  DeleteErrorMarker(context.options.TaskPrefix);
  context.report.ShowMainMessage(kInitialHeader);
  context.report.ShowMainProgress(1);
  context.report.ShowMessage(kZoneParametersStatus);
  context.report.ShowProgress(5);
}

void EndOfRun(RunContext& context) {
  context.report.ShowMessage(kEndOfCalculationText);
  context.report.ShowMainMessage(kEndOfCalculationText);
  context.report.ShowMainProgress(100);
}

}  // namespace

std::optional<std::uint64_t> AvailableMemoryForRun() {
  try {
    return AvailablePhysicalMemory();
  } catch (const std::system_error&) {
    return std::nullopt;
  }
}

int CalculationStepCount(const CommandLine& options, bool systems_incomplete) {
  if (options.AverageTransmittanceOnly) return 1;
  if (systems_incomplete) return 2 + (options.FreeFloatingTemperatures ? 1 : 0);
  return 3 + (options.WithSystemCapacities ? 1 : 0) + (options.FreeFloatingTemperatures ? 1 : 0) +
         (options.ReferenceBuilding ? 2 : 0);
}

bool SecondReferenceRuns(const CommandLine& options, bool systems_incomplete, int reference_level) {
  return options.ReferenceBuilding && !systems_incomplete && reference_level != kReferenceLevel2022;
}

std::string NegativeEnvelopeMessage(const RunContext& rc) {
  for (int zone = 1; zone <= rc.options.ZoneCount; ++zone) {
    const Zone& z = rc.Zones.At(zone);
    const double transfer = static_cast<double>(z.Hd) + z.Hu + z.Hg + z.HtConstTemp;
    if (!z.Zahrnout || !(transfer < 0.0)) continue;
    return "Měrná tepelná ztráta prostupem zóny č. " + std::to_string(zone) + " vychází záporná (" + ValueText(transfer) +
           " W/K), průměrný součinitel prostupu tepla tedy není nulový, ale záporný, což není možné." +
           StrongestNegativeBridgeText(rc.options.TaskPrefix, zone) +
           "\r\n\r\nProtokoly o výpočtu hodnocené a referenční budovy není možné vytvořit.";
  }
  return {};
}

bool EnvelopeIsZero(const RunContext& rc) {
  for (int zone = 1; zone <= rc.options.ZoneCount; ++zone) {
    const Zone& z = rc.Zones.At(zone);
    if (!z.Zahrnout || !(z.CelkObalPlocha > 0.0f)) continue;
    const double transfer = static_cast<double>(z.Hd) + z.Hu + z.Hg + z.HtConstTemp;
    if (transfer / z.CelkObalPlocha > 0.0) return false;
  }
  return true;
}

void CalculationStages::CalculateVariantHours(RunContext&, DriverState&, int) {
  throw std::logic_error("stages without a run beside");
}

void CalculationStages::CalculateVariantAhead(RunContext&, DriverState&, int) {
  throw std::logic_error("stages without a run beside");
}

void CalculationStages::FinishVariant(RunContext&, DriverState&, int) {
  throw std::logic_error("stages without a run beside");
}

void CalculationStages::TakeOverVariantRows(RunContext&, RunContext&, int) {
  throw std::logic_error("stages without a run beside");
}

void CalculationStages::TakeOverVariantState(RunContext&, RunContext&, int) {
  throw std::logic_error("stages without a run beside");
}

void CalculationStages::SaveHourlyTables(RunContext&, const RunContext&, const DriverState&) {
  throw std::logic_error("stages without a run beside");
}

void RunCalculation(RunContext& context) {
  StartOfRun(context);
  DeleteOutputFiles(context.options.TaskPrefix, context.options.ZoneCount, true);
  LoadTaskRecord(context.options.TaskPrefix, context.task);
  CheckTaskRecordFiles(context);
  EndOfRun(context);
}

void RunCalculation(RunContext& context, CalculationStages& stages) {
  StartOfRun(context);
  // Where the run may calculate its reference building beside, the second run makes its copy of the task
  // while this one checks the task's files; it goes on only where the run would have started it.
  std::unique_ptr<ReferenceBeside> beside;
  if (ReferenceBeside::Suited(context)) beside = StartReferenceAhead(context, stages);
  // Before anything reads a record: a value no calculation can take stops the run here, naming it.
  CheckTaskRecordFiles(context);
  LoadZoneRecords(context, stages);
  const int step_count = CalculationStepCount(context.options, context.zoneModel.SystemsIncomplete);
  DeleteOutputFiles(context.options.TaskPrefix, context.options.ZoneCount, true);
  LoadTaskRecord(context.options.TaskPrefix, context.task);
  if (context.options.AverageTransmittanceOnly)
    HeatTransferRun(context, stages);
  else
    FullRun(context, stages, step_count, std::move(beside));
  // The sources' outputs as the last hour of the last variant left them: written once, now the run is
  // complete (a run that stopped leaves the task's equipment file as it was).
  context.equipmentFile.Save(context.options.TaskPrefix);
  EndOfRun(context);
}

}  // namespace calc
