// construction_lists.cpp: the two passes over the type files and the zone files, and the merging of
// elements into rows.
#include "calc/protocol/construction_lists.h"

#include <cmath>
#include <functional>

#include "calc/model/calc_record_files.h"
#include "calc/model/input_file_checks.h"
#include "calc/zones/reference_envelope.h"
#include "common/records/composition_record.h"
#include "common/records/curtain_wall_type_record.h"
#include "common/records/window_type_record.h"
#include "platform/text/fixed_text.h"

namespace calc {
namespace {

using namespace common::records;

// ReadZoneElements fills the passes and PassTypeNames names them by the same index; a new pass
// needs an entry in both, at the same position.
constexpr int kPassCount = 5;

// The elements of one included zone that each of the five passes walks, in file and record order.
struct ZoneElements {
  int Zone = 0;
  int Ordinal = 0;  // among the included zones, from 1
  float Tim = 0;
  std::array<std::vector<ListElement>, kPassCount> Pass;
};

// The emptiness check comes first, so a zone without such data gives no records and its file is
// not read.
template <class L>
std::vector<Record<L>> ZoneRecords(const RunContext& rc, int zone, bool empty) {
  if (empty) return {};
  return ReadCalcRecords<L>(ZoneFileOf<L>(rc.options.TaskPrefix, zone), kInputDataMessage);
}

// elements_of returns a temporary vector that lives until the inner loop ends, so its elements can
// be moved out. Record order is kept.
template <class R, class F>
void Append(std::vector<ListElement>& out, const std::vector<R>& records, F elements_of) {
  for (const auto& r : records)
    for (auto& e : elements_of(r)) out.push_back(std::move(e));
}

ZoneElements ReadZoneElements(const RunContext& rc, int zone, int ordinal, float te_design) {
  const std::string& prefix = rc.options.TaskPrefix;
  const Zone& z = rc.Zones.At(zone);
  ZoneElements out{zone, ordinal, z.Tim, {}};
  const auto s = ZoneRecords<OpaqueRecordLayout>(rc, zone, NoOpaqueConstructionData(prefix, zone));
  const auto p = ZoneRecords<FloorRecordLayout>(rc, zone, NoGroundContactData(prefix, zone));
  const auto u = ZoneRecords<UnheatedSpaceRecordLayout>(rc, zone, NoUnheatedSpaceData(prefix, zone));
  const auto o = ZoneRecords<TransparentRecordLayout>(rc, zone, NoWindowData(prefix, zone));
  const auto c = ZoneRecords<CurtainWallRecordLayout>(rc, zone, NoCurtainWallData(prefix, zone));
  const SpaceTestTemperatures t{z.vyt_Ti[0], te_design};
  // The inner lambda is returned and outlives this call, so it copies t and kind instead of
  // referring to them.
  auto space = [t](SpaceElementKind kind) {
    return [t, kind](const UnheatedSpaceRecord& r) { return SpaceListElements(r, kind, t); };
  };
  Append(out.Pass[0], s, OpaqueListElements);
  Append(out.Pass[0], p, GroundListElements);
  // The same space records feed passes 0 to 2. Only the kind differs, and with it the slots taken
  // and the form of the name.
  Append(out.Pass[0], u, space(SpaceElementKind::Constructions));
  Append(out.Pass[1], u, space(SpaceElementKind::WindowOpenings));
  Append(out.Pass[2], u, space(SpaceElementKind::CurtainWallOpenings));
  Append(out.Pass[3], o, WindowListElements);
  Append(out.Pass[4], c, CurtainWallListElements);
  return out;
}

// The ordinal rises only for included zones: with zones 1 and 3 included, zone 3 gets ordinal 2,
// and the register shows that number.
std::vector<ZoneElements> ReadIncludedZones(const RunContext& rc) {
  const float te_design = DesignExternalTemperature(rc);
  std::vector<ZoneElements> zones;
  int ordinal = 0;
  for (int z = 1; z <= rc.options.ZoneCount; ++z)
    if (rc.Zones.At(z).Zahrnout) zones.push_back(ReadZoneElements(rc, z, ++ordinal, te_design));
  return zones;
}

// The name field of each type file's records.
std::string TypeName(const CompositionRecord& r) { return r.text("Nazev"); }
std::string TypeName(const WindowTypeRecord& r) { return r.text("TypeName"); }
std::string TypeName(const CurtainWallTypeRecord& r) { return r.text("TypeName"); }

// File order is kept, because it decides the order of the rows and the numbers in their ids.
template <class L>
std::vector<std::string> TypeNames(const RunContext& rc) {
  std::vector<std::string> names;
  for (const auto& r : ReadCalcRecords<L>(TaskFileOf<L>(rc.options.TaskPrefix))) names.push_back(TypeName(r));
  return names;
}

// The type names of each pass: compositions, window types, curtain-wall types, window types,
// curtain-wall types.
std::array<std::vector<std::string>, kPassCount> PassTypeNames(const RunContext& rc) {
  auto compositions = TypeNames<CompositionRecordLayout>(rc);
  auto windows = TypeNames<WindowTypeRecordLayout>(rc);
  auto curtain_walls = TypeNames<CurtainWallTypeRecordLayout>(rc);
  return {compositions, windows, curtain_walls, windows, curtain_walls};
}

// Calls visit(type name, zone, element) for every element of a type, and done(type name, zone) after
// the elements of each zone for a type.
void WalkPasses(const RunContext& rc, const std::function<void(const std::string&, const ZoneElements&, const ListElement&)>& visit,
                const std::function<void(const std::string&, const ZoneElements&)>& done) {
  const auto zones = ReadIncludedZones(rc);
  const auto type_names = PassTypeNames(rc);
  for (int pass = 0; pass < kPassCount; ++pass) {
    for (const std::string& type_name : type_names[static_cast<std::size_t>(pass)]) {
      // An empty name would match the elements that have no name themselves.
      if (type_name.empty()) continue;
      const std::string key = ListNameKey(type_name);
      for (const ZoneElements& zone : zones) {
        // Keys ignore the case of a to z, so "Okno A" matches "OKNO A"; visit still receives the
        // spelling of the type file.
        for (const ListElement& e : zone.Pass[static_cast<std::size_t>(pass)])
          if (ListNameKey(e.Name) == key) visit(type_name, zone, e);
        // Called even when nothing matched in the zone, so a callback must cope with an empty
        // tally.
        done(type_name, zone);
      }
    }
  }
}

// Both collecting passes build their input here, which lets the second find the rows of the first.
// The suffix keeps the part rows of a curtain wall apart from its main row.
RowInput RowInputOf(const std::string& type_name, const ZoneElements& zone, const ListElement& e) {
  return RowInput{e.Group, type_name + e.RowSuffix, e.Boundary, zone.Tim, e.A, e.U, e.Uref, e.Urq, e.Urc, e.Ht,
                  e.ChangedArgument(), e.UN20, e.HtN20, e.IdCode, e.Loss};
}

// The comparison is strict and done in double; with a tolerance of 0.001, 0.25 matches 0.2505 but
// not 0.252.
bool Near(float a, float b, double tolerance) { return std::fabs(static_cast<double>(a) - b) < tolerance; }

// The last row matching the element; nullptr without one.
ConstructionRow* MatchingRow(ConstructionLists& lists, const RowInput& in) {
  const std::string group(platform::text::trim_blanks(in.Group));
  const std::string name(platform::text::trim_blanks(in.Name));
  const std::string boundary(platform::text::trim_blanks(in.Boundary));
  // Area, Ht, HtN20 and Loss are left out of the match because they are the sums that merging
  // changes. The pointer returned goes into Rows and is invalid once a row is added.
  for (auto row = lists.Rows.rbegin(); row != lists.Rows.rend(); ++row) {
    if (platform::text::trim_blanks(row->Group) == group && platform::text::trim_blanks(row->Name) == name &&
        platform::text::trim_blanks(row->Boundary) == boundary && Near(row->Ti, in.Ti, 0.01) &&
        Near(row->U, in.U, 0.001) && Near(row->Uref, in.Uref, 0.001) && Near(row->Urq, in.Urq, 0.001) &&
        Near(row->Urc, in.Urc, 0.001) && Near(row->UN20, in.UN20, 0.001) && row->Changed == in.Changed)
      return &*row;
  }
  return nullptr;
}

// The sum is formed in double but rounded to float after each addition, so the order of elements
// can affect the last digits.
void AddTo(float& held, float value) { held = static_cast<float>(static_cast<double>(held) + value); }

// A known code raises its own counter, so the second PZ row becomes PZ2. An unknown code comes
// back as it was, without a number.
std::string NumberedId(ConstructionLists& lists, const std::string& code) {
  const std::string trimmed(platform::text::trim_blanks(code));
  for (std::size_t i = 0; i < kConstructionIdCodes.size(); ++i)
    if (trimmed == kConstructionIdCodes[i]) return trimmed + std::to_string(++lists.IdCounters[i]);
  return code;
}

// The area of one type in one zone, summed while the elements pass.
struct RegisterTally {
  float Area = 0;
  float ChangedArea = 0;
  float U = 0;
  std::string Group;

  void Add(const ListElement& e) {
    // The main element of a curtain wall already stands for the whole, so adding its parts would
    // count area twice.
    if (e.IsPart) return;
    AddTo(Area, e.A);
    // The register counts states 2 and 3 as changed, while the rows use ChangedArgument, which is
    // 1 for states 1 and 2. The two must not be interchanged.
    if (e.ChangeState == 2 || e.ChangeState == 3) AddTo(ChangedArea, e.A);
    // The first U above 0 is kept for the type in this zone, while the group is that of the last
    // element.
    if (!(U > 0.0f)) U = e.U;
    Group = e.Group;
  }

  void AppendRows(std::vector<RegisterRow>& out, const std::string& name, int zone) const {
    if (!(Area > 0.0f)) return;
    const std::string trimmed(platform::text::trim_blanks(name));
    const double changed = ChangedArea;
    // An area wholly unchanged or wholly changed gives one row: 80 with 80 changed is a single row
    // marked true. With 30 of 100 changed, the code below gives 70 marked false and 30 marked
    // true.
    if (std::fabs(changed) < 0.0001 || std::fabs(static_cast<double>(Area) - changed) < 0.0001) {
      out.push_back({trimmed, Area, zone, U, !(std::fabs(changed) < 0.0001), Group});
      return;
    }
    out.push_back({trimmed, static_cast<float>(static_cast<double>(Area) - changed), zone, U, false, Group});
    out.push_back({trimmed, ChangedArea, zone, U, true, Group});
  }
};

}  // namespace

void AddConstructionRow(ConstructionLists& lists, const RowInput& in) {
  if (ConstructionRow* row = MatchingRow(lists, in)) {
    AddTo(row->A, in.A);
    AddTo(row->Ht, in.Ht);
    AddTo(row->HtN20, in.HtN20);
    AddTo(row->Loss, in.Loss);
    return;
  }
  ConstructionRow row{in.Group, in.Name, in.Ti, in.Boundary, in.A, in.U, in.Uref, in.Urq, in.Urc, in.Ht,
                      in.Changed, in.HtN20, in.UN20, 0, 0, {}, in.Loss};
  // Only a new row takes a number; merged elements return earlier, so the ids have no gaps.
  row.Id = NumberedId(lists, in.IdCode);
  lists.Rows.push_back(std::move(row));
}

// Without a matching row the values are dropped; this function never creates one.
void AddReferenceHeatTransfer(ConstructionLists& lists, const RowInput& in, float ht_ref, float ht_abc) {
  if (ConstructionRow* row = MatchingRow(lists, in)) {
    AddTo(row->Ht_ref, ht_ref);
    AddTo(row->Ht_ABC, ht_abc);
  }
}

void CollectConstructionList(const RunContext& rc, ConstructionLists& lists) {
  // Clearing the lists also restarts the id counters, so a repeated run does not add to the old
  // rows.
  lists = ConstructionLists{};
  RegisterTally tally;
  WalkPasses(
      rc,
      [&](const std::string& type_name, const ZoneElements& zone, const ListElement& e) {
        tally.Add(e);
        AddConstructionRow(lists, RowInputOf(type_name, zone, e));
      },
      [&](const std::string& type_name, const ZoneElements& zone) {
        tally.AppendRows(lists.Register, type_name, zone.Ordinal);
        // The tally covers one type in one zone and must start afresh for the next.
        tally = RegisterTally{};
      });
}

// Run it once, after CollectConstructionList has filled the same lists: it does not clear the
// reference sums, so a second run would add them again.
void CollectConstructionListRef(const RunContext& rc, ConstructionLists& lists) {
  WalkPasses(
      rc,
      [&](const std::string& type_name, const ZoneElements& zone, const ListElement& e) {
        AddReferenceHeatTransfer(lists, RowInputOf(type_name, zone, e), e.HtRef, e.HtAbc);
      },
      [](const std::string&, const ZoneElements&) {});
}

}  // namespace calc
