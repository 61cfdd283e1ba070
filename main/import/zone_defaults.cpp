/*
 * Rewrites a zone record in place as a new, empty zone while leaving thirteen byte ranges as the
 * caller had them. It first blanks every field element that starts outside those ranges, then
 * writes the constants by field name, partly through shared helpers for the heating, hot-water and
 * cooling systems. The clearing has to come first, since it would wipe any constant written before
 * it. What the caller's buffer holds on entry therefore matters, but only in the kept ranges.
 */
#include "main/import/zone_defaults.h"

#include <array>
#include <cstring>
#include <utility>

#include "common/records/zone_record_systems.h"
#include "main/import/record_fill.h"
#include "platform/text/fixed_text.h"

namespace import_previous {
namespace {

using namespace common::records;

// First and last byte of the blocks the defaults leave alone.
constexpr std::array<std::pair<std::size_t, std::size_t>, 13> kKeptBlocks = {{
    {274, 277}, {298, 301}, {1377, 1378}, {1383, 1386}, {7157, 7166}, {7770, 7772}, {9306, 9308},
    {9818, 9819}, {15158, 15167}, {21521, 21530}, {22048, 22049}, {22201, 22280}, {22550, ZoneRecord::kLength - 1},
}};

// Both ends belong to the block: {274, 277} keeps four bytes, and offset 278 is cleared again.
bool Kept(std::size_t offset) {
  for (const auto& [first, last] : kKeptBlocks)
    if (offset >= first && offset <= last) return true;
  return false;
}

// Every field outside the kept blocks: texts blank, numbers 0.
void Clear(ZoneRecord& r) {
  // Goes by the layout's field table, so bytes that belong to no field would not be touched.
  for (const Field& f : ZoneRecordLayout::kFields) {
    for (std::size_t i = 0; i < f.count; ++i) {
      const std::size_t at = f.offset + i * f.element_bytes();
      // Only the element's first byte is tested. Block limits must therefore fall on element
      // boundaries: a four-byte element at 274 is kept whole, but one starting just before a block
      // would be cleared along with the block's first bytes.
      if (Kept(at)) continue;
      auto element = std::span<char>(r.mutable_bytes()).subspan(at, f.element_bytes());
      // An empty text is a run of spaces in the file, not zero bytes, so text elements cannot
      // share the memset.
      if (f.type == FieldType::Text)
        platform::text::write_fixed_text(element, "");
      else
        std::memset(element.data(), 0, element.size());
    }
  }
}

constexpr auto kPumps = static_cast<std::uint8_t>(PumpType::CountedUncontrolled);
// The list number written to every energy carrier field set directly in this function.
constexpr std::uint8_t kElectricity = 5;

}  // namespace

void SetDefaultZoneRecord(ZoneRecord& r) {
  Clear(r);
  r.set_text("Verze", kZoneRecordVersion);
  r.set_u8("Zahrnout", 1);
  r.set_f32("Tim", 20.0f);
  r.set_f32("ProcentoVzduchu", 80.0f);
  r.set_u8("Vytapeni", 1);
  r.set_f32("vyt_Ti", 20.0f, 0);  // the year only; the months stay 0
  r.set_f32("chlaz_Ti", 22.0f, 0);

  r.set_f32("osv_IndexZony", 1.0f);
  r.set_f32("osv_CinitelKonstOsv", 1.0f);
  r.set_f32("osv_DalsiCinitel", 1.0f);
  r.set_f32("osv_CinitelRizeni", 1.0f);
  r.set_f32("osv_CinitelTypuZdroju", 1.25f);
  r.set_f32("osv_UcinnostSvetel", 10.0f);
  r.set_f32("osv_ProvozBezVent", 100.0f);
  r.set_f32("osv_CinitelUdrzby", 0.7f);
  r.set_u8("SpotrebiceJenZisky", 1);
  r.set_f32("tv_TStudene", 10.0f);
  r.set_f32("tv_TTeple", 55.0f);
  r.set_u8("VlhTrida", 5);
  r.set_u8("VazbyPriblizne", 1);
  r.set_f32("DeltaU", 0.05f);
  r.set_u8("KapacitaNaM2", 1);
  r.set_f32("VnitrniKapacita", 165.0f);
  r.set_f32("n50", 1.5f);
  r.set_u8("PricneProvetravani", 1);

  // Has to run after Clear, which has just zeroed the system fields; the same holds for the
  // hot-water and cooling helpers below.
  set_new_zone_heating_systems(r);
  r.set_u8("vyt_VZT_TypSystProVC", 1);
  r.set_f32("vyt_VZT_VahCinitel", 0.7f);
  r.set_u8("vyt_VZT_Energonositel", kElectricity);
  FillSingles(r, "vyt_Zdroj.DistribuceVne", 100.0f);

  // The Fill helpers write every element of a repeated field, whereas set_u8 and set_f32 without
  // an index write one.
  FillBytes(r, "vent_Zarizeni.TypSystProVC", 1);
  FillSingles(r, "vent_Zarizeni.VahCinitel", 0.7f);
  FillBytes(r, "vent_Zarizeni.Energonositel", kElectricity);
  // The humidity limit goes into all elements, unlike the heating and cooling temperatures above,
  // where only element 0 is set.
  FillSingles(r, "hum_RH", 40.0f);
  r.set_f32("hum_UcinnostDistribuce", 90.0f);
  FillBytes(r, "hum_Zarizeni.Energonositel", kElectricity);
  FillSingles(r, "dehum_RH", 70.0f);
  r.set_f32("dehum_UcinnostDistribuce", 90.0f);
  FillBytes(r, "dehum_Zarizeni.Energonositel", kElectricity);

  set_new_zone_hot_water_systems(r);
  FillSingles(r, "tv_Zdroj.DistribuceVne", 100.0f);

  set_new_zone_cooling_systems(r);
  r.set_u8("chl_VZT_TypSystProVC", 1);
  r.set_f32("chl_VZT_VahCinitel", 0.7f);
  r.set_u8("chl_VZT_Energonositel", kElectricity);
  FillBytes(r, "chl_Zdroj.Energonositel", kElectricity);
  FillSingles(r, "chl_Zdroj.DistribuceVne", 100.0f);

  FillSingles(r, "fv_Parametr4", 45.0f);
  FillSingles(r, "fv_Parametr5", 1.0f);
  r.set_u8("fv_ZpusobVyuziti", 1);
  FillSingles(r, "sk_Parametr5", 45.0f);
  FillSingles(r, "sk_Parametr6", 1.0f);
  r.set_u8("sk_TypCerpadel", kPumps);
  r.set_u8("sk_PouzitiKolektoru", 1);
  FillSingles(r, "sk_PodilTV", 100.0f);
  // The purposes of own electricity name no list item.
  for (std::size_t k = 0; k < 5; ++k) {
    // Replaces the blanks left by Clear. The value is the text "-1", padded to the width of the
    // field, not a number.
    r.set_text("fv_Ucel", "-1", k);
    r.set_text("kvet_Ucel", "-1", k);
  }
  r.set_f32("fv_bat_HloubkaVybiti", 80.0f);
  r.set_f32("fv_bat_ZtrataKonverzeACDC", 10.0f);
  r.set_f32("fv_bat_ZtrataDobijeni", 10.0f);
  r.set_f32("fv_bat_ZtrataKonverzeDCAC", 10.0f);
  r.set_i16("fv_bat_Pocet", 1);
}

}  // namespace import_previous
