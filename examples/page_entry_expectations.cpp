// page_entry_expectations.cpp: the tolerances, the known differences and the field comparison of an
// entered example (see page_entry_expectations.h).
#include "examples/page_entry_expectations.h"

#include <gtest/gtest.h>

#include <iostream>
#include <map>

namespace examples::entry {
namespace {

// What the pages may store differently from the builder, and nothing else.
constexpr Tolerance kTolerances[] = {
    {"", "Verze", Allowance::Ignored, 0, "version tags: the pages write their own"},
    // A source dialog copies its equipment type's parameters into the zone, those of the other kinds
    // among them; the builder writes the ones its kind uses.
    {"DT2", "vyt_Zdroj.COP", Allowance::Ignored, 0, "copied from the equipment type"},
    {"DT2", "vyt_UcinnostKVET", Allowance::Ignored, 0, "copied from the equipment type"},
    {"DT2", "vyt_Zdroj.Ucinnost_EE", Allowance::Ignored, 0, "copied from the equipment type"},
    {"DT2", "vyt_UcinnostSZTE", Allowance::Ignored, 0, "copied from the equipment type"},
    {"DT2", "vyt_Zdroj.VlastniEN", Allowance::Ignored, 0, "copied from the equipment type"},
    {"DT2", "tv_Zdroj.COP", Allowance::Ignored, 0, "copied from the equipment type"},
    {"DT2", "tv_UcinnostKVET", Allowance::Ignored, 0, "copied from the equipment type"},
    {"DT2", "tv_Zdroj.Ucinnost_EE", Allowance::Ignored, 0, "copied from the equipment type"},
    {"DT2", "tv_UcinnostSZTE", Allowance::Ignored, 0, "copied from the equipment type"},
    {"DT2", "tv_Zdroj.VlastniEN", Allowance::Ignored, 0, "copied from the equipment type"},
    {"DT2", "chl_Zdroj.EER", Allowance::Ignored, 0, "copied from the equipment type"},
    {"DT2", "chl_Zdroj.SpecSoucPrikonu", Allowance::Ignored, 0, "copied from the equipment type"},
    {"DT2", "chl_Zdroj.StrSoucProvozuZC", Allowance::Ignored, 0, "copied from the equipment type"},
    {"DT2", "chl_Zdroj.VlastniEN", Allowance::Ignored, 0, "copied from the equipment type"},
    // An opening takes over its window type's details; the builder leaves them out of the opening.
    {"O", "FrameShareStandardSize", Allowance::Ignored, 0, "copied from the window type"},
    {"O", "FrameSharePercent", Allowance::Ignored, 0, "copied from the window type"},
    {"O", "GlazingU", Allowance::Ignored, 0, "copied from the window type"},
    {"O", "FrameU", Allowance::Ignored, 0, "copied from the window type"},
    {"O", "GlazingEdgePsi", Allowance::Ignored, 0, "copied from the window type"},
    {"O", "DeclaredGlazingU", Allowance::Ignored, 0, "copied from the window type"},
    {"O", "UwStandardSize", Allowance::Ignored, 0, "copied from the window type"},
    {"O", "StandardSizeKind", Allowance::Ignored, 0, "copied from the window type"},
    // A floor takes the thermal resistance of its composition, computed from the layers to the three
    // decimals its list holds; the fields of the other floor kinds the builder leaves blank.
    {"P", "SlabFloorResistance", Allowance::Absolute, 0.0005, "copied from the construction type, 3 decimals"},
    {"P", "CrawlFloorResistance", Allowance::Ignored, 0, "copied from the construction type"},
    {"P", "HeatedBasementFloorResistance", Allowance::Ignored, 0, "copied from the construction type"},
    {"P", "UnheatedFloorResistance", Allowance::Ignored, 0, "copied from the construction type"},
    {"S", "NetSurface", Allowance::Absolute, 0.00005, "areas typed to the four decimals the page shows"},
    {"S", "UValue", Allowance::Absolute, 0.005,
     "U copied from the construction type, computed from its layers to 3 decimals; the builder writes 2"},
};

// Differences the pages and the builder do not agree on yet, each with its reason. Listed as
// "<file suffix>.<field>"; they are reported, not failed, until the side in the wrong is mended.
constexpr const char* kOutsideDistribution =
    "read only for a source outside the building (else the calculation takes 100): the dialog leaves 0, the builder "
    "writes 100";
const std::map<std::string, std::string, std::less<>> kKnownDifferences = {
    {"DT2.vyt_Zdroj.DistribuceVne", kOutsideDistribution},
    {"DT2.tv_Zdroj.DistribuceVne", kOutsideDistribution},
    {"DT2.chl_Zdroj.DistribuceVne", kOutsideDistribution},
    {"DT2.fv_ZpusobVyuziti", "the hourly photovoltaic calculation hides the use choice, the page stores its own; the builder writes 0"},
    {"DT2.fv_Rozdeleni", "the hourly photovoltaic calculation hides the distribution choice; the builder writes 1"},
    {"DT2.fv_JenMistoSite", "the hourly photovoltaic calculation hides the grid-place choice; the builder writes 1"},
    {"DT5.InUse", "derived use mark: the equipment page sets it when it loads, the zones are entered after it"},
    {"DT5.AvailableHeatingPower", "calculation module's working field: the builder writes its 'not given' -1000"},
    {"DT5.AvailableDhwPower", "calculation module's working field: the builder writes its 'not given' -1000"},
    {"DT5.AvailableCoolingPower", "calculation module's working field: the builder writes its 'not given' -1000"},
    // The standard values of the other device kinds that the page's list logic puts into a new form;
    // the builder starts from the layout's blank record. None is read for a boiler.
    {"DT5.HeatPumpScopHeating", "standard value of another device kind in the page's new form"},
    {"DT5.HeatPumpCopDhw", "standard value of another device kind in the page's new form"},
    {"DT5.RatedHeatingCop", "standard value of another device kind in the page's new form"},
    {"DT5.ChpHeatEfficiencyHeating", "standard value of another device kind in the page's new form"},
    {"DT5.ChpHeatEfficiencyDhw", "standard value of another device kind in the page's new form"},
    {"DT5.ChpElectricEfficiency", "standard value of another device kind in the page's new form"},
    {"DT5.SeasonalCoolingFactor", "standard value of another device kind in the page's new form"},
    {"DT5.CondenserCoolingPowerFactor", "standard value of another device kind in the page's new form"},
    {"DT5.RecoolingOperationFactor", "standard value of another device kind in the page's new form"},
    {"DT5.SpecificFanPower", "standard value of another device kind in the page's new form"},
    {"DT5.ControlFactorCurve", "standard value of another device kind in the page's new form"},
    {"DT5.ConstantControlFactor", "standard value of another device kind in the page's new form"},
    {"DT6.Mi", "the builder writes diffusion factors into bytes the construction-type page keeps as read"},
    {"DT6.Pouzito", "derived use mark: the construction-type page sets it when it loads, the zones are entered after it"},
    {"DT6.SmerToku", "heat-flow direction serves a directly given U only; with layers the page leaves its blank value"},
    {"P.ReducedU", "the page computes the floor's reduced U when it stores; the builder leaves 0"},
    {"DT7.Ug", "glazing U sits on the detailed tab, out of reach when U is given for the size; the builder writes 0.6"},
    {"DT7.MakerUw", "maker's U sits on the detailed tab, out of reach when U is given for the size"},
    {"DT7.Used", "derived use mark: the window-type page sets it when it loads, the openings are entered after it"},
};

std::string KindOf(const std::string& file) {
  const std::string ext = file.substr(file.rfind('.') + 1);
  return ext.rfind("DT", 0) == 0 ? ext : ext.substr(0, 1);
}

std::string FieldStem(const std::string& field) { return field.substr(0, field.find('[')); }

}  // namespace

// The reason of a known difference: by "<kind>.<field>", or by "<kind>.<block>.*" for every field of a
// block ("D.HeatingSetpoint.*" for "HeatingSetpoint.Mode").
const std::string* KnownReason(const FieldDifference& d) {
  const std::string stem = FieldStem(d.field);
  const std::string block = stem.substr(0, stem.find('.'));
  for (const std::string& key : {KindOf(d.file) + "." + stem, KindOf(d.file) + "." + block + ".*"})
    if (const auto known = kKnownDifferences.find(key); known != kKnownDifferences.end()) return &known->second;
  return nullptr;
}

std::span<const Tolerance> EntryTolerances() { return kTolerances; }

void ExpectBuildersFields(const EnteredExample& e, const ExampleEntry& example) {
  ASSERT_EQ(e.error, "");
  for (const FieldDifference& d : CompareTasks(e.built_base, e.entered_base, example.zones, kTolerances)) {
    if (const std::string* reason = KnownReason(d))
      std::cout << "known difference: " << d.describe() << " (" << *reason << ")\n";
    else
      ADD_FAILURE() << d.describe();
  }
}

}  // namespace examples::entry
