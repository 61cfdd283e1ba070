// bindings_buttons.cpp: check boxes (grey = partially checked), option buttons (the runtime keeps
// the group: Qt's own exclusivity is off) and command buttons. Check boxes and option buttons wrap
// a caption that does not fit one line, as the classic controls do, and take a click anywhere.
#include <QBitmap>
#include <QCheckBox>
#include <QLabel>
#include <QResizeEvent>
#include <QStyle>
#include <algorithm>
#include <type_traits>
#include <QPushButton>
#include <QRadioButton>

#include "platform/forms/buttons.h"
#include "platform/forms/ui.h"
#include "platform/qt/binding.h"
#include "platform/qt/bindings.h"
#include "platform/qt/geometry.h"

namespace platform::qt {
namespace {

// A check box or option button whose caption is a word-wrapping label beside the indicator.
template <class Button>
class WrappingButton : public Button {
public:
    explicit WrappingButton(QWidget* parent) : Button(parent) {
        caption_ = new QLabel(this);
        caption_->setObjectName(QStringLiteral("caption"));
        caption_->setWordWrap(true);
        caption_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        // Without this the label would take the mouse presses that land on the caption. With it
        // they reach the button below, where hitButton accepts them.
        caption_->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    // The text goes to the label and not to the button's own text, so the base class paints only
    // the indicator beside it. The accessible name must then be set by hand, or a screen reader
    // would find a button without a name.
    void setCaption(const QString& text) {
        caption_->setText(text);
        this->setAccessibleName(text);
        placeCaption();
    }

protected:
    // Qt's own test covers only the indicator and the button's text, which is empty here.
    bool hitButton(const QPoint& pos) const override { return this->rect().contains(pos); }
    void resizeEvent(QResizeEvent* e) override {
        Button::resizeEvent(e);
        placeCaption();
    }
    void changeEvent(QEvent* e) override {
        Button::changeEvent(e);
        if (e->type() == QEvent::FontChange) caption_->setFont(this->font());
    }

private:
    // The label gets what the style's indicator and spacing leave. With an indicator of 13, a
    // spacing of 6 and a width of 100 it starts at 19 and is 81 wide; at a width of 15 the width
    // is held at 0 instead of -4.
    void placeCaption() {
        const bool radio = std::is_same_v<Button, QRadioButton>;
        const int indicator =
            this->style()->pixelMetric(radio ? QStyle::PM_ExclusiveIndicatorWidth : QStyle::PM_IndicatorWidth, nullptr, this) +
            this->style()->pixelMetric(radio ? QStyle::PM_RadioButtonLabelSpacing : QStyle::PM_CheckBoxLabelSpacing, nullptr, this);
        caption_->setGeometry(indicator, 0, std::max(0, this->width() - indicator), this->height());
    }

    QLabel* caption_;
};

class CheckBinding : public Binding {
public:
    CheckBinding(vbf::CheckBox& cb, FormWindow& w, QWidget* parent) : Binding(cb, w) {
        box_ = new WrappingButton<QCheckBox>(parent);
        attach(box_);
        // Qt emits clicked for a click but not for setCheckState, so the writes in pullOwn do not
        // come back as clicks.
        QObject::connect(box_, &QCheckBox::clicked, this, [this] {
            if (!pulling()) act([this] { vbf::ui::click(cb_()); });
        });
    }

protected:
    void pullOwn(std::string_view) override {
        box_->setCaption(withoutAccessKey(cb_().caption()));
        // Three states are allowed only while the model is grey. At 0 or 1 a user's click can
        // therefore only switch between unchecked and checked.
        box_->setTristate(cb_().value() == 2);
        // The numbers differ from Qt's, so a cast would be wrong: 1 is checked here, but
        // Qt::PartiallyChecked in Qt. A value other than 1 or 2 shows as unchecked.
        box_->setCheckState(cb_().value() == 1 ? Qt::Checked : cb_().value() == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
    }

private:
    [[nodiscard]] vbf::CheckBox& cb_() const { return model<vbf::CheckBox>(); }
    WrappingButton<QCheckBox>* box_;
};

class OptionBinding : public Binding {
public:
    OptionBinding(vbf::OptionButton& ob, FormWindow& w, QWidget* parent) : Binding(ob, w) {
        radio_ = new WrappingButton<QRadioButton>(parent);
        // With exclusivity on, Qt would refuse setChecked(false) on the checked button of a group,
        // and pullOwn could not clear it.
        radio_->setAutoExclusive(false);
        attach(radio_);
        QObject::connect(radio_, &QRadioButton::clicked, this, [this] {
            if (!pulling()) act([this] { vbf::ui::click(ob_()); });
        });
    }

protected:
    void pullOwn(std::string_view) override {
        radio_->setCaption(withoutAccessKey(ob_().caption()));
        radio_->setChecked(ob_().value());
    }

private:
    [[nodiscard]] vbf::OptionButton& ob_() const { return model<vbf::OptionButton>(); }
    WrappingButton<QRadioButton>* radio_;
};

class ButtonBinding : public Binding {
public:
    ButtonBinding(vbf::CommandButton& b, FormWindow& w, QWidget* parent) : Binding(b, w) {
        button_ = new QPushButton(parent);
        // In a dialog, an auto-default button becomes the default when it gets the focus. Turned
        // off, the mark follows isDefault alone.
        button_->setAutoDefault(false);
        attach(button_);
        QObject::connect(button_, &QPushButton::clicked, this, [this] {
            if (!pulling()) act([this] { vbf::ui::click(b_()); });
        });
    }

protected:
    void pullOwn(std::string_view) override {
        button_->setText(qs(b_().caption()));
        button_->setDefault(b_().isDefault());  // Enter itself goes through the runtime
        // The file is read only when the path changes, not on each pull. The path is stored before
        // loading, so a failed load is not tried again until the path changes.
        if (b_().picture() != shownPicture_) {
            shownPicture_ = b_().picture();
            button_->setIcon(pictureIcon(shownPicture_));
        }
    }

private:
    // A button's picture is a bitmap whose magenta is transparent, as the toolbars' pictures.
    static QIcon pictureIcon(const std::string& path) {
        // The null icon also removes the one shown before, when a picture is cleared or cannot be
        // loaded.
        if (path.empty()) return {};
        QPixmap picture(qs(path));
        if (picture.isNull()) return {};
        // Only the exact colour becomes transparent: a pixel of 254, 0, 255 stays visible.
        picture.setMask(picture.createMaskFromColor(QColor(255, 0, 255)));
        return QIcon(picture);
    }

    [[nodiscard]] vbf::CommandButton& b_() const { return model<vbf::CommandButton>(); }
    QPushButton* button_;
    std::string shownPicture_;
};

}  // namespace

// Gives null for a control that is none of these three kinds, so the caller must check the result.
std::unique_ptr<Binding> makeButtonBinding(vbf::Control& c, FormWindow& w, QWidget* parent) {
    if (auto* cb = dynamic_cast<vbf::CheckBox*>(&c)) return std::make_unique<CheckBinding>(*cb, w, parent);
    if (auto* ob = dynamic_cast<vbf::OptionButton*>(&c)) return std::make_unique<OptionBinding>(*ob, w, parent);
    if (auto* b = dynamic_cast<vbf::CommandButton*>(&c)) return std::make_unique<ButtonBinding>(*b, w, parent);
    return nullptr;
}

}  // namespace platform::qt
