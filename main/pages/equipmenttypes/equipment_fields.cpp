/*
 * Ties the controls of the equipment-type page to the fields of an equipment record in one
 * constant table. Each row names a control, its element in a control array, the record field, the
 * element inside that field and the number pattern. Two macros write the groups that repeat, the
 * carrier of each device kind and the six-point performance curves. EquipmentFieldTable is the
 * only way in, and because its callers walk the rows from first to last, their order is part of
 * the behaviour.
 */
#include "main/pages/equipmenttypes/equipment_fields.h"

namespace pages::equipment {
namespace {

using K = RecordControlKind;

// The patterns differ mainly in their decimals: two places in kEff and kPower, three in kCoef and
// kFan. The choice matters for small coefficients: a condenser power factor of 0.045 needs kCoef,
// as two places cannot hold it.
constexpr std::string_view kEff = "###0.0#", kPower = "#####0.0#", kCoef = "###0.0##", kFan = "#####0.0##";

// The four rows of one carrier group. The same g is the element of all four controls and equals
// the device kind: 0 heat, 1 cold, 2 humidity, 3 fan, 4 generator. The carrier list comes first
// because choosing in it may propose factors, which the record's own factors and name then
// replace. The last row has no comma, since the place of use adds it.
#define CARRIER(g, code, primary, co2, name)                  \
  {K::Combo, "cmbEnergonositel", g, code, 0, "", 249},        \
      {K::Number, "txtFNPE", g, primary, 0, "###0.0#", 251},  \
      {K::Number, "txtCO2", g, co2, 0, "###0.000", 252},      \
      {K::Text, "txtNazevEN", g, name, 0, "", 648}

// Six rows that spread one curve over six consecutive boxes: box first + k shows element k of the
// field. Heating curves start at box 0 and hot-water curves at 6, so box 8 of txtCOP is element 2
// of DhwCopCurve. Start values less than six apart would make two curves share boxes.
#define CURVE(field, control, first, pattern)                                 \
  {K::NumberBlankZero, control, first + 0, field, 0, pattern, 0},             \
      {K::NumberBlankZero, control, first + 1, field, 1, pattern, 0},         \
      {K::NumberBlankZero, control, first + 2, field, 2, pattern, 0},         \
      {K::NumberBlankZero, control, first + 3, field, 3, pattern, 0},         \
      {K::NumberBlankZero, control, first + 4, field, 4, pattern, 0},         \
      {K::NumberBlankZero, control, first + 5, field, 5, pattern, 0}

// A list stands before the values its choice may propose: cmbTypKVET precedes the three
// cogeneration efficiencies, so a stored efficiency overwrites the proposed one. Moving the list
// below them would let the proposal replace the stored value. Single controls have element -1. The
// elements of txtNumber are not in order, as 31 and 32 sit among the lower ones, but each of 0 to
// 33 occurs exactly once; a new number box needs an unused element, or two fields would compete
// for one box. For the control curve, box 23 + k shows element k, so box 27 is element 4.
constexpr RecordControl kFields[] = {
    {K::Check, "chkUsed", -1, "InUse", 0, "", 0},
    {K::Text, "txtString", -1, "Name", 0, "", 641},
    {K::Combo, "cmbTypZarizeni", -1, "DeviceKind", 0, "", 642},
    {K::Combo, "cmbTypZdrojeTepla", -1, "HeatSourceType", 0, "", 189},
    {K::Combo, "cmbVyuzitiZdrojeTepla", -1, "HeatSourceUse", 0, "", 643},
    {K::Number, "txtNumber", 0, "HeatingEfficiency", 0, kEff, 195},
    {K::Number, "txtNumber", 1, "DhwEfficiency", 0, kEff, 219},
    {K::Combo, "cmbZdrojProCerpadlo", -1, "HeatPumpSource", 0, "", 191},
    {K::Combo, "cmbVystTeplota", -1, "HeatPumpOutletTemperature", 0, "", 192},
    {K::Combo, "cmbTypEnergieOkoli", -1, "AmbientEnergySource", 0, "", 644},
    {K::Combo, "cmbTeplotaTV", -1, "HeatPumpDhwTemperature", 0, "", 645},
    {K::Number, "txtNumber", 2, "HeatPumpScopHeating", 0, kEff, 199},
    {K::Number, "txtNumber", 3, "HeatPumpCopDhw", 0, kEff, 348},
    {K::Number, "txtNumber", 31, "RatedHeatingCop", 0, kEff, 807},
    {K::Combo, "cmbTypKVET", -1, "ChpType", 0, "", 190},
    {K::Number, "txtNumber", 4, "ChpHeatEfficiencyHeating", 0, kEff, 197},
    {K::Number, "txtNumber", 5, "ChpHeatEfficiencyDhw", 0, kEff, 646},
    {K::Number, "txtNumber", 6, "ChpElectricEfficiency", 0, kEff, 198},
    CARRIER(0, "HeatCarrier", "HeatCarrierPrimaryFactor", "HeatCarrierCo2Factor", "HeatCarrierName"),
    {K::Combo, "cmbTypZdrojeTeplaEnex", -1, "HeatSourceEnexCode", 0, "", 465},
    {K::Number, "txtNumber", 9, "RatedHeatingOutput", 0, kPower, 397},
    {K::Number, "txtNumber", 10, "RatedDhwOutput", 0, kPower, 649},
    {K::Number, "txtNumber", 11, "ChpElectricOutput", 0, kPower, 647},
    {K::Combo, "cmbTypZdrojeChladu", -1, "ColdSourceType", 0, "", 201},
    {K::Number, "txtNumber", 7, "SeasonalCoolingFactor", 0, kEff, 204},
    {K::Number, "txtNumber", 32, "RatedCoolingFactor", 0, kEff, 808},
    {K::Number, "txtNumber", 8, "IntegratedHeatEfficiency", 0, kEff, 205},
    {K::Check, "chkKVET", -1, "ExternalHeatForAbsorption", 0, "", 202},
    {K::ComboText, "cmbIdentifKVET", -1, "ExternalHeatSourceName", 0, "", 203},
    {K::Combo, "cmbTypZpChlazeni", -1, "CondenserCoolingType", 0, "", 206},
    {K::Number, "txtNumber", 12, "CondenserCoolingPowerFactor", 0, kCoef, 207},
    {K::Number, "txtNumber", 13, "RecoolingOperationFactor", 0, kCoef, 281},
    CARRIER(1, "ColdCarrier", "ColdCarrierPrimaryFactor", "ColdCarrierCo2Factor", "ColdCarrierName"),
    {K::Combo, "cmbTypZdrojeChladuEnex", -1, "ColdSourceEnexCode", 0, "", 465},
    {K::Number, "txtNumber", 14, "RatedCoolingOutput", 0, kPower, 398},
    {K::Combo, "cmbUcelZdrojeVlhkosti", -1, "HumidityPurpose", 0, "", 650},
    {K::Number, "txtNumber", 15, "HumidifierEfficiency", 0, kEff, 171},
    {K::Number, "txtNumber", 16, "MoistureRecoveryEfficiency", 0, kEff, 170},
    {K::Number, "txtNumber", 17, "DehumidifierEfficiency", 0, kEff, 271},
    {K::Check, "chkKond", -1, "CondensingDehumidification", 0, "", 291},
    CARRIER(2, "HumidityCarrier", "HumidityCarrierPrimaryFactor", "HumidityCarrierCo2Factor", "HumidityCarrierName"),
    {K::Number, "txtNumber", 18, "HumidityRatedElectricInput", 0, kPower, 395},
    {K::Number, "txtNumber", 19, "HumidityRatedHeatInput", 0, kPower, 396},
    {K::Combo, "cmbTypNucVetr", -1, "AirDeviceType", 0, "", 380},
    {K::Number, "txtNumber", 20, "HeatRecoveryEfficiency", 0, kEff, 18},
    {K::Check, "chkBypass", -1, "HasBypass", 0, "", 849},
    {K::Combo, "cmbVentSyst", -1, "FanSystemClass", 0, "", 166},
    {K::Number, "txtNumber", 21, "SpecificFanPower", 0, kFan, 320},
    {K::Check, "chkMesPrikony", -1, "MonthlyFanPowerGiven", 0, "", 0},
    {K::Number, "txtMesPrikon", 0, "MonthlySpecificFanPower", 0, kFan, 0},
    {K::Number, "txtMesPrikon", 1, "MonthlySpecificFanPower", 1, kFan, 0},
    {K::Number, "txtMesPrikon", 2, "MonthlySpecificFanPower", 2, kFan, 0},
    {K::Number, "txtMesPrikon", 3, "MonthlySpecificFanPower", 3, kFan, 0},
    {K::Number, "txtMesPrikon", 4, "MonthlySpecificFanPower", 4, kFan, 0},
    {K::Number, "txtMesPrikon", 5, "MonthlySpecificFanPower", 5, kFan, 0},
    {K::Number, "txtMesPrikon", 6, "MonthlySpecificFanPower", 6, kFan, 0},
    {K::Number, "txtMesPrikon", 7, "MonthlySpecificFanPower", 7, kFan, 0},
    {K::Number, "txtMesPrikon", 8, "MonthlySpecificFanPower", 8, kFan, 0},
    {K::Number, "txtMesPrikon", 9, "MonthlySpecificFanPower", 9, kFan, 0},
    {K::Number, "txtMesPrikon", 10, "MonthlySpecificFanPower", 10, kFan, 0},
    {K::Number, "txtMesPrikon", 11, "MonthlySpecificFanPower", 11, kFan, 0},
    {K::Check, "chkPrikonVent", -1, "FanPowerKnown", 0, "", 164},
    {K::Number, "txtNumber", 22, "ConstantControlFactor", 0, kEff, 322},
    CARRIER(3, "FanCarrier", "FanCarrierPrimaryFactor", "FanCarrierCo2Factor", "FanCarrierName"),
    {K::Combo, "cmbZadaniVahCinitele", -1, "ControlFactorMethod", 0, "", 730},
    {K::Combo, "cmbTypSystemuVent", -1, "FanControlSystem", 0, "", 731},
    {K::Number, "txtNumber", 23, "ControlFactorCurve", 0, kCoef, 732},
    {K::Number, "txtNumber", 24, "ControlFactorCurve", 1, kCoef, 732},
    {K::Number, "txtNumber", 25, "ControlFactorCurve", 2, kCoef, 732},
    {K::Number, "txtNumber", 26, "ControlFactorCurve", 3, kCoef, 732},
    {K::Number, "txtNumber", 27, "ControlFactorCurve", 4, kCoef, 732},
    {K::Number, "txtNumber", 28, "ControlFactorCurve", 5, kCoef, 732},
    {K::Number, "txtNumber", 29, "ControlFactorCurve", 6, kCoef, 732},
    {K::Number, "txtNumber", 30, "ControlFactorCurve", 7, kCoef, 732},
    {K::Check, "chkKVETused", -1, "UsedAsExternalHeatSource", 0, "", 0},
    {K::Combo, "Combo9", -1, "ChangeStatus", 0, "", 810},
    {K::Number, "txtNumber", 33, "GeneratorEfficiency", 0, kEff, 814},
    CARRIER(4, "GeneratorCarrier", "GeneratorCarrierPrimaryFactor", "GeneratorCarrierCo2Factor", "GeneratorCarrierName"),
    {K::Check, "chkPouzitkrivku", -1, "UsePerformanceCurves", 0, "", 0},
    CURVE("HeatingCopCurve", "txtCOP", 0, "####0.0#"),
    CURVE("DhwCopCurve", "txtCOP", 6, "####0.0#"),
    CURVE("HeatingOutputCurve", "txtVykon", 0, "#########0.0##"),
    CURVE("DhwOutputCurve", "txtVykon", 6, "#########0.0##"),
};

#undef CARRIER
#undef CURVE

}  // namespace

// The span points into a constant array with static storage, so it stays valid for the whole run
// and callers need no copy. Its length follows the table, so an added row reaches them without
// further change.
std::span<const RecordControl> EquipmentFieldTable() { return kFields; }

}  // namespace pages::equipment
