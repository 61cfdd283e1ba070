/*
 * Turns the task's construction type records into the entries offered on the ground-contact page,
 * and finds an entry again by its text. For each record it works out U and R, either from the
 * layers or from a U given directly, drops the record when no resistance results, and then fills
 * in name, requirement code and status.
 */
#include "main/pages/ground/ground_compositions.h"

#include "common/number_text.h"
#include "common/records/composition_record.h"
#include "common/records/record_file.h"
#include "common/records/zone_file_name.h"
#include "common/string_table.h"
#include "main/pages/constructiontypes/composition_values.h"
#include "main/ui/number_pattern.h"
#include "platform/text/fixed_text.h"

namespace pages::ground {
namespace {

namespace rec = common::records;
constexpr int kLayers = 15;

std::string Trim(std::string_view s) { return std::string(platform::text::trim_blanks(s)); }

// A number as the hidden list holds it and reads it back.
float AsListed(float value, int minDecimals, int maxDecimals) {
  // The detour through text leaves no more decimals than the pattern allows, so the form gets the
  // listed number and not the exact one. Writing and reading both use a point, whatever separator
  // the user has set.
  return common::TextToNumber(PatternText(value, minDecimals, maxDecimals, '.'), '.');
}

}  // namespace

std::vector<GroundComposition> LoadGroundCompositions(const std::filesystem::path& taskBase) {
  std::vector<GroundComposition> list;
  // A type file cut off by a failed write still offers its whole records.
  const auto records = rec::read_whole_records<rec::CompositionRecordLayout>(rec::task_file_path(taskBase, "DT6"));
  if (!records) return list;
  for (std::size_t k = 0; k < records->size(); ++k) {
    const rec::CompositionRecord& c = (*records)[k];
    const float rsi = c.f32("Rsi"), rse = c.f32("Rse");
    float r = 0, u = 0;
    if (c.i16("ZadaniU") == 0) {
      float sum = 0;
      for (int i = 0; i < kLayers; ++i) {
        const auto li = static_cast<std::size_t>(i);
        const float d = c.f32("D", li), la = c.f32("La", li);
        // A layer counts only when it is in use, not excluded from the calculation, and has
        // positive thickness and conductivity; the last test also keeps the division from failing.
        if (c.i16("Pouzit", li) == 1 && c.i16("Nezapocitat", li) == 0 && d > 0 && la > 0) sum += d / la;
      }
      if (sum <= 0) continue;
      // The correction is added to U, and R is then taken back from the corrected U. With layers
      // of 3.0, rsi 0.17, rse 0 and a correction of 0.02, U is 0.3155 + 0.02 = 0.3355 and R is
      // 2.981 - 0.17 = 2.811, less than the layers alone.
      u = 1.0f / (sum + rse + rsi) + c.f32("DeltaU");
      if (u <= 0) continue;  // the correction leaves no finite resistance
      r = 1.0f / u - rse - rsi;
    } else {
      u = c.f32("Uprimo");
      // Tested before the division below. On this path the surface resistances follow from the
      // type code, not from the record's Rsi and Rse.
      if (u <= 0) continue;
      r = 1.0f / u - constructiontypes::SurfaceResistanceSum(Trim(c.text("KodTypu")), c.i16("Dvouplastova"),
                                                               c.i16("SmerToku"));
    }
    GroundComposition entry;
    entry.name = Trim(c.text("Nazev"));
    // The number is the record's place in the file counted from 1, so skipped records leave gaps
    // and do not shift it.
    if (entry.name.empty()) entry.name = common::str(5134) + " " + std::to_string(k + 1);
    entry.r = AsListed(r, 2, 3);
    entry.u = AsListed(u, 3, 3);
    const std::string version = Trim(c.text("Verze"));
    if (version == "v2022" || version == "v2020") {
      entry.code = Trim(c.text("KodTypu"));
      entry.hasUN20 = true;
      entry.un20 = AsListed(c.f32("UN20"), 2, 3);
    } else {
      entry.code = "IndivInput";
    }
    entry.changeCode = c.i16("ZmenaNZU");
    list.push_back(std::move(entry));
  }
  return list;
}

int FindComposition(const std::vector<GroundComposition>& list, std::string_view text) {
  const std::string wanted = Trim(text);
  if (wanted.empty()) return -1;
  // Runs from the back so that the last of several equal names wins; for an empty list i starts at
  // -1 and the loop is passed over.
  for (int i = static_cast<int>(list.size()) - 1; i >= 0; --i)
    if (list[static_cast<std::size_t>(i)].name == wanted) return i;
  return -1;
}

}  // namespace pages::ground
