// form_layouts.h: the designed geometry of the building-services dialogs of the data pages.
#pragma once

#include "platform/forms/form_layout.h"

namespace servicedialogs {

// frmHodinData: the four input tabs on the left, the three charts on the right.
extern const vbf::FormLayout kHourlyCourseLayout;
// frmKrivkaTC: the heating and hot-water points in two tables, the four charts below them.
extern const vbf::FormLayout kPerformanceCurvesLayout;
// frmMesPrikon: the twelve months in two columns.
extern const vbf::FormLayout kMonthlyFanPowerLayout;
// frmVyberTZB: the three linked lists one below the other.
extern const vbf::FormLayout kEquipmentChoiceLayout;
// frmHourChart: the daily course of one column of a zone's hourly file.
extern const vbf::FormLayout kHourChartLayout;
// frmVyskaMIstnosti: two hints above the one field.
extern const vbf::FormLayout kRoomHeightLayout;
// frmObjem: the three dimensions and the air share, the result below them.
extern const vbf::FormLayout kAirVolumeLayout;

extern const vbf::FormLayout kVentilationUnitDialogLayout;

// Storage of the solar production: frmKapacitaNadrze and frmZasobnik (one layout), frmAkumulaceSK,
// frmBaterieFV.
extern const vbf::FormLayout kTankCalculatorLayout;
extern const vbf::FormLayout kCollectorStorageLayout;
extern const vbf::FormLayout kPvStorageLayout;
// frmSolKol: the collector's fields beside its illustration.
extern const vbf::FormLayout kCollectorDialogLayout;
// frmVolbaC: the two methods of the heat capacity.
extern const vbf::FormLayout kHeatCapacityMethodLayout;

}  // namespace servicedialogs
