// zone_record.cpp: the record-level rules of ZoneRecord: Byte access, the device shares kept equal over
// the months, the test of a ventilation device in place, and the record of a blank zone (the values the
// zone page's cleared controls gather into, control by control).
#include "common/records/zone_record.h"
#include "common/records/zone_record_systems.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace common::records {
namespace {

// Element 0 is the annual value, 1 to 12 are January to December.
constexpr std::size_t kMonthsWithAnnual = 13;

// Copies raw bytes, so reserved texts pass without any conversion. The name must begin with
// "Rezerva": Rezerva1, Rezerva2 and RezervaTexty match, vent_Rezerva does not.
void copy_reserved(const ZoneRecord& from, ZoneRecord& to) {
  for (const Field& f : ZoneRecordLayout::kFields) {
    if (!f.name.starts_with("Rezerva")) continue;
    const auto src = from.bytes().subspan(f.offset, f.bytes());
    std::copy(src.begin(), src.end(), to.mutable_bytes().begin() + static_cast<std::ptrdiff_t>(f.offset));
  }
}

// Fills the whole array, so it does not suit the share arrays, where it would give the value to
// all three systems.
void set_all(ZoneRecord& r, ZoneRecord::F32 field, float value) {
  for (std::size_t i = 0; i < field.field().count; ++i) r.set_f32(field, value, i);
}

void set_all_bytes(ZoneRecord& r, ZoneRecord::U8 field, std::uint8_t value) {
  for (std::size_t i = 0; i < field.field().count; ++i) r.set_u8(field, value, i);
}

// System 1 covers the whole need, in the year and in every month; systems 2 and 3 nothing.
void set_first_system_covers_all(ZoneRecord& r, ZoneRecord::F32 shares) {
  // Writes elements 0, 3, 6 up to 36. The elements of systems 2 and 3 are not touched and are 0
  // only because the record is fresh.
  for (std::size_t m = 0; m < kMonthsWithAnnual; ++m) r.set_f32(shares, 100.0f, at_system(0, m));
}

constexpr auto kPumpsCountedUncontrolled = static_cast<std::uint8_t>(PumpType::CountedUncontrolled);

void set_basic_defaults(ZoneRecord& r) {
  r.set_u8("Zahrnout", 1);
  r.set_u8("Vytapeni", 1);  // heated, neither cooled, humidified nor dehumidified
  r.set_u8("SpotrebiceJenZisky", 1);
  r.set_f32("osv_ProvozBezVent", 100.0f);
  r.set_f32("PodilVyuzitiZisku", 100.0f);
  r.set_f32("tv_TStudene", 10.0f);
  r.set_f32("tv_TTeple", 55.0f);
  r.set_u8("VlhTrida", 5);  // "nedefinována (volné zadání produkce vodní páry)"
  r.set_u8("VazbyPriblizne", 1);
  r.set_f32("DeltaU", 0.05f);
  r.set_u8("KapacitaNaM2", 1);
  r.set_f32("VnitrniKapacita", 165.0f);
  r.set_f32("n50", 1.5f);
  r.set_f32("q50", 1.5f);
  r.set_u8("PricneProvetravani", 1);
}

void set_humidity_defaults(ZoneRecord& r) {
  r.set_f32("hum_UcinnostDistribuce", 90.0f);
  r.set_f32("dehum_RH", 100.0f);  // the annual maximum only; the months stay empty
  r.set_f32("dehum_UcinnostDistribuce", 90.0f);
}

// Photovoltaics and collectors, the storage of unused energy, the uses of produced energy and waste heat.
void set_production_defaults(ZoneRecord& r) {
  r.set_u8("sk_TypCerpadel", kPumpsCountedUncontrolled);
  set_all(r, "fv_Parametr5", 1.0f);
  set_all(r, "sk_Parametr6", 1.0f);
  r.set_f32("fv_bat_HloubkaVybiti", 80.0f);
  r.set_i16("fv_bat_Pocet", 1);
  r.set_f32("fv_bat_ZtrataKonverzeACDC", 10.0f);
  r.set_f32("fv_bat_ZtrataDobijeni", 10.0f);
  r.set_f32("fv_bat_ZtrataKonverzeDCAC", 10.0f);
  r.set_f32("fv_TepKapacitaZasobniku", 1.0f);
  r.set_f32("fv_UcinnostOhrevuTV", 90.0f);
  r.set_f32("sk_TepKapacitaZasobniku", 1.0f);
  r.set_u8("fv_ZpusobVyuziti", 1);     // "vyrobená elektřina je dodávána do veřejné sítě"
  r.set_u8("sk_PouzitiKolektoru", 1);  // "jen na přípravu teplé vody"
  set_all(r, "sk_PodilTV", 100.0f);
  r.set_f32("UcinnostPremenyOdpTepla", 90.0f);
}

}  // namespace

// Sets only the defaults that differ from zero or blank, so it expects a record whose other
// heating fields are still untouched; names, sources and tanks are not reset here.
void set_new_zone_heating_systems(ZoneRecord& r) {
  set_first_system_covers_all(r, "vyt_PodilSoustavy");
  set_all(r, "vyt_Distribuce", 90.0f);
  set_all(r, "vyt_Sdileni", 88.0f);
  set_all_bytes(r, "vyt_TypCerpadel", kPumpsCountedUncontrolled);
  r.set_f32("vyt_TPrivodu", 40.0f);
  r.set_f32("vyt_Recirkulace", 100.0f);
}

void set_new_zone_hot_water_systems(ZoneRecord& r) {
  set_first_system_covers_all(r, "tv_PodilSoustavy");
  set_all_bytes(r, "tv_TypCerpadel", kPumpsCountedUncontrolled);
  // All five tanks get the reference loss although the number of tanks stays 0.
  set_all(r, "tv_nadrz_MernaZtrata_ref", 7.0f);
}

void set_new_zone_cooling_systems(ZoneRecord& r) {
  set_first_system_covers_all(r, "chl_PodilSoustavy");
  set_all(r, "chl_Distribuce", 95.0f);
  set_all(r, "chl_Sdileni", 100.0f);
  set_all_bytes(r, "chl_TypCerpadel", kPumpsCountedUncontrolled);
  r.set_f32("chl_TPrivodu", 18.0f);
  r.set_f32("chl_Recirkulace", 100.0f);
}

void set_device_share(ZoneRecord& r, ZoneRecord::F32 field, std::size_t device, float share) {
  // Three devices by 13 values make 39 elements. The count is all that is tested, so a system
  // share array of the same size passes too.
  if (field.field().count != 3 * kMonthsWithAnnual)
    throw std::invalid_argument(std::string(field.field().name) + " není pole podílů zařízení");
  // Without this check device 3 would land on valid elements of another device: at_system(3, 0) is
  // 3, the same as at_system(0, 1), January of the first device.
  if (device >= 3) throw std::out_of_range("index zařízení za třetím zařízením");  // before any write
  for (std::size_t m = 0; m < kMonthsWithAnnual; ++m) r.set_f32(field, share, at_system(device, m));
}

bool is_ventilation_device(const ZoneRecord& r, std::size_t device) {
  if (r.text("vent_Zarizeni.Nazev", device).empty()) return false;
  // Looking at the annual element is enough, since set_device_share writes the same value to every
  // month.
  const bool has_share = r.f32("vent_Zarizeni.Podil_IN", at_system(device, 0)) > 0.0f ||
                         r.f32("vent_Zarizeni.Podil_OUT", at_system(device, 0)) > 0.0f;
  return has_share && r.u8("vent_Zarizeni.Typ", device) <= 3;
}

ZoneRecord new_zone_record() {
  ZoneRecord r;
  // Blanking comes first, as it would wipe the version tag set next. RezervaTexty is excepted and
  // keeps its zero bytes.
  r.blank_all_texts({"RezervaTexty"});
  r.set_text("Verze", kZoneRecordVersion);
  set_basic_defaults(r);
  set_new_zone_heating_systems(r);
  set_humidity_defaults(r);
  set_new_zone_hot_water_systems(r);
  set_new_zone_cooling_systems(r);
  set_production_defaults(r);
  return r;
}

ZoneRecord new_zone_record(const ZoneRecord& buffer) {
  ZoneRecord r = new_zone_record();
  // Only the reserved fields come from the buffer; the version tag and all other values are those
  // of the new record.
  copy_reserved(buffer, r);
  return r;
}

namespace {
// These fields lie between bytes 22447 and 22565, but sk_TepKapacitaZasobniku lies among them and
// must survive, so they are listed by name instead of being overwritten as one block. Each name
// must match one in kFields.
constexpr std::string_view kPvStorageFields[] = {
    "fv_TypAkumulace",         "fv_bat_Oznaceni",           "fv_bat_Kapacita",       "fv_bat_Napeti",
    "fv_bat_HloubkaVybiti",    "fv_bat_Pocet",              "fv_bat_ZtrataKonverzeACDC",
    "fv_bat_ZtrataDobijeni",   "fv_bat_ZtrataKonverzeDCAC", "fv_TepKapacitaZasobniku",
    "fv_UcinnostOhrevuTV",     "fv_ObjemZasobnikuProFV"};

// The result points into the caller's string, which is why the callers keep the text in a local
// variable instead of passing a temporary.
std::string_view Version(const std::string& text) { return platform::text::trim_blanks(text); }
}  // namespace

bool has_2020_zone_format(const ZoneRecord& r) {
  const std::string version = r.text("Verze");
  // An exact match: "2020.1" is not this format.
  return Version(version) == "2020";
}

void blank_pv_storage_of_older_record(ZoneRecord& r) {
  const std::string version = r.text("Verze");
  // The tag stays as it is, so a second call on the same record resets the fields again, along
  // with anything entered in them since.
  if (Version(version) != "2020" && Version(version) != "2020.1") return;
  const ZoneRecord blank = new_zone_record();
  for (std::string_view name : kPvStorageFields) {
    const Field& f = ZoneRecordLayout::kFields[find_field(ZoneRecordLayout::kFields, name)];
    // Raw bytes are copied, so one loop serves texts, integers and floats. The blank values are
    // not all zero: the depth of discharge becomes 80 and the battery count 1.
    std::copy_n(blank.bytes().begin() + static_cast<std::ptrdiff_t>(f.offset), f.bytes(),
                r.mutable_bytes().begin() + static_cast<std::ptrdiff_t>(f.offset));
  }
}

float effective_maintenance_factor(const ZoneRecord& r) {
  const float stored = r.f32("osv_CinitelUdrzby");
  // With the tag "2022" a stored 0.7 is returned as it is, while a stored 0 or 1.2 falls through
  // to the derived value. A "2020.1" record also uses its stored factor.
  if (!has_2020_zone_format(r) && stored > 0 && stored <= 1) return stored;
  const float derived = 2 * r.f32("osv_CinitelKonstOsv") - 1;
  // A constant illuminance factor of 0.9 gives 0.8; 0.5 gives 0 and so 0.1. A blank zone has 0 in
  // both fields, which derives -1 and also ends at 0.1.
  return derived > 0 ? derived : 0.1f;
}

}  // namespace common::records
