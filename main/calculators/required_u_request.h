// required_u_request.h: the required-U window of the 2011 edition asked for one construction by its
// requirement code and the zone's design temperature, as the envelope pages' auxiliary calculation
// opens it: a cold store gets the warning that no calculation is offered; the window opens on the
// code's construction kind (`fallback_kind`, by default 7, walls and ceilings to unheated spaces, for
// codes it has none for)
// with the temperature in both temperature fields; its three results come back unless it was left
// without one. The window is placed where it was last closed (by the shell's mode) and remembers its
// position when it is unloaded, whichever way it was closed.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "common/requirement_types.h"
#include "platform/forms/runtime.h"

namespace shell {
struct ShellState;
}  // namespace shell

namespace calculators {

struct RequiredUAnswer {
  std::string un20, urq, urec;  // the result labels' captions
  float interiorDesign = 20;    // the prevailing interior design temperature the window was left with
};

[[nodiscard]] std::optional<RequiredUAnswer> AskRequiredU2011(vbf::Runtime& rt, char separator, bool czech,
                                                              std::string_view code, float theta,
                                                              shell::ShellState& state,
                                                              int fallback_kind = 7);

// The window of the program's edition of the standard, as an envelope construction's auxiliary
// calculation asks it: with "2022" the 2022 window (placed and remembered as "frmUrq_Urc_22") on the
// kind of a code of the 2022 set, otherwise the 2011 window on the kind of a 2011 code; a code the
// window's own set does not hold opens it on `fallback_kind`. A cold store is refused as above.
[[nodiscard]] std::optional<RequiredUAnswer> AskRequiredUOfEdition(vbf::Runtime& rt, char separator, bool czech,
                                                                   std::string_view code, float theta,
                                                                   shell::ShellState& state, int fallback_kind,
                                                                   std::string_view edition = common::kStandardEdition);

// The same window opened from a type page: a cold store is refused with the warning alone; the window
// opens on the code's construction kind (`fallback_kind` for the others) with `interior_design` in its
// prevailing and `interior` in its design temperature field (texts as the page gives them).
[[nodiscard]] std::optional<RequiredUAnswer> AskTypeRequiredU2011(vbf::Runtime& rt, char separator, bool czech,
                                                                  std::string_view code,
                                                                  const std::string& interior_design,
                                                                  const std::string& interior,
                                                                  shell::ShellState& state,
                                                                  int fallback_kind);

// The window of `edition` opened from the construction-type page with `shown` (the temperature the
// page shows its requirements for, "#0.0" of 20 when it has none): the 2011 window as above with 20 in
// its design field; the 2022 window with `shown` in both fields and, for a code without a 2022 kind
// (IndivInput among them), its kind list unlocked and marked for the user's choice; any other edition
// opens nothing.
[[nodiscard]] std::optional<RequiredUAnswer> AskTypeRequiredUOfEdition(vbf::Runtime& rt, char separator, bool czech,
                                                                       std::string_view code,
                                                                       const std::string& shown,
                                                                       shell::ShellState& state,
                                                                       std::string_view edition =
                                                                           common::kStandardEdition);

// The same window opened for a curtain wall (the curtain-wall-type page, the zone's curtain-wall
// page): on the curtain-wall kind with the share of glazing (text in % as the page gives it) and
// `temperature` in both temperature fields; its results come back unless it was left without one (the
// type page takes nothing back). The window is placed and remembers its position like the others.
// Under `edition` "2022" the 2022 window opens on its curtain-wall kind.
std::optional<RequiredUAnswer> ShowCurtainWallRequiredU(vbf::Runtime& rt, char separator, bool czech, const std::string& glazed_share,
                              const std::string& temperature, shell::ShellState& state,
                              std::string_view edition = common::kStandardEdition);

}  // namespace calculators
