// layout_check.cpp: the layout rules over a list of placed items (a control or widget with its
// rectangle in its container's coordinates), built either from a form's model or from a widget tree.
#include "platform/qt/layout_check.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>
#include <QTimer>
#include <climits>
#include <map>

#include "platform/forms/bars.h"
#include "platform/forms/form.h"
#include "platform/forms/form_layout.h"
#include "platform/forms/menu.h"
#include "platform/forms/picture_box.h"
#include "platform/forms/runtime.h"
#include "platform/forms/static_controls.h"
#include "platform/forms/tab_control.h"
#include "platform/qt/form_window.h"
#include "platform/qt/qt_font.h"
#include "platform/qt/qt_host.h"
#include "platform/qt/renderer.h"

namespace platform::qt {
namespace {

constexpr int kTolerance = 1;     // pixels of rounding between twips and pixels
constexpr int kButtonPadding = 8;  // a push button's frame and margins around its caption
constexpr int kComboArrow = 24;    // a combo box's arrow and frame
constexpr int kListPadding = 8;    // a list's frame and item margins
constexpr int kCellPadding = 4;    // a grid cell's margins around its text
constexpr int kEditMargin = 2;     // a text box's inner margin on each side of its frame (Qt's own)

// One placed control: the key of its container (nullptr: the window's client area), its tab page.
struct Item {
    std::string name;
    const void* container = nullptr;
    int page = -1;
    QRect rect;
    bool isContainer = false;
    bool decoration = false;  // lines and shapes: drawn over or under whatever they mark
    QWidget* widget = nullptr;
};

struct Checker {
    std::vector<Item> items;
    std::map<const void*, QRect> areas;  // the usable rectangle of each container, its own coordinates
    std::vector<std::string> problems;

    void report(const std::string& who, const std::string& what) { problems.push_back(who + ": " + what); }

    void run() {
        for (const Item& item : items) {
            checkSize(item);
            checkInside(item);
            if (item.widget) checkText(item.name, *item.widget);
        }
        for (size_t i = 0; i < items.size(); ++i)
            for (size_t j = i + 1; j < items.size(); ++j) checkOverlap(items[i], items[j]);
    }

    void checkSize(const Item& item) {
        if (!item.decoration && (item.rect.width() <= 0 || item.rect.height() <= 0))
            report(item.name, "has no size (" + std::to_string(item.rect.width()) + "x" +
                                  std::to_string(item.rect.height()) + " px)");
    }

    void checkInside(const Item& item) {
        const auto area = areas.find(item.container);
        if (area == areas.end()) return;
        const QRect allowed = area->second.adjusted(-kTolerance, -kTolerance, kTolerance, kTolerance);
        if (!allowed.contains(item.rect))
            report(item.name, "lies outside its container (" + text(item.rect) + " not inside " + text(area->second) + ")");
    }

    void checkOverlap(const Item& a, const Item& b) {
        if (a.container != b.container || a.page != b.page || a.decoration || b.decoration) return;
        // A frame or panel drawn around a sibling groups it: enclosing is not overlapping.
        if ((a.isContainer && a.rect.contains(b.rect)) || (b.isContainer && b.rect.contains(a.rect))) return;
        const QRect common = a.rect.intersected(b.rect);
        if (common.width() > kTolerance && common.height() > kTolerance)
            report(a.name, "overlaps " + b.name + " (" + text(a.rect) + " and " + text(b.rect) + ")");
    }

    void checkText(const std::string& who, QWidget& w) {
        const QFontMetrics fm(w.font());
        const int width = w.width();
        const int height = w.height();
        if (auto* label = qobject_cast<QLabel*>(&w); label && !label->text().isEmpty() && label->pixmap().isNull()) {
            const QRect needed = fm.boundingRect(QRect(0, 0, width, INT_MAX), Qt::TextWordWrap, label->text());
            if (needed.height() > height + kTolerance || needed.width() > width + kTolerance)
                report(who, "caption needs " + std::to_string(needed.width()) + "x" + std::to_string(needed.height()) +
                                " px, has " + std::to_string(width) + "x" + std::to_string(height));
        } else if (auto* button = qobject_cast<QAbstractButton*>(&w); button && !button->text().isEmpty()) {
            int needed = fm.horizontalAdvance(button->text().remove('&'));
            if (qobject_cast<QCheckBox*>(&w) || qobject_cast<QRadioButton*>(&w)) {
                const QStyle::PixelMetric indicator =
                    qobject_cast<QCheckBox*>(&w) ? QStyle::PM_IndicatorWidth : QStyle::PM_ExclusiveIndicatorWidth;
                needed += w.style()->pixelMetric(indicator, nullptr, &w) +
                          w.style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, &w);
            } else {
                needed += kButtonPadding;
            }
            if (needed > width + kTolerance || fm.height() > height + kTolerance)
                report(who, "caption \"" + button->text().toStdString() + "\" needs " + std::to_string(needed) + "x" +
                                std::to_string(fm.height()) + " px, has " + std::to_string(width) + "x" +
                                std::to_string(height));
        } else if (auto* caption = w.findChild<QLabel*>(QStringLiteral("caption"), Qt::FindDirectChildrenOnly);
                   caption && !caption->isHidden()) {
            checkText(who, *caption);
        } else if (auto* group = qobject_cast<QGroupBox*>(&w); group && !group->title().isEmpty()) {
            if (fm.horizontalAdvance(group->title()) + 2 * kButtonPadding > width)
                report(who, "frame caption does not fit its width " + std::to_string(width));
        } else if (auto* combo = qobject_cast<QComboBox*>(&w)) {
            for (int i = 0; i < combo->count(); ++i)
                if (fm.horizontalAdvance(combo->itemText(i)) + kComboArrow > width)
                    report(who, "item \"" + combo->itemText(i).toStdString() + "\" does not fit its width " +
                                    std::to_string(width));
            if (fm.height() + 4 > height) report(who, "too low for its text (" + std::to_string(height) + " px)");
        } else if (auto* edit = qobject_cast<QLineEdit*>(&w)) {
            if (fm.height() + 4 > height) report(who, "too low for its text (" + std::to_string(height) + " px)");
            // A box that cuts its own value shows a different number than it holds.
            const QMargins m = edit->textMargins();
            const int frame = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, edit) : 0;
            if (!edit->text().isEmpty() &&
                fm.horizontalAdvance(edit->text()) + 2 * (frame + kEditMargin) + m.left() + m.right() > width)
                report(who, "value \"" + edit->text().toStdString() + "\" does not fit its width " +
                                std::to_string(width));
        } else if (auto* table = qobject_cast<QTableWidget*>(&w)) {
            // The first cell of a grid that cuts its text is enough to tell.
            for (int r = 0; r < table->rowCount(); ++r)
                for (int c = 0; c < table->columnCount(); ++c) {
                    const QTableWidgetItem* item = table->item(r, c);
                    if (!item || table->isColumnHidden(c) || table->columnWidth(c) <= 0) continue;
                    bool number = false;
                    QString(item->text()).replace(',', '.').toDouble(&number);
                    // A number cut is another number, and a row's title is all that names its numbers;
                    // a column heading may be cut where the heading row is too low to wrap it.
                    if (!number && c != 0) continue;
                    if (fm.horizontalAdvance(item->text()) + kCellPadding > table->columnWidth(c)) {
                        report(who, "cell " + std::to_string(r) + "," + std::to_string(c) + " \"" +
                                        item->text().toStdString() + "\" does not fit its column width " +
                                        std::to_string(table->columnWidth(c)));
                        return;
                    }
                }
        } else if (auto* list = qobject_cast<QListWidget*>(&w)) {
            for (int i = 0; i < list->count(); ++i)
                if (fm.horizontalAdvance(list->item(i)->text()) + kListPadding > width)
                    report(who, "item \"" + list->item(i)->text().toStdString() + "\" does not fit its width " +
                                    std::to_string(width));
        }
    }

    // Every tab must have its button inside the control: tabs that scroll away cannot be reached.
    void checkTabs(const std::string& who, const QTabBar& bar, int controlWidth) {
        for (int i = 0; i < bar.count(); ++i) {
            if (!bar.isTabVisible(i)) continue;
            const QRect tab = bar.tabRect(i);
            if (tab.right() > controlWidth + kTolerance || bar.sizeHint().width() > controlWidth + kTolerance)
                report(who, "tab \"" + bar.tabText(i).toStdString() + "\" is not reachable (the tabs need " +
                                std::to_string(bar.sizeHint().width()) + " px, the control has " +
                                std::to_string(controlWidth) + ")");
        }
    }

    void checkWindow(const std::string& who, QSize outer) {
        if (outer.width() > kSmallestScreen.width() || outer.height() > kSmallestScreen.height())
            report(who, "window " + std::to_string(outer.width()) + "x" + std::to_string(outer.height()) +
                            " px does not fit the screen");
    }

    static std::string text(const QRect& r) {
        return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
               std::to_string(r.height());
    }
};

std::string nameOf(const vbf::Control& c) {
    return c.index() >= 0 ? c.name() + "(" + std::to_string(c.index()) + ")" : c.name();
}

bool shownWithContainers(const vbf::Control& c) {
    for (const vbf::Control* k = &c; k != nullptr; k = k->container())
        if (!k->visible()) return false;
    return true;
}

bool isContainer(const vbf::Control& c) {
    return dynamic_cast<const vbf::Frame*>(&c) || dynamic_cast<const vbf::TabControl*>(&c) ||
           dynamic_cast<const vbf::PictureBox*>(&c);
}

// Bars and strips the renderer aligns to the window's edges: placed by the window, not the design.
bool docked(const vbf::Control& c) {
    // A toolbar in a strip is placed by the strip, and controls set over its placeholder belong there.
    if (dynamic_cast<const vbf::Toolbar*>(&c)) return true;
    if (c.container()) return false;
    if (dynamic_cast<const vbf::Toolbar*>(&c) || dynamic_cast<const vbf::StatusBar*>(&c)) return true;
    const auto* picture = dynamic_cast<const vbf::PictureBox*>(&c);
    return picture && picture->align == 1;
}

// Lines, shapes and images are drawn under the controls (the classic windowless graphics): a label
// over a picture or a shape around fields is their purpose, not an overlap.
bool windowless(const vbf::Control& c) {
    return dynamic_cast<const vbf::Shape*>(&c) || dynamic_cast<const vbf::LineCtl*>(&c) ||
           dynamic_cast<const vbf::ImageBox*>(&c);
}

QTabBar* tabBarOf(QWidget* w) { return w ? w->findChild<QTabBar*>(QString(), Qt::FindDirectChildrenOnly) : nullptr; }

// The rows of tabs of a tab control (one bar per row).
QList<QTabBar*> tabRowsOf(QWidget* w) {
    return w ? w->findChildren<QTabBar*>(QString(), Qt::FindDirectChildrenOnly) : QList<QTabBar*>{};
}

int tabRowsBottom(QWidget* w) {
    int bottom = 0;
    for (QTabBar* bar : tabRowsOf(w)) bottom = std::max(bottom, bar->geometry().bottom() + 1);
    return bottom;
}

// The part of a container its controls may use: below the tabs of a tab control, below the title
// of a frame, all of it otherwise.
QRect usableArea(const vbf::Control& container, QWidget* widget, const QRect& rect) {
    const QRect all(0, 0, rect.width(), rect.height());
    if (tabBarOf(widget) && dynamic_cast<const vbf::TabControl*>(&container))
        return all.adjusted(0, tabRowsBottom(widget), 0, 0);
    if (auto* group = qobject_cast<QGroupBox*>(widget); group && !group->title().isEmpty())
        return all.adjusted(0, QFontMetrics(group->font()).height() - kTolerance, 0, 0);
    return all;
}

// The model's rectangle in pixels; a control parked on a hidden tab is put back on its page.
QRect modelRect(const vbf::Control& c, const PixelScale& s) {
    vbf::Twips left = c.left();
    if (left < -vbf::TabControl::kHiddenOffset / 2) left += vbf::TabControl::kHiddenOffset;
    return {s.px(left), s.px(c.top()), s.px(c.width()), s.px(c.height())};
}

// Closes the message boxes and modal windows that come up while a form is being checked.
class ModalCloser {
public:
    explicit ModalCloser(std::vector<std::string>& problems) : problems_(problems) {
        timer_.setInterval(50);
        QObject::connect(&timer_, &QTimer::timeout, [this] { closeModal(); });
        timer_.start();
    }

private:
    void closeModal() {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal) return;
        auto* box = qobject_cast<QMessageBox*>(modal);
        problems_.push_back("window asked for an answer while shown: " +
                            (box ? box->text() : modal->windowTitle()).toStdString());
        if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->reject();
        else modal->close();
    }

    std::vector<std::string>& problems_;
    QTimer timer_;
};

void settle() {
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
}

// What a user clicks or types into: buttons, fields, lists, sliders, each button of a toolbar and the
// tab rows of a tab control.
std::vector<QWidget*> clickableParts(QWidget& widget) {
    if (const QList<QTabBar*> rows = tabRowsOf(&widget); !rows.isEmpty()) return {rows.begin(), rows.end()};
    if (auto* bar = qobject_cast<QToolBar*>(&widget)) {
        std::vector<QWidget*> buttons;
        for (QToolButton* b : bar->findChildren<QToolButton*>(QString(), Qt::FindDirectChildrenOnly))
            if (b->isVisibleTo(bar) && b->objectName() != QLatin1String("qt_toolbar_ext_button")) buttons.push_back(b);
        return buttons;
    }
    if (qobject_cast<QAbstractButton*>(&widget) || qobject_cast<QLineEdit*>(&widget) ||
        qobject_cast<QComboBox*>(&widget) || qobject_cast<QAbstractScrollArea*>(&widget) ||
        qobject_cast<QAbstractSlider*>(&widget) || qobject_cast<QTabBar*>(&widget))
        return {&widget};
    return {};
}

// Where a click into a part lands: its middle and the middles of its four quarters.
std::vector<QPoint> probePoints(const QWidget& part) {
    const int w = part.width(), h = part.height();
    return {{w / 2, h / 2}, {w / 4, h / 4}, {3 * w / 4, h / 4}, {w / 4, 3 * h / 4}, {3 * w / 4, 3 * h / 4}};
}

// The name of the control a widget belongs to: the nearest widget up its parents that a binding made.
std::string ownerName(QWidget* hit, QWidget* client) {
    for (QWidget* w = hit; w && w != client; w = w->parentWidget())
        if (!w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_")))
            return w->objectName().toStdString();
    return hit ? hit->metaObject()->className() : "nothing";
}

std::string partName(const QWidget& widget, const QWidget& part) {
    if (&part == &widget) return "it";
    if (const auto* button = qobject_cast<const QToolButton*>(&part))
        return "its button \"" + button->text().toStdString() + "\"";
    return "its tabs";
}

// A visible control whose clickable area a click does not reach because another control's widget
// lies over it (a bar docked across the page over the page's own buttons). Controls the form stacks
// on purpose are not shown together: the other tab pages and hidden frames have no visible widget,
// and a frame's own controls are its children, which a click reaches first.
void checkCovered(Checker& checker, const vbf::Form& form, const FormRenderer& renderer, QWidget* client) {
    for (const vbf::Control* c : form.controls()) {
        if (dynamic_cast<const vbf::Menu*>(c) || !shownWithContainers(*c) || c->onHiddenTab()) continue;
        QWidget* widget = renderer.widgetOf(*c);
        if (!widget || !widget->isVisibleTo(client) || !widget->isEnabled()) continue;
        for (QWidget* part : clickableParts(*widget)) {
            for (const QPoint& at : probePoints(*part)) {
                QWidget* hit = client->childAt(part->mapTo(client, at));
                if (hit == part || part->isAncestorOf(hit) || (hit && hit->isAncestorOf(part))) continue;
                checker.report(nameOf(*c), "is covered by " + ownerName(hit, client) + " at " +
                                               std::to_string(at.x()) + "," + std::to_string(at.y()) + " of " +
                                               partName(*widget, *part));
                break;
            }
        }
    }
}

}  // namespace

std::vector<std::string> checkFormLayout(const vbf::Form& form, const FormRenderer& renderer) {
    Checker checker;
    FormWindow* window = renderer.windowFor(form);
    if (!window || !window->client()) return {form.name() + ": has no window"};
    const PixelScale& s = renderer.scale();
    checker.checkWindow(form.name(), window->window()->frameGeometry().size());
    const QSize client(s.px(form.scaleWidth()), s.px(form.scaleHeight()));
    checker.areas[nullptr] = QRect(QPoint(0, 0), client);
    if (client.width() <= 0 || client.height() <= 0)
        checker.report(form.name(), "has no client area (" + std::to_string(client.width()) + "x" +
                                        std::to_string(client.height()) + " px)");
    for (const vbf::Control* c : form.controls()) {
        if (dynamic_cast<const vbf::Menu*>(c) || !shownWithContainers(*c)) continue;
        QWidget* widget = renderer.widgetOf(*c);
        if (!widget) continue;
        // A docked control counts as alone in a container of its own: nothing to overlap or leave.
        const void* container = docked(*c) ? static_cast<const void*>(c) : c->container();
        Item item{nameOf(*c), container, c->tabPage(), modelRect(*c, s), isContainer(*c),
                  windowless(*c), widget};
        if (item.isContainer) checker.areas[c] = usableArea(*c, widget, item.rect);
        if (dynamic_cast<const vbf::TabControl*>(c))
            for (QTabBar* bar : tabRowsOf(widget)) checker.checkTabs(item.name, *bar, item.rect.width());
        checker.items.push_back(std::move(item));
    }
    checker.run();
    checkCovered(checker, form, renderer, window->client());
    return checker.problems;
}

namespace {

bool isPlainContainer(const QWidget& w) {
    const char* cls = w.metaObject()->className();
    return std::string_view(cls) == "QWidget" || std::string_view(cls) == "QFrame" ||
           std::string_view(cls) == "QGroupBox";
}

bool isLine(const QWidget& w) {
    const auto* frame = qobject_cast<const QFrame*>(&w);
    return frame && (frame->frameShape() == QFrame::HLine || frame->frameShape() == QFrame::VLine);
}

void collect(Checker& checker, QWidget& parent, QWidget& window) {
    checker.areas[&parent] = QRect(QPoint(0, 0), parent.size());
    for (QWidget* w : parent.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (w->isWindow() || !w->isVisibleTo(&window)) continue;
        const std::string name = w->objectName().isEmpty() ? w->metaObject()->className() : w->objectName().toStdString();
        const bool container = isPlainContainer(*w) && !w->children().isEmpty() && !isLine(*w);
        checker.items.push_back({name, &parent, -1, w->geometry(), container, isLine(*w), w});
        if (container) collect(checker, *w, window);
    }
}

}  // namespace

std::vector<std::string> checkWidgetLayout(QWidget& window) {
    Checker checker;
    checker.checkWindow(window.objectName().toStdString(), window.frameGeometry().size());
    collect(checker, window, window);
    checker.run();
    return checker.problems;
}

LayoutCheckResult runLayoutCheck(const vbf::LayoutCheckEntry& entry) {
    registerBundledFonts();
    LayoutCheckResult result;
    QtHost host;
    vbf::Runtime rt(host);
    FormRenderer renderer(rt, host);
    renderer.setFitWindowsToScreen(false);  // each window at its designed size: the rules judge that
    const ModalCloser closer(result.problems);
    std::unique_ptr<vbf::Form> form = entry.make(rt);
    form->show();
    renderer.syncAll();
    settle();
    FormWindow* window = renderer.windowFor(*form);
    if (window && window->window()) {
        QWidget* top = window->subWindow() ? window->window()->window() : window->window();
        result.picture = top->grab().toImage();
    }
    for (std::string& problem : checkFormLayout(*form, renderer)) result.problems.push_back(std::move(problem));
    for (const vbf::Control* c : form->controls())
        if (c->canFocus() && !c->tag().empty())
            result.focusTags.emplace_back(c->name() + "(" + std::to_string(c->index()) + ")", c->tag());
    if (window && window->window()) {
        QWidget* top = window->subWindow() ? window->window()->window() : window->window();
        for (vbf::Control* c : form->controls())
            if (auto* tabs = dynamic_cast<vbf::TabControl*>(c); tabs && shownWithContainers(*tabs) && !tabs->container())
                for (int page = 0, shown = tabs->tab(); page < tabs->tabs(); ++page) {
                    if (page == shown || !tabs->tabVisible(page)) continue;
                    tabs->setTab(page);
                    renderer.syncAll();
                    settle();
                    result.otherTabs.push_back(top->grab().toImage());
                }
    }
    form.reset();  // no unload: a main window's unload ends the program
    settle();
    return result;
}

LayoutCheckResult runLayoutCheck(const WidgetCheckEntry& entry) {
    registerBundledFonts();
    LayoutCheckResult result;
    std::unique_ptr<QWidget> window = entry.make();
    window->show();
    settle();
    result.picture = window->grab().toImage();
    result.problems = checkWidgetLayout(*window);
    return result;
}

}  // namespace platform::qt
