/*
 * Loads and saves the defaults through one table, Numbers, which pairs each settings key with a
 * field and its range, so both directions agree on keys and limits. The two flags go beside it as
 * the texts True and False.
 */
#include "main/pages/windowtypes/window_type_defaults.h"

#include <array>

#include "main/ui/page_defaults.h"

namespace windowtypes {
namespace {

using common::records::WindowTypeDefaults;

std::array<pages::NumberDefault, 5> Numbers(WindowTypeDefaults& d) {
  return {{{"UgForUw", &d.ug, 0, 10},
           {"UfForUw", &d.uf, 0, 20},
           {"PsiForUw", &d.psi_g, 0, 1},
           {"bfForUw", &d.frame_width, 0, 0.5f},
           {"ProcAfForUw", &d.frame_percent, 0, 100}}};
}

}  // namespace

WindowTypeDefaults LoadWindowTypeDefaults(const shell::SettingsStore& store, char separator) {
  WindowTypeDefaults d;
  pages::LoadNumberDefaults(store, separator, Numbers(d));
  // Any stored text other than True reads as false. A missing entry gives off here and on in the
  // next line.
  d.frame_as_percent = store.get(shell::kAppKey, shell::kSettingsSection, "UseProcForUw", "False") == "True";
  d.percent_for_standard_size = store.get(shell::kAppKey, shell::kSettingsSection, "StandProc", "True") == "True";
  return d;
}

void SaveWindowTypeDefaults(shell::SettingsStore& store, char separator, const WindowTypeDefaults& defaults) {
  // Numbers needs a changeable record to point into, hence the copy of the const argument.
  WindowTypeDefaults d = defaults;
  pages::SaveNumberDefaults(store, separator, Numbers(d));
  (void)store.save(shell::kAppKey, shell::kSettingsSection, "UseProcForUw", d.frame_as_percent ? "True" : "False");
  (void)store.save(shell::kAppKey, shell::kSettingsSection, "StandProc",
                   d.percent_for_standard_size ? "True" : "False");
}

}  // namespace windowtypes
