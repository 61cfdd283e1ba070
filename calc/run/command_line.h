// command_line.h: the eleven arguments of the calculation module as the task window builds them: the
// task base (in double quotes), the zone count in two digits, the protocol type, "g"/"c" and seven
// "1"/"0" switches. Parsing only; what a missing or bad argument does to the run is main.cpp's affair.
#pragma once

#include <string>
#include <vector>

#include "common/expected.h"

namespace calc {

struct CommandLine {
  std::string TaskPrefix;  // task base: path of the task files ending with a dot
  int ZoneCount = 0;       // 1..99
  int ProtocolType = 1;    // 1 detailed protocol, 2 results overview
  bool GreyOutputs = false;                 // "g"
  bool WithSystemCapacities = false;        // switch 5
  bool FreeFloatingTemperatures = false;    // switch 6
  bool TestClimateMode = false;             // switch 7: the ASHRAE 140 test climate data
  bool LimitExportedElectricity = false;    // switch 8: decree 264/2020
  bool ReferenceBuilding = false;           // switch 9: decree 264/2020
  bool AverageTransmittanceOnly = false;    // switch 10
  bool FiveNodeModelEverywhere = false;     // switch 11
  // Not on the command line: the building variants strictly one after another, never the reference
  // building beside the evaluated one (the results are the same either way).
  bool SerialVariants = false;
};

enum class CommandLineError {
  NoTaskBase,        // empty or blank first argument: the module ends at once, without any output
  MissingArguments,  // no zone count (the switches after it may be left out: they are then off)
  BadZoneCount,      // not a number in 1..99
};

// Number of arguments after the program name.
inline constexpr int kCommandLineArgumentCount = 11;

// `arguments` are those after the program name. A pair of double quotes around the task base is
// removed (a task window that quotes it for a shell string passes them through an argument vector).
// Switches count as on only when exactly "1".
[[nodiscard]] common::Expected<CommandLine, CommandLineError> ParseCommandLine(
    const std::vector<std::string>& arguments);

// The task base of the arguments, or "" when there is none (used to place the error marker of a
// command line that is refused).
[[nodiscard]] std::string TaskPrefixOf(const std::vector<std::string>& arguments);

// Message shown when arguments are missing or the zone count is not 1..99.
inline constexpr const char* kBadCommandLineMessage =
    "Výpočetní modul byl spuštěn s neúplnými nebo chybnými parametry příkazové řádky - výpočet nelze provést.";

}  // namespace calc
