// unheated_space_controls.cpp: the tables of the unheated-space page's item groups and header boxes.
#include "main/pages/unheated/unheated_space_controls.h"

#include <array>

#include "common/records/unheated_space_record.h"

namespace pages::unheated {
namespace {

constexpr ItemControl Shared(std::string_view name, Kind kind) { return {name, kind, 0, false}; }
constexpr ItemControl Own(std::string_view name, Kind kind, int offset = 0) { return {name, kind, offset, true}; }
constexpr ItemControl Caption(std::string_view name, int offset = 0) { return Own(name, Kind::Label, offset); }
constexpr ItemControl kNone{};

constexpr ItemControl kCheck = Shared("chkVrstva", Kind::Check);
constexpr ItemControl kType = Shared("txtJmeno", Kind::Combo);
constexpr ItemControl kTypePages = Shared("Toolbar2", Kind::Toolbar);  // the type pages of the row
constexpr ItemControl kArea = Shared("txtA", Kind::Text);
constexpr ItemControl kU = Shared("txtU", Kind::Text);
constexpr ItemControl kUN = Shared("txtUN", Kind::Text);
constexpr ItemControl kFo = Shared("txtFo", Kind::Text);
constexpr ItemControl kFf = Shared("txtFf", Kind::Text);
constexpr ItemControl kFh = Shared("txtFh", Kind::Text);
constexpr std::string_view kUUnit = "W/(m2K)";

// ---- opaque constructions between the zone and the space (SSTab5, items 0..9)
constexpr std::array kOpaqueInteriorLines{
    ItemLine{kNone, 0, kCheck},
    ItemLine{Caption("Label68"), 1454, kType, kTypePages},
    ItemLine{Caption("lblKomentar_NKi"), 17368, Own("txtKomentar_NKi", Kind::Text)},
    ItemLine{Caption("Label70"), 16987, Own("cmbTypZadaniPlochy_i", Kind::Combo), {}, Place::Wide},
    ItemLine{Caption("Label73"), 16991, Own("txtHrPlocha_i", Kind::Text), {}, Place::Left, Caption("Label74"), "m2"},
    ItemLine{Caption("Label89"), 17035, Own("txtSirka_i", Kind::Text), {}, Place::Left, Caption("Label91"), "m"},
    ItemLine{Caption("Label90"), 17036, Own("txtVyska_i", Kind::Text), {}, Place::Left, Caption("Label92"), "m"},
    ItemLine{Caption("Label71"), 16990, kArea, {}, Place::Left, Caption("Label72"), "m2"},
    ItemLine{Caption("Label75"), 16994, Own("WList_i", Kind::List), Own("cmdEdit_i", Kind::Button), Place::Right},
    ItemLine{Caption("Label76"), 16942, kU, {}, Place::Right, Caption("Label77"), kUUnit},
    ItemLine{Caption("Label143", 10), 19762, Own("cmbMenenaKce", Kind::Combo, 11), {}, Place::Wide},
    ItemLine{Caption("Label85"), 16006, Own("cmbTypNK", Kind::Combo), {}, Place::Wide},
    ItemLine{Caption("Label80"), 9972, kUN, {}, Place::Right, Caption("Label86"), kUUnit},
    ItemLine{Caption("Label87"), 16977, Own("txtUrqNK", Kind::Text), Own("txtUrcNK", Kind::Text), Place::Right,
             Caption("Label93"), kUUnit, Caption("Label88")},
};
constexpr std::array kOpaqueInteriorHidden{Own("cmbCislaOken_i", Kind::Combo), Own("cmbTypNK_KOD", Kind::Combo)};
constexpr std::array kOpaqueInteriorCells{
    RecordCell{kCheck, "OpaqueInUse_i", Cell::Check},
    RecordCell{Own("txtKomentar_NKi", Kind::Text), "OpaqueLabel_i", Cell::Text},
    RecordCell{Own("cmbTypZadaniPlochy_i", Kind::Combo), "OpaqueEntryMode_i", Cell::ListIndex},
    RecordCell{kArea, "OpaqueA_i", Cell::Number, "#####0.00##"},
    RecordCell{Own("txtSirka_i", Kind::Text), "OpaqueWidth_i", Cell::Number, "#####0.00##"},
    RecordCell{Own("txtVyska_i", Kind::Text), "OpaqueHeight_i", Cell::Number, "#####0.00##"},
    RecordCell{kU, "OpaqueU_i", Cell::Number, "###0.000#"},
    RecordCell{Own("cmbMenenaKce", Kind::Combo, 11), "OpaqueChangeCode_i", Cell::ListIndex},
    RecordCell{kUN, "OpaqueUN20_i", Cell::PositiveNumber, "#####0.00#"},
    RecordCell{Own("txtUrqNK", Kind::Text), "OpaqueURq_i", Cell::PositiveNumber, "#####0.00#"},
    RecordCell{Own("txtUrcNK", Kind::Text), "OpaqueURec_i", Cell::PositiveNumber, "#####0.00#"},
};

// ---- openings between the zone and the space (SSTab4, items 30..39)
constexpr std::array kGlazedInteriorLines{
    ItemLine{kNone, 0, kCheck},
    ItemLine{Caption("Label94"), 1454, kType, kTypePages},
    ItemLine{Caption("lblKomentar_PKi"), 17368, Own("txtKomentar_PKi", Kind::Text)},
    ItemLine{Caption("Label96"), 17077, kArea, {}, Place::Left, Caption("Label97"), "m2"},
    ItemLine{Caption("Label98"), 17078, Own("txtPocet_i", Kind::Text)},
    ItemLine{Caption("Label99"), 17079, Own("txtArea", Kind::Text), {}, Place::Left, Caption("Label100"), "m2"},
    ItemLine{Caption("Label101"), 16942, kU, {}, Place::Right, Caption("Label102"), kUUnit},
    ItemLine{Caption("Label143"), 19358, Own("cmbMenenaKce", Kind::Combo, 1), {}, Place::Wide},
    ItemLine{Caption("Label103"), 16006, Own("cmbTypPK", Kind::Combo), {}, Place::Wide},
    ItemLine{Caption("Label104"), 9972, kUN, {}, Place::Right, Caption("Label105"), kUUnit},
    ItemLine{Caption("Label106"), 16977, Own("txtUrqPK", Kind::Text), Own("txtUrcPK", Kind::Text), Place::Right,
             Caption("Label108"), kUUnit, Caption("Label107")},
};
constexpr std::array kGlazedInteriorHidden{Own("cmbTypPK_KOD", Kind::Combo)};
constexpr std::array kGlazedInteriorCells{
    RecordCell{kCheck, "GlazedInUse_i", Cell::Check},
    RecordCell{Own("txtKomentar_PKi", Kind::Text), "GlazedLabel_i", Cell::Text},
    RecordCell{kArea, "GlazedA_i", Cell::Number, "#####0.00##"},
    RecordCell{Own("txtPocet_i", Kind::Text), "GlazedCount_i", Cell::Number, "#####0.0###"},
    RecordCell{kU, "GlazedU_i", Cell::Number, "###0.000#"},
    RecordCell{Own("cmbMenenaKce", Kind::Combo, 1), "GlazedChangeCode_i", Cell::ListIndex},
    RecordCell{kUN, "GlazedUN20_i", Cell::PositiveNumber, "#####0.00#"},
    RecordCell{Own("txtUrqPK", Kind::Text), "GlazedURq_i", Cell::PositiveNumber, "#####0.00#"},
    RecordCell{Own("txtUrcPK", Kind::Text), "GlazedURec_i", Cell::PositiveNumber, "#####0.00#"},
};

// ---- bridge tables (rows 10..19 and 220..229); their lines are the table's columns
constexpr std::array kBridgeLines{
    ItemLine{kNone, 0, kCheck},
    ItemLine{kNone, 0, Shared("txtVazba", Kind::Text)},
    ItemLine{kNone, 0, kArea},
    ItemLine{kNone, 0, kU},
};
constexpr std::array<ItemControl, 0> kNoHidden{};
constexpr std::array kBridgeInteriorCells{
    RecordCell{kCheck, "BridgeInUse_i", Cell::Check},
    RecordCell{Shared("txtVazba", Kind::Text), "BridgeName_i", Cell::RawText},
    RecordCell{kArea, "BridgeL_i", Cell::Number, "#####0.000#"},
    RecordCell{kU, "BridgePsi_i", Cell::Number, "###0.000#"},
};
constexpr std::array kBridgeExteriorCells{
    RecordCell{kCheck, "BridgeInUse_e", Cell::Check},
    RecordCell{Shared("txtVazba", Kind::Text), "BridgeName_e", Cell::RawText},
    RecordCell{kArea, "BridgeL_e", Cell::Number, "#####0.000#"},
    RecordCell{kU, "BridgePsi_e", Cell::Number, "###0.000#"},
};

// ---- opaque constructions between the space and the exterior or the ground (SSTab7, items 200..209)
constexpr std::array kOpaqueExteriorLines{
    ItemLine{kNone, 0, kCheck},
    ItemLine{Caption("Label123"), 1454, kType, kTypePages},
    ItemLine{Caption("lblKomentar_NKe"), 17368, Own("txtKomentar_NKe", Kind::Text)},
    ItemLine{Caption("Label124"), 16987, Own("cmbTypZadaniPlochy_e", Kind::Combo), {}, Place::Wide},
    ItemLine{Caption("Label127"), 16991, Own("txtHrPlocha_e", Kind::Text), {}, Place::Left, Caption("Label128"), "m2"},
    ItemLine{Caption("Label129"), 17035, Own("txtSirka_e", Kind::Text), {}, Place::Left, Caption("Label130"), "m"},
    ItemLine{Caption("Label131"), 17036, Own("txtVyska_e", Kind::Text), {}, Place::Left, Caption("Label132"), "m"},
    ItemLine{Caption("Label125"), 16990, kArea, {}, Place::Left, Caption("Label126"), "m2"},
    ItemLine{Caption("Label133"), 16994, Own("WList_e", Kind::List), Own("cmdEdit_e", Kind::Button), Place::Right},
    ItemLine{Caption("Label134"), 16942, kU, {}, Place::Right, Caption("Label135"), kUUnit},
    ItemLine{Caption("Label137"), 17020, Shared("cmbOrient", Kind::Combo), {}, Place::Right},
    ItemLine{Caption("Label136"), 17021, Shared("txtAlfa", Kind::Text), {}, Place::Right},
    ItemLine{Caption("Label138"), 1215, kFo, {}, Place::Right},
    ItemLine{Caption("Label139"), 1216, kFf, {}, Place::Right},
    ItemLine{Caption("Label140"), 1214, kFh, {}, Place::Right},
    ItemLine{Caption("Label141"), 17446, Shared("txtUred", Kind::Text), Own("chkpvUred", Kind::Check), Place::Right},
    ItemLine{Caption("lblEmisNKeCap"), 15971, Own("lblEmisNKe", Kind::Label), Own("chk2plast", Kind::Check), Place::Right},
};
constexpr std::array kOpaqueExteriorHidden{Own("cmbCislaOken_e", Kind::Combo)};
constexpr std::array kOpaqueExteriorCells{
    RecordCell{kCheck, "OpaqueInUse_e", Cell::Check},
    RecordCell{Own("txtKomentar_NKe", Kind::Text), "OpaqueLabel_e", Cell::Text},
    RecordCell{Own("cmbTypZadaniPlochy_e", Kind::Combo), "OpaqueEntryMode_e", Cell::ListIndex},
    RecordCell{kArea, "OpaqueA_e", Cell::Number, "#####0.00##"},
    RecordCell{Own("txtSirka_e", Kind::Text), "OpaqueWidth_e", Cell::Number, "#####0.00##"},
    RecordCell{Own("txtVyska_e", Kind::Text), "OpaqueHeight_e", Cell::Number, "#####0.00##"},
    RecordCell{kU, "OpaqueU_e", Cell::Number, "###0.000#"},
    RecordCell{Shared("txtAlfa", Kind::Text), "OpaqueAbsorptance_e", Cell::Number, "###0.00##"},
    RecordCell{kFo, "OpaqueShadeOverhang_e", Cell::Number, "#########0.00##"},
    RecordCell{kFf, "OpaqueShadeFins_e", Cell::Number, "#########0.00##"},
    RecordCell{kFh, "OpaqueShadeHorizon_e", Cell::Number, "#########0.00##"},
    RecordCell{Shared("txtUred", Kind::Text), "GroundCorrectionU_e", Cell::Number, "###0.000"},
    RecordCell{Own("lblEmisNKe", Kind::Label), "OpaqueEmissivity_e", Cell::Caption, "###0.00##"},
    RecordCell{Own("chk2plast", Kind::Check), "OpaqueDoubleSkin_e", Cell::Check},
};

// ---- openings between the space and the exterior (SSTab6, items 210..219)
constexpr std::array kGlazedExteriorLines{
    ItemLine{kNone, 0, kCheck},
    ItemLine{Caption("Label109"), 1454, kType, kTypePages},
    ItemLine{Caption("lblKomentar_PKe"), 17368, Own("txtKomentar_PKe", Kind::Text)},
    ItemLine{Caption("Label110"), 17077, kArea, {}, Place::Left, Caption("Label111"), "m2"},
    ItemLine{Caption("Label112"), 17078, Own("txtPocet_e", Kind::Text)},
    ItemLine{Caption("Label113"), 17079, Own("txtArea", Kind::Text, 10), {}, Place::Left, Caption("Label114"), "m2"},
    ItemLine{Caption("Label115"), 16942, kU, {}, Place::Left, Caption("Label116"), kUUnit},
    ItemLine{Caption("Label118"), 1211, Shared("txtG", Kind::Text), {}, Place::Right},
    ItemLine{Caption("Label117"), 1212, Shared("txtFglaz", Kind::Text), {}, Place::Right},
    ItemLine{Caption("Label119"), 17020, Shared("cmbOrient", Kind::Combo), {}, Place::Right},
    ItemLine{Caption("Label120"), 1215, kFo, {}, Place::Right},
    ItemLine{Caption("Label121"), 1216, kFf, {}, Place::Right},
    ItemLine{Caption("Label122"), 1214, kFh, {}, Place::Right},
    ItemLine{Caption("lblEmisivitaCap"), 15971, Own("lblEmisivita", Kind::Label), {}, Place::Right},
};
constexpr std::array kGlazedExteriorCells{
    RecordCell{kCheck, "GlazedInUse_e", Cell::Check},
    RecordCell{Own("txtKomentar_PKe", Kind::Text), "GlazedLabel_e", Cell::Text},
    RecordCell{kArea, "GlazedA_e", Cell::Number, "#####0.00##"},
    RecordCell{Own("txtPocet_e", Kind::Text), "GlazedCount_e", Cell::Number, "#####0.0###"},
    RecordCell{kU, "GlazedU_e", Cell::Number, "###0.000#"},
    RecordCell{Shared("txtG", Kind::Text), "GlazedSolarG_e", Cell::Number, "###0.00##"},
    RecordCell{Shared("txtFglaz", Kind::Text), "GlazedCorrection_e", Cell::Number, "###0.00##"},
    RecordCell{kFf, "GlazedShadeFins_e", Cell::Number, "###0.00##"},
    RecordCell{kFh, "GlazedShadeHorizon_e", Cell::Number, "###0.00##"},
    RecordCell{kFo, "GlazedShadeOverhang_e", Cell::Number, "#########0.00##"},
    RecordCell{Own("lblEmisivita", Kind::Label), "GlazedEmissivity_e", Cell::Caption, "###0.00##"},
};

constexpr std::array kGroups{
    ItemGroup{Group::GlazedInterior, 30, "SSTab4", kGlazedInteriorLines, kGlazedInteriorHidden, kGlazedInteriorCells},
    ItemGroup{Group::OpaqueInterior, 0, "SSTab5", kOpaqueInteriorLines, kOpaqueInteriorHidden, kOpaqueInteriorCells},
    ItemGroup{Group::BridgeInterior, 10, "", kBridgeLines, kNoHidden, kBridgeInteriorCells},
    ItemGroup{Group::GlazedExterior, 210, "SSTab6", kGlazedExteriorLines, kNoHidden, kGlazedExteriorCells},
    ItemGroup{Group::OpaqueExterior, 200, "SSTab7", kOpaqueExteriorLines, kOpaqueExteriorHidden, kOpaqueExteriorCells},
    ItemGroup{Group::BridgeExterior, 220, "", kBridgeLines, kNoHidden, kBridgeExteriorCells},
};

constexpr std::array kHeaderNumbers{
    HeaderNumber{0, "AirVolume", "#####0.0##"},     HeaderNumber{1, "ZoneAirFlow", "#####0.0##"},
    HeaderNumber{2, "AirChangeRate", "#####0.0##"}, HeaderNumber{3, "ApproxA", "#####0.0##"},
    HeaderNumber{4, "ApproxU", "#####0.00#"},       HeaderNumber{7, "InternalGain", "#########0"},
    HeaderNumber{8, "InternalGainRef", "#########0"}, HeaderNumber{6, "ApproxUN20", "#####0.00#", true},
    HeaderNumber{9, "ApproxURq", "#####0.00#", true}, HeaderNumber{10, "ApproxURec", "#####0.00#", true},
};

constexpr std::array kMarkers{
    // The solar and shading factors are pulled into 0 to 1 on leaving: their markers only answer a click.
    ItemMarker{"txtAlfa", "cmdAlfa", 1305, 0, 1},
    ItemMarker{"txtFglaz", "cmdFglaz", 1224, 0, 1},
    ItemMarker{"txtFf", "cmdFf", 1224, 0, 1},
    ItemMarker{"txtFh", "cmdFh", 1224, 0, 1},
    ItemMarker{"txtFo", "cmdFo", 1224, 0, 1},
    ItemMarker{"txtG", "cmdG", 1223, 0, 1},
    ItemMarker{"txtPocet_e", "cmdPocet_e", 17081, 0, 1000},
    ItemMarker{"txtPocet_i", "cmdPocet_i", 17081, 0, 1000},
    ItemMarker{"txtSirka_e", "cmdSirka_e", 17037, 0, 1000},
    ItemMarker{"txtSirka_i", "cmdSirka_i", 17037, 0, 1000},
    ItemMarker{"txtVyska_e", "cmdVyska_e", 17038, 0, 1000},
    ItemMarker{"txtVyska_i", "cmdVyska_i", 17038, 0, 1000},
    ItemMarker{"txtUN", "cmdUN", 8342, 0.01f, 5},
    ItemMarker{"txtUrqNK", "cmdUrqNK", 8342, 0.1f, 5},
    ItemMarker{"txtUrcNK", "cmdUrcNK", 8342, 0.1f, 5},
    ItemMarker{"txtUrqPK", "cmdUrqPK", 8342, 0.01f, 5},
    ItemMarker{"txtUrcPK", "cmdUrcPK", 8342, 0.01f, 5},
    ItemMarker{"txtUred", "cmdUred", 17447, -10, 10},
    ItemMarker{"txtA", "cmdA", 758, 0.0001f, 10000, ItemMarker::Items},
    ItemMarker{"txtA", "cmdA", 760, 0.0001f, 10000, ItemMarker::Bridges},
    ItemMarker{"txtU", "cmdU", 763, -100, 100, ItemMarker::Bridges},
};

}  // namespace

namespace {
bool IsOpeningRow(int index) { return (index >= 30 && index <= 39) || (index >= 210 && index <= 219); }
}  // namespace

std::optional<std::string_view> LockedFieldOf(std::string_view lock, int index) {
  if (lock == kAreaLock && IsOpeningRow(index)) return "txtA";
  if (lock == kGlazingLock && index >= 210 && index <= 219) return "txtFglaz";
  return std::nullopt;
}

std::optional<std::string_view> LockOfField(std::string_view field, int index) {
  for (const std::string_view lock : {kAreaLock, kGlazingLock})
    if (LockedFieldOf(lock, index) == field) return lock;
  return std::nullopt;
}

const ItemMarker* MarkerOf(std::string_view field, bool bridgeRow) {
  for (const ItemMarker& m : kMarkers)
    if (m.field == field && (m.rows == ItemMarker::Any || (m.rows == ItemMarker::Bridges) == bridgeRow)) return &m;
  return nullptr;
}

std::span<const ItemGroup> ItemGroups() { return kGroups; }

const ItemGroup& GroupOf(Group group) {
  for (const ItemGroup& g : kGroups)
    if (g.group == group) return g;
  return kGroups.front();
}

std::span<const HeaderNumber> HeaderNumbers() { return kHeaderNumbers; }

std::string GroundValueField(int input) { return "GroundValue" + std::to_string(input) + "_e"; }

FieldSlot Slot(std::string_view name, std::size_t element) {
  return {FieldByName(common::records::UnheatedSpaceRecordLayout::kFields, name), element};
}

}  // namespace pages::unheated
