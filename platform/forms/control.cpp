// control.cpp: the control base: registration with the form, properties, usability and focus.
#include "platform/forms/control.h"

#include "platform/forms/form.h"
#include "platform/forms/runtime.h"
#include "platform/forms/tab_control.h"

namespace vbf {

// Keeps the state that controls share and reports changes to the runtime's observer when there is
// one. A control registers with its form on construction and unregisters on destruction, so the
// form must outlive it. Setters that notify store the new value first, so an observer reading the
// control back sees it. Usability and hidden tabs are worked out on demand by walking the
// container chain, so a container's change needs no update of its children.
Control::Control(Form& form, std::string name, Control* container, int index)
    : form_(&form), name_(std::move(name)), index_(index), container_(container) {
    form.registerControl(this);
}

Control::Control(FormTag, std::string name) : name_(std::move(name)) {}

// Events are left out of the list, so the copy starts without handlers. Registration happens here
// with the model's index still in place; ControlArray::load sets the new index_ only afterwards.
Control::Control(const Control& model)
    : form_(model.form_),
      name_(model.name_),
      index_(model.index_),
      container_(model.container_),
      tabPage_(model.tabPage_),
      left_(model.left_),
      top_(model.top_),
      width_(model.width_),
      height_(model.height_),
      visible_(model.visible_),
      enabled_(model.enabled_),
      tabStop_(model.tabStop_),
      flatBorder_(model.flatBorder_),
      tabIndex_(model.tabIndex_),
      tag_(model.tag_),
      toolTip_(model.toolTip_),
      tipStyle_(model.tipStyle_),
      fore_(model.fore_),
      back_(model.back_),
      font_(model.font_) {
    if (form_) form_->registerControl(this);
}

Control::~Control() {
    if (!form_) return;  // a form: Form's destructor told the observer
    form_->unregisterControl(this);
    // The derived part is already destroyed here, so the observer can use the object only as a
    // plain Control.
    if (RuntimeObserver* o = form_->runtime().observer()) o->controlDestroyed(*this);
}

Form& Control::form() const {
    // A null form_ marks the object as a Form itself, which is what makes the downcast valid.
    return form_ ? *form_ : static_cast<Form&>(const_cast<Control&>(*this));
}

void Control::changed(std::string_view property) {
    if (RuntimeObserver* o = form().runtime().observer()) o->propertyChanged(*this, property);
}

void Control::setContainer(Control* container) {
    container_ = container;
    // A page number means something only within the old container, so a new page has to be
    // assigned after this call.
    tabPage_ = -1;
    changed("Container");
}

void Control::setLeft(Twips v) {
    left_ = v;
    changed("Left");
}

void Control::setTop(Twips v) {
    top_ = v;
    changed("Top");
}

void Control::setWidth(Twips v) {
    // An unchanged width stops here, so a resize handler that sets the same size again does not
    // recurse.
    if (v == width_) return;
    width_ = v;
    changed("Width");
    sizeChanged();
}

void Control::setHeight(Twips v) {
    if (v == height_) return;
    height_ = v;
    changed("Height");
    sizeChanged();
}

void Control::move(Twips left, Twips top, Twips width, Twips height) {
    left_ = left;
    top_ = top;
    // Compared before the fields are overwritten; a move that changes both sizes still calls
    // sizeChanged() once.
    const bool resized = width != width_ || height != height_;
    width_ = width;
    height_ = height;
    changed("Geometry");
    if (resized) sizeChanged();
}

void Control::setVisible(bool v) {
    visible_ = v;
    changed("Visible");
}

void Control::setEnabled(bool v) {
    enabled_ = v;
    changed("Enabled");
}

void Control::setTabStop(bool v) {
    tabStop_ = v;
    changed("TabStop");
}

void Control::setTabIndex(int v) {
    tabIndex_ = v;
    changed("TabIndex");
}

void Control::setTag(std::string_view v) { tag_ = std::string(v); }

void Control::setFlatBorder(bool v) {
    flatBorder_ = v;
    changed("FlatBorder");
}

void Control::setToolTipText(std::string_view v) {
    toolTip_ = std::string(v);
    changed("ToolTipText");
}

void Control::setToolTipStyle(ToolTipStyle s) {
    if (s == tipStyle_) return;
    tipStyle_ = s;
    changed("ToolTipText");
}

void Control::setForeColor(Color c) {
    fore_ = c;
    changed("ForeColor");
}

void Control::setBackColor(Color c) {
    back_ = c;
    changed("BackColor");
}

void Control::setFont(const Font& f) {
    font_ = f;
    changed("Font");
}

bool Control::usable() const {
    for (const Control* c = this; c; c = c->container_)
        if (!c->visible_ || !c->enabled_) return false;
    const Form& f = form();
    return f.loaded() && f.enabled();
}

bool Control::onHiddenTab() const {
    for (const Control* c = this; c; c = c->container_) {
        if (c->tabPage_ < 0) continue;
        // The page is checked at each level: a control on the shown page of an inner tab control
        // is still hidden when that tab control sits on an unshown page of an outer one.
        const auto* tabs = dynamic_cast<const TabControl*>(c->container_);
        if (tabs && tabs->tab() != c->tabPage_) return true;
    }
    return false;
}

bool Control::setFocus() {
    if (!canFocus() || !usable() || !form().shown()) return false;
    form().moveFocus(this);
    return true;
}

void Control::refresh() {
    if (RuntimeObserver* o = form().runtime().observer()) o->repaint(*this);
}

void Control::zOrderFront() { changed("ZOrder"); }

}  // namespace vbf
