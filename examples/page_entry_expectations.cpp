// page_entry_expectations.cpp: the tolerances, the known differences and the field comparison of an
// entered example (see page_entry_expectations.h).
#include "examples/page_entry_expectations.h"

#include <gtest/gtest.h>

#include <iostream>
#include <map>

namespace examples::entry {
namespace {

// What the pages may store differently from the builder, and nothing else.
constexpr Tolerance kTolerances[] = {
    {"", "Verze", Allowance::Ignored, 0, "version tags: the pages write their own"},
    // An opening takes over its window type's details; the builder leaves them out of the opening.
    {"O", "FrameShareStandardSize", Allowance::Ignored, 0, "copied from the window type"},
    {"O", "FrameSharePercent", Allowance::Ignored, 0, "copied from the window type"},
    {"O", "GlazingU", Allowance::Ignored, 0, "copied from the window type"},
    {"O", "FrameU", Allowance::Ignored, 0, "copied from the window type"},
    {"O", "GlazingEdgePsi", Allowance::Ignored, 0, "copied from the window type"},
    {"O", "DeclaredGlazingU", Allowance::Ignored, 0, "copied from the window type"},
    {"O", "UwStandardSize", Allowance::Ignored, 0, "copied from the window type"},
    {"O", "StandardSizeKind", Allowance::Ignored, 0, "copied from the window type"},
    {"S", "NetSurface", Allowance::Absolute, 0.00005, "areas typed to the four decimals the page shows"},
    {"S", "UValue", Allowance::Absolute, 0.005,
     "U copied from the construction type, computed from its layers to 3 decimals; the builder writes 2"},
};

// Differences the pages and the builder do not agree on yet, each with its reason. Listed as
// "<file suffix>.<field>"; they are reported, not failed, until the side in the wrong is mended.
const std::map<std::string, std::string, std::less<>> kKnownDifferences = {};

std::string KindOf(const std::string& file) {
  const std::string ext = file.substr(file.rfind('.') + 1);
  return ext.rfind("DT", 0) == 0 ? ext : ext.substr(0, 1);
}

std::string FieldStem(const std::string& field) { return field.substr(0, field.find('[')); }

}  // namespace

// The reason of a known difference: by "<kind>.<field>", or by "<kind>.<block>.*" for every field of a
// block ("D.HeatingSetpoint.*" for "HeatingSetpoint.Mode").
const std::string* KnownReason(const FieldDifference& d) {
  const std::string stem = FieldStem(d.field);
  const std::string block = stem.substr(0, stem.find('.'));
  for (const std::string& key : {KindOf(d.file) + "." + stem, KindOf(d.file) + "." + block + ".*"})
    if (const auto known = kKnownDifferences.find(key); known != kKnownDifferences.end()) return &known->second;
  return nullptr;
}

std::span<const Tolerance> EntryTolerances() { return kTolerances; }

void ExpectBuildersFields(const EnteredExample& e, const ExampleEntry& example) {
  ASSERT_EQ(e.error, "");
  for (const FieldDifference& d : CompareTasks(e.built_base, e.entered_base, example.zones, kTolerances)) {
    if (const std::string* reason = KnownReason(d))
      std::cout << "known difference: " << d.describe() << " (" << *reason << ")\n";
    else
      ADD_FAILURE() << d.describe();
  }
}

}  // namespace examples::entry
