/*
 * Reads the whole file into memory, cuts it into fixed-length records and turns the usable ones
 * into list entries. A missing, empty or unreadable file gives an empty list, not an error.
 */
#include "main/pages/openings/window_type_list.h"

#include <cmath>
#include <fstream>
#include <span>

#include "common/records/window_type_record.h"
#include "common/records/zone_file_name.h"
#include "common/string_table.h"
#include "platform/text/fixed_text.h"

namespace pages::openings {
namespace {

namespace rec = common::records;

std::string Trimmed(std::string_view s) { return std::string(platform::text::trim_blanks(s)); }

}  // namespace

std::vector<WindowTypeEntry> LoadWindowTypes(const std::filesystem::path& taskBase) {
  std::vector<WindowTypeEntry> types;
  const auto path = rec::task_file_path(taskBase, "DT7");
  std::error_code ec;
  const auto size = std::filesystem::file_size(path, ec);
  if (ec || size == 0) return types;
  std::ifstream in(path, std::ios::binary);
  std::vector<char> bytes(size);
  if (!in.read(bytes.data(), static_cast<std::streamsize>(size))) return types;
  constexpr std::size_t kLength = rec::WindowTypeRecordLayout::kLength;
  // Records are numbered from 1. The number goes into the entry, so a skipped type leaves a gap:
  // with no U in record 2, the entries are 1 and 3.
  for (std::size_t i = 1; i <= size / kLength; ++i) {
    const auto r = rec::WindowTypeRecord::from_bytes(std::span<const char>(bytes).subspan((i - 1) * kLength, kLength));
    // Written as a negation so that a NaN is skipped too.
    if (!(r.f32("Uw") > 0)) continue;
    WindowTypeEntry t;
    t.record = static_cast<int>(i);
    t.name = Trimmed(r.text("TypeName"));
    if (t.name.empty()) t.name = common::str(5134) + " " + std::to_string(i);
    t.uw = r.f32("Uw");
    if (r.i16("UInputMode") != 2) {
      t.width = r.f32("Width");
      t.height = r.f32("Height");
      t.glazingFactor = r.f32("GlazingCorrection");
    }
    t.g = r.f32("SolarTransmittance");
    t.slope = r.f32("Slope");
    const float e = r.f32("Emissivity");
    // A value outside the open range 0 to 1, NaN included, falls back to 0.9.
    t.emissivity = e > 0 && e < 1 ? e : 0.9f;
    const std::string version = Trimmed(r.text("VersionTag"));
    const bool current = version == "v2022" || version == "v2020";
    t.code = current ? Trimmed(r.text("TypeCode")) : "IndivInput";
    t.un20 = current ? r.f32("UN20") : 0;
    const float change = r.f32("RenovationStatus");
    // Converting NaN or infinity to int is undefined, hence the test before the rounding.
    t.change = std::isfinite(change) ? static_cast<int>(std::nearbyint(change)) : 0;
    types.push_back(std::move(t));
  }
  return types;
}

}  // namespace pages::openings
