/*
 * Works out the required, recommended and reference U values of a type for a design temperature
 * and puts them into labels. Both lookups take the same path: refuse a page value that is not
 * positive, fetch the code's values, correct two of them to the temperature and let ReferenceU
 * derive the third. An empty optional carries the lack of values through to ShowRequirementValues.
 */
#include "main/ui/requirement_values.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "common/records/record_file.h"
#include "common/records/task_record.h"
#include "common/records/zone_file_name.h"
#include "common/requirement_types.h"
#include "main/ui/number_pattern.h"
#include "platform/text/fixed_text.h"
#include "platform/text/utf8.h"

namespace pages {

int TaskReferenceLevel(const std::filesystem::path& taskBase) {
  namespace rec = common::records;
  const auto task = rec::read_records<rec::TaskRecordLayout>(rec::task_file_path(taskBase, "DT1"));
  // An empty file gives 0 just as an unreadable one does, and 0 selects the factor 1.0 in
  // ReferenceU.
  return task && !task->empty() ? task->front().i16("Uroven") : 0;
}

double ReferenceU(double un20, int referenceLevel, double theta) {
  return un20 * (referenceLevel == 0 ? 1.0 : 0.7) * common::ReferenceTemperatureFactor(theta);
}

std::optional<RequirementValues> RequirementValuesAt(std::string_view code, float page_un20, float theta,
                                                     int referenceLevel) {
  // The negated comparison refuses NaN along with zero and negative values.
  if (!(page_un20 > 0)) return std::nullopt;
  // The call's result is dropped; un20 starts at -100 and must end above -90 for the code to count
  // as found.
  common::RequiredU v{-100, -100, -100};
  (void)common::GetRequiredU2011(platform::text::trim_blanks(code), 0.0, v);
  if (!(v.un20 > -90)) return std::nullopt;
  if (std::fabs(v.un20 - page_un20) > 0.001f && v.un20 > 0) {
    // With 0.30 from the code and 0.45 from the page the factor is 1.5, so an un of 0.30 becomes
    // 0.45 and a urec of 0.20 becomes 0.30. un20 is replaced last because both ratios divide by
    // it.
    v.un *= page_un20 / v.un20;
    v.urec *= page_un20 / v.un20;
    v.un20 = page_un20;
  }
  // un20 is not passed here, since ReferenceU applies the temperature factor to it separately.
  common::CorrectRequiredU2011(theta, v.un, v.urec);
  return RequirementValues{v.un, v.urec, static_cast<float>(ReferenceU(v.un20, referenceLevel, theta))};
}

std::optional<RequirementValues> CodeRequirementValuesAt(std::string_view code, float page_un20, float theta,
                                                         int referenceLevel, std::string_view edition) {
  if (!(page_un20 > 0)) return std::nullopt;
  const std::string_view trimmed = platform::text::trim_blanks(code);
  edition = platform::text::trim_blanks(edition);
  // un20 starts from the page's value, so the reference value follows the page unless the call
  // replaces it.
  common::RequiredU v{page_un20, 0, 0};
  (void)common::GetRequiredU(trimmed, 0.0, v, edition);
  if (!(v.un20 > -90)) return std::nullopt;
  common::CorrectRequiredU(trimmed, theta, v.un, v.urec, edition);
  return RequirementValues{v.un, v.urec, static_cast<float>(ReferenceU(v.un20, referenceLevel, theta))};
}

void ShowRequirementValues(const std::optional<RequirementValues>& values, float u, char separator,
                           vbf::Label& urq, vbf::Label& urc, vbf::Label& uref) {
  const std::pair<vbf::Label*, float> shown[] = {{&urq, values ? values->un : 0},
                                                {&urc, values ? values->urec : 0},
                                                {&uref, values ? values->uref : 0}};
  for (const auto& [label, value] : shown) {
    if (!values) {
      label->setForeColor(vbf::Color{0x80000012});
      label->setCaption("---");
      continue;
    }
    label->setCaption(PatternText(value, 2, 2, separator) + " W/m2K");
    label->setForeColor(vbf::Color{u > value ? 0x80u : 0x8000u});
  }
}

int FindRequirementCodeIndex(const vbf::ComboBox& codes, std::string_view code) {
  const std::string wanted = platform::text::to_upper(platform::text::trim_blanks(code));
  int found = -1;
  if (wanted.empty()) return found;
  for (int k = 0; k < codes.listCount(); ++k) {
    const std::string entry = platform::text::to_upper(platform::text::trim_blanks(codes.list(k)));
    // The loop runs on after a match: with the entries "A" and "AB", the code "AB1" matches both
    // and the later index wins.
    if (!entry.empty() && wanted.find(entry) != std::string::npos) found = k;
  }
  return found;
}

}  // namespace pages
