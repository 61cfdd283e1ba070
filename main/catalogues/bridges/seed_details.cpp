// seed_details.cpp
#include "main/catalogues/bridges/seed_details.h"

#include <cstdlib>
#include <system_error>

#include "main/catalogues/bridges/detail_mesh.h"
#include "main/catalogues/bridges/psi_evaluation.h"
#include "main/catalogues/bridges/text_file.h"
#include "main/catalogues/bridges/trn_writer.h"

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

SeedDetail Corner() {
  SeedDetail s;
  s.stem = "roh_etics";
  s.descriptor = {"Vnější roh, zdivo 300 mm + ETICS 100 mm", kKindChangeable, "Ilustrativní detaily", {}, {},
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
  return s;
}

SeedDetail WindowJamb() {
  SeedDetail s;
  s.stem = "okno_osteni";
  s.descriptor = {"Okno v líci zdiva s ETICS, ostění bez zateplení", kKindChangeable, "Ilustrativní detaily", {}, {},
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

}  // namespace

std::vector<SeedDetail> IllustrativeDetails() { return {Corner(), WindowJamb()}; }

bool WriteSeedDetail(const std::filesystem::path& folder, SeedDetail seed, const std::filesystem::path& qTornx) {
  DetailModel& m = seed.detail.model;
  if (UpdateDetailMesh(m) != MeshResult::Built) return false;
  const std::string base = (folder / (seed.stem + ".")).string();
  if (!WriteDetailFile(base + "apf", m) || WriteTrnFile(base + "apf", m) != TrnResult::Written) return false;
  const std::string cmd = "\"" + qTornx.string() + "\" \"" + base + "\"";
  if (std::system(cmd.c_str()) != 0) return false;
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
