// certificate_sections.h: what every section writer of the certificate works with: the data file it
// appends its blocks to, the task's results, the task record and the options of this certificate.
#pragma once

#include <array>
#include <ctime>
#include <initializer_list>
#include <optional>
#include <utility>
#include <string>
#include <string_view>

#include "common/records/task_record.h"
#include "common/xml_file_read.h"
#include "main/certificate/certificate_options.h"
#include "main/certificate/data_file.h"
#include "platform/forms/form.h"

namespace certificate {

struct CertificateSource {
  common::CXMLFileRead& results;                  // "<base>EXM", loaded and checked
  const common::records::TaskRecord& task;       // record 1 of "<base>DT1" (or cleared)
  const CertificateOptions& options;
  char decimal_separator;                         // the user's, for every number written
  vbf::Form* window = nullptr;                    // the task window, whose hourglass a failing section ends
};

// Value-line fields joined with "|" (each already made safe by the caller).
[[nodiscard]] std::string Fields(std::initializer_list<std::string> fields);

// Reading the results: a number (0 when absent), a text made safe for a field (empty when absent) and
// a count (the number rounded to the nearest whole number, halves to the even one; a count beyond
// the 16-bit range throws std::out_of_range, which the certificate run reports as damaged results).
[[nodiscard]] float ResultNumber(const CertificateSource& source, const std::string& path);
[[nodiscard]] std::string ResultText(const CertificateSource& source, const std::string& path);
[[nodiscard]] int ResultCount(const CertificateSource& source, const std::string& path);

// A number through a mask with the user's decimal separator.
[[nodiscard]] std::string Number(const CertificateSource& source, float value, std::string_view mask);

// The results path of energy carrier i (from 1).
[[nodiscard]] std::string CarrierPath(int i);
// The category 1..14 of a carrier: by its name, or for cogeneration electricity by its factors.
[[nodiscard]] int CarrierCategoryOf(const CertificateSource& source, const std::string& carrier_path);

// The fuel the building's cogeneration units burn for the electricity it does not use itself (the
// results' compensation energy): delivered energy that no carrier of the results holds, the carriers
// taking only the units' fuel for heat and for the electricity used. It belongs to the units' fuel,
// whose category follows from the units' mean factors, as for their electricity used in the building.
struct CogenerationFuel {
  int category = 0;
  float annual = 0;                 // MWh
  std::array<float, 12> months{};  // MWh, January first
};
// None when the units made no electricity or burnt no fuel beyond the carriers'.
[[nodiscard]] std::optional<CogenerationFuel> CogenerationFuelBesideCarriers(const CertificateSource& source);

// The date of issue as written (today's in the short format, or the task's date as typed when the task
// does not ask for the current date and its date is valid) and the date it stands for.
[[nodiscard]] std::pair<std::string, std::tm> IssueDate(const CertificateSource& source, std::time_t now);

// The path of a picture when the file exists, else "" (photograph and signatures).
[[nodiscard]] std::string ExistingPicture(const std::string& path);

// The certificate's registration number: the one typed for this certificate, else the task's.
[[nodiscard]] std::string RegistrationNumber(const CertificateSource& source);

// "$$EvidencniCislo" and its value line.
void WriteRegistrationNumber(DataFile& file, const CertificateSource& source);

}  // namespace certificate
