// register_export_general.h: the general data of the building at the head of the register export:
// the program's identification, the processing date, the purpose of the certificate, the building type,
// the year of putting into operation, the building's volume, envelope and reference area, and the
// energy produced in the building (cogeneration heat and electricity, photovoltaics, solar heat).
#pragma once

#include <string>
#include <string_view>

#include "calc/model/run_context.h"
#include "platform/xml/xml_node.h"
#include "common/program_version.h"

namespace calc {

// Who made the program, as the register wants it named, and the processing date.
struct RegisterExportSettings {
  std::string ProgramName = "Kalorin " + std::string(common::kProgramVersion);
  std::string MakerName = "Brandel Software";
  std::string MakerEmail;
  std::string MakerTelephone;  // "+" and digits
  std::string ProcessingDate;  // "yyyy-mm-dd"; empty: the local date of the run
};

// The local date as "yyyy-mm-dd".
[[nodiscard]] std::string LocalDateText();

// ucelZprac from the task's purpose text: the attribute ucel and at most one child (name and text).
struct RegisterPurpose {
  std::string Ucel;
  std::string ChildName;  // "dotacniTitul", "uvedte" or empty
  std::string ChildText;
};
[[nodiscard]] RegisterPurpose PurposeOfProcessing(std::string_view purpose_text);

// typBudovy from the task's building type code (0 family house, 1 apartment building) and its
// kind-of-use text: the attribute typ and a text (empty for none).
struct RegisterBuildingType {
  std::string Typ;
  std::string Text;
};
[[nodiscard]] RegisterBuildingType BuildingTypeOf(int building_type, std::string_view kind_text);

// The register's figures of the energy produced in the building (annual values, kWh).
struct RegisterProduction {
  float ChpFuel = 0, ChpHeatShare = 0;            // sum_QfuelCHP, mean heat share [%]
  float ChpElectricity = 0, ChpUsedIn = 0, ChpExport = 0;
  float PvElectricity = 0, PvUsedIn = 0, PvExport = 0;
  float SolarTotal = 0, SolarUsed = 0;            // sum_Qsc_tot, sum_Qsc_TV + _H + _C
};
[[nodiscard]] RegisterProduction RegisterProductionOf(const RunContext& rc);

// Appends identProgramu .. vyrobnaEnergie to penb. False when the document refused an element.
[[nodiscard]] bool WriteRegisterGeneralData(platform::xml::Node penb, const RunContext& rc,
                                            const RegisterExportSettings& settings);
// The vyrobnaEnergie blocks alone (0 to 4).
[[nodiscard]] bool WriteRegisterProduction(platform::xml::Node penb, const RegisterProduction& p);

}  // namespace calc
