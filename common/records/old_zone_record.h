// old_zone_record.h: OldZoneRecord, a zone of the previous version (base + "DT2", 27,577 bytes), and
// where its blocks lie in the current ZoneRecord. Blocks named Unused... are read and dropped; the
// collector and photovoltaic blocks move only for a zone that has such a system.
#pragma once

#include "common/records/block_moves.h"
#include "common/records/zone_record.h"

namespace common::records {

// Describes the old zone record as one gapless field table and pairs its blocks with fields of the
// current ZoneRecord in four move tables. The first table holds for every zone; the other three
// depend on values read from the old record, namely Kolektory, SkObjemZasobniku and Fotovoltaika.
// The tables carry no conditions themselves, so the code applying them has to test those values
// first. Verze, Komentar, Nazvy and the two system codes stand in none of the tables, so no move
// carries them over.
struct OldZoneRecordLayout {
  static constexpr std::string_view kName = "OldZoneRecord";
  // No zone number follows this suffix, unlike the "C", "O", "D" and "U" files of the previous
  // version.
  static constexpr std::string_view kFileSuffix = "DT2";
  // Equals the end of the last field: Nazvy starts at 23977 and holds 48 texts of 75 bytes, 3,600
  // in all, which gives 27577.
  static constexpr std::size_t kLength = 27577;
  // Each offset must equal the end of the field before it, so unused stretches stay listed to hold
  // their place. Resizing or splitting a block must keep the sum: Vytapeni1 ends at 1680 + 466 =
  // 2146, the single byte there ends at 2147, and Vytapeni2 starts at 2147. Many numbers lie at
  // odd offsets, such as UdrzbaOsvetleni at 22495, so a plain struct with default alignment could
  // not be laid over these bytes.
  static constexpr Field kFields[] = {
      text("Verze", 0, 10),
      text("Nazev", 10, 100),
      u8("Zahrnout", 110),
      text("Komentar", 111, 150),
      bytes("TypZony", 261, 13),            // zone type, design temperature, occupancy, persons
      bytes("Objemy", 274, 20),             // volumes and areas
      u8("Vytapeni", 294),
      bytes("Unused295", 295, 345),
      u8("Chlazeni", 640),
      bytes("Unused641", 641, 57),
      bytes("Vetrani", 698, 6),
      bytes("Unused704", 704, 52),
      bytes("VetraniDalsi", 756, 8),
      bytes("Unused764", 764, 156),
      bytes("PrirozVetrani", 920, 5),
      bytes("Unused925", 925, 48),
      bytes("Osvetleni", 973, 54),
      bytes("Unused1027", 1027, 112),
      bytes("OsvetleniZona", 1139, 12),
      bytes("Unused1151", 1151, 4),
      bytes("OsvetleniRizeni", 1155, 21),
      bytes("Unused1176", 1176, 208),
      bytes("Spotrebice", 1384, 58),
      bytes("Unused1442", 1442, 52),
      bytes("TeplaVoda", 1494, 56),
      bytes("Unused1550", 1550, 104),
      bytes("Vlhkost", 1654, 17),
      bytes("Unused1671", 1671, 5),
      f32("n50", 1676),
      bytes("Vytapeni1", 1680, 466),
      u8("TeplovzdusneZarizeni", 2146),
      bytes("Vytapeni2", 2147, 771),
      bytes("VytapeniZdroje", 2918, 4523),
      bytes("Vetrani1", 7441, 603),
      bytes("Vetrani2", 8044, 361),
      bytes("Unused8405", 8405, 4),
      bytes("Zvlhcovani", 8409, 666),
      bytes("Unused9075", 9075, 4),
      bytes("Odvlhcovani", 9079, 914),
      bytes("TeplaVodaSoustavy", 9993, 5338),
      bytes("Chlazeni1", 15331, 1245),
      bytes("ChlazeniZdroje", 16576, 5099),
      u8("Fotovoltaika", 21675),            // 2 = the zone has photovoltaics
      bytes("FvProdukce", 21676, 52),
      bytes("Unused21728", 21728, 90),
      u8("Kolektory", 21818),               // 2 = the zone has solar collectors
      bytes("SkProdukce", 21819, 52),
      bytes("Unused21871", 21871, 100),
      bytes("SkOkruh", 21971, 5),
      f32("SkObjemZasobniku", 21976),       // taken over only when above 0
      f32("SkZtrataZasobniku", 21980),
      bytes("SkOkruh2", 21984, 8),
      bytes("FvVyuziti", 21992, 151),
      bytes("SkPouziti", 22143, 49),
      bytes("Kvet", 22192, 151),
      bytes("Unused22343", 22343, 84),
      bytes("Bazen1", 22427, 64),
      bytes("Bazen2", 22491, 4),
      f32("UdrzbaOsvetleni", 22495),
      bytes("Generator", 22499, 12),
      f32("q50", 22511),
      bytes("Unused22515", 22515, 1112),
      bytes("Bazen3", 23627, 6),
      bytes("Bazen4", 23633, 4),
      bytes("NadrzVytapeni", 23637, 10),
      bytes("NadrzTV", 23647, 10),
      bytes("NadrzChlazeni", 23657, 10),
      bytes("Bazen5", 23667, 2),
      bytes("SkPouziti2", 23669, 2),
      bytes("StejnyRozvod", 23671, 2),
      bytes("ZdrojElektriny", 23673, 4),
      i16("TypZadaniTesnosti", 23677),
      bytes("Unused23679", 23679, 148),
      bytes("GenNazvy", 23827, 150),
      text("Nazvy", 23977, 75, 48),
  };
};
// Pins the constant only; whether the fields add up to it is a matter for the contiguity check.
static_assert(OldZoneRecordLayout::kLength == 27577);

using OldZoneRecord = Record<OldZoneRecordLayout>;

// Blocks every zone takes over.
inline constexpr BlockMove kOldZoneMoves[] = {
    {"Nazev", "Nazev"},
    {"Zahrnout", "Zahrnout"},
    {"TypZony", "TypRefZony"},
    {"Objemy", "V"},
    {"Vytapeni", "Vytapeni"},
    {"Chlazeni", "Chlazeni"},
    {"Vetrani", "TypVetrani"},
    {"VetraniDalsi", "PrutokINJmen"},
    {"PrirozVetrani", "IntPrirozVetraniMimoProvoz"},
    {"Osvetleni", "osv_PrevazTypZdroju"},
    {"OsvetleniZona", "osv_IndexZony"},
    {"OsvetleniRizeni", "osv_CinitelRizeni"},
    {"Spotrebice", "SpotrebiceJenZisky"},
    {"TeplaVoda", "tv_TStudene"},
    {"Vlhkost", "PouzitVlhkTridy"},
    {"n50", "n50"},
    {"Vytapeni1", "SklonStrechy"},
    {"TeplovzdusneZarizeni", "vyt_VZT_TypVypoctuVC"},
    {"Vytapeni2", "vyt_VZT_TypSystProVC"},
    {"VytapeniZdroje", "vyt_PodilZdroje"},
    {"Vetrani1", "vent_NazevSoustavy"},
    {"Vetrani2", "vent_Zarizeni.MernyPrikon"},
    {"Zvlhcovani", "hum_UcinnostDistribuce"},
    {"Odvlhcovani", "dehum_UcinnostDistribuce"},
    {"TeplaVodaSoustavy", "tv_DelkaRozvodu"},
    {"Chlazeni1", "chl_PocetSoustav_idx"},
    {"ChlazeniZdroje", "chl_PodilZdroje"},
    {"Kvet", "kvet_ZpusobVyuziti"},
    {"Bazen1", "tv_BazenPlocha"},
    {"Bazen2", "UcinnostPremenyOdpTepla"},
    {"UdrzbaOsvetleni", "osv_CinitelUdrzby"},
    {"Generator", "gen_Ucinnost"},
    {"q50", "q50"},
    {"Bazen3", "tv_ZpusobZadaniAtyp"},
    {"Bazen4", "VyuzitiOdpTepla_in"},
    {"NadrzVytapeni", "vyt_nadrz_VsechnySystemy"},
    {"NadrzTV", "tv_nadrz_VsechnySystemy"},
    {"NadrzChlazeni", "chl_nadrz_VsechnySystemy"},
    {"Bazen5", "tv_BazenZakryti"},
    {"StejnyRozvod", "tv_StejnyRozvod"},
    {"ZdrojElektriny", "ZdrojElektriny"},
    {"TypZadaniTesnosti", "TypZadaniTesnosti"},
    {"GenNazvy", "gen_Nazev"},
};
// Runs at compile time, so a rejected table stops the build. A target name marks where a block
// begins, and the block may run on over the fields after it: Objemy brings 20 bytes of volumes and
// areas, starting at V.
static_assert(moves_are_sound<OldZoneRecordLayout, ZoneRecordLayout>(kOldZoneMoves));

// Blocks of a zone with solar collectors (the storage pair separately, only when its volume is above 0).
inline constexpr BlockMove kOldZoneCollectorMoves[] = {
    {"SkProdukce", "sk_Produkce"},
    {"SkOkruh", "sk_PrikonCerpadel"},
    {"SkOkruh2", "sk_RozvodDelka"},
    {"SkPouziti", "sk_PouzitiKolektoru"},
    {"SkPouziti2", "sk_PouzitPrebytkyKolektoru"},
};
// The storage pair fills bytes 21976 to 21983, exactly between SkOkruh and SkOkruh2. Leaving it
// out here lets a zone with collectors but no storage volume keep the storage values already in
// the current record.
static_assert(moves_are_sound<OldZoneRecordLayout, ZoneRecordLayout>(kOldZoneCollectorMoves));

// Volume and loss move together, and the volume alone decides: at 0 or below, the old loss is left
// behind too.
inline constexpr BlockMove kOldZoneCollectorStorageMoves[] = {
    {"SkObjemZasobniku", "sk_ObjemSolZasobniku"},
    {"SkZtrataZasobniku", "sk_ZtrataSolZasobniku"},
};
// Sees this table alone, so it says nothing about overlap with targets in the other tables.
static_assert(moves_are_sound<OldZoneRecordLayout, ZoneRecordLayout>(kOldZoneCollectorStorageMoves));

// Blocks of a zone with photovoltaics.
inline constexpr BlockMove kOldZonePvMoves[] = {
    {"FvProdukce", "fv_Produkce"},
    {"FvVyuziti", "fv_ZpusobVyuziti"},
};
// Applies when Fotovoltaika is 2 and brings 52 + 151 = 203 bytes. The code itself is not among the
// moves, so it has to be read from the old record.
static_assert(moves_are_sound<OldZoneRecordLayout, ZoneRecordLayout>(kOldZonePvMoves));

}  // namespace common::records
