// layout_check_forms.cpp: the hourly climate catalogue in use mode over a catalogue of three sets in
// a temporary folder, each a whole year of smoothly varying values so the charts show their curves.
#include "main/catalogues/layout_check_forms.h"

#include <cmath>
#include <fstream>

#include "main/catalogues/frm_kat_hod_dat.h"
#include "testsupport/temp_dir.h"

namespace catalogues {
namespace {

void writeYear(const std::filesystem::path& file) {
  std::ofstream out(file);
  out << "den;mesic;hodina;teplota;rel_vlhkost;tlak_v_p;rosny_bod;abs_vlhkost;globalni_zareni;difuzni_zareni;"
         "prime_zareni;rychlost_vetru;smer_vetru;tlak_vzduchu;\n";
  for (int h = 0; h < 8760; ++h) {
    const double season = std::sin(2 * M_PI * (h - 2900) / 8760.0);
    const double sun = std::max(0.0, std::sin(2 * M_PI * ((h % 24) - 6) / 24.0)) * (0.6 + 0.4 * season);
    out << h / 24 + 1 << ";1;" << h % 24 << ";" << 8 + 12 * season << ";" << 75 - 15 * season << ";1;0;0;"
        << 850 * sun << ";" << 200 * sun << ";" << 650 * sun << ";" << 3 + 2 * std::cos(h / 50.0) << ";0;1000;\n";
  }
}

struct CatalogueFakes {
  CatalogueFakes() {
    for (const char* name : {"Praha Karlov", "Brno Tuřany", "Ostrava Mošnov"})
      writeYear(dir.path() / (std::string(name) + ".csv"));
    (void)store.save(shell::kAppKey, "Hourly Data Directory", "ProviderPage", "https://www.example.cz/klimaticka-data");
  }
  testsupport::TempDir dir;
  shell::SettingsStore store{dir.path() / "config"};
};

struct CheckedCatalogue : CatalogueFakes, frmKatHodDat {
  explicit CheckedCatalogue(vbf::Runtime& rt) : frmKatHodDat(rt, store, dir.path().string()) {
    cmdPouzit.setEnabled(true);
  }
};

}  // namespace

std::vector<vbf::LayoutCheckEntry> LayoutCheckForms() {
  return {{"Kalorin2023", "frmKatHodDat",
           [](vbf::Runtime& rt) -> std::unique_ptr<vbf::Form> { return std::make_unique<CheckedCatalogue>(rt); }}};
}

}  // namespace catalogues
