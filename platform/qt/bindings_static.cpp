// bindings_static.cpp: labels, frames and 3D panels (containers), the tab control (a tab row over
// an area whose children the runtime moves off to the left when their tab is not shown) and
// image boxes.
#include <algorithm>
#include <vector>

#include <QFrame>
#include <QBitmap>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QSignalBlocker>
#include <QStyleOptionTab>
#include <QTabBar>

#include "platform/forms/form.h"
#include "platform/forms/static_controls.h"
#include "platform/forms/tab_control.h"
#include "platform/forms/ui.h"
#include "platform/qt/binding.h"
#include "platform/qt/bindings.h"
#include "platform/qt/form_window.h"
#include "platform/qt/geometry.h"

namespace platform::qt {
namespace {

// Controls without focus report a mouse click or double click to the runtime.
class ClickableBinding : public Binding {
public:
    using Binding::Binding;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (!pulling() && !window().syncing() && watched == widget()) {
            if (e->type() == QEvent::MouseButtonRelease &&
                static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton &&
                widget()->rect().contains(static_cast<QMouseEvent*>(e)->position().toPoint())) {
                act([this] { vbf::ui::click(control()); });
                return false;
            }
            if (e->type() == QEvent::MouseButtonDblClick) {
                act([this] { vbf::ui::dblClick(control()); });
                return false;
            }
        }
        return Binding::eventFilter(watched, e);
    }
};

class LabelBinding : public ClickableBinding {
public:
    LabelBinding(vbf::Label& l, FormWindow& w, QWidget* parent) : ClickableBinding(l, w) {
        label_ = new QLabel(parent);
        label_->setWordWrap(true);
        label_->setAlignment(Qt::AlignTop | Qt::AlignLeft);
        attach(label_);
    }

protected:
    void pullOwn(std::string_view) override {
        label_->setText(withoutAccessKey(l_().caption()));
        const Qt::Alignment h = l_().alignment() == 1 ? Qt::AlignRight : l_().alignment() == 2 ? Qt::AlignHCenter : Qt::AlignLeft;
        label_->setAlignment(h | Qt::AlignTop);
    }

private:
    [[nodiscard]] vbf::Label& l_() const { return model<vbf::Label>(); }
    QLabel* label_;
};

class FrameBinding : public ClickableBinding {
public:
    FrameBinding(vbf::Frame& f, FormWindow& w, QWidget* parent) : ClickableBinding(f, w) {
        if (auto* panel = dynamic_cast<vbf::Panel3D*>(&f)) {
            auto* frame = new QFrame(parent);
            frame->setFrameShape(panel->bevelOuter == 0 ? QFrame::NoFrame : QFrame::Panel);
            frame->setFrameShadow(panel->bevelOuter == 1 ? QFrame::Sunken : QFrame::Raised);
            // A text panel shows its caption word-wrapped inside the bevel, under its controls.
            panelCaption_ = new QLabel(frame);
            panelCaption_->setObjectName(QStringLiteral("caption"));
            panelCaption_->setWordWrap(true);
            panelCaption_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            panelCaption_->setAttribute(Qt::WA_TransparentForMouseEvents);
            attach(frame);
        } else {
            group_ = new QGroupBox(parent);
            attach(group_);
        }
    }

protected:
    void pullOwn(std::string_view) override {
        if (group_) group_->setTitle(qs(f_().caption()));
        if (panelCaption_) {
            panelCaption_->setText(withoutAccessKey(f_().caption()));
            // A panel holding controls titles them at its top; a plain text panel centres its text.
            bool holds = false;
            for (const vbf::Control* c : f_().form().controls()) holds = holds || c->container() == &f_();
            // A marker narrower than the margins (a field's "!") shows its sign centred on the whole face.
            const QRect face = widget()->rect();
            const bool narrow = face.width() < 4 * kPanelMargin;
            const int margin = narrow ? 0 : kPanelMargin;
            panelCaption_->setAlignment((narrow ? Qt::AlignHCenter : Qt::AlignLeft) |
                                        (holds ? Qt::AlignTop : Qt::AlignVCenter));
            panelCaption_->setGeometry(face.adjusted(margin, 1, -margin, -1));
            panelCaption_->setVisible(!f_().caption().empty());
            panelCaption_->lower();
            // A panel holding no controls stands over what it covers: its face hides it (a notice
            // panel's text alone is read; an empty one covers inputs that do not apply).
            if (!holds) widget()->setAutoFillBackground(true);
        }
    }

private:
    static constexpr int kPanelMargin = 4;
    [[nodiscard]] vbf::Frame& f_() const { return model<vbf::Frame>(); }
    QGroupBox* group_ = nullptr;
    QLabel* panelCaption_ = nullptr;
};

// One row of a tab control's tabs. Of several rows only the one holding the chosen tab shows a chosen
// tab; the others draw every tab unchosen.
class TabRowBar : public QTabBar {
public:
    using QTabBar::QTabBar;
    bool active = true;

protected:
    void initStyleOption(QStyleOptionTab* option, int tabIndex) const override {
        QTabBar::initStyleOption(option, tabIndex);
        if (!active) option->state &= ~QStyle::State_Selected;
    }
};

constexpr int kTabIconSize = 12;

// A tab's picture: a 16 x 16 bitmap whose magenta is transparent, as the toolbars' pictures.
QIcon tabIcon(const std::string& path) {
    if (path.empty()) return {};
    QPixmap picture(qs(path));
    if (picture.isNull()) return {};
    picture.setMask(picture.createMaskFromColor(QColor(255, 0, 255)));
    return QIcon(picture);
}

class TabBinding : public Binding {
public:
    TabBinding(vbf::TabControl& t, FormWindow& w, QWidget* parent) : Binding(t, w) {
        area_ = new QFrame(parent);
        area_->setFrameShape(QFrame::StyledPanel);
        attach(area_);
        addRow();
    }

protected:
    void pullOwn(std::string_view) override {
        const int perRow = t_().wrapTabs && t_().tabsPerRow > 0 ? t_().tabsPerRow : std::max(t_().tabs(), 1);
        const int rows = std::max(1, (t_().tabs() + perRow - 1) / perRow);
        while (static_cast<int>(bars_.size()) < rows) addRow();
        while (static_cast<int>(bars_.size()) > rows) {
            delete bars_.back();
            bars_.pop_back();
        }
        int y = 0;
        for (int r = 0; r < rows; ++r) {
            TabRowBar* bar = bars_[static_cast<std::size_t>(r)];
            const QSignalBlocker block(bar);
            const int first = r * perRow, count = std::min(perRow, t_().tabs() - first);
            while (bar->count() > count) bar->removeTab(bar->count() - 1);
            while (bar->count() < count) bar->addTab(QString());
            for (int i = 0; i < count; ++i) {
                bar->setTabText(i, qs(t_().tabCaption(first + i)));
                bar->setTabIcon(i, tabIcon(t_().tabPicture(first + i)));
                bar->setTabEnabled(i, t_().tabEnabled(first + i));
                bar->setTabVisible(i, t_().tabVisible(first + i));
            }
            bar->active = t_().tab() >= first && t_().tab() < first + count;
            if (bar->active) bar->setCurrentIndex(t_().tab() - first);
            bar->setExpanding(rows > 1);
            const int h = std::max(window().scale().px(t_().tabHeight), bar->sizeHint().height());
            bar->setGeometry(0, y, widget()->width(), h);
            bar->update();
            y += h;
        }
    }

private:
    void addRow() {
        auto* bar = new TabRowBar(area_);
        bar->setExpanding(false);
        bar->setIconSize(QSize(kTabIconSize, kTabIconSize));  // a tab's mark leaves the row's height
        watch(bar);
        const std::size_t row = bars_.size();
        QObject::connect(bar, &QTabBar::tabBarClicked, this, [this, row](int i) {
            const int perRow = t_().wrapTabs && t_().tabsPerRow > 0 ? t_().tabsPerRow : std::max(t_().tabs(), 1);
            const int tab = static_cast<int>(row) * perRow + i;
            if (!pulling() && i >= 0 && tab != t_().tab() && t_().tabEnabled(tab))
                act([this, tab] { vbf::ui::chooseTab(t_(), tab); });
        });
        QObject::connect(bar, &QTabBar::currentChanged, this, [this, row](int i) {
            const int perRow = t_().wrapTabs && t_().tabsPerRow > 0 ? t_().tabsPerRow : std::max(t_().tabs(), 1);
            const int tab = static_cast<int>(row) * perRow + i;
            if (!pulling() && i >= 0 && tab != t_().tab()) act([this, tab] { vbf::ui::chooseTab(t_(), tab); });
        });
        bar->show();
        bars_.push_back(bar);
    }

    [[nodiscard]] vbf::TabControl& t_() const { return model<vbf::TabControl>(); }
    QFrame* area_;
    std::vector<TabRowBar*> bars_;
};

class ImageBinding : public ClickableBinding {
public:
    ImageBinding(vbf::ImageBox& i, FormWindow& w, QWidget* parent) : ClickableBinding(i, w) {
        label_ = new QLabel(parent);
        attach(label_);
    }

protected:
    void pullOwn(std::string_view p) override {
        if (!p.empty() && p != "Picture" && p != "Stretch") return;
        label_->setScaledContents(i_().stretch());
        QPixmap picture = i_().picture().empty() ? QPixmap() : QPixmap(qs(i_().picture()));
        // A picture drawn on the mask colour (the toolbars' pictures) leaves it transparent.
        if (!picture.isNull() && picture.toImage().pixelColor(0, 0) == QColor(255, 0, 255))
            picture.setMask(picture.createMaskFromColor(QColor(255, 0, 255)));
        label_->setPixmap(picture);
    }

private:
    [[nodiscard]] vbf::ImageBox& i_() const { return model<vbf::ImageBox>(); }
    QLabel* label_;
};

}  // namespace

std::unique_ptr<Binding> makeStaticBinding(vbf::Control& c, FormWindow& w, QWidget* parent) {
    if (auto* l = dynamic_cast<vbf::Label*>(&c)) return std::make_unique<LabelBinding>(*l, w, parent);
    if (auto* f = dynamic_cast<vbf::Frame*>(&c)) return std::make_unique<FrameBinding>(*f, w, parent);
    if (auto* t = dynamic_cast<vbf::TabControl*>(&c)) return std::make_unique<TabBinding>(*t, w, parent);
    if (auto* i = dynamic_cast<vbf::ImageBox*>(&c)) return std::make_unique<ImageBinding>(*i, w, parent);
    return nullptr;
}

}  // namespace platform::qt
