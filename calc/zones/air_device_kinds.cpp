// air_device_kinds.cpp: the kind-against-flows check of a one-fan air-handling device.
#include "calc/zones/air_device_kinds.h"

#include <string>

#include "calc/run/fatal_error.h"
#include "calc/zones/zone_record_reading.h"

namespace calc {

namespace {

// The default branch words the extract unit: the two-fan kind and unknown kinds pass the check
// below and never ask for a text.
const char* KindMismatchText(uint8_t kind) {
  switch (kind) {
    case kExhaustFan:
      return "je zadán odtahový ventilátor, přičemž pro něj buď není definován průtok odtahovaného vzduchu, nebo "
             "je pro něj zadán nenulový průtok přiváděného vzduchu.";
    case kSupplyUnit:
      return "je zadána přívodní VZT jednotka s 1 ventilátorem, přičemž pro ni buď není definován průtok "
             "přiváděného vzduchu, nebo je pro ni zadán nenulový průtok odváděného vzduchu.";
    default:
      return "je zadána odvodní VZT jednotka s 1 ventilátorem, přičemž pro ni buď není definován průtok "
             "odváděného vzduchu, nebo je pro ni zadán nenulový průtok přiváděného vzduchu.";
  }
}

}  // namespace

// A device's own side must be non-zero in both the nominal and the hour's flow, while the other
// side may be zero or below. An exhaust fan with 100 of 200 m3/h on both sides fails at
// nominal_supply <= 0.
void CheckAirDeviceKindMatchesFlows(int zone, uint8_t kind, const AirDeviceFlows& f) {
  // Stays true for kinds that neither branch names, which is how the supply-and-extract unit
  // passes with whatever flows it has.
  bool ok = true;
  if (kind == kExhaustFan || kind == kExtractUnit)
    ok = f.nominal_exhaust != 0 && f.exhaust != 0 && f.nominal_supply <= 0 && f.supply <= 0;
  else if (kind == kSupplyUnit)
    ok = f.nominal_exhaust <= 0 && f.exhaust <= 0 && f.nominal_supply != 0 && f.supply != 0;
  if (!ok) throw FatalError(InputStopMessage("V zóně č. " + std::to_string(zone) + " " + KindMismatchText(kind)));
}

}  // namespace calc
