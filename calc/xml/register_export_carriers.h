// register_export_carriers.h: the delivered energy of the building split into the register's carrier
// groups. The building's carriers are known by their names (the standard names and the names users
// gave their own carriers), so they are matched to the groups by name: equal, or containing a listed
// text, both compared with the ASCII letters in capitals and every other letter as it stands. Each
// carrier counts in the first group that takes it; the carriers no group takes are listed one by one as
// "other". The shares are per cent of the building's delivered energy and are not normalised.
// The fuel a cogeneration unit burns for the electricity the building does not use itself is delivered
// energy that no carrier of the building holds; it counts with the carrier of the unit's fuel, so that
// the shares make the whole delivered energy.
#pragma once

#include <string>
#include <vector>

#include "calc/model/building_records.h"
#include "calc/xml/results_chp.h"
#include "platform/xml/xml_node.h"

namespace calc {

struct RegisterCarrierShare {
  std::string Group;      // energonositel
  std::string OtherName;  // energonositelZdrojJiny; empty for none
  float Percent = 0;      // share of the delivered energy [%]
};

// The shares of the evaluated building, in the register's group order, then the left-over carriers.
// `cogeneration`: the units' uses; the delivered energy beyond the carriers is split over their fuel
// carriers by the fuel behind each use's electricity (nothing without the building's CHP electricity).
[[nodiscard]] std::vector<RegisterCarrierShare> RegisterCarrierShares(
    const Building& building, const std::vector<CogenerationFuelUse>& cogeneration = {});

// Appends podilEnergonositeluDodaneEnergii with one energonositelPodil per share. False when the
// document refused an element.
[[nodiscard]] bool WriteRegisterCarrierShares(platform::xml::Node penb, const Building& building,
                                              const std::vector<CogenerationFuelUse>& cogeneration = {});

}  // namespace calc
