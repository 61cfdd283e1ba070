// The renderer and the controls added later: the rich-text box shows its formats, pictures and tab
// stops and takes keys through the runtime, the chart is drawn and double clicks select the part under the mouse,
// chart copies use the desktop's rasteriser, file lists show their entries, a tree node's double click
// reaches the tree's handler, and a form destroyed
// without an unload takes its window with it.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTableWidget>
#include <QTextBlock>
#include <QTextEdit>
#include <QToolTip>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "platform/forms/chart_control.h"
#include <QLineEdit>
#include <QPlainTextEdit>
#include "platform/forms/file_lists.h"
#include "platform/forms/form.h"
#include "platform/forms/grid.h"
#include "platform/forms/list_controls.h"
#include "platform/forms/list_view.h"
#include "platform/forms/picture_box.h"
#include "platform/forms/rich_text_box.h"
#include "platform/forms/static_controls.h"
#include "platform/forms/text_box.h"
#include "platform/forms/tree_view.h"
#include "platform/forms/runtime.h"
#include "platform/forms/static_controls.h"
#include "platform/qt/binding.h"
#include "platform/qt/qt_host.h"
#include "platform/qt/qt_test_app.h"
#include "platform/qt/renderer.h"

namespace platform::qt {
namespace {

struct frmProtokol : vbf::Form {
    explicit frmProtokol(vbf::Runtime& rt) : Form(rt, "frmProtokol") {
        move(0, 0, 9000, 7000);
        rtbText.move(120, 120, 4000, 2000);
        chGraf.move(120, 2300, 4800, 3000);
        filSoubory.move(5000, 120, 3000, 2000);
    }
    vbf::RichTextBox rtbText{*this, "rtbText"};
    vbf::Chart chGraf{*this, "chGraf"};
    vbf::FileList filSoubory{*this, "filSoubory"};
};

class RendererControlsTest : public ::testing::Test {
protected:
    void SetUp() override { test::app(); }
    QtHost host;
    vbf::Runtime rt{host};
    FormRenderer renderer{rt, host};
};

TEST_F(RendererControlsTest, RichTextShowsFormatsAndTakesKeysThroughTheRuntime) {
    frmProtokol f(rt);
    ASSERT_TRUE(f.rtbText.setTextRTF("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs20\\b Tu\\b0 \\'e8n\\'e9\\par\\qc St\\'f8ed}"));
    f.show();
    auto* edit = qobject_cast<QTextEdit*>(renderer.widgetOf(f.rtbText));
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->toPlainText(), QString::fromUtf8("Tučné\nStřed"));
    EXPECT_EQ(edit->document()->lastBlock().blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    QTextCursor c(edit->document());
    c.setPosition(7);  // after "S" in the second paragraph: the runtime's position 8
    edit->setTextCursor(c);
    QKeyEvent key(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, "x");
    QCoreApplication::sendEvent(edit, &key);
    EXPECT_EQ(f.rtbText.text(), "Tučné\r\nSxtřed");
    EXPECT_EQ(f.rtbText.selStart(), 9);
    EXPECT_EQ(edit->textCursor().position(), 8);
}

// The caret keys of lines and pages move the caret as the widget lays the text out, and what the
// widget selects (the mouse, Shift with those keys) is the runtime's selection at once, before any
// further key: a toolbar's or menu's command acts on it.
TEST_F(RendererControlsTest, RichTextsLineKeysAndMouseSelectionReachTheRuntime) {
    frmProtokol f(rt);
    ASSERT_TRUE(f.rtbText.setTextRTF("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 Prvni\\par Druhy\\par Treti}"));
    std::vector<int> downs;
    f.rtbText.KeyDown += [&downs](int& code, int) { downs.push_back(code); };
    f.show();
    (void)f.rtbText.setFocus();
    renderer.syncAll();
    auto* edit = qobject_cast<QTextEdit*>(renderer.widgetOf(f.rtbText));
    ASSERT_NE(edit, nullptr);
    QTextCursor c(edit->document());
    c.setPosition(2);
    edit->setTextCursor(c);
    EXPECT_EQ(f.rtbText.selStart(), 2);
    for (Qt::Key k : {Qt::Key_Down, Qt::Key_Down}) {
        QKeyEvent down(QEvent::KeyPress, k, Qt::NoModifier);
        QCoreApplication::sendEvent(edit, &down);
    }
    EXPECT_EQ(edit->textCursor().block().text(), "Treti");
    EXPECT_EQ(f.rtbText.selStart(), 16) << "two paragraphs of five characters and CR LF further";
    EXPECT_EQ(downs, (std::vector<int>{40, 40})) << "the runtime still hears the keys";
    QKeyEvent up(QEvent::KeyPress, Qt::Key_Up, Qt::ShiftModifier);
    QCoreApplication::sendEvent(edit, &up);
    EXPECT_EQ(f.rtbText.selStart(), 9);
    EXPECT_EQ(f.rtbText.selLength(), 7);
    // A selection made with the mouse: Qt's cursor set without any key.
    c.setPosition(0);
    c.setPosition(5, QTextCursor::KeepAnchor);
    edit->setTextCursor(c);
    EXPECT_EQ(f.rtbText.selStart(), 0);
    EXPECT_EQ(f.rtbText.selLength(), 5);
    EXPECT_EQ(f.rtbText.selText(), "Prvni");
}

// A picture is shown (one character in Qt's document, none in the runtime's positions) and tab
// stops reach the paragraph.
TEST_F(RendererControlsTest, RichTextShowsPicturesAndTabStopsWithTheRuntimesPositions) {
    frmProtokol f(rt);
    const std::string dib = "28000000" "02000000" "02000000" "0100" "1800" "00000000" "10000000" "00000000"
                            "00000000" "00000000" "00000000" "0000ff0000ff0000" "0000ff0000ff0000";
    ASSERT_TRUE(f.rtbText.setTextRTF("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs20\\tx2880\\tqr\\tx5000\\tqdec\\tx7000 "
                                     "{\\pict\\dibitmap0\\picw2\\pich2\\picwgoal300\\pichgoal300 " + dib + "}A\\tab B}"));
    f.show();
    auto* edit = qobject_cast<QTextEdit*>(renderer.widgetOf(f.rtbText));
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->toPlainText(), QString(QChar::ObjectReplacementCharacter) + "A\tB");
    const QList<QTextOption::Tab> tabs = edit->document()->firstBlock().blockFormat().tabPositions();
    ASSERT_EQ(tabs.size(), 3);
    EXPECT_NEAR(tabs[0].position, 2880 * edit->logicalDpiX() / 1440.0, 0.01);
    EXPECT_EQ(tabs[0].type, QTextOption::LeftTab);
    EXPECT_EQ(tabs[1].type, QTextOption::RightTab);
    EXPECT_EQ(tabs[2].type, QTextOption::DelimiterTab);
    EXPECT_EQ(tabs[2].delimiter, QChar(','));
    QTextCursor c(edit->document());
    c.setPosition(2);  // after the picture and "A": the runtime's position 1
    edit->setTextCursor(c);
    QKeyEvent key(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, "x");
    QCoreApplication::sendEvent(edit, &key);
    EXPECT_EQ(f.rtbText.text(), "Ax\tB");
    EXPECT_EQ(f.rtbText.selStart(), 2);
    EXPECT_EQ(edit->textCursor().position(), 3);
}

TEST_F(RendererControlsTest, ChartIsDrawnAndADoubleClickSelectsThePart) {
    frmProtokol f(rt);
    f.chGraf.setTitleText("Potřeba tepla");
    f.chGraf.setShowLegend(true);
    f.show();
    QWidget* w = renderer.widgetOf(f.chGraf);
    ASSERT_NE(w, nullptr);
    const QImage shot = w->grab().toImage();
    EXPECT_GT(shot.width(), 0);
    const platform::draw::TextOp* title = nullptr;
    for (const auto& op : f.chGraf.drawing().ops)
        if (const auto* t = std::get_if<platform::draw::TextOp>(&op); t && t->text == "Potřeba tepla") title = t;
    ASSERT_NE(title, nullptr);
    // The drawing is in the chart's own pixels; the widget may be scaled.
    const double sx = double(w->width()) / f.chGraf.pixelSize().width;
    const double sy = double(w->height()) / f.chGraf.pixelSize().height;
    const QPointF at((title->topLeft.x + title->width / 2) * sx, (title->topLeft.y + title->height / 2) * sy);
    QMouseEvent dbl(QEvent::MouseButtonDblClick, at, w->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &dbl);
    EXPECT_EQ(f.chGraf.selectedPart(), (vbf::ChartHit{vbf::ChartPart::Title, 0}));

    // The copy is rendered with glyphs: the title's area has dark pixels.
    f.chGraf.editCopy();
    const auto bitmap = host.clipboard().bitmap();
    ASSERT_TRUE(bitmap);
    int dark = 0;
    for (int y = int(title->topLeft.y); y < int(title->topLeft.y + title->height); ++y)
        for (int x = int(title->topLeft.x); x < int(title->topLeft.x + title->width); ++x)
            if ((bitmap->pixels[std::size_t(y * bitmap->width + x)] & 0xFF) < 0x80) ++dark;
    EXPECT_GT(dark, 10);
}

// Counts the paint events of the widgets it watches.
class PaintCounter : public QObject {
public:
    void watch(QWidget* w) {
        ASSERT_NE(w, nullptr);
        w->installEventFilter(this);
    }
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) ++paints;
        return false;
    }
};

// An idle window with drawn pictures, shapes and lines is not painted again and again (the renderer
// polls the plain fields every 150 ms): only a new drawing or a changed field is painted.
TEST_F(RendererControlsTest, AnIdleWindowIsNotPaintedAgainUntilItsDrawingChanges) {
    vbf::Form f(rt, "frmPrubeh");
    f.move(0, 0, 6000, 5000);
    vbf::PictureBox graf(f, "picGraf");
    graf.move(120, 120, 4000, 2500);
    graf.autoRedraw = true;
    vbf::Shape ramecek(f, "shpRamecek");
    ramecek.move(120, 2800, 1000, 600);
    vbf::LineCtl cara(f, "linCara");
    cara.x1 = 1300, cara.y1 = 2800, cara.x2 = 3000, cara.y2 = 3400;
    auto& canvas = graf.canvas();
    canvas.scale(0, 0, 8760, 100);
    for (int h = 1; h < 8760; h += 10) canvas.line(h - 10, 50 + (h % 40), h, 50 + ((h + 10) % 40), {0xff});
    f.show();
    PaintCounter counter;
    for (const vbf::Control* c : {static_cast<const vbf::Control*>(&graf), static_cast<const vbf::Control*>(&ramecek),
                                  static_cast<const vbf::Control*>(&cara)})
        counter.watch(renderer.widgetOf(*c));
    const auto settle = [] {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < 600) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    };
    settle();
    counter.paints = 0;
    settle();  // four polls
    EXPECT_EQ(counter.paints, 0);

    canvas.line(0, 0, 8760, 100, {0xff00});
    EXPECT_TRUE(test::waitUntil([&] { return counter.paints > 0; }));
    ramecek.fillStyle = 0;
    counter.paints = 0;
    EXPECT_TRUE(test::waitUntil([&] { return counter.paints > 0; }));
    settle();
    counter.paints = 0;
    settle();
    EXPECT_EQ(counter.paints, 0);
}

TEST_F(RendererControlsTest, FileListShowsItsFilesAndADestroyedFormTakesItsWindow) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / "vbf_renderer_files";
    fs::create_directories(dir);
    for (const char* name : {"b.kal", "a.kal", "c.txt"}) std::ofstream(dir / name) << "x";
    auto f = std::make_unique<frmProtokol>(rt);
    f->filSoubory.setPattern("*.kal");
    f->filSoubory.setPath(dir.string());
    f->show();
    auto* list = qobject_cast<QListWidget*>(renderer.widgetOf(f->filSoubory));
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->item(0)->text(), "a.kal");
    const std::uint64_t id = renderer.handleOf(*f).id;
    f.reset();  // destroyed while loaded
    EXPECT_EQ(renderer.windowFor(id), nullptr);
    renderer.syncAll();
    fs::remove_all(dir);
}

struct frmSlozky : vbf::Form {
    explicit frmSlozky(vbf::Runtime& rt) : Form(rt, "frmSlozky") {
        move(0, 0, 6000, 5000);
        Dir1.move(120, 120, 4000, 4000);
    }
    vbf::DirList Dir1{*this, "Dir1"};
};

// The folder list shows where it stands: the folders from the root down to the current one (chosen),
// then its sub-folders; a double click on a folder above opens it.
TEST_F(RendererControlsTest, FolderListShowsItsPathFromTheRootAndOpensAFolderAbove) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / "vbf_renderer_folders" / "Ulohy";
    fs::create_directories(dir / "RodinnyDum");
    frmSlozky f(rt);
    f.Dir1.setPath(dir.string());
    f.show();
    auto* list = qobject_cast<QListWidget*>(renderer.widgetOf(f.Dir1));
    ASSERT_NE(list, nullptr);
    std::vector<std::string> above;
    for (fs::path p = dir; ; p = p.parent_path()) {
        above.insert(above.begin(), p == p.root_path() ? p.string() : p.filename().string());
        if (p == p.root_path()) break;
    }
    ASSERT_EQ(list->count(), static_cast<int>(above.size()) + 1);
    for (std::size_t k = 0; k < above.size(); ++k)
        EXPECT_EQ(list->item(static_cast<int>(k))->text().trimmed().toStdString(), above[k]) << k;
    EXPECT_EQ(list->item(0)->text(), list->item(0)->text().trimmed()) << "the root stands at the left edge";
    EXPECT_EQ(list->currentRow(), static_cast<int>(above.size()) - 1) << "the current folder is chosen";
    QListWidgetItem* sub = list->item(static_cast<int>(above.size()));
    EXPECT_EQ(sub->text().trimmed(), "RodinnyDum");
    EXPECT_GT(sub->text().size() - sub->text().trimmed().size(),
              list->item(list->currentRow())->text().size() - list->item(list->currentRow())->text().trimmed().size())
        << "a sub-folder stands further in than its folder";
    emit list->itemDoubleClicked(list->item(static_cast<int>(above.size()) - 2));
    EXPECT_EQ(fs::path(f.Dir1.path()), dir.parent_path());
    fs::remove_all(dir.parent_path());
}

// Any user action pulls the window again: a folder list the user scrolled keeps its first visible row
// and the folder clicked once stays chosen; only new contents (another folder opened, a folder added)
// rebuild it with the current folder chosen.
TEST_F(RendererControlsTest, FolderListKeepsTheUsersScrollUntilItsFoldersChange) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / "vbf_renderer_scroll" / "DAT";
    for (int i = 10; i < 50; ++i) fs::create_directories(dir / ("Slozka" + std::to_string(i)));
    frmSlozky f(rt);
    f.Dir1.move(120, 120, 3000, 1500);
    f.Dir1.setPath(dir.string());
    f.show();
    auto* list = qobject_cast<QListWidget*>(renderer.widgetOf(f.Dir1));
    ASSERT_NE(list, nullptr);
    QCoreApplication::processEvents();
    const int current = list->currentRow();
    const auto firstVisible = [list] { return list->indexAt(QPoint(2, 2)).row(); };
    ASSERT_GT(list->verticalScrollBar()->maximum(), 0) << "the list must scroll";
    list->verticalScrollBar()->setValue(list->verticalScrollBar()->maximum());
    const int scrolledTo = firstVisible();
    ASSERT_GT(scrolledTo, current);
    list->setCurrentRow(list->count() - 2);  // a single click only marks the folder
    renderer.syncAll();
    QCoreApplication::processEvents();
    EXPECT_EQ(firstVisible(), scrolledTo);
    EXPECT_EQ(list->currentRow(), list->count() - 2);
    EXPECT_EQ(fs::path(f.Dir1.path()), dir) << "a single click opens nothing";

    fs::create_directories(dir / "Slozka50");
    f.Dir1.refresh();
    renderer.syncAll();
    EXPECT_EQ(list->count(), current + 1 + 41) << "a new folder is listed";
    EXPECT_EQ(list->currentRow(), current);

    f.Dir1.setPath((dir / "Slozka10").string());
    renderer.syncAll();
    EXPECT_EQ(list->count(), current + 2);
    EXPECT_EQ(list->currentRow(), current + 1) << "the folder opened is chosen";
    fs::remove_all(dir.parent_path());
}

struct frmVyber : vbf::Form {
    explicit frmVyber(vbf::Runtime& rt) : Form(rt, "frmVyber") {
        move(0, 0, 6000, 3000);
        Combo1.move(120, 120, 4000, 2000);
        Combo1.setMultiSelect(true);
    }
    vbf::ListBox Combo1{*this, "Combo1"};
};

// A multiple-choice list shows as chosen exactly the items the runtime selected: its current item
// alone is not painted as chosen, neither when the list is first shown nor after a choice elsewhere.
TEST_F(RendererControlsTest, AMultipleChoiceListShowsOnlyTheSelectedItemsAsChosen) {
    frmVyber f(rt);
    for (const char* name : {"Stěna", "Střecha", "Podlaha"}) f.Combo1.addItem(name);
    f.Combo1.setListIndex(0);
    f.show();
    auto* list = qobject_cast<QListWidget*>(renderer.widgetOf(f.Combo1));
    ASSERT_NE(list, nullptr);
    const auto chosen = [list] {
        std::vector<int> rows;
        const QBrush highlight = list->palette().highlight();
        for (int i = 0; i < list->count(); ++i)
            if (list->item(i)->isSelected() || list->item(i)->background() == highlight) rows.push_back(i);
        return rows;
    };
    EXPECT_EQ(chosen(), std::vector<int>{});
    EXPECT_EQ(list->currentRow(), 0);
    f.Combo1.setSelected(2, true);
    f.Combo1.setListIndex(2);
    renderer.syncAll();
    EXPECT_EQ(chosen(), std::vector<int>{2});
    EXPECT_EQ(list->currentRow(), 2);
}

struct frmSeznam : vbf::Form {
    explicit frmSeznam(vbf::Runtime& rt) : Form(rt, "frmSeznam") {
        move(0, 0, 9000, 5000);
        lstZony.move(120, 120, 4000, 2000);
        TreeView1.move(4200, 120, 4000, 2000);
    }
    vbf::ListView lstZony{*this, "lstZony"};
    vbf::TreeView TreeView1{*this, "TreeView1"};
};

struct frmVetrani : vbf::Form {
    explicit frmVetrani(vbf::Runtime& rt) : Form(rt, "frmVetrani") {
        move(0, 0, 6000, 3000);
        lblPrutok.move(120, 300, 3000, 255);
        SSPanel1.move(60, 120, 5000, 1500);
        SSPanel2.move(60, 1700, 5000, 1000);
        lblUvnitr.move(120, 60, 2000, 255);
    }
    vbf::Label lblPrutok{*this, "lblPrutok"};
    vbf::Panel3D SSPanel1{*this, "SSPanel1"};  // a notice over the label made before it
    vbf::Panel3D SSPanel2{*this, "SSPanel2"};  // a panel holding a control
    vbf::Label lblUvnitr{*this, "lblUvnitr", &SSPanel2};
    vbf::Panel3D pnlNic{*this, "pnlNic"};  // an empty panel laid over inputs that do not apply
};

// A notice panel (a caption, no controls of its own) paints its face, so that what it stands over is
// hidden and its text alone is read, and so does an empty cover panel; a panel holding controls keeps
// its own look.
TEST_F(RendererControlsTest, ANoticePanelHidesWhatItCovers) {
    auto f = std::make_unique<frmVetrani>(rt);
    f->lblPrutok.setCaption("Jmenovitý průtok:");
    f->SSPanel1.setCaption("Prostor není nuceně větrán.");
    f->SSPanel2.setCaption("Vnitřní:");
    f->lblUvnitr.setCaption("20 °C");
    f->show();
    renderer.syncAll();
    QWidget* notice = renderer.widgetOf(f->SSPanel1);
    QWidget* holder = renderer.widgetOf(f->SSPanel2);
    ASSERT_NE(notice, nullptr);
    ASSERT_NE(holder, nullptr);
    EXPECT_TRUE(notice->autoFillBackground());
    EXPECT_FALSE(holder->autoFillBackground());
    ASSERT_NE(renderer.widgetOf(f->pnlNic), nullptr);
    EXPECT_TRUE(renderer.widgetOf(f->pnlNic)->autoFillBackground());
}

// The columns that hold ink in a strip of an image: one run per glyph that stands apart.
int inkRuns(const QImage& image, const QRect& area) {
    int runs = 0;
    bool inRun = false;
    for (int x = area.left(); x <= area.right(); ++x) {
        bool ink = false;
        for (int y = area.top(); y <= area.bottom() && !ink; ++y) ink = qGray(image.pixel(x, y)) < 110;
        if (ink && !inRun) ++runs;
        inRun = ink;
    }
    return runs;
}

struct frmZnacka : vbf::Form {
    explicit frmZnacka(vbf::Runtime& rt) : Form(rt, "frmZnacka") {
        move(0, 0, 3000, 1500);
        cmdNumber.move(600, 300, 135, 315);
    }
    vbf::Panel3D cmdNumber{*this, "cmdNumber"};  // the out-of-limits marker at a field's right end
};

// The marker beside a field is a panel narrower than a text panel's margins: its "!" is still drawn.
TEST_F(RendererControlsTest, ANarrowMarkerPanelShowsItsSign) {
    frmZnacka f(rt);
    f.cmdNumber.setCaption("!");
    f.show();
    renderer.syncAll();
    QWidget* marker = renderer.widgetOf(f.cmdNumber);
    ASSERT_NE(marker, nullptr);
    const QImage shot = marker->grab().toImage();
    ASSERT_GE(shot.width(), 6);
    // Inside the bevel, whose shadow lines are dark too.
    EXPECT_EQ(inkRuns(shot, shot.rect().adjusted(2, 2, -3, -3)), 1);
}

struct frmPrubeh : vbf::Form {
    explicit frmPrubeh(vbf::Runtime& rt) : Form(rt, "frmPrubeh") {
        move(0, 0, 12000, 3000);
        grdHodiny.move(120, 120, 11000, 1500);
    }
    vbf::Grid grdHodiny{*this, "grdHodiny"};
};

// A three-digit value in a narrow hour column is drawn whole, as in the grid control, not shortened to "…".
TEST_F(RendererControlsTest, ANarrowGridColumnShowsAThreeDigitValueWhole) {
    frmPrubeh f(rt);
    f.grdHodiny.setRows(2);
    f.grdHodiny.setCols(4);
    f.grdHodiny.setColWidth(0, 1200);
    for (int c = 1; c < 4; ++c) f.grdHodiny.setColWidth(c, 360);
    for (int r = 0; r < 2; ++r) f.grdHodiny.setRowHeight(r, 240);
    f.grdHodiny.setTextMatrix(1, 1, "100");
    f.grdHodiny.setTextMatrix(1, 2, "10");
    f.show();
    renderer.syncAll();
    auto* table = dynamic_cast<QTableWidget*>(renderer.widgetOf(f.grdHodiny));
    ASSERT_NE(table, nullptr);
    const QImage shot = table->viewport()->grab().toImage();
    const QRect cell = table->visualRect(table->model()->index(1, 1)).adjusted(0, 0, -1, -1);
    ASSERT_GT(cell.width(), 0);

    QImage reference(200, cell.height(), QImage::Format_RGB32);
    reference.fill(Qt::white);
    {
        QPainter p(&reference);
        p.setFont(table->font());
        p.setPen(Qt::black);
        p.drawText(reference.rect().adjusted(4, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, "100");
    }
    const int glyphs = inkRuns(reference, reference.rect());
    ASSERT_GE(glyphs, 2);
    EXPECT_EQ(inkRuns(shot, cell), glyphs);
    const QRect shorter = table->visualRect(table->model()->index(1, 2)).adjusted(0, 0, -1, -1);
    EXPECT_LT(inkRuns(shot, shorter), glyphs);
}

// A shown grid filled cell by cell, as a dialog fills its 8760 hours, shows every new text, and a
// change of the table's size after it is shown whole.
TEST_F(RendererControlsTest, AShownGridFollowsEachCellAndItsResizing) {
    frmPrubeh f(rt);
    f.grdHodiny.setRows(3);
    f.grdHodiny.setCols(2);
    f.show();
    renderer.syncAll();
    auto* table = dynamic_cast<QTableWidget*>(renderer.widgetOf(f.grdHodiny));
    ASSERT_NE(table, nullptr);
    f.grdHodiny.setRows(8761);
    for (int h = 1; h <= 8760; ++h) f.grdHodiny.setTextMatrix(h, 1, std::to_string(h % 97));
    f.grdHodiny.setTextMatrix(0, 1, "kWh");
    ASSERT_EQ(table->rowCount(), 8761);
    for (int h : {1, 2, 4380, 8760}) EXPECT_EQ(table->item(h, 1)->text().toStdString(), std::to_string(h % 97)) << h;
    EXPECT_EQ(table->item(0, 1)->text().toStdString(), "kWh");
    f.grdHodiny.setCols(3);
    f.grdHodiny.setTextMatrix(5, 2, "x");
    ASSERT_EQ(table->columnCount(), 3);
    EXPECT_EQ(table->item(5, 2)->text().toStdString(), "x");
    EXPECT_EQ(table->item(5, 1)->text().toStdString(), std::to_string(5 % 97));
}

// A double click on a cell makes it the current cell and reaches the grid's DblClick, where a
// handler edits the value of the current cell.
TEST_F(RendererControlsTest, ADoubleClickOnAGridCellReachesTheGridAtThatCell) {
    frmPrubeh f(rt);
    f.grdHodiny.setRows(4);
    f.grdHodiny.setCols(2);
    for (int r = 0; r < 4; ++r) f.grdHodiny.setRowHeight(r, 240);
    int clickedRow = -1;
    f.grdHodiny.DblClick += [&f, &clickedRow] { clickedRow = f.grdHodiny.row(); };
    f.show();
    renderer.syncAll();
    auto* table = dynamic_cast<QTableWidget*>(renderer.widgetOf(f.grdHodiny));
    ASSERT_NE(table, nullptr);
    const QPointF at = table->visualRect(table->model()->index(2, 1)).center();
    QWidget* viewport = table->viewport();
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                                    QEvent::MouseButtonRelease}) {
        QMouseEvent e(type, at, viewport->mapToGlobal(at), Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(viewport, &e);
    }
    EXPECT_EQ(clickedRow, 2);
    EXPECT_EQ(f.grdHodiny.col(), 1);
}

// Digits typed into a shown schedule leave its highlighted cell where the click put it: the table
// does not jump to a cell whose text begins with them.
TEST_F(RendererControlsTest, TypingIntoAGridLeavesItsCurrentCell) {
    frmPrubeh f(rt);
    f.grdHodiny.setRows(3);
    f.grdHodiny.setCols(3);
    for (int r = 0; r < 3; ++r) f.grdHodiny.setRowHeight(r, 240);
    for (int c = 1; c < 3; ++c) {
        f.grdHodiny.setTextMatrix(1, c, "70");
        f.grdHodiny.setTextMatrix(2, c, "100");
    }
    f.show();
    renderer.syncAll();
    auto* table = dynamic_cast<QTableWidget*>(renderer.widgetOf(f.grdHodiny));
    ASSERT_NE(table, nullptr);
    const QPointF at = table->visualRect(table->model()->index(1, 2)).center();
    QWidget* viewport = table->viewport();
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent e(type, at, viewport->mapToGlobal(at), Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(viewport, &e);
    }
    ASSERT_EQ(table->currentRow(), 1);
    for (const char* key : {"1", "0", "5"}) {
        QKeyEvent press(QEvent::KeyPress, key[0], Qt::NoModifier, key);
        QCoreApplication::sendEvent(table, &press);
    }
    EXPECT_EQ(table->currentRow(), 1);
    EXPECT_EQ(table->currentColumn(), 2);
    EXPECT_EQ(f.grdHodiny.row(), 1);
    EXPECT_EQ(f.grdHodiny.textMatrix(1, 2), "70");
}

// The box around the ink of a strip of an image (empty when there is none).
QRect inkBox(const QImage& image, const QRect& area) {
    QRect box;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(image.pixel(x, y)) < 110) box |= QRect(x, y, 1, 1);
    return box;
}

// A centred column shows its texts in the middle of their cells, and a header too wide for its cell
// breaks into lines in its tall row; a column left at the default stays left.
TEST_F(RendererControlsTest, GridColumnsAreAlignedAndATallHeaderWraps) {
    frmPrubeh f(rt);
    f.grdHodiny.setRows(2);
    f.grdHodiny.setCols(2);
    f.grdHodiny.setColWidth(0, 1200);
    f.grdHodiny.setColWidth(1, 1400);
    f.grdHodiny.setRowHeight(0, 1000);
    f.grdHodiny.setRowHeight(1, 300);
    f.grdHodiny.setColAlignment(1, 4);
    f.grdHodiny.setTextMatrix(0, 1, "Měrný tep. tok budovy [W/K]");
    f.grdHodiny.setTextMatrix(1, 0, "10");
    f.grdHodiny.setTextMatrix(1, 1, "45");
    f.show();
    renderer.syncAll();
    auto* table = dynamic_cast<QTableWidget*>(renderer.widgetOf(f.grdHodiny));
    ASSERT_NE(table, nullptr);
    const QImage shot = table->viewport()->grab().toImage();
    const auto cell = [&](int r, int c) { return table->visualRect(table->model()->index(r, c)).adjusted(1, 1, -2, -2); };
    const QRect centred = inkBox(shot, cell(1, 1)), left = inkBox(shot, cell(1, 0));
    ASSERT_FALSE(centred.isEmpty());
    ASSERT_FALSE(left.isEmpty());
    EXPECT_LE(std::abs((centred.left() - cell(1, 1).left()) - (cell(1, 1).right() - centred.right())), 4);
    EXPECT_LT(left.left() - cell(1, 0).left(), 6);
    const QRect header = inkBox(shot, cell(0, 1));
    EXPECT_GT(header.height(), QFontMetrics(table->font()).lineSpacing() * 3 / 2);
    EXPECT_LE(header.width(), cell(0, 1).width());
}

// An excluded zone's grey row, a red sub-item and a bold or grey tree node look on the desktop as they
// do in the model; items left at the window text colour keep the style's.
TEST_F(RendererControlsTest, ListItemsAndTreeNodesShowTheirColoursAndBold) {
    auto f = std::make_unique<frmSeznam>(rt);
    f->lstZony.addColumn("Zóna");
    f->lstZony.addColumn("Ti");
    vbf::ListItem& shown = f->lstZony.addItem("Obytná");
    shown.setSubItem(1, "20,0");
    vbf::ListItem& excluded = f->lstZony.addItem("Sklep");
    excluded.setSubItem(1, "5,0");
    excluded.foreColor = vbf::Color{0x80000011};
    excluded.subItemForeColors = {vbf::Color{0x000000FF}};
    vbf::Node& bold = f->TreeView1.add("", "R", "Výsledky", "9");
    bold.bold = true;
    f->TreeView1.add("R", "R1", "Zóna 2", "8").foreColor = vbf::Color{0x00808080};
    f->show();
    auto* list = qobject_cast<QTreeWidget*>(renderer.widgetOf(f->lstZony));
    auto* tree = qobject_cast<QTreeWidget*>(renderer.widgetOf(f->TreeView1));
    ASSERT_NE(list, nullptr);
    ASSERT_NE(tree, nullptr);
    ASSERT_EQ(list->topLevelItemCount(), 2);
    EXPECT_EQ(list->topLevelItem(0)->foreground(0).style(), Qt::NoBrush);
    EXPECT_EQ(list->topLevelItem(1)->foreground(0).color(), QColor(128, 128, 128));  // the system's grey text
    EXPECT_EQ(list->topLevelItem(1)->foreground(1).color(), QColor(255, 0, 0));
    ASSERT_EQ(tree->topLevelItemCount(), 1);
    EXPECT_TRUE(tree->topLevelItem(0)->font(0).bold());
    EXPECT_EQ(tree->topLevelItem(0)->child(0)->foreground(0).color(), QColor(128, 128, 128));

    excluded.foreColor = vbf::Color{0x80000008};  // included again: drawn at the next change
    f->lstZony.setItemChecked(shown, false);
    f->lstZony.addItem("Garáž");
    renderer.syncAll();
    EXPECT_EQ(list->topLevelItem(1)->foreground(0).style(), Qt::NoBrush);
}

// The views of a list: the details show the columns under their headers; the icon views show each
// item by its name only, the large icons larger than the small ones.
TEST_F(RendererControlsTest, OnlyTheDetailsViewOfAListShowsItsColumns) {
    auto f = std::make_unique<frmSeznam>(rt);
    f->lstZony.addColumn("Úloha");
    f->lstZony.addColumn("Komentář");
    f->lstZony.addItem("Dum.kux").setSubItem(1, "rodinný dům");
    f->show();
    auto* list = qobject_cast<QTreeWidget*>(renderer.widgetOf(f->lstZony));
    ASSERT_NE(list, nullptr);
    EXPECT_FALSE(list->isHeaderHidden());
    EXPECT_FALSE(list->isColumnHidden(1));
    const int details_icon = list->iconSize().height();
    f->lstZony.view = 1;
    renderer.syncAll();
    EXPECT_TRUE(list->isHeaderHidden());
    EXPECT_TRUE(list->isColumnHidden(1));
    EXPECT_FALSE(list->isColumnHidden(0));
    const int small_icon = list->iconSize().height();
    f->lstZony.view = 0;
    renderer.syncAll();
    EXPECT_TRUE(list->isColumnHidden(1));
    EXPECT_GT(list->iconSize().height(), small_icon);
    f->lstZony.view = 3;
    renderer.syncAll();
    EXPECT_FALSE(list->isHeaderHidden());
    EXPECT_FALSE(list->isColumnHidden(1));
    EXPECT_EQ(list->iconSize().height(), details_icon);
}

// A ghosted item (a recent task whose file is missing) is drawn dimmed but is clicked and selected
// like any other: the list shows the row the handler acted on.
TEST_F(RendererControlsTest, AGhostedListItemIsDimmedAndCanBeSelected) {
    auto f = std::make_unique<frmSeznam>(rt);
    f->lstZony.addColumn("Úloha");
    f->lstZony.addItem("Dum.kux");
    f->lstZony.addItem("Chybi.kux").ghosted = true;
    std::string clicked;
    f->lstZony.ItemClick += [&clicked](vbf::ListItem& item) { clicked = item.text; };
    f->lstZony.setSelectedItem(&f->lstZony.item(1));
    f->show();
    auto* list = qobject_cast<QTreeWidget*>(renderer.widgetOf(f->lstZony));
    ASSERT_NE(list, nullptr);
    QTreeWidgetItem* ghost = list->topLevelItem(1);
    ASSERT_NE(ghost, nullptr);
    EXPECT_FALSE(ghost->isDisabled());
    EXPECT_EQ(ghost->foreground(0).color(), list->palette().color(QPalette::Disabled, QPalette::Text));
    const QPointF at = list->visualItemRect(ghost).center();
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent e(type, at, list->viewport()->mapToGlobal(at), Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(list->viewport(), &e);
    }
    renderer.syncAll();
    EXPECT_EQ(clicked, "Chybi.kux");
    ASSERT_NE(f->lstZony.selectedItem(), nullptr);
    EXPECT_EQ(f->lstZony.selectedItem()->index, 2);
    EXPECT_EQ(list->currentItem(), list->topLevelItem(1));
}

// Qt selects the row under a right press without a click signal: the list hears a right click on a
// row as its click (the start dialog enables its commands for the row shown), but not a right press
// dragged off to another row.
TEST_F(RendererControlsTest, ARightClickOnARowIsTheListsClick) {
    auto f = std::make_unique<frmSeznam>(rt);
    f->lstZony.addColumn("Úloha");
    for (const char* task : {"Dum.kux", "Byt.kux", "Skola.kux"}) f->lstZony.addItem(task);
    std::vector<std::string> clicked;
    f->lstZony.ItemClick += [&clicked](vbf::ListItem& item) { clicked.push_back(item.text); };
    f->show();
    auto* list = qobject_cast<QTreeWidget*>(renderer.widgetOf(f->lstZony));
    ASSERT_NE(list, nullptr);
    const auto rightClick = [list](int pressRow, int releaseRow) {
        const QPointF press = list->visualItemRect(list->topLevelItem(pressRow)).center();
        const QPointF release = list->visualItemRect(list->topLevelItem(releaseRow)).center();
        QMouseEvent down(QEvent::MouseButtonPress, press, list->viewport()->mapToGlobal(press), Qt::RightButton,
                         Qt::RightButton, Qt::NoModifier);
        QCoreApplication::sendEvent(list->viewport(), &down);
        QMouseEvent up(QEvent::MouseButtonRelease, release, list->viewport()->mapToGlobal(release), Qt::RightButton,
                       Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(list->viewport(), &up);
    };
    rightClick(1, 1);
    renderer.syncAll();
    EXPECT_EQ(clicked, std::vector<std::string>{"Byt.kux"});
    ASSERT_NE(f->lstZony.selectedItem(), nullptr);
    EXPECT_EQ(f->lstZony.selectedItem()->index, 2);
    rightClick(2, 0);
    renderer.syncAll();
    EXPECT_EQ(clicked, std::vector<std::string>{"Byt.kux"});
}

// A click on a row's check box, as the pointer gives it, in a list whose ItemCheck selects the row
// (which rebuilds the rows): the runtime hears of it once Qt is done with the click, then once.
TEST_F(RendererControlsTest, AClickOnARowsCheckBoxTicksItOnceThoughItsHandlerRebuildsTheRows) {
    auto f = std::make_unique<frmSeznam>(rt);
    f->lstZony.checkBoxes = true;
    f->lstZony.addColumn("Okno");
    for (const char* name : {"Okno", "Dveře", "Výloha"}) f->lstZony.addItem(name);
    std::vector<int> checks;
    f->lstZony.ItemCheck += [&f, &checks](vbf::ListItem& item) {
        checks.push_back(item.index);
        f->lstZony.setSelectedItem(&item);
    };
    f->show();
    auto* list = qobject_cast<QTreeWidget*>(renderer.widgetOf(f->lstZony));
    ASSERT_NE(list, nullptr);
    QStyleOptionViewItem opt;
    opt.initFrom(list);
    opt.rect = list->visualItemRect(list->topLevelItem(1));
    opt.features |= QStyleOptionViewItem::HasCheckIndicator;
    opt.widget = list;
    const QPointF at = list->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &opt, list).center();
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent e(type, at, list->viewport()->mapToGlobal(at), Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(list->viewport(), &e);
    }
    // Not while Qt still handles the release with the row in hand: a rebuild then deletes that row
    // under it (the program crashed).
    EXPECT_TRUE(checks.empty());
    QCoreApplication::processEvents();
    EXPECT_EQ(checks, std::vector<int>{2});
    EXPECT_TRUE(f->lstZony.item(2).checked);
    ASSERT_NE(f->lstZony.selectedItem(), nullptr);
    EXPECT_EQ(f->lstZony.selectedItem()->index, 2);
    EXPECT_EQ(list->topLevelItem(1)->checkState(0), Qt::Checked);
    EXPECT_EQ(list->topLevelItem(0)->checkState(0), Qt::Unchecked);
}

// A page rebuilds its overview list on every choice (the row shows the chosen form): the list stays
// scrolled where it was, and a click on the row only partly in sight at its bottom does not pull it
// up, so the next click lands on the row under the pointer.
TEST_F(RendererControlsTest, AChoiceInAListKeepsItsScrollPosition) {
    auto f = std::make_unique<frmSeznam>(rt);
    f->lstZony.addColumn("Konstrukce");
    const auto fill = [&f](int selected) {
        f->lstZony.clearItems();
        for (int i = 1; i <= 40; ++i) f->lstZony.addItem("Stěna " + std::to_string(i) + (i == selected ? " *" : ""));
        f->lstZony.setSelectedItem(&f->lstZony.item(selected));
    };
    fill(1);
    f->lstZony.ItemClick += [&fill](vbf::ListItem& item) { fill(item.index); };
    f->show();
    auto* list = qobject_cast<QTreeWidget*>(renderer.widgetOf(f->lstZony));
    ASSERT_NE(list, nullptr);
    list->verticalScrollBar()->setValue(10);
    QCoreApplication::processEvents();
    QWidget* viewport = list->viewport();
    QTreeWidgetItem* cut = nullptr;  // the row the list's bottom edge cuts through
    for (int i = 0; i < list->topLevelItemCount() && !cut; ++i) {
        const QRect r = list->visualItemRect(list->topLevelItem(i));
        if (r.top() < viewport->height() && r.bottom() >= viewport->height()) cut = list->topLevelItem(i);
    }
    ASSERT_NE(cut, nullptr);
    const int cutIndex = list->indexOfTopLevelItem(cut) + 1;
    const QPointF at(20, list->visualItemRect(cut).top() + 2);
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent e(type, at, viewport->mapToGlobal(at), Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(viewport, &e);
    }
    ASSERT_NE(f->lstZony.selectedItem(), nullptr);
    EXPECT_EQ(f->lstZony.selectedItem()->index, cutIndex);
    EXPECT_EQ(list->verticalScrollBar()->value(), 10);
    EXPECT_EQ(list->currentItem(), list->topLevelItem(cutIndex - 1));
    f->lstZony.setSelectedItem(&f->lstZony.item(40));  // from code, out of sight: shown
    renderer.syncAll();
    EXPECT_GT(list->verticalScrollBar()->value(), 10);
}

// A page walks every row of a list from code, each step selecting its row (which scrolls the list to
// its end), and then asks for the row the list showed first: a list never scrolled shows its first row
// again, a list the user scrolled the row he scrolled to. A row below the rows in sight comes in at
// the bottom; a request is honoured once, and until the next selection a rebuild keeps the user's
// scroll instead of following the selection.
TEST_F(RendererControlsTest, AListBringsTheRowAskedForIntoSightOnce) {
    auto f = std::make_unique<frmSeznam>(rt);
    f->lstZony.checkBoxes = true;
    f->lstZony.addColumn("Týden");
    for (int i = 1; i <= 40; ++i) f->lstZony.addItem(std::to_string(i) + ". týden");
    f->show();
    auto* list = qobject_cast<QTreeWidget*>(renderer.widgetOf(f->lstZony));
    ASSERT_NE(list, nullptr);
    QCoreApplication::processEvents();
    const auto shownFirst = [list] { return list->indexOfTopLevelItem(list->itemAt(QPoint(1, 1))) + 1; };
    const auto walk = [&f, this] {
        const int top = f->lstZony.firstVisible();
        for (int i = 1; i <= 40; ++i) f->lstZony.setSelectedItem(&f->lstZony.item(i));
        f->lstZony.ensureVisible(f->lstZony.item(top));
        renderer.syncAll();
    };
    walk();
    EXPECT_EQ(shownFirst(), 1);
    EXPECT_EQ(list->currentItem(), list->topLevelItem(39)) << "the walk's last row stays selected";

    ASSERT_GT(list->verticalScrollBar()->maximum(), 0) << "the list must scroll";
    list->verticalScrollBar()->setValue(list->verticalScrollBar()->maximum() / 2);
    const int scrolled = shownFirst();
    ASSERT_GT(scrolled, 1);
    EXPECT_EQ(f->lstZony.firstVisible(), scrolled) << "the user's scroll is known to the list";
    walk();
    EXPECT_EQ(shownFirst(), scrolled);
    EXPECT_EQ(f->lstZony.firstVisible(), scrolled);

    f->lstZony.ensureVisible(f->lstZony.item(40));
    renderer.syncAll();
    const QRect last = list->visualItemRect(list->topLevelItem(39));
    EXPECT_TRUE(list->viewport()->rect().contains(last)) << "the row below comes wholly into sight";
    EXPECT_GT(shownFirst(), scrolled);

    list->verticalScrollBar()->setValue(0);
    f->lstZony.setItemChecked(f->lstZony.item(2), true);  // the rows are rebuilt
    renderer.syncAll();
    EXPECT_EQ(shownFirst(), 1) << "rebuilt rows do not follow the selection the request overruled";
    EXPECT_EQ(f->lstZony.firstVisible(), 1);
    f->lstZony.setSelectedItem(&f->lstZony.item(39));
    renderer.syncAll();
    EXPECT_GT(shownFirst(), 1) << "a new selection from code out of sight is scrolled into view";
}

// A double click on a tree node, as the pointer gives it (press, release, double click, release),
// after the user opened its branch: the node becomes the selected one and the tree's handler runs
// once, with the node selected (the click between must not rebuild the rows under the pointer).
TEST_F(RendererControlsTest, ADoubleClickOnATreeNodeSelectsItAndReachesTheTreesHandler) {
    auto f = std::make_unique<frmSeznam>(rt);
    f->TreeView1.add("", "Z1", "Zóna: Obytná zóna", "");
    f->TreeView1.add("Z1", "Objem1", "Objem: 480,0 m3", "");
    f->TreeView1.add("Z1", "Garaz1", "Nevyt. prostory: ---", "");
    std::vector<std::string> opened;
    f->TreeView1.DblClick += [&f, &opened] {
        const vbf::Node* node = f->TreeView1.selectedItem();
        opened.push_back(node ? node->key : "");
    };
    f->show();
    auto* tree = qobject_cast<QTreeWidget*>(renderer.widgetOf(f->TreeView1));
    ASSERT_NE(tree, nullptr);
    tree->expandAll();
    QCoreApplication::processEvents();
    QTreeWidgetItem* item = tree->topLevelItem(0)->child(1);
    ASSERT_EQ(item->text(0), "Nevyt. prostory: ---");
    const QPointF at = tree->visualItemRect(item).center();
    QWidget* viewport = tree->viewport();
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                                    QEvent::MouseButtonRelease}) {
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent e(type, at, viewport->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
        QCoreApplication::sendEvent(viewport, &e);
    }
    EXPECT_EQ(opened, std::vector<std::string>{"Garaz1"});
    ASSERT_NE(f->TreeView1.selectedItem(), nullptr);
    EXPECT_EQ(f->TreeView1.selectedItem()->key, "Garaz1");
}

// A double click below the nodes is the tree's all the same, over the node selected then; the press
// there leaves that node selected in the view as in the tree.
TEST_F(RendererControlsTest, ADoubleClickBelowTheNodesActsOnTheSelectedNode) {
    auto f = std::make_unique<frmSeznam>(rt);
    f->TreeView1.add("", "Z1", "Zóna: Obytná zóna", "");
    f->TreeView1.add("Z1", "Objem1", "Objem: 480,0 m3", "");
    std::vector<std::string> opened;
    f->TreeView1.DblClick += [&f, &opened] {
        const vbf::Node* node = f->TreeView1.selectedItem();
        opened.push_back(node ? node->key : "");
    };
    f->show();
    auto* tree = qobject_cast<QTreeWidget*>(renderer.widgetOf(f->TreeView1));
    ASSERT_NE(tree, nullptr);
    tree->expandAll();
    QCoreApplication::processEvents();
    QWidget* viewport = tree->viewport();
    const auto mouse = [viewport](QPointF at, std::initializer_list<QEvent::Type> types) {
        for (const QEvent::Type type : types) {
            const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
            QMouseEvent e(type, at, viewport->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
            QCoreApplication::sendEvent(viewport, &e);
        }
    };
    QTreeWidgetItem* item = tree->topLevelItem(0)->child(0);
    mouse(tree->visualItemRect(item).center(), {QEvent::MouseButtonPress, QEvent::MouseButtonRelease});
    ASSERT_NE(f->TreeView1.selectedItem(), nullptr);
    ASSERT_EQ(f->TreeView1.selectedItem()->key, "Objem1");
    const QPointF blank(10, viewport->height() - 5);
    ASSERT_EQ(tree->itemAt(blank.toPoint()), nullptr);
    mouse(blank, {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                  QEvent::MouseButtonRelease});
    EXPECT_EQ(opened, std::vector<std::string>{"Objem1"});
    EXPECT_EQ(f->TreeView1.selectedItem()->key, "Objem1");
    EXPECT_TRUE(item->isSelected());
}

// A double click on a row of a list view (the start dialog's task lists open the task so): the row is
// the selected one when the list's handler runs, and the handler runs once.
TEST_F(RendererControlsTest, ADoubleClickOnAListRowSelectsItAndReachesTheListsHandler) {
    auto f = std::make_unique<frmSeznam>(rt);
    f->lstZony.addColumn("Úloha");
    for (const char* task : {"Dum.kux", "Byt.kux", "Skola.kux"}) f->lstZony.addItem(task);
    std::vector<std::string> opened;
    f->lstZony.DblClick += [&f, &opened] {
        const vbf::ListItem* row = f->lstZony.selectedItem();
        opened.push_back(row ? row->text : "");
    };
    f->show();
    auto* list = qobject_cast<QTreeWidget*>(renderer.widgetOf(f->lstZony));
    ASSERT_NE(list, nullptr);
    const QPointF at = list->visualItemRect(list->topLevelItem(1)).center();
    QWidget* viewport = list->viewport();
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                                    QEvent::MouseButtonRelease}) {
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent e(type, at, viewport->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
        QCoreApplication::sendEvent(viewport, &e);
    }
    EXPECT_EQ(opened, std::vector<std::string>{"Byt.kux"});
}

struct frmMesice : vbf::Form {
    explicit frmMesice(vbf::Runtime& rt) : Form(rt, "frmMesice") {
        move(0, 0, 6000, 3000);
        txtT.move(120, 120, 1200, 315);
        txtPoznamka.setMultiLine(true);
        txtPoznamka.move(120, 600, 3000, 1200);
    }
    vbf::TextBox txtT{*this, "txtT"};
    vbf::TextBox txtPoznamka{*this, "txtPoznamka"};
};

// A double click into a text box, single-line or multi-line, as the pointer gives it: the box's
// handler runs once, with the box focused.
TEST_F(RendererControlsTest, ADoubleClickInATextBoxReachesTheBoxsHandler) {
    auto f = std::make_unique<frmMesice>(rt);
    f->txtT.setText("12,5");
    std::vector<std::string> clicked;
    f->txtT.DblClick += [&f, &clicked] { clicked.push_back(f->activeControl() == &f->txtT ? "txtT*" : "txtT"); };
    f->txtPoznamka.DblClick += [&clicked] { clicked.push_back("txtPoznamka"); };
    f->show();
    auto* line = qobject_cast<QLineEdit*>(renderer.widgetOf(f->txtT));
    auto* plain = qobject_cast<QPlainTextEdit*>(renderer.widgetOf(f->txtPoznamka));
    ASSERT_NE(line, nullptr);
    ASSERT_NE(plain, nullptr);
    for (QWidget* target : {static_cast<QWidget*>(line), plain->viewport()}) {
        const QPointF at(5, 5);
        for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
                                        QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}) {
            const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
            QMouseEvent e(type, at, target->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
            QCoreApplication::sendEvent(target, &e);
        }
    }
    EXPECT_EQ(clicked, (std::vector<std::string>{"txtT*", "txtPoznamka"}));
}

// The rows of a tree, depth first: text, depth, expanded, current.
std::vector<std::string> TreeRows(QTreeWidget& tree) {
    std::vector<std::string> rows;
    for (QTreeWidgetItemIterator it(&tree); *it; ++it) {
        int depth = 0;
        for (QTreeWidgetItem* p = (*it)->parent(); p; p = p->parent()) ++depth;
        rows.push_back((*it)->text(0).toStdString() + "/" + std::to_string(depth) + ((*it)->isExpanded() ? "+" : "-") +
                       ((*it)->font(0).bold() ? "b" : "") + (tree.currentItem() == *it ? "*" : ""));
    }
    return rows;
}

// A row reached by a key is the list's selected row, so that Enter takes the row the user sees; the
// list hears the key's release and no click.
TEST_F(RendererControlsTest, AKeyMovesTheListsSelection) {
    auto f = std::make_unique<frmSeznam>(rt);
    f->lstZony.addColumn("Zóna");
    for (const char* zone : {"Obchod", "Sklad", "Byt"}) f->lstZony.addItem(zone);
    f->lstZony.setSelectedItem(&f->lstZony.item(1));
    std::vector<int> ups;
    f->lstZony.KeyUp += [&ups](int& code, int) { ups.push_back(code); };
    int clicks = 0;
    f->lstZony.ItemClick += [&clicks](vbf::ListItem&) { ++clicks; };
    f->show();
    renderer.syncAll();
    auto* list = qobject_cast<QTreeWidget*>(renderer.widgetOf(f->lstZony));
    ASSERT_NE(list, nullptr);
    list->setFocus();
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QCoreApplication::sendEvent(list, &down);
    ASSERT_NE(f->lstZony.selectedItem(), nullptr);
    EXPECT_EQ(f->lstZony.selectedItem()->index, 2);
    EXPECT_EQ(ups, std::vector<int>{40});
    EXPECT_EQ(clicks, 0);
}

// A node reached by a key is the tree's selected node, and the tree hears the key's release, as the
// pages that follow the keys in their trees expect; a click stays a click.
TEST_F(RendererControlsTest, AKeyMovesTheTreesSelectionAndRaisesItsKeyUp) {
    auto f = std::make_unique<frmSeznam>(rt);
    for (const char* key : {"A", "B", "C"}) f->TreeView1.add("", key, key, "");
    f->TreeView1.setSelectedItem(&f->TreeView1.node("A"));
    std::vector<int> ups;
    f->TreeView1.KeyUp += [&ups](int& code, int) { ups.push_back(code); };
    int clicks = 0;
    f->TreeView1.NodeClick += [&clicks](vbf::Node&) { ++clicks; };
    f->show();
    renderer.syncAll();
    auto* tree = qobject_cast<QTreeWidget*>(renderer.widgetOf(f->TreeView1));
    ASSERT_NE(tree, nullptr);
    tree->setFocus();
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QCoreApplication::sendEvent(tree, &down);
    ASSERT_NE(f->TreeView1.selectedItem(), nullptr);
    EXPECT_EQ(f->TreeView1.selectedItem()->key, "B");
    EXPECT_EQ(ups, std::vector<int>{40});
    EXPECT_EQ(clicks, 0);
    QKeyEvent end(QEvent::KeyPress, Qt::Key_End, Qt::NoModifier);
    QCoreApplication::sendEvent(tree, &end);
    EXPECT_EQ(f->TreeView1.selectedItem()->key, "C");
    EXPECT_EQ(ups, (std::vector<int>{40, 35}));
}

// A tree filled node by node while shown (each node a change of its own, as the task tree is built)
// ends with the rows of the same tree shown whole: parents, order, opened branches, bold and the
// selection; a later change to a shown node's text, weight or colour shows on its row, and a removed
// node takes its row with it.
TEST_F(RendererControlsTest, ATreeFilledNodeByNodeShowsTheRowsOfTheWholeTree) {
    const auto fill = [](vbf::TreeView& t) {
        t.add("", "B", "Parametry budovy", "");
        t.node("B").expanded = true;  // opened before its children come
        t.add("B", "B1", "Typy konstrukcí: 3", "");
        t.add("", "Z1", "Zóna: Obchod", "").bold = true;
        t.add("B", "B2", "Typy výplní: 3", "");  // a child of an earlier root after a later root
        t.add("Z1", "Z1a", "Objem: 720,0 m3", "");
        t.add("Z1a", "Z1b", "Podrobnosti", "");
        t.node("Z1").expanded = true;
        t.setSelectedItem(&t.node("B2"));
        t.add("", "Z2", "Zóna: Schodiště", "");
    };
    auto whole = std::make_unique<frmSeznam>(rt);
    fill(whole->TreeView1);
    whole->show();
    auto stepwise = std::make_unique<frmSeznam>(rt);
    stepwise->show();
    fill(stepwise->TreeView1);
    renderer.syncAll();
    auto* whole_tree = qobject_cast<QTreeWidget*>(renderer.widgetOf(whole->TreeView1));
    auto* stepwise_tree = qobject_cast<QTreeWidget*>(renderer.widgetOf(stepwise->TreeView1));
    ASSERT_NE(whole_tree, nullptr);
    ASSERT_NE(stepwise_tree, nullptr);
    const std::vector<std::string> expected = {"Parametry budovy/0+",  "Typy konstrukcí: 3/1-", "Typy výplní: 3/1-*",
                                               "Zóna: Obchod/0+b",     "Objem: 720,0 m3/1-",     "Podrobnosti/2-",
                                               "Zóna: Schodiště/0-"};
    EXPECT_EQ(TreeRows(*whole_tree), expected);
    EXPECT_EQ(TreeRows(*stepwise_tree), expected);

    stepwise->TreeView1.node("B1").text = "Typy konstrukcí: 4";
    stepwise->TreeView1.add("Z2", "Z2a", "Objem: 7200,0 m3", "");
    renderer.syncAll();
    EXPECT_EQ(TreeRows(*stepwise_tree)[1], "Typy konstrukcí: 4/1-");
    EXPECT_EQ(TreeRows(*stepwise_tree).back(), "Objem: 7200,0 m3/1-");

    stepwise->TreeView1.node("Z1").bold = false;
    stepwise->TreeView1.add("Z2", "Z2b", "Chlazení: ne", "").foreColor = vbf::Color{0x00808080};
    stepwise->TreeView1.node("Z2").expanded = true;
    renderer.syncAll();
    EXPECT_EQ(TreeRows(*stepwise_tree)[3], "Zóna: Obchod/0+");
    EXPECT_EQ(TreeRows(*stepwise_tree)[6], "Zóna: Schodiště/0+");
    QTreeWidgetItem* grey = stepwise_tree->topLevelItem(2)->child(1);
    ASSERT_NE(grey, nullptr);
    EXPECT_EQ(grey->foreground(0).color(), QColor(128, 128, 128));
    stepwise->TreeView1.node("Z2b").foreColor = vbf::Color{0x80000008};  // the window text again
    stepwise->TreeView1.remove("B1");
    renderer.syncAll();
    EXPECT_EQ(TreeRows(*stepwise_tree),
              (std::vector<std::string>{"Parametry budovy/0+", "Typy výplní: 3/1-*", "Zóna: Obchod/0+",
                                        "Objem: 720,0 m3/1-", "Podrobnosti/2-", "Zóna: Schodiště/0+",
                                        "Objem: 7200,0 m3/1-", "Chlazení: ne/1-"}));
    EXPECT_EQ(stepwise_tree->topLevelItem(2)->child(1)->foreground(0).style(), Qt::NoBrush);
}

// A control whose tip style limits the width shows its tip in lines that fit that width in the tip's
// font, its own line break kept, and keeps it up for the style's time; without a style the platform
// decides both.
TEST_F(RendererControlsTest, TipLinesWrapAtTheStylesWidthAndStayItsTime) {
    struct frmVysledek : vbf::Form {
        explicit frmVysledek(vbf::Runtime& rt) : Form(rt, "frmVysledek") {
            move(0, 0, 6000, 3000);
            pnlResult.move(120, 120, 2000, 400);
        }
        vbf::Panel3D pnlResult{*this, "pnlResult"};
    } f(rt);
    const std::string text =
        "Průměrný součinitel prostupu tepla budovy je nižší než požadovaná hodnota, požadavek je splněn.\r\n"
        "Doporučená hodnota";
    f.pnlResult.setToolTipText(text);
    f.show();
    QWidget* panel = renderer.widgetOf(f.pnlResult);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->toolTip().count(QLatin1Char('\n')), 1);
    EXPECT_EQ(panel->toolTipDuration(), -1);

    f.pnlResult.setToolTipStyle({240, 20000});
    const QStringList lines = panel->toolTip().split(QLatin1Char('\n'));
    ASSERT_GT(lines.size(), 2);
    const QFontMetrics metrics(QToolTip::font());
    for (const QString& line : lines) EXPECT_LE(metrics.horizontalAdvance(line), 240) << line.toStdString();
    EXPECT_EQ(lines.back(), QString::fromUtf8("Doporučená hodnota"));
    EXPECT_EQ(lines.join(QLatin1Char(' ')).toStdString(),
              "Průměrný součinitel prostupu tepla budovy je nižší než požadovaná hodnota, požadavek je splněn. "
              "Doporučená hodnota");
    EXPECT_EQ(panel->toolTipDuration(), 20000);
}

// A locked field on the button face keeps its text legible: the system's grey text, not the style's
// disabled grey; on its own background it keeps the style's look.
TEST_F(RendererControlsTest, ALockedFieldOnTheButtonFaceShowsGreyText) {
    struct frmPole : vbf::Form {
        explicit frmPole(vbf::Runtime& rt) : Form(rt, "frmPole") { move(0, 0, 4000, 2000); }
        vbf::TextBox txtZdroj{*this, "txtZdroj"};
    } f(rt);
    f.txtZdroj.move(120, 120, 3000, 285);
    f.txtZdroj.setText("Kotel");
    f.txtZdroj.setEnabled(false);
    f.show();
    auto* edit = qobject_cast<QLineEdit*>(renderer.widgetOf(f.txtZdroj));
    ASSERT_NE(edit, nullptr);
    const QColor own = edit->palette().color(QPalette::Disabled, QPalette::Text);
    f.txtZdroj.setBackColor(vbf::Color{0x8000000Fu});
    EXPECT_EQ(edit->palette().color(QPalette::Disabled, QPalette::Text), QColor(128, 128, 128));
    f.txtZdroj.setBackColor(vbf::Color{0x80000005u});
    EXPECT_EQ(edit->palette().color(QPalette::Disabled, QPalette::Text), own);
    (void)f.unload();
}

// A combo box greyed by the button face (an input of an excluded form) shows the face behind its text
// and on its button, whether it can be typed into or not; the window colour gives back its own look.
TEST_F(RendererControlsTest, AComboBoxOnTheButtonFaceIsGreyedAndComesBack) {
    struct frmVolba : vbf::Form {
        explicit frmVolba(vbf::Runtime& rt) : Form(rt, "frmVolba") { move(0, 0, 4000, 2000); }
        vbf::ComboBox cmbSeznam{*this, "cmbSeznam"}, cmbTyp{*this, "cmbTyp"};
    } f(rt);
    f.cmbSeznam.setStyle(vbf::ComboStyle::DropDownList);
    f.cmbSeznam.move(120, 120, 3000, 315);
    f.cmbTyp.move(120, 600, 3000, 315);
    for (vbf::ComboBox* c : {&f.cmbSeznam, &f.cmbTyp}) c->addItem("Východ");
    f.show();
    for (vbf::ComboBox* c : {&f.cmbSeznam, &f.cmbTyp}) {
        auto* combo = qobject_cast<QComboBox*>(renderer.widgetOf(*c));
        ASSERT_NE(combo, nullptr) << c->name();
        const QPalette own = combo->palette();
        const QColor face = qcolor(vbf::Color{0x8000000Fu});
        c->setBackColor(vbf::Color{0x8000000Fu});
        for (const QPalette::ColorRole role : {QPalette::Base, QPalette::Button})
            EXPECT_EQ(combo->palette().color(QPalette::Active, role), face) << c->name() << " " << role;
        // A locked list keeps its text legible on the face.
        EXPECT_EQ(combo->palette().color(QPalette::Disabled, QPalette::ButtonText), QColor(128, 128, 128));
        c->setBackColor(vbf::Color{0x80000005u});
        for (const QPalette::ColorRole role : {QPalette::Base, QPalette::Button})
            EXPECT_EQ(combo->palette().color(QPalette::Active, role), own.color(QPalette::Active, role))
                << c->name() << " " << role;
        EXPECT_EQ(combo->palette().color(QPalette::Disabled, QPalette::ButtonText),
                  own.color(QPalette::Disabled, QPalette::ButtonText));
    }
    (void)f.unload();
}

// A list view greyed by the button face (the openings of an excluded construction) shows the face
// behind its rows; the window colour gives back its own look.
TEST_F(RendererControlsTest, AListViewOnTheButtonFaceIsGreyedAndComesBack) {
    frmSeznam f(rt);
    f.lstZony.addColumn("Okno", 2000);
    f.lstZony.addItem("Okno 1");
    f.show();
    auto* tree = qobject_cast<QTreeWidget*>(renderer.widgetOf(f.lstZony));
    ASSERT_NE(tree, nullptr);
    const QColor own = tree->palette().color(QPalette::Active, QPalette::Base);
    f.lstZony.setBackColor(vbf::Color{0x8000000Fu});
    EXPECT_EQ(tree->palette().color(QPalette::Active, QPalette::Base), qcolor(vbf::Color{0x8000000Fu}));
    f.lstZony.setBackColor(vbf::Color{0x80000005u});
    EXPECT_EQ(tree->palette().color(QPalette::Active, QPalette::Base), own);
    (void)f.unload();
}

}  // namespace
}  // namespace platform::qt
