// section_e.cpp: section E's blocks. A mode no zone uses is not relevant; a used mode without energy
// need is "neurčuje se".
#include "main/certificate/section_e.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <vector>

#include "common/string_table.h"
#include "main/certificate/shares.h"
#include "main/taskwindow/result_summary.h"
#include "platform/text/fixed_text.h"

namespace certificate {
namespace {

// Ends in a slash because Value appends element names straight to it. The elements given to
// ModeUsed start with a slash instead, since they follow a zone number.
constexpr const char* kHeating = "//Building/evlBuilding/EnergyNeedForHeating/";
constexpr const char* kCooling = "//Building/evlBuilding/EnergyNeedForCooling/";

struct Row {
  const char* label;   // of a value row, ending in " ("
  const char* hidden;  // the message when the value is negative; nullptr: always a value row
  const char* colour;
};

// The element is looked up below AnnualBalance of the heating results; label and colour go
// unchanged into the chart row.
struct LossTerm {
  const char* element;
  const char* label;
  const char* colour;
};
// The index of a term here is also its index in the arrays of WriteLossChart, and the order
// settles ties: with 5 for both ground and leakages, ground comes first. The array size must match
// the list, because a shorter list still compiles and leaves null pointers that would then be
// added to a std::string.
constexpr std::array<LossTerm, 11> kLossTerms{{
    {"TransHeatLoss_External_Wall", "Stěny vnější", "#DB3435"},
    {"TransHeatLoss_Roof", "Střechy", "#6A6A6C"},
    {"TransHeatLoss_Floor_Exterior", "Podlahy k exteriéru", "#62B777"},
    {"TransHeatLoss_Constr_Ground", "Kce k zemině", "#189746"},
    {"TransHeatLoss_Constr_Unheated_Space", "Kce k nevyt. prost.", "#844858"},
    {"TransHeatLoss_Constr_Neighbour", "Kce k sous. budově", "#373737"},
    {"TransHeatLoss_Window", "Výplně otvorů", "#FCDA05"},
    {"TransHeatLoss_Curtain_Wall", "LOP", "#5B9BD5"},
    {"TransHeatLoss_Joints", "Tepelné vazby", "#F69431"},
    {"VentHeatLoss_Leakages", "Netěsnosti", "#002060"},
    {"VentHeatLoss_FlowIn", "Větrání", "#0070C0"},
}};

// Joins the two texts without a separator, so the mode must end in a slash and the element must
// not start with one.
float Value(const CertificateSource& s, const char* mode, const char* element) {
  return ResultNumber(s, std::string(mode) + element);
}

std::string Upper(std::string_view text) {
  std::string out(text);
  // The cast matters for bytes above 127, such as those of Czech letters in UTF-8: passing a
  // negative char to std::toupper is undefined.
  for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

// Some zone has "YES" (trimmed, any letter case) in its element.
bool ModeUsed(const CertificateSource& s, const char* element) {
  bool used = false;
  // Zones are numbered from 1. A count of zero skips the loop, and the mode then counts as not
  // used.
  const int zones = ResultCount(s, "//Building/evlBuilding/Zones/TotNumber");
  for (int z = 1; z <= zones; ++z) {
    const std::string text = taskwindow::NodeText(s.results, "//Building/evlBuilding/Zones/Zone" + std::to_string(z) + element);
    if (Upper(platform::text::trim_blanks(text)) == "YES") used = true;
  }
  return used;
}

// Three parts and their total; the parts are written so that they add up to the total as written.
std::string Balance(const CertificateSource& s, const std::array<float, 4>& values) {
  // The pattern here must be the same as the one the parts and the total are written with below,
  // otherwise the rounded parts could miss the total again.
  const std::vector<float> parts = PartsMakingTotal({values[0], values[1], values[2]}, values[3], "######0.000");
  std::string line;
  for (const float part : parts) line += Number(s, part, "######0.000") + "|";
  return line + Number(s, values[3], "######0.000");
}

// The need keeps three decimals and the specific value none: 52 and 104 give "52.000|104".
std::string NeedLine(const CertificateSource& s, float need, float specific) {
  return Number(s, need, "######0.000") + "|" + Number(s, specific, "######0");
}

// The two balance lines of a mode without energy need: the text in all four fields.
void WriteNotDetermined(DataFile& file, const std::string& text) {
  // Two lines of four fields, the same shape as the two balance lines they stand in for, so the
  // next block starts at the same place either way.
  for (int i = 0; i < 2; ++i) file.line(text + "|" + text + "|" + text + "|" + text);
}

// Closes the bracket the label leaves open: "Solární zisky (" with 10 gives "Solární zisky
// (10.0)|10.00|#FCDA05". The label shows one decimal, the value field two.
std::string ValueRow(const CertificateSource& s, const char* label, float value, const char* colour) {
  return label + Number(s, value, "####0.0") + ")|" + Number(s, value, "####0.00") + "|" + colour;
}

// Keeps the three fields of a value row, with 0 in the value field.
std::string MessageRow(const std::string& message, const char* colour) { return message + "|0|" + colour; }

// A value row, or its message row when the value is negative and the row has one.
std::string ChartRow(const CertificateSource& s, const Row& row, float value) {
  // Zero still gets a value row. The null test also keeps MessageRow from building a std::string
  // out of a null pointer.
  return value >= 0 || row.hidden == nullptr ? ValueRow(s, row.label, value, row.colour) : MessageRow(row.hidden, row.colour);
}

// The positive loss terms, largest first (ties to the lower term), each with its share of their sum. The
// shares are rounded as one set, so that the slices of the chart make 100 % as the losses make their sum.
void WriteLossChart(DataFile& file, const CertificateSource& s) {
  std::array<float, kLossTerms.size()> terms{};
  std::vector<float> positive;
  double sum = 0;
  std::size_t nonzero = 0;
  for (std::size_t t = 0; t < terms.size(); ++t) {
    terms[t] = Value(s, kHeating, (std::string("AnnualBalance/") + kLossTerms[t].element).c_str());
    // A negative term goes in as 0 instead of being skipped, so that positions here and in the
    // shares stay those of kLossTerms.
    positive.push_back(std::max(terms[t], 0.0f));
    if (terms[t] > 0) sum += terms[t];
    // Counts negative terms too; the comparison with the written rows at the end depends on it.
    if (terms[t] != 0) ++nonzero;
  }
  // With losses of 20, 20, 12, 10, 5, 5 and 3 the sum is 75. Each 20 is 26.67 %, and the set comes
  // out as 267 and 266 tenths for those two, so that all the shares make 1000.
  const std::vector<long> tenths = SharesInTenths(positive, static_cast<float>(sum));
  std::size_t rows = 0;
  // Each pass writes the largest term still left, and rows ends up as the number of slices
  // written.
  for (;; ++rows) {
    std::size_t best = terms.size();
    float value = 0;
    // The strict comparison keeps the first of equal terms and passes over zero and negative ones.
    for (std::size_t t = 0; t < terms.size(); ++t)
      if (terms[t] > value) value = terms[best = t];
    // The index still has its starting value, so no positive term is left.
    if (best == terms.size()) break;
    const std::string share = Number(s, static_cast<float>(tenths[best]) / 10.0f, "##0.0");
    file.line(std::string(kLossTerms[best].label) + " (" + share + " %)|" + share + "|" + kLossTerms[best].colour);
    // Takes the term out of later passes; without this the loop would pick it forever.
    terms[best] = 0;
  }
  // Fewer rows than nonzero terms means a negative one was left out. With the roof at -10 among
  // seven nonzero terms, six rows are written and the message follows.
  if (rows < nonzero) file.line(MessageRow("Graf nezobrazuje záporné hodnoty.", "#FFFFFF"));
}

void WriteHeating(DataFile& file, const CertificateSource& s) {
  // The zones decide, not the results: a heating need in the results is ignored when no zone is
  // heated.
  if (!ModeUsed(s, "/Heating")) {
    file.line("$$E_BilanceTepelnychToku_1_BilanceProRezimVytapeni_NeniRelevantni");
    return;
  }
  file.line("$$E_BilanceTepelnychToku_1a_BilanceProRezimVytapeni");
  const float need = Value(s, kHeating, "Qh_EnergyNeed/Qh_Annual");
  // Shared by both paths below, so that block 1b follows the balance lines whether there is a need
  // or not.
  auto needLine = [&] {
    file.line("$$E_BilanceTepelnychToku_1b_PotrebaEnergieNaVytapeni");
    file.line(NeedLine(s, need, Value(s, kHeating, "QHnd_EnergyRelArea")));
  };
  // Written as a negation so that a NaN ends up here along with zero and negative needs. No chart
  // blocks follow in this case.
  if (!(need > 0)) {
    WriteNotDetermined(file, "neurčuje se - neexistuje potřeba tepla na vytápění");
    return needLine();
  }
  const float totalLoss = Value(s, kHeating, "AnnualBalance/TotHeatLoss");
  // The total comes last and is read from the results, not summed here: 50, 20 and 5 under 75.
  file.line(Balance(s, {Value(s, kHeating, "AnnualBalance/TransHeatLoss_WholeEnvelope"),
                        Value(s, kHeating, "AnnualBalance/VentHeatLoss_FlowIn"),
                        Value(s, kHeating, "AnnualBalance/VentHeatLoss_Leakages"), totalLoss}));
  const float solar = Value(s, kHeating, "AnnualBalance/UtilHeatGains_Solar");
  const float people = Value(s, kHeating, "AnnualBalance/UtilHeatGains_People");
  const float appliances = Value(s, kHeating, "AnnualBalance/UtilHeatGains_Appliances");
  file.line(Balance(s, {solar, people, appliances, Value(s, kHeating, "AnnualBalance/UtilHeatGains_Total")}));
  needLine();
  file.line("$$E_BilanceTepelnychToku_1c_Grafy");
  file.line("$$E_BilanceTepelnychToku_1c_Grafy_BilancePotrebyEnergieNaPokrytiTepelneZtraty");
  // Only the slices depend on a positive total; the chart's heading above is written regardless.
  if (totalLoss > 0) WriteLossChart(file, s);
  file.line("$$E_BilanceTepelnychToku_1c_Grafy_BilancePotrebyEnergieNaVytapeni");
  file.line(ChartRow(s, {"Solární zisky (", "Solární zisky nelze zobrazit", "#FCDA05"}, solar));
  // The null message means that a negative value is written as a number here, unlike in the two
  // rows around it.
  file.line(ChartRow(s, {"Vnitřní zisky - lidé (", nullptr, "#002060"}, people));
  file.line(ChartRow(s, {"Vnitřní zisky - ostatní (", "Ostatní vnitřní zisky nelze zobrazit", "#6A6A6C"}, appliances));
  // The need is positive at this point, so no message row is required.
  file.line(ValueRow(s, "Potřeba energie<br />na vytápění (", need, "#DB3435"));
}

// Called only for a positive need, which is why the last row needs no message. The losses and
// gains are read again, while the need and the reduction come from the caller.
void WriteCoolingCharts(DataFile& file, const CertificateSource& s, float need, float reduced) {
  const float internal = Value(s, kCooling, "AnnualBalance/InternalGains");
  const float solar = Value(s, kCooling, "AnnualBalance/SolarGains_Total");
  const float total = Value(s, kCooling, "AnnualBalance/TotalGains");
  file.line("$$E_BilanceTepelnychToku_2c_Grafy");
  file.line("$$E_BilanceTepelnychToku_2c_Grafy_BilanceTepelnychToku");
  // Without a positive total of gains the first chart keeps its heading but has no rows.
  if (total > 0) {
    file.line(ChartRow(s, {"Vnitřní zisky (", "Vnitřní zisky nelze zobrazit", "#6A6A6C"}, internal));
    file.line(ChartRow(s, {"Solární zisky (", "Solární zisky nelze zobrazit", "#FCDA05"}, solar));
    file.line(ChartRow(s, {"Ostatní zisky (", "Ostatní zisky nelze zobrazit", "#DB3435"}, total - internal - solar));
  }
  file.line("$$E_BilanceTepelnychToku_2c_Grafy_BilancePotrebyEnergieNaChlazeni");
  file.line(ChartRow(s, {"Prostup obálkou (", "Prostup obálkou nelze zobrazit", "#DB3435"},
                     Value(s, kCooling, "AnnualBalance/TransHeatLoss_WholeEnvelope")));
  file.line(ChartRow(s, {"Větrání (", "Větrání nelze zobrazit", "#FCDA05"}, Value(s, kCooling, "AnnualBalance/VentHeatLoss_FlowIn")));
  file.line(ChartRow(s, {"Netěsnosti (", "Netěsnosti nelze zobrazit", "#002060"},
                     Value(s, kCooling, "AnnualBalance/VentHeatLoss_Leakages")));
  // Same threshold as in the loss balance line, so the reduction shows up in both places or in
  // neither.
  if (reduced > 0.0001f) file.line(ValueRow(s, "Redukce chlazení (", reduced, "#DEF664"));
  file.line(ValueRow(s, "Potřeba energie<br />na chlazení (", need, "#0070C0"));
}

void WriteCooling(DataFile& file, const CertificateSource& s) {
  if (!ModeUsed(s, "/Cooling")) {
    file.line("$$E_BilanceTepelnychToku_2_BilanceProRezimChlazeni_NeniRelevantni");
    return;
  }
  file.line("$$E_BilanceTepelnychToku_2a_BilanceProRezimChlazeni");
  // The annual cooling need lies outside the kCooling branch, hence the full path; the specific
  // need below is read from kCooling.
  const float need = ResultNumber(s, "//Building/evlBuilding/EnergyNeed/Cooling/QCnd_Annual");
  auto needLine = [&] {
    file.line("$$E_BilanceTepelnychToku_2b_PotrebaEnergieNaChlazeni");
    file.line(NeedLine(s, need, Value(s, kCooling, "QCnd_EnergyRelArea")));
  };
  if (!(need > 0)) {
    WriteNotDetermined(file, "neurčuje se - neexistuje potřeba energie na chlazení");
    return needLine();
  }
  const float internal = Value(s, kCooling, "AnnualBalance/InternalGains");
  const float solar = Value(s, kCooling, "AnnualBalance/SolarGains_Total");
  const float total = Value(s, kCooling, "AnnualBalance/TotalGains");
  // The results give no value for the remaining gains, so they are what the total leaves: 16 - 6 -
  // 9 = 1.
  float other = total - internal - solar;
  // Float subtraction can leave a tiny residue where the two gains make up the whole total; such a
  // remainder counts as zero.
  if (std::fabs(other) < 0.0001f) other = 0;
  file.line(Balance(s, {internal, solar, other, total}));
  const float reduced = Value(s, kCooling, "AnnualBalance/HeatLoss_ReducedOperation");
  // Kept as text because the reduction may be appended to the same line. It is not one of the
  // three parts: 5, 2 and 0.5 make 7.5, and a reduction of 0.5 brings them to the total of 8.
  std::string losses = Balance(s, {Value(s, kCooling, "AnnualBalance/TransHeatLoss_WholeEnvelope"),
                                   Value(s, kCooling, "AnnualBalance/VentHeatLoss_FlowIn"),
                                   Value(s, kCooling, "AnnualBalance/VentHeatLoss_Leakages"),
                                   Value(s, kCooling, "AnnualBalance/TotHeatLoss")});
  // The two table strings enclose the number, after a line break inside the last field.
  if (reduced > 0.0001f) losses += "<br />" + common::str(19353) + Number(s, reduced, "######0.000") + common::str(19354);
  file.line(losses);
  needLine();
  WriteCoolingCharts(file, s, need, reduced);
}

}  // namespace

// The title is written even when neither mode is used; each mode then adds its own "not relevant"
// line.
void WriteCertificateSectionE(DataFile& file, const CertificateSource& source) {
  file.line("$$E_BilanceTepelnychToku_0_Nadpis");
  WriteHeating(file, source);
  WriteCooling(file, source);
}

}  // namespace certificate
