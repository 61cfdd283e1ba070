// solar_month_estimate.h: the zone page's estimate of a zone's monthly solar production from the
// systems of its per-zone file (photovoltaics "F", collectors "K"), over the same hour model the solar
// pages run when they close: every non-empty record of the file run over the climate year read once
// for all systems, the hours summed into months by the hour counter (single precision, Wh -> kWh).
//
// A climate year shorter than 8,760 hours ends early: the hours it lacks produce nothing.
#pragma once

#include <array>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <span>
#include <vector>

#include "main/ui/solar_page_year.h"

namespace pages {

// Adds the year of one system to `monthly` [kWh]; only productive hours with a finite output count.
void AccumulateSolarMonths(const std::vector<SolarClimateRow>& rows, const SolarHourModel& model,
                           std::array<float, 12>& monthly);

// What a kind of solar system brings to the estimate.
struct SolarSystemKind {
  std::size_t recordLength;
  std::function<bool(std::span<const char>)> isEmpty;           // a record left out
  std::function<SolarHourModel(std::span<const char>)> model;   // the hour model of one record
};

// The twelve sums [kWh] over every non-empty record of `system_file`; zeros when the file is missing
// or cannot be read. The file's length need not be checked here (the caller's format check does).
[[nodiscard]] std::array<float, 12> EstimateSolarMonths(const std::filesystem::path& system_file,
                                                       const SolarSystemKind& kind,
                                                       const std::vector<SolarClimateRow>& rows);

}  // namespace pages
