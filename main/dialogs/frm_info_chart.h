// frm_info_chart.h: frmInfoChart, the progress window shown while the supplementary protocols and
// their charts are written: a heading, the item being written, two progress bars and a Storno button
// that stays disabled. Its hidden picture box pctOutput is the drawing surface of the chart writers.
#pragma once

#include "platform/forms/bars.h"
#include "platform/forms/buttons.h"
#include "platform/forms/form.h"
#include "platform/forms/picture_box.h"
#include "platform/forms/static_controls.h"

namespace dialogs {

class frmInfoChart : public vbf::Form {
 public:
  explicit frmInfoChart(vbf::Runtime& rt);

  vbf::Label Label1, Label2;
  vbf::ProgressBar ProgressBar1, ProgressBar2;
  vbf::CommandButton cmdStorno;
  vbf::PictureBox pctOutput;
};

}  // namespace dialogs
