// layer_conductivity.h: the equivalent thermal conductivity of a layer that is not homogeneous, as
// the layer conductivity window computes it: air layers (EN ISO 6946 clause 6.9, annexes D.2 and
// D.4), two-material layers (6.7.2), layers with thin metal profiles (BRE Digest 465), the rough
// thermal-bridge factor, double-skin anchors, minor point bridges and fasteners (annex F.3).
//
// Each computation takes its inputs as numbers (single precision, as read from the fields) and gives
// the values its course shows. `refused` means that no value can be handed over: the window then
// writes "-100". Inputs that would divide by zero, turn a fraction negative or cannot be inverted are
// refused too, so no result is ever NaN or infinite.
#pragma once

#include <optional>

namespace layerconductivity {

enum class HeatFlow { None, Up, Horizontal, Down };

struct AirLayerResult {
  bool refused = false;
  bool computed = false;  // false without a heat-flow direction: the window keeps its result
  float ha = 0, hr = 0, R = 0, lambda = 0;
};

// The air layers go through the one EN ISO 6946 implementation (air_layer_resistance.h).
// Design resistance by the table of clause 6.9 (interpolated), d raised to 0.005 m.
AirLayerResult AirLayerCommon(HeatFlow flow, bool slightly_ventilated, float d);

struct CavityInputs {
  HeatFlow flow = HeatFlow::Up;
  bool slightly_ventilated = false;
  double d = 0;
  float e1 = 0, e2 = 0, mean_temperature = 0;
  double delta_t = 0;
  float width = 0;  // b, annex D.4 only
};

// R = 1/(ha + hr), annex D.2.
AirLayerResult AirLayerDetailed(const CavityInputs& in);
// As D.2 with the radiation coefficient of a small cavity, annex D.4.
AirLayerResult SmallAirCavity(const CavityInputs& in);


struct Material {
  float lambda = 0, c = 0, rho = 0;
};

struct LayerResult {
  bool refused = false;
  float upper = 0, lower = 0, p = 0, RT = 0, R = 0, lambda = 0;
  std::optional<float> c, rho;  // asked for and formed
};

struct TwoMaterialLayer {
  float d = 0, s = 0, b = 0;
  Material base, secondary;
  bool with_c_rho = true;
};
LayerResult InhomogeneousLayer(const TwoMaterialLayer& in);

enum class Profile { CW, CD };
struct MetalProfileLayer {
  Profile profile = Profile::CW;
  bool air_inside = false;
  float b = 0, s = 0, d = 0, t = 0;
  Material metal, base;
  bool with_c_rho = true;
};
LayerResult MetalProfileLayerLambda(const MetalProfileLayer& in);

// λ·(1 + Δ); the window refuses a result that is not above 0.
float ApproximateLambda(float lambda, float factor);

enum class Anchor { Aluminium, Steel, ThermalBreak };
struct AnchorLayer {
  Anchor anchor = Anchor::Aluminium;
  float wall_d = 0, wall_lambda = 0, pad_d = 0, pad_lambda = 0, insulation_d = 0, insulation_lambda = 0;
  float safety = 0, count = 0;
};
struct AnchorResult {
  bool refused = false;
  bool out_of_range = false;  // the warning of the regression's validity
  float chi = 0, lambda = 0;
};
AnchorResult DoubleSkinAnchors(const AnchorLayer& in);

struct MinorBridges {
  float area_mm2 = 0, count = 0;
  Material bridge, base;
  bool with_c_rho = true;
};
LayerResult MinorBridgesLayer(const MinorBridges& in);

struct FastenerLayer {
  bool chi_known = false;
  float insulation_d = 0, insulation_lambda = 0, U = 0, Rsi = 0, Rse = 0;
  float fastener = 0;  // λf, or χ when chi_known
  float area_mm2 = 0, count = 0, recess = 0;
};
enum class FastenerRefusal { None, Input, TooLarge };
struct FastenerResult {
  FastenerRefusal refusal = FastenerRefusal::None;
  float lambda = 0;
};
FastenerResult FastenersLayer(const FastenerLayer& in);

}  // namespace layerconductivity
