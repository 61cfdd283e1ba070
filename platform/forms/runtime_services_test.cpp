// Runtime services for the renderer and the system: the observer told when forms and controls are
// destroyed, and SendKeys queued for the next window that becomes active.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/forms/form.h"
#include "platform/forms/mdi_form.h"
#include "platform/forms/text_box.h"
#include "platform/forms/ui.h"
#include "testsupport/headless_host.h"

namespace vbf {
namespace {

struct frmHledej : Form {
    // Activate leaves the caret at 4, the end of "Okno". A {HOME} sent after the handler therefore
    // shows as 0, while one sent before it would be overwritten and show as 4.
    explicit frmHledej(Runtime& rt) : Form(rt, "frmHledej") {
        txtCo.setText("Okno");
        Activate += [this] {
            (void)txtCo.setFocus();
            txtCo.setSelStart(4);
        };
    }
    TextBox txtCo{*this, "txtCo"};
};

// Stores addresses only. The tests compare them after the objects are gone and never dereference
// them.
struct Recorder : RuntimeObserver {
    void propertyChanged(Control&, std::string_view) override {}
    void repaint(Control&) override {}
    void formDestroyed(Form& f) override { forms.push_back(&f); }
    void controlDestroyed(Control& c) override { controls.push_back(&c); }
    std::vector<const Form*> forms;
    std::vector<const Control*> controls;
};

class RuntimeServicesTest : public testsupport::HeadlessTest {};

TEST_F(RuntimeServicesTest, ObserverHearsOfDestroyedFormsAndControls) {
    Recorder recorder;
    rt.setObserver(&recorder);
    const Form* form = nullptr;
    const Control* box = nullptr;
    {
        // The form lives in its own block so that it is destroyed while the recorder is still
        // listening. The one-element vectors compared below also prove that each object was
        // reported exactly once.
        frmHledej f(rt);
        f.show();
        form = &f;
        box = &f.txtCo;
    }
    // The recorder is local to this test, so the runtime must let go of it before it goes out of
    // scope.
    rt.setObserver(nullptr);
    EXPECT_EQ(recorder.forms, std::vector<const Form*>{form});
    EXPECT_EQ(recorder.controls, std::vector<const Control*>{box});
}

TEST_F(RuntimeServicesTest, QueuedKeysGoToTheNextWindowAfterItsActivate) {
    frmHledej main(rt);
    main.show();
    EXPECT_EQ(main.txtCo.selStart(), 4);
    rt.queueKeysForNextWindow("{HOME}");
    EXPECT_EQ(main.txtCo.selStart(), 4);  // nothing happens until a window becomes active
    frmHledej dialog(rt);
    // Registered before the modal show, since the checks have to run while the dialog is up.
    host.onModal("frmHledej", [](Form& d) {
        EXPECT_EQ(d.ctl<TextBox>("txtCo").selStart(), 0);
        d.hide();
    });
    dialog.show(true);
    EXPECT_TRUE(rt.queuedKeys().empty());
    // Activate puts the caret at 4 again when the caller becomes active; a second delivery of
    // {HOME} would have moved it to 0.
    EXPECT_EQ(main.txtCo.selStart(), 4);  // back on the caller: the keys were used once
}

TEST_F(RuntimeServicesTest, QueuedKeysReachAnMdiChildOnItsDeferredActivation) {
    struct frmRam : MdiForm {
        explicit frmRam(Runtime& rt) : MdiForm(rt, "frmRam") {}
    } frame(rt);
    frmHledej child(rt);
    child.setMdiParent(frame);
    frame.show();
    rt.queueKeysForNextWindow("{HOME}");
    child.show();
    // The child's activation waits for idle processing, so the caret is checked only after it.
    host.idle();
    EXPECT_EQ(child.txtCo.selStart(), 0);
}

}  // namespace
}  // namespace vbf
