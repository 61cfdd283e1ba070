// register_export_evaluation.cpp: indicators, classes and the fulfilment of the decree.
#include "calc/xml/register_export_evaluation.h"

#include "calc/energy/energy_classes.h"
#include "calc/xml/register_export_carriers.h"
#include "calc/xml/register_export_elements.h"

namespace calc {
namespace {

// Uses of the per-use indicators and their class criterion 1..6.
struct UseIndicator {
  const char* element;
  int criterion;
  // Pointers to members, so that one table row reads the same sums from the evaluated and the
  // scale building; element [0] holds the total used here.
  MonthlySum13 Building::*fuel;
  MonthlySum13 Building::*auxiliary;  // nullptr for lighting
};
// WriteUses walks the rows from top to bottom, so their order is the order of the elements in the
// document.
constexpr UseIndicator kUses[] = {
    {"vytapeni", 1, &Building::sum_QfuelH, &Building::sum_QfuelAuxH},
    {"chlazeni", 2, &Building::sum_QfuelC, &Building::sum_QfuelAuxC},
    {"vetrani", 3, &Building::sum_QfuelF, &Building::sum_QfuelAuxF},
    {"uprVlhkosti", 4, &Building::sum_QfuelRH, &Building::sum_QfuelAuxRH},
    {"teplaVoda", 5, &Building::sum_QfuelW, &Building::sum_QfuelAuxW},
    {"osvetleni", 6, &Building::sum_QfuelL, nullptr},
};

// Fuel plus auxiliary energy, added in double and then held as a Single; a row without auxiliary
// energy adds 0.
float UseTotal(const Building& b, const UseIndicator& use) {
  const double aux = use.auxiliary ? static_cast<double>((b.*use.auxiliary)[0]) : 0.0;
  return static_cast<float>(static_cast<double>((b.*use.fuel)[0]) + aux);
}

// The fallback of 1 keeps the divisions by area defined; the values per area are then the totals
// themselves. A NaN area also gives 1.
float Area(const RegisterEvaluationInputs& in) { return in.reference_area > 0.0f ? in.reference_area : 1.0f; }

double PerArea(float value, float area) { return static_cast<double>(value) / area; }

float R0(double x) { return RoundedAsText(x, 0); }
float R2(double x) { return RoundedAsText(x, 2); }

// An indicator with its class and the reference value beside it.
void WriteIndicator(RegisterWriter& penb, const char* name, const std::string& klass, double value, int decimals) {
  RegisterWriter element = penb.Child(name);
  element.Attribute("zatrideni", klass);
  element.SetText(RegisterNumber(value, decimals));
}

void WriteDeliveredAndPrimary(RegisterWriter& penb, const RegisterEvaluationInputs& in, float area) {
  const float delivered = in.evaluated.sum_Qfuel[0];
  // Rounded before the class is chosen, so that the letter agrees with the number written: 12040
  // over 100 m2 is 120.4 and both use 120. A negative total becomes 0.
  const float e = delivered >= 0.0f ? R0(PerArea(delivered, area)) : 0.0f;
  const float scale_delivered = in.scale.sum_Qfuel[0];
  // Without a positive scale total there is nothing to compare with and the class is G, whatever
  // the value.
  const std::string e_class =
      scale_delivered > 0.0f ? ClassLetterRounded(true, e, R0(PerArea(scale_delivered, area))) : "G";
  WriteIndicator(penb, "celkovaDodanaEnergie", e_class, e, 0);
  penb.Fixed("celkovaDodanaEnergieRef", PerArea(in.reference.sum_Qfuel[0], area), 0);

  const float primary = in.evaluated.CelkPrimEnergie;
  // Exported electricity can make this negative: -2500 over 100 m2 would be -25, but 0 is written
  // and classed.
  const float p = primary >= 0.0f ? R0(PerArea(primary, area)) : 0.0f;
  const std::string p_class = in.scale.CelkPrimEnergie > 0.0f
                                  ? ClassLetterRounded2(true, p, R0(PerArea(in.scale.CelkPrimEnergie, area)))
                                  : "G";
  WriteIndicator(penb, "neobnovitelnaPrimarniEnergie", p_class, p, 0);
  penb.Fixed("neobnovitelnaPrimarniEnergieRef", PerArea(in.reference.CelkPrimEnergie, area), 0);
}

void WriteTransmittance(RegisterWriter& penb, const RegisterEvaluationInputs& in) {
  const float uem = in.evaluated.Uem;
  const float scale = in.scale.Uem;
  // Three cases: with both values positive the class compares them at two decimals (0.404 and 0.5
  // as 0.40 and 0.50); with only the scale positive the result is A with 0.00; without a scale it
  // is G with the building's own value.
  if (scale > 0.0f && uem > 0.0f)
    WriteIndicator(penb, "soucinitelProstupuTepla", ClassLetter(R2(uem), R2(scale)), uem, 2);
  else if (scale > 0.0f)
    WriteIndicator(penb, "soucinitelProstupuTepla", "A", 0.0, 2);
  else
    WriteIndicator(penb, "soucinitelProstupuTepla", "G", uem, 2);
  penb.Fixed("soucinitelProstupuTeplaRef", in.reference.Uem > 0.0f ? in.reference.Uem : 0.0f, 2);
}

void WriteUses(RegisterWriter& penb, const RegisterEvaluationInputs& in, float area) {
  for (const UseIndicator& use : kUses) {
    const float total = UseTotal(in.evaluated, use);
    // A use without energy gets no element at all, and the negated test also skips a NaN total.
    // Cooling further needs the cooling flag, even when cooling energy is present.
    if (!(total > 0.0f) || (use.criterion == 2 && !in.cooling_class)) continue;
    const float scale_total = UseTotal(in.scale, use);
    const float y = R0(PerArea(total, area));
    const float z = R0(PerArea(scale_total, area));
    // The scale goes before the evaluated value in both pairs. The totals are passed too because
    // small values per area are judged by them: 449 against 400 over 100 m2 rounds to 4 against 4,
    // yet the totals give D where the rounded values would give C.
    WriteIndicator(penb, use.element, ClassLetterByType(use.criterion, z, y, scale_total, total).value_or(""), y, 0);
  }
}

}  // namespace

std::string RequirementWarningA() {
  return "Změna dokončené budovy vychází při zvoleném hodnocení podle § 6, odst. 2a vyhlášky č. 264/2020 Sb. jako "
         "nevyhovující.\r\n\r\nPři hodnocení podle § 6, odst. 2b by budova požadavky vyhlášky nicméně splnila."
         "\r\n\r\nDoporučujeme proto změnit způsob vyhodnocení.";
}

std::string RequirementWarningB() {
  return "Změna dokončené budovy vychází při zvoleném hodnocení podle § 6, odst. 2b vyhlášky č. 264/2020 Sb. jako "
         "nevyhovující.\r\n\r\nPři hodnocení podle § 6, odst. 2a by budova požadavky vyhlášky nicméně splnila."
         "\r\n\r\nDoporučujeme proto změnit způsob vyhodnocení.";
}

std::optional<std::string> DecreeFulfilment(const RegisterEvaluationInputs& in) {
  const float area = Area(in);
  // All three tests compare values rounded as they are written, so a difference lost in rounding
  // does not fail the building, and equal values pass: 100.4 against 100.0 per m2 is 100 against
  // 100.
  const bool u_worse = R2(in.evaluated.Uem) > R2(in.reference.Uem);
  const bool delivered_worse =
      R0(PerArea(in.evaluated.sum_Qfuel[0], area)) > R0(PerArea(in.reference.sum_Qfuel[0], area));
  const bool primary_worse =
      R0(PerArea(in.evaluated.CelkPrimEnergie, area)) > R0(PerArea(in.reference.CelkPrimEnergie, area));
  // The callback is optional; without it the answer is the same and no warning is shown.
  const auto warn = [&](std::string text) {
    if (in.warning) in.warning(text);
  };
  switch (in.requirement) {
    case 0: return (u_worse || delivered_worse || primary_worse) ? "Ne" : "Ano";
    case 1:
      if (!(u_worse || primary_worse)) return "Ano";
      // Reached only after a failure, so with the transmittance in order the primary energy alone
      // is to blame. Delivered 90 against 100 with primary 120 against 100 gives "Ne" and warning
      // A.
      if (!u_worse && !delivered_worse) warn(RequirementWarningA());
      return "Ne";
    case 2:
      if (!(u_worse || delivered_worse)) return "Ano";
      // The mirror case: delivered energy alone failed and the primary energy would have passed.
      if (!u_worse && !primary_worse) warn(RequirementWarningB());
      return "Ne";
    // Without a callback the changed elements count as fulfilled.
    case 3: return (!in.changed_elements_fulfil || in.changed_elements_fulfil()) ? "Ano" : "Ne";
    case 4: return "Nehodnotí se";
    default: return std::nullopt;
  }
}

// Elements are appended in the order of the calls below, so moving a call changes the document's
// order.
bool WriteRegisterEvaluation(platform::xml::Node penb_node, const RegisterEvaluationInputs& in) {
  RegisterWriter penb(penb_node);
  const float area = Area(in);
  WriteDeliveredAndPrimary(penb, in, area);
  WriteTransmittance(penb, in);
  WriteUses(penb, in, area);
  penb.Fixed("mernaPotrebaTeplaVyt", PerArea(in.evaluated.sum_Qh[0], area), 1);
  penb.Fixed("mernaPotrebaTeplaVytRef", PerArea(in.reference.sum_Qh[0], area), 1);
  // The carrier shares get the bare node and not this writer, so their failures do not reach
  // penb.ok() and the result is combined at the end.
  const bool shares_ok = WriteRegisterCarrierShares(penb_node, in.evaluated, in.cogeneration);
  // Evaluated once and kept, since each call may show a warning; an unknown requirement leaves the
  // element out.
  if (const auto fulfilment = DecreeFulfilment(in)) penb.Text("splneniVyhlasky", *fulfilment);
  return penb.ok() && shares_ok;
}

}  // namespace calc
