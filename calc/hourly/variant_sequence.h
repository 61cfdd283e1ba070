// variant_sequence.h: one building variant from start to end (CalculateVariant): start values of the
// zones and of the unheated spaces, the variant preparation, the climate, zone and whole-building
// hourly files held in memory, the hourly passes in their fixed order (free-floating, needs with the
// sources' outputs, energy needs, delivered energy), the monthly zone balance, the annual means of the
// systems, the export records, the save of the hourly files (by the last variant of the run), the
// protocol, the building sums and the XML results.
//
// The passes are reached through VariantPasses: the hourly passes, the delivered energy and the building
// sums live in the libraries above this one and plug in there (CalculationPasses, calc/calculation_run.h).
#pragma once

#include <filesystem>
#include <string>

#include "calc/model/hourly_file_access.h"
#include "calc/driver/run_calculation.h"
#include "calc/model/run_context.h"

namespace calc {

inline constexpr const char* kClimateMissingMessage =
    "Soubor s hodinovými klimatickými daty neexistuje, výpočet nelze provést.";
inline constexpr const char* kClimateDamagedMessage =
    "Soubor s hodinovými klimatickými daty je poškozen, výpočet nelze provést.";
inline constexpr const char* kBuildingFileLoadMessage =
    "Soubor s vypočtenými hodinovými daty pro celou budovu je buď poškozen, nebo neexistuje - výpočet nelze "
    "provést.";
inline constexpr const char* kCapacityPassRefusedMessage =
    "Pro zadanou kombinaci technických systémů (např. při využití solárních kolektorů pro vytápění) není "
    "bohužel možné provést požadovaný výpočet parametrů vnitřního prostředí zohledňující zadané jmenovité "
    "výkony TZB.\r\nTeplota vnitřního vzduchu a vnitřní operativní teplota byla stanovena za předpokladu, "
    "že všechny zdroje mají plně dostačující výkon.\r\nPřípadný nedostatečný výkon se projeví jen v dodané "
    "energii na vytápění a/nebo chlazení a v související primární energii.";

// Hourly file names: the task prefix without its last character (the dot) + the suffix.
[[nodiscard]] std::filesystem::path BuildingHourlyFilePath(const std::string& task_prefix);
// The climate file of the task: the program folder's national file for choice 0, else the task's own.
[[nodiscard]] std::filesystem::path ClimateFilePath(const RunContext& rc);
// Starts reading and checking the task's climate table (its file known from the task record) on a
// thread of its own, so that it is read while the zones load; the first variant's OpenHourlyFiles takes
// it, and a fault of it stops the run there, as when it is read there. Nothing when the table is held or
// being read already, or no thread can be had (it is then read there).
void StartClimateTableLoad(const RunContext& rc, HourlyFiles& files);

// The passes of a variant that live in other parts of the calculation. The base class does nothing, so
// the sequence's own tests plug in only the passes they look at.
class VariantPasses {
 public:
  virtual ~VariantPasses() = default;
  // Called first in every variant with the driver's state, which the passes read (unheated-space
  // count, overall progress).
  virtual void StartVariant(DriverState&) {}
  virtual void CalculateFreeFloating(RunContext&, HourlyFiles&, int /*variant*/) {}
  virtual void CalculateNeedsWithCapacities(RunContext&, HourlyFiles&, int /*variant*/) {}
  virtual void CalculateEnergyNeeds(RunContext&, HourlyFiles&, int /*variant*/) {}
  virtual void DeliveredEnergyCalculation(RunContext&, HourlyFiles&, int /*variant*/) {}
  // With complete systems: the needs and the delivered energy summed into the building record. The
  // base class forms the needs part alone (SumZoneNeedsToBuilding).
  virtual void SumZoneEnergyToBuilding(RunContext& rc, int variant);
  // Whether the capacity pass can run with the task's waste-heat and collector-surplus settings.
  [[nodiscard]] virtual bool CapacityPassSuited(const RunContext& rc) const;
};

// CalculateVariant for variant 1, 2 or 3. Every failure is fatal.
void CalculateVariant(RunContext& rc, DriverState& state, int variant, VariantPasses& passes,
                      CalculationProtocol& protocol, ResultsXml& xml);

// What a variant finds of the variants before it: their tables held as the run left them, or nothing
// (a variant calculated ahead of them, beside the run that calculates them).
enum class EarlierVariants { Held, NotCalculated };

// CalculateVariant in its two parts: the hourly part (start values, the tables, the passes, the annual
// means and the export records) and the rest (the saved tables, the protocol with the building sums,
// the XML results, the progress, the removal of the working files).
void CalculateVariantHours(RunContext& rc, DriverState& state, int variant, VariantPasses& passes,
                           EarlierVariants earlier);
void FinishVariant(RunContext& rc, DriverState& state, int variant, VariantPasses& passes,
                   CalculationProtocol& protocol, ResultsXml& xml);

// Whether the run keeps the whole-building hourly file: several zones, or unheated spaces.
[[nodiscard]] bool BuildingFileUsed(const RunContext& rc, const DriverState& state);

// Every held zone table and, with `building`, the whole-building table, each saved through its working
// file, side by side. A table that cannot be saved stops the run with its disk-error message.
void SaveHourlyFiles(RunContext& rc, bool building);

// Step 1 of a variant: the previous-step temperature and humidity of every included zone, and the
// unheated-space records that take part in the hourly calculation marked as not yet solved.
void SetVariantStartValues(RunContext& rc);

// Step 10 and 11: the lighting factor as the mean of its hourly sum and the annual means of the
// systems' efficiencies and shares.
void FinishZoneMeans(RunContext& rc, int variant);

// The cogeneration means of the building from the run totals of its sources, for the results file:
// the heat share (thermal efficiency), total and electric efficiency, and the fuel-weighted primary
// energy and CO2 factors of the electricity used in the building. Left as they are where the units
// produced no heat or burned no fuel, so a building without cogeneration keeps 0.
void SetBuildingChpMeans(RunContext& rc);

}  // namespace calc
