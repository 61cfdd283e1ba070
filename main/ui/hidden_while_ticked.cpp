#include "main/ui/hidden_while_ticked.h"

#include <vector>

namespace pages {

void HideWhileTicked(vbf::CheckBox& box, std::initializer_list<vbf::Control*> dependents) {
  box.Click += [&box, controls = std::vector<vbf::Control*>(dependents)] {
    for (vbf::Control* c : controls) c->setVisible(box.value() != 1);
  };
}

}  // namespace pages
