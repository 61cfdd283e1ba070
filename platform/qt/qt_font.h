// qt_font.h: the system's font names as Qt fonts. The face names the windows and drawings use
// ("MS Sans Serif", "Arial", "Helvetica") map to the bundled metric-compatible sans font
// (Liberation Sans), "Courier New" to Liberation Mono and "Times New Roman" to Liberation Serif;
// other names pass through. The bundled files are registered with Qt once, so the result does not
// depend on what the desktop's font configuration prefers.
#pragma once

#include <QFont>
#include <QString>
#include <string_view>

#include "platform/draw/text_metrics.h"
#include "platform/host/host_types.h"

namespace platform::qt {

// The Qt family for a face name of the system.
[[nodiscard]] QString familyFor(std::string_view faceName);
// Registers the bundled font files with Qt (once per application); false when none was found.
bool registerBundledFonts();
// A drawing font at an exact em height in pixels (independent of any dpi).
[[nodiscard]] QFont drawingFont(const platform::draw::Font& font, double emPixels);
// A control's font (points).
[[nodiscard]] QFont controlFont(const vbf::FontSpec& font);

}  // namespace platform::qt
