// zone_check.h: whether a task has a zone that takes part in the calculation, and the energy-carrier
// classes of the energy performance certificate: the class of a carrier known by its factors, the
// carrier text of the certificate inputs and the names of the fifteen classes.
#pragma once

#include <string>
#include <string_view>

#include "platform/host/host.h"

namespace taskwindow {

// True when base + "DT2" holds at least one zone whose include-in-calculation byte is 1. A missing
// file, one of the wrong length (its warning shown) or one that cannot be opened gives false.
[[nodiscard]] bool AnyZoneIncluded(vbf::Host& host, const std::string& task_base);

// The certificate class 1..14 of a carrier by its non-renewable primary energy factor and CO2 factor.
[[nodiscard]] int CarrierClassFromFactors(float primary, float co2);

// The carrier text of the certificate inputs for a carrier name of the results, Czech or English; a
// name that matches no known carrier comes back unchanged.
[[nodiscard]] std::string CertificateCarrierText(std::string_view name, bool english);

// The name of class 1..15; "" for any other code.
[[nodiscard]] std::string CarrierClassName(int code);

}  // namespace taskwindow
