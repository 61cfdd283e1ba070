// limits_marker.h: the marker beside a number field whose value lies outside the usual limits of its
// quantity: the field narrowed with a beep and a small button at its right end; a click on the button
// explains the limits, a change of the text takes the marker away. Values are only marked, never
// refused.
#pragma once

#include <string>

#include "platform/forms/buttons.h"
#include "platform/forms/text_box.h"
#include "platform/host/host.h"

namespace pages {

struct FieldLimits {
  float lower = 0, upper = 0;
  std::string name;  // the quantity as the warning names it
};

struct MarkedField {
  vbf::TextBox& box;
  vbf::CommandButton& marker;
  vbf::Twips normalWidth = 780;
  vbf::Twips markedWidth = 645;
};

// Marks the field when `value` lies outside the limits; returns whether it did.
bool MarkWhenOutsideLimits(vbf::Host& host, const MarkedField& field, float value, const FieldLimits& limits);

// The marker taken away and the field's width given back.
void HideLimitsMarker(const MarkedField& field);

// The marker's click: the limits warning for the field's value, the marker hidden and the focus in the
// field when it takes it.
void ExplainLimits(vbf::Host& host, const MarkedField& field, const FieldLimits& limits, char decimalSeparator);

}  // namespace pages
