// certificate_sections.cpp: the registration number block, written first.
#include "main/certificate/certificate_sections.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "main/certificate/carrier_category.h"
#include "main/certificate/data_number.h"
#include "common/document_date.h"
#include "common/file_paths.h"
#include "main/taskwindow/result_summary.h"
#include "platform/text/fixed_text.h"

namespace certificate {

std::string Fields(std::initializer_list<std::string> fields) {
  std::string line;
  for (const std::string& field : fields) {
    // The address is compared, not the text, so just the first field goes without a separator,
    // even when it is empty or equal to a later one. Empty fields keep their place: "a", "", "b"
    // give "a||b".
    if (&field != fields.begin()) line += '|';
    line += field;
  }
  return line;
}

float ResultNumber(const CertificateSource& source, const std::string& path) {
  return taskwindow::NodeNumber(source.results, path);
}

std::string ResultText(const CertificateSource& source, const std::string& path) {
  return FieldText(taskwindow::NodeText(source.results, path));
}

// Rounding comes before the range check, so 2.5 gives 2 and 32767.4 still passes as 32767. The
// check is written as a negation so that a value that is not a number, which fails both
// comparisons, throws as well.
int ResultCount(const CertificateSource& source, const std::string& path) {
  const float value = std::nearbyint(ResultNumber(source, path));  // halves to the even neighbour
  // The results hold their counts as 16-bit numbers: anything beyond is a damaged file, which would
  // otherwise have a section read for ever.
  if (!(value >= -32768.0f && value <= 32767.0f)) throw std::out_of_range("count beyond the 16-bit range: " + path);
  return static_cast<int>(value);
}

std::string Number(const CertificateSource& source, float value, std::string_view mask) {
  return FormatDataNumber(value, mask, source.decimal_separator);
}

std::string CarrierPath(int i) {
  return "//Building/evlBuilding/EnergyCarriers/EnergyCarrier" + std::to_string(i);
}

// The name decides when it is known; 0 means it is not, and then the primary energy and CO2
// factors are read to classify the carrier.
int CarrierCategoryOf(const CertificateSource& source, const std::string& carrier_path) {
  const int category = CarrierCategoryByName(taskwindow::NodeText(source.results, carrier_path + "/Name"));
  if (category != 0) return category;
  const float pe = ResultNumber(source, carrier_path + "/PEFactor");
  return ClassifyCarrierByFactors(pe, ResultNumber(source, carrier_path + "/CO2Factor"));
}

// The result is the building's total fuel less the fuel of each carrier: a total of 9000 with
// carriers of 5000 and 3000 leaves 1000. The months are worked out in the same way, each by
// itself.
std::optional<CogenerationFuel> CogenerationFuelBesideCarriers(const CertificateSource& source) {
  if (!(ResultNumber(source, "//Building/evlBuilding/EnergyProduction/CHP_ElectrProduction/CHP_ElProd_Annual") > 0))
    return std::nullopt;
  // Only what no carrier holds: a generator's fuel, say, is already in its own carrier.
  const std::string total = "//Building/evlBuilding/EnergyUse/Qfuel_Total/Qfuel_";
  CogenerationFuel f;
  f.annual = ResultNumber(source, total + "Annual");
  for (std::size_t m = 0; m < f.months.size(); ++m) f.months[m] = ResultNumber(source, total + "Month" + std::to_string(m + 1));
  const int count = ResultCount(source, "//Building/evlBuilding/EnergyCarriers/TotNumber");
  for (int i = 1; i <= count; ++i) {
    const std::string carrier = CarrierPath(i);
    f.annual -= ResultNumber(source, carrier + "/EnergyUse/Qfuel_Total");
    for (std::size_t m = 0; m < f.months.size(); ++m)
      f.months[m] -= ResultNumber(source, carrier + "/MonthlyEnergyUse/Month" + std::to_string(m + 1));
  }
  // Carriers that add up to slightly more than the total would leave a negative rest, which is
  // raised to 0. The year and the months are limited separately, so the months need not add up to
  // the year.
  f.annual = std::max(f.annual, 0.0f);
  for (float& month : f.months) month = std::max(month, 0.0f);
  // A rest of up to 0.0005 MWh, half a kilowatt hour, counts as none, so rounding differences in
  // the subtraction do not become a fuel of their own.
  if (!(f.annual > 0.0005f)) return std::nullopt;
  const std::string factors = "//Building/evlBuilding/EnergyProduction/CHP_Factors/";
  f.category = ClassifyCarrierByFactors(ResultNumber(source, factors + "CHP_PEFactor_ElUse"),
                                        ResultNumber(source, factors + "CHP_CO2Factor_ElUse"));
  return f;
}

std::pair<std::string, std::tm> IssueDate(const CertificateSource& source, std::time_t now) {
  std::tm today{};
  localtime_r(&now, &today);
  const std::string typed = std::string(platform::text::trim_blanks(source.task.text("DatumPENB")));
  // A typed date counts when the field is 0 and the date can be parsed; otherwise the code falls
  // through to today, so a date is returned in either case.
  if (source.task.i16("AktualniDatum") == 0) {
    // The date is written as the user typed it; only the validity is computed from it.
    if (const auto date = common::ParseDocumentDate(typed)) return {typed, *date};
  }
  return {common::DocumentDateText(today), today};
}

std::string ExistingPicture(const std::string& path) {
  const std::string trimmed = std::string(platform::text::trim_blanks(path));
  // The trimmed path is returned, not the one passed in, and a blank one gives "" without a look
  // at the disk.
  return !trimmed.empty() && common::FileExists(trimmed) ? trimmed : std::string();
}

std::string RegistrationNumber(const CertificateSource& source) {
  const std::string typed = std::string(platform::text::trim_blanks(source.options.RegistrationNumber));
  // A number of nothing but blanks counts as not typed and falls back to the task's. Both ways
  // pass through FieldText, so a bar in the number cannot split the value line.
  return typed.empty() ? FieldText(source.task.text("EvidCisloPENB")) : FieldText(typed);
}

// The value line is written even when neither source has a number, so the block keeps its two
// lines.
void WriteRegistrationNumber(DataFile& file, const CertificateSource& source) {
  file.line("$$EvidencniCislo");
  file.line(RegistrationNumber(source));
}

}  // namespace certificate
