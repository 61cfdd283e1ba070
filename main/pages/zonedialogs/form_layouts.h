// form_layouts.h: the designed geometry of the zone's source and device dialogs.
#pragma once

#include "platform/forms/form_layout.h"

namespace zonedialogs {

extern const vbf::FormLayout kHeatSourceDialogLayout;
extern const vbf::FormLayout kCoolingSourceDialogLayout;
extern const vbf::FormLayout kHotWaterSourceDialogLayout;
extern const vbf::FormLayout kHumidificationDialogLayout;
extern const vbf::FormLayout kDehumidificationDialogLayout;
extern const vbf::FormLayout kHeatingTankDialogLayout;
extern const vbf::FormLayout kHotWaterTankDialogLayout;
extern const vbf::FormLayout kColdTankDialogLayout;
// frmInfoMesHodnoty: three tabs of twelve monthly values.
extern const vbf::FormLayout kMonthlyAveragesLayout;
// Renewables: frmDirectPV (the grid beside the year's chart), frmPlochaFV (four fields, two results).
extern const vbf::FormLayout kDirectProductionLayout;
extern const vbf::FormLayout kPvAreaLayout;
// frmZmenaT: the change of a sub-zone's design internal temperature.
extern const vbf::FormLayout kTemperatureChangeLayout;
// The zone page's calculators: frmKapacita, frmC (four tabs of five layers), frmRozvody, frmRozvodTV.
extern const vbf::FormLayout kApproximateCapacityLayout;
extern const vbf::FormLayout kDetailedCapacityLayout;
extern const vbf::FormLayout kPipeLossLayout;
extern const vbf::FormLayout kDistributionLengthLayout;
// The zone page's monthly editors: frmFilebox19 (system shares), frmVymenik (supply-air differences
// beside their chart), frmMesCirk (pool and other hot-water needs).
extern const vbf::FormLayout kMonthlySharesLayout;
extern const vbf::FormLayout kSupplyAirLayout;
extern const vbf::FormLayout kOtherHotWaterLayout;

}  // namespace zonedialogs
