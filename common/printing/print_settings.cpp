// print_settings.cpp: defaults, loading, the reset on a turned printer and storing of the print settings.
#include "common/printing/print_settings.h"

#include <cmath>
#include <filesystem>
#include <string>

#include "common/file_number.h"
#include "common/number_format.h"
#include "common/number_text.h"

namespace printing {
namespace {

using platform::settings::SettingsStore;

// A stored number: either separator is accepted; a text that is no number reads as 0, or as the
// default when `keepDefault`.
float StoredNumber(const SettingsStore& store, std::string_view key, float deflt, bool keepDefault = false) {
  std::string text = store.get(kApplicationKey, kSettingsSection, key, "\x01");
  if (text == "\x01") return deflt;
  for (char& c : text)
    if (c == ',') c = '.';
  if (keepDefault && !common::FileNumber(text)) return deflt;
  return common::TextToNumber(text, '.');
}

// The nearest whole twip, halves to the even one, as the stored settings were always taken.
int Rounded(double value) { return static_cast<int>(std::nearbyint(value)); }

// The stored orientation as it reads, even a value no printer reports (an unreadable text reads 0):
// it then differs from the printer's and the area is reset, so it never outlives the loading.
vbf::Orientation OrientationFrom(float stored) { return static_cast<vbf::Orientation>(Rounded(stored)); }

}  // namespace

PrintArea DefaultPrintArea(const vbf::Printer& printer) {
  const double w = printer.width(), h = printer.height();
  return {static_cast<float>(w / 20), static_cast<float>(h / 20), static_cast<float>(w * 18 / 20),
          static_cast<float>(h * 18 / 20)};
}

PrintSettings LoadPrintSettings(const SettingsStore& store, const PrintKeys& keys, const vbf::Printer& printer,
                                DefaultAreaRule rule) {
  const PrintArea defaults = rule(printer);
  PrintSettings s;
  const bool keep = keys.unreadableKeepsDefault;
  s.area.left = StoredNumber(store, keys.left, defaults.left, keep);
  s.area.top = StoredNumber(store, keys.top, defaults.top, keep);
  s.area.width = StoredNumber(store, keys.width, defaults.width, keep);
  s.area.height = StoredNumber(store, keys.height, defaults.height, keep);
  s.orient = OrientationFrom(StoredNumber(store, keys.orient, static_cast<float>(printer.orientation), keep));
  s.margins = keys.margins.empty() || StoredNumber(store, keys.margins, -1) != 0;
  FollowPrinterOrientation(s, printer, rule);
  return s;
}

bool FollowPrinterOrientation(PrintSettings& settings, const vbf::Printer& printer, DefaultAreaRule rule) {
  if (settings.orient == printer.orientation) return false;
  settings.area = rule(printer);
  settings.orient = printer.orientation;
  settings.margins = true;
  return true;
}

bool StorePrintSettings(SettingsStore& store, const PrintKeys& keys, const PrintSettings& s, char sep) {
  const auto number = [&](std::string_view key, float value) {
    return store.save(kApplicationKey, kSettingsSection, key, common::SingleText(value, sep));
  };
  bool ok = number(keys.left, s.area.left);
  ok &= number(keys.top, s.area.top);
  ok &= number(keys.width, s.area.width);
  ok &= number(keys.height, s.area.height);
  ok &= store.save(kApplicationKey, kSettingsSection, keys.orient, std::to_string(static_cast<int>(s.orient)));
  if (!keys.margins.empty()) ok &= store.save(kApplicationKey, kSettingsSection, keys.margins, s.margins ? "-1" : "0");
  return ok;
}

std::string PdfBeside(const std::string& document) {
  if (document.empty()) return {};
  return std::filesystem::path(document).replace_extension(".pdf").string();
}

PrintMargins MarginsOf(const PrintArea& a, const vbf::Printer& printer) {
  const double w = printer.width(), h = printer.height();
  return {Rounded(a.left), Rounded(a.top), Rounded(w - a.width - a.left), Rounded(h - a.height - a.top)};
}

}  // namespace printing
