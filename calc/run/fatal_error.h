// fatal_error.h: the fatal error of a calculation run. A routine that cannot go on throws FatalError
// with the module's Czech message; the worker's top level turns it into the error marker and the end of
// the process, tests catch it.
#pragma once

#include <stdexcept>
#include <string>

namespace calc {

class FatalError : public std::runtime_error {
 public:
  explicit FatalError(const std::string& message) : std::runtime_error(message) {}
};

// A fatal error whose messages the failing routine has already shown to the user (as warning boxes):
// the top level writes the error marker and ends the run without showing them a second time.
class ShownFatalError : public FatalError {
 public:
  using FatalError::FatalError;
};

// Message of an equation system that has no unique solution (a zero pivot).
inline constexpr const char* kSingularSystemMessage =
    "Nelze vyřešit soustavu lineárních rovnic - matice soustavy je singulární.";

[[noreturn]] inline void ThrowSingular() { throw FatalError(kSingularSystemMessage); }

}  // namespace calc
