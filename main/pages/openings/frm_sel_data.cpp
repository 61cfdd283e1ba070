/*
 * Sets up the whole dialog in its constructor: the controls take their places from kSelDataLayout,
 * then their texts, and the list its six ranges. OK just hides the form, and the answer is read
 * from the list position through versionRange().
 */
#include "main/pages/openings/frm_sel_data.h"

#include "common/placement/window_placement.h"
#include "common/program_folder.h"
#include "common/string_table.h"
#include "main/pages/openings/form_layouts.h"
#include "platform/forms/form_layout.h"
#include "platform/forms/runtime.h"
#include "platform/host/host.h"

namespace pages::openings {

frmSelData::frmSelData(vbf::Runtime& rt)
    : vbf::Form(rt, "frmSelData"), Panel3D1(*this, "Panel3D1"), Label1(*this, "Label1", {0}, &Panel3D1),
      Image1(*this, "Image1", &Panel3D1), Combo1(*this, "Combo1", &Panel3D1), Shape5(*this, "Shape5", &Panel3D1),
      Shape1(*this, "Shape1", &Panel3D1), cmdOK(*this, "cmdOK") {
  vbf::applyLayout(*this, kSelDataLayout);
  Image1.setPicture(common::ToolbarPicturePath("NOTICE.bmp"));
  for (vbf::Shape* frame : {&Shape5, &Shape1}) frame->borderColor = vbf::Color{0x808080};
  setCaption("Výběr verze dat");
  Label1[0].setCaption(
      "Nelze jednoznačně identifikovat verzi vstupních dat popisujících výplně otvorů. Zvolte prosím, o jakou verzi "
      "dat se jedná:");
  cmdOK.setCaption(common::str(387));
  cmdOK.setDefault(true);
  Combo1.setStyle(vbf::ComboStyle::DropDownList);
  Combo1.clear();
  // The order carries the meaning, since versionRange() returns the bare list position: the 2008
  // entry, third here, gives 2. An entry put in between would shift the numbers of those after it.
  for (const char* range : {"data z Kalorin verze 2002 a starší", "data z Kalorin verze 2003 až 2007",
                            "data z Kalorin verze 2008", "data z Kalorin verze 2009", "data z Kalorin verze 2013 a 2014",
                            "data z Kalorin verze 2015 a novější"})
    Combo1.addItem(range);
  Combo1.setListIndex(3);
  // Replaces the 339 twips of the layout table with a height worked out from the screen's dpi.
  Load += [this] { Shape5.setHeight(placement::FrameShapeHeight(runtime().host().screen().dpi)); };
  cmdOK.Click += [this] { hide(); };
}

}  // namespace pages::openings
