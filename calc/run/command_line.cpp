/*
 * Turns the argument vector into a CommandLine or the first error met, checking the task base,
 * then the argument count, then the zone count. TaskPrefixOf looks at the first argument alone, so
 * it also serves a line that ParseCommandLine refuses. Nothing after the zone count can fail: a
 * missing argument reads as empty text.
 */
#include "calc/run/command_line.h"

#include <charconv>

namespace calc {

namespace {

bool IsBlank(const std::string& text) { return text.find_first_not_of(' ') == std::string::npos; }

bool SwitchOn(const std::string& text) { return text == "1"; }

}  // namespace

std::string TaskPrefixOf(const std::vector<std::string>& arguments) {
  if (arguments.empty()) return {};
  std::string base = arguments[0];
  // The size test keeps a lone quote from counting as both ends. Blankness is judged after
  // unquoting, so a quoted blank is no base either.
  if (base.size() >= 2 && base.front() == '"' && base.back() == '"') base = base.substr(1, base.size() - 2);
  return IsBlank(base) ? std::string() : base;
}

common::Expected<CommandLine, CommandLineError> ParseCommandLine(const std::vector<std::string>& arguments) {
  CommandLine line;
  line.TaskPrefix = TaskPrefixOf(arguments);
  if (line.TaskPrefix.empty()) return common::unexpected(CommandLineError::NoTaskBase);
  if (arguments.size() < 2) return common::unexpected(CommandLineError::MissingArguments);
  // A switch the caller left out is off, as is any text other than its "on" text.
  const auto argument = [&arguments](std::size_t i) -> std::string {
    return i < arguments.size() ? arguments[i] : std::string();
  };

  const std::string& zones = arguments[1];
  auto [end, ec] = std::from_chars(zones.data(), zones.data() + zones.size(), line.ZoneCount);
  // The end check refuses trailing text: "07" gives 7, while "7x" parses as 7 without an error
  // code and is still refused.
  if (ec != std::errc() || end != zones.data() + zones.size() || line.ZoneCount < 1 || line.ZoneCount > 99)
    return common::unexpected(CommandLineError::BadZoneCount);

  // A left-out type gives 2, not the struct's default 1.
  line.ProtocolType = argument(2) == "1" ? 1 : 2;
  line.GreyOutputs = argument(3) == "g";
  line.WithSystemCapacities = SwitchOn(argument(4));
  line.FreeFloatingTemperatures = SwitchOn(argument(5));
  line.TestClimateMode = SwitchOn(argument(6));
  line.LimitExportedElectricity = SwitchOn(argument(7));
  line.ReferenceBuilding = SwitchOn(argument(8));
  line.AverageTransmittanceOnly = SwitchOn(argument(9));
  line.FiveNodeModelEverywhere = SwitchOn(argument(10));
  return line;
}

}  // namespace calc
