// zone_record.cpp: the record-level rules of ZoneRecord: Byte access, the device shares kept equal over
// the months, the test of a ventilation device in place, and the record of a blank zone.
#include "common/records/zone_record.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace common::records {
namespace {

constexpr std::size_t kMonthsWithAnnual = 13;

void check_byte_index(std::span<const char> bytes, std::size_t i) {
  if (i >= bytes.size()) throw std::out_of_range("byte index past the end of the field");
}

// Blank-pads every text field (numbers and reserved blocks stay zero bytes).
void blank_texts(ZoneRecord& r) {
  for (const Field& f : ZoneRecordLayout::kFields) {
    if (f.type != FieldType::Text || f.name == "RezervaTexty") continue;
    for (std::size_t i = 0; i < f.count; ++i)
      platform::text::write_fixed_text(r.mutable_bytes().subspan(f.offset + i * f.size, f.size), "");
  }
}

void copy_reserved(const ZoneRecord& from, ZoneRecord& to) {
  for (const Field& f : ZoneRecordLayout::kFields) {
    if (!f.name.starts_with("Rezerva")) continue;
    const auto src = from.bytes().subspan(f.offset, f.bytes());
    std::copy(src.begin(), src.end(), to.mutable_bytes().begin() + static_cast<std::ptrdiff_t>(f.offset));
  }
}

}  // namespace

std::uint8_t byte_value(const ZoneRecord& r, ZoneRecord::Raw field, std::size_t i) {
  const auto bytes = r.raw(field);
  check_byte_index(bytes, i);
  return static_cast<std::uint8_t>(bytes[i]);
}

void set_byte_value(ZoneRecord& r, ZoneRecord::Raw field, std::uint8_t value, std::size_t i) {
  const auto bytes = r.raw(field);
  check_byte_index(bytes, i);
  bytes[i] = static_cast<char>(value);
}

void set_device_share(ZoneRecord& r, ZoneRecord::F32 field, std::size_t device, float share) {
  if (field.field().count != 3 * kMonthsWithAnnual)
    throw std::invalid_argument(std::string(field.field().name) + " is not a device share array");
  for (std::size_t m = 0; m < kMonthsWithAnnual; ++m) r.set_f32(field, share, at_system(device, m));
}

bool is_ventilation_device(const ZoneRecord& r, std::size_t device) {
  if (r.text("vent_Zarizeni.Nazev", device).empty()) return false;
  const bool has_share = r.f32("vent_Zarizeni.Podil_IN", at_system(device, 0)) > 0.0f ||
                         r.f32("vent_Zarizeni.Podil_OUT", at_system(device, 0)) > 0.0f;
  return has_share && byte_value(r, "vent_Zarizeni.Typ", device) <= 3;
}

ZoneRecord new_zone_record() {
  ZoneRecord r;
  blank_texts(r);
  r.set_text("Verze", kZoneRecordVersion);
  set_byte_value(r, "Zahrnout", 1);
  set_byte_value(r, "SpotrebiceJenZisky", 1);
  r.set_f32("PodilVyuzitiZisku", 100.0f);
  r.set_f32("osv_ProvozBezVent", 100.0f);
  return r;
}

ZoneRecord new_zone_record(const ZoneRecord& buffer) {
  ZoneRecord r = new_zone_record();
  copy_reserved(buffer, r);
  return r;
}

}  // namespace common::records
