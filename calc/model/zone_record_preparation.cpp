#include "calc/model/zone_record_preparation.h"

#include <algorithm>
#include <cstring>
#include <string_view>
#include <vector>

#include "calc/model/calc_record_files.h"

namespace calc {

namespace {

using common::records::Field;
using common::records::ZoneRecord;
using common::records::ZoneRecordLayout;

struct TwoIndexArray {
  std::string_view name;
  int m;  // range of the first index
  int n;  // range of the second index
};

// The arrays outside the three source groups; every 9-element field of the source groups is 3 x 3.
constexpr TwoIndexArray kArrays[] = {
    {"vyt_PodilSoustavy", 3, 13},      {"hum_Zarizeni.Podil", 3, 13},     {"dehum_Zarizeni.Podil", 3, 13},
    {"tv_PodilSoustavy", 3, 13},       {"chl_PodilSoustavy", 3, 13},      {"vent_Zarizeni.Podil_IN", 3, 13},
    {"vent_Zarizeni.Podil_OUT", 3, 13}, {"vent_Zarizeni.PodilSPF", 3, 8},
    {"vyt_nadrz_Zdroj", 5, 9},         {"tv_nadrz_Zdroj", 5, 9},          {"chl_nadrz_Zdroj", 5, 9},
    {"vyt_nadrz_PodilZdroje", 5, 9},   {"tv_nadrz_PodilZdroje", 5, 9},    {"chl_nadrz_PodilZdroje", 5, 9},
};

// The three contiguous groups of per-system-and-source arrays (3 systems x 3 sources), each group
// named by its first field and ending before the field named second.
struct SourceGroup {
  std::string_view first;
  std::string_view after;
};
constexpr SourceGroup kSourceGroups[] = {
    {"vyt_Zdroj.Nazev", "vyt_nadrz_Zdroj"},
    {"tv_Zdroj.Nazev", "tv_nadrz_Zdroj"},
    {"chl_Zdroj.Nazev", "chl_nadrz_Zdroj"},
};

const Field& FieldNamed(std::string_view name) {
  return ZoneRecordLayout::kFields[common::records::find_field(ZoneRecordLayout::kFields, name)];
}

// Element k stored first-index-fastest is (k mod m, k div m); it goes to (k mod m) * n + (k div m).
void Transpose(std::span<char> bytes, const Field& field, int m, int n) {
  const std::size_t size = field.element_bytes();
  char* base = bytes.data() + field.offset;
  const std::vector<char> copy(base, base + size * static_cast<std::size_t>(m * n));
  for (int k = 0; k < m * n; ++k) {
    const int target = (k % m) * n + k / m;
    std::memcpy(base + static_cast<std::size_t>(target) * size, copy.data() + static_cast<std::size_t>(k) * size, size);
  }
}

}  // namespace

void PrepareZoneRecordValues(ZoneRecord& r) {
  common::records::blank_pv_storage_of_older_record(r);
  if (r.u8("Vytapeni") == 0)
    for (std::size_t i = 0; i < ZoneRecord::count("vyt_Ti"); ++i) r.set_f32("vyt_Ti", 20.0f, i);
  if (r.i16("TypZadaniTesnosti") != 0) {
    if (!(r.f32("q50") > 0)) r.set_f32("q50", 0.01f);
  } else if (!(r.f32("n50") >= 0)) {
    r.set_f32("n50", 0.0f);
  }
  float share = r.f32("ProcentoVzduchu");
  if (!(share > 0)) share = 1.0f;
  if (share > 100) share = 100.0f;
  r.set_f32("ProcentoVzduchu", share);
  r.set_f32("V", r.f32("V") * share / 100.0f);
}

void PrepareZoneRecord(ZoneRecord& record) {
  PrepareZoneRecordValues(record);
  auto bytes = record.mutable_bytes();
  for (const auto& a : kArrays) Transpose(bytes, FieldNamed(a.name), a.m, a.n);
  for (const auto& group : kSourceGroups) {
    const std::size_t end = FieldNamed(group.after).offset;
    for (const Field& f : ZoneRecordLayout::kFields)
      if (f.offset >= FieldNamed(group.first).offset && f.offset < end && f.count == 9) Transpose(bytes, f, 3, 3);
  }
}

bool AnyIncludedZoneFlagged(const std::string& task_prefix, int zone_count) {
  auto records = ReadCalcRecords<ZoneRecordLayout>(TaskFileOf<ZoneRecordLayout>(task_prefix));
  if (records.empty() && zone_count > 0) {
    std::error_code error;
    if (!std::filesystem::exists(TaskFileOf<ZoneRecordLayout>(task_prefix), error)) throw FatalError(kInputDataMessage);
  }
  if (static_cast<std::size_t>(std::max(zone_count, 0)) > records.size()) throw FatalError(kInputDataMessage);
  records.resize(static_cast<std::size_t>(std::max(zone_count, 0)));
  for (auto& r : records)
    if (r.u8("Zahrnout") == 1) PrepareZoneRecord(r);
  return AnyIncludedZoneFlagged(records);
}

bool AnyIncludedZoneFlagged(std::span<const ZoneRecord> prepared) {
  // The switch is a list index stored in two bytes; like the zone loader, only its low byte counts.
  for (const ZoneRecord& r : prepared)
    if (r.u8("Zahrnout") == 1 && (r.i16("sk_PouzitPrebytkyKolektoru") & 0xFF) == 1) return true;
  return false;
}

}  // namespace calc
