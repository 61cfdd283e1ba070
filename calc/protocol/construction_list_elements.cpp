// construction_list_elements.cpp: reading the list elements out of the zone records.
#include "calc/protocol/construction_list_elements.h"

#include <cmath>
#include <cstdint>
#include <cstring>

#include "calc/frame/construction_type_codes.h"
#include "platform/text/fixed_text.h"

namespace calc {
namespace {

// Raw little-endian access at byte offsets of a record.
class RawRecord {
 public:
  explicit RawRecord(std::span<const char> bytes) : bytes_(bytes) {}
  [[nodiscard]] float F(std::size_t offset) const { return Get<float>(offset); }
  [[nodiscard]] int I16(std::size_t offset) const { return Get<int16_t>(offset); }
  [[nodiscard]] std::string Text(std::size_t offset, std::size_t length) const {
    return platform::text::read_fixed_text(bytes_.subspan(offset, length));
  }

 private:
  template <class T>
  [[nodiscard]] T Get(std::size_t offset) const {
    T value{};
    std::memcpy(&value, bytes_.subspan(offset, sizeof(T)).data(), sizeof(T));
    return value;
  }
  std::span<const char> bytes_;
};

double D(float v) { return static_cast<double>(v); }

// U of a ground construction from its resistance and the surface resistances; 0 for a resistance that
// leaves no positive total.
float UFromResistance(float r, double surfaces) {
  const double total = D(r) + surfaces;
  return total > 0.0 ? static_cast<float>(1.0 / total) : 0.0f;
}

// Offsets of the values that every kind keeps beside A and U.
struct ValueOffsets {
  std::size_t Uref, Urq, Urc, Ht, UN20, HtN20, Loss, Code, Change, HtRef, HtAbc;
};

ListElement ReadValues(const RawRecord& raw, const ValueOffsets& o) {
  ListElement e;
  e.Uref = raw.F(o.Uref);
  e.Urq = raw.F(o.Urq);
  e.Urc = raw.F(o.Urc);
  e.Ht = raw.F(o.Ht);
  e.UN20 = raw.F(o.UN20);
  e.HtN20 = raw.F(o.HtN20);
  e.Loss = raw.F(o.Loss);
  e.ChangeState = raw.I16(o.Change);
  e.HtRef = raw.F(o.HtRef);
  e.HtAbc = raw.F(o.HtAbc);
  return e;
}

// Group title and boundary code from the requirement-type code, or the fallback when it gives no group.
void SetGroup(ListElement& e, const std::string& code, const char* fallback_group, const char* fallback_boundary) {
  e.Group = ConstructionGroupCaption(code);
  e.Boundary = ConstructionGroupCode(code);
  if (e.Group.empty()) {
    e.Group = fallback_group;
    e.Boundary = fallback_boundary;
  }
}

// Row code of an opaque construction from its group.
std::string OpaqueIdCode(const std::string& group) {
  if (group == kGroupRoofs) return "ST";
  if (group == kGroupFloorsOverExterior) return "PO";
  if (group == kGroupNeighbourBuilding) return "KS";
  if (group == kGroupUnheatedSpaces) return "KN";
  if (group == kGroupGround) return "PZ";
  return "SV";
}

constexpr ValueOffsets kGroundFloor{730, 336, 332, 1082, 328, 1302, 1310, 318, 316, 1134, 1186};
constexpr ValueOffsets kGroundWall{762, 640, 636, 1190, 632, 1306, 1314, 622, 620, 1242, 1294};

ListElement GroundFloor(const RawRecord& raw, float u, const char* fallback_group, const char* fallback_boundary) {
  ListElement e = ReadValues(raw, kGroundFloor);
  e.Name = raw.Text(16, 150);
  e.A = raw.F(352);
  e.U = u;
  SetGroup(e, raw.Text(318, 10), fallback_group, fallback_boundary);
  return e;
}

std::string SpaceSlotName(const RawRecord& raw, std::size_t offset, bool last148) {
  return last148 ? raw.Text(offset + 2, 148) : raw.Text(offset, 150);
}

void AddSpaceSlots(const RawRecord& raw, bool openings, bool last148, std::vector<ListElement>& out) {
  const double b = raw.F(19014);
  for (std::size_t k = 0; k < 10; ++k) {
    ListElement e;
    if (!openings) {
      if (raw.I16(534 + 2 * k) != 1) continue;
      e = ReadValues(raw, {19046 + 4 * k, 2314 + 4 * k, 2234 + 4 * k, 19206 + 4 * k, 2274 + 4 * k, 19474 + 4 * k,
                           19554 + 4 * k, 2134 + 10 * k, 2354 + 2 * k, 19246 + 4 * k, 19286 + 4 * k});
      e.Name = SpaceSlotName(raw, 554 + 150 * k, last148);
      e.A = raw.F(2054 + 4 * k);
      e.U = raw.F(2094 + 4 * k);
      SetGroup(e, raw.Text(2134 + 10 * k, 10), kGroupUnheatedSpaces, "NEVYT");
    } else {
      if (raw.I16(4214 + 2 * k) != 1) continue;
      e = ReadValues(raw, {19126 + 4 * k, 5974 + 4 * k, 6014 + 4 * k, 19326 + 4 * k, 6054 + 4 * k, 19514 + 4 * k,
                           19594 + 4 * k, 5874 + 10 * k, 5854 + 2 * k, 19366 + 4 * k, 19406 + 4 * k});
      e.Name = SpaceSlotName(raw, 4234 + 150 * k, last148);
      e.A = static_cast<float>(D(raw.F(5734 + 4 * k)) * D(raw.F(5814 + 4 * k)));
      e.U = raw.F(5774 + 4 * k);
      SetGroup(e, raw.Text(5874 + 10 * k, 10), kGroupUnheatedSpaces, "NEVYT");
    }
    if (!(D(e.A) * D(e.U) * b > 0.0)) continue;
    e.Boundary = "NEVYT";
    e.IdCode = "KN";
    out.push_back(std::move(e));
  }
}

// The test of a single-construction record: against a space of constant temperature X - 100000 when
// X > 90000 (an undefined temperature ratio fails the test), otherwise with X as the factor b.
bool SingleConstructionCounts(double a, double u, double x, SpaceTestTemperatures t) {
  if (x > 90000.0) {
    const double span = D(t.Internal) - D(t.External);
    if (!(a * u > 0.0) || span == 0.0) return false;
    return std::fabs(a * u * (D(t.Internal) - (x - 100000.0)) / span) > 0.001;
  }
  return a * u * x > 0.0;
}

}  // namespace

std::string ListNameKey(std::string_view name) {
  std::string key(platform::text::trim_blanks(name));
  for (char& c : key)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return key;
}

std::vector<ListElement> OpaqueListElements(const common::records::OpaqueRecord& r) {
  const RawRecord raw(r.bytes());
  if (raw.I16(10) != 1) return {};
  ListElement e = ReadValues(raw, {852, 174, 178, 860, 170, 976, 988, 204, 214, 864, 868});
  e.Name = raw.Text(12, 150);
  e.A = raw.F(162);
  e.U = raw.F(166);
  if (!(D(e.A) * D(e.U) * D(raw.F(182)) > 0.0)) return {};
  const float slope = raw.F(622);
  SetGroup(e, raw.Text(204, 10), (slope < 60.0f || slope > 120.0f) ? kGroupRoofs : kGroupExternalWalls, "EXT");
  e.IdCode = OpaqueIdCode(e.Group);
  return {e};
}

std::vector<ListElement> GroundListElements(const common::records::FloorRecord& r) {
  const RawRecord raw(r.bytes());
  if (raw.I16(14) != 1) return {};
  if (raw.I16(10) != 0) {
    ListElement e = ReadValues(raw, kGroundFloor);
    e.Name = raw.Text(16, 150);
    e.A = raw.F(694);
    e.U = raw.F(698);
    if (!(D(e.A) * D(e.U) * D(raw.F(702)) > 0.0)) return {};
    SetGroup(e, raw.Text(318, 10), kGroupGround, "ZEM");
    e.IdCode = e.Boundary == "ZEM" ? "KZ" : "KN";
    return {e};
  }
  std::vector<ListElement> out;
  switch (raw.I16(12)) {
    case 0: {
      ListElement e = GroundFloor(raw, UFromResistance(raw.F(364), 0.17), kGroupGround, "ZEM");
      e.Boundary = "ZEM";
      e.IdCode = "PZ";
      out.push_back(e);
      break;
    }
    case 1: {
      ListElement e = GroundFloor(raw, UFromResistance(raw.F(408), 0.34), kGroupGround, "ZEM");
      e.IdCode = e.Boundary == "ZEM" ? "PZ" : "PO";
      out.push_back(e);
      break;
    }
    case 2: {
      const int part = raw.I16(446);
      if (part == 0 || part == 1) {
        ListElement e = GroundFloor(raw, UFromResistance(raw.F(448), 0.17), kGroupGround, "ZEM");
        e.Boundary = "ZEM";
        e.IdCode = "PZ";
        out.push_back(e);
      }
      if (part == 0 || part == 2) {
        ListElement e = ReadValues(raw, kGroundWall);
        e.Name = raw.Text(456, 150);
        e.A = raw.F(616);
        e.U = UFromResistance(raw.F(606), 0.13);
        SetGroup(e, raw.Text(622, 10), kGroupGround, "ZEM");
        e.Boundary = "ZEM";
        e.IdCode = "SZ";
        out.push_back(e);
      }
      break;
    }
    case 3: {
      ListElement e = GroundFloor(raw, UFromResistance(raw.F(652), 0.34), kGroupUnheatedSpaces, "NEVYT");
      e.Boundary = "NEVYT";
      e.IdCode = "KN";
      out.push_back(e);
      break;
    }
    default: break;
  }
  return out;
}

std::vector<ListElement> SpaceListElements(const common::records::UnheatedSpaceRecord& r, SpaceElementKind kind,
                                           SpaceTestTemperatures t) {
  const RawRecord raw(r.bytes());
  if (std::nearbyint(D(raw.F(19646))) != 1.0) return {};
  std::vector<ListElement> out;
  if (raw.I16(196) == 1) {
    AddSpaceSlots(raw, kind != SpaceElementKind::Constructions, kind == SpaceElementKind::CurtainWallOpenings, out);
    return out;
  }
  ListElement e = ReadValues(raw, {19450, 212, 180, 19458, 198, 19462, 19634, 202, 216, 19466, 19470});
  e.Name = kind == SpaceElementKind::Constructions ? raw.Text(368, 150) : raw.Text(370, 148);
  e.A = raw.F(184);
  e.U = raw.F(188);
  if (!SingleConstructionCounts(D(e.A), D(e.U), D(raw.F(192)), t)) return {};
  SetGroup(e, raw.Text(202, 10), kGroupUnheatedSpaces, "NEVYT");
  e.IdCode = e.Boundary == "NEVYT" ? "KN" : "KS";
  out.push_back(e);
  return out;
}

std::vector<ListElement> WindowListElements(const common::records::TransparentRecord& r) {
  const RawRecord raw(r.bytes());
  if (raw.I16(10) != 1) return {};
  ListElement e = ReadValues(raw, {612, 392, 568, 620, 324, 844, 848, 406, 436, 624, 628});
  e.Name = raw.Text(12, 150);
  e.A = static_cast<float>(D(raw.F(312)) * D(raw.F(316)) * raw.I16(366));
  e.U = raw.F(320);
  if (!(D(e.A) * D(e.U) * D(raw.F(608)) > 0.0)) return {};
  SetGroup(e, raw.Text(406, 10), kGroupOpenings, "EXT");
  e.IdCode = "VO";
  return {e};
}

std::vector<ListElement> CurtainWallListElements(const common::records::CurtainWallRecord& r) {
  const RawRecord raw(r.bytes());
  if (raw.I16(260) != 1) return {};
  const float a = raw.F(630);
  const float u = raw.F(434);
  if (!(D(a) * D(u) * D(raw.F(438)) > 0.0)) return {};
  const float at = raw.F(634), ao = raw.F(638);
  ListElement main;
  main.Name = raw.Text(10, 250);
  main.Group = kGroupCurtainWalls;
  main.Boundary = "EXT";
  main.IdCode = "LP";
  main.A = a;
  main.U = u;
  main.Uref = static_cast<float>((D(at) * D(raw.F(642)) + D(ao) * D(raw.F(650))) / D(a));
  main.Urq = raw.F(444);
  main.Urc = raw.F(448);
  main.Ht = static_cast<float>(D(raw.F(658)) + D(raw.F(670)));
  main.UN20 = static_cast<float>((D(ao) * D(raw.F(542)) + D(at) * D(raw.F(466))) / D(a));
  main.HtN20 = static_cast<float>(D(raw.F(994)) + D(raw.F(998)));
  main.Loss = raw.F(1002);
  main.ChangeState = raw.I16(442);
  main.HtRef = static_cast<float>(D(raw.F(662)) + D(raw.F(674)));
  main.HtAbc = static_cast<float>(D(raw.F(666)) + D(raw.F(678)));

  auto part = [&](const char* suffix, float area, std::size_t u_at, std::size_t uref_at, std::size_t ht_at,
                  std::size_t un20_at, std::size_t htn20_at, std::size_t ref_at) {
    ListElement p;
    p.Name = main.Name;
    p.RowSuffix = suffix;
    p.Group = main.Group;
    p.Boundary = main.Boundary;
    p.IsPart = true;
    p.A = area;
    p.U = raw.F(u_at);
    p.Uref = raw.F(uref_at);
    p.Ht = raw.F(ht_at);
    p.UN20 = raw.F(un20_at);
    p.HtN20 = raw.F(htn20_at);
    p.ChangeState = main.ChangeState;
    p.HtRef = raw.F(ref_at);
    p.HtAbc = raw.F(ref_at + 4);
    return p;
  };
  return {main, part(kTransparentPartSuffix, at, 458, 642, 658, 466, 994, 662),
          part(kOpaquePartSuffix, ao, 534, 650, 670, 542, 998, 674)};
}

}  // namespace calc
