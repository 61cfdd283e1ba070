// viewer_geometry.cpp: the window's stored place and size, the smallest size it keeps and the tab
// control and boxes that follow the window's size.
#include <string>

#include "common/number_text.h"
#include "common/printing/print_settings.h"
#include "platform/forms/runtime.h"
#include "platform/host/host.h"
#include "viewer/form_layouts.h"
#include "viewer/viewer_window.h"

namespace viewer {
namespace {

constexpr std::string_view kSizeSection = "ListerWindow Size";
constexpr std::string_view kPositionSection = "ListerWindow Position";
constexpr double kMinWidth = 12000, kMinHeight = 8000;

// The default passed to the store is a marker, so a missing key gives deflt, while a stored text,
// even an empty one, goes on to the number conversion.
double Stored(const platform::settings::SettingsStore& store, std::string_view section, std::string_view key,
              double deflt) {
  const std::string text = store.get(printing::kApplicationKey, section, key, "\x01");
  if (text == "\x01") return deflt;
  return common::TextToNumber(text, '.');
}

// Cuts the fraction toward zero, so 12000.7 is stored as "12000" and no decimal sign gets into the
// store.
std::string Whole(double value) { return std::to_string(static_cast<long long>(value)); }

}  // namespace

void frmVystup::RestoreWindowGeometry() {
  const platform::settings::SettingsStore& store = context_.store;
  // A maximized window returns before any size or place is read; the stored ones stay for a later
  // normal start.
  if (Stored(store, kSizeSection, "State", 0) == 2) {
    setWindowState(2);
    return;
  }
  setWindowState(0);
  const vbf::ScreenInfo screen = host().screen();
  double w = Stored(store, kSizeSection, "Width", 9000);
  // On a screen 28800 wide, a stored 30000 becomes 25920 and -1 becomes 14400.
  if (w < 0) w = screen.width / 2;
  else if (w > screen.width) w = screen.width * 9 / 10;
  double h = Stored(store, kSizeSection, "Height", 6500);
  if (h < 0) h = screen.height / 2;
  else if (h >= screen.height) h = screen.height * 9 / 10;
  // Size goes before place: the default Left and Top centre the window by reading width() and
  // height() back.
  setWidth(w);
  setHeight(h);
  double left = Stored(store, kPositionSection, "Left", (screen.width - width()) / 2);
  if (left < 0) left = 0;
  else if (left > screen.width) left = screen.width / 2;
  double top = Stored(store, kPositionSection, "Top", (screen.height - height()) / 2);
  if (top < 0) top = 0;
  else if (top > screen.height) top = screen.height / 2;
  setLeft(left);
  setTop(top);
}

void frmVystup::StoreWindowGeometry() {
  platform::settings::SettingsStore& store = context_.store;
  // Only a normal window's place and size are stored, so closing it maximized or minimized keeps
  // the last normal ones. A stored state of 1 is restored as normal.
  if (windowState() == 0) {
    (void)store.save(printing::kApplicationKey, kPositionSection, "Left", Whole(left()));
    (void)store.save(printing::kApplicationKey, kPositionSection, "Top", Whole(top()));
    (void)store.save(printing::kApplicationKey, kSizeSection, "Width", Whole(width()));
    (void)store.save(printing::kApplicationKey, kSizeSection, "Height", Whole(height()));
  }
  (void)store.save(printing::kApplicationKey, kSizeSection, "State", std::to_string(windowState()));
}

void frmVystup::Form_Resize() {
  if (windowState() == 0) {
    if (width() < kMinWidth) setWidth(kMinWidth);
    if (height() < kMinHeight) setHeight(kMinHeight);
  }
  if (windowState() == 1 || scaleWidth() <= 0 || scaleHeight() <= 0) return;
  SSTab1.setWidth(scaleWidth());
  SSTab1.setHeight(scaleHeight() - kTabTop - kStatusHeight);
  Picture1.setWidth(scaleWidth());
  // Text counts from 1, so Text[n] belongs to tab n - 1. The boxes take their size from SSTab1,
  // which must be resized first.
  for (int n = 1; n <= kTabCount; ++n) {
    Text[n].setWidth(SSTab1.width() - 240);
    Text[n].setHeight(SSTab1.height() - 550);
  }
}

}  // namespace viewer
