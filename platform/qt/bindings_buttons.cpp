// bindings_buttons.cpp: check boxes (grey = partially checked), option buttons (the runtime keeps
// the group: Qt's own exclusivity is off) and command buttons.
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

#include "platform/forms/buttons.h"
#include "platform/forms/ui.h"
#include "platform/qt/binding.h"
#include "platform/qt/bindings.h"
#include "platform/qt/geometry.h"

namespace platform::qt {
namespace {

class CheckBinding : public Binding {
public:
    CheckBinding(vbf::CheckBox& cb, FormWindow& w, QWidget* parent) : Binding(cb, w), cb_(cb) {
        box_ = new QCheckBox(parent);
        attach(box_);
        QObject::connect(box_, &QCheckBox::clicked, this, [this] {
            if (!pulling()) act([this] { vbf::ui::click(cb_); });
        });
    }

protected:
    void pullOwn(std::string_view) override {
        box_->setText(qs(cb_.caption()));
        box_->setTristate(cb_.value() == 2);
        box_->setCheckState(cb_.value() == 1 ? Qt::Checked : cb_.value() == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
    }

private:
    vbf::CheckBox& cb_;
    QCheckBox* box_;
};

class OptionBinding : public Binding {
public:
    OptionBinding(vbf::OptionButton& ob, FormWindow& w, QWidget* parent) : Binding(ob, w), ob_(ob) {
        radio_ = new QRadioButton(parent);
        radio_->setAutoExclusive(false);
        attach(radio_);
        QObject::connect(radio_, &QRadioButton::clicked, this, [this] {
            if (!pulling()) act([this] { vbf::ui::click(ob_); });
        });
    }

protected:
    void pullOwn(std::string_view) override {
        radio_->setText(qs(ob_.caption()));
        radio_->setChecked(ob_.value());
    }

private:
    vbf::OptionButton& ob_;
    QRadioButton* radio_;
};

class ButtonBinding : public Binding {
public:
    ButtonBinding(vbf::CommandButton& b, FormWindow& w, QWidget* parent) : Binding(b, w), b_(b) {
        button_ = new QPushButton(parent);
        button_->setAutoDefault(false);
        attach(button_);
        QObject::connect(button_, &QPushButton::clicked, this, [this] {
            if (!pulling()) act([this] { vbf::ui::click(b_); });
        });
    }

protected:
    void pullOwn(std::string_view) override {
        button_->setText(qs(b_.caption()));
        button_->setDefault(b_.isDefault());  // Enter itself goes through the runtime
        if (!b_.picture().empty()) button_->setIcon(QIcon(qs(b_.picture())));
    }

private:
    vbf::CommandButton& b_;
    QPushButton* button_;
};

}  // namespace

std::unique_ptr<Binding> makeButtonBinding(vbf::Control& c, FormWindow& w, QWidget* parent) {
    if (auto* cb = dynamic_cast<vbf::CheckBox*>(&c)) return std::make_unique<CheckBinding>(*cb, w, parent);
    if (auto* ob = dynamic_cast<vbf::OptionButton*>(&c)) return std::make_unique<OptionBinding>(*ob, w, parent);
    if (auto* b = dynamic_cast<vbf::CommandButton*>(&c)) return std::make_unique<ButtonBinding>(*b, w, parent);
    return nullptr;
}

}  // namespace platform::qt
