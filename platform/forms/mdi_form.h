// mdi_form.h: MdiForm, the multiple-document frame. Its children are Forms that called
// setMdiParent in their constructor; they show as they load. Activation among children: the old
// child gets Deactivate, the new one Activate; a child's first Activate is posted to the message
// loop (it runs after the handler that opened the child has returned). Closing the frame runs its
// own QueryUnload and then every child's; any Cancel stops the close, and work done before it stays.
#pragma once

#include <utility>
#include <vector>

#include "platform/forms/form.h"

namespace vbf {

class MdiForm : public Form {
public:
    using Form::Form;

    // The active child (the system's ActiveForm), nullptr when none is open.
    [[nodiscard]] Form* activeForm() const { return activeChild_; }
    // Loaded children, the active one first, then by last activation.
    [[nodiscard]] const std::vector<Form*>& children() const { return zOrder_; }
    // 0 cascade, 1 tile horizontally, 3 arrange icons. Cascade and tile place the shown children that
    // are not minimised inside the children's area (a maximised one is restored first): cascade
    // overlaps them from the least recently active to the active one, each a caption lower and to
    // the right; tile stacks them one below another across the area's width, the active one on top.
    // The icons of minimised children are the desktop's to arrange.
    void arrange(int arrangement);
    // Width and height of the area the children lie in: the client area less the strips and bars
    // aligned to its edges.
    [[nodiscard]] std::pair<Twips, Twips> childArea() const;
    [[nodiscard]] int lastArrangement() const { return arrangement_; }

    // Makes a loaded child the active one (a user clicking into it does the same).
    void activateChild(Form& child);

protected:
    bool queryUnload() override;
    void completeUnload() override;

private:
    friend class Form;
    void childUnloaded(Form& child);
    [[nodiscard]] std::vector<Form*> arrangeable() const;
    void cascade();
    void tileHorizontally();
    void deliverActivation(Form& child);

    std::vector<Form*> zOrder_;
    Form* activeChild_ = nullptr;
    int arrangement_ = -1;
    bool closing_ = false;
};

}  // namespace vbf
