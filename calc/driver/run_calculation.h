// run_calculation.h: the calculation driver. It checks the memory, starts the clocks, removes the error
// marker and the outputs of an earlier run, loads the task, prepares the zones (heat transfer of every
// zone, the zero-envelope check) and then runs either the heat-transfer run alone or the building
// variants in the order evaluated building, second reference building (NZEB 2022), reference building.
// Where the reference building follows the evaluated one alone, it may be calculated beside it on a
// second thread and taken over in that order (reference_beside.h); the outputs are the same either way.
//
// The stages the driver calls live in the libraries above the frame (zones, hourly solution, protocol,
// XML results); they reach the driver through CalculationStages. Without stages the driver runs the
// start of a calculation only (memory, deletions, task record and record-file checks) and ends.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "calc/model/run_context.h"

namespace calc {

// Smallest available physical memory for a run [bytes].
inline constexpr std::uint64_t kMinimumAvailableMemory = 36'000'000;
inline constexpr const char* kLowMemoryMessage =
    "Dostupná kapacita paměti je nižší než 34 MB, výpočet bohužel nelze spustit.";
inline constexpr const char* kEndOfCalculationText = "Ukončení výpočtu";
inline constexpr const char* kZoneParametersStatus = "Tisk parametrů zón do protokolu...";
inline constexpr const char* kZeroEnvelopeMessage =
    "Průměrný součinitel prostupu tepla vychází nulový, protože buď nejsou zadané obalové konstrukce, nebo "
    "je v jejich zadání závažná chyba.\r\n\r\nProtokoly o výpočtu hodnocené a referenční budovy není možné "
    "vytvořit.";

// Building variants: the number every variant-dependent routine takes.
inline constexpr int kEvaluatedVariant = 1;
inline constexpr int kReferenceVariant = 2;
inline constexpr int kSecondReferenceVariant = 3;  // "NZEB2022"

// Reference level of the task at which the reference building already is the 2022 level.
inline constexpr int kReferenceLevel2022 = 2;

// State of the driver that the variant sequence reads and advances.
struct DriverState {
  int UnheatedSpaceCount = 0;    // of the variant being prepared
  float StepShare = 0.0f;        // share of the overall bar one calculation step moves [%]
  float MainProgressValue = 0;   // position of the overall bar [%]
  // A later variant of the run follows the one being calculated: the hourly tables stay in memory for
  // it and are saved once, by the last variant, since nothing reads the saved files in between.
  bool LaterVariantFollows = false;
  // That later variant was calculated beside this one: its hours are done (or nearly) when this one's
  // end, so this one's tables are saved with it next, not held out of memory meanwhile.
  bool LaterVariantBeside = false;
  // The hourly tables were saved already, with the later variant's blocks taken over from the run
  // beside as soon as both variants' hours were done: the last variant does not save them again.
  bool HourlyFilesSaved = false;
};

// The calculation protocol (RTF), written by calc/protocol (RunProtocol). The base class writes nothing:
// the frame's own tests and a run of the start alone use it.
class CalculationProtocol {
 public:
  virtual ~CalculationProtocol() = default;
  virtual void OpenProtocol(int /*variant*/) {}
  virtual void WriteProtocolTitle(int /*variant*/, bool /*full_run*/) {}
  virtual void WriteZoneParametersProtocol(int /*zone*/, int /*variant*/) {}
  virtual void WriteZoneHeatTransferProtocol(int /*zone*/, int /*variant*/) {}
  virtual void WriteZoneVentilationProtocol(int /*zone*/, int /*variant*/) {}
  virtual void WriteZoneSolarProtocol(int /*zone*/, int /*variant*/) {}
  virtual void WriteZoneInterfacesProtocol(int /*variant*/) {}
  virtual void WriteZoneResultsProtocol(int /*variant*/, int /*zone*/, bool /*first*/) {}
  virtual void WriteUnheatedSpaceProtocol(int /*variant*/, int /*from*/, int /*to*/) {}
  virtual void WriteBuildingOverviewProtocol(int /*variant*/) {}
  virtual void WriteBuildingProtocol(int /*variant*/) {}
  virtual void CloseProtocol(int /*variant*/) {}
  virtual void WritePaidEnergyProtocol() {}
};

// The XML results and the register file, written by calc/xml (RunResultsXml). The base class writes
// nothing, for the same callers as the protocol's.
class ResultsXml {
 public:
  virtual ~ResultsXml() = default;
  virtual void WriteResultsXml() {}
  virtual void WriteEnexXml() {}
  virtual void WriteReferenceBuildingXml() {}
  virtual void WriteAssessmentXml() {}
  virtual void WriteEnexAssessmentXml() {}
};

// The stages of a run above the frame, in the order the driver calls them.
class CalculationStages {
 public:
  virtual ~CalculationStages() = default;
  // LoadZoneRecord: true when the zone's technical systems are incomplete.
  [[nodiscard]] virtual bool LoadZoneRecord(RunContext& rc, int zone) = 0;
  virtual void CountIncludedZones(RunContext& rc) = 0;
  // Once the task record is known in a run with hourly passes: starts reading the hourly tables the
  // zones' loading does not read (the climate) beside it, for the passes to take. Nothing by default:
  // the passes then read them when they open their files.
  virtual void StartReadingHourlyTables(RunContext& /*rc*/) {}
  // LoadZones, SetupReferenceEnvelope, PrepareUnheatedSpaceRecords, CombineCommonUnheatedSpaces.
  virtual void LoadZones(RunContext& rc) = 0;
  virtual void ComputeHeatTransferCoefficients(RunContext& rc, int zone) = 0;
  virtual void ZoneVentilationCoefficients(RunContext& rc) = 0;
  virtual void LoadZoneInterfaceMatrix(RunContext& rc) = 0;
  // LoadUnheatedSpaceUses and UnheatedSpaceEnergy of the variant; sets UnheatedSpaceCount.
  virtual void PrepareUnheatedSpaces(RunContext& rc, DriverState& state, int variant) = 0;
  virtual void CalculateVariant(RunContext& rc, DriverState& state, int variant) = 0;
  virtual void SummarizeEnergyCarriers(RunContext& rc) = 0;
  [[nodiscard]] virtual CalculationProtocol& Protocol() = 0;
  [[nodiscard]] virtual ResultsXml& Xml() = 0;

  // The stages of a second run over its own context, for the reference building calculated beside the
  // evaluated one; null (the base class) where the variants are calculated only one after another.
  [[nodiscard]] virtual std::unique_ptr<CalculationStages> StagesBeside(RunContext& /*other*/) { return nullptr; }
  // CalculateVariant in its two parts, for stages that give StagesBeside: the hourly part, of a
  // variant whose earlier variants the run holds or of one calculated ahead of them, and the rest
  // (after the results of a variant ahead were taken over).
  virtual void CalculateVariantHours(RunContext& rc, DriverState& state, int variant);
  virtual void CalculateVariantAhead(RunContext& rc, DriverState& state, int variant);
  virtual void FinishVariant(RunContext& rc, DriverState& state, int variant);
  // Takes over into `rc` what the variant calculated ahead in `beside` made of the hourly tables (its
  // result blocks), and of the run state; the blocks first, once.
  virtual void TakeOverVariantRows(RunContext& rc, RunContext& beside, int variant);
  virtual void TakeOverVariantState(RunContext& rc, RunContext& beside, int variant);
  // Saves every hourly table the run holds, all variants' blocks in them; the whole-building table
  // where `beside` (the context and state of the variant taken over) uses one.
  virtual void SaveHourlyTables(RunContext& rc, const RunContext& beside, const DriverState& beside_state);
};

// Available physical memory of the machine, when the system tells it.
[[nodiscard]] std::optional<std::uint64_t> AvailableMemoryForRun();

// Number of calculation steps of the run before the task record is known.
[[nodiscard]] int CalculationStepCount(const CommandLine& options, bool systems_incomplete);

// Whether the second reference building (variant 3) is calculated.
[[nodiscard]] bool SecondReferenceRuns(const CommandLine& options, bool systems_incomplete, int reference_level);

// True when no included zone has a positive envelope transfer per unit of envelope area.
[[nodiscard]] bool EnvelopeIsZero(const RunContext& rc);
// The stop of a run whose included zone has a negative heat transfer through its envelope (it is not
// zero), naming the zone, the total and the bridge that pulls it down most; "" when none is negative.
[[nodiscard]] std::string NegativeEnvelopeMessage(const RunContext& rc);

// The whole run on the worker thread; fatal errors leave as FatalError. Without stages only the start
// of the run (memory, deletions, task record and its files) takes place.
void RunCalculation(RunContext& context);
void RunCalculation(RunContext& context, CalculationStages& stages);

}  // namespace calc
