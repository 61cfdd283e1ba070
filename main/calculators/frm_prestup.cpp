/*
 * Runs the dialog for the surface resistance of one side of a construction. The marked side
 * decides which inputs are open: showSide() offers the heat flow direction for the internal side
 * and the wind speed for the external one, while temperature and emissivity serve both. Nothing is
 * computed until cmdOK is clicked; compute() then fills result_, which stays empty until that
 * moment and is emptied by cmdZrusit.
 */
#include "main/calculators/frm_prestup.h"

#include "common/number_text.h"
#include "common/string_table.h"
#include "main/calculators/calculator_fields.h"
#include "main/calculators/form_layouts.h"
#include "main/calculators/surface_resistance.h"
#include "main/ui/number_pattern.h"
#include "platform/forms/form_layout.h"
#include "platform/forms/runtime.h"

namespace calculators {

frmPrestup::frmPrestup(vbf::Runtime& rt, char separator)
    : vbf::Form(rt, "frmPrestup"), Frame1(*this, "Frame1"), Frame3D2(*this, "Frame3D2", {1}),
      optTyp(*this, "optTyp", {0, 1}, &Frame1), optPoloha(*this, "optPoloha", {0, 1, 2}, &Frame3D2[1]),
      txtNumber(*this, "txtNumber", {0, 1, 2}), Label2(*this, "Label2", {0, 1, 2, 3, 4, 5}), Label1(*this, "Label1"),
      Label3(*this, "Label3"), cmdOK(*this, "cmdOK"), cmdZrusit(*this, "cmdZrusit"), separator_(separator) {
  using common::str;
  vbf::applyLayout(*this, kSurfaceResistanceLayout);
  setCaption(str(15965));
  Frame1.setCaption(str(15966));
  optTyp[0].setCaption(str(15967));
  optTyp[1].setCaption(str(15968));
  Frame3D2[1].setCaption(str(16965));
  for (int i = 0; i < 3; ++i) optPoloha[i].setCaption(str(420 + i));
  const std::pair<int, std::string> labels[] = {{0, "m/s"},       {1, str(15969)}, {2, str(15970)},
                                                {3, "C"},         {4, str(15971)}, {5, str(17596)}};
  for (const auto& [i, caption] : labels) Label2[i].setCaption(caption);
  Label1.setCaption(str(15973));
  Label3.setCaption(str(15972));
  cmdOK.setCaption(str(387));
  cmdZrusit.setCaption(str(25));
  cmdZrusit.setCancel(true);
  // Both groups start with a mark, so compute() finds a side and a flow direction even if the user
  // touches neither.
  optTyp[0].setValue(true);
  optPoloha[0].setValue(true);
  txtNumber[1].setText(pages::PatternText(0.9, 2, 2, separator_));
  txtNumber[2].setText(pages::PatternText(4, 2, 2, separator_));
  // The Click handlers are wired only on the next line, so the marks set above need this direct
  // call.
  showSide();
  for (int i = 0; i < 2; ++i) optTyp[i].Click += [this] { showSide(); };
  txtNumber.wire([this, &rt](vbf::TextBox& box) {
    NumberFieldRules rules;
    rules.leave = [this](float v) { return pages::PatternText(v, 2, 2, separator_); };
    WireNumberField(rt.host(), box, separator_, std::move(rules));
  });
  cmdOK.Click += [this] {
    // Comes before hide(), so that the result is ready once the caller goes on.
    compute();
    hide();
  };
  cmdZrusit.Click += [this] {
    // Drops a value left by an earlier OK on the same form.
    result_.reset();
    hide();
  };
}

// Any side other than 0 counts as external. The temperature is written with two decimals and
// compute() reads it back from the field, so 20.456 enters as 20.46.
void frmPrestup::Preset(int side, float temperature) {
  optTyp[side == 0 ? 0 : 1].setValue(true);
  showSide();
  txtNumber[0].setText(pages::PatternText(temperature, 2, 2, separator_));
}

void frmPrestup::showSide() {
  const bool internal = optTyp[0].value();
  // The casts give the list one element type; a text box pointer and label pointers would not
  // deduce one.
  for (vbf::Control* c : {static_cast<vbf::Control*>(&txtNumber[2]), static_cast<vbf::Control*>(&Label2[0]),
                          static_cast<vbf::Control*>(&Label2[1])})
    c->setEnabled(!internal);
  Frame3D2[1].setEnabled(internal);
  for (int i = 0; i < 3; ++i) optPoloha[i].setEnabled(internal);
}

void frmPrestup::compute() {
  const auto number = [this](int i) { return common::TextToNumber(txtNumber[i].text(), separator_); };
  if (optTyp[0].value()) {
    HeatFlow flow = HeatFlow::None;
    // The button index is used directly as the HeatFlow value, so the buttons and the enumerators
    // must keep the same order. Without a marked button the flow stays None.
    for (int i = 0; i < 3; ++i)
      if (optPoloha[i].value()) flow = static_cast<HeatFlow>(i);
    result_ = InternalSurfaceResistance(number(0), number(1), flow);
  } else {
    result_ = ExternalSurfaceResistance(number(0), number(1), number(2));
  }
}

}  // namespace calculators
