/*
 * Picks the carrier factors that hold on a date and hands them out by edition, by list code or as
 * heading text. A single table holds both editions side by side; at compile time it is split into
 * one array per edition, and the look-ups read those arrays. Callers first turn a date into an
 * edition and then pass that edition to every look-up, so the factors of one calculation come from
 * the same column. Nothing here changes at run time.
 */
#include "common/carrier_factors.h"

#include <array>
#include "common/document_date.h"
#include "common/number_format.h"

namespace common {
namespace {

// One row per carrier, the primary factor of each edition beside the other; the CO2 factors are the
// same in both.
struct DatedRow {
  int code;
  std::string_view name;
  // Indexed by the numeric value of FactorEdition, so the order of the two numbers must follow the
  // enum.
  std::array<float, 2> primary;  // [FactorEdition]
  float co2;
};

constexpr std::array<DatedRow, 20> kTable = {{
    {0, "zemní plyn", {1.0f, 1.0f}, 0.2f},
    {1, "černé uhlí", {1.0f, 1.0f}, 0.33f},
    {2, "hnědé uhlí", {1.0f, 1.0f}, 0.352f},
    {3, "propan butan/LPG", {1.2f, 1.2f}, 0.237f},
    {4, "topný olej", {1.2f, 1.2f}, 0.279f},
    {5, "elektřina ze sítě", {2.6f, 2.1f}, 0.86f},
    {-1, "elektřina (nevytáp. prostory)", {2.6f, 2.1f}, 0.86f},
    {-1, "elektřina", {2.6f, 2.1f}, 0.86f},
    {6, "dřevěné peletky", {0.2f, 0.1f}, 0.0f},
    {7, "kusové dřevo a štěpka", {0.1f, 0.1f}, 0.0f},
    {8, "účinná SZTE s OZE nad 80%", {0.2f, 0.1f}, 0.0f},
    {9, "účinná SZTE s OZE do 80% včetně", {0.9f, 0.7f}, 0.0f},
    {10, "ostatní SZTE", {1.3f, 1.3f}, 0.0f},
    {11, "ostatní energonositele", {1.2f, 1.2f}, 0.0f},
    {12, "odpadní teplo z technologie", {0.0f, 0.0f}, 0.0f},
    {-1, "koks", {1.1f, 1.0f}, 0.385f},  // a solid fossil fuel: 1,0 in the amended annex
    {-1, "Slunce", {0.0f, 0.0f}, 0.0f},
    {-1, "energie prostředí", {0.0f, 0.0f}, 0.0f},
    {-1, "energie okolního prostředí", {0.0f, 0.0f}, 0.0f},
    {-1, "Slunce a jiná energie prostředí", {0.0f, 0.0f}, 0.0f},
}};

// Takes one column of primary factors and keeps the row order, so a row has the same index in both
// editions.
constexpr std::array<CarrierFactors, kTable.size()> EditionRows(FactorEdition edition) {
  std::array<CarrierFactors, kTable.size()> rows{};
  for (std::size_t i = 0; i < kTable.size(); ++i)
    rows[i] = {kTable[i].code, kTable[i].name, kTable[i].primary[static_cast<std::size_t>(edition)], kTable[i].co2};
  return rows;
}

// The order must match the enum values, since StandardCarrierFactors indexes with them. The arrays
// are static, so the spans given out stay valid for the whole run.
constexpr std::array<std::array<CarrierFactors, kTable.size()>, 2> kEditions = {
    EditionRows(FactorEdition::kDecree2020), EditionRows(FactorEdition::kAmended2024)};

}  // namespace

// The date becomes one number that sorts like the calendar: 31 August 2024 gives 20240831, below
// the limit, and 1 September gives 20240901, which meets it.
FactorEdition FactorEditionOn(int year, int month, int day) {
  const long key = static_cast<long>(year) * 10000 + month * 100 + day;
  return key >= 20240901 ? FactorEdition::kAmended2024 : FactorEdition::kDecree2020;
}

FactorEdition FactorEditionOfTaskDate(const std::string& date_text, std::time_t today) {
  // std::tm counts years from 1900 and months from 0, hence the two offsets.
  if (const auto date = ParseDocumentDate(date_text))
    return FactorEditionOn(date->tm_year + 1900, date->tm_mon + 1, date->tm_mday);
  std::tm local{};
  localtime_r(&today, &local);
  return FactorEditionOn(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

std::span<const CarrierFactors> StandardCarrierFactors(FactorEdition edition) {
  return kEditions[static_cast<std::size_t>(edition)];
}

std::optional<CarrierFactors> CarrierFactorsOfCode(int code, FactorEdition edition) {
  // Several rows share the code -1, so without this test a negative code would return the first of
  // them.
  if (code < 0) return std::nullopt;
  for (const CarrierFactors& row : StandardCarrierFactors(edition))
    if (row.code == code) return row;
  return std::nullopt;
}

float PrimaryFactorInForce(int code, float stored, FactorEdition edition) {
  if (edition == FactorEdition::kDecree2020) return stored;
  const auto row = CarrierFactorsOfCode(code, edition);
  return row ? row->primary : stored;
}

float GridElectricityPrimaryFactor(FactorEdition edition) {
  // Dereferenced without a test: this holds only while the table has a row for code 5.
  return CarrierFactorsOfCode(kGridElectricityCarrierCode, edition)->primary;
}

float ExportedElectricityPrimaryFactor(FactorEdition edition) { return -GridElectricityPrimaryFactor(edition); }

records::NewRecordCarrierFactors NewRecordCarrierFactorsOn(std::time_t today) {
  const FactorEdition edition = FactorEditionOfTaskDate("", today);
  const CarrierFactors gas = *CarrierFactorsOfCode(0, edition);
  const CarrierFactors grid = *CarrierFactorsOfCode(kGridElectricityCarrierCode, edition);
  return {{gas.primary, gas.co2}, {grid.primary, grid.co2}};
}

std::string FactorHeadingText(float factor) { return FormatPattern(factor, "0.0", ','); }

std::string ReferenceCarrierHeading(int code, FactorEdition edition) {
  if (code == 0)
    return "ref. energonositel 1 (f,pN=" + FactorHeadingText(CarrierFactorsOfCode(0, edition)->primary) + ")";
  return "ref. energonositel 2 (f,pN=" + FactorHeadingText(GridElectricityPrimaryFactor(edition)) + ")";
}

}  // namespace common
