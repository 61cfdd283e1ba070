// widget_layout.h: a designed geometry table (vbf::FormLayout, twips) applied to a window built from
// plain widgets, for the few windows that are not forms of the runtime (the calculation module's
// progress window). Controls are found by object name; the table's font becomes the window's.
#pragma once

#include "platform/forms/form_layout.h"

class QWidget;

namespace platform::qt {

// Sets the window's fixed client size (the table's outer size less borders and caption) and places
// every named child. A name the window does not have throws std::logic_error.
void applyWidgetLayout(QWidget& window, const vbf::FormLayout& layout);

}  // namespace platform::qt
