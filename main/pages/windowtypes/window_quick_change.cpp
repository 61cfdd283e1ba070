/*
 * Works on a vector of type records in memory, in two independent pairs: one function lists what a
 * dialog may offer, the other applies the answer. The whole-window pair reaches types by input
 * mode and name; the frame and glazing pair goes through FieldOf, so listing and replacing agree
 * on which field a type uses. Both apply functions change the records in place and leave saving to
 * the caller. Their counts differ in kind: types for the first, single values for the second.
 */
#include "main/pages/windowtypes/window_quick_change.h"

#include <cmath>

#include "common/number_format.h"
#include "common/number_mask.h"
#include "common/number_text.h"
#include "main/ui/type_references.h"
#include "main/pages/windowtypes/window_u.h"
#include "platform/text/fixed_text.h"

namespace windowtypes {
namespace {

using common::records::WindowTypeRecord;

// Serves both as the limit for equal values and as the smallest value worth listing.
constexpr float kSameValue = 0.0001f;

// Mode 0 is the one ApplyFrameGlazingChange recalculates; a mode other than 0, 1 or 2 is neither
// renamed here nor recalculated there.
bool DirectlyEntered(const WindowTypeRecord& r) {
  const int mode = r.i16("UInputMode");
  return mode == 1 || mode == 2;
}

// The record field of a quantity for a type, by its U calculation type; nullopt where the type does
// not use the quantity.
std::optional<WindowTypeRecord::F32> FieldOf(FrameGlazingQuantity q, const WindowTypeRecord& r) {
  // Method 0 uses the five part values, method 1 ConversionUg and MakerUw, and any other method
  // ConversionUg alone. No two quantities share a field within a type, so one replacement cannot
  // feed another.
  const int calculation = r.i16("StandardSizeMethod");
  switch (q) {
    case kGlazingU: return calculation != 0 ? WindowTypeRecord::F32("ConversionUg") : WindowTypeRecord::F32("Ug");
    case kFrameU: return calculation == 0 ? std::optional(WindowTypeRecord::F32("Uf")) : std::nullopt;
    case kEdgePsi: return calculation == 0 ? std::optional(WindowTypeRecord::F32("PsiG")) : std::nullopt;
    case kSecondGlazingU: return calculation == 0 ? std::optional(WindowTypeRecord::F32("Ug2")) : std::nullopt;
    case kSecondEdgePsi: return calculation == 0 ? std::optional(WindowTypeRecord::F32("PsiG2")) : std::nullopt;
    case kDeclaredU: return calculation == 1 ? std::optional(WindowTypeRecord::F32("MakerUw")) : std::nullopt;
    default: return std::nullopt;
  }
}

}  // namespace

std::vector<std::string> DirectlyEnteredNames(const std::vector<WindowTypeRecord>& types) {
  std::vector<std::string> names;
  std::vector<std::string> keys;
  for (const WindowTypeRecord& r : types) {
    if (!DirectlyEntered(r)) continue;
    // Names are compared by key but offered as written: "Dvere vchod" followed by "  dvere VCHOD "
    // gives only "Dvere vchod".
    const std::string key = pages::TypeNameKey(r.text("TypeName"));
    if (std::find(keys.begin(), keys.end(), key) != keys.end()) continue;
    keys.push_back(key);
    names.emplace_back(platform::text::trim_blanks(r.text("TypeName")));
  }
  return names;
}

bool NameMatches(std::string_view name, std::string_view text, bool containing) {
  const std::string n = pages::TypeNameKey(name), t = pages::TypeNameKey(text);
  // An empty text is found in every name when containing is set, so it reaches all directly
  // entered types.
  return containing ? n.find(t) != std::string::npos : n == t;
}

int ApplyWholeWindowChange(std::vector<WindowTypeRecord>& types, const WholeWindowChange& change) {
  int count = 0;
  for (std::size_t i = 0; i < types.size(); ++i) {
    // Positions count from 1: target 5 is types[4]. A target past the end matches nothing and the
    // result is 0.
    if (change.target != 0 && static_cast<int>(i + 1) != change.target) continue;
    WindowTypeRecord& r = types[i];
    if (!DirectlyEntered(r)) continue;
    if (!change.all && !NameMatches(r.text("TypeName"), change.text, change.containing)) continue;
    // Comes after the match, which has to see the old name. Every type reached gets this same
    // name.
    if (change.newName) r.set_text("TypeName", *change.newName);
    r.set_f32("Uw", change.u);
    // A directly entered U is also the type's U at the standard size (as typing it on the page makes
    // it): left behind, the old value would go on to the openings and their standard-size check.
    r.set_f32("UwStandard", change.u);
    r.set_f32("SolarTransmittance", change.g);
    ++count;
  }
  return count;
}

std::array<std::vector<std::string>, kQuantities> OfferedFrameGlazingValues(const std::vector<WindowTypeRecord>& types,
                                                                            char decimalSeparator) {
  std::array<std::vector<std::string>, kQuantities> lists;
  // The negated comparison also turns away negative values and NaN.
  const auto offer = [&](FrameGlazingQuantity q, float value) {
    // "beze změny" stands for 0 in the list: a value within 0.0001 of it could never be requested.
    if (!(value >= kSameValue)) return;
    std::vector<std::string>& list = lists[q];
    // The value is compared with the listed text read back as a number, not with the stored value
    // that produced it.
    for (const std::string& item : list)
      if (std::fabs(common::TextToNumber(item, decimalSeparator) - value) < kSameValue) return;
    list.push_back(common::FormatPattern(value, "###0.00#", decimalSeparator));
  };
  for (const WindowTypeRecord& r : types)
    for (int q = 0; q < kQuantities; ++q)
      if (const auto field = FieldOf(static_cast<FrameGlazingQuantity>(q), r))
        offer(static_cast<FrameGlazingQuantity>(q), r.f32(*field));
  return lists;
}

int ApplyFrameGlazingChange(std::vector<WindowTypeRecord>& types, const FrameGlazingRequest& request) {
  int count = 0;
  for (WindowTypeRecord& r : types) {
    bool changed = false;
    for (int q = 0; q < kQuantities; ++q) {
      const auto& pair = request.replace[static_cast<std::size_t>(q)];
      const auto field = FieldOf(static_cast<FrameGlazingQuantity>(q), r);
      // 1.2344 differs from a requested 1.234 by 0.0004, so it is left alone.
      if (!pair || !field || std::fabs(r.f32(*field) - pair->first) >= kSameValue) continue;
      r.set_f32(*field, common::ValueThroughMask(pair->second, "###0.00##"));
      ++count;
      changed = true;
      // Only the first glazing U brings g along, and g counts as a value of its own: one such hit
      // adds 2.
      if (q == kGlazingU && request.g) {
        r.set_f32("SolarTransmittance", common::ValueThroughMask(*request.g, "###0.00"));
        ++count;
      }
    }
    // Runs once per type, after all its quantities, so the new U rests on all the new values
    // together. Types with an entered U keep it.
    if (changed && r.i16("UInputMode") == 0) {
      (void)RecalculateRecordWindowU(r);
      RecalculateRecordStandardSizeU(r);
    }
  }
  return count;
}

}  // namespace windowtypes
