/*
 * Lists the progress window for the layout check, created with a callback that does nothing.
 */
#include "calc/layout_check_forms.h"

#include "calc/qt_progress_window.h"

namespace calc {

std::vector<platform::qt::WidgetCheckEntry> LayoutCheckForms() {
  return {{"Kalorin2023CM", "frmVypocet", [] { return std::make_unique<QtProgressWindow>([] {}); }}};
}

}  // namespace calc
