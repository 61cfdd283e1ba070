/*
 * Builds a display-only window of 36 monthly values, twelve on each of three tabs. The constructor
 * does all the work: it puts the controls into the tabs' frames, places them, sets their texts and
 * wires the closing. The value fields stay empty for the opener to fill from code. The button
 * unloads the form, and the Unload handler then saves its place if a settings store was given.
 */
#include "main/pages/zonedialogs/frm_info_mes_hodnoty.h"

#include <string>

#include "common/placement/window_placement.h"
#include "common/string_table.h"
#include "main/pages/zonedialogs/form_layouts.h"
#include "platform/forms/form_layout.h"

namespace zonedialogs {

namespace {

constexpr int kJanuaryText = 702;  // the twelve month names follow one another

}  // namespace

frmInfoMesHodnoty::frmInfoMesHodnoty(vbf::Runtime& rt, platform::settings::SettingsStore* positions)
    : vbf::Form(rt, "frmInfoMesHodnoty"), lblNadpis(*this, "lblNadpis"), SSTab1(*this, "SSTab1"),
      Frame3(*this, "Frame3", {0, 1, 2}, &SSTab1), lblPoznamka(*this, "lblPoznamka", {0, 1, 2}, &SSTab1),
      lblMesic(*this, "lblMesic", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35}), lblJednotka(*this, "lblJednotka", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35}),
      txtTe(*this, "txtTe", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35}), cmdZrusit(*this, "cmdZrusit") {
  SSTab1.setTabs(3);
  for (int i = 0; i < 36; ++i) {
    // Index i belongs to tab i / 12 and month i % 12, so 18 is July on the second tab. The layout
    // restarts its rows at 300 in every frame, so each control needs the right one as container.
    vbf::Frame& frame = Frame3[i / 12];
    lblMesic[i].setContainer(&frame);
    lblJednotka[i].setContainer(&frame);
    txtTe[i].setContainer(&frame);
  }
  vbf::applyLayout(*this, kMonthlyAveragesLayout);
  setCaption(common::str(19983));
  lblNadpis.setCaption("Pro jednotlivé měsíce vycházejí následující průměrné hodnoty:");
  for (int t = 0; t < 3; ++t) {
    Frame3[t].setCaption("Měsíční hodnoty návrhové vnitřní teploty:");
    // The first tab's note speaks of sums, the other two of volume-weighted means.
    lblPoznamka[t].setCaption(
        t == 0 ? "Hodnoty se stanovují jako součet spotřeb teplé vody v neobytných podzónách a v obytných podzónách "
                 "s přímým zadáním počtu osob. Pro podzóny s počtem osob odvozeným z obsazenosti se spotřeba teplé vody "
                 "počítá na základě celkového zaokrouhleného počtu osob v zóně."
               : "Hodnoty byly vypočteny váženým průměrem přes objemy dílčích podzón stanovené z vnějších rozměrů.");
  }
  for (int i = 0; i < 36; ++i) {
    lblMesic[i].setCaption(common::str(kJanuaryText + i % 12) + ":");
    lblJednotka[i].setCaption("C");
    // Shown values only: neither typed into nor entered, by the keys or the mouse.
    txtTe[i].setLocked(true);
    txtTe[i].setTabStop(false);
    txtTe[i].setEnabled(false);
  }
  cmdZrusit.setCaption(common::str(690));
  cmdZrusit.setDefault(true);
  cmdZrusit.setCancel(true);
  // Unloading, not hiding, is what raises Unload and so saves the place.
  cmdZrusit.Click += [this] { (void)unload(); };
  // The handler keeps the raw pointer, so the store must outlive the form.
  if (positions != nullptr) {
    Unload += [this, positions] { (void)placement::SaveFormPosition(*positions, *this, "frmInfoMesHodnoty"); };
  }
}

}  // namespace zonedialogs
