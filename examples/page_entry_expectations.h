// page_entry_expectations.h: what an entered example must show against the builder's copy, shared by
// the headless and the desktop entry: the tolerance list (how the pages may store a field differently),
// the known differences the pages and the builder do not agree on yet (reported, not failed), and the
// field comparison of the two copies as test expectations.
#pragma once

#include <span>
#include <string>

#include "examples/page_entry_compare.h"
#include "examples/page_entry_driver.h"
#include "tools/example_entry_tables.h"

namespace examples::entry {

// What the pages may store differently from the builder, and nothing else.
std::span<const Tolerance> EntryTolerances();

// The reason of a known difference, nullptr when the difference is none of them.
const std::string* KnownReason(const FieldDifference& d);

// Every file of the entered copy equals the builder's field by field: a difference beyond the
// tolerances fails unless it is a known one, which is printed with its reason.
void ExpectBuildersFields(const EnteredExample& entered, const ExampleEntry& example);

}  // namespace examples::entry
