// element_records.h: the calculation's records of one construction element, opaque and transparent,
// with their layers, node chains and heat transfer matrix, and the element arrays of the unheated space
// being solved. The field names are the calculation's own (Czech words and abbreviations); units are
// those of the calculation: U in W/(m2K), R in m2K/W, areas in m2, angles in degrees, temperatures in
// degC. Arrays that the system numbers from 1 (the element lists NK and PK, the layers Vrstva, the months
// of Te_virt) keep element i at index i - 1. The node arrays h_pl and K_pl are numbered from 0 by the
// system itself and are stored as numbered: node 0 is the external surface, node nVyp the internal one.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "calc/numerics/complex_number.h"
#include "calc/numerics/layer.h"
#include "calc/model/monthly_values.h"

namespace calc {

// Largest numbers of elements of one zone or unheated space.
inline constexpr int kMaxOpaqueElements = 200;
inline constexpr int kMaxTransparentElements = 300;
// Longest node chain of a layered element: 15 layers give up to 30 conductances and 31 capacities.
inline constexpr int kMaxLayers = 15;

// Vrstva and N: layers 1..N (at [0..N-1]), layer 1 at the internal surface; for ground contact the last
// two are the ground layer and the virtual layer. TypZadani 1: the n-node model of the layers; 0 and 2:
// the five-node model (nVyp = 4) from U, Km and Trida (1 "I", 2 "E", 3 "IE", 4 "D", 5 "M"). h_pl[k]
// [W/(m2 K)] joins node k and node k + 1 (k = 0..nVyp-1); K_pl[k] [J/(m2 K)] is the capacity of node k
// (k = 0..nVyp); node 0 is the external surface. Typ: 0 another zone, 1 ground, 2 external air, 3 air
// behind a ventilated outer shell, 4 a space of given temperature, 6 an unheated space or neighbour.
// Segment[k] (k = 0..7) is 1 when the obstruction stands in sector k. Z11..Z22: the heat transfer matrix
// of the layers (nothing fills them).
// One opaque element (61 fields).
struct OpaqueConstruction {
  std::string Nazev;
  std::string FBx;
  int32_t cForm{};
  uint8_t cKce{};
  float A{};
  float Sirka{};
  float Vyska{};
  float Sklon{};
  int32_t Typ{};
  float Te{};
  std::string NazevNevytProstoru;
  std::string Orient;
  float Azimut{};
  float Rsi{};
  float hci{};
  float hri{};
  float Rse{};
  float hce{};
  float hre{};
  int32_t N{};
  float Fvent{};
  std::array<Layer, 15> Vrstva{};
  float U{};
  float R{};
  float R_gr{};
  float R_vi{};
  float b{};
  bool b_PrimoZadano{};
  float Alfa{};
  float Emisivita{};
  float ViditelnostOblohy{};
  float FsunIn{};
  int32_t Over{};
  float DOver{};
  float LOver{};
  int32_t LFin{};
  float DlF{};
  float LlF{};
  int32_t RFin{};
  float DrF{};
  float LrF{};
  int32_t Build{};
  float Db{};
  float Lb{};
  std::array<uint8_t, 8> Segment{};
  ComplexNumber Z11;
  ComplexNumber Z12;
  ComplexNumber Z21;
  ComplexNumber Z22;
  int32_t TypZadani{};
  float Km{};
  int32_t Trida{};
  int32_t nVyp{};
  std::array<float, 30> h_pl{};
  std::array<float, 31> K_pl{};
  float Fsun{};
  float Fi_sol{};
  float Fi_sky{};
  Monthly12 Te_virt{};  // month m at [m - 1]
  int32_t cZony1{};
  int32_t cZony2{};
};

// A two-node chain: h_pl = 1/R (10 when R is not above 0), both K_pl 0. sdDobaUzavreni counts the hours
// a movable shading device has been closed and is kept from hour to hour.
// One window, door or transparent element (64 fields).
struct TransparentConstruction {
  std::string Nazev;
  std::string FBx;
  int32_t cForm{};
  uint8_t cKce{};
  float A{};
  float Sirka{};
  float Vyska{};
  float Sklon{};
  int32_t Typ{};
  float Te{};
  std::string NazevNevytProstoru;
  std::string Orient;
  float Azimut{};
  float U{};
  float R{};
  float b{};
  bool b_PrimoZadano{};
  float Emisivita{};
  float ViditelnostOblohy{};
  float Rse{};
  float hce{};
  float hre{};
  float Rsi{};
  float hci{};
  float hri{};
  float g{};
  float pvUg{};
  float pvG{};
  int32_t VlivDopadu{};
  int32_t PocetSkel{};
  int32_t TypPokoveni{};
  int32_t ShadingDevice{};
  int32_t sdDetailed{};
  float sdRedfactor{};
  float sdProstupSvetla{};
  int32_t sdPoloha{};
  int32_t sdZaluzie{};
  float sdTauz{};
  float sdRoEz{};
  int32_t sdControl{};
  int32_t sdDobaUzavreni{};
  float OdporOkenic{};
  float Fg{};
  float FsunIn{};
  int32_t Over{};
  float DOver{};
  float LOver{};
  int32_t LFin{};
  float DlF{};
  float LlF{};
  int32_t RFin{};
  float DrF{};
  float LrF{};
  int32_t Build{};
  float Db{};
  float Lb{};
  std::array<uint8_t, 8> Segment{};
  float h_pl{};
  std::array<float, 2> K_pl{};
  float Fsun{};
  float Fi_sol{};
  float Fi_sky{};
  int32_t cZony1{};
  int32_t cZony2{};
};


// The elements of the unheated space being solved (module-wide in the run).
struct UnheatedSpaceElements {
  std::vector<OpaqueConstruction> UnheatedOpaqueElements =
      std::vector<OpaqueConstruction>(kMaxOpaqueElements);
  std::vector<TransparentConstruction> UnheatedTransparentElements =
      std::vector<TransparentConstruction>(kMaxTransparentElements);
  // Elements in use: element n (1..count) at index n - 1.
  int UnheatedOpaqueCount = 0;
  int UnheatedTransparentCount = 0;
};

}  // namespace calc
