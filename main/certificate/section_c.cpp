// section_c.cpp: section C's blocks. Shares are shares of S+, the sum of the carriers' positive primary
// energies; category 15 is exported electricity, group 16 the remaining carriers of the chart.
#include "main/certificate/section_c.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

#include "common/string_table.h"
#include "main/certificate/carrier_category.h"
#include "main/certificate/shares.h"
#include "main/taskwindow/result_summary.h"
#include "platform/text/fixed_text.h"

namespace certificate {
namespace {

// Writes the primary energy section: carrier rows, the building line and two pie charts. The
// building's figures and the carriers' sums by category are read first, then the table figures are
// rounded together into one set, which the writers print from so that a purpose or carrier can
// read the same in table and chart. Zero and sign are tested on the unrounded values. The carrier
// table and the carrier chart choose categories by clearing them one after another in copies of
// their own. The purpose arrays share one order, as a single index runs through them.
constexpr int kPurposes = 7;
// The last category, so loops that run up to kCategories take exported electricity in with the
// carriers.
constexpr int kExported = 15;
constexpr int kCategories = 15;
// One past the categories: it has chart texts but no element in Categories, so it must not index
// that array.
constexpr int kRemainingGroup = 16;

// Sums over the carriers of one category. Which category is written next depends on delivered and
// primary[0] alone.
struct Category {
  std::array<float, kPurposes + 1> primary{};  // total, then the seven purposes
  // Divided by carriers for a plain average, not weighted by energy: factors of 1.0 and 2.6 give
  // 1.8 however much the two carriers deliver.
  float factorSum = 0;
  int carriers = 0;
  float delivered = 0;
  float averageFactor = 0;
};
using Categories = std::array<Category, kCategories + 1>;  // index 0 unused

// ReadBuilding fills the total and the purposes, SumCarriers adds S+ afterwards. The two sums
// differ once a carrier is negative: 30 and -5 make S+ 30, but a total of 25.
struct Building {
  float total = 0;  // P
  std::array<float, kPurposes> purposes{};
  float positiveSum = 0;  // S+
};

constexpr const char* kPrimary = "//Building/evlBuilding/PrimaryEnergy/";
// Six paths for seven purposes: the building's other uses are derived as the rest of the total.
constexpr std::array<const char*, 6> kBuildingPurposes{"Qprim_Heating_InclAuxE",     "Qprim_Cooling_InclAuxE",
                                                       "Qprim_Ventilation_InclAuxE", "Qprim_Humidity_InclAuxE",
                                                       "Qprim_HotWater_InclAuxE",    "Qprim_Lighting"};
// Appended to a carrier's path. Unlike the building, a carrier has a stored figure for its other
// uses.
constexpr std::array<const char*, kPurposes> kCarrierPurposes{
    "/PrimaryEnergy/Qprim_Heating",  "/PrimaryEnergy/Qprim_Cooling",  "/PrimaryEnergy/Qprim_Ventilation",
    "/PrimaryEnergy/Qprim_Humidity", "/PrimaryEnergy/Qprim_HotWater", "/PrimaryEnergy/Qprim_Lighting",
    "/PrimaryEnergy/Qprim_Other"};

// slice ends in an open bracket, which the chart writers close after the share.
struct ChartText {
  const char* slice;
  const char* hidden;  // the line of a part that cannot be displayed
  const char* colour;
};
constexpr std::array<ChartText, kPurposes> kPurposeTexts{{
    {"Vytápění (", "Vytápění - nelze zobrazit", "#DB3435"},
    {"Chlazení (", "Chlazení - nelze zobrazit", "#0070C0"},
    {"Nucené větrání (", "Nucené větrání - nelze zobrazit", "#002060"},
    {"Úprava vlhkosti (", "Úprava vlhkosti - nelze zobrazit", "#189746"},
    {"Příprava teplé vody (", "Příprava teplé vody - nelze zobrazit", "#FCDA05"},
    {"Osvětlení (", "Osvětlení - nelze zobrazit", "#6A6A6C"},
    {"Ostatní (", "Ostatní - nelze zobrazit", "#5B9BD5"},
}};
// Category k is at k - 1, so exported electricity is at 14 and the remaining group at 15.
constexpr std::array<const char*, kRemainingGroup> kHiddenCarrier{
    "Zemní plyn - nelze zobrazit",          "Tuhá fosilní paliva - nelze zobrazit",
    "Propan-butan/LPG - nelze zobrazit",    "Topný olej - nelze zobrazit",
    "Elektřina - nelze zobrazit",           "Dřevěné peletky - nelze zobrazit",
    "Kusové dřevo - nelze zobrazit",        "Energie prostředí - nelze zobrazit",
    "Účinná SZTE s OZE>80% - nelze zobrazit", "Účinná SZTE s OZE<80% - nelze zobrazit",
    "Ostatní SZTE - nelze zobrazit",        "Ostatní energonositele - nelze zobrazit",
    "Odpadní teplo - nelze zobrazit",       "Jiné energonositele - nelze zobrazit",
    "Exportovaná elektřina - nelze zobrazit", "Zbylé energonositele nelze zobrazit"};

// Takes 1 to 16. The two groups special to this section are answered before CategoryText is asked,
// and 0 would put the index k - 1 outside the array.
ChartText CarrierChartText(int k) {
  if (k == kExported) return {"Exportovaná elektřina (", kHiddenCarrier[14], "#33CCFF"};
  if (k == kRemainingGroup) return {"Zbylé energonositele (", kHiddenCarrier[15], "#808080"};
  return {CategoryText(k).chart, kHiddenCarrier[static_cast<std::size_t>(k - 1)], CategoryText(k).colour};
}

// first_pass is true for rows picked by delivered energy and false for those picked by negative
// primary energy; categories 9, 10 and 14 have a wording of their own in the first.
std::string RowLabel(int k, bool first_pass) {
  if (k == kExported) return "Elektřina - dodávka mimo budovu";
  if (first_pass && k == 9) return "Účinná SZTE s OZE nad 80 %";
  if (first_pass && k == 10) return "Účinná SZTE s OZE pod 80 %";
  if (first_pass && k == 14) return "Jiné energonositele (např. uživ. defin.)";
  return CategoryText(k).table;
}

// Exported electricity has a category of its own in this section.
int Classify(const CertificateSource& s, const std::string& carrier) {
  const std::string name = taskwindow::NodeText(s.results, carrier + "/Name");
  // trimmed is a view into name, so name has to stay alive as a variable until the comparisons are
  // done.
  const std::string_view trimmed = platform::text::trim_blanks(name);
  // Tested before the general lookup, which would otherwise decide the category of these two
  // names.
  if (trimmed == common::str(15278) || trimmed == common::str(15281)) return kExported;
  return CarrierCategoryOf(s, carrier);
}

// Takes the six stored purposes off the stored total. With a total of 30 and purposes of 28 the
// other uses are 2; with purposes of 33 they are -3, and the negative figure is kept. S+ is still
// 0 on return.
Building ReadBuilding(const CertificateSource& s) {
  Building b;
  b.total = ResultNumber(s, std::string(kPrimary) + "Qprim_Total");
  float other = b.total;
  for (std::size_t p = 0; p < kBuildingPurposes.size(); ++p) {
    b.purposes[p] = ResultNumber(s, std::string(kPrimary) + kBuildingPurposes[p]);
    other -= b.purposes[p];
  }
  // What the purposes leave of the total: a remainder below the 0,01 MWh the section writes is the
  // rounding of the stored figures, no use of its own (it would show as "Ostatní 0,0 %").
  b.purposes[6] = std::fabs(other) < 0.005f ? 0.0f : other;
  return b;
}

// Adds the carriers to their categories and fills b.positiveSum on the way, so S+ must not be read
// before this has run.
Categories SumCarriers(const CertificateSource& s, Building& b) {
  Categories c{};
  const int count = ResultCount(s, "//Building/evlBuilding/EnergyCarriers/TotNumber");
  for (int i = 1; i <= count; ++i) {
    const std::string carrier = CarrierPath(i);
    const float delivered = ResultNumber(s, carrier + "/EnergyUse/Qfuel_Total");
    std::array<float, kPurposes + 1> primary{};
    primary[0] = ResultNumber(s, carrier + "/PrimaryEnergy/Qprim_Total");
    // Taken per carrier, before the grouping: carriers of 10 and -4 in one category add 10 to S+,
    // though the category's total is 6.
    if (primary[0] > 0) b.positiveSum += primary[0];
    for (std::size_t p = 0; p < kPurposes; ++p) primary[p + 1] = ResultNumber(s, carrier + kCarrierPurposes[p]);
    const float factor = ResultNumber(s, carrier + "/PEFactor");
    Category& category = c[static_cast<std::size_t>(Classify(s, carrier))];
    for (std::size_t v = 0; v < primary.size(); ++v) category.primary[v] += primary[v];
    category.factorSum += factor;
    category.delivered += delivered;
    ++category.carriers;
  }
  // An empty category gets 0 instead of a division by zero.
  for (Category& category : c) category.averageFactor = category.carriers < 1 ? 0 : category.factorSum / category.carriers;
  return c;
}

constexpr const char* kValueMask = "######0.00";

// Shares are held as whole tenths of a percent, so that they add up exactly: 833 is written as
// 83.3 with the document's separator.
std::string Tenths(const CertificateSource& s, long tenths) {
  return Number(s, static_cast<float>(tenths) / 10.0f, "##0.0");
}

// The figures the carrier rows and the building line write. Both list the same primary energy, by
// carrier and by purpose, so they are rounded as one table: a row makes its carrier's total, a purpose
// column the building's figure, values and shares of S+ alike, and the carriers' totals make P.
struct WrittenFigures {
  std::array<std::array<float, kPurposes + 1>, kCategories + 1> values{};  // total, then the purposes
  std::array<std::array<long, kPurposes + 1>, kCategories + 1> tenths{};
  std::array<float, kPurposes> purposes{};  // the building line
  std::vector<long> purposeTenths;
  long totalTenths = 0;  // P's share of S+
};

// 25 of 30 gives 833, that is 83,3 %. positive_sum must not be 0, which RoundFigures tests first.
long TenthsOf(float x, float positive_sum) {
  return std::lround(static_cast<double>(x) * 1000.0 / static_cast<double>(positive_sum));
}

// The categories the carrier table writes: the first condition matches its first pass, the second
// its second. If the passes change, this has to follow, or a row would be printed with figures
// that were not rounded together with the others.
bool Shown(const Category& c) { return c.delivered > 0 || c.primary[0] < 0; }

// Fixes the outer figures first, the purposes and the row totals, both against P. The cells
// between them are then fitted twice: in hundredths for the values and in tenths of a percent for
// the shares.
WrittenFigures RoundFigures(const Categories& c, const Building& b) {
  WrittenFigures w;
  const bool shares = b.positiveSum != 0;
  for (int k = 1; k <= kCategories; ++k)
    for (std::size_t v = 0; v <= kPurposes; ++v) {
      const float x = c[static_cast<std::size_t>(k)].primary[v];
      // Starting figures, taken cell by cell; rows the table writes are overwritten below where a
      // common rounding is found.
      w.values[static_cast<std::size_t>(k)][v] = x;
      w.tenths[static_cast<std::size_t>(k)][v] = shares ? TenthsOf(x, b.positiveSum) : 0;
    }
  std::vector<float> purposes(b.purposes.begin(), b.purposes.end());
  purposes = PartsMakingTotal(purposes, b.total, kValueMask);
  std::copy(purposes.begin(), purposes.end(), w.purposes.begin());
  // The purposes are parts of P, but their shares are of S+. With a negative carrier they
  // therefore make P's share, not 100 %.
  w.purposeTenths = shares ? SharesMakingTotal(std::vector<float>(b.purposes.begin(), b.purposes.end()), b.total,
                                               b.positiveSum)
                           : std::vector<long>(kPurposes, 0);
  w.totalTenths = shares ? TenthsOf(b.total, b.positiveSum) : 0;

  // shown[r] is the category of row r, and the row vectors below keep this order.
  std::vector<int> shown;
  std::vector<float> totals;
  for (int k = 1; k <= kCategories; ++k) {
    if (!Shown(c[static_cast<std::size_t>(k)])) continue;
    shown.push_back(k);
    totals.push_back(c[static_cast<std::size_t>(k)].primary[0]);
  }
  const std::vector<float> row_values = PartsMakingTotal(totals, b.total, kValueMask);
  const std::vector<long> row_tenths = shares ? SharesMakingTotal(totals, b.total, b.positiveSum) : std::vector<long>();
  std::vector<std::vector<double>> hundredths, exact_tenths;
  std::vector<long> row_hundredths, column_hundredths, column_tenths;
  for (std::size_t r = 0; r < shown.size(); ++r) {
    const auto k = static_cast<std::size_t>(shown[r]);
    w.values[k][0] = row_values[r];
    if (shares) w.tenths[k][0] = row_tenths[r];
    row_hundredths.push_back(std::lround(Hundredths(row_values[r])));
    hundredths.emplace_back();
    exact_tenths.emplace_back();
    for (std::size_t p = 1; p <= kPurposes; ++p) {
      // The cells go in unrounded, next to sums that are already rounded. With S+ = 30, uses of 20
      // and 5 are 666,67 and 166,67 tenths; rounded singly they make 667 + 167 = 834, one more
      // than the 833 of their row.
      const double x = c[k].primary[p];
      hundredths.back().push_back(Hundredths(x));
      exact_tenths.back().push_back(shares ? x * 1000.0 / static_cast<double>(b.positiveSum) : 0.0);
    }
  }
  std::vector<double> column_exact_hundredths, column_exact_tenths;
  for (std::size_t p = 0; p < kPurposes; ++p) {
    // p counts from 0 here, while a category's primary has the same purpose at p + 1, behind the
    // total.
    column_hundredths.push_back(std::lround(Hundredths(w.purposes[p])));
    column_tenths.push_back(w.purposeTenths[p]);
    column_exact_hundredths.push_back(Hundredths(b.purposes[p]));
    column_exact_tenths.push_back(shares ? static_cast<double>(b.purposes[p]) * 1000.0 / static_cast<double>(b.positiveSum)
                                         : 0.0);
  }
  // Where the rows cannot make both their totals and the building line's figures, the building line
  // writes what the rows make (`RoundListedTwice`).
  const std::vector<long> given_hundredths = column_hundredths;
  // Without a result the figures set above stay: fitted row totals with cells rounded one by one.
  if (const auto cells = RoundListedTwice(hundredths, row_hundredths, column_exact_hundredths, column_hundredths)) {
    for (std::size_t r = 0; r < shown.size(); ++r)
      for (std::size_t p = 0; p < kPurposes; ++p)
        w.values[static_cast<std::size_t>(shown[r])][p + 1] = static_cast<float>(static_cast<double>((*cells)[r][p]) / 100.0);
    // An unchanged column keeps its figure; a changed one is turned back from hundredths, 1660
    // into 16.60.
    for (std::size_t p = 0; p < kPurposes; ++p)
      if (column_hundredths[p] != given_hundredths[p])
        w.purposes[p] = static_cast<float>(static_cast<double>(column_hundredths[p]) / 100.0);
  }
  // row_tenths is empty when S+ is 0, so the shares must not be fitted then.
  if (shares)
    if (const auto cells = RoundListedTwice(exact_tenths, row_tenths, column_exact_tenths, column_tenths)) {
      for (std::size_t r = 0; r < shown.size(); ++r)
        for (std::size_t p = 0; p < kPurposes; ++p) w.tenths[static_cast<std::size_t>(shown[r])][p + 1] = (*cells)[r][p];
      // Taken over as a whole, because the building line and the purpose chart both print these
      // tenths and have to agree with the rows.
      w.purposeTenths = column_tenths;
    }
  return w;
}

// A value and its share as written (the share "-" when S+ is 0); "-|-" for a value of 0.
std::string SharePair(const CertificateSource& s, float x, float written, long tenths, float positive_sum,
                      bool closing) {
  // x is the unrounded value and serves this test alone: a tiny value that is not 0 is still
  // written as a number, even where it rounds to 0,00.
  if (x == 0) return closing ? "-|-" : "-|-|";
  return (positive_sum != 0 ? Tenths(s, tenths) + " %|" : std::string("-|")) + Number(s, written, kValueMask) +
         (closing ? "" : "|");
}

// The total stands first in the arrays but last in the row. c must still hold its total, so a row
// is made before Clear is called.
std::string Row(const CertificateSource& s, const Category& c, const WrittenFigures& w, int k, bool first_pass,
                float positive_sum) {
  const auto i = static_cast<std::size_t>(k);
  std::string row = RowLabel(k, first_pass) + "|" + Number(s, c.averageFactor, "##0.0") + "|";
  for (std::size_t p = 1; p <= kPurposes; ++p)
    row += SharePair(s, c.primary[p], w.values[i][p], w.tenths[i][p], positive_sum, false);
  return row + SharePair(s, c.primary[0], w.values[i][0], w.tenths[i][0], positive_sum, true);
}

// Ascending scan, replaced only by a strictly better value: ties go to the lower category.
template <class Value, class Better>
int Pick(const Categories& c, Value value, Better better) {
  // The starting value 0 is also the threshold: with > a category must lie above 0, with < below
  // it. A result of 0 thus means that none is left, which ends the callers' loops.
  int best = 0;
  float bestValue = 0;
  for (int k = 1; k <= kCategories; ++k) {
    const float v = value(c[static_cast<std::size_t>(k)]);
    if (better(v, bestValue)) {
      best = k;
      bestValue = v;
    }
  }
  return best;
}

int LargestDelivered(const Categories& c) {
  return Pick(c, [](const Category& x) { return x.delivered; }, [](float v, float b) { return v > b; });
}

// Takes a category out of both selections. Clearing delivered alone would let one with negative
// primary energy come up again in the table's second pass.
void Clear(Category& c) {
  c.delivered = 0;
  c.primary[0] = 0;
}

// c is a copy because the loops use it up, while the caller still needs the sums for the chart.
void WriteCarrierTable(DataFile& file, const CertificateSource& s, Categories c, const WrittenFigures& w,
                       float positive_sum) {
  // Largest delivered energy first, whatever the sign of the primary energy.
  for (int k = LargestDelivered(c); k != 0; k = LargestDelivered(c)) {
    file.line(Row(s, c[static_cast<std::size_t>(k)], w, k, true, positive_sum));
    Clear(c[static_cast<std::size_t>(k)]);
  }
  auto mostNegative = [](const Categories& all) {
    return Pick(all, [](const Category& x) { return x.primary[0]; }, [](float v, float b) { return v < b; });
  };
  // The categories left have no delivered energy; those with negative primary energy follow, the
  // lowest first: -8 before -3.
  for (int k = mostNegative(c); k != 0; k = mostNegative(c)) {
    file.line(Row(s, c[static_cast<std::size_t>(k)], w, k, false, positive_sum));
    Clear(c[static_cast<std::size_t>(k)]);
  }
}

void WriteBuildingLine(DataFile& file, const CertificateSource& s, const Building& b, const WrittenFigures& w) {
  file.line("$$C_NeobnovitelnaPrimarniEnergie_2_NeobnovitelnaPrimarniEnergie");
  const float area = ResultNumber(s, "//Building/EnergyRelevantArea");
  // The values per area of the purposes shown, as one set that makes P's.
  std::vector<float> per_area(kPurposes, 0.0f);
  const bool any = b.total != 0 || std::any_of(b.purposes.begin(), b.purposes.end(), [](float x) { return x != 0; });
  // An area is needed just when there is something to divide, so a building of zeros gets its
  // dashes without one. The negated comparison rejects NaN too.
  if (any && !(area > 0)) throw std::domain_error("no energy-relevant area");
  // Uses the unrounded purposes: 20 on an area of 100 gives 200.
  for (std::size_t p = 0; p < kPurposes; ++p) per_area[p] = any ? b.purposes[p] * 1000 / area : 0.0f;
  const float total_per_area = any ? b.total * 1000 / area : 0.0f;
  per_area = PartsMakingTotal(per_area, total_per_area, "######0");
  std::string line;
  // The extra round at p == kPurposes writes the total and leaves out the closing bar.
  for (std::size_t p = 0; p <= kPurposes; ++p) {
    const bool total = p == kPurposes;
    const float x = total ? b.total : b.purposes[p];
    if (x == 0) {
      line += total ? "-|-|-" : "-|-|-|";
      continue;
    }
    const long tenths = total ? w.totalTenths : w.purposeTenths[p];
    line += (b.positiveSum != 0 ? Tenths(s, tenths) + " %|" : std::string("-|")) +
            Number(s, total ? total_per_area : per_area[p], "######0") + "|" +
            Number(s, total ? b.total : w.purposes[p], kValueMask) + (total ? "" : "|");
  }
  file.line(line);
}

// share is a percentage, written with a tenth in the label and through mask as the size of the
// slice: 16.64 with "##0" gives 16,6 and then 17.
std::string SliceLine(const CertificateSource& s, const std::string& label, float share, const char* mask,
                      const char* colour) {
  return label + Number(s, share, "##0.0") + " %)|" + Number(s, share, mask) + "|" + colour;
}

std::string HiddenLine(const std::string& text, const char* colour) { return text + "|0|" + colour; }

void WriteNothingToShow(DataFile& file) {
  file.line(HiddenLine("Graf nelze zobrazit.", "#FFFFFF"));
  file.line(HiddenLine("Všechny dílčí složky primární energie jsou záporné nebo nulové.", "#FFFFFF"));
}

void WritePurposeChart(DataFile& file, const CertificateSource& s, const Building& b, const WrittenFigures& w) {
  file.line("$$C_NeobnovitelnaPrimarniEnergie_3_Grafy");
  file.line("$$C_NeobnovitelnaPrimarniEnergie_3_Grafy_PodilDodaneEnergieDleUcelu");
  if (!(b.positiveSum > 0)) return WriteNothingToShow(file);
  float displayable = b.positiveSum;  // D: what the six purposes leave of S+
  for (std::size_t p = 0; p < 6; ++p) {
    const float x = b.purposes[p];
    // A negative purpose is taken off as well and so raises what is left.
    displayable -= x;
    // The share as the building line writes it, so that a purpose reads the same in the chart.
    if (x > 0)
      file.line(kPurposeTexts[p].slice + Tenths(s, w.purposeTenths[p]) + " %)|" +
                Number(s, x * 100 / b.positiveSum, "##0") + "|" + kPurposeTexts[p].colour);
    else if (x < 0) file.line(HiddenLine(kPurposeTexts[p].hidden, kPurposeTexts[p].colour));
  }
  // Removes the residue of float subtraction, and also a negative rest, which arises when the six
  // purposes exceed S+.
  if (displayable < 0.0001f) displayable = 0;
  // displayable is S+ less the six purposes, other is P less the same six, so they part once a
  // carrier is negative. With S+ = 30, P = 25 and purposes of 28, other is -3 but displayable is
  // 2, and the slice reads 2 / 30 = 6,7 % under the label of the displayable part.
  const float other = b.purposes[6];
  if (displayable > 0) {
    const float share = displayable * 100 / b.positiveSum;
    // The whole of the other uses is the building line's figure and reads as it does there; the
    // displayable part is a figure of its own.
    if (std::fabs(displayable - other) <= 0.001f)
      file.line(std::string("Ostatní (") + Tenths(s, w.purposeTenths[6]) + " %)|" + Number(s, share, "##0") + "|" +
                kPurposeTexts[6].colour);
    else
      file.line(SliceLine(s, "Ostatní - zobrazitelná část (", share, "##0", kPurposeTexts[6].colour));
  } else if (other < 0) {
    file.line(HiddenLine(kPurposeTexts[6].hidden, kPurposeTexts[6].colour));
  }
}

// The rest of the chart after six lines, netted against the negative totals; nothing when nothing is left.
void WriteRemainingGroup(DataFile& file, const CertificateSource& s, const Categories& c, float positive, float negative) {
  bool left = false;
  // Starting from the negative sum, positives of 100 with 20 still undrawn and negatives of -5
  // leave a slice of 15,0 %. Negatives of -25 would leave nothing, and the hidden line is written.
  float rest = negative;
  for (int k = 1; k <= kCategories; ++k) {
    // Categories already drawn were cleared by the caller and are passed over here.
    if (!(c[static_cast<std::size_t>(k)].delivered > 0)) continue;
    left = true;
    rest += c[static_cast<std::size_t>(k)].primary[0];
  }
  if (!left && negative == 0) return;
  const ChartText text = CarrierChartText(kRemainingGroup);
  if (rest > 0) file.line(SliceLine(s, text.slice, rest * 100 / positive, "##0.0", text.colour));
  else file.line(HiddenLine(text.hidden, text.colour));
}

// Whether the chart's shares of its positive categories are of the sum the table's shares are of: then a
// category's slice writes its row's share, so that a carrier reads the same in the table and the chart.
bool SharesOfTheTable(float chart_sum, float table_sum) {
  // The sums part when one category mixes signs: carriers of 10 and -4 count as 10 in S+ but as 6
  // in the chart. The tolerance is relative, 0.00003 for a sum of 30, and absorbs float
  // differences from adding in another order.
  return std::fabs(static_cast<double>(chart_sum) - static_cast<double>(table_sum)) <=
         1e-6 * std::fabs(static_cast<double>(table_sum));
}

void WriteCarrierChart(DataFile& file, const CertificateSource& s, Categories c, const WrittenFigures& w,
                       float positive_sum) {
  file.line("$$C_NeobnovitelnaPrimarniEnergie_3_Grafy_PodilDodaneEnergieDleEnergonositele");
  float positive = 0, negative = 0;
  int taking_part = 0;
  for (int k = 1; k <= kCategories; ++k) {
    const Category& x = c[static_cast<std::size_t>(k)];
    if (x.primary[0] > 0) positive += x.primary[0];
    if (x.primary[0] < 0) negative += x.primary[0];
    // Also counts a category with delivered energy and a share of 0, though it gets no line.
    if (x.delivered > 0 || x.primary[0] != 0) ++taking_part;
  }
  if (!(positive > 0)) return WriteNothingToShow(file);
  const bool table_shares = SharesOfTheTable(positive, positive_sum);
  for (int slices = 0;;) {
    // After six lines the rest is grouped, unless at most seven categories take part: then the
    // seventh gets a line under its own name. With eight positive ones, the last two form the
    // group.
    if (!(slices < 6 || (slices == 6 && taking_part <= 7))) return WriteRemainingGroup(file, s, c, positive, negative);
    const int k = LargestDelivered(c);
    if (k == 0) {
      // No delivered energy is left to draw, so the negative totals get one closing line. An
      // exported total that was not drawn is still in the copy and puts its own name on that line.
      if (negative < 0)
        file.line(c[kExported].primary[0] < 0 ? HiddenLine(CarrierChartText(kExported).hidden, "#33CCFF")
                                              : HiddenLine("Zbylé záporné podíly nelze zobrazit", "#FFFFFF"));
      return;
    }
    const float share = c[static_cast<std::size_t>(k)].primary[0] * 100 / positive;
    const ChartText text = CarrierChartText(k);
    if (share > 0 && table_shares) {
      // The row's tenths serve as label and size alike; a share worked out here could differ from
      // the table by a tenth, since the rows were rounded as one set.
      const std::string written = Tenths(s, w.tenths[static_cast<std::size_t>(k)][0]);
      file.line(text.slice + written + " %)|" + written + "|" + text.colour);
    } else if (share > 0) {
      file.line(SliceLine(s, text.slice, share, "##0.0", text.colour));
    } else if (share < 0) file.line(HiddenLine(text.hidden, text.colour));
    // A hidden line takes one of the six places too, a share of 0 does not.
    if (share != 0) ++slices;
    // Needed for a share of 0 as well: the same category would otherwise be picked again and the
    // loop would not end.
    Clear(c[static_cast<std::size_t>(k)]);
  }
}

}  // namespace

// The order of the calls matters: SumCarriers completes building with S+, and RoundFigures needs
// that and the categories before a table or chart can be written.
void WriteCertificateSectionC(DataFile& file, const CertificateSource& source) {
  file.line("$$C_NeobnovitelnaPrimarniEnergie_0_Nadpis");
  file.line("$$C_NeobnovitelnaPrimarniEnergie_1_Energonositele");
  Building building = ReadBuilding(source);
  const Categories categories = SumCarriers(source, building);
  const WrittenFigures written = RoundFigures(categories, building);
  WriteCarrierTable(file, source, categories, written, building.positiveSum);
  WriteBuildingLine(file, source, building, written);
  WritePurposeChart(file, source, building, written);
  WriteCarrierChart(file, source, categories, written, building.positiveSum);
}

}  // namespace certificate
