// bindings_views.cpp: list views and tree views (QTreeWidget) and the grid (QTableWidget). Items
// are rebuilt when the runtime reports a change of its collection; clicks go to ui::clickItem,
// ui::clickColumn, ui::clickNode and ui::clickCell, a double click on a tree (on a node or below them) to ui::dblClick.
#include <QApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QTimer>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/forms/grid.h"
#include "platform/forms/list_view.h"
#include "platform/forms/tree_view.h"
#include "platform/forms/ui.h"
#include "platform/qt/binding.h"
#include "platform/qt/bindings.h"
#include "platform/qt/form_window.h"
#include "platform/qt/geometry.h"
#include "platform/qt/qt_image.h"

namespace platform::qt {
namespace {

// An item's own text colour; the window text colour every item starts with is left to the style, so
// a selected row keeps its highlighted text.
void setItemForeground(QTreeWidgetItem& row, int column, vbf::Color c) {
    if (c.v != 0 && c.v != 0x80000008u) row.setForeground(column, QBrush(qcolor(c)));
}

// The file of an item's picture, for the change signatures: a new picture rebuilds the rows.
std::string iconFile(const vbf::ImageList* list, std::string_view keyOrIndex) {
    const vbf::ListImage* listed = list ? list->find(keyOrIndex) : nullptr;
    return listed ? listed->picture : std::string();
}

bool collection(std::string_view p, std::initializer_list<std::string_view> names) {
    if (p.empty()) return true;
    for (auto n : names)
        if (p == n) return true;
    return false;
}

// The key being pressed in a list or tree view: the view's change of its current row while a key is
// down is the key's move, which the runtime hears of; a click or a change from code is none.
class MovingKey {
public:
    void note(bool onView, const QEvent& event) {
        if (onView && event.type() == QEvent::KeyPress) {
            const auto& key = static_cast<const QKeyEvent&>(event);
            code_ = keyCodeOf(key);
            shift_ = shiftOf(key);
        } else if (event.type() == QEvent::KeyRelease || event.type() == QEvent::MouseButtonPress) {
            code_ = 0;
        }
    }
    // The key code and shift state of the move, once; nullopt when no key is moving the view.
    std::optional<std::pair<int, int>> take() {
        if (code_ == 0) return std::nullopt;
        const std::pair<int, int> key{code_, shift_};
        code_ = 0;
        return key;
    }

private:
    int code_ = 0, shift_ = 0;
};

class ListViewBinding : public Binding {
public:
    ListViewBinding(vbf::ListView& v, FormWindow& w, QWidget* parent) : Binding(v, w) {
        tree_ = new QTreeWidget(parent);
        tree_->setRootIsDecorated(false);
        tree_->header()->setSectionsClickable(true);
        attach(tree_);
        watch(tree_->viewport());
        keepScrollOnClick(*tree_);
        QObject::connect(tree_, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item, int) {
            const int index = tree_->indexOfTopLevelItem(item) + 1;
            if (!pulling() && index >= 1 && index <= v_().itemCount())
                act([this, index] { vbf::ui::clickItem(v_(), v_().item(index)); });
        });
        // The row under the pointer is the selected one, as after its click, before the list hears of
        // the double click (the start dialog opens the task of that row).
        QObject::connect(tree_, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item, int) {
            const int index = tree_->indexOfTopLevelItem(item) + 1;
            if (pulling() || index < 1 || index > v_().itemCount()) return;
            act([this, index] {
                if (index > v_().itemCount()) return;
                if (v_().selectedItem() != &v_().item(index)) vbf::ui::clickItem(v_(), v_().item(index));
                vbf::ui::dblClick(v_());
            });
        });
        // The box is ticked from inside Qt's own handling of the press, which still uses the row
        // afterwards: the list hears of it once that handling is done, since its ItemCheck may
        // rebuild the rows (a changed check or selection does).
        QObject::connect(tree_, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item, int column) {
            const int index = tree_->indexOfTopLevelItem(item) + 1;
            if (pulling() || column != 0 || !v_().checkBoxes || index < 1 || index > v_().itemCount()) return;
            QTimer::singleShot(0, this, [this, index] {
                QTreeWidgetItem* row = tree_->topLevelItem(index - 1);
                if (!row || !v_().checkBoxes || index > v_().itemCount()) return;
                if ((row->checkState(0) == Qt::Checked) != v_().item(index).checked)
                    act([this, index] {
                        if (index <= v_().itemCount()) vbf::ui::checkItem(v_(), v_().item(index));
                    });
            });
        });
        QObject::connect(tree_->header(), &QHeaderView::sectionClicked, this, [this](int section) {
            if (!pulling() && section < v_().columnCount())
                act([this, section] { vbf::ui::clickColumn(v_(), v_().column(section + 1)); });
        });
        // A row reached by the keys is the list's selected row (Enter then acts on it), and the key's
        // release is the list's KeyUp, as after the key in the runtime.
        QObject::connect(tree_, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* current, QTreeWidgetItem*) {
            const auto key = moving_.take();
            if (pulling() || !current || !key) return;
            act([this, index = tree_->indexOfTopLevelItem(current) + 1, code = key->first, shift = key->second] {
                if (index < 1 || index > v_().itemCount()) return;
                v_().setSelectedItem(&v_().item(index));
                int up = code;
                v_().KeyUp(up, shift);
            });
        });
        // The list knows the row it shows first, however the view came there (the user's scroll, a
        // selection scrolled into view), so that a page can bring it back after walking its rows.
        QObject::connect(tree_->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { reportFirstVisible(); });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        moving_.note(watched == tree_, *event);
        const QPointer<ListViewBinding> alive(this);
        const bool handled = Binding::eventFilter(watched, event);
        if (!alive || watched != tree_->viewport()) return handled;
        // Qt selects the row under a right press but reports only left clicks: a right click on a row
        // is the list's click too, so that what the list's handler enables belongs to the row shown.
        const QEvent::Type type = event->type();
        if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease) return handled;
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::RightButton) return handled;
        QTreeWidgetItem* row = tree_->itemAt(mouse->position().toPoint());
        if (type == QEvent::MouseButtonPress) {
            rightPressed_ = row;
            return handled;
        }
        const bool sameRow = row != nullptr && row == rightPressed_;
        rightPressed_ = nullptr;
        const int index = sameRow ? tree_->indexOfTopLevelItem(row) + 1 : 0;
        if (!pulling() && index >= 1 && index <= v_().itemCount())
            act([this, index] {
                if (index <= v_().itemCount()) vbf::ui::clickItem(v_(), v_().item(index));
            });
        return handled;
    }

    void pullOwn(std::string_view p) override {
        if (!collection(p, {"ListItems", "ColumnHeaders", "SelectedItem", "Sorted", "EnsureVisible"})) return;
        rightPressed_ = nullptr;  // the rows are rebuilt below or only reselected: a pressed row may go
        if (!changedSince(signature())) {
            showSelection();  // only the selection moved: the rows and the scroll position stay
            showRequestedRow();
            return;
        }
        // A choice rebuilds the rows of many lists (the row shows the edited values): the list keeps
        // the place it was scrolled to, so that the next click lands on the row under the pointer.
        const int top = tree_->verticalScrollBar()->value(), left = tree_->horizontalScrollBar()->value();
        const int columns = std::max(1, v_().columnCount());
        tree_->setColumnCount(columns);
        QStringList headers;
        for (int c = 1; c <= v_().columnCount(); ++c) {
            headers << qs(v_().column(c).text);
            tree_->setColumnWidth(c - 1, window().scale().px(v_().column(c).width));
        }
        tree_->setHeaderLabels(headers);
        // Columns after the first keep their alignment (0 left, 1 right, 2 centred). A header too long
        // for its column stays at the left, so that its beginning is what shows.
        std::vector<Qt::Alignment> aligned(static_cast<std::size_t>(columns), Qt::AlignLeft | Qt::AlignVCenter);
        const QFontMetrics header(tree_->header()->font());
        for (int c = 2; c <= v_().columnCount(); ++c) {
            const int a = v_().column(c).alignment;
            const Qt::Alignment cells = (a == 1 ? Qt::AlignRight : a == 2 ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter;
            aligned[static_cast<std::size_t>(c - 1)] = cells;
            const bool fits = header.horizontalAdvance(headers[c - 1]) + 12 <= tree_->columnWidth(c - 1);
            tree_->headerItem()->setTextAlignment(c - 1, fits ? cells : Qt::AlignLeft | Qt::AlignVCenter);
        }
        // Only the details view shows the columns; the icon views show each item by its icon and
        // name, the large-icon view with icons of twice the size.
        const bool details = v_().view == 3;
        tree_->setHeaderHidden(!details || v_().columnCount() == 0);
        for (int c = 1; c < columns; ++c) tree_->setColumnHidden(c, !details);
        const int large = window().scale().px(480);
        tree_->setIconSize(v_().view == 0 ? QSize(large, large) : QSize());
        tree_->clear();
        for (int i = 1; i <= v_().itemCount(); ++i) {
            const vbf::ListItem& item = v_().item(i);
            auto* row = new QTreeWidgetItem(tree_);
            row->setText(0, qs(item.text));
            if (const QIcon icon = imageListIcon(v_().smallIcons, item.smallIcon); !icon.isNull()) {
                const QIcon shown = v_().view == 0 ? enlarged(icon, large) : icon;
                row->setIcon(0, item.ghosted ? dimmed(shown) : shown);
            }
            for (int c = 1; c < columns; ++c) {
                row->setText(c, qs(item.subItem(c)));
                row->setTextAlignment(c, aligned[static_cast<std::size_t>(c)]);
            }
            if (v_().checkBoxes) row->setCheckState(0, item.checked ? Qt::Checked : Qt::Unchecked);
            // A ghosted item is drawn dimmed but can still be clicked and selected: its handler
            // decides what a choice of it does.
            if (item.ghosted)
                for (int c = 0; c < columns; ++c)
                    row->setForeground(c, tree_->palette().brush(QPalette::Disabled, QPalette::Text));
            if (item.bold) {
                QFont f = row->font(0);
                f.setBold(true);
                row->setFont(0, f);
            }
            setItemForeground(*row, 0, item.foreColor);
            for (int c = 1; c < columns && c <= static_cast<int>(item.subItemForeColors.size()); ++c)
                setItemForeground(*row, c, item.subItemForeColors[static_cast<std::size_t>(c - 1)]);
        }
        tree_->verticalScrollBar()->setValue(top);
        tree_->horizontalScrollBar()->setValue(left);
        showSelection();
        showRequestedRow();
        reportFirstVisible();
    }

private:
    // A list's pictures are small; an icon is not drawn larger than its picture, so the large-icon
    // view takes them scaled up.
    static QIcon enlarged(const QIcon& icon, int size) {
        const QList<QSize> sizes = icon.availableSizes();
        const QPixmap picture = icon.pixmap(sizes.isEmpty() ? QSize(16, 16) : sizes.first());
        return QIcon(picture.scaled(size, size, Qt::KeepAspectRatio, Qt::FastTransformation));
    }

    static QIcon dimmed(const QIcon& icon) {
        const QList<QSize> sizes = icon.availableSizes();
        return QIcon(icon.pixmap(sizes.isEmpty() ? QSize(16, 16) : sizes.first(), QIcon::Disabled));
    }

    // The selected row becomes the current one without scrolling the list, unless it lies wholly out
    // of sight (chosen from code): then it is scrolled into view, except after the list was placed by
    // an ensureVisible, which stands until another selection.
    void showSelection() {
        const int index = v_().selectedItem() ? v_().selectedItem()->index : 0;
        QTreeWidgetItem* row = index >= 1 ? tree_->topLevelItem(index - 1) : nullptr;
        if (!row) {
            tree_->setCurrentItem(nullptr);
            return;
        }
        if (tree_->currentItem() == row && row->isSelected()) return;
        const bool autoScroll = tree_->hasAutoScroll();
        tree_->setAutoScroll(false);
        tree_->setCurrentItem(row);
        tree_->setAutoScroll(autoScroll);
        if (v_().visibleRequest().index == 0 && !tree_->visualItemRect(row).intersects(tree_->viewport()->rect()))
            tree_->scrollToItem(row);
    }

    // The row of the list's last ensureVisible, brought into sight once (the least scroll, as for the
    // selection): after that the user's scroll stands.
    void showRequestedRow() {
        const vbf::ListView::VisibleRequest request = v_().visibleRequest();
        if (request.serial == honouredRequest_) return;
        honouredRequest_ = request.serial;
        if (QTreeWidgetItem* row = request.index >= 1 ? tree_->topLevelItem(request.index - 1) : nullptr)
            tree_->scrollToItem(row);
        reportFirstVisible();
    }

    // The row at the top is found by laying the rows out: while the model is being pulled (perhaps
    // inside Qt's handling of a click on a row) that waits for the next turn of the event loop.
    void reportFirstVisible() {
        if (pulling()) {
            if (!reportPending_) QTimer::singleShot(0, this, [this] { reportFirstVisible(); });
            reportPending_ = true;
            return;
        }
        reportPending_ = false;
        if (tree_->topLevelItemCount() == 0) return;
        QTreeWidgetItem* top = tree_->itemAt(QPoint(1, 1));
        v_().noteFirstVisible(top ? tree_->indexOfTopLevelItem(top) + 1 : 1);
    }

    std::string signature() const {
        std::string s = std::to_string(v_().view) + '|';
        for (int c = 1; c <= v_().columnCount(); ++c) s += v_().column(c).text + '\t' + std::to_string(v_().column(c).width) + '\t';
        for (int i = 1; i <= v_().itemCount(); ++i) {
            const vbf::ListItem& item = v_().item(i);
            s += '\n' + item.text + '@' + iconFile(v_().smallIcons, item.smallIcon) + (item.ghosted ? "g" : "") + (item.bold ? "b" : "") +
                 (v_().checkBoxes ? (item.checked ? "[x]" : "[ ]") : "") + '#' + std::to_string(item.foreColor.v);
            for (const vbf::Color c : item.subItemForeColors) s += ',' + std::to_string(c.v);
            for (const auto& sub : item.subItems) s += '\t' + sub;
        }
        return s;
    }
    bool changedSince(std::string now) {
        if (now == last_) return false;
        last_ = std::move(now);
        return true;
    }
    std::string last_;
    [[nodiscard]] vbf::ListView& v_() const { return model<vbf::ListView>(); }
    QTreeWidget* tree_;
    MovingKey moving_;
    QTreeWidgetItem* rightPressed_ = nullptr;  // the row under the last right press, compared only
    unsigned honouredRequest_ = 0;             // the serial of the last ensureVisible brought into sight
    bool reportPending_ = false;               // reportFirstVisible waits for the event loop
};

class TreeViewBinding : public Binding {
public:
    TreeViewBinding(vbf::TreeView& t, FormWindow& w, QWidget* parent) : Binding(t, w) {
        tree_ = new QTreeWidget(parent);
        tree_->setHeaderHidden(true);
        attach(tree_);
        watch(tree_->viewport());
        QObject::connect(tree_, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item, int) {
            if (pulling()) return;
            act([this, item = nodeOf(*item)] {
                if (vbf::Node* node = item.find(t_())) vbf::ui::clickNode(t_(), *node);
            });
        });
        // The node under the pointer is the selected one, as after its click, before the tree hears
        // of the double click (the handler opens a page over it and returns when that closed).
        QObject::connect(tree_, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item, int) {
            if (pulling()) return;
            act([this, item = nodeOf(*item)] {
                vbf::Node* node = item.find(t_());
                if (!node) return;
                if (t_().selectedItem() != node) vbf::ui::clickNode(t_(), *node);
                vbf::ui::dblClick(t_());
            });
        });
        // A node reached by the keys (arrows, Page Up/Down, Home, End) is the tree's selected node, and
        // the key's release is the tree's KeyUp, as after the key in the runtime: the pages act on the
        // node there, as after a click.
        QObject::connect(tree_, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* current, QTreeWidgetItem*) {
            const auto key = moving_.take();
            if (pulling() || !current || !key) return;
            act([this, item = nodeOf(*current), code = key->first, shift = key->second] {
                vbf::Node* node = item.find(t_());
                if (!node) return;
                t_().setSelectedItem(node);
                int up = code;
                t_().KeyUp(up, shift);
            });
        });
        const auto expand = [this](QTreeWidgetItem* item, bool on) {
            const int index = item->data(0, Qt::UserRole + 1).toInt();
            if (pulling() || index < 1 || index > t_().nodeCount()) return;
            t_().node(index).expanded = on;  // the rows show it already: no rebuild that would lose a pressed row
        };
        QObject::connect(tree_, &QTreeWidget::itemExpanded, this, [expand](QTreeWidgetItem* i) { expand(i, true); });
        QObject::connect(tree_, &QTreeWidget::itemCollapsed, this, [expand](QTreeWidgetItem* i) { expand(i, false); });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        moving_.note(watched == tree_, *event);
        const QPointer<TreeViewBinding> alive(this);
        const bool handled = Binding::eventFilter(watched, event);
        if (!alive || watched != tree_->viewport() || pulling() || window().syncing()) return handled;
        const QEvent::Type type = event->type();
        if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick) return handled;
        if (tree_->itemAt(static_cast<QMouseEvent*>(event)->position().toPoint()) != nullptr) return handled;
        // The blank area below the nodes: the selected node stays selected (Qt would drop it while the
        // tree still holds it), and a double click there is the tree's, over the node selected then.
        tree_->setFocus(Qt::MouseFocusReason);
        if (type == QEvent::MouseButtonDblClick && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            act([this] { vbf::ui::dblClick(t_()); });
        return true;
    }

    // The style is a plain field: the pictures follow it when it is compared (an inactive task
    // window shows its tree without them).
    void poll() override { followPictures(); }

    void pullOwn(std::string_view p) override {
        followPictures();
        if (!collection(p, {"Nodes", "Expanded", "SelectedItem"})) return;
        std::vector<Row> now = rows();
        if (now != rows_) {
            // A tree is filled one node at a time, each add a change, and its last node is often given
            // its colour or weight, or a node is opened, right after: while the nodes shown keep their
            // places, their rows are restyled where they changed and the new ones appended, so that a
            // tree of a thousand nodes is not built a thousand times.
            const bool grown = now.size() >= rows_.size() && items_.size() == rows_.size() &&
                               std::equal(rows_.begin(), rows_.end(), now.begin(),
                                          [](const Row& a, const Row& b) { return a.place == b.place; });
            if (grown) {
                for (std::size_t i = 0; i < rows_.size(); ++i)
                    if (rows_[i].look != now[i].look && items_[i]) style(*items_[i], t_().node(static_cast<int>(i) + 1));
                rows_ = std::move(now);
                appendNewNodes();
                followExpansion();
                return;
            }
            rows_ = std::move(now);
            tree_->clear();
            items_.assign(static_cast<std::size_t>(t_().nodeCount()), nullptr);
            for (vbf::Node* root : t_().roots()) add(*root, nullptr);
            return;
        }
        followExpansion();
        // Only the selection moved: the rows stay, so a click's second half (a double click) still
        // lands on the row it pressed.
        QTreeWidgetItem* selected = nullptr;
        for (QTreeWidgetItemIterator it(tree_); *it && !selected; ++it)
            if (nodeOf(**it).find(t_()) == t_().selectedItem()) selected = *it;
        if (selected && tree_->currentItem() != selected) tree_->setCurrentItem(selected);
    }

private:
    // A row's node by its key, or by its index when it has none; found again when the action runs.
    struct NodeRef {
        std::string key;
        int index = 0;
        [[nodiscard]] vbf::Node* find(vbf::TreeView& t) const {
            if (!key.empty()) return t.findNode(key);
            return index >= 1 && index <= t.nodeCount() ? &t.node(index) : nullptr;
        }
    };
    // A node's row as the tree has it: its place (key and parent) and its look; neither the selection
    // nor the opened state is part of it (both move without a rebuild).
    struct Row {
        std::string place, look;
        bool operator==(const Row&) const = default;
    };
    [[nodiscard]] std::vector<Row> rows() const {
        std::vector<Row> out;
        out.reserve(static_cast<std::size_t>(t_().nodeCount()));
        for (int i = 1; i <= t_().nodeCount(); ++i) {
            const vbf::Node& n = t_().node(i);
            out.push_back({n.key + '\t' + std::to_string(n.parent ? n.parent->index : 0),
                           n.text + (n.bold ? "\tb#" : "\t#") + std::to_string(n.foreColor.v) + '@' +
                               iconFile(t_().imageList, n.image)});
        }
        return out;
    }
    // Each shown row opened or closed as its node is.
    void followExpansion() {
        for (std::size_t i = 0; i < items_.size() && i < static_cast<std::size_t>(t_().nodeCount()); ++i) {
            const bool open = t_().node(static_cast<int>(i) + 1).expanded;
            if (items_[i] && items_[i]->isExpanded() != open) items_[i]->setExpanded(open);
        }
    }
    static NodeRef nodeOf(const QTreeWidgetItem& item) {
        return {item.data(0, Qt::UserRole).toString().toStdString(), item.data(0, Qt::UserRole + 1).toInt()};
    }

    void add(vbf::Node& node, QTreeWidgetItem* parent) {
        QTreeWidgetItem* item = makeItem(node, parent);
        for (vbf::Node* child : node.children) add(*child, item);
        item->setExpanded(node.expanded);
        if (&node == t_().selectedItem()) tree_->setCurrentItem(item);
    }

    // The rows of the nodes after those shown, each under its parent's row as the last child (where
    // an added node goes), with the expanded state of each and of its parent (a row opens only once it
    // has children).
    void appendNewNodes() {
        const auto shown = items_.size();
        items_.resize(static_cast<std::size_t>(t_().nodeCount()), nullptr);
        for (std::size_t i = shown; i < items_.size(); ++i) {
            vbf::Node& node = t_().node(static_cast<int>(i) + 1);
            QTreeWidgetItem* parent = node.parent ? itemOf(*node.parent) : nullptr;
            QTreeWidgetItem* item = makeItem(node, parent);
            item->setExpanded(node.expanded);
            if (parent) parent->setExpanded(node.parent->expanded);
            if (&node == t_().selectedItem()) tree_->setCurrentItem(item);
        }
    }

    [[nodiscard]] QTreeWidgetItem* itemOf(const vbf::Node& node) const {
        const auto index = static_cast<std::size_t>(node.index - 1);
        return node.index >= 1 && index < items_.size() ? items_[index] : nullptr;
    }

    QTreeWidgetItem* makeItem(vbf::Node& node, QTreeWidgetItem* parent) {
        auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(tree_);
        if (node.index >= 1 && static_cast<std::size_t>(node.index) <= items_.size())
            items_[static_cast<std::size_t>(node.index - 1)] = item;
        item->setData(0, Qt::UserRole, qs(node.key));
        item->setData(0, Qt::UserRole + 1, node.index);
        style(*item, node);
        return item;
    }

    // The tree styles with pictures are the odd ones (1, 3, 5, 7); the others show text only.
    [[nodiscard]] bool showsPictures() const { return t_().style % 2 == 1; }

    void followPictures() {
        if (showsPictures() == pictures_) return;
        pictures_ = showsPictures();
        for (std::size_t i = 0; i < items_.size() && i < static_cast<std::size_t>(t_().nodeCount()); ++i)
            if (items_[i]) style(*items_[i], t_().node(static_cast<int>(i) + 1));
    }

    // The row's text, picture, weight and colour as the node has them.
    void style(QTreeWidgetItem& item, const vbf::Node& node) {
        item.setText(0, qs(node.text));
        item.setIcon(0, pictures_ ? imageListIcon(t_().imageList, node.image) : QIcon());
        QFont f = item.font(0);
        if (f.bold() != node.bold) {
            f.setBold(node.bold);
            item.setFont(0, f);
        }
        item.setData(0, Qt::ForegroundRole, QVariant());
        setItemForeground(item, 0, node.foreColor);
    }

    std::vector<Row> rows_;
    std::vector<QTreeWidgetItem*> items_;  // the row of each node shown, by node index - 1
    bool pictures_ = true;                 // the rows show the nodes' pictures
    [[nodiscard]] vbf::TreeView& t_() const { return model<vbf::TreeView>(); }
    QTreeWidget* tree_;
    MovingKey moving_;
};

// A grid cell's text as the grid control draws it: a pixel or two inside the cell's edges and cut
// off at them, never shortened with an ellipsis, so a narrow hour column still shows "100" whole
// where the style's wider text margins would leave "…".
class GridCellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    static constexpr int kTextMargin = 2;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        const QString text = opt.text;
        opt.text.clear();
        QStyle* style = opt.widget ? opt.widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);
        if (text.isEmpty()) return;
        const bool selected = opt.state.testFlag(QStyle::State_Selected);
        painter->save();
        painter->setClipRect(opt.rect);
        painter->setFont(opt.font);
        painter->setPen(opt.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
        // A text wider than its cell breaks into lines where the row is high enough for two (a
        // grid's tall header row); elsewhere it stays on one line and is cut at the cell's edge.
        const QRect area = opt.rect.adjusted(kTextMargin, 0, -kTextMargin, 0);
        const QFontMetrics metrics(opt.font);
        const bool wrap = metrics.horizontalAdvance(text) > area.width() && area.height() >= 2 * metrics.lineSpacing();
        painter->drawText(area, static_cast<int>(opt.displayAlignment) | (wrap ? Qt::TextWordWrap : Qt::TextSingleLine),
                          text);
        painter->restore();
    }
};

// The alignment of a grid column: 0 (the default) left, then in threes left, centred and right,
// each top, middle and bottom.
Qt::Alignment CellAlignment(int alignment) {
    if (alignment < 1 || alignment > 8) return Qt::AlignLeft | Qt::AlignVCenter;
    const Qt::Alignment horizontal[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
    const Qt::Alignment vertical[] = {Qt::AlignTop, Qt::AlignVCenter, Qt::AlignBottom};
    return horizontal[alignment / 3] | vertical[alignment % 3];
}

// The grid's table. A grid takes no typed text and does not look its cells up by their first
// characters: a digit typed into a schedule would otherwise move the highlight to some cell
// beginning with it, a cell that the grid does not hold as its current one.
class GridTable : public QTableWidget {
public:
    using QTableWidget::QTableWidget;
    void keyboardSearch(const QString&) override {}
};

class GridBinding : public Binding {
public:
    GridBinding(vbf::Grid& g, FormWindow& w, QWidget* parent) : Binding(g, w) {
        table_ = new GridTable(parent);
        table_->horizontalHeader()->hide();
        table_->verticalHeader()->hide();
        table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
        table_->setWordWrap(false);
        table_->setTextElideMode(Qt::ElideNone);
        table_->setItemDelegate(new GridCellDelegate(table_));
        attach(table_);
        watch(table_->viewport());
        QObject::connect(table_, &QTableWidget::cellClicked, this, [this](int row, int col) {
            if (!pulling() && row < g_().rows() && col < g_().cols())
                act([this, row, col] { vbf::ui::clickCell(g_(), row, col); });
        });
        // The cell under the pointer is the current one, as after its click, before the grid hears of
        // the double click (a handler edits the value of the current cell).
        QObject::connect(table_, &QTableWidget::cellDoubleClicked, this, [this](int row, int col) {
            if (pulling() || row >= g_().rows() || col >= g_().cols()) return;
            act([this, row, col] {
                if (g_().row() != row || g_().col() != col) vbf::ui::clickCell(g_(), row, col);
                vbf::ui::dblClick(g_());
            });
        });
    }

protected:
    void pullOwn(std::string_view p) override {
        if (!collection(p, {"Rows", "Cols", "Text", "ColWidth", "RowHeight", "ColAlignment", "Visible", "Selection"}))
            return;
        if (!g_().visible()) return;  // mostly a hidden cell store: shown when it becomes visible
        if (p == "Text" && pullOneCell()) return;
        if (p == "Selection") {
            pullSelection();
            return;
        }
        table_->setRowCount(g_().rows());
        table_->setColumnCount(g_().cols());
        for (int c = 0; c < g_().cols(); ++c) table_->setColumnWidth(c, window().scale().px(g_().colWidth(c)));
        for (int r = 0; r < g_().rows(); ++r) {
            table_->setRowHeight(r, window().scale().px(g_().rowHeight(r)));
            for (int c = 0; c < g_().cols(); ++c) {
                QTableWidgetItem* item = table_->item(r, c);
                if (!item) {
                    item = new QTableWidgetItem;
                    table_->setItem(r, c, item);
                }
                item->setText(qs(g_().textMatrix(r, c)));
                item->setTextAlignment(static_cast<int>(CellAlignment(g_().colAlignment(c))));
                const bool fixed = r < g_().fixedRows || c < g_().fixedCols;
                item->setBackground(fixed ? table_->palette().button() : table_->palette().base());
            }
        }
    }

private:
    // A selection that code set: the range from the current cell to (RowSel, ColSel), kept visible
    // when the table does not have the focus. A user's own selection is the table's until then.
    void pullSelection() {
        const vbf::Grid& g = g_();
        if (table_->rowCount() != g.rows() || table_->columnCount() != g.cols()) return;
        table_->clearSelection();
        table_->setRangeSelected(QTableWidgetSelectionRange(std::min(g.row(), g.rowSel()), std::min(g.col(), g.colSel()),
                                                            std::max(g.row(), g.rowSel()), std::max(g.col(), g.colSel())),
                                 true);
    }

    // One cell's new text into a table that stands as the grid is: the cell alone is redrawn.
    bool pullOneCell() {
        const int r = g_().lastTextRow(), c = g_().lastTextCol();
        if (table_->rowCount() != g_().rows() || table_->columnCount() != g_().cols()) return false;
        if (r < 0 || c < 0 || r >= g_().rows() || c >= g_().cols()) return false;
        QTableWidgetItem* item = table_->item(r, c);
        if (!item) return false;
        item->setText(qs(g_().textMatrix(r, c)));
        return true;
    }

    [[nodiscard]] vbf::Grid& g_() const { return model<vbf::Grid>(); }
    QTableWidget* table_;
};

}  // namespace

std::unique_ptr<Binding> makeViewBinding(vbf::Control& c, FormWindow& w, QWidget* parent) {
    if (auto* v = dynamic_cast<vbf::ListView*>(&c)) return std::make_unique<ListViewBinding>(*v, w, parent);
    if (auto* t = dynamic_cast<vbf::TreeView*>(&c)) return std::make_unique<TreeViewBinding>(*t, w, parent);
    if (auto* g = dynamic_cast<vbf::Grid*>(&c)) return std::make_unique<GridBinding>(*g, w, parent);
    return nullptr;
}

}  // namespace platform::qt
