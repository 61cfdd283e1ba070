// layout_check_forms.cpp: the photovoltaic page over a zone with two systems, under the decimal comma.
#include "main/pages/pv/layout_check_forms.h"

#include <cmath>
#include <algorithm>
#include <fstream>

#include "main/pages/pv/frm_calc_fv.h"
#include "main/pages/pv/pv_page_fixture.h"
#include "main/pages/pv/pv_page_registration.h"

namespace pages {
namespace {

struct CheckedPage : pv::PvTaskFixture, frmFilebox17 {
  explicit CheckedPage(vbf::Runtime& rt) : frmFilebox17(rt, pageServices, Context(*this)) {}
  static PvPageContext Context(PvTaskFixture& f) {
    f.zone.setTxtFN(f.pvFile());
    PvPageContext c;
    c.taskBase = f.base();
    c.zonePage = &f.zone;
    c.task = ReadSolarPageTaskValues(f.base());
    return c;
  }
};

// A year of fair weather in the program folder's climate file: the sun's beam and diffuse light rise
// and fall with the day and the season.
void WriteFairYear(const std::filesystem::path& file) {
  constexpr int kMonthDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  std::ofstream out(file, std::ios::binary);
  out << "den;mesic;hodina;teplota;a;b;c;d;e;difuzni_zareni;prime_zareni;rychlost_vetru\r\n";
  int day_of_year = 0;
  for (int month = 1; month <= 12; ++month)
    for (int day = 1; day <= kMonthDays[month - 1]; ++day, ++day_of_year) {
      const double season = 0.55 + 0.45 * std::sin(2 * 3.14159265 * (day_of_year - 80) / 365);
      const double cloud = 0.6 + 0.4 * std::sin(day_of_year * 1.7);
      for (int hour = 1; hour <= 24; ++hour) {
        const double sun = std::max(0.0, std::sin(3.14159265 * (hour - 0.5 - 6) / 12)) * season;
        out << day << ";" << month << ";" << hour << ";" << 5 + 15 * season << ";0;0;0;0;0;" << 120 * sun << ";"
            << 650 * sun * cloud << ";2\r\n";
      }
    }
}

}  // namespace

std::vector<vbf::LayoutCheckEntry> PvPageLayoutCheckForms() {
  return {{"Kalorin2023", "frmFilebox17", [](vbf::Runtime& rt) -> std::unique_ptr<vbf::Form> {
             auto page = std::make_unique<CheckedPage>(rt);
             page->load();
             return page;
           }},
          {"Kalorin2023", "frmFilebox17-run", [](vbf::Runtime& rt) -> std::unique_ptr<vbf::Form> {
             auto page = std::make_unique<CheckedPage>(rt);
             page->state.options.CheckFormsOnClose = false;
             WriteFairYear(std::filesystem::path(page->state.programFolder) / "GenClimData_Czechia.csv");
             page->load();
             (void)page->ClosePage();  // the closing's run, charted
             return page;
           }},
          {"Kalorin2023", "frmCalcFV", [](vbf::Runtime& rt) -> std::unique_ptr<vbf::Form> {
             auto calc = std::make_unique<frmCalcFV>(rt, ',');
             calc->load();
             return calc;
           }}};
}

}  // namespace pages
