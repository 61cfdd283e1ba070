// window_placement.cpp: window placement by the position setting and the remembered positions.
#include "common/placement/window_placement.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "platform/forms/form.h"
#include "platform/forms/runtime.h"
#include "platform/host/host.h"

namespace placement {
namespace {

// Reads a stored number whatever the locale is. The whole text must be used up, so "120 px" gives
// nothing rather than 120, and the finite check is needed because from_chars accepts "inf" and
// "nan".
std::optional<double> ParseNumber(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
    return std::nullopt;
  return value;
}

// The top-left corner, in twips, that centres a window; not the middle point of the screen.
struct Centre {
  double left;
  double top;
};

Centre Centred(const vbf::Form& form) {
  const vbf::ScreenInfo screen = form.runtime().host().screen();
  // Only the top is rounded to a whole number, by default half to even, so 2.5 becomes 2.
  return {(screen.width - form.width()) / 2, std::nearbyint((screen.height - form.height()) / 2)};
}

std::optional<double> StoredLeft(const Placement& p, std::string_view name) {
  return ParseNumber(p.store.get(kPositionAppKey, kPositionSection, std::string(name) + "_Left"));
}

// The top is a 16-bit whole number; anything else counts as missing.
std::optional<double> StoredTop(const Placement& p, std::string_view name) {
  const auto value = ParseNumber(p.store.get(kPositionAppKey, kPositionSection, std::string(name) + "_Top"));
  if (!value) return std::nullopt;
  // Rounded before the range check: 32767.4 still passes as 32767, while 40000 counts as missing.
  const double whole = std::nearbyint(*value);
  if (whole < std::numeric_limits<std::int16_t>::min() || whole > std::numeric_limits<std::int16_t>::max())
    return std::nullopt;
  return whole;
}

// The final clamp pulls back a position remembered on a larger screen.
void MoveTo(vbf::Form& form, double left, double top) {
  form.setLeft(left);
  form.setTop(top);
  KeepOnScreen(form);
}

}  // namespace

void KeepOnScreen(vbf::Form& form) {
  const vbf::ScreenInfo screen = form.runtime().host().screen();
  // The inner max keeps the upper bound from going below 0, for which clamp is undefined. A window
  // 20000 wide on a screen of 15360 gets the bound 0 and so the left edge 0.
  const double left = std::clamp<double>(form.left(), 0, std::max<double>(0, screen.width - form.width()));
  const double top = std::clamp<double>(form.top(), 0, std::max<double>(0, screen.height - form.height()));
  if (left != form.left()) form.setLeft(left);
  if (top != form.top()) form.setTop(top);
}

void RestoreFormPosition(vbf::Form& form, std::string_view name, const Placement& placement) {
  const Centre centre = Centred(form);
  if (placement.mode == 1 && placement.mainWindow) {
    MoveTo(form, placement.mainWindow->left(), placement.mainWindow->top());
  } else if (placement.mode == -1) {
    // Each coordinate falls back on its own: a stored left with no stored top keeps the left and
    // centres vertically.
    MoveTo(form, StoredLeft(placement, name).value_or(centre.left),
           StoredTop(placement, name).value_or(centre.top));
  } else if (placement.mode == 0 || placement.mode == 1) {
    MoveTo(form, centre.left, centre.top);
  } else {
    MoveTo(form, 0, 0);  // a mode the options never write (an older version's setting): the screen's corner
  }
}

void PlaceForm(vbf::Form& form, const Placement& placement) {
  if (placement.mode == 1 && placement.mainWindow) {
    MoveTo(form, placement.mainWindow->left(), placement.mainWindow->top());
    return;
  }
  const Centre centre = Centred(form);
  MoveTo(form, centre.left, centre.top);
}

bool SaveFormPosition(platform::settings::SettingsStore& store, const vbf::Form& form, std::string_view name) {
  // Whole twips need no decimal separator, so ParseNumber can read the text back under any locale.
  const auto whole = [](double v) { return std::to_string(std::lround(v)); };
  // The top is written only once the left has been, so false can also mean that the left alone is
  // new.
  return store.save(kPositionAppKey, kPositionSection, std::string(name) + "_Left", whole(form.left())) &&
         store.save(kPositionAppKey, kPositionSection, std::string(name) + "_Top", whole(form.top()));
}

int FrameShapeHeight(int dpi) {
  if (dpi < 96) return 339;
  if (dpi > 120) return 315;
  // Meets both fixed values at its ends, 339 at 96 and 315 at 120, so the height has no jump.
  return 435 - dpi;
}

}  // namespace placement
