// layout_check_forms.cpp
#include "main/catalogues/bridges/layout_check_forms.h"

namespace bridges {

std::vector<vbf::LayoutCheckEntry> LayoutCheckForms() { return {}; }

}  // namespace bridges
