// results_sections.h: the places where the sections of the results file and of the register export
// that are written elsewhere plug into the document. Each is called once at its place in the document
// (see run_results_xml.h and results_document.h), appends its elements below the node it is given and
// returns false when the document refuses an element (the run then stops); until a section is built its
// function here does nothing, so the document is complete up to it.
// A section that gets built keeps its plug here and fills the empty body with the call of its own
// writer, e.g. { return WriteHeatingSection(hvac, rc, decimal_separator); }. The plugs live in their own
// namespace, so a section's writer may carry the same name.
//
// Numbers of the results file take the decimal separator passed in; the register export always writes
// a decimal point.
#pragma once

#include <cstddef>
#include <string_view>

#include "calc/frame/run_context.h"
#include "calc/protocol/construction_lists.h"
#include "platform/xml/xml_document.h"
#include "platform/xml/xml_node.h"

namespace calc::results_sections {

using XmlNode = platform::xml::Node;

// --- The evaluated building (below evlBuilding) ---

// Constr<number> below Constructions for the construction-list row at position (0-based) with its group
// code ("EXTERNAL_WALL" ... "CURTAIN_WALL"); the part rows of a curtain wall are never passed.
[[nodiscard]] inline bool WriteConstructionXml(XmlNode /*constructions*/, const RunContext& /*rc*/, const ConstructionLists& /*lists*/,
                                 int /*number*/, std::size_t /*position*/, std::string_view /*group_code*/,
                                 char /*decimal_separator*/) { return true; }

// EnergyUse, EnergyProduction and WasteHeatUsage (full calculation only).
[[nodiscard]] inline bool WriteEnergyUseSections(XmlNode /*evl_building*/, const RunContext& /*rc*/, char /*decimal_separator*/) { return true; }

// EnergyCarriers, PrimaryEnergy and CO2_Emissions (full calculation only).
[[nodiscard]] inline bool WriteEnergyCarrierSections(XmlNode /*evl_building*/, const RunContext& /*rc*/,
                                       char /*decimal_separator*/) { return true; }

// The sections of the technical systems below HVAC, in this order. They write the identifiers they give
// to sources and devices back into the zone records, where the later writers of the run find them.
[[nodiscard]] inline bool WriteHeatingXml(XmlNode /*hvac*/, RunContext& /*rc*/, char /*decimal_separator*/) { return true; }
[[nodiscard]] inline bool WriteCoolingXml(XmlNode /*hvac*/, RunContext& /*rc*/, char /*decimal_separator*/) { return true; }
[[nodiscard]] inline bool WriteVentilationXml(XmlNode /*hvac*/, RunContext& /*rc*/, char /*decimal_separator*/) { return true; }
// Humidification, then Dehumidification.
[[nodiscard]] inline bool WriteHumidityTreatmentXml(XmlNode /*hvac*/, RunContext& /*rc*/, char /*decimal_separator*/) { return true; }
[[nodiscard]] inline bool WriteHotWaterXml(XmlNode /*hvac*/, RunContext& /*rc*/, char /*decimal_separator*/) { return true; }
[[nodiscard]] inline bool WriteLightingXml(XmlNode /*hvac*/, RunContext& /*rc*/, char /*decimal_separator*/) { return true; }
[[nodiscard]] inline bool WriteCogenerationXml(XmlNode /*hvac*/, RunContext& /*rc*/, char /*decimal_separator*/) { return true; }
[[nodiscard]] inline bool WriteSolarCollectorsXml(XmlNode /*hvac*/, RunContext& /*rc*/, char /*decimal_separator*/) { return true; }
[[nodiscard]] inline bool WritePhotovoltaicsXml(XmlNode /*hvac*/, RunContext& /*rc*/, char /*decimal_separator*/) { return true; }

// --- The reference building (below Building, after evlBuilding) ---

// refBuilding with its zones, heat transfer, constructions (through WriteReferenceConstructionXml) and
// energy results (through WriteReferenceEnergyResults); the construction lists carry the reference
// columns by then.
[[nodiscard]] inline bool WriteReferenceBuildingSection(XmlNode /*building*/, RunContext& /*rc*/, const ConstructionLists& /*lists*/,
                                          char /*decimal_separator*/) { return true; }
// Constr<number> below the reference building's Constructions.
[[nodiscard]] inline bool WriteReferenceConstructionXml(XmlNode /*constructions*/, const RunContext& /*rc*/,
                                          const ConstructionLists& /*lists*/, int /*number*/,
                                          std::size_t /*position*/, std::string_view /*group_code*/,
                                          char /*decimal_separator*/) { return true; }
// The energy sections of refBuilding.
[[nodiscard]] inline bool WriteReferenceEnergyResults(XmlNode /*ref_building*/, const RunContext& /*rc*/,
                                        char /*decimal_separator*/) { return true; }

// --- The assessment (below Building) ---

// ModifiedElements with the requirement test of the changed constructions.
[[nodiscard]] inline bool WriteModifiedElementsXml(XmlNode /*building*/, RunContext& /*rc*/, const ConstructionLists& /*lists*/,
                                     char /*decimal_separator*/) { return true; }
// Assessment (and, for the requirement "§ 6 odst. 2 c) a/nebo d)", ModifiedElements through
// WriteModifiedElementsXml). The elapsed time and the save follow in RunResultsXml.
[[nodiscard]] inline bool WriteAssessmentSection(XmlNode /*building*/, RunContext& /*rc*/, const ConstructionLists& /*lists*/,
                                   char /*decimal_separator*/) { return true; }

// --- The register export (its own document, root penb) ---

// The document with the general building data and one zona per included zone (through
// WriteRegisterZoneXml), during the pass of the evaluated building.
[[nodiscard]] inline bool WriteRegisterExport(platform::xml::Document& /*register_document*/, RunContext& /*rc*/,
                                const ConstructionLists& /*lists*/) { return true; }
// zona of an included zone (ordinal among the included zones) with its envelope constructions, and its
// sources and systems through WriteRegisterZoneSystemsXml.
[[nodiscard]] inline bool WriteRegisterZoneXml(XmlNode /*penb*/, RunContext& /*rc*/, const ConstructionLists& /*lists*/, int /*zone*/,
                                 int /*ordinal*/) { return true; }
[[nodiscard]] inline bool WriteRegisterZoneSystemsXml(XmlNode /*zona*/, RunContext& /*rc*/, int /*zone*/) { return true; }
// The national evaluation (with the carriers' shares through WriteRegisterCarrierShares) and the save
// of the register file, during the pass of the reference building.
[[nodiscard]] inline bool WriteRegisterAssessment(platform::xml::Document& /*register_document*/, RunContext& /*rc*/) { return true; }
[[nodiscard]] inline bool WriteRegisterCarrierShares(XmlNode /*penb*/, const RunContext& /*rc*/) { return true; }

}  // namespace calc::results_sections
