// zone_check.cpp: the included-zone test and the energy-carrier classes of the certificate.
#include "main/taskwindow/zone_check.h"

#include <cmath>
#include <initializer_list>

#include "common/records/zone_file_name.h"
#include "common/file_open.h"
#include "common/file_paths.h"
#include "common/records/zone_record.h"
#include "common/string_table.h"
#include "main/taskstore/record_length_checks.h"
#include "platform/text/fixed_text.h"

namespace taskwindow {

namespace {

// The comparison is strict and absolute: with 0.01, a value of 1.005 matches 1.0. A NaN matches
// nothing, so it falls through each test that uses this.
bool Is(float value, float target, float tolerance) { return std::fabs(value - target) < tolerance; }

struct CarrierText {
  std::initializer_list<int> names;  // string-table ids of the carrier names of the results
  const char* english;
  const char* czech;
};

// The table holds string-table ids instead of texts, so a name is compared with the wording the
// string table gives at the time of the call. Several ids in one row merge different result names
// into one certificate text.
const CarrierText kCarrierTexts[] = {
    {{8378, 15282}, "electricity", "elektřina"},
    {{8381, 8382}, "solid fossil fuels", "tuhá fosilní paliva"},
    {{8379}, "natural gas", "zemní plyn"},
    {{9220}, "propane-butane", "propan-butan/LPG"},
    {{8383}, "fuel oil", "topný olej"},
    {{8640}, "pellets", "dřevěné peletky"},
    {{8639}, "wood", "kusové dřevo a štěpka"},
    {{18990}, "supply system with RES>80%", "účinná SZTE s OZE > 80%"},
    {{18991}, "supply system with RES<80%", "účinná SZTE s OZE < 80%"},
    {{18992}, "other supply system", "ostatní SZTE"},
    {{17726}, "waste heat", "odpadní teplo"},
    {{18983, 18984, 15279}, "environmental energy", "energie okolního prostředí"},
    {{18993}, "other energycarriers", "ostatní energonositele"},
};

// The position is the class code minus one, so the order is fixed: a name inserted in the middle
// would shift the classes after it.
const char* const kClassNames[] = {
    "Zemní plyn",
    "Tuhá fosilní paliva",
    "Propan-butan/LPG",
    "Topný olej",
    "Elektřina",
    "Dřevěné peletky",
    "Kusové dřevo, dřevní štěpka",
    "Energie okolního prostředí (elektřina a teplo)",
    "Účinná SZTE s vyšším než 80 % podílem OZE",
    "Účinná SZTE s 80 % a nižším podílem OZE",
    "Ostatní SZTE",
    "Ostatní neuvedené energonositele",
    "Odpadní teplo z technologie",
    "Jiné energonositele",
    "Elektřina - dodávka mimo budovu",
};

}  // namespace

bool AnyZoneIncluded(vbf::Host& host, const std::string& task_base) {
  const std::string path = common::records::task_file_path(task_base, "DT2").string();
  // Existence is tested first, so a task without zones gives false quietly, and the format check
  // with its warning runs only on a file that is there.
  if (!common::FileExists(path) || !taskstore::CheckDT2Format(host, path)) return false;
  auto file = common::OpenRandomFile(host, path, common::records::ZoneRecord::kLength);
  if (!file) return false;
  bool included = false;
  // Records are numbered from 1. An empty file has a count of 0, so the loop does not run and the
  // result stays false.
  for (std::size_t n = 1; n <= file->count(); ++n) {
    // A record that cannot be read is passed over, and a byte other than exactly 1, such as 2,
    // does not count as included.
    auto zone = file->read_record<common::records::ZoneRecordLayout>(n);
    if (zone && zone->u8("Zahrnout") == 1) included = true;
  }
  return included;
}

// The tests run from specific to general and the first match wins. Factors that fit no line give
// 14; codes 9, 13 and 15 are not returned here.
int CarrierClassFromFactors(float primary, float co2) {
  const auto pe = [primary](float v) { return Is(primary, v, 0.01f); };
  const auto co = [co2](float v) { return Is(co2, v, 0.001f); };
  if (pe(1.0f) && co(0.2f)) return 1;
  if (pe(1.0f) && (co(0.33f) || co(0.352f))) return 2;
  if (pe(1.2f) && co(0.237f)) return 3;
  if (pe(1.2f) && co(0.279f)) return 4;
  if ((pe(2.6f) || pe(2.1f)) && co(0.86f)) return 5;  // grid electricity before and from 1 September 2024
  if (pe(0.2f)) return 6;
  if (pe(0.1f)) return 7;
  // Both factors must be near zero: 0.004 with 0.0005 gives 8, but 0.004 with 0.002 misses the CO2
  // tolerance and ends at 14.
  if (pe(0.0f) && co(0.0f)) return 8;
  if (pe(0.9f) || pe(0.7f)) return 10;
  if (pe(1.3f)) return 11;
  // This takes what the two earlier lines for 1.2 left over, for example a CO2 factor of 0.25.
  // Placed above them it would swallow classes 3 and 4.
  if (pe(1.2f)) return 12;
  return 14;
}

std::string CertificateCarrierText(std::string_view name, bool english) {
  const std::string_view trimmed = platform::text::trim_blanks(name);
  for (const CarrierText& carrier : kCarrierTexts) {
    for (int id : carrier.names) {
      if (trimmed == common::str(id)) return english ? carrier.english : carrier.czech;
    }
  }
  // The caller's own text goes back, including its outer blanks; trimming served only the
  // comparison, which is exact and case-sensitive.
  return std::string(name);
}

std::string CarrierClassName(int code) {
  if (code < 1 || code > 15) return {};
  return kClassNames[code - 1];
}

}  // namespace taskwindow
