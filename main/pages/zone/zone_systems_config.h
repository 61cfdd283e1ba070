// zone_systems_config.h: what the zone page configures around the sources: the monthly shares of its
// systems, the ventilation type with the warm-air and cold-air options and their devices, humidity
// treatment, the electricity source, the use of cogeneration electricity and of waste heat, the
// supply-air differences, the further hot-water needs, a common hot-water distribution, the system
// names and pump types; and the page's auxiliary calculations, help topics and Tools menu.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace vbf {
class ComboBox;
class Host;
}

namespace pages::zone {

class frmFilebox2;

// Wires every handler of these settings (called once when the page is built).
void WireSystemsConfiguration(frmFilebox2& page);
// After a zone was shown: the states that follow from its values.
void ShowSystemsConfiguration(frmFilebox2& page);

// ---- Opened from the page's buttons ----
void OpenMonthlyShares(frmFilebox2& page, int button);  // cmdMesPodilZdroju(0 heating, 1 cooling, 2 hot water)
void OpenSupplyAirDifferences(frmFilebox2& page);       // cmdVzduch
void OpenOtherHotWaterNeeds(frmFilebox2& page);         // cmdMesCirk

// ---- Tools menu: the auxiliary calculation of the focused field ----
void RunAuxiliaryCalculation(frmFilebox2& page);
// The envelope areas of zone `zone` (S, C, P, Z, T files of the task base) [m2]; 0 after an open failure.
[[nodiscard]] float SumZoneEnvelopeSurfaces(vbf::Host& host, const std::string& taskBase, int zone);
// The calculators' result as the field shows it: a text that is a number, with either separator,
// formatted by `pattern`; any other text unchanged.
[[nodiscard]] std::string CalculatorResultText(std::string text, const char* pattern, char separator);

// ---- Ventilation type and humidity systems ----
void ChooseVentilationType(frmFilebox2& page);           // Click of cmbTypVetrani
void CreateSystemNotes(frmFilebox2& page);
void ShowVentilationInputs(frmFilebox2& page);           // a shown zone: forced-ventilation inputs or the note               // the notes in place of a system the zone lacks
void FollowHumiditySwitch(frmFilebox2& page, int k);     // chkRH(k) takes the zone's switch
// chkRH(k) cleared while the zone's switch is on: ticked again, with a word where the switch is; true then.
bool KeepZoneHumiditySwitch(frmFilebox2& page, int k);
void ShowHumiditySystem(frmFilebox2& page, int k);       // 0 humidification, 1 dehumidification
void ApplyHumidityTreatment(frmFilebox2& page, int k);   // local and fixed with natural ventilation

// ---- Warm-air heating and cold-air cooling ----
void ChooseAirSystemOption(frmFilebox2& page, int index);  // Click of chkTypSoustavy(0, 3, 4, 5)
void ShowAirSystems(frmFilebox2& page);

// The entry of a device list whose trimmed text is `text`, -1 for none.
[[nodiscard]] int FindListEntry(const vbf::ComboBox& list, const std::string& text);

// ---- Air devices and the generator (copied from the equipment types into the hidden grids) ----
void ApplyAirDeviceChoice(frmFilebox2& page, int k);
void ApplyGeneratorChoice(frmFilebox2& page);
void ChooseElectricitySource(frmFilebox2& page);  // Click of cmbVyrobaElektrinyZeSite(0)
void WireDeviceToolbars(frmFilebox2& page);

// ---- Cogeneration electricity ----
// The purposes a purpose list below the chosen ones offers: an empty entry and every purpose not chosen
// above it, in their order.
[[nodiscard]] std::vector<std::string> RemainingPurposes(const std::vector<std::string>& chosenAbove);
void ChoosePurpose(frmFilebox2& page, int k);       // Click of cmbUcelKVET(k): the lists below, the check
void ChooseDistribution(frmFilebox2& page, int k);  // Click of cmbRozdeleni(k): the purpose captions
void WireCogenerationUse(frmFilebox2& page);
void ShowCogenerationPurposes(frmFilebox2& page);

// ---- Waste heat, the keys of the choices, names, the common distribution, pump types ----
void WireSystemFields(frmFilebox2& page);
void ApplyWasteHeatUse(frmFilebox2& page);
// The other systems' distribution boxes closed while the distribution is common to all systems; a
// change of the switch (`clearOthers`) also puts 0 into them. A shown zone only closes them: the
// boxes keep the values its record holds.
void ApplyCommonDistribution(frmFilebox2& page, bool clearOthers = true);
// Whether Enter in a plain list of the control table moves the focus on.
[[nodiscard]] bool ChoiceEnterMovesOn(std::string_view control, int index);

// ---- Help ----
// Gives every control of the zone page its help topic (the control's Tag).
void AssignZoneHelpTopics(frmFilebox2& page);
[[nodiscard]] int ZoneHelpTopicCount();

}  // namespace pages::zone
