// bindings_edit.cpp: text boxes (single and multi-line), combo boxes (style 0 editable, style 2
// list only), list boxes and rich-text boxes (formatted, with their pictures).
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProxyStyle>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <optional>

#include "platform/forms/list_controls.h"
#include "platform/forms/rich_text_box.h"
#include "platform/forms/text_box.h"
#include "platform/forms/ui.h"
#include "platform/qt/binding.h"
#include "platform/qt/bindings.h"
#include "platform/qt/geometry.h"
#include "platform/qt/qt_rich_text.h"

namespace platform::qt {
namespace {

class TextBoxBinding : public Binding {
public:
    TextBoxBinding(vbf::TextBox& tb, FormWindow& w, QWidget* parent) : Binding(tb, w) {
        if (tb.multiLine()) {
            plain_ = new QPlainTextEdit(parent);
            attach(plain_);
            watch(plain_->viewport());
        } else {
            line_ = new QLineEdit(parent);
            line_->setDragEnabled(false);
            if (tb.alignment == 1) line_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            if (tb.alignment == 2) line_->setAlignment(Qt::AlignCenter);
            attach(line_);
        }
    }

protected:
    QWidget* editField() const override { return line_ ? static_cast<QWidget*>(line_) : plain_; }
    // A double click with the left button reaches the box's handler (a month value copied into all
    // months, for instance) after the press and release that came before it.
    bool eventFilter(QObject* watched, QEvent* e) override {
        const bool box = watched == line_ || (plain_ && watched == plain_->viewport());
        if (!box || e->type() != QEvent::MouseButtonDblClick || pulling() || window().syncing() ||
            static_cast<QMouseEvent*>(e)->button() != Qt::LeftButton || !tb_().DblClick.wired())
            return Binding::eventFilter(watched, e);
        const QPointer<Binding> alive(this);
        const bool eaten = Binding::eventFilter(watched, e);
        if (alive) act([this] { vbf::ui::dblClick(tb_()); });
        return eaten;
    }
    void pullOwn(std::string_view p) override {
        const QString text = qs(tb_().text());
        if (line_) {
            if (line_->text() != text) line_->setText(text);
            line_->setReadOnly(tb_().locked());
        } else {
            if (plain_->toPlainText() != text) plain_->setPlainText(text);
            plain_->setReadOnly(tb_().locked());
        }
        (void)p;
    }

private:
    [[nodiscard]] vbf::TextBox& tb_() const { return model<vbf::TextBox>(); }
    QLineEdit* line_ = nullptr;
    QPlainTextEdit* plain_ = nullptr;
};

// The items of a list or combo, rebuilt only where they differ (appending is the common case).
template <class AddFn, class TextFn, class CountFn, class ClearFn>
void syncItems(const vbf::ItemList& model, CountFn count, TextFn textAt, AddFn add, ClearFn clear) {
    int same = 0;
    const int have = count();
    while (same < have && same < model.listCount() && textAt(same) == qs(model.list(same))) ++same;
    if (same < have) {
        clear();
        same = 0;
    }
    for (int i = same; i < model.listCount(); ++i) add(qs(model.list(i)));
}

// The list of a combo box drops below the box, as the classic controls' did: the style's own popup
// over the box shows its one entry exactly where a chosen value would stand.
class ListBelowStyle : public QProxyStyle {
public:
    ListBelowStyle() : QProxyStyle(QApplication::style()->name()) {}
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override {
        if (hint == QStyle::SH_ComboBox_Popup) return 0;
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }
};

QStyle* listBelowStyle() {
    static QPointer<QStyle> style;
    if (!style) {  // shared by every combo box, gone with the application
        style = new ListBelowStyle;
        style->setParent(QCoreApplication::instance());
    }
    return style;
}

class ComboBinding : public Binding {
public:
    ComboBinding(vbf::ComboBox& cb, FormWindow& w, QWidget* parent) : Binding(cb, w) {
        combo_ = new QComboBox(parent);
        combo_->setStyle(listBelowStyle());
        combo_->setEditable(cb.style() == vbf::ComboStyle::DropDownCombo);
        combo_->setInsertPolicy(QComboBox::NoInsert);
        // What the user types stays as typed: Qt's inline completion would put in the rest of a list
        // item and take its letter case (a name typed in lower case came back in the item's capitals).
        if (combo_->isEditable()) combo_->setCompleter(nullptr);
        attach(combo_);
        if (combo_->lineEdit()) watch(combo_->lineEdit());
        QObject::connect(combo_, &QComboBox::activated, this, [this](int index) {
            if (!pulling()) act([this, index] { vbf::ui::choose(cb_(), index); });
        });
    }

protected:
    QWidget* editField() const override { return combo_->lineEdit(); }
    std::optional<QRect> placement() const override {  // a combo box is as high as its font makes it
        auto r = Binding::placement();
        if (r) r->setHeight(std::max(r->height(), combo_->sizeHint().height()));
        return r;
    }
    void pullOwn(std::string_view p) override {
        // The list is never narrower than the box; a set width widens it, 0 takes it back.
        if (p.empty() || p == "DropDownWidth") combo_->view()->setMinimumWidth(cb_().dropDownWidth());
        if (p.empty() || p == "DropDownRows")
            combo_->setMaxVisibleItems(cb_().dropDownRows() > 0 ? cb_().dropDownRows() : kDefaultDropDownRows);
        if (!p.empty() && p != "List" && p != "ListIndex" && p != "Text") return;
        syncItems(
            cb_(), [this] { return combo_->count(); }, [this](int i) { return combo_->itemText(i); },
            [this](const QString& t) { combo_->addItem(t); }, [this] { combo_->clear(); });
        combo_->setCurrentIndex(cb_().listIndex());
        if (combo_->isEditable() && combo_->currentText() != qs(cb_().text())) combo_->setEditText(qs(cb_().text()));
    }

private:
    static constexpr int kDefaultDropDownRows = 10;  // Qt's own
    [[nodiscard]] vbf::ComboBox& cb_() const { return model<vbf::ComboBox>(); }
    QComboBox* combo_;
};

class ListBoxBinding : public Binding {
public:
    ListBoxBinding(vbf::ListBox& lb, FormWindow& w, QWidget* parent) : Binding(lb, w) {
        list_ = new QListWidget(parent);
        attach(list_);
        watch(list_->viewport());
        keepScrollOnClick(*list_);
        QObject::connect(list_, &QListWidget::currentRowChanged, this, [this](int row) {
            if (!pulling() && !lb_().multiSelect() && row != lb_().listIndex())
                act([this, row] { vbf::ui::choose(lb_(), row); });
        });
        // A multiple-choice list: each click selects or releases its item.
        QObject::connect(list_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
            if (!pulling() && lb_().multiSelect()) act([this, row = list_->row(item)] { vbf::ui::choose(lb_(), row); });
        });
        QObject::connect(list_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem*) {
            if (!pulling()) act([this] { vbf::ui::dblClick(lb_()); });
        });
    }

protected:
    void pullOwn(std::string_view p) override {
        if (!p.empty() && p != "List" && p != "ListIndex" && p != "Selected" && p != "MultiSelect") return;
        syncItems(
            lb_(), [this] { return list_->count(); }, [this](int i) { return list_->item(i)->text(); },
            [this](const QString& t) { list_->addItem(t); }, [this] { list_->clear(); });
        if (!lb_().multiSelect()) {
            list_->setSelectionMode(QAbstractItemView::SingleSelection);
            list_->setCurrentRow(lb_().listIndex());
            return;
        }
        // The runtime keeps the selection; the widget only shows it. The mode is set before the
        // current row, and the widget's own selection cleared, or the current row would be painted as
        // chosen although the runtime has not selected it.
        list_->setSelectionMode(QAbstractItemView::NoSelection);
        list_->clearSelection();
        list_->setCurrentRow(lb_().listIndex());
        const QPalette pal = list_->palette();
        for (int i = 0; i < list_->count(); ++i) {
            const bool on = lb_().selected(i);
            list_->item(i)->setBackground(on ? pal.highlight() : pal.base());
            list_->item(i)->setForeground(on ? pal.highlightedText() : pal.text());
        }
    }

private:
    [[nodiscard]] vbf::ListBox& lb_() const { return model<vbf::ListBox>(); }
    QListWidget* list_;
};

// The rich-text box: a QTextEdit showing the document's runs with their fonts, sizes, styles and
// colours, the paragraphs' alignment and tab stops, and its pictures (qt_rich_text.h). Keys go
// through the runtime (ui::type) like a text box's, so the document is edited by the runtime and
// shown again.
class RichTextBinding : public Binding {
public:
    RichTextBinding(vbf::RichTextBox& rt, FormWindow& w, QWidget* parent) : Binding(rt, w) {
        edit_ = new QTextEdit(parent);
        edit_->setAcceptRichText(false);
        attach(edit_);
        watch(edit_->viewport());
    }

protected:
    QWidget* editField() const override { return edit_; }
    void pullOwn(std::string_view) override {
        if (!shown_ || *shown_ != rt_().document()) {
            show(rt_().document());
            shown_ = rt_().document();
        }
        edit_->setReadOnly(rt_().locked);
    }

private:
    // An edit changes a paragraph or a few: only those blocks are laid out again, so typing in a
    // long protocol does not rebuild its whole view at every key.
    void show(const platform::rtf::Document& doc) {
        const double unitsPerTwip = edit_->logicalDpiX() / 1440.0;
        if (shown_) updateTextDocument(*edit_->document(), *shown_, doc, unitsPerTwip, RichPictures::Included);
        else fillTextDocument(*edit_->document(), doc, unitsPerTwip, RichPictures::Included);
    }

    [[nodiscard]] vbf::RichTextBox& rt_() const { return model<vbf::RichTextBox>(); }
    QTextEdit* edit_;
    std::optional<platform::rtf::Document> shown_;
};

}  // namespace

std::unique_ptr<Binding> makeEditBinding(vbf::Control& c, FormWindow& w, QWidget* parent) {
    if (auto* tb = dynamic_cast<vbf::TextBox*>(&c)) return std::make_unique<TextBoxBinding>(*tb, w, parent);
    if (auto* cb = dynamic_cast<vbf::ComboBox*>(&c)) return std::make_unique<ComboBinding>(*cb, w, parent);
    if (auto* lb = dynamic_cast<vbf::ListBox*>(&c)) return std::make_unique<ListBoxBinding>(*lb, w, parent);
    if (auto* rt = dynamic_cast<vbf::RichTextBox*>(&c)) return std::make_unique<RichTextBinding>(*rt, w, parent);
    return nullptr;
}

std::unique_ptr<Binding> makeBinding(vbf::Control& c, FormWindow& w, QWidget* parent) {
    for (auto factory : {makeEditBinding, makeButtonBinding, makeStaticBinding, makeViewBinding, makeBarBinding,
                         makeDrawBinding, makeDataBinding})
        if (auto b = factory(c, w, parent)) return b;
    return nullptr;
}

}  // namespace platform::qt
