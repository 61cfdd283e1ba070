// headless_host.h: GoogleTest glue for the scripted host. A test fixture with a ScriptedHost whose
// failures (an unexpected message box, a modal form left open, an unused expectation) become test
// failures, a Runtime over it, and verifyDone() at the end of each test. Header only: the
// testsupport library does not link GoogleTest, the test binaries do.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/forms/runtime.h"
#include "platform/host/scripted_host.h"

namespace testsupport {

inline vbf::ScriptedHost::FailureSink gtestFailureSink() {
    return [](const std::string& message) { ADD_FAILURE() << message; };
}

class HeadlessTest : public ::testing::Test {
protected:
    void TearDown() override { host.verifyDone(); }

    vbf::ScriptedHost host{gtestFailureSink()};
    vbf::Runtime rt{host};
};

}  // namespace testsupport
