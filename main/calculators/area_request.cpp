/*
 * Runs the calculator as a local object for a single question, so each call starts with a fresh
 * window and keeps no state.
 */
#include "main/calculators/area_request.h"

#include "main/calculators/frm_plocha.h"

namespace calculators {

std::optional<std::string> AskArea(vbf::Runtime& rt, char separator, const placement::Placement& where) {
  frmPlocha calculator(rt, separator);
  placement::PlaceForm(calculator, where);
  calculator.show(true);
  auto area = calculator.result();
  // The window may already be unloaded when show returns, hence the test.
  if (calculator.loaded()) (void)calculator.unload();
  return area;
}

}  // namespace calculators
