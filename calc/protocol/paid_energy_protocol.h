// paid_energy_protocol.h: the paid-energy protocol, an RTF file beside the task (the task stem +
// "_PlaceneEnergie.out"): month by month, the energy delivered to the evaluated building from the energy
// systems without the energy the systems take from the environment (ambient and solar heat), split by
// use (heating, cooling, humidity, forced ventilation, hot water, lighting, appliances with
// cogeneration, auxiliary energy) and totalled, in MWh. Written once per full run, for the evaluated
// building, under a working name that is renamed at the end, so no half protocol is ever left.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "calc/model/monthly_values.h"
#include "calc/model/run_context.h"

namespace calc {

inline constexpr std::size_t kPaidEnergyColumns = 9;
// The nine series of the protocol [kWh]: index 0 the year, 1..12 the months; the last is the total.
using PaidEnergySeries = std::array<Monthly13, kPaidEnergyColumns>;

[[nodiscard]] std::string PaidEnergyProtocolPath(const std::string& task_prefix);

// The series from the included zones, every counted unheated space and the evaluated building.
[[nodiscard]] PaidEnergySeries ComputePaidEnergySeries(const RunContext& rc);
// The lines of the file (UTF-8, without line ends).
[[nodiscard]] std::vector<std::string> PaidEnergyProtocolLines(const RunContext& rc, char decimal_separator);

// Writes the protocol with the user's decimal separator. A file that cannot be written throws FatalError
// with "Chyba při čtení nebo při zápisu na disk!" and leaves the previous protocol (if any) as it was.
void WritePaidEnergyProtocol(RunContext& rc);

}  // namespace calc
