// bindings_bars.cpp: toolbars (keyed buttons, check and group buttons, drop-down menus), status
// bars (panels) and progress bars. On an MDI frame the toolbar docks at the top and the status bar
// at the bottom of the main window; on other forms they span the client area's top and bottom.
// Buttons and panels are plain fields in the runtime, so they are compared periodically (poll).
#include <QAction>
#include <QIcon>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QPixmap>
#include <QProgressBar>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>
#include <cmath>

#include "platform/forms/bars.h"
#include "platform/forms/form.h"
#include "platform/forms/ui.h"
#include "platform/qt/binding.h"
#include "platform/qt/bindings.h"
#include "platform/qt/form_window.h"
#include "platform/qt/geometry.h"
#include "platform/qt/key_states.h"
#include "platform/qt/qt_image.h"

namespace platform::qt {
namespace {

// The picture a button names in its toolbar's image list.
QIcon buttonIcon(const vbf::Toolbar& t, const vbf::ToolButton& b) { return imageListIcon(t.imageList, b.image); }

// The picture's file for the change signature: a new picture rebuilds the bar.
std::string pictureOf(const vbf::Toolbar& t, const vbf::ToolButton& b) {
    const vbf::ListImage* listed = t.imageList ? t.imageList->find(b.image) : nullptr;
    return listed ? listed->picture : std::string();
}

// Top or bottom of the client area across its width, or docked (nullopt) in an MDI frame.
std::optional<QRect> aligned(const FormWindow& w, const vbf::Control& c, QWidget* widget, bool top) {
    if (c.container()) {  // inside a strip (a picture box): where the design puts it
        const PixelScale& s = w.scale();
        return QRect(s.px(c.left()), s.px(c.top()), s.px(c.width()), std::max(s.px(c.height()), widget->sizeHint().height()));
    }
    if (w.mdiArea()) return std::nullopt;
    const int width = w.scale().px(w.form().scaleWidth());
    const int height = std::max(w.scale().px(c.height()), widget->sizeHint().height());
    const int clientHeight = w.scale().px(w.form().scaleHeight());
    return QRect(0, top ? 0 : clientHeight - height, width, height);
}

class ToolbarBinding : public Binding {
public:
    ToolbarBinding(vbf::Toolbar& t, FormWindow& w, QWidget* parent) : Binding(t, w) {
        bar_ = new QToolBar(parent);
        bar_->setMovable(false);
        bar_->setToolButtonStyle(Qt::ToolButtonTextOnly);
        if (w.mdiArea() && w.mainWindow() && !t.container()) w.mainWindow()->addToolBar(Qt::TopToolBarArea, bar_);
        attach(bar_);
    }

    void poll() override {
        if (signature() != built_) rebuild();
    }

protected:
    std::optional<QRect> placement() const override {
        if (t_().align == 0) return Binding::placement();  // a bar placed like any control
        return aligned(window(), t_(), bar_, t_().align != 2);
    }
    void pullOwn(std::string_view) override { poll(); }

private:
    std::string signature() const {
        std::string s = t_().toolTipText() + '\n';  // what a button without a tool tip of its own shows
        for (int i = 1; i <= t_().buttonCount(); ++i) {
            vbf::ToolButton& b = t_().button(i);
            s += b.key + '\t' + b.caption + '\t' + b.toolTipText + '\t' + pictureOf(t_(), b) + '\t' +
                 std::to_string(static_cast<int>(b.style)) +
                 (b.enabled ? "e" : "") + (b.visible ? "v" : "") + (b.value ? "1" : "0");
            for (int m = 1; m <= b.menuCount(); ++m)
                s += '/' + b.menu(m).key + ':' + b.menu(m).text + (b.menu(m).enabled ? "e" : "") + (b.menu(m).visible ? "v" : "");
            s += '\n';
        }
        return s;
    }

    void rebuild() {
        built_ = signature();
        bar_->clear();
        // A menu item's command often rebuilds its own menu (a favourite defined or erased): the menu is
        // still inside its item's signal then, so it goes once control is back in the event loop.
        for (auto& menu : menus_) menu.release()->deleteLater();
        menus_.clear();
        for (int i = 1; i <= t_().buttonCount(); ++i) add(t_().button(i));
    }

    void add(vbf::ToolButton& b) {
        if (b.style == vbf::ButtonStyle::Placeholder && b.width > 0) {
            // The room the window sets its own controls over (font boxes, for example).
            auto* room = new QWidget(bar_);
            room->setFixedWidth(window().scale().px(b.width));
            bar_->addWidget(room)->setVisible(b.visible);
            return;
        }
        if (b.style == vbf::ButtonStyle::Separator || b.style == vbf::ButtonStyle::Placeholder) {
            bar_->addSeparator()->setVisible(b.visible);
            return;
        }
        QAction* a = bar_->addAction(qs(b.caption.empty() ? b.key : b.caption));
        // The button shows the action's icon text, which the toolkit derives from the text without
        // its "..." (a menu item's ellipsis): a caption that is only "..." would show nothing.
        a->setIconText(a->text());
        // A button with a picture shows the picture (and its caption beside it, if any). A button
        // without a tool tip of its own shows the bar's; only a picture-only button with neither
        // falls back to its key, so that it still says what it is.
        const QIcon icon = buttonIcon(t_(), b);
        a->setIcon(icon);
        std::string tip = b.toolTipText.empty() ? t_().toolTipText() : b.toolTipText;
        if (tip.empty() && b.caption.empty()) tip = b.key;
        a->setToolTip(qs(tip));
        a->setEnabled(b.enabled);
        a->setVisible(b.visible);
        a->setCheckable(b.style == vbf::ButtonStyle::Check || b.style == vbf::ButtonStyle::ButtonGroup);
        a->setChecked(b.value);
        const std::string key = b.key;
        QObject::connect(a, &QAction::triggered, this, [this, key] {
            if (!pulling()) act([this, key] { vbf::ui::toolButton(t_(), key); });
        });
        if (auto* tb = qobject_cast<QToolButton*>(bar_->widgetForAction(a)))
            tb->setToolButtonStyle(icon.isNull()            ? Qt::ToolButtonTextOnly
                                   : b.caption.empty() ? Qt::ToolButtonIconOnly
                                                       : Qt::ToolButtonTextBesideIcon);
        if (b.style != vbf::ButtonStyle::DropDown || b.menuCount() == 0) return;
        auto menu = std::make_unique<QMenu>();
        for (int m = 1; m <= b.menuCount(); ++m) {
            const vbf::ButtonMenu& bm = b.menu(m);
            // A line of hyphens is the menus' separator; shown as one, Qt hides it where nothing
            // precedes it (a favourites menu without favourites starts with its commands).
            if (!bm.text.empty() && bm.text.find_first_not_of('-') == std::string::npos) {
                menu->addSeparator()->setVisible(bm.visible);
                continue;
            }
            QAction* item = menu->addAction(qs(bm.text));
            item->setEnabled(bm.enabled);
            item->setVisible(bm.visible);
            const std::string menuKey = bm.key;
            QObject::connect(item, &QAction::triggered, this, [this, key, menuKey] {
                act([this, key, menuKey] { vbf::ui::toolMenu(t_(), key, menuKey); });
            });
        }
        a->setMenu(menu.get());
        if (auto* tb = qobject_cast<QToolButton*>(bar_->widgetForAction(a))) tb->setPopupMode(QToolButton::MenuButtonPopup);
        menus_.push_back(std::move(menu));
    }

    [[nodiscard]] vbf::Toolbar& t_() const { return model<vbf::Toolbar>(); }
    QToolBar* bar_;
    std::string built_ = "-";
    std::vector<std::unique_ptr<QMenu>> menus_;
};

// Panel styles of the keys whose toggle a panel shows.
constexpr int kCapsPanel = 1, kInsPanel = 3;

class StatusBarBinding : public Binding {
public:
    StatusBarBinding(vbf::StatusBar& s, FormWindow& w, QWidget* parent) : Binding(s, w) {
        bar_ = new QStatusBar(parent);
        bar_->setSizeGripEnabled(false);
        if (w.mdiArea() && w.mainWindow()) w.mainWindow()->setStatusBar(bar_);
        attach(bar_);
    }

    void poll() override {
        if (static_cast<int>(labels_.size()) != s_().panelCount()) {
            for (QLabel* l : labels_) delete l;
            labels_.clear();
            for (int i = 1; i <= s_().panelCount(); ++i) {
                auto* label = new QLabel(bar_);
                label->setFrameShape(QFrame::Panel);
                label->setFrameShadow(QFrame::Sunken);
                bar_->addWidget(label, s_().panel(i).autoSize == 1 ? 1 : 0);
                labels_.push_back(label);
            }
            pictures_.assign(labels_.size(), std::string());
        }
        for (int i = 1; i <= s_().panelCount(); ++i) {
            const vbf::Panel& p = s_().panel(i);
            QLabel* l = labels_[static_cast<std::size_t>(i - 1)];
            QString text = s_().style == 1 ? (i == 1 ? qs(s_().simpleText) : QString()) : qs(p.text);
            // The key panels show their key's name, greyed while the key's toggle is off.
            if (s_().style != 1 && (p.style == kCapsPanel || p.style == kInsPanel)) {
                const KeyStates keys = currentKeyStates();
                text = p.style == kCapsPanel ? QStringLiteral("CAPS") : QStringLiteral("INS");
                const bool on = p.style == kCapsPanel ? keys.capsLock : keys.insert;
                if (l->isEnabled() != on) l->setEnabled(on);
            }
            // A panel without text shows its picture; one with text shows the text.
            const std::string picture = text.isEmpty() ? p.picture : std::string();
            auto& shown = pictures_[static_cast<std::size_t>(i - 1)];
            if (shown != picture) {
                const QIcon icon = imageListIcon(s_().imageList, picture);
                if (icon.isNull()) l->setPixmap(QPixmap());
                else l->setPixmap(icon.pixmap(window().scale().px(240), window().scale().px(240)));
                shown = picture;
            }
            if (picture.empty() && l->text() != text) l->setText(text);
            const auto frame = p.bevel == 0 ? QFrame::NoFrame : QFrame::Panel;
            if (l->frameShape() != frame) l->setFrameShape(frame);
            if (p.bevel == 2) l->setFrameShadow(QFrame::Raised);
            l->setToolTip(qs(p.toolTipText));
            int least = window().scale().px(p.autoSize == 1 ? p.minWidth : p.width);
            // A panel sized by its contents is never squeezed below its text by its neighbours.
            if (p.autoSize == 2) least = std::max(least, l->fontMetrics().horizontalAdvance(text) + 2 * l->frameWidth() + 8);
            l->setMinimumWidth(least);
        }
    }

    // A refresh shows the panels' texts at once (a long step's word between two polls).
    void repaint() override {
        poll();
        Binding::repaint();
    }

protected:
    std::optional<QRect> placement() const override { return aligned(window(), s_(), bar_, false); }
    void pullOwn(std::string_view) override { poll(); }

private:
    [[nodiscard]] vbf::StatusBar& s_() const { return model<vbf::StatusBar>(); }
    QStatusBar* bar_;
    std::vector<QLabel*> labels_;
    std::vector<std::string> pictures_;  // the picture each label shows
};

class ProgressBinding : public Binding {
public:
    ProgressBinding(vbf::ProgressBar& p, FormWindow& w, QWidget* parent) : Binding(p, w) {
        bar_ = new QProgressBar(parent);
        bar_->setTextVisible(false);
        bar_->setRange(0, kSteps);
        attach(bar_);
    }

protected:
    void pullOwn(std::string_view) override {
        const double span = p_().max() - p_().min();
        bar_->setValue(span > 0 ? static_cast<int>(std::lround((p_().value() - p_().min()) / span * kSteps)) : 0);
    }

private:
    static constexpr int kSteps = 1000;
    [[nodiscard]] vbf::ProgressBar& p_() const { return model<vbf::ProgressBar>(); }
    QProgressBar* bar_;
};

}  // namespace

std::unique_ptr<Binding> makeBarBinding(vbf::Control& c, FormWindow& w, QWidget* parent) {
    if (auto* t = dynamic_cast<vbf::Toolbar*>(&c)) return std::make_unique<ToolbarBinding>(*t, w, parent);
    if (auto* s = dynamic_cast<vbf::StatusBar*>(&c)) return std::make_unique<StatusBarBinding>(*s, w, parent);
    if (auto* p = dynamic_cast<vbf::ProgressBar*>(&c)) return std::make_unique<ProgressBinding>(*p, w, parent);
    return nullptr;
}

}  // namespace platform::qt
