// section_b.cpp: section B's blocks. The seven purposes are always taken in the order heating, cooling,
// forced ventilation, humidity adjustment, hot water, lighting, other.
#include "main/certificate/section_b.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <stdexcept>

#include "main/certificate/carrier_category.h"
#include "main/certificate/shares.h"

namespace certificate {
namespace {

constexpr int kPurposes = 7;
using PurposeValues = std::array<float, kPurposes>;
// Per category 1..14 (index 0 unused): the total, then the seven purposes.
using CategorySums = std::array<std::array<float, kPurposes + 1>, kCategoryCount + 1>;

constexpr const char* kEnergyUse = "//Building/evlBuilding/EnergyUse/";
constexpr std::array<const char*, 6> kBuildingPurposes{
    "Heating_Total/QfuelH_Annual",   "Cooling_Total/QfuelC_Annual",  "Ventilation_Total/QfuelF_Annual",
    "Humidity_Total/QfuelRH_Annual", "HotWater_Total/QfuelW_Annual", "Lighting_Total/QfuelL_Annual"};
constexpr std::array<const char*, kPurposes> kCarrierPurposes{
    "/EnergyUse/Qfuel_Heating",  "/EnergyUse/Qfuel_Cooling",  "/EnergyUse/Qfuel_Ventilation",
    "/EnergyUse/Qfuel_Humidity", "/EnergyUse/Qfuel_HotWater", "/EnergyUse/Qfuel_Lighting",
    "/EnergyUse/Qfuel_Other"};
constexpr std::array<const char*, 6> kSpecific{
    "EnergyUse_Heating/QuseH_evlBuilding_EnergyRelArea",   "EnergyUse_Cooling/QuseC_evlBuilding_EnergyRelArea",
    "EnergyUse_Ventilation/QuseF_evlBuilding_EnergyRelArea", "EnergyUse_Humidity/QuseRH_evlBuilding_EnergyRelArea",
    "EnergyUse_HotWater/QuseW_evlBuilding_EnergyRelArea",  "EnergyUse_Lighting/QuseL_evlBuilding_EnergyRelArea"};
struct PurposeSlice {
  const char* label;
  const char* colour;
};
constexpr std::array<PurposeSlice, kPurposes> kPurposeSlices{{{"Vytápění (", "#DB3435"},
                                                              {"Chlazení (", "#0070C0"},
                                                              {"Nucené větrání (", "#002060"},
                                                              {"Úprava vlhkosti (", "#189746"},
                                                              {"Příprava teplé vody (", "#FCDA05"},
                                                              {"Osvětlení (", "#6A6A6C"},
                                                              {"Ostatní (", "#5B9BD5"}}};

struct Building {
  float total = 0;
  PurposeValues purposes{};
};

Building ReadBuilding(const CertificateSource& s) {
  Building b;
  b.total = ResultNumber(s, std::string(kEnergyUse) + "Qfuel_Total/Qfuel_Annual");
  float other = b.total;
  for (std::size_t p = 0; p < kBuildingPurposes.size(); ++p) {
    b.purposes[p] = ResultNumber(s, std::string(kEnergyUse) + kBuildingPurposes[p]);
    other -= b.purposes[p];
  }
  b.purposes[6] = other < 0.0001f ? 0.0f : other;
  return b;
}

CategorySums SumCarriers(const CertificateSource& s) {
  CategorySums sums{};
  const int count = ResultCount(s, "//Building/evlBuilding/EnergyCarriers/TotNumber");
  for (int i = 1; i <= count; ++i) {
    const std::string carrier = CarrierPath(i);
    std::array<float, kPurposes + 1> values{};
    values[0] = ResultNumber(s, carrier + "/EnergyUse/Qfuel_Total");
    for (std::size_t p = 0; p < kPurposes; ++p) values[p + 1] = ResultNumber(s, carrier + kCarrierPurposes[p]);
    const int category = CarrierCategoryOf(s, carrier);
    for (std::size_t v = 0; v < values.size(); ++v) sums[static_cast<std::size_t>(category)][v] += values[v];
  }
  // The building's "other" purpose holds it as well.
  if (const auto chp = CogenerationFuelBesideCarriers(s)) {
    auto& category = sums[static_cast<std::size_t>(chp->category)];
    category[0] += chp->annual;
    category[kPurposes] += chp->annual;
  }
  return sums;
}

// A share in tenths of a per cent as the section writes it.
std::string Tenths(const CertificateSource& s, long tenths) {
  return Number(s, static_cast<float>(tenths) / 10.0f, "##0.0");
}

constexpr const char* kValueMask = "######0.00";

std::vector<long> PurposeTenths(const PurposeValues& purposes, float total) {
  std::vector<float> values;
  for (float x : purposes) values.push_back(std::max(x, 0.0f));
  return SharesInTenths(values, total);
}

CategoryTotals TotalsOf(const CategorySums& sums) {
  CategoryTotals totals{};
  for (int c = 1; c <= kCategoryCount; ++c) totals[static_cast<std::size_t>(c)] = sums[static_cast<std::size_t>(c)][0];
  return totals;
}

// The figures the carrier rows (table and block 2a) and block 2b write. The rows and 2b list the same
// energy twice, by carrier and by purpose, so they are rounded as one table: a row makes its carrier's
// total and a purpose column the building's figure in 2b, values and shares alike, and the carriers'
// totals make the building's. A carrier's whole share comes from the shares of all carriers rounded as
// one set, as page 1 and the carrier chart round them, so that a carrier reads the same everywhere.
struct WrittenFigures {
  CategorySums values{};                                              // total, then the purposes
  std::array<std::array<long, kPurposes + 1>, kCategoryCount + 1> tenths{};
  PurposeValues purposes{};                                           // block 2b
  std::vector<long> purposeTenths;
};

// Rounds the shown rows' cells (in units) to their row totals and the purposes' figures in `columns`,
// which take the columns' sums where both cannot be made (`RoundListedTwice`); each cell on its own when
// neither can.
void RoundCells(const std::vector<std::vector<double>>& exact, const std::vector<long>& rows,
                const std::vector<double>& column_exact, std::vector<long>& columns, const std::vector<int>& shown,
                const std::function<void(int category, std::size_t purpose, long units)>& put) {
  const auto rounded = RoundListedTwice(exact, rows, column_exact, columns);
  for (std::size_t r = 0; r < shown.size(); ++r)
    for (std::size_t p = 0; p < kPurposes; ++p) put(shown[r], p, rounded ? (*rounded)[r][p] : std::lround(exact[r][p]));
}

WrittenFigures RoundFigures(const CategorySums& sums, const Building& b) {
  WrittenFigures w;
  w.values = sums;
  w.purposes = b.purposes;
  w.purposeTenths = PurposeTenths(b.purposes, b.total);
  const std::vector<long> category_tenths = CategoryShareTenths(TotalsOf(sums), b.total);
  for (int c = 1; c <= kCategoryCount; ++c) w.tenths[static_cast<std::size_t>(c)][0] = category_tenths[static_cast<std::size_t>(c)];
  if (!(b.total > 0)) return w;
  std::vector<int> shown;
  std::vector<float> totals;
  for (int c = 1; c <= kCategoryCount; ++c) {
    if (!(sums[static_cast<std::size_t>(c)][0] > 0)) continue;
    shown.push_back(c);
    totals.push_back(sums[static_cast<std::size_t>(c)][0]);
  }
  totals = PartsMakingTotal(totals, b.total, kValueMask);
  std::vector<float> purposes;
  for (const float x : b.purposes) purposes.push_back(std::max(x, 0.0f));
  purposes = PartsMakingTotal(purposes, b.total, kValueMask);
  for (std::size_t p = 0; p < kPurposes; ++p)
    if (b.purposes[p] > 0) w.purposes[p] = purposes[p];

  std::vector<std::vector<double>> hundredths, shares;
  std::vector<long> row_hundredths, row_tenths, column_hundredths, column_tenths;
  std::vector<double> exact_hundredths, exact_tenths;
  for (std::size_t r = 0; r < shown.size(); ++r) {
    const auto& category = sums[static_cast<std::size_t>(shown[r])];
    w.values[static_cast<std::size_t>(shown[r])][0] = totals[r];
    row_hundredths.push_back(std::lround(Hundredths(totals[r])));
    row_tenths.push_back(category_tenths[static_cast<std::size_t>(shown[r])]);
    hundredths.emplace_back();
    shares.emplace_back();
    for (std::size_t p = 1; p <= kPurposes; ++p) {
      const double x = category[p] > 0 ? static_cast<double>(category[p]) : 0.0;
      hundredths.back().push_back(Hundredths(x));
      shares.back().push_back(x * 1000.0 / static_cast<double>(b.total));
    }
  }
  for (std::size_t p = 0; p < kPurposes; ++p) {
    const bool positive = b.purposes[p] > 0;
    column_hundredths.push_back(positive ? std::lround(Hundredths(w.purposes[p])) : 0);
    column_tenths.push_back(positive ? w.purposeTenths[p] : 0);
    exact_hundredths.push_back(positive ? Hundredths(b.purposes[p]) : 0.0);
    exact_tenths.push_back(positive ? static_cast<double>(b.purposes[p]) * 1000.0 / static_cast<double>(b.total) : 0.0);
  }
  const std::vector<long> given_hundredths = column_hundredths;
  RoundCells(hundredths, row_hundredths, exact_hundredths, column_hundredths, shown, [&](int c, std::size_t p, long units) {
    w.values[static_cast<std::size_t>(c)][p + 1] = static_cast<float>(static_cast<double>(units) / 100.0);
  });
  RoundCells(shares, row_tenths, exact_tenths, column_tenths, shown,
             [&](int c, std::size_t p, long units) { w.tenths[static_cast<std::size_t>(c)][p + 1] = units; });
  // Block 2b and the chart by purpose write the purposes as the rows make them.
  for (std::size_t p = 0; p < kPurposes; ++p) {
    if (!(b.purposes[p] > 0)) continue;
    if (column_hundredths[p] != given_hundredths[p])
      w.purposes[p] = static_cast<float>(static_cast<double>(column_hundredths[p]) / 100.0);
    w.purposeTenths[p] = column_tenths[p];
  }
  return w;
}

std::string CategoryRow(const CertificateSource& s, const CategorySums& sums, const WrittenFigures& w, float total,
                        int category) {
  const auto k = static_cast<std::size_t>(category);
  std::string row = std::string(CategoryText(category).table) + "|";
  for (std::size_t p = 0; p <= kPurposes; ++p) {
    const std::size_t v = p == kPurposes ? 0 : p + 1;  // the purposes, then the closing total
    const bool closing = v == 0;
    if (!(total > 0 && sums[k][v] > 0)) {
      row += closing ? "-|-" : "-|-|";
      continue;
    }
    row += Tenths(s, w.tenths[k][v]) + " %|" + Number(s, w.values[k][v], kValueMask) + (closing ? "" : "|");
  }
  return row;
}

// The category with the strictly largest positive total among those allowed, ties to the lower number;
// 0 when none has a positive total.
template <class Allowed>
int Largest(const CategorySums& sums, Allowed allowed) {
  int best = 0;
  float value = 0;
  for (int c = 1; c <= kCategoryCount; ++c) {
    if (!allowed(c)) continue;
    if (sums[static_cast<std::size_t>(c)][0] > value) {
      best = c;
      value = sums[static_cast<std::size_t>(c)][0];
    }
  }
  return best;
}

void WriteCarrierTable(DataFile& file, const CertificateSource& s, CategorySums sums, const WrittenFigures& w,
                       float total) {
  const CategorySums all = sums;
  auto listed = [](int c) { return c != 8 && c != 13; };
  for (int c = Largest(sums, listed); c != 0; c = Largest(sums, listed)) {
    file.line(CategoryRow(s, all, w, total, c));
    sums[static_cast<std::size_t>(c)][0] = 0;
  }
}

void WriteEnvironmentalEnergy(DataFile& file, const CertificateSource& s, const CategorySums& sums,
                              const WrittenFigures& w, float total) {
  if (!(sums[8][0] > 0) && !(sums[13][0] > 0)) {
    file.line("$$B_CelkovaDodanaEnergie_2_EnergieOkolnihoProstredi_NeniRelevantni");
    return;
  }
  file.line("$$B_CelkovaDodanaEnergie_2a_EnergieOkolnihoProstredi");
  for (int c : {8, 13})
    if (sums[static_cast<std::size_t>(c)][0] > 0) file.line(CategoryRow(s, sums, w, total, c));
}

// The specific value of the other uses; results without an energy-relevant area stop the certificate.
float OtherSpecific(const CertificateSource& s, float other) {
  const float area = ResultNumber(s, "//Building/EnergyRelevantArea");
  if (!(area > 0)) throw std::domain_error("no energy-relevant area");
  return other * 1000 / area;
}

void WriteTotals(DataFile& file, const CertificateSource& s, const Building& b, const WrittenFigures& w) {
  file.line("$$B_CelkovaDodanaEnergie_2b_CelkovaDodanaEnergie");
  std::string line;
  // The specific values of the purposes shown, as one set that makes the total specific value.
  std::vector<float> specific(kPurposes, 0.0f);
  const bool any = b.total > 0;
  for (std::size_t p = 0; p < kPurposes; ++p) {
    if (!(b.purposes[p] > 0 && any)) continue;
    specific[p] = p < kSpecific.size() ? ResultNumber(s, std::string("//Building/Assessment/") + kSpecific[p])
                                       : OtherSpecific(s, b.purposes[p]);
  }
  const float total_specific =
      any ? ResultNumber(s, "//Building/Assessment/TotalEnergyUse/Quse_evlBuilding_EnergyRelArea") : 0.0f;
  // The results hold the specific values as whole numbers, each rounded on its own, so that they can miss
  // the total by one. Where each is the rounding of its purpose's energy per area, that energy per area
  // is what is rounded as the set.
  if (any) {
    const float area = ResultNumber(s, "//Building/EnergyRelevantArea");
    std::vector<float> exact(kPurposes, 0.0f);
    bool each_agrees = area > 0;
    for (std::size_t p = 0; p < kPurposes && each_agrees; ++p) {
      if (!(b.purposes[p] > 0)) continue;
      exact[p] = b.purposes[p] * 1000 / area;
      each_agrees = std::fabs(exact[p] - specific[p]) <= 0.501f;
    }
    specific = PartsMakingTotal(each_agrees ? exact : specific, total_specific, "######0");
  }
  for (std::size_t p = 0; p < kPurposes; ++p) {
    if (!(b.purposes[p] > 0 && any)) {
      line += "-|-|-|";
      continue;
    }
    line += Tenths(s, w.purposeTenths[p]) + " %|" + Number(s, specific[p], "######0") + "|" +
            Number(s, w.purposes[p], kValueMask) + "|";
  }
  if (any)
    line += Number(s, 100, "##0.0") + " %|" + Number(s, total_specific, "######0") + "|" + Number(s, b.total, kValueMask);
  else
    line += "-|-|-";
  file.line(line);
}

void WritePurposeChart(DataFile& file, const CertificateSource& s, const Building& b, const WrittenFigures& w) {
  file.line("$$B_CelkovaDodanaEnergie_2c_Grafy");
  file.line("$$B_CelkovaDodanaEnergie_2c_Grafy_PodilDodaneEnergieDleUcelu");
  if (!(b.total > 0)) return;
  const std::vector<long>& tenths = w.purposeTenths;
  for (std::size_t p = 0; p < kPurposes; ++p) {
    if (!(b.purposes[p] > 0)) continue;
    const float share = b.purposes[p] * 100 / b.total;
    file.line(std::string(kPurposeSlices[p].label) + Tenths(s, tenths[p]) + " %)|" + Number(s, share, "##0") + "|" +
              kPurposeSlices[p].colour);
  }
}

void WriteCarrierChart(DataFile& file, const CertificateSource& s, const CategorySums& sums, float total) {
  file.line("$$B_CelkovaDodanaEnergie_2c_Grafy_PodilDodaneEnergieDleEnergonositele");
  if (!(total > 0)) return;
  const CategoryTotals totals = TotalsOf(sums);
  const std::vector<std::pair<int, float>> slices = ChartSlices(totals);
  const std::vector<long> tenths = SliceTenths(slices, totals, CategoryShareTenths(totals, total));
  for (std::size_t i = 0; i < slices.size(); ++i) {
    const int k = slices[i].first;
    const std::string share = Tenths(s, tenths[i]);
    file.line(std::string(CategoryText(k).chart) + share + " %)|" + share + "|" + CategoryText(k).colour);
  }
}

}  // namespace

void WriteCertificateSectionB(DataFile& file, const CertificateSource& source) {
  file.line("$$B_CelkovaDodanaEnergie_0_Nadpis");
  file.line("$$B_CelkovaDodanaEnergie_1_Paliva");
  const Building building = ReadBuilding(source);
  const CategorySums sums = SumCarriers(source);
  const WrittenFigures written = RoundFigures(sums, building);
  WriteCarrierTable(file, source, sums, written, building.total);
  WriteEnvironmentalEnergy(file, source, sums, written, building.total);
  WriteTotals(file, source, building, written);
  WritePurposeChart(file, source, building, written);
  WriteCarrierChart(file, source, sums, building.total);
}

}  // namespace certificate
