// page_entry_script.h: one line of an entry table (page, control, index, value) carried out as a user
// does it: the tabs the control sits on chosen first, then the box clicked, its text selected and the
// value typed (so the key filters, Change and LostFocus handlers run), a list item chosen or a check box
// clicked.
#pragma once

#include <span>
#include <string_view>

#include "platform/forms/form.h"
#include "tools/example_entry_tables.h"
#include "platform/host/scripted_host.h"

namespace examples::entry {

// The tabs of every tab control `control` sits on (outermost first) chosen as a user clicks them.
void Reveal(vbf::Control& control);

// One entry on `form`; a control that is missing or out of reach throws with the entry named.
void Enter(vbf::Form& form, const Entry& entry);

// Every entry of `entries` for the form, in order, then the focus moved to `leave_to` so that the last
// box's LostFocus runs. Entries of another page that follow a click ("!") are that click's dialog: they
// are entered into it when it shows, the last of them closing it.
void EnterPage(vbf::ScriptedHost& host, vbf::Form& form, std::span<const Entry> entries, std::string_view leave_to,
               int leave_index = -1);

}  // namespace examples::entry
