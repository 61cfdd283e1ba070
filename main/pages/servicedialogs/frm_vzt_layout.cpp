// frm_vzt_layout.cpp: the designed geometry of frmVZT (twips): the unit's choice and read-only
// parameters with the weighting-factor chart, the changed-system switch, then the supply-air and the
// extract-air shares side by side with their flows and pies.
#include "main/pages/servicedialogs/form_layouts.h"
#include "main/pages/zonedialogs/source_dialog_layout.h"

namespace servicedialogs {
namespace {

using zonedialogs::P;

constexpr std::array<P, 2> FactorColumn(int i) {
  const int x = 2880 + 660 * i;
  return {P{"Label4", i, x, 3390, 600, 255}, P{"txtNumber", 23 + i, x, 3660, 600, 285}};
}

constexpr auto kFactors = [] {
  std::array<P, 16> p{};
  for (int i = 0; i < 8; ++i) {
    const auto c = FactorColumn(i);
    p[static_cast<std::size_t>(2 * i)] = c[0];
    p[static_cast<std::size_t>(2 * i + 1)] = c[1];
  }
  return p;
}();

// One share row of an air: caption, share, "%", swatch and flow.
constexpr std::array<P, 5> ShareRow(int i, int y) {
  return {P{"Label10", i, 120, y + 30, 1680, 255}, P{"txtNumb", i, 1860, y, 780, 300}, P{"Label20", i, 2680, y + 30, 240, 255},
          P{"Shape3", i, 2960, y, 105, 300}, P{"Label30", i, 3120, y + 30, 1320, 255}};
}

constexpr auto kShares = [] {
  std::array<P, 34> p{};
  std::size_t n = 0;
  p[n++] = P{"Frame2", -1, 240, 6120, 5340, 1500};
  p[n++] = P{"Frame2", 1, 5700, 6120, 5340, 1500};
  for (int k = 0; k < 3; ++k)
    for (int g = 0; g < 2; ++g)
      for (const P& c : ShareRow(3 * g + k, 300 + 390 * k)) p[n++] = c;
  p[n++] = P{"Picture1", -1, 4500, 300, 720, 720};
  p[n++] = P{"Picture1", 1, 4500, 300, 720, 720};
  return p;
}();

constexpr std::array kDisplay{
    P{"Label1", 0, 240, 780, 2520, 255}, P{"cmbTypNucVetr", -1, 2820, 750, 8160, 315},
    P{"Label1", 1, 240, 1170, 4200, 255}, P{"txtNumber", 20, 4500, 1140, 900, 285}, P{"Label1", 2, 5460, 1170, 300, 255},
    P{"Label1", 3, 6300, 1170, 1680, 255}, P{"chkBypass", -1, 8040, 1170, 255, 255},
    P{"Label1", 4, 240, 1530, 4200, 255}, P{"txtNumber", 21, 4500, 1500, 900, 285}, P{"Label1", 5, 5460, 1530, 720, 255},
    P{"Label1", 6, 240, 1920, 4200, 255}, P{"cmbZadaniVahCinitele", -1, 4500, 1890, 1800, 315},
    P{"Label1", 7, 6420, 1860, 3195, 420}, P{"txtNumber", 22, 9960, 1890, 900, 285},
    P{"Label1", 8, 240, 2730, 4200, 255}, P{"cmbTypSystemuVent", -1, 4500, 2700, 6480, 315},
    P{"Label1", 9, 240, 3420, 2640, 255}, P{"Label1", 10, 240, 3690, 2640, 255},
    P{"Picture1", 2, 8160, 3000, 1800, 900}, P{"Label1", 12, 10020, 3000, 960, 255}, P{"Label1", 13, 8160, 3960, 1800, 255},
    P{"Label1", 11, 240, 4350, 2520, 255}, P{"cmbEnergonositel", -1, 2820, 4320, 8160, 315},
    P{"lblEN", -1, 240, 4710, 3120, 255}, P{"txtNazevEN", -1, 3420, 4680, 5880, 285},
    P{"lblFNPE", -1, 240, 5070, 5280, 255}, P{"txtFNPE", -1, 5520, 5040, 900, 285}, P{"lblkW", 0, 6480, 5070, 900, 255},
    P{"lblCO2", -1, 240, 5430, 5280, 255}, P{"txtCO2", -1, 5520, 5400, 900, 285}, P{"lblkg", 0, 6480, 5430, 900, 255},
    P{"chkMeneneZarizeni", -1, 240, 5790, 8400, 255},
    P{"lblTokIN", -1, 1560, 8160, 255, 255}, P{"lblTokOUT", -1, 1920, 8160, 255, 255},
};

constexpr auto kPlaces = zonedialogs::JoinPlaces(
    zonedialogs::JoinPlaces(zonedialogs::JoinPlaces(zonedialogs::ChoicePlaces(7800, 1560, 7980), kDisplay), kFactors), kShares);

}  // namespace

const vbf::FormLayout kVentilationUnitDialogLayout{"frmVZT", 11460, 8880, kPlaces};

}  // namespace servicedialogs
