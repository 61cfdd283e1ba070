// pv_use_section.h: the last sections of the photovoltaic protocol: how each zone uses its electricity,
// the energy use it can replace, the storage of unused electricity, and the balance of production,
// use, surplus or export and draw from the grid as the calculation computed it for the evaluated
// building, with charts, a month table and the year's figures.
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "main/protocols/solar/solar_protocol_run.h"
#include "main/protocols/solar/solar_task_files.h"

namespace solar {

struct PvUseInput {
  const std::vector<ActiveZone>& zones;
  int zone_count;                                                  // zone records of the task
  std::function<bool(const common::records::ZoneRecord&)> listed;  // a zone the protocol lists
  // The building's monthly production as this protocol computed it for its systems' tables [kWh];
  // the balance takes the calculation's own and names this one where the two differ.
  std::array<float, 12> systems_production{};
};

// Without the calculation's hourly results the sections end after the use of the zones: no chart or
// balance is made of numbers that were not read.
void WritePvUseSections(protocols::ProtocolText& text, const SolarProtocolRun& run, const PvUseInput& input);

}  // namespace solar
