// bindings_data.cpp: the chart (its layout rasterised at the widget's size; a double click selects
// the part under the mouse), the data control (a caption between first/previous and next/last
// buttons, as the classic control looks) and the drive, folder and file lists (a drop-down list of
// drives, a list of folders with the parent at the top, a list of files).
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>
#include <QWidget>
#include <utility>
#include <vector>

#include "platform/forms/chart_control.h"
#include "platform/forms/data_control.h"
#include "platform/forms/file_lists.h"
#include "platform/forms/ui.h"
#include "platform/qt/binding.h"
#include "platform/qt/bindings.h"
#include "platform/qt/form_window.h"
#include "platform/qt/geometry.h"
#include "platform/qt/qt_rasterizer.h"

namespace platform::qt {
namespace {

class ChartWidget : public QWidget {
public:
    // `chart` gives the chart while its binding lives (the widget may be left to deleteLater).
    ChartWidget(QWidget* parent, std::function<const vbf::Chart*()> chart) : QWidget(parent), chart_(std::move(chart)) {}

protected:
    void paintEvent(QPaintEvent*) override {
        const vbf::Chart* chart = chart_();
        if (!chart) return;
        QPainter p(this);
        p.drawImage(rect(), QtRasterizer().renderQImage(chart->drawing(), {width(), height()}));
    }

private:
    std::function<const vbf::Chart*()> chart_;
};

class ChartBinding : public Binding {
public:
    ChartBinding(vbf::Chart& chart, FormWindow& w, QWidget* parent) : Binding(chart, w) {
        attach(new ChartWidget(parent, [self = QPointer<ChartBinding>(this)]() -> const vbf::Chart* {
            return self ? &self->chart_() : nullptr;
        }));
    }

protected:
    void pullOwn(std::string_view) override { widget()->update(); }
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (!pulling() && !window().syncing() && watched == widget() && e->type() == QEvent::MouseButtonDblClick) {
            const QPointF at = static_cast<QMouseEvent*>(e)->position();
            // Widget pixels -> twips of the control, whatever the screen's scale.
            const double x = at.x() * chart_().width() / std::max(1, widget()->width());
            const double y = at.y() * chart_().height() / std::max(1, widget()->height());
            act([this, x, y] { vbf::ui::dblClickAt(chart_(), x, y); });
            return true;
        }
        return Binding::eventFilter(watched, e);
    }

private:
    [[nodiscard]] vbf::Chart& chart_() const { return model<vbf::Chart>(); }
};

class DataControlBinding : public Binding {
public:
    DataControlBinding(vbf::DataControl& data, FormWindow& w, QWidget* parent) : Binding(data, w) {
        auto* box = new QWidget(parent);
        auto* layout = new QHBoxLayout(box);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        auto button = [&](const char* text, std::function<void(vbf::DataRecordset&)> move) {
            auto* b = new QToolButton(box);
            b->setText(text);
            layout->addWidget(b);
            QObject::connect(b, &QToolButton::clicked, this, [this, move] {
                act([this, move] {
                    if (data_().isOpen()) move(data_().recordset());
                });
            });
        };
        button("|<", [](vbf::DataRecordset& r) { r.moveFirst(); });
        button("<", [](vbf::DataRecordset& r) {
            r.movePrevious();
            if (r.bof()) r.moveFirst();  // the control stops at the first record
        });
        caption_ = new QLabel(box);
        layout->addWidget(caption_, 1);
        button(">", [](vbf::DataRecordset& r) {
            r.moveNext();
            if (r.eof()) r.moveLast();  // the control stops at the last record
        });
        button(">|", [](vbf::DataRecordset& r) { r.moveLast(); });
        attach(box);
    }

protected:
    void pullOwn(std::string_view) override { caption_->setText(qs(data_().caption())); }

private:
    [[nodiscard]] vbf::DataControl& data_() const { return model<vbf::DataControl>(); }
    QLabel* caption_ = nullptr;
};

class DriveListBinding : public Binding {
public:
    DriveListBinding(vbf::DriveList& drives, FormWindow& w, QWidget* parent) : Binding(drives, w) {
        combo_ = new QComboBox(parent);
        attach(combo_);
        QObject::connect(combo_, &QComboBox::activated, this, [this](int index) {
            if (pulling()) return;
            act([this, index] { vbf::ui::choose(drives_(), index); });  // an error keeps the old drive
        });
    }

protected:
    void pullOwn(std::string_view) override {
        QStringList items;
        for (int i = 0; i < drives_().listCount(); ++i) items << qs(drives_().list(i));
        QStringList have;
        for (int i = 0; i < combo_->count(); ++i) have << combo_->itemText(i);
        if (have != items) {
            combo_->clear();
            combo_->addItems(items);
        }
        combo_->setCurrentIndex(drives_().listIndex());
    }

private:
    [[nodiscard]] vbf::DriveList& drives_() const { return model<vbf::DriveList>(); }
    QComboBox* combo_;
};

// The folder list: the folders from the root down to the current one, each a step further in and the
// current one chosen, then its sub-folders a step further still. The user sees where the list stands
// and opens any folder above it with a double click.
class DirListBinding : public Binding {
public:
    DirListBinding(vbf::DirList& dirs, FormWindow& w, QWidget* parent) : Binding(dirs, w) {
        list_ = new QListWidget(parent);
        attach(list_);
        QObject::connect(list_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
            if (pulling()) return;
            const int index = item->data(Qt::UserRole).toInt();
            act([this, index] { vbf::ui::openFolder(dirs_(), index); });
        });
    }

protected:
    // Every user action anywhere pulls the whole window again: the list is rebuilt, and its current
    // folder chosen, only when the folders shown change, so that a list the user scrolled or a folder
    // the user clicked once stays as it is.
    void pullOwn(std::string_view) override {
        std::vector<std::pair<QString, int>> rows;
        int above = 1;  // list(-1) is the current folder, list(-2) its parent and so on up to the root
        while (!dirs_().list(-above - 1).empty()) ++above;
        int depth = 0;
        for (int up = above; up >= 1; --up, ++depth) rows.emplace_back(indented(depth, dirs_().list(-up), up == above), -up);
        for (int i = 0; i < dirs_().listCount(); ++i) rows.emplace_back(indented(depth, dirs_().list(i), false), i);
        if (!shows(rows)) {
            list_->clear();
            for (const auto& [text, index] : rows) add(text, index);
            list_->setCurrentRow(depth - 1);
        }
        setToolTipPath();
    }

private:
    // A folder's own name (the root its whole path), two blanks in for each level above it.
    static QString indented(int depth, const std::string& full, bool root) {
        const std::string name = root ? full : full.substr(full.find_last_of('/') + 1);
        return QString(2 * depth, ' ') + qs(name);
    }
    [[nodiscard]] bool shows(const std::vector<std::pair<QString, int>>& rows) const {
        if (list_->count() != static_cast<int>(rows.size())) return false;
        for (int i = 0; i < list_->count(); ++i) {
            const QListWidgetItem* item = list_->item(i);
            if (item->text() != rows[i].first || item->data(Qt::UserRole).toInt() != rows[i].second) return false;
        }
        return true;
    }
    void add(const QString& text, int index) {
        auto* item = new QListWidgetItem(text, list_);
        item->setData(Qt::UserRole, index);
    }
    void setToolTipPath() { list_->setToolTip(qs(dirs_().path())); }
    [[nodiscard]] vbf::DirList& dirs_() const { return model<vbf::DirList>(); }
    QListWidget* list_;
};

class FileListBinding : public Binding {
public:
    FileListBinding(vbf::FileList& files, FormWindow& w, QWidget* parent) : Binding(files, w) {
        list_ = new QListWidget(parent);
        attach(list_);
        QObject::connect(list_, &QListWidget::currentRowChanged, this, [this](int row) {
            if (pulling() || row < 0) return;
            act([this, row] { vbf::ui::choose(files_(), row); });
        });
        QObject::connect(list_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem*) {
            if (pulling()) return;
            act([this] { vbf::ui::dblClick(files_()); });
        });
    }

protected:
    void pullOwn(std::string_view) override {
        QStringList items;
        for (int i = 0; i < files_().listCount(); ++i) items << qs(files_().list(i));
        QStringList have;
        for (int i = 0; i < list_->count(); ++i) have << list_->item(i)->text();
        if (have != items) {
            list_->clear();
            list_->addItems(items);
        }
        list_->setCurrentRow(files_().listIndex());
    }

private:
    [[nodiscard]] vbf::FileList& files_() const { return model<vbf::FileList>(); }
    QListWidget* list_;
};

}  // namespace

std::unique_ptr<Binding> makeDataBinding(vbf::Control& c, FormWindow& w, QWidget* parent) {
    if (auto* chart = dynamic_cast<vbf::Chart*>(&c)) return std::make_unique<ChartBinding>(*chart, w, parent);
    if (auto* data = dynamic_cast<vbf::DataControl*>(&c)) return std::make_unique<DataControlBinding>(*data, w, parent);
    if (auto* drives = dynamic_cast<vbf::DriveList*>(&c)) return std::make_unique<DriveListBinding>(*drives, w, parent);
    if (auto* dirs = dynamic_cast<vbf::DirList*>(&c)) return std::make_unique<DirListBinding>(*dirs, w, parent);
    if (auto* files = dynamic_cast<vbf::FileList*>(&c)) return std::make_unique<FileListBinding>(*files, w, parent);
    return nullptr;
}

}  // namespace platform::qt
