// register_export.cpp: the register export of a run: its two steps and its save.
#include "calc/xml/register_export.h"

#include "calc/model/calc_record_files.h"
#include "calc/energy/energy_classes.h"
#include "calc/protocol/building_coefficients.h"
#include "calc/xml/register_export_evaluation.h"
#include "calc/xml/register_export_systems.h"
#include "calc/xml/register_export_zones.h"
#include "calc/xml/result_number_check.h"
#include "calc/xml/results_chp.h"
#include "calc/xml/results_lighting.h"
#include "calc/xml/results_serializer.h"

namespace calc {
namespace {

// Copies three fields of each zone, numbered from 1, into the list that NoRefCoolingInType1Zones
// judges, and negates its answer. The inclusion flag travels along; no zone is skipped here.
bool CoolingClassApplies(const RunContext& rc) {
  std::vector<ZoneReferenceCooling> zones;
  for (int n = 1; n <= rc.options.ZoneCount; ++n) {
    const Zone& z = rc.Zones.At(n);
    zones.push_back({z.Zahrnout, z.TypRefZony, z.Chlazeni_ref});
  }
  return !NoRefCoolingInType1Zones(zones);
}

}  // namespace

// Only one final dot is removed and any directory stays: "tasks/house." gives
// "tasks/house_DataProENEX.xml". A prefix without a final dot is used whole.
std::filesystem::path RegisterExportFilePath(const std::string& task_prefix) {
  std::string stem = task_prefix;
  if (!stem.empty() && stem.back() == '.') stem.pop_back();
  return stem + "_DataProENEX.xml";
}

// Fills the document but does not save it; the same document must then go to
// WriteRegisterAssessment, which looks for the penb root made here.
bool WriteRegisterExport(platform::xml::Document& document, const RunContext& rc, const ConstructionLists& lists,
                         const RegisterExportSettings& settings) {
  document = platform::xml::Document();
  const auto penb = document.create_document_element("penb");
  if (!penb) return false;
  const Compositions compositions =
      ReadCalcRecords<common::records::CompositionRecordLayout>(
          TaskFileOf<common::records::CompositionRecordLayout>(rc.options.TaskPrefix));
  // Holds the run by reference, which is enough because it is handed to WriteRegisterZones within
  // this call. It looks up the zone by number and adds the illuminance derived from the hourly
  // data.
  const auto write_systems = [&rc](platform::xml::Node zona, int zone) {
    return WriteRegisterZoneSystems(zona, rc.Zones.At(zone), ZoneMaxRequiredIlluminance(rc.hourly, zone));
  };
  const bool general_ok = WriteRegisterGeneralData(*penb, rc, settings);
  // The zones stand first in the condition so that they are written even when the general data
  // failed; either failure makes the result false.
  return WriteRegisterZones(*penb, rc.Zones, rc.options.ZoneCount, lists.Register, compositions, write_systems) &&
         general_ok;
}

// Needs the root left by WriteRegisterExport and returns false without one. The evaluation takes
// the evaluated building and both reference buildings from the run, so their results must be in
// place before the call.
bool WriteRegisterAssessment(platform::xml::Document& document, RunContext& rc,
                             const std::function<bool()>& changed_elements_fulfil) {
  const platform::xml::Node penb = document.document_element();
  if (!penb) return false;
  const RegisterEvaluationInputs in{
      rc.buildings.EvaluatedBuilding,
      rc.buildings.ReferenceBuilding,
      rc.buildings.ReferenceBuildingABC,
      TotalEnergyReferenceFloor(BuildingZones{rc.Zones, rc.options.ZoneCount}),
      CoolingClassApplies(rc),
      rc.task.Record.i16("Pozadavek"),
      changed_elements_fulfil,
      [&rc](const std::string& text) { rc.report.WarningBox(text); },
      CogenerationFuelUses(rc),
  };
  // A document that refused an element is not saved: the previous file is better than a damaged one.
  if (!WriteRegisterEvaluation(penb, in)) return false;
  const auto path = RegisterExportFilePath(rc.options.TaskPrefix);
  // The number check comes before the save and receives the bare file name, without the directory.
  RequireNumbersOnly(document.document_element(), path.filename().string());
  return SaveResultsDocument(document, path);
}

}  // namespace calc
