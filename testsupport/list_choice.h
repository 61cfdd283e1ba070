#pragma once
// A pick list must keep its choice when the user types into it: the page stores the list's position,
// and an editable box would hand back -1 once its text matched no entry.
#include <exception>

#include <gtest/gtest.h>

#include "platform/forms/list_controls.h"
#include "platform/forms/ui.h"

namespace testsupport {

inline void ExpectChoiceSurvivesTyping(vbf::ComboBox& list, int index) {
  vbf::ui::choose(list, index);
  try {
    vbf::ui::type(list, "x");
  } catch (const std::exception&) {  // a list may refuse typing outright
  }
  EXPECT_EQ(list.listIndex(), index) << list.name();
}

}  // namespace testsupport
