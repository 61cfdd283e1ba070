// typed_back.h: the check that a data page stores a box typed back to the text it was shown with,
// after a store that left the form on screen (a closing kept open by its checks, a catalogue
// hand-over): the page must not keep the value of the store before.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/forms/text_box.h"

namespace testsupport {

// Types `other` into `box` and leaves it, stores the form (`stored` then reads `otherValue`), types the
// shown text back and closes the page (`stored` then reads `shownValue` again).
template <class Page>
void ExpectTypedBackValueStored(Page& page, vbf::TextBox& box, const std::string& other, float otherValue,
                                float shownValue, const std::function<float()>& stored) {
  const std::string shown = box.text();
  const auto type = [&box](const std::string& text) {
    box.setText(text);
    box.LostFocus();
  };
  type(other);
  ASSERT_TRUE(page.StoreCurrentForm());
  ASSERT_FLOAT_EQ(stored(), otherValue);
  type(shown);
  ASSERT_TRUE(page.unload());
  EXPECT_FLOAT_EQ(stored(), shownValue);
}

}  // namespace testsupport
