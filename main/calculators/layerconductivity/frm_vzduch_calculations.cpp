// frm_vzduch_calculations.cpp: each tab's computation read from its fields, written to the result
// fields, and its course of the calculation shown on request. The numbers themselves come from
// layer_conductivity.h; a refused input leaves "-100".
#include <functional>
#include <string>

#include "common/string_table.h"
#include "main/calculators/layerconductivity/frm_info_x.h"
#include "main/calculators/layerconductivity/frm_vzduch.h"
#include "main/calculators/layerconductivity/layer_conductivity.h"
#include "platform/forms/runtime.h"
#include "platform/host/host.h"

namespace layerconductivity {
namespace {

// In txtLambda this text means that there is no conductivity at all. In txtCVysl and txtRoVysl it
// only says that this one value is missing, while the conductivity beside it still holds.
constexpr std::string_view kNoResult = "-100";
constexpr std::string_view kBreak = "\r\n";

// The options are tested in index order, 0 up, 1 horizontal, 2 down, so the order of the buttons
// in optPoloha is part of the contract. With none chosen the result is HeatFlow::None, which goes
// on to the calculation as it is.
HeatFlow Direction(const vbf::ControlArray<vbf::OptionButton>& options) {
  if (options[0].value()) return HeatFlow::Up;
  if (options[1].value()) return HeatFlow::Horizontal;
  if (options[2].value()) return HeatFlow::Down;
  return HeatFlow::None;
}

// Returns a std::string, not a view, so that the callers can join further pieces to it with +.
// kBreak is wrapped in std::string for the same reason.
std::string Line(std::string_view text) { return "   " + std::string(text); }

}  // namespace

void frmVzduch::showCourse(const std::string& text) { ShowCourse(runtime(), state_, text); }

// Touches only txtLambda. txtCVysl and txtRoVysl keep the texts of an earlier computation, so they
// may be read only after txtLambda has been found to differ from "-100".
void frmVzduch::refuse() { txtLambda.setText(kNoResult); }

// With with_h false the two transfer coefficients are left out of the text, so the common method,
// which has none to show, passes zeros for them.
void frmVzduch::airCourse(float ha, float hr, float R, float lambda, bool with_h) {
  std::string text(kBreak);
  if (with_h) {
    text += Line("Souč.přestupu prouděním ha: ") + fmt(ha, "fixed") + " W/m2K" + std::string(kBreak);
    text += Line("Souč.přestupu sáláním hr: ") + fmt(hr, "fixed") + " W/m2K" + std::string(kBreak) + std::string(kBreak);
  }
  text += Line("Tepelný odpor R: ") + fmt(R, "fixed") + " m2K/W" + std::string(kBreak) + std::string(kBreak);
  text += Line("Tepelná vodivost Lambda: ") + fmt(lambda, "##0.000") + " W/mK";
  showCourse(text);
}

void frmVzduch::CalcAirLayerCommon(bool course) {
  const HeatFlow flow = Direction(optPoloha);
  const AirLayerResult r = AirLayerCommon(flow, optTyp[1].value(), num(txtNumber[0]));
  // A result that is neither refused nor computed leaves the text in txtLambda as it was. The
  // pattern with the trailing # adds a fourth decimal when there is one: 0.1234 appears as 0.1234,
  // but as 0.123 for downward flow.
  if (r.refused) refuse();
  else if (r.computed) txtLambda.setText(fmt(r.lambda, flow == HeatFlow::Down ? "###0.000" : "###0.000#"));
  if (course) airCourse(0, 0, r.R, r.lambda, false);
}

void frmVzduch::CalcAirLayerDetailed(bool course) {
  // The fields are filled by position, so their order must follow the declaration of CavityInputs.
  // The eighth one, which the small cavity takes from txtNumber[7], is not given here and keeps
  // its default.
  CavityInputs in{Direction(optPoloha), optTyp[1].value(), num(txtNumber[0]), num(txtNumber[1]),
                  num(txtNumber[2]),    num(txtNumber[3]), num(txtNumber[12])};
  const AirLayerResult r = AirLayerDetailed(in);
  if (r.refused) refuse();
  else txtLambda.setText(fmt(r.lambda, "###0.000"));
  if (course) airCourse(r.ha, r.hr, r.R, r.lambda, true);
}

void frmVzduch::CalcSmallAirCavity(bool course) {
  // Shares optPoloha and optTyp and the box txtNumber[0] with the detailed method; the other
  // values come from this method's own boxes.
  CavityInputs in{Direction(optPoloha), optTyp[1].value(), num(txtNumber[0]), num(txtNumber[4]),
                  num(txtNumber[5]),    num(txtNumber[6]), num(txtNumber[13]), num(txtNumber[7])};
  const AirLayerResult r = SmallAirCavity(in);
  if (r.refused) refuse();
  else txtLambda.setText(fmt(r.lambda, "###0.000"));
  if (course) airCourse(r.ha, r.hr, r.R, r.lambda, true);
}

namespace {

// The formatter comes in as a callable because frmVzduch::fmt is private and this is a free
// function. with_p adds the line for p, which only the metal profile tab asks for.
std::string LayerCourse(const frmVzduch& w, const LayerResult& r, bool with_p,
                        const std::function<std::string(double, std::string_view)>& fmt) {
  (void)w;
  const std::string br(kBreak);
  std::string text = br;
  text += Line("Horní mez odporu při prostupu: ") + fmt(r.upper, "fixed") + " m2K/W" + br;
  text += Line("Dolní mez odporu při prostupu: ") + fmt(r.lower, "fixed") + " m2K/W" + br;
  if (with_p) text += Line("Parametr p: ") + fmt(r.p, "fixed") + br;
  text += Line("Odpor při prostupu R,T: ") + fmt(r.RT, "fixed") + " m2K/W" + br + br;
  text += Line("Tepelný odpor R: ") + fmt(r.R, "fixed") + " m2K/W" + br + br;
  text += Line("Tepelná vodivost Lambda: ") + fmt(r.lambda, "###0.000") + " W/mK";
  return text;
}

}  // namespace

void frmVzduch::CalcInhomogeneousLayer(bool course) {
  TwoMaterialLayer in{num(txtD[0]), num(txtD[1]), num(txtD[2]), {num(txtLa[0]), num(txtC[0]), num(txtRo[0])},
                      {num(txtLa[1]), num(txtC[1]), num(txtRo[1])}, chkVlivRoC[0].value() == 1};
  const LayerResult r = InhomogeneousLayer(in);
  // Leaves before any result field is written and before the course, so a refused input opens no
  // course window.
  if (r.refused) return refuse();
  txtLambda.setText(fmt(r.lambda, "###0.000"));
  // c and rho are optional in the result: an empty one is written as "-100" and does not make the
  // conductivity invalid.
  txtCVysl.setText(r.c ? fmt(*r.c, "####0.0") : std::string(kNoResult));
  txtRoVysl.setText(r.rho ? fmt(*r.rho, "####0.0") : std::string(kNoResult));
  if (course) showCourse(LayerCourse(*this, r, false, [this](double v, std::string_view p) { return fmt(v, p); }));
}

void frmVzduch::CalcMetalProfileLayer(bool course) {
  // Only list index 0 means CW; any other index, including no selection, is computed as CD.
  MetalProfileLayer in{cmbTypCW.listIndex() == 0 ? Profile::CW : Profile::CD,
                       chkVzduch.value() == 1,
                       num(txtD[3]), num(txtD[4]), num(txtD[5]), num(txtD[6]),
                       {num(txtLa[2]), num(txtC[2]), num(txtRo[2])},
                       {num(txtLa[3]), num(txtC[3]), num(txtRo[3])},
                       chkVlivRoC[1].value() == 1};
  const LayerResult r = MetalProfileLayerLambda(in);
  if (r.refused) return refuse();
  txtLambda.setText(fmt(r.lambda, "###0.000"));
  txtCVysl.setText(r.c ? fmt(*r.c, "####0.0") : std::string(kNoResult));
  txtRoVysl.setText(r.rho ? fmt(*r.rho, "####0.0") : std::string(kNoResult));
  if (course) showCourse(LayerCourse(*this, r, true, [this](double v, std::string_view p) { return fmt(v, p); }));
}

// The factor is the user's to choose, but a conductivity that is not above 0 (no base material
// given, or a factor of -1 or less) is no layer: it is refused like the other tabs' missing
// conductivities instead of being handed back as 0,000.
void frmVzduch::CalcApproximateLambda() {
  const float lambda = ApproximateLambda(num(txtNumber[8]), num(txtNumber[9]));
  // Written as a negated comparison so that a NaN is refused too; lambda <= 0 would let it
  // through.
  if (!(lambda > 0)) return refuse();
  txtLambda.setText(fmt(lambda, "###0.000"));
}

void frmVzduch::CalcDoubleSkinAnchors(bool course) {
  // Index 2 is the thermal break and 1 is steel; everything else, including no selection, counts
  // as aluminium.
  const Anchor anchor = Combo1.listIndex() == 2   ? Anchor::ThermalBreak
                        : Combo1.listIndex() == 1 ? Anchor::Steel
                                                  : Anchor::Aluminium;
  // The txtLa indexes do not rise steadily (6, 10, 7, 11, 8, 13, 9, 12), because the order follows
  // the fields of AnchorLayer and not the numbering of the boxes.
  AnchorLayer in{anchor,         num(txtLa[6]),  num(txtLa[10]), num(txtLa[7]), num(txtLa[11]),
                 num(txtLa[8]),  num(txtLa[13]), num(txtLa[9]),  num(txtLa[12])};
  // Must come before the call below, which reads the structure; the other two anchor types keep
  // the safety value already in it.
  if (anchor == Anchor::ThermalBreak) in.safety = 0;
  const AnchorResult r = DoubleSkinAnchors(in);
  if (r.refused) return refuse();
  // Only a warning: after the message the conductivity is still written and handed back. Refused
  // input has already left above, so it never brings up this message.
  if (r.out_of_range) {
    runtime().host().beep();
    message("Některé údaje (tepelný odpor stěny, tepelný odpor podložky nebo tloušťka tepelné izolace) jsou mimo "
            "přípustné meze pro tento pomocný výpočet. Výsledky mohou být proto zkreslené.",
            vbf::MsgIcon::Critical, common::str(28));
  }
  txtLambda.setText(fmt(r.lambda, "###0.000"));
  if (!course) return;
  const std::string br(kBreak);
  // A small point transmittance gets a fourth decimal, since 0.0004 would otherwise be shown as
  // 0.000; 0.0123 stays at 0.012.
  showCourse(br + Line("Výsledky výpočtu") + br + br + Line("Bodový činitel prostupu tepla: ") +
             fmt(r.chi, r.chi < 0.001f ? "0.0000" : "0.000") + " W/K" + br + br + Line("Tepelná vodivost Lambda: ") +
             fmt(r.lambda, "###0.000") + " W/mK");
}

void frmVzduch::CalcMinorBridgesLayer(bool course) {
  // Each inner brace is one material as conductivity, heat capacity and density, taken from the
  // same index in txtLa, txtC and txtRo: 4 for the first, 5 for the second.
  MinorBridges in{num(txtNumber[10]), num(txtNumber[11]), {num(txtLa[4]), num(txtC[4]), num(txtRo[4])},
                  {num(txtLa[5]), num(txtC[5]), num(txtRo[5])}, chkVlivRoC[2].value() == 1};
  const LayerResult r = MinorBridgesLayer(in);
  if (r.refused) return refuse();
  txtLambda.setText(fmt(r.lambda, "###0.000"));
  txtCVysl.setText(r.c ? fmt(*r.c, "####0.0") : std::string(kNoResult));
  txtRoVysl.setText(r.rho ? fmt(*r.rho, "####0.0") : std::string(kNoResult));
  if (!course) return;
  const std::string br(kBreak);
  showCourse(br + Line("Výsledky výpočtu") + br + br + Line("Tepelná vodivost Lambda: ") + fmt(r.lambda, "###0.000") +
             " W/mK");
}

void frmVzduch::CalcFastenerLayer(bool course) {
  // All the boxes are read whatever chkChi says; the flag travels with them, and the choice
  // between the two ways of input is left to FastenersLayer.
  FastenerLayer in{chkChi.value() == 1, num(txtLa[14]), num(txtLa[15]), num(txtLa[16]), num(txtLa[17]),
                   num(txtLa[18]),      num(txtLa[19]), num(txtLa[20]), num(txtLa[21]), num(txtD[7])};
  const FastenerResult r = FastenersLayer(in);
  // Both kinds of refusal are explained to the user before "-100" is written. Any reason other
  // than Input gets the second text, so a new FastenerRefusal value would need its own branch
  // here.
  if (r.refusal != FastenerRefusal::None) {
    runtime().host().beep();
    message(r.refusal == FastenerRefusal::Input
                ? "Chyba v zadání jedné či více hodnot - výpočet nelze provést."
                : "Vliv upevňovacích prvků je příliš velký - nelze jej přiřadit jen vybrané vrstvě, musí se zohlednit "
                  "prostřednictvím přirážky k součiniteli prostupu tepla konstrukce DeltaU. Použijte prosím pomocný "
                  "výpočet k položce DeltaU.",
            vbf::MsgIcon::Critical, common::str(28));
    return refuse();
  }
  txtLambda.setText(fmt(r.lambda, "###0.000"));
  if (!course) return;
  const std::string br(kBreak);
  showCourse(br + Line("Výsledky výpočtu") + br + br + Line("Tepelná vodivost Lambda: ") + fmt(r.lambda, "####0.000") +
             " W/mK");
}

}  // namespace layerconductivity
