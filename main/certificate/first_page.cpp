// first_page.cpp: the five blocks of the first page.
#include "main/certificate/first_page.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "main/certificate/carrier_category.h"

namespace certificate {
namespace {

using common::records::TaskRecord;

std::string Text(const TaskRecord& t, TaskRecord::Txt field) { return FieldText(t.text(field)); }

void WriteHeader(DataFile& file, const CertificateSource& s) {
  const TaskRecord& t = s.task;
  file.line("$$__PrvniStranka_0_Hlavicka");
  file.line(Text(t, "Ulice") + " " + Text(t, "CisloDomu"));
  file.line(Text(t, "PSC") + " " + Text(t, "Obec"));
  file.line(Text(t, "KatastralniUzemi") + ", " + Text(t, "ParcelniCislo"));
  file.line(Text(t, "TypVyuziti"));
  file.line(Number(s, ResultNumber(s, "//Building/EnergyRelevantArea"), "#############0.0"));
  file.line(ExistingPicture(s.options.PhotoPath));
}

std::string RequirementLine(const CertificateSource& s) {
  static constexpr std::array<const char*, 3> kLevels{"Požadavky pro změnu<br />dokončené budovy",
                                                      "Požadavky pro výstavbu<br />nové budovy do 31.12.2021",
                                                      "Požadavky pro výstavbu<br />nové budovy od 1.1.2022"};
  if (s.task.i16("Pozadavek") == 4) return "Požadavek vyhlášky<br />na energetickou náročnost|není stanoven";
  const int level = s.task.i16("Uroven");
  std::string line = std::string(level >= 0 && level <= 2 ? kLevels[static_cast<std::size_t>(level)] : "") + "|";
  const std::string evaluation = "//Building/Assessment/Directive_264_2020_OverallEvaluation/";
  if (ResultText(s, evaluation + "Requirements") != "YES") return line;
  return line + (ResultText(s, evaluation + "RequirementsFulfilled") == "YES" ? "jsou SPLNĚNY" : "NEJSOU splněny");
}

// The upper limits of classes A to F: the reference building's per-area value times the class factors.
std::string ClassLimits(const CertificateSource& s, const std::string& reference_path, std::initializer_list<double> factors) {
  const double reference = ResultNumber(s, reference_path);
  std::string bounds;
  for (double factor : factors)
    bounds += (bounds.empty() ? "" : "|") + Number(s, static_cast<float>(reference * factor), "#########0");
  return bounds;
}

void WriteClassification(DataFile& file, const CertificateSource& s) {
  file.line("$$__PrvniStranka_1_KlasifikacniTrida");
  file.line(ClassLimits(s, "//Building/Assessment/PrimaryEnergyUse/Qprim_refBuilding_ABC_EnergyRelArea",
                        {0.8, 1.2, 1.6, 2.3, 3.0, 3.7}));
  file.line(ResultText(s, "//Building/Assessment/PrimaryEnergyUse/Qprim_Classif") + "|" +
            Number(s, ResultNumber(s, "//Building/evlBuilding/PrimaryEnergy/Qprim_EnergyRelArea"), "#########0"));
  file.line(RequirementLine(s));
  // The delivered-energy scale has its own factors (those the calculation classifies it by); without
  // a reference building there are no limits rather than limits of zero.
  const char* delivered = "//Building/Assessment/TotalEnergyUse/Quse_refBuilding_ABC_EnergyRelArea";
  file.line(ResultNumber(s, delivered) > 0 ? ClassLimits(s, delivered, {0.7, 0.9, 1.2, 1.5, 2.0, 2.5}) : "|||||");
}

struct ShareLine {
  std::string label;
  float mwh;
  const char* colour;
};

void WriteCarrierShares(DataFile& file, const CertificateSource& s) {
  static constexpr std::array<const char*, kRemainingCategory> kLabels{
      "Zemní plyn - ",         "Tuhá fosilní paliva - ",   "Propan-butan/LPG - ",      "Topný olej - ",
      "Elektřina - ",          "Dřevěné peletky - ",       "Kusové dřevo a štěpka - ", "Energie prostředí - ",
      "Účinná SZTE s OZE>80% - ", "Účinná SZTE s OZE<80% - ", "Ostatní SZTE - ",       "Ostatní energonositele - ",
      "Odpadní teplo - ",      "Jiné energonositele - ",   "Zbylé energonositele - "};
  file.line("$$__PrvniStranka_2_RozdeleniDodaneEnergie");
  const float total = ResultNumber(s, "//Building/evlBuilding/EnergyUse/Qfuel_Total/Qfuel_Annual");
  if (!(total > 0)) return;
  CategoryTotals totals{};
  const int count = ResultCount(s, "//Building/evlBuilding/EnergyCarriers/TotNumber");
  for (int n = 1; n <= count; ++n) {
    const float delivered = ResultNumber(s, CarrierPath(n) + "/EnergyUse/Qfuel_Total");
    totals[static_cast<std::size_t>(CarrierCategoryOf(s, CarrierPath(n)))] += delivered;
  }
  if (const auto chp = CogenerationFuelBesideCarriers(s)) totals[static_cast<std::size_t>(chp->category)] += chp->annual;
  const std::vector<std::pair<int, float>> slices = ChartSlices(totals);
  std::vector<ShareLine> lines;
  for (const auto& [k, v] : slices)
    lines.push_back({kLabels[static_cast<std::size_t>(k - 1)], v, CategoryText(k).colour});
  // The electricity the building's own PV system and cogeneration unit supply to its uses is a carrier
  // of the results (the grid electricity is net of it); with the cogeneration fuel no carrier holds, the
  // carriers make the whole. Each reads as in section B's table.
  const std::vector<long> tenths = SliceTenths(slices, totals, CategoryShareTenths(totals, total));
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string share = Number(s, static_cast<float>(tenths[i]) / 10.0f, "##0.0");
    file.line(lines[i].label + Number(s, lines[i].mwh, "#####0.0") + " (" + share + " %)|" + share + "|" +
              lines[i].colour);
  }
}

void WriteIndicators(DataFile& file, const CertificateSource& s) {
  file.line("$$__PrvniStranka_3_UkazateleEnergerickeNarocnosti");
  const std::string assessment = "//Building/Assessment/";
  file.line(Number(s, ResultNumber(s, assessment + "MeanTransmittance/Uem_evlBuilding"), "###0.00") + "|" +
            ResultText(s, assessment + "MeanTransmittance/Uem_Classif"));
  file.line(Number(s, ResultNumber(s, "//Building/evlBuilding/EnergyNeedForHeating/QHnd_EnergyRelArea"), "###0") + "|");
  file.line(Number(s, ResultNumber(s, assessment + "TotalEnergyUse/Quse_evlBuilding_EnergyRelArea"), "#####0") + "|" +
            ResultText(s, assessment + "TotalEnergyUse/Quse_Classif"));
  static constexpr std::array<std::pair<const char*, const char*>, 6> kUses{
      {{"Heating", "H"}, {"Cooling", "C"}, {"Ventilation", "F"}, {"Humidity", "RH"}, {"HotWater", "W"}, {"Lighting", "L"}}};
  const float area = ResultNumber(s, "//Building/EnergyRelevantArea");
  for (const auto& [use, code] : kUses) {
    const std::string prefix = assessment + "EnergyUse_" + use + "/Quse" + code;
    const std::string cls = ResultText(s, prefix + "_Classif");
    // The results round the per-area value to whole kWh: a small use (the cooling of one shop in a
    // block of flats) would read 0. With one decimal it is taken from the annual value (MWh).
    const float annual = ResultNumber(s, prefix + "_evlBuilding");
    const float value = annual > 0 && area > 0 ? annual * 1000 / area : ResultNumber(s, prefix + "_evlBuilding_EnergyRelArea");
    // A use the building does not have has neither value nor class.
    file.line(value > 0 ? Number(s, value, "#####0.0") + "|" + cls : "|");
  }
}

void WriteSignature(DataFile& file, const CertificateSource& s, std::time_t today) {
  file.line("$$__PrvniStranka_4_Podpis");
  file.line(Text(s.task, "SpecJmeno"));
  file.line(Text(s.task, "SpecOpravneni"));
  file.line(Text(s.task, "SpecEmail"));
  file.line(RegistrationNumber(s));
  file.line(IssueDate(s, today).first);
  file.line(ExistingPicture(s.options.FirstPageSignature));
}

}  // namespace

void WriteCertificateFirstPage(DataFile& file, const CertificateSource& source, std::time_t today) {
  WriteHeader(file, source);
  WriteClassification(file, source);
  WriteCarrierShares(file, source);
  WriteIndicators(file, source);
  WriteSignature(file, source, today);
}

}  // namespace certificate
