// section_b.cpp: section B's blocks. The seven purposes are always taken in the order heating, cooling,
// forced ventilation, humidity adjustment, hot water, lighting, other.
#include "main/certificate/section_b.h"

#include <algorithm>
#include <array>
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
  return sums;
}

// A share in tenths of a per cent as the section writes it.
std::string Tenths(const CertificateSource& s, long tenths) {
  return Number(s, static_cast<float>(tenths) / 10.0f, "##0.0");
}

std::string SharePair(const CertificateSource& s, float value, float total, bool closing) {
  if (!(total > 0 && value > 0)) return closing ? "-|-" : "-|-|";
  return Number(s, value * 100 / total, "##0.0") + " %|" + Number(s, value, "######0.00") + (closing ? "" : "|");
}

// A carrier's whole share comes from the shares of all carriers rounded as one set, as page 1 and the
// carrier chart round them, so that a carrier reads the same everywhere and the column adds up.
std::string CategoryRow(const CertificateSource& s, const std::array<float, kPurposes + 1>& sums, float total,
                        long total_tenths, int category) {
  std::string row = std::string(CategoryText(category).table) + "|";
  for (std::size_t p = 1; p <= kPurposes; ++p) row += SharePair(s, sums[p], total, false);
  if (!(total > 0 && sums[0] > 0)) return row + "-|-";
  return row + Tenths(s, total_tenths) + " %|" + Number(s, sums[0], "######0.00");
}

std::vector<long> PurposeTenths(const PurposeValues& purposes, float total) {
  std::vector<float> values;
  for (float x : purposes) values.push_back(std::max(x, 0.0f));
  return SharesInTenths(values, total);
}

// Per category 1..14 (index 0 unused): its whole share in tenths of a per cent.
std::vector<long> CategoryTenths(const CategorySums& sums, float total) {
  std::vector<float> values(kCategoryCount + 1, 0.0f);
  for (int c = 1; c <= kCategoryCount; ++c) values[static_cast<std::size_t>(c)] = std::max(sums[static_cast<std::size_t>(c)][0], 0.0f);
  return SharesInTenths(values, total);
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

void WriteCarrierTable(DataFile& file, const CertificateSource& s, CategorySums sums, float total) {
  const std::vector<long> tenths = CategoryTenths(sums, total);
  auto listed = [](int c) { return c != 8 && c != 13; };
  for (int c = Largest(sums, listed); c != 0; c = Largest(sums, listed)) {
    const auto k = static_cast<std::size_t>(c);
    file.line(CategoryRow(s, sums[k], total, tenths[k], c));
    sums[k][0] = 0;
  }
}

void WriteEnvironmentalEnergy(DataFile& file, const CertificateSource& s, const CategorySums& sums, float total) {
  if (!(sums[8][0] > 0) && !(sums[13][0] > 0)) {
    file.line("$$B_CelkovaDodanaEnergie_2_EnergieOkolnihoProstredi_NeniRelevantni");
    return;
  }
  const std::vector<long> tenths = CategoryTenths(sums, total);
  file.line("$$B_CelkovaDodanaEnergie_2a_EnergieOkolnihoProstredi");
  for (int c : {8, 13}) {
    const auto k = static_cast<std::size_t>(c);
    if (sums[k][0] > 0) file.line(CategoryRow(s, sums[k], total, tenths[k], c));
  }
}

// The specific value of the other uses; results without an energy-relevant area stop the certificate.
float OtherSpecific(const CertificateSource& s, float other) {
  const float area = ResultNumber(s, "//Building/EnergyRelevantArea");
  if (!(area > 0)) throw std::domain_error("no energy-relevant area");
  return other * 1000 / area;
}

void WriteTotals(DataFile& file, const CertificateSource& s, const Building& b) {
  file.line("$$B_CelkovaDodanaEnergie_2b_CelkovaDodanaEnergie");
  std::string line;
  const std::vector<long> tenths = PurposeTenths(b.purposes, b.total);
  for (std::size_t p = 0; p < kPurposes; ++p) {
    const float x = b.purposes[p];
    if (!(x > 0 && b.total > 0)) {
      line += "-|-|-|";
      continue;
    }
    const float specific = p < kSpecific.size() ? ResultNumber(s, std::string("//Building/Assessment/") + kSpecific[p])
                                                : OtherSpecific(s, x);
    line += Tenths(s, tenths[p]) + " %|" + Number(s, specific, "######0") + "|" +
            Number(s, x, "######0.00") + "|";
  }
  if (b.total > 0)
    line += Number(s, 100, "##0.0") + " %|" +
            Number(s, ResultNumber(s, "//Building/Assessment/TotalEnergyUse/Quse_evlBuilding_EnergyRelArea"), "######0") +
            "|" + Number(s, b.total, "######0.00");
  else
    line += "-|-|-";
  file.line(line);
}

void WritePurposeChart(DataFile& file, const CertificateSource& s, const Building& b) {
  file.line("$$B_CelkovaDodanaEnergie_2c_Grafy");
  file.line("$$B_CelkovaDodanaEnergie_2c_Grafy_PodilDodaneEnergieDleUcelu");
  if (!(b.total > 0)) return;
  const std::vector<long> tenths = PurposeTenths(b.purposes, b.total);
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
  CategoryTotals totals{};
  for (int c = 1; c <= kCategoryCount; ++c) totals[static_cast<std::size_t>(c)] = sums[static_cast<std::size_t>(c)][0];
  const std::vector<std::pair<int, float>> slices = ChartSlices(totals);
  std::vector<float> values;
  for (const auto& slice : slices) values.push_back(slice.second);
  const std::vector<long> tenths = SharesInTenths(values, total);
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
  WriteCarrierTable(file, source, sums, building.total);
  WriteEnvironmentalEnergy(file, source, sums, building.total);
  WriteTotals(file, source, building);
  WritePurposeChart(file, source, building);
  WriteCarrierChart(file, source, sums, building.total);
}

}  // namespace certificate
