/*
 * Prepares a progress window with two bars, a Storno button and a picture box: the layout is
 * applied on construction, texts and colours on Load.
 */
#include "main/dialogs/frm_info_chart.h"

#include "common/string_table.h"
#include "main/dialogs/form_layouts.h"
#include "platform/forms/control_helpers.h"
#include "platform/forms/runtime.h"

namespace dialogs {

frmInfoChart::frmInfoChart(vbf::Runtime& rt)
    : vbf::Form(rt, "frmInfoChart"),
      Label1(*this, "Label1"), Label2(*this, "Label2"), ProgressBar1(*this, "ProgressBar1"),
      ProgressBar2(*this, "ProgressBar2"), cmdStorno(*this, "cmdStorno"), pctOutput(*this, "pctOutput") {
  vbf::applyLayout(*this, kInfoChartLayout);
  Load += [this] {
    setCaption("Kalorin 2023 OXA : doplňkové protokoly a grafy");
    Label1.setCaption(common::str(19855));
    Label2.setCaption("Tisk doplňkových protokolů");
    cmdStorno.setCaption("Storno");
    // Storno starts out greyed, and no click handler is attached to it here.
    cmdStorno.setEnabled(false);
    vbf::SetFlatBorder(cmdStorno);
    // The colour bytes run blue, green, red from the high end: 0xD9B38C below is blue 217, green
    // 179, red 140.
    ProgressBar1.barColor = vbf::Color{0x800000};  // RGB(0, 0, 128)
    ProgressBar1.setBackColor(vbf::Color{0xFFFFFF});
    ProgressBar2.barColor = vbf::Color{0xD9B38C};  // RGB(140, 179, 217)
    ProgressBar2.setBackColor(vbf::Color{0xFFFFFF});
    pctOutput.setBackColor(vbf::Color{0xFFFFFF});
    pctOutput.setVisible(false);
  };
}

}  // namespace dialogs
