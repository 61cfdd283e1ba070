// zone_page_fixture.h: a task folder for the zone page in tests and the layout check: the zone file
// of a few zones built from the record layout, per-zone files, a data folder for the scratch file and
// the shell state over settings in the same temporary folder.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "common/records/zone_record.h"
#include "main/ui/page_services.h"
#include "main/pages/zone/frm_filebox2.h"
#include "main/shell/shell_state.h"
#include "testsupport/temp_dir.h"

namespace pages::zone::testing {

namespace fs = std::filesystem;
using common::records::ZoneRecord;

// A complete included zone: named, with dimensions, heated by a source of system 1.
inline ZoneRecord CompleteZone(const std::string& name) {
  // Starts from a fresh record and overwrites only what is set here, so the other fields keep what
  // new_zone_record() gave them.
  ZoneRecord r = common::records::new_zone_record();
  r.set_text("Nazev", name);
  r.set_u8("Zahrnout", 1);
  r.set_f32("Tim", 20);
  r.set_f32("V", 400);
  r.set_f32("EnVztPlocha", 120);
  r.set_f32("CistaPodlPlocha", 100);
  r.set_f32("VypoctenyPocetOsob", 3.4f);
  // Slot 0 is the first source of the first system. Hot water and cooling get a named source there
  // too, not just heating.
  r.set_text("vyt_Zdroj.Nazev", "Kotel", 0);
  r.set_text("tv_Zdroj.Nazev", "Kotel", 0);
  r.set_text("chl_Zdroj.Nazev", "Chladič", 0);
  return r;
}

// Three systems of every kind, each with three sources, five tanks of every kind with their
// coverage, devices of every kind, photovoltaic and collector months: every section carries values.
// The fields of one kind of system (heating, hot water, cooling).
struct SystemFields {
  // Holding the field names in one struct lets a single loop fill all three kinds. Rows are
  // initialised by position, so a new member needs a matching name at the same place in each row;
  // tanks and monthly share a type, so swapping those two would still compile.
  ZoneRecord::U8 count, tanks, monthly;
  ZoneRecord::Txt names;
  ZoneRecord::F32 shares;
  ZoneRecord::U8 pumps;
  ZoneRecord::Txt sources;
  ZoneRecord::F32 sourceShares;
  ZoneRecord::U8 sourceTypes;
  ZoneRecord::F32 sourceFactors;
  ZoneRecord::Txt carriers;
  ZoneRecord::F32 volumes;
  ZoneRecord::I16 allSystems;
  ZoneRecord::Txt tankSources;
  ZoneRecord::F32 tankShares;
};

// Builds on CompleteZone, but the loops below write over part of it: the source name "Kotel" in
// slot 0 becomes "zdroj 00".
inline ZoneRecord ZoneWithEverySystem() {
  ZoneRecord r = CompleteZone("Všechny systémy");
  r.set_text("Verze", common::records::kZoneRecordVersion);
  r.set_f32("PocetBJ", 2.5f);
  const SystemFields kinds[] = {
      {"vyt_PocetSoustav_idx", "vyt_nadrz_Pocet", "vyt_MesicniPodily", "vyt_NazevSoustavy", "vyt_PodilSoustavy",
       "vyt_TypCerpadel", "vyt_Zdroj.Nazev", "vyt_PodilZdroje", "vyt_Zdroj.TypZdroje", "vyt_Zdroj.fNPE",
       "vyt_Zdroj.VlastniEN", "vyt_nadrz_Objem", "vyt_nadrz_VsechnySystemy", "vyt_nadrz_Zdroj", "vyt_nadrz_PodilZdroje"},
      {"tv_PocetSoustav_idx", "tv_nadrz_Pocet", "tv_MesicniPodily", "tv_NazevSoustavy", "tv_PodilSoustavy",
       "tv_TypCerpadel", "tv_Zdroj.Nazev", "tv_PodilZdroje", "tv_Zdroj.TypZdroje", "tv_Zdroj.fNPE",
       "tv_Zdroj.VlastniEN", "tv_nadrz_Objem", "tv_nadrz_VsechnySystemy", "tv_nadrz_Zdroj", "tv_nadrz_PodilZdroje"},
      {"chl_PocetSoustav_idx", "chl_nadrz_Pocet", "chl_MesicniPodily", "chl_NazevSoustavy", "chl_PodilSoustavy",
       "chl_TypCerpadel", "chl_Zdroj.Nazev", "chl_PodilZdroje", "chl_Zdroj.TypZdroje", "chl_Zdroj.fNPE",
       "chl_Zdroj.VlastniEN", "chl_nadrz_Objem", "chl_nadrz_VsechnySystemy", "chl_nadrz_Zdroj", "chl_nadrz_PodilZdroje"},
  };
  // These add up to 100 and are exact in binary, so they can be compared without a tolerance.
  const float shares[] = {50.5f, 30.25f, 19.25f};
  // Coverage shares of a tank add up to 100: the display would make them whole.
  constexpr float kTankShares[] = {1, 3, 5, 7, 9, 11, 13, 17, 34};
  for (const SystemFields& k : kinds) {
    // Three systems are filled below while 2 is stored: the field holds the zero-based position of
    // the last system, not their number.
    r.set_u8(k.count, 2);
    r.set_u8(k.tanks, 5);
    r.set_u8(k.monthly, 1);
    for (std::size_t s = 0; s < 3; ++s) {
      r.set_text(k.names, "soustava " + std::to_string(s + 1), s);
      r.set_f32(k.shares, shares[s], s);
      // The system index runs fastest and row 0 holds the share without a month. For s = 1 and m =
      // 2 the slot is 7 and the value 30.25 + 0.25 = 30.5. All 39 values differ, so a mixed-up
      // index shows as a wrong number.
      for (std::size_t m = 1; m <= 12; ++m) r.set_f32(k.shares, shares[s] + 0.125f * static_cast<float>(m), s + 3 * m);
      r.set_u8(k.pumps, static_cast<uint8_t>(s + 1), s);
      for (std::size_t src = 0; src < 3; ++src) {
        // Sources use the same layout, with the system running fastest: s = 2 and src = 1 give
        // slot 5 and the name "zdroj 21".
        r.set_text(k.sources, "zdroj " + std::to_string(s) + std::to_string(src), s + 3 * src);
        r.set_f32(k.sourceShares, 33.3f + static_cast<float>(src), s + 3 * src);
        r.set_u8(k.sourceTypes, static_cast<uint8_t>(src), s + 3 * src);
        r.set_f32(k.sourceFactors, 1.1f * static_cast<float>(s + 1), s + 3 * src);
        r.set_text(k.carriers, "nosič " + std::to_string(src), s + 3 * src);
      }
    }
    for (std::size_t t = 0; t < 5; ++t) {
      r.set_f32(k.volumes, 100.0f * static_cast<float>(t + 1), t);
      // Alternates 0, 1, 0, 1, 0 so that both settings occur among the tanks.
      r.set_i16(k.allSystems, static_cast<int16_t>(t % 2), t);
      for (std::size_t q = 0; q < 9; ++q) {
        // Here the tank runs fastest, with a stride of 5: tank 4 and source 8 land in slot 44, the
        // last of 45.
        r.set_text(k.tankSources, "zdroj " + std::to_string(q), t + 5 * q);
        r.set_f32(k.tankShares, kTankShares[q], t + 5 * q);
      }
    }
  }
  r.set_text("vyt_TypVZT", "Jednotka VZT");
  r.set_f32("vyt_VZT_PodilSPF", 0.75f, 7);
  r.set_u8("chl_VZT_Typ", 6);
  r.set_text("chl_VZT_VlastniEN", "vlastní");
  for (std::size_t d = 0; d < 3; ++d) {
    r.set_text("vent_Zarizeni.Nazev", "VZT " + std::to_string(d), d);
    r.set_text("hum_Zarizeni.Nazev", "Zvlhčovač " + std::to_string(d), d);
    r.set_text("dehum_Zarizeni.Nazev", "Odvlhčovač " + std::to_string(d), d);
    // Starts at 0, unlike the production loop below, so row 0 is filled along with the twelve
    // months.
    for (std::size_t m = 0; m <= 12; ++m) {
      r.set_f32("vent_Zarizeni.Podil_IN", 40.0f + static_cast<float>(d), d + 3 * m);
      r.set_f32("hum_Zarizeni.Podil", 20.0f, d + 3 * m);
    }
    // Only row 7 is set, that is slots 21, 22 and 23 for the three devices.
    r.set_f32("vent_Zarizeni.PodilSPF", 0.5f, d + 3 * 7);
    r.set_u8("dehum_Zarizeni.KondOdvlhc", 1, d);
  }
  float sum = 0;
  for (std::size_t m = 1; m <= 12; ++m) {
    r.set_f32("fv_Produkce", 10.5f * static_cast<float>(m), m);
    sum += 10.5f * static_cast<float>(m);
    // This field has no total in front, so months 1 to 12 go to slots 0 to 11.
    r.set_f32("sk_PodilTV", 60.0f, m - 1);
  }
  // Slot 0 carries the total of the months, 10.5 * 78 = 819, and has to agree with slots 1 to 12
  // if the factor changes.
  r.set_f32("fv_Produkce", sum, 0);
  r.set_u8("fv_Vypocet", 1);
  r.set_text("fv_Ucel", "vytápění", 1);
  r.set_f32("fv_Parametr4", 7.25f, 2);
  r.set_u8("sk_Parametr8", 3, 4);
  r.set_text("fv_bat_Oznaceni", "Baterie");
  r.set_i16("fv_TypAkumulace", 3);
  r.set_f32("tv_BazenPlocha", 50);
  r.set_i16("tv_BazenPocetNavstevniku", 120);
  r.set_f32("PridavnyZisk", -150.5f, 3);
  return r;
}

// A file that is missing or can't be opened gives an empty vector, the same as an empty file.
inline std::vector<char> ReadBytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces the whole file. The parent folder must already exist, because the stream doesn't create
// it.
inline void WriteBytes(const fs::path& p, const std::vector<char>& bytes) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

class ZonePageTask {
 public:
  explicit ZonePageTask(std::vector<ZoneRecord> zones = {CompleteZone("Byt"), CompleteZone("Garáž")}) {
    // Both folders must exist before WriteZones opens its file.
    fs::create_directories(data);
    fs::create_directories(tasks);
    state.dirs.DataDirectory = data.string();
    WriteZones(zones);
  }

  // Records are written end to end with no header, and zoneCount follows the list. A context taken
  // earlier keeps the old count, so call context() again after this.
  void WriteZones(const std::vector<ZoneRecord>& zones) {
    std::vector<char> bytes;
    for (const auto& z : zones) bytes.insert(bytes.end(), z.bytes().begin(), z.bytes().end());
    WriteBytes(base + "DT2", bytes);
    zoneCount = static_cast<int16_t>(zones.size());
  }
  // Reads the file anew on each call, so it shows what is on disk now rather than what was passed
  // in. An incomplete record at the end is dropped, and zoneCount isn't touched.
  [[nodiscard]] std::vector<ZoneRecord> Zones() const {
    const auto all = ReadBytes(base + "DT2");
    std::vector<ZoneRecord> zones;
    for (std::size_t at = 0; at + ZoneRecord::kLength <= all.size(); at += ZoneRecord::kLength)
      zones.push_back(ZoneRecord::from_bytes(std::span<const char>(all).subspan(at, ZoneRecord::kLength)));
    return zones;
  }

  PageServices& services() { return services_; }
  ZonePageContext context() {
    ZonePageContext c;
    c.taskBase = base;
    c.zoneCount = zoneCount;
    // The callback holds a pointer to this object, so the task must stay alive and in place for as
    // long as the context may call it.
    c.closed = [this](int16_t zones) { closedWith = zones; };
    return c;
  }

  // Declared first because the paths and settings below are built from it; being destroyed last,
  // it also outlives them.
  testsupport::TempDir tmp;
  fs::path data = tmp.path() / "data";
  fs::path tasks = tmp.path() / "tasks";
  // Ends with a dot so that a file is named by appending its extension, as in base + "DT2".
  std::string base = (tasks / "Dum.").string();
  int16_t zoneCount = 0;
  // Stays -1 until the closed callback runs, which tells a page that never closed from one that
  // closed with 0 zones.
  int16_t closedWith = -1;
  shell::ShellState state{shell::SettingsStore(tmp.path() / "settings"), (tmp.path() / "program").string()};
  PageGlobals globals;

 private:
  // Must stay below state and globals, since members are initialised in declaration order and this
  // one is built from both.
  PageServices services_{state, globals, {}};
};

}  // namespace pages::zone::testing
