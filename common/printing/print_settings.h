// print_settings.h: the print area and print mode that a program keeps in its settings, measured in
// twips on the paper of the current printer: the distance of the area from the left and top edges,
// its width and height, the orientation the area belongs to and (where the program has one) the
// print mode. The viewer, the evaluation module and the graphics module keep the same values under
// keys of their own. Numbers are stored as decimal text with the user's separator and read back with
// either separator, so a change of the locale never loses them.
#pragma once

#include <string>
#include <string_view>

#include "platform/host/printer.h"
#include "platform/settings/settings_store.h"

namespace printing {

// The application key and section the print settings live in.
inline constexpr std::string_view kApplicationKey = "Kalorin2023OXA";
inline constexpr std::string_view kSettingsSection = "Settings";

// The key names of one program; an empty `margins` key: the program has no print mode.
// `unreadableKeepsDefault`: a stored text that is no number leaves the default in place (the graphics
// module passes over a failed read) instead of reading as 0 (the viewer and the evaluation module).
struct PrintKeys {
  std::string_view left, top, width, height, orient, margins;
  bool unreadableKeepsDefault = false;
};
inline constexpr PrintKeys kViewerPrintKeys{"PrintTLeft",   "PrintTTop",    "PrintTWidth",
                                            "PrintTHeight", "PrintTOrient", "PrintTMargins"};
inline constexpr PrintKeys kEvaluationPrintKeys{"PrintCLeft",   "PrintCTop",    "PrintCWidth",
                                                "PrintCHeight", "PrintCOrient", "PrintCMargins"};
inline constexpr PrintKeys kGraphicsPrintKeys{"PrintLeft",   "PrintTop",    "PrintWidth", "PrintHeight",
                                              "PrintOrient", /*margins=*/"", /*unreadableKeepsDefault=*/true};

struct PrintArea {
  float left = 0, top = 0, width = 0, height = 0;  // twips
  friend bool operator==(const PrintArea&, const PrintArea&) = default;
};

struct PrintSettings {
  PrintArea area;
  vbf::Orientation orient = vbf::Orientation::Portrait;
  // True: print inside the area without pictures; false: the printer's standard margins, pictures too.
  bool margins = true;
};

// Margins of one twentieth of the paper on every side (A4 portrait: 595.3, 841.9, 10715.4, 15154.2).
[[nodiscard]] PrintArea DefaultPrintArea(const vbf::Printer& printer);

// The stored settings, each missing key at its default (the default area, the printer's orientation,
// printing with margins); a stored text that is no number reads as 0, or keeps the default where the
// program's keys say so. When the stored area belongs
// to the other orientation it is reset to the current paper's defaults (FollowPrinterOrientation).
// A program's default area on the current paper (the graphics module's differs).
using DefaultAreaRule = PrintArea (*)(const vbf::Printer& printer);
[[nodiscard]] PrintSettings LoadPrintSettings(const platform::settings::SettingsStore& store, const PrintKeys& keys,
                                              const vbf::Printer& printer, DefaultAreaRule defaults = DefaultPrintArea);

// After the printer turned: the area goes back to the defaults of the paper as it lies now, the
// orientation follows the printer and the mode becomes printing with margins. In memory only; false
// (nothing changed) when the orientation is the stored one.
bool FollowPrinterOrientation(PrintSettings& settings, const vbf::Printer& printer,
                              DefaultAreaRule defaults = DefaultPrintArea);

// Writes all keys of the program; false when the settings file could not be written.
[[nodiscard]] bool StorePrintSettings(platform::settings::SettingsStore& store, const PrintKeys& keys,
                                      const PrintSettings& settings, char decimal_separator);

// The four margins measured from the paper's edges, in whole twips, for the paper as it lies now.
struct PrintMargins {
  int left = 0, top = 0, right = 0, bottom = 0;
  friend bool operator==(const PrintMargins&, const PrintMargins&) = default;
};
[[nodiscard]] PrintMargins MarginsOf(const PrintArea& area, const vbf::Printer& printer);

// The PDF file a print dialog proposes for printing a document into a file: beside the document, of
// its name with the extension "pdf" (a task base ending with its dot gives the task's name).
[[nodiscard]] std::string PdfBeside(const std::string& document);

}  // namespace printing
