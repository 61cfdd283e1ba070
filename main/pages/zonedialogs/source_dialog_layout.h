// source_dialog_layout.h: the places of the choice skeleton and of the system sources' settings (twips),
// which every dialog joins with the places of its own parameter display (a system source dialog: rows
// between 750 and 6900 of Frame1).
#pragma once

#include <array>
#include <cstddef>

#include "platform/forms/form_layout.h"

namespace zonedialogs {

using P = vbf::ControlPlacement;

// The share frame holds three rows 450 apart from 420 down and the pie beside them; the frames of the
// other share modes stand in its place at its size.
inline constexpr int kShareFrameHeight = 1740;
inline constexpr int kSourceDialogWidth = 11460, kSourceDialogHeight = 11490;

// The main frame `frameHeight` high with the choice on its first line (its caption `labelWidth` wide), the
// commands and the hidden hand-over at `buttonsTop`.
constexpr std::array<P, 11> ChoicePlaces(int frameHeight, int labelWidth, int buttonsTop) {
  const int x = 300 + labelWidth;
  return {P{"Frame1", -1, 120, 60, 11100, frameHeight},
          P{"Label2", 2, 240, 330, labelWidth, 255}, P{"cmbZdroj", -1, x, 300, 6600, 315}, P{"Shape5", 0, x - 30, 270, 6660, 339},
          P{"Toolbar1", -1, x + 6780, 270, 600, 390},
          P{"cmdOK", -1, 7140, buttonsTop, 2400, 375}, P{"cmdStorno", -1, 9660, buttonsTop, 1440, 375},
          P{"chkPouzit", -1, 120, buttonsTop, 255, 255}, P{"lblPZT", -1, 480, buttonsTop, 255, 255},
          P{"lblVNK", -1, 840, buttonsTop, 255, 255}, P{"lblZadZdroj", -1, 1200, buttonsTop, 255, 255}};
}

inline constexpr std::array kSourceSettingsPlaces{
    // The zone's own settings.
    P{"Label3", 0, 240, 7050, 2520, 255}, P{"cmbUmisteni", -1, 2820, 7020, 2160, 315}, P{"Shape5", 1, 2790, 6990, 2220, 339},
    P{"Label3", 2, 240, 7440, 5160, 255}, P{"txtNumb", 5, 5520, 7410, 900, 285}, P{"Label1", 21, 6480, 7440, 300, 255},
    P{"chkMenenyZdroj", -1, 240, 7770, 6000, 255},
    P{"Label3", 4, 240, 8160, 2520, 255}, P{"cmbPodil", -1, 2820, 8130, 8100, 315}, P{"Shape5", 2, 2790, 8100, 8160, 339},
    // Shares: percentages with the pie, or main and supplementary sources.
    P{"Frame2", -1, 240, 8520, 4920, kShareFrameHeight},
    P{"Label10", 0, 120, 450, 1620, 255}, P{"txtNumb", 0, 1785, 420, 730, 300}, P{"Label20", 0, 2580, 450, 240, 255},
    P{"Shape3", 0, 2880, 420, 105, 300},
    P{"Label10", 1, 120, 900, 1620, 255}, P{"txtNumb", 1, 1785, 870, 730, 300}, P{"Label20", 1, 2580, 900, 240, 255},
    P{"Shape3", 1, 2880, 870, 105, 300},
    P{"Label10", 2, 120, 1350, 1620, 255}, P{"txtNumb", 2, 1785, 1320, 730, 300}, P{"Label20", 2, 2580, 1350, 240, 255},
    P{"Shape3", 2, 2880, 1320, 105, 300},
    P{"Picture1", -1, 3525, 420, 1200, 1200},
    P{"Frame3", -1, 240, 8520, 6000, kShareFrameHeight},
    P{"Label50", 0, 120, 300, 1800, 255}, P{"Label70", 0, 2040, 300, 3840, 255},
    P{"Label50", 1, 120, 690, 1800, 255}, P{"Label70", 1, 2040, 690, 3840, 255},
    P{"Label50", 2, 120, 1080, 1800, 255}, P{"Label70", 2, 2040, 1080, 3840, 255},
};

template <std::size_t A, std::size_t B>
constexpr std::array<P, A + B> JoinPlaces(const std::array<P, A>& a, const std::array<P, B>& b) {
  std::array<P, A + B> all{};
  for (std::size_t i = 0; i < A; ++i) all[i] = a[i];
  for (std::size_t i = 0; i < B; ++i) all[A + i] = b[i];
  return all;
}

// The skeleton of a system source dialog.
inline constexpr auto kSourceSkeletonPlaces = JoinPlaces(ChoicePlaces(10380, 1560, 10560), kSourceSettingsPlaces);

}  // namespace zonedialogs
