// seed_details.cpp
#include "main/catalogues/bridges/seed_details.h"

#include <algorithm>
#include <cmath>
#include <system_error>

#include "main/catalogues/bridges/detail_mesh.h"
#include "main/catalogues/bridges/psi_evaluation.h"
#include "main/catalogues/bridges/text_file.h"
#include "main/catalogues/bridges/trn_writer.h"
#include "platform/process/process.h"

namespace bridges {
namespace {

// Materials of the shipped material catalogue (name, design conductivity, diffusion factor).
struct Material {
  const char* name;
  float lambda, mu;
  int colour;
};
constexpr Material kBrick{"Zdivo z plných cihel", 0.86f, 8.5f, 4};
constexpr Material kEps{"EPS 70 F", 0.039f, 30, 14};
constexpr Material kWood{"Dřevo měkké", 0.13f, 50, 6};
constexpr Material kPanel{"XPS (náhrada skla)", 0.035f, 100, 11};
constexpr Material kXps{"XPS", 0.035f, 100, 11};
constexpr Material kConcrete{"Železobeton 2400", 1.58f, 29, 8};
constexpr Material kScreed{"Cementový potěr", 1.16f, 19, 7};
constexpr Material kAerated{"Plynosilikát 400", 0.17f, 3, 12};
// The catalogue gives soil no diffusion factor; 1 stands in (the heat flow does not use it).
constexpr Material kSoil{"Zemina písčitá", 2.0f, 1, 5};

constexpr float kInside = 20, kOutside = -15, kAlphaIn = 8, kAlphaOut = 23;

DetailRegion Region(const Material& m, float x0, float y0, float x1, float y1) {
  return {RegionName(m.name), x0, y0, x1 - x0, y1 - y0, m.lambda, m.mu, m.colour};
}

DetailCondition Inside(float x1, float y1, float x2, float y2) {
  return {x1, y1, x2, y2, SideOf(x1, y1, x2, y2), kAlphaIn, kInside, 10, 50};
}
DetailCondition Outside(float x1, float y1, float x2, float y2) {
  return {x1, y1, x2, y2, SideOf(x1, y1, x2, y2), kAlphaOut, kOutside, 20, 84};
}

LengthList Lengths(std::initializer_list<std::pair<int, int>> pairs) { return LengthList{pairs}; }

// Names and categories hold no comma or markup character: a page takes a name as its bridge row's name,
// where those are reserved, and the dialogs that create details refuse them too.
SeedDetail Corner() {
  SeedDetail s;
  s.stem = "roh_etics";
  s.descriptor = {"Vnější roh – zdivo 300 mm + ETICS 100 mm", kKindChangeable, "Ilustrativní detaily", {}, {},
                  "Ilustrativní detail: vnější roh zdiva z plných cihel tl. 300 mm s kontaktním zateplením EPS "
                  "tl. 100 mm (materiály z dodaného katalogu). Psi vypočteno programem q_tornx, nejde o hodnoty "
                  "z normy."};
  EditedDetail& d = s.detail;
  d.model.regions = {Region(kEps, 0, 0, 1.4f, 0.1f), Region(kEps, 0, 0.1f, 0.1f, 1.4f),
                     Region(kBrick, 0.1f, 0.1f, 1.4f, 0.4f), Region(kBrick, 0.1f, 0.4f, 0.4f, 1.4f)};
  d.model.conditions = {Outside(0, 0, 1.4f, 0), Outside(0, 0, 0, 1.4f), Inside(0.4f, 0.4f, 1.4f, 0.4f),
                        Inside(0.4f, 0.4f, 0.4f, 1.4f)};
  // 1, 2: the cut end of one wall (inside, outside); 3, 4: of the other; 5 the outer, 6 the inner corner.
  d.points = {{1.4f, 0.4f}, {1.4f, 0}, {0.4f, 1.4f}, {0, 1.4f}, {0, 0}, {0.4f, 0.4f}};
  s.descriptor.reference.groups = {{1, 2, {Lengths({{5, 2}}), Lengths({{6, 1}}), Lengths({{6, 1}})}},
                                   {3, 4, {Lengths({{5, 4}}), Lengths({{6, 3}}), Lengths({{6, 3}})}}};
  // The wizard's first example keeps its four regions, so that a change in it is one region's change.
  s.meshCuts = 0;
  return s;
}

SeedDetail WindowJamb() {
  SeedDetail s;
  s.stem = "okno_osteni";
  s.descriptor = {"Okno v líci zdiva s ETICS – ostění bez zateplení", kKindChangeable, "Ilustrativní detaily", {}, {},
                  "Ilustrativní detail: vodorovný řez ostěním, dřevěný rám 80 x 100 mm osazený v líci zdiva z plných "
                  "cihel tl. 300 mm s EPS tl. 100 mm, ostění bez zateplení, zasklení nahrazeno izolačním panelem. Psi vypočteno programem "
                  "q_tornx vůči stěně a panelu, nejde o hodnoty z normy."};
  EditedDetail& d = s.detail;
  d.model.regions = {Region(kEps, 0, 0, 0.1f, 1.0f), Region(kBrick, 0.1f, 0, 0.4f, 1.0f),
                     Region(kWood, 0.1f, 1.0f, 0.18f, 1.1f), Region(kPanel, 0.12f, 1.1f, 0.16f, 1.3f)};
  d.model.conditions = {Outside(0, 0, 0, 1.0f),         Outside(0, 1.0f, 0.1f, 1.0f),    Outside(0.1f, 1.0f, 0.1f, 1.1f),
                        Outside(0.1f, 1.1f, 0.12f, 1.1f), Outside(0.12f, 1.1f, 0.12f, 1.3f), Inside(0.4f, 0, 0.4f, 1.0f),
                        Inside(0.18f, 1.0f, 0.4f, 1.0f),  Inside(0.18f, 1.0f, 0.18f, 1.1f), Inside(0.16f, 1.1f, 0.18f, 1.1f),
                        Inside(0.16f, 1.1f, 0.16f, 1.3f)};
  // 1, 2: the wall's cut end; 3, 4: the panel's cut end; 5, 6: the wall at the opening; 7, 8: the
  // panel's faces at the opening.
  d.points = {{0.4f, 0}, {0, 0}, {0.16f, 1.3f}, {0.12f, 1.3f}, {0, 1.0f}, {0.4f, 1.0f}, {0.12f, 1.0f}, {0.16f, 1.0f}};
  s.descriptor.reference.groups = {{1, 2, {Lengths({{2, 5}}), Lengths({{1, 6}}), Lengths({{1, 6}})}},
                                   {3, 4, {Lengths({{7, 4}}), Lengths({{8, 3}}), Lengths({{8, 3}})}}};
  return s;
}


constexpr const char* kCategory = "Ilustrativní detaily";
constexpr const char* kComputed = " Psi vypočteno programem q_tornx, nejde o hodnoty z normy.";

// Two joined walls (or a wall and a roof or floor) meeting at an outer corner: the first runs along y
// from the corner (x = 0..t1 thick), the second along x (y = 0..t2 thick). 1, 2: the first's cut end
// (inside, outside); 3, 4: the second's; 5 the outer, 6 the inner corner.
void CornerReference(SeedDetail& s, std::vector<DetailPoint> points) {
  s.detail.points = std::move(points);
  s.descriptor.reference.groups = {{1, 2, {Lengths({{5, 2}}), Lengths({{6, 1}}), Lengths({{6, 1}})}},
                                   {3, 4, {Lengths({{5, 4}}), Lengths({{6, 3}}), Lengths({{6, 3}})}}};
}

SeedDetail AeratedCorner() {
  SeedDetail s;
  s.stem = "roh_porobeton";
  s.descriptor = {"Vnější roh – jednovrstvé zdivo z pórobetonu 375 mm", kKindChangeable, kCategory, {}, {},
                  std::string("Ilustrativní detail: vnější roh jednovrstvého zdiva z pórobetonu (plynosilikát "
                              "400 kg/m³) tl. 375 mm bez zateplení.") + kComputed};
  EditedDetail& d = s.detail;
  d.model.regions = {Region(kAerated, 0, 0, 1.4f, 0.375f), Region(kAerated, 0, 0.375f, 0.375f, 1.4f)};
  d.model.conditions = {Outside(0, 0, 1.4f, 0), Outside(0, 0, 0, 1.4f), Inside(0.375f, 0.375f, 1.4f, 0.375f),
                        Inside(0.375f, 0.375f, 0.375f, 1.4f)};
  CornerReference(s, {{1.4f, 0.375f}, {1.4f, 0}, {0.375f, 1.4f}, {0, 1.4f}, {0, 0}, {0.375f, 0.375f}});
  return s;
}

SeedDetail WallRoof() {
  SeedDetail s;
  s.stem = "stena_plocha_strecha";
  s.descriptor = {"Styk stěny s plochou střechou – ETICS 100 mm a EPS 200 mm", kKindChangeable, kCategory, {}, {},
                  std::string("Ilustrativní detail: svislý řez u okraje ploché střechy, zdivo z plných cihel "
                              "tl. 300 mm s EPS tl. 100 mm, stropní deska ze železobetonu tl. 200 mm uložená na "
                              "zdivu, nad ní EPS tl. 200 mm navazující na zateplení stěny.") + kComputed};
  EditedDetail& d = s.detail;
  // The roof's outer face is y = 0, the wall's x = 0.
  d.model.regions = {Region(kEps, 0, 0, 0.1f, 1.6f), Region(kEps, 0.1f, 0, 1.6f, 0.2f),
                     Region(kConcrete, 0.1f, 0.2f, 1.6f, 0.4f), Region(kBrick, 0.1f, 0.4f, 0.4f, 1.6f)};
  d.model.conditions = {Outside(0, 0, 1.6f, 0), Outside(0, 0, 0, 1.6f), Inside(0.4f, 0.4f, 1.6f, 0.4f),
                        Inside(0.4f, 0.4f, 0.4f, 1.6f)};
  CornerReference(s, {{0.4f, 1.6f}, {0, 1.6f}, {1.6f, 0.4f}, {1.6f, 0}, {0, 0}, {0.4f, 0.4f}});
  return s;
}

// An external wall (x = 0 outside, EPS 0..0.1, brick 0.1..0.4) from y = 0 to 2.4 with a slab at
// y = 1.1..1.3 reaching into it to x = 0.25; `outside` > 0 lets the slab run out through the
// insulation as a balcony of that length (the detail then starts at x = -outside, moved to 0).
SeedDetail SlabInWall(const char* stem, const char* name, const std::string& text, float outside) {
  SeedDetail s;
  s.stem = stem;
  s.descriptor = {name, kKindChangeable, kCategory, {}, {}, text + kComputed};
  const float o = outside;
  EditedDetail& d = s.detail;
  d.model.regions = {Region(kBrick, o + 0.1f, 0, o + 0.4f, 1.1f), Region(kBrick, o + 0.1f, 1.3f, o + 0.4f, 2.4f),
                     Region(kBrick, o + 0.1f, 1.1f, o + 0.25f, 1.3f), Region(kConcrete, o + 0.25f, 1.1f, o + 1.9f, 1.2f),
                     Region(kConcrete, o + 0.25f, 1.2f, o + 1.9f, 1.3f)};
  if (o > 0) {
    d.model.regions.push_back(Region(kEps, o, 0, o + 0.1f, 1.1f));
    d.model.regions.push_back(Region(kEps, o, 1.3f, o + 0.1f, 2.4f));
    d.model.regions.push_back(Region(kConcrete, 0, 1.1f, o + 0.1f, 1.2f));
    d.model.regions.push_back(Region(kConcrete, 0, 1.2f, o + 0.1f, 1.3f));
    d.model.regions[2] = Region(kConcrete, o + 0.1f, 1.1f, o + 0.25f, 1.3f);
    d.model.conditions = {Outside(o, 0, o, 1.1f),    Outside(o, 1.3f, o, 2.4f), Outside(0, 1.1f, o, 1.1f),
                          Outside(0, 1.3f, o, 1.3f), Outside(0, 1.1f, 0, 1.3f)};
  } else {
    d.model.regions.push_back(Region(kEps, 0, 0, 0.1f, 2.4f));
    d.model.conditions = {Outside(0, 0, 0, 2.4f)};
  }
  for (const DetailCondition& c :
       {Inside(o + 0.4f, 0, o + 0.4f, 1.1f), Inside(o + 0.4f, 1.3f, o + 0.4f, 2.4f), Inside(o + 0.4f, 1.1f, o + 1.9f, 1.1f),
        Inside(o + 0.4f, 1.3f, o + 1.9f, 1.3f)})
    d.model.conditions.push_back(c);
  // 1, 2: the upper wall's cut end; 3, 4: the lower one's; 5 the outer face at the slab's middle,
  // 6, 7 the inner corners above and below the slab, 8 the inner face at the slab's middle.
  d.points = {{o + 0.4f, 0}, {o, 0}, {o + 0.4f, 2.4f}, {o, 2.4f}, {o, 1.2f}, {o + 0.4f, 1.1f}, {o + 0.4f, 1.3f},
              {o + 0.4f, 1.2f}};
  s.descriptor.reference.groups = {{1, 2, {Lengths({{2, 5}}), Lengths({{1, 6}}), Lengths({{1, 8}})}},
                                   {3, 4, {Lengths({{5, 4}}), Lengths({{7, 3}}), Lengths({{8, 3}})}}};
  return s;
}

SeedDetail WallCeiling() {
  return SlabInWall("stena_strop", "Styk stěny se stropem – ETICS 100 mm",
                    "Ilustrativní detail: svislý řez obvodovou stěnou z plných cihel tl. 300 mm s EPS tl. 100 mm "
                    "v místě stropní desky ze železobetonu tl. 200 mm uložené do zdiva na hloubku 150 mm.",
                    0);
}

SeedDetail Balcony() {
  return SlabInWall("balkon", "Průběžná balkonová deska – ETICS 100 mm",
                    "Ilustrativní detail: svislý řez obvodovou stěnou z plných cihel tl. 300 mm s EPS tl. 100 mm, "
                    "stropní deska ze železobetonu tl. 200 mm prochází zateplením a vystupuje 1,5 m jako "
                    "balkonová deska bez přerušení tepelného mostu.",
                    1.5f);
}

SeedDetail WallFloorOnGround() {
  SeedDetail s;
  s.stem = "stena_podlaha_na_terenu";
  s.descriptor = {"Styk stěny s podlahou na terénu – ETICS 100 mm a EPS 100 mm v podlaze", kKindChangeable,
                  kCategory, {}, {},
                  std::string("Ilustrativní detail (zjednodušený model): svislý řez u paty obvodové stěny z plných "
                              "cihel tl. 300 mm s EPS tl. 100 mm staženým 300 mm pod úroveň podlahy, podlaha z "
                              "potěru tl. 50 mm na EPS tl. 100 mm a betonové desce tl. 150 mm, pod ní vrstva zeminy "
                              "tl. 1 m s venkovní teplotou na spodním líci a adiabatickými okraji; vliv okolní "
                              "zeminy podle ČSN EN ISO 13370 není modelován.") +
                      kComputed};
  EditedDetail& d = s.detail;
  d.model.regions = {Region(kEps, 0, 0, 0.1f, 1.3f),         Region(kBrick, 0.1f, 0, 0.4f, 1.3f),
                     Region(kScreed, 0.4f, 1.0f, 2.0f, 1.05f), Region(kEps, 0.4f, 1.05f, 2.0f, 1.15f),
                     Region(kConcrete, 0.4f, 1.15f, 2.0f, 1.3f), Region(kSoil, 0, 1.3f, 2.0f, 2.3f)};
  d.model.conditions = {Outside(0, 0, 0, 1.3f), Outside(0, 2.3f, 2.0f, 2.3f), Inside(0.4f, 0, 0.4f, 1.0f),
                        Inside(0.4f, 1.0f, 2.0f, 1.0f)};
  // 1, 2: the wall's cut end; 3, 4: the floor's (its surface, the soil's lower face); 5 the outer face
  // at the slab's underside, 6 the inner corner, 7 the outer face at floor level.
  d.points = {{0.4f, 0}, {0, 0}, {2.0f, 1.0f}, {2.0f, 2.3f}, {0, 1.3f}, {0.4f, 1.0f}, {0, 1.0f}};
  s.descriptor.reference.groups = {{1, 2, {Lengths({{2, 5}}), Lengths({{1, 6}}), Lengths({{1, 6}})}},
                                   {3, 4, {Lengths({{7, 3}}), Lengths({{6, 3}}), Lengths({{6, 3}})}}};
  return s;
}

// A window frame (wood 80 x 100 mm) at the outer face of the brick in an ETICS wall, the glazing
// replaced by an insulating panel, as in the jamb; `lintel` turns the brick at the opening into a
// concrete lintel 250 mm high (the head), `sill` puts the frame on a 30 mm XPS profile (the sill).
SeedDetail OpeningEdge(const char* stem, const char* name, const std::string& text, bool lintel, bool sill) {
  SeedDetail s;
  s.stem = stem;
  s.descriptor = {name, kKindChangeable, kCategory, {}, {}, text + kComputed};
  const float f0 = sill ? 1.03f : 1.0f;  // the frame's edge at the opening
  EditedDetail& d = s.detail;
  d.model.regions = {Region(kEps, 0, 0, 0.1f, 1.0f), Region(kBrick, 0.1f, 0, 0.4f, lintel ? 0.75f : 1.0f),
                     Region(kWood, 0.1f, f0, 0.18f, f0 + 0.1f), Region(kPanel, 0.12f, f0 + 0.1f, 0.16f, f0 + 0.3f)};
  if (lintel) d.model.regions.push_back(Region(kConcrete, 0.1f, 0.75f, 0.4f, 1.0f));
  if (sill) d.model.regions.push_back(Region(kXps, 0.1f, 1.0f, 0.18f, 1.03f));
  d.model.conditions = {Outside(0, 0, 0, 1.0f), Outside(0, 1.0f, 0.1f, 1.0f), Outside(0.1f, 1.0f, 0.1f, f0 + 0.1f),
                        Outside(0.1f, f0 + 0.1f, 0.12f, f0 + 0.1f), Outside(0.12f, f0 + 0.1f, 0.12f, f0 + 0.3f),
                        Inside(0.4f, 0, 0.4f, 1.0f), Inside(0.18f, 1.0f, 0.4f, 1.0f),
                        Inside(0.18f, 1.0f, 0.18f, f0 + 0.1f), Inside(0.16f, f0 + 0.1f, 0.18f, f0 + 0.1f),
                        Inside(0.16f, f0 + 0.1f, 0.16f, f0 + 0.3f)};
  // As the jamb: 1, 2 the wall's cut end; 3, 4 the panel's; 5, 6 the wall at the opening; 7, 8 the
  // panel's faces at the opening.
  d.points = {{0.4f, 0}, {0, 0}, {0.16f, f0 + 0.3f}, {0.12f, f0 + 0.3f}, {0, 1.0f}, {0.4f, 1.0f}, {0.12f, 1.0f},
              {0.16f, 1.0f}};
  s.descriptor.reference.groups = {{1, 2, {Lengths({{2, 5}}), Lengths({{1, 6}}), Lengths({{1, 6}})}},
                                   {3, 4, {Lengths({{7, 4}}), Lengths({{8, 3}}), Lengths({{8, 3}})}}};
  return s;
}

SeedDetail WindowHead() {
  return OpeningEdge("okno_nadprazi", "Nadpraží se železobetonovým překladem – ETICS 100 mm",
                     "Ilustrativní detail: svislý řez nadpražím, dřevěný rám 80 x 100 mm osazený v líci zdiva z plných "
                     "cihel tl. 300 mm s EPS tl. 100 mm, nad oknem železobetonový překlad výšky 250 mm, nadpraží "
                     "bez zateplení, zasklení nahrazeno izolačním panelem.",
                     true, false);
}

SeedDetail WindowSill() {
  return OpeningEdge("okno_parapet", "Parapet s podkladním profilem z XPS – ETICS 100 mm",
                     "Ilustrativní detail: svislý řez parapetem, dřevěný rám 80 x 100 mm na podkladním profilu z XPS "
                     "tl. 30 mm v líci zdiva z plných cihel tl. 300 mm s EPS tl. 100 mm, zasklení nahrazeno "
                     "izolačním panelem.",
                     false, true);
}

SeedDetail InternalWallJunction() {
  SeedDetail s;
  s.stem = "stena_vnitrni_stena";
  s.descriptor = {"Styk obvodové stěny s vnitřní stěnou – ETICS 100 mm", kKindChangeable, kCategory, {}, {},
                  std::string("Ilustrativní detail: vodorovný řez obvodovou stěnou z plných cihel tl. 300 mm s EPS "
                              "tl. 100 mm v místě napojení vnitřní zděné stěny tl. 150 mm.") +
                      kComputed};
  EditedDetail& d = s.detail;
  d.model.regions = {Region(kEps, 0, 0, 0.1f, 2.15f), Region(kBrick, 0.1f, 0, 0.4f, 2.15f),
                     Region(kBrick, 0.4f, 1.0f, 1.9f, 1.15f)};
  d.model.conditions = {Outside(0, 0, 0, 2.15f), Inside(0.4f, 0, 0.4f, 1.0f), Inside(0.4f, 1.15f, 0.4f, 2.15f),
                        Inside(0.4f, 1.0f, 1.9f, 1.0f), Inside(0.4f, 1.15f, 1.9f, 1.15f)};
  // 1, 2 and 3, 4: the wall's two cut ends; 5 the outer face at the inner wall's axis, 6, 7 the inner
  // corners, 8 the inner face at the inner wall's axis.
  d.points = {{0.4f, 0}, {0, 0}, {0.4f, 2.15f}, {0, 2.15f}, {0, 1.075f}, {0.4f, 1.0f}, {0.4f, 1.15f}, {0.4f, 1.075f}};
  d.model.regions[2] = Region(kBrick, 0.4f, 1.0f, 1.9f, 1.075f);
  d.model.regions.push_back(Region(kBrick, 0.4f, 1.075f, 1.9f, 1.15f));
  s.descriptor.reference.groups = {{1, 2, {Lengths({{2, 5}}), Lengths({{1, 6}}), Lengths({{1, 8}})}},
                                   {3, 4, {Lengths({{5, 4}}), Lengths({{7, 3}}), Lengths({{8, 3}})}}};
  return s;
}
}  // namespace

std::vector<SeedDetail> IllustrativeDetails() { return {Corner(),    WindowJamb(),        AeratedCorner(), WallRoof(),    WallCeiling(),
          Balcony(),   WallFloorOnGround(), WindowHead(),    WindowSill(), InternalWallJunction()}; }

namespace {

// Cuts the first region that a line x = c (or y = c) crosses in two, so that the mesh gets an axis there.
void CutAt(DetailModel& m, bool vertical, float c) {
  for (std::size_t i = 0; i < m.regions.size(); ++i) {
    DetailRegion r = m.regions[i];
    const float lo = vertical ? r.x : r.y, size = vertical ? r.width : r.height;
    if (c <= lo + kSameAxis || c >= lo + size - kSameAxis) continue;
    DetailRegion second = r;
    if (vertical) {
      r.width = c - r.x, second.x = c, second.width = lo + size - c;
    } else {
      r.height = c - r.y, second.y = c, second.height = lo + size - c;
    }
    m.regions[i] = r;
    m.regions.insert(m.regions.begin() + static_cast<std::ptrdiff_t>(i) + 1, second);
    return;
  }
}

// The detail drawn as its author would draw it for a fine enough mesh: regions cut into `cuts` equal
// strips each way, so that the mesh has an axis at least that often, within the editor's limits.
void CutForMesh(DetailModel& m, int cuts) {
  if (cuts < 2) return;
  float right = 0, bottom = 0;
  for (const DetailRegion& r : m.regions) right = std::max(right, r.x + r.width), bottom = std::max(bottom, r.y + r.height);
  // At whole tenths of a millimetre, as the detail file keeps coordinates.
  const auto at = [cuts](float size, int k) { return std::round(size * static_cast<float>(k) / static_cast<float>(cuts) * 1e4f) / 1e4f; };
  for (int k = 1; k < cuts; ++k) CutAt(m, true, at(right, k));
  for (int k = 1; k < cuts; ++k) CutAt(m, false, at(bottom, k));
}

}  // namespace

bool WriteSeedDetail(const std::filesystem::path& folder, SeedDetail seed, const std::filesystem::path& qTornx) {
  DetailModel& m = seed.detail.model;
  CutForMesh(m, seed.meshCuts);
  if (UpdateDetailMesh(m) != MeshResult::Built) return false;
  const std::string base = (folder / (seed.stem + ".")).string();
  if (!WriteDetailFile(base + "apf", m) || WriteTrnFile(base + "apf", m) != TrnResult::Written) return false;
  // The program and the detail's base go to the solver as they are, never through a shell: a quote
  // or a dollar sign in a folder name stays part of the path.
  if (platform::process::run_and_wait_for_exit_code({qTornx.string(), base}) != 0) return false;
  const PsiResult r = RecalcPsi(base, seed.detail.points, seed.descriptor.reference.groups);
  std::error_code ec;
  std::filesystem::remove(base + "trn", ec);
  if (r.readFailed || !r.skippedGroups.empty()) return false;
  seed.descriptor.psi = r.psi;
  for (const DetailPoint& p : seed.detail.points)
    seed.descriptor.reference.points.emplace_back(FindAxisX(m, p.x), FindAxisY(m, p.y));
  return WriteTextLines(base + "psi", DescriptorLines(seed.descriptor, ""));
}

}  // namespace bridges
