// certificate_results.cpp: the steps of the results gate, each with its own box.
#include "main/certificate/certificate_results.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <stdexcept>

#include "common/file_error.h"
#include "common/file_paths.h"
#include "common/results_whole.h"
#include "common/xml_file_read.h"
#include "main/taskwindow/result_summary.h"
#include "platform/text/decimal_text.h"

namespace certificate {
namespace {

constexpr const char* kVersionMessage = "Soubor s výsledky výpočtu EXM nemá aktuální formát.\r\nProveďte prosím znovu výpočet.";

// The box has only an OK button, so its answer is dropped. The beep is a separate choice because
// missing or unloadable results are reported without one.
void Refuse(vbf::Host& host, bool beep, const std::string& text) {
  if (beep) host.beep();
  (void)host.msgBox(text, vbf::MsgButtons::OK, vbf::MsgIcon::Critical, "Upozornění");
}

std::string Trimmed(const std::string& text) {
  // Line breaks are stripped as well as blanks, since the text of an XML element may be wrapped.
  // For " 2023.0 " the first kept index is 1 and the last 6, giving 6 characters. An all-blank
  // text returns early, before an npos could enter the arithmetic.
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// The calculation type the document accepts (the label refuses only the Slovak types).
bool TypeAccepted(ResultsUse use, const std::string& type) {
  // The label excludes two types, so an empty or unknown type passes. The certificate accepts
  // exactly one, so the same empty type is refused.
  if (use == ResultsUse::Label) return type != "VYHLASKA SK" && type != "STN 730540";
  return type == "VYHLASKA CZ";
}

// The wording depends on the document and on whose results are checked. The variant texts say that
// the document will still be made without the variant's results; those for the task itself say
// that it cannot be made.
std::string TypeRefusal(const ResultsCheck& check) {
  if (check.use == ResultsUse::Label) {
    return check.recommendedVariant
               ? "Vybraná doporučená varianta nebyla posouzena v souladu s ČSN 730540-2 - dostupné výsledky proto "
                 "nelze použít pro zpracování energetického štítku obálky budovy.\r\nVygenerovaný štítek nebude proto "
                 "výsledky pro doporučenou variantu obsahovat.\r\n\r\nAby bylo možné štítek kompletně vyplnit, změňte "
                 "prosím typ výpočtu tak, aby byl odlišný od 'sezónní podle STN 730540'."
               : "Energetický štítek obálky budovy podle ČSN 730540-2:2011 nelze vyplnit, protože hodnocená budova "
                 "nebyla posouzena v souladu s citovanou normou.\r\nChcete-li zpracovat Energetický štítek, musíte "
                 "zvolit v zadání JINÝ typ výpočtu než 'sezónní podle STN 730540' a výpočet provést znovu.";
  }
  return check.recommendedVariant
             ? "Vybraná doporučená varianta nebyla posouzena v souladu s vyhláškou č. 264/2020 Sb. - dostupné výsledky "
               "proto nelze použít pro zpracování energetického průkazu či krycího listu dotačního programu Nová zelená "
               "úsporám.\r\nVygenerovaný průkaz či krycí list nebude proto výsledky pro doporučenou variantu obsahovat."
               "\r\n\r\nUpravte prosím typ výpočtu pro doporučenou variantu, aby bylo možné průkaz či krycí list "
               "kompletně vyplnit."
             : "Průkaz energetické náročnosti budov podle vyhlášky MPO ČR č. 264/2020 Sb. nebo krycí list programu NZÚ "
               "nelze vyplnit, protože hodnocená budova nebyla posouzena v souladu s vyhláškou 264/2020 Sb.\r\n"
               "Chcete-li vytvořit PENB nebo vyplnit krycí list NZÚ, musíte zvolit v zadání typ výpočtu 'měsíční "
               "podle vyhlášky MPO ČR....' a výpočet provést znovu.";
}

// A value of the results as a single. A number too large for one is nothing the calculation writes:
// the file is damaged, and the check ends with the read-error box rather than reading it as 0.
float ResultNumber(common::CXMLFileRead& reader, const std::string& path) {
  // XmlNumber gives 0 for a real zero, for text that is no number and for a number beyond the
  // range of a float. Only a zero therefore needs the second, wider parse that tells these cases
  // apart.
  std::string text = Trimmed(taskwindow::NodeText(reader, path));
  const float value = taskwindow::XmlNumber(text);
  if (value != 0.0f) return value;
  // The second parse gets a decimal point even when the file was written with a comma.
  std::replace(text.begin(), text.end(), ',', '.');
  const std::optional<double> wide = platform::text::parse_decimal(text);
  // "1e50" parses as a double but exceeds the float maximum of about 3.4e38, so it throws; "x"
  // does not parse and stays 0. The absolute value covers large negative numbers, and the negated
  // comparison also catches NaN. LoadCertificateResults turns the exception into the damaged-data
  // box.
  if (wide && !(std::fabs(*wide) <= std::numeric_limits<float>::max())) throw std::range_error(path);
  return value;
}

// Only the existence of the node counts, not its content: an empty element is present.
bool Present(common::CXMLFileRead& reader, const std::string& path) {
  bool found = false;
  (void)reader.GetNodeValue(path, false, found);
  return found;
}

// Steps after loading; true when a check failed (after its box).
bool CheckLoaded(vbf::Host& host, common::CXMLFileRead& reader, const ResultsCheck& check, CertificateResults& r) {
  bool found = false;
  const std::string version = reader.GetNodeValue("//Building/DataVersion", false, found);
  // The version is compared as text after trimming, so "2023" would be refused although it is
  // numerically equal. Refuse returns nothing; the comma operator supplies the true that reports
  // failure.
  if (!found || Trimmed(version) != "2023.0") return Refuse(host, true, kVersionMessage), true;
  // This comes before the type check, so results that lack the reference element and also have the
  // wrong type show only the reference box.
  if (check.requireReferenceAssessment &&
      !Present(reader, "//Building/Assessment/PrimaryEnergyUse/Qprim_refBuilding_ABC_EnergyRelArea"))
    return Refuse(host, true, check.missingReferenceMessage), true;
  if (!TypeAccepted(check.use, Trimmed(taskwindow::NodeText(reader, "//Building/CalculationType"))))
    return Refuse(host, true, TypeRefusal(check)), true;
  auto number = [&](const char* path) { return ResultNumber(reader, std::string("//Building/") + path); };
  // Each value goes straight into the caller's structure. If a later number throws or a later
  // check fails, the values already read stay there.
  r.TiM_mean = number("Temperatures/TiM_mean");
  r.Te_design = number("Temperatures/Te_design");
  r.Uem = number("evlBuilding/MeanTransmittance/Uem");
  r.Volume = number("Volume");
  r.EnvelopeArea = number("EnvelopeArea/A");
  r.EnergyRelevantArea = number("EnergyRelevantArea");
  // Written as a negation so that NaN is refused together with zero and negative areas. Returning
  // here leaves UemN20 and Qfuel_Annual as the caller passed them.
  if (!(r.EnergyRelevantArea > 0)) {
    Refuse(host, true, check.recommendedVariant
                           ? "Pro vybranou doporučenou variantu není zadána celková energeticky vztažná plocha.\r\n"
                             "Vygenerovaný dokument nebude proto výsledky pro doporučenou variantu obsahovat."
                           : "Není zadána celková energeticky vztažná plocha - zvolený dokument nelze vygenerovat.");
    return true;
  }
  r.UemN20 = number("CSN_730540/UemN20");
  r.Qfuel_Annual = number("evlBuilding/EnergyUse/Qfuel_Total/Qfuel_Annual");
  // Only a positive total passes. Zero, a negative number or text that is no number goes on to the
  // refusal: a bare beep for a variant, a box for the task itself.
  if (r.Qfuel_Annual > 0) return false;
  if (check.recommendedVariant) return host.beep(), true;
  Refuse(host, true, "Celková dodaná energie je nulová - zvolený dokument nelze vygenerovat.");
  return true;
}

}  // namespace

ResultsCheck CertificateTaskCheck() {
  // The values are matched to the members of ResultsCheck by position, so reordering the two flags
  // there would silently swap their meaning here.
  return {ResultsUse::Certificate, false, true,
          "Energetický průkaz nelze vygenerovat, protože nejsou k dispozici údaje pro referenční budovu.\r\n"
          "Proveďte prosím znovu výpočet této úlohy, a to včetně referenční budovy."};
}

bool ConfirmInputWarnings(vbf::Host& host, const std::string& base) {
  const std::string list = taskwindow::InputWarningsText(taskwindow::ReadInputWarnings(host, base));
  // With no warnings no box appears and the run goes on. Otherwise only Yes continues.
  if (list.empty()) return true;
  const auto answer = host.msgBox(list + "\r\n\r\nZkontrolujte je prosím. Chcete přesto pokračovat?",
                                  vbf::MsgButtons::YesNo, vbf::MsgIcon::Exclamation, "Upozornění");
  return answer == vbf::MsgResult::Yes;
}

bool LoadCertificateResults(vbf::Host& host, const std::string& base, const ResultsCheck& check,
                            CertificateResults& results) {
  // This check runs before the file is opened, so that results of a failed run are never read. A
  // missing file passes it and gets its own box below.
  if (!common::TaskResultsAreWhole(base)) {
    Refuse(host, true, common::FailedRunMessage(check.recommendedVariant ? "Výsledky doporučené varianty nelze použít."
                                                                          : "Dokument z výsledků výpočtu nelze vytvořit."));
    return true;
  }
  const std::string path = taskwindow::ResultsFilePath(base);
  common::CXMLFileRead reader(host);
  // The code is required by the call but not used afterwards; a non-empty returned text is what
  // marks a failed load.
  int32_t error = 0;
  // Tested first, so that a missing file gives this box alone and not the reader's own as well.
  if (!common::FileExists(path) || !reader.LoadXMLFile(path, error).empty()) {
    Refuse(host, false, "Nejsou k dispozici potřebné údaje!\r\nProveďte prosím znovu výpočet této úlohy.");
    return true;
  }
  // Fetching the root is inside the try as well, so an exception from it ends in the same box as
  // one from a damaged value.
  try {
    (void)reader.Root();
    return CheckLoaded(host, reader, check, results);
  } catch (const std::exception&) {
    // Reached for any standard exception, including the range_error from ResultNumber. Fields of
    // the results structure filled before the exception are not reset.
    Refuse(host, true, check.recommendedVariant
                           ? "Data pro vybranou doporučenou variantu mají starý formát nebo jsou poškozena.\r\n"
                             "Vygenerovaný dokument nebude proto výsledky pro doporučenou variantu obsahovat.\r\n\r\n"
                             "Proveďte prosím znovu výpočet doporučené varianty."
                           : "Data v souboru *.EXM mají starý formát nebo jsou poškozena.\r\nProveďte prosím výpočet znovu.");
    return true;
  }
}

}  // namespace certificate
