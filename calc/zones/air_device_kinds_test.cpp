// Tests of the kind-against-flows check of an air-handling device: each one-fan kind with flows on its
// own side passes, with a flow on the other side (or none on its own) it stops with its message.
#include "calc/zones/air_device_kinds.h"

#include <gtest/gtest.h>

#include <string>

#include "calc/run/fatal_error.h"

namespace calc {
namespace {

// The ending that follows the kind's text in the full message; the tests compare whole messages,
// so a change of wording there must be repeated here.
constexpr const char* kStopTail = "\r\n\r\nVýpočet nelze provést, opravte prosím zadání.";

// Turns the outcome into a text that can be compared: the message of the FatalError, or an empty
// string when the check passes. Other exceptions are not caught and fail the test.
std::string StopOf(int zone, uint8_t kind, const AirDeviceFlows& f) {
  try {
    CheckAirDeviceKindMatchesFlows(zone, kind, f);
  } catch (const FatalError& e) {
    return e.what();
  }
  return {};
}

TEST(AirDeviceKinds, OneFanDeviceMovesAirOnItsOwnSideOnly) {
  // The values follow the member order supply, nominal_supply, exhaust, nominal_exhaust, so in
  // each pair the hour's flow comes before the nominal one.
  const AirDeviceFlows supply_only{100, 200, 0, 0};
  const AirDeviceFlows exhaust_only{0, 0, 100, 200};
  const AirDeviceFlows both{100, 200, 100, 200};
  // A nominal flow of 200 with nothing moved in the hour: the own side counts as undefined, which
  // stops the extract unit below.
  const AirDeviceFlows exhaust_without_hour_flow{0, 0, 0, 200};
  EXPECT_EQ(StopOf(1, kExhaustFan, exhaust_only), "");
  EXPECT_EQ(StopOf(1, kExtractUnit, exhaust_only), "");
  EXPECT_EQ(StopOf(1, kSupplyUnit, supply_only), "");
  EXPECT_EQ(StopOf(1, kSupplyExtractUnit, both), "");
  // The two-fan unit passes even with one side at zero, since its flows are not checked.
  EXPECT_EQ(StopOf(1, kSupplyExtractUnit, supply_only), "");

  EXPECT_EQ(StopOf(2, kExhaustFan, both),
            std::string("V zóně č. 2 je zadán odtahový ventilátor, přičemž pro něj buď není definován průtok "
                        "odtahovaného vzduchu, nebo je pro něj zadán nenulový průtok přiváděného vzduchu.") +
                kStopTail);
  EXPECT_EQ(StopOf(3, kSupplyUnit, exhaust_only),
            std::string("V zóně č. 3 je zadána přívodní VZT jednotka s 1 ventilátorem, přičemž pro ni buď není "
                        "definován průtok přiváděného vzduchu, nebo je pro ni zadán nenulový průtok odváděného "
                        "vzduchu.") +
                kStopTail);
  EXPECT_EQ(StopOf(4, kExtractUnit, exhaust_without_hour_flow),
            std::string("V zóně č. 4 je zadána odvodní VZT jednotka s 1 ventilátorem, přičemž pro ni buď není "
                        "definován průtok odváděného vzduchu, nebo je pro ni zadán nenulový průtok přiváděného "
                        "vzduchu.") +
                kStopTail);
}

}  // namespace
}  // namespace calc
