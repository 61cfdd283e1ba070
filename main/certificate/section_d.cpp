// section_d.cpp: section D's blocks; every number is written with "#####0.00".
#include "main/certificate/section_d.h"

#include <array>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <vector>

#include "main/certificate/carrier_category.h"
#include "main/certificate/shares.h"

namespace certificate {
namespace {

constexpr int kMonths = 12;
using Months = std::array<float, kMonths>;
struct Course {
  float annual = 0;
  Months months{};
};
using CategoryCourses = std::array<Course, kCategoryCount + 1>;  // index 0 unused

constexpr const char* kEnergyUse = "//Building/evlBuilding/EnergyUse/";
struct Purpose {
  const char* label;
  const char* colour;
  const char* annual;
  const char* month;  // the month number follows
};
constexpr std::array<Purpose, 6> kPurposes{{
    {"Vytápění", "#DB3435", "Heating_Total/QfuelH_Annual", "Heating_Total/QfuelH_Month"},
    {"Chlazení", "#0070C0", "Cooling_Total/QfuelC_Annual", "Cooling_Total/QfuelC_Month"},
    {"Nucené větrání", "#002060", "Ventilation_Total/QfuelF_Annual", "Ventilation_Total/QfuelF_Month"},
    {"Úprava vlhkosti", "#189746", "Humidity_Total/QfuelRH_Annual", "Humidity_Total/QfuelRH_Month"},
    {"Příprava teplé vody", "#FCDA05", "HotWater_Total/QfuelW_Annual", "HotWater_Total/QfuelW_Month"},
    {"Osvětlení", "#6A6A6C", "Lighting_Total/QfuelL_Annual", "Lighting_Total/QfuelL_Month"},
}};

// A sum beyond the single range is an arithmetic fault of the section: the certificate run reports it
// as damaged results instead of writing an infinite value.
float Sum(float a, float b) {
  const float sum = a + b;
  if (!std::isfinite(sum)) throw std::overflow_error("section D: a sum beyond the single range");
  return sum;
}

std::string Series(const CertificateSource& s, const Months& months) {
  std::string line;
  for (std::size_t m = 0; m < kMonths; ++m) line += (m ? "|" : "") + Number(s, months[m], "#####0.00");
  return line;
}

std::string DashSeries() { return "-|-|-|-|-|-|-|-|-|-|-|-"; }

Months ReadMonths(const CertificateSource& s, const std::string& element) {
  Months months{};
  for (int m = 1; m <= kMonths; ++m) months[static_cast<std::size_t>(m - 1)] = ResultNumber(s, element + std::to_string(m));
  return months;
}

Months BuildingTotals(const CertificateSource& s) { return ReadMonths(s, std::string(kEnergyUse) + "Qfuel_Total/Qfuel_Month"); }

float Peak(const Months& totals) {
  float peak = 0;
  for (float total : totals)
    if (total > peak) peak = total;
  return peak;
}

// Writes the total line; returns the peak month total.
float WriteTotalLine(DataFile& file, const CertificateSource& s) {
  const Months totals = BuildingTotals(s);
  file.line("Celkem|" + Series(s, totals));
  return Peak(totals);
}

void WriteScaleAndMonths(DataFile& file, const CertificateSource& s, float step) {
  std::string scale = "Dodaná energie v MWh";
  for (int k = 0; k <= 5; ++k) scale += "|" + Number(s, static_cast<float>(k) * step, "#####0.00");
  file.line(scale);
  file.line("Leden|Únor|Březen|Duben|Květen|Červen|Červenec|Srpen|Září|Říjen|Listopad|Prosinec");
}

CategoryCourses SumCarriers(const CertificateSource& s) {
  CategoryCourses courses{};
  const int count = ResultCount(s, "//Building/evlBuilding/EnergyCarriers/TotNumber");
  for (int i = 1; i <= count; ++i) {
    const std::string carrier = CarrierPath(i);
    const float annual = ResultNumber(s, carrier + "/EnergyUse/Qfuel_Total");
    const Months months = ReadMonths(s, carrier + "/MonthlyEnergyUse/Month");
    Course& course = courses[static_cast<std::size_t>(CarrierCategoryOf(s, carrier))];
    course.annual = Sum(course.annual, annual);
    for (std::size_t m = 0; m < kMonths; ++m) course.months[m] = Sum(course.months[m], months[m]);
  }
  if (const auto chp = CogenerationFuelBesideCarriers(s)) {
    Course& course = courses[static_cast<std::size_t>(chp->category)];
    course.annual = Sum(course.annual, chp->annual);
    for (std::size_t m = 0; m < kMonths; ++m) course.months[m] = Sum(course.months[m], chp->months[m]);
  }
  return courses;
}

// The category with the strictly largest positive annual sum, ties to the lower number; 0 for none.
int Largest(const CategoryCourses& courses) {
  int best = 0;
  float value = 0;
  for (int k = 1; k <= kCategoryCount; ++k) {
    if (courses[static_cast<std::size_t>(k)].annual > value) {
      best = k;
      value = courses[static_cast<std::size_t>(k)].annual;
    }
  }
  return best;
}

std::string ChartLabel(int k) {
  std::string label = CategoryText(k).chart;
  return label.substr(0, label.size() - 2);  // without " ("
}

// The rows of a balance add up to its total row as written: in a month where the rows' values make the
// total, they are rounded to hundredths as one set that makes the written total. A month where they do
// not (a category or purpose left out of the rows, a remainder cut at 0) keeps each value as it is.
void RoundToTotal(const Months& totals, const std::vector<Months*>& rows) {
  for (std::size_t m = 0; m < kMonths; ++m) {
    std::vector<float> parts;
    for (const Months* row : rows) parts.push_back((*row)[m]);
    const std::vector<float> rounded = PartsMakingTotal(parts, totals[m], "#####0.00");
    for (std::size_t r = 0; r < rows.size(); ++r) (*rows[r])[m] = rounded[r];
  }
}

// The categories with a positive year, largest first (ties to the lower number).
std::vector<int> BalanceOrder(CategoryCourses courses) {
  std::vector<int> order;
  for (int k = Largest(courses); k != 0; k = Largest(courses)) {
    order.push_back(k);
    courses[static_cast<std::size_t>(k)] = Course{};
  }
  return order;
}

// At most seven rows: the six largest categories and the rest together when eight or more are positive.
// `shown` holds the months as the balance wrote them, so a category reads the same in both.
void WriteCarrierChart(DataFile& file, const CertificateSource& s, const CategoryCourses& courses,
                       const CategoryCourses& shown, float step) {
  if (!(step > 0)) return;
  CategoryTotals annual{};
  for (int k = 1; k <= kCategoryCount; ++k) annual[static_cast<std::size_t>(k)] = courses[static_cast<std::size_t>(k)].annual;
  std::array<bool, kCategoryCount + 1> charted{};
  for (const auto& [k, v] : ChartSlices(annual)) {
    if (!std::isfinite(v)) throw std::overflow_error("section D: a sum beyond the single range");
    Months months{};
    if (k != kRemainingCategory) {
      months = shown[static_cast<std::size_t>(k)].months;
      charted[static_cast<std::size_t>(k)] = true;
    } else {
      for (int c = 1; c <= kCategoryCount; ++c) {
        if (charted[static_cast<std::size_t>(c)] || !(courses[static_cast<std::size_t>(c)].annual > 0)) continue;
        for (std::size_t m = 0; m < kMonths; ++m) months[m] = Sum(months[m], shown[static_cast<std::size_t>(c)].months[m]);
      }
    }
    file.line(ChartLabel(k) + "|" + CategoryText(k).colour + "|" + Series(s, months));
  }
}

// The annual other of the building: its total less the six purposes, 0 within 0.0001 of 0.
float AnnualOther(const CertificateSource& s) {
  float other = ResultNumber(s, std::string(kEnergyUse) + "Qfuel_Total/Qfuel_Annual");
  for (const Purpose& p : kPurposes) other = Sum(other, -ResultNumber(s, std::string(kEnergyUse) + p.annual));
  return std::fabs(other) < 0.0001f ? 0.0f : other;
}

// Each month's total less the six purposes of that month; a negative remainder counts as 0.
Months MonthlyOther(const CertificateSource& s) {
  Months other = BuildingTotals(s);
  for (const Purpose& p : kPurposes) {
    const Months months = ReadMonths(s, std::string(kEnergyUse) + p.month);
    for (std::size_t m = 0; m < kMonths; ++m) other[m] = Sum(other[m], -months[m]);
  }
  for (float& month : other)
    if (month < 0) month = 0;
  return other;
}

// The purposes with a positive year and the other use when positive, with their months as both the
// balance and the chart by purpose show them (rows of the six purposes in order, the other last).
struct PurposeRows {
  std::array<std::optional<Months>, kPurposes.size() + 1> months;
};

PurposeRows ReadPurposeRows(const CertificateSource& s, const Months& totals) {
  PurposeRows rows;
  std::vector<Months*> shown;
  for (std::size_t i = 0; i < kPurposes.size(); ++i) {
    if (!(ResultNumber(s, std::string(kEnergyUse) + kPurposes[i].annual) > 0)) continue;
    rows.months[i] = ReadMonths(s, std::string(kEnergyUse) + kPurposes[i].month);
    shown.push_back(&*rows.months[i]);
  }
  if (AnnualOther(s) > 0) {
    rows.months[kPurposes.size()] = MonthlyOther(s);
    shown.push_back(&*rows.months[kPurposes.size()]);
  }
  RoundToTotal(totals, shown);
  return rows;
}

float WritePurposeBalance(DataFile& file, const CertificateSource& s, const PurposeRows& rows) {
  file.line("$$D_RocniPrubehDodaneEnergie_2a_BilanceDleUceluSpotreby");
  const float peak = WriteTotalLine(file, s);
  for (std::size_t i = 0; i < kPurposes.size(); ++i)
    file.line(std::string(kPurposes[i].label) + "|" + (rows.months[i] ? Series(s, *rows.months[i]) : DashSeries()));
  const auto& other = rows.months[kPurposes.size()];
  file.line("Ostatní|" + (other ? Series(s, *other) : DashSeries()));
  return peak;
}

void WritePurposeChart(DataFile& file, const CertificateSource& s, const PurposeRows& rows, float peak) {
  file.line("$$D_RocniPrubehDodaneEnergie_2b_RocniPrubehDleUceluSpotreby");
  const float step = peak / 5;
  WriteScaleAndMonths(file, s, step);
  if (!(step > 0)) return;
  for (std::size_t i = 0; i < kPurposes.size(); ++i)
    if (rows.months[i]) file.line(std::string(kPurposes[i].label) + "|" + kPurposes[i].colour + "|" + Series(s, *rows.months[i]));
  if (const auto& other = rows.months[kPurposes.size()]) file.line("Ostatní|#5B9BD5|" + Series(s, *other));
}

}  // namespace

void WriteCertificateSectionD(DataFile& file, const CertificateSource& source) {
  file.line("$$D_RocniPrubehDodaneEnergie_0_Nadpis");
  file.line("$$D_RocniPrubehDodaneEnergie_1a_BilanceDleEnergonositelu");
  const Months totals = BuildingTotals(source);
  const float peak = WriteTotalLine(file, source);
  const CategoryCourses courses = SumCarriers(source);
  CategoryCourses shown = courses;
  const std::vector<int> order = BalanceOrder(courses);
  std::vector<Months*> rows;
  for (int k : order) rows.push_back(&shown[static_cast<std::size_t>(k)].months);
  RoundToTotal(totals, rows);
  for (int k : order)
    file.line(std::string(CategoryText(k).table) + "|" + Series(source, shown[static_cast<std::size_t>(k)].months));
  file.line("$$D_RocniPrubehDodaneEnergie_1b_RocniPrubehDleEnergonositelu");
  const float step = peak / 5;
  WriteScaleAndMonths(file, source, step);
  WriteCarrierChart(file, source, courses, shown, step);
  const PurposeRows purposes = ReadPurposeRows(source, totals);
  WritePurposeChart(file, source, purposes, WritePurposeBalance(file, source, purposes));
}

}  // namespace certificate
