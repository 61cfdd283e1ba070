// qt_host_test.cpp: the Qt host: message-box buttons, captions and return values (the box is
// driven by a posted callback that finds it and clicks a button), the input box, the modal loop,
// posted work, the worker thread's blocking call and the clipboard.
#include "platform/qt/qt_host.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QBuffer>
#include <QComboBox>
#include <QDialog>
#include <QWindow>
#include <QImage>
#include <QDir>
#include <QFileDialog>
#include <QFontDatabase>
#include <QFontDialog>
#include <QLibraryInfo>
#include <QTranslator>
#include <QInputDialog>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QFontMetrics>
#include <QMessageBox>
#include <QProcess>
#include <QPrintDialog>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <stdexcept>
#include <thread>

#include "platform/forms/form.h"
#include "platform/forms/runtime.h"
#include "platform/qt/qt_dialogs.h"
#include "platform/qt/qt_message_box.h"
#include "platform/qt/qt_test_app.h"

namespace platform::qt {
namespace {

using vbf::MsgButtons;
using vbf::MsgIcon;
using vbf::MsgResult;

template <class W>
W* visibleTopLevel() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* found = qobject_cast<W*>(w); found && found->isVisible()) return found;
    return nullptr;
}

// Runs `act` on the dialog of type W as soon as it is shown (posted again until it is).
template <class W>
void whenShown(QtHost& host, std::function<void(W&)> act) {
    host.post([&host, act] {
        if (W* w = visibleTopLevel<W>()) act(*w);
        else whenShown<W>(host, act);
    });
}

// A folder of this process alone, so that two runs of these tests side by side do not share files.
QString scratchFolder(const char* name) {
    return QDir::tempPath() + "/" + name + "_" + QString::number(QCoreApplication::applicationPid());
}

class QtHostTest : public ::testing::Test {
protected:
    void SetUp() override { test::app(); }
    QtHost host;
};

struct BoxCase {
    MsgButtons buttons;
    QStringList captions;
    QString press;  // "" = close with Esc
    MsgResult expected;
};

TEST_F(QtHostTest, MessageBoxShowsCzechButtonsAndMapsThePressedOne) {
    const std::vector<BoxCase> cases = {
        {MsgButtons::OK, {"OK"}, "OK", MsgResult::OK},
        {MsgButtons::OK, {"OK"}, "", MsgResult::OK},
        {MsgButtons::OKCancel, {"OK", "Storno"}, "Storno", MsgResult::Cancel},
        {MsgButtons::OKCancel, {"OK", "Storno"}, "", MsgResult::Cancel},
        {MsgButtons::YesNo, {"Ano", "Ne"}, "Ano", MsgResult::Yes},
        {MsgButtons::YesNo, {"Ano", "Ne"}, "Ne", MsgResult::No},
        {MsgButtons::YesNo, {"Ano", "Ne"}, "", MsgResult::No},
        {MsgButtons::YesNoCancel, {"Ano", "Ne", "Storno"}, "Ne", MsgResult::No},
        {MsgButtons::YesNoCancel, {"Ano", "Ne", "Storno"}, "", MsgResult::Cancel},
        {MsgButtons::RetryCancel, {"Opakovat", "Storno"}, "Opakovat", MsgResult::Retry},
    };
    for (const BoxCase& c : cases) {
        SCOPED_TRACE(c.captions.join("/").toStdString() + " press " + c.press.toStdString());
        QStringList seen;
        QString title, text, defaultCaption;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        whenShown<QMessageBox>(host, [&](QMessageBox& box) {
            for (QAbstractButton* b : box.buttons()) seen << b->text();
            title = box.windowTitle();
            text = box.text();
            icon = box.icon();
            if (box.defaultButton()) defaultCaption = box.defaultButton()->text();
            if (c.press.isEmpty()) {
                box.reject();  // what Esc and the close box do
                return;
            }
            for (QAbstractButton* b : box.buttons())
                if (b->text() == c.press) b->click();
        });
        const MsgResult r = host.msgBox("Uložit změny úlohy?", c.buttons, MsgIcon::Question, "Upozornění");
        EXPECT_EQ(r, c.expected);
        seen.sort();
        QStringList expectedCaptions = c.captions;
        expectedCaptions.sort();
        EXPECT_EQ(seen, expectedCaptions);
        EXPECT_EQ(title, "Upozornění");
        EXPECT_EQ(text, "Uložit změny úlohy?");
        EXPECT_EQ(icon, QMessageBox::Question);
        EXPECT_EQ(defaultCaption, c.captions.front());
    }
}

// The answer letters of the system's boxes: typed without Alt, they press their button; a letter of
// no button leaves the box open.
TEST_F(QtHostTest, MessageBoxIsAnsweredByTheButtonsLetter) {
    struct KeyCase {
        MsgButtons buttons;
        Qt::Key key;
        MsgResult expected;
    };
    const std::vector<KeyCase> cases = {
        {MsgButtons::YesNo, Qt::Key_A, MsgResult::Yes},
        {MsgButtons::YesNo, Qt::Key_N, MsgResult::No},
        {MsgButtons::YesNoCancel, Qt::Key_N, MsgResult::No},
        {MsgButtons::RetryCancel, Qt::Key_O, MsgResult::Retry},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.key));
        bool openAfterStrayKey = false;
        whenShown<QMessageBox>(host, [&](QMessageBox& box) {
            QKeyEvent stray(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, "x");
            QCoreApplication::sendEvent(&box, &stray);
            openAfterStrayKey = box.isVisible() && box.clickedButton() == nullptr;
            const QString letter = QKeySequence(c.key).toString().toLower();
            QKeyEvent press(QEvent::KeyPress, c.key, Qt::NoModifier, letter);
            QCoreApplication::sendEvent(&box, &press);
            // A letter that presses nothing must not leave the test waiting on the box.
            QTimer::singleShot(3000, &box, [&box] { box.reject(); });
        });
        EXPECT_EQ(host.msgBox("Chcete tuto úlohu přepsat?", c.buttons, MsgIcon::Question, "Upozornění"), c.expected);
        EXPECT_TRUE(openAfterStrayKey);
    }
}

TEST_F(QtHostTest, MessageBoxIconsMapToQtIcons) {
    const std::vector<std::pair<MsgIcon, QMessageBox::Icon>> icons = {
        {MsgIcon::Critical, QMessageBox::Critical}, {MsgIcon::Exclamation, QMessageBox::Warning},
        {MsgIcon::Information, QMessageBox::Information}, {MsgIcon::None, QMessageBox::NoIcon}};
    for (const auto& [ours, theirs] : icons) {
        QMessageBox::Icon shown = QMessageBox::Question;
        whenShown<QMessageBox>(host, [&](QMessageBox& box) {
            shown = box.icon();
            box.buttons().front()->click();
        });
        EXPECT_EQ(host.msgBox("x", MsgButtons::OK, ours, "t"), MsgResult::OK);
        EXPECT_EQ(shown, theirs);
    }
}

TEST_F(QtHostTest, MessageBoxIsWideEnoughForItsTitle) {
    // A short text under a long title: the frame would cut the title of a box sized by its text. A
    // frame draws the title in bold type of 10 points or more and keeps room for its icon and buttons.
    const QString title = "Základní statistické údaje pro vybrané veličiny a časový úsek";
    int width = 0, titleWidth = 0;
    whenShown<QMessageBox>(host, [&](QMessageBox& box) {
        QFont bold(box.font());
        bold.setPointSize(10);
        bold.setBold(true);
        titleWidth = QFontMetrics(bold).horizontalAdvance(title);
        width = box.width();
        box.buttons().front()->click();
    });
    EXPECT_EQ(host.msgBox("A:\r\n  - 1,00 C", MsgButtons::OK, MsgIcon::Information, title.toStdString()),
              MsgResult::OK);
    EXPECT_GT(titleWidth, 0);
    EXPECT_GE(width, titleWidth + 100);
}

// While a modal window runs, the activation may still rest on a window it blocks (the window manager
// had not moved it yet): a box owned by that window stood behind the modal one. Whatever window is
// active, a box or an input box belongs to the modal window and is modal itself; a window opened over
// the modal one keeps its own boxes.
TEST_F(QtHostTest, BoxesBelongToTheModalWindowEvenWhenABlockedWindowIsActive) {
    QWidget owner;
    owner.setWindowTitle("owner");
    owner.show();
    owner.activateWindow();
    QCoreApplication::processEvents();
    ASSERT_EQ(QApplication::activeWindow(), &owner);
    QWidget modal;
    modal.setWindowTitle("modal");
    modal.setWindowModality(Qt::ApplicationModal);
    modal.show();
    QCoreApplication::processEvents();
    owner.activateWindow();  // as a window manager may leave it
    QCoreApplication::processEvents();
    ASSERT_EQ(QApplication::activeModalWidget(), &modal);
    ASSERT_EQ(QApplication::activeWindow(), &owner);

    struct Seen {
        QWidget* parent = nullptr;
        QWindow* transientParent = nullptr;
        bool modal = false;
    };
    const auto look = [](QWidget& box, Seen& seen) {
        seen.parent = box.parentWidget();
        seen.transientParent = box.windowHandle() ? box.windowHandle()->transientParent() : nullptr;
        seen.modal = box.isModal();
    };
    Seen box, input;
    whenShown<QMessageBox>(host, [&](QMessageBox& b) {
        look(b, box);
        b.buttons().front()->click();
    });
    EXPECT_EQ(host.msgBox("x", MsgButtons::OK, MsgIcon::Critical, "t"), MsgResult::OK);
    whenShown<QInputDialog>(host, [&](QInputDialog& d) {
        look(d, input);
        d.reject();
    });
    EXPECT_EQ(host.inputBox("p", "t", "d"), std::nullopt);
    for (const Seen& seen : {box, input}) {
        EXPECT_EQ(seen.parent, &modal);
        EXPECT_EQ(seen.transientParent, modal.windowHandle());
        EXPECT_TRUE(seen.modal);
    }

    // A window opened over the modal one (its own dialog) is where its boxes belong.
    QDialog over(&modal);
    over.setWindowTitle("over");
    over.show();
    over.activateWindow();
    QCoreApplication::processEvents();
    ASSERT_EQ(QApplication::activeWindow(), &over);
    whenShown<QMessageBox>(host, [&](QMessageBox& b) {
        look(b, box);
        b.buttons().front()->click();
    });
    EXPECT_EQ(host.msgBox("x", MsgButtons::OK, MsgIcon::Critical, "t"), MsgResult::OK);
    EXPECT_EQ(box.parent, &over);
}

TEST_F(QtHostTest, InputBoxReturnsTheTextOrNothingOnStorno) {
    whenShown<QInputDialog>(host, [](QInputDialog& d) {
        EXPECT_EQ(d.textValue(), "10");
        EXPECT_EQ(d.cancelButtonText(), "Storno");
        d.setTextValue("25,5");
        d.accept();
    });
    EXPECT_EQ(host.inputBox("Počet podlaží", "Zadání", "10"), std::optional<std::string>("25,5"));
    whenShown<QInputDialog>(host, [](QInputDialog& d) { d.reject(); });
    EXPECT_EQ(host.inputBox("Počet podlaží", "Zadání", "10"), std::nullopt);
    // The box leaves room for its whole title (a long one widens it).
    int shortTitle = 0, longTitle = 0, titleText = 0;
    for (auto [title, width] : {std::pair<const char*, int*>{"Zadání", &shortTitle},
                                {"Přejmenování úlohy ze seznamu existujících úloh v adresáři", &longTitle}}) {
        whenShown<QInputDialog>(host, [width, &titleText](QInputDialog& d) {
            *width = d.width();
            titleText = d.fontMetrics().horizontalAdvance(d.windowTitle());
            d.reject();
        });
        (void)host.inputBox("Zadejte prosím nové jméno vybrané úlohy:", title, "Dum");
    }
    EXPECT_GE(shortTitle, 360);
    EXPECT_GT(longTitle, titleText);
}

TEST_F(QtHostTest, FolderDialogChoosesADirectoryOrNothingOnStorno) {
    const QString start = QDir::tempPath();
    whenShown<QFileDialog>(host, [start](QFileDialog& d) {
        EXPECT_EQ(d.fileMode(), QFileDialog::Directory);
        EXPECT_EQ(d.directory().absolutePath(), QDir(start).absolutePath());
        static_cast<QDialog&>(d).accept();  // QFileDialog hides its override
    });
    const auto chosen = host.folderDialog("Adresář úloh", start.toStdString());
    ASSERT_TRUE(chosen);
    EXPECT_EQ(QDir(QString::fromStdString(*chosen)).absolutePath(), QDir(start).absolutePath());
    whenShown<QFileDialog>(host, [](QFileDialog& d) { static_cast<QDialog&>(d).reject(); });
    EXPECT_EQ(host.folderDialog("Adresář úloh", start.toStdString()), std::nullopt);
}

// A caller that prints whole documents asks for no page range and no selection: the print dialog
// offers neither (its page-range choice is disabled); the paper comes back in whole twips of its
// exact size; Storno gives nothing.
TEST_F(QtHostTest, PrintDialogOffersNoPageRangeOrSelectionWhenAsked) {
    const auto rangeChoiceEnabled = [](QPrintDialog& d) {
        bool enabled = false;
        for (QAbstractButton* b : d.findChildren<QAbstractButton*>())
            if (b->objectName() == "printRange") enabled = b->isEnabled();
        return enabled;
    };
    vbf::PrintSpec spec;
    spec.flags = 4 + 8 + 1048576;
    spec.title = "Tisk";
    bool range = true, selection = true;
    QString title;
    whenShown<QPrintDialog>(host, [&](QPrintDialog& d) {
        host.post([&] {  // after the dialog has set up its controls
            range = d.testOption(QAbstractPrintDialog::PrintPageRange) || rangeChoiceEnabled(d);
            selection = d.testOption(QAbstractPrintDialog::PrintSelection);
            title = d.windowTitle();
            d.accept();
        });
    });
    const auto chosen = host.printDialog(spec, false);
    ASSERT_TRUE(chosen);
    if (chosen->paperWidth > 11000 && chosen->paperWidth < 12000) {  // A4, the usual default paper
        EXPECT_EQ(chosen->paperWidth, 11906);
        EXPECT_EQ(chosen->paperHeight, 16838);
    }
    EXPECT_FALSE(range);
    EXPECT_FALSE(selection);
    EXPECT_EQ(title, "Tisk");
    // Without the flags the range stays offered.
    spec.flags = 0;
    whenShown<QPrintDialog>(host, [&](QPrintDialog& d) {
        host.post([&] {
            range = d.testOption(QAbstractPrintDialog::PrintPageRange) && rangeChoiceEnabled(d);
            d.reject();
        });
    });
    EXPECT_EQ(host.printDialog(spec, false), std::nullopt);
    EXPECT_TRUE(range);
    // A caller with a selection has it offered and chosen; the next one without goes back to all.
    for (const long selectionFlag : {1L, 4L}) {
        spec.flags = selectionFlag + 8 + 1048576;
        bool chosenSelection = false;
        whenShown<QPrintDialog>(host, [&](QPrintDialog& d) {
            host.post([&] {
                selection = d.testOption(QAbstractPrintDialog::PrintSelection);
                chosenSelection = d.printRange() == QAbstractPrintDialog::Selection;
                d.reject();
            });
        });
        EXPECT_EQ(host.printDialog(spec, false), std::nullopt);
        EXPECT_EQ(selection, selectionFlag == 1) << selectionFlag;
        EXPECT_EQ(chosenSelection, selectionFlag == 1) << selectionFlag;
    }
}

// Printing into a file proposes the caller's file beside its document, not the home folder; once the
// user has printed into a file, that file is proposed again before any caller's.
TEST_F(QtHostTest, PrintDialogProposesTheCallersFileThenTheLastOneChosen) {
    const auto field = [](QPrintDialog& d) -> QLineEdit* {
        for (QLineEdit* e : d.findChildren<QLineEdit*>())
            if (e->objectName() == "filename") return e;
        return nullptr;
    };
    const QString folder = scratchFolder("print_proposal");
    vbf::PrintSpec spec;
    spec.outputFile = (folder + "/Ukol/Protokol.pdf").toStdString();
    QString proposed;
    whenShown<QPrintDialog>(host, [&](QPrintDialog& d) {
        host.post([&] {
            if (QLineEdit* e = field(d)) proposed = e->text();
            d.reject();
        });
    });
    EXPECT_EQ(host.printDialog(spec, false), std::nullopt);
    EXPECT_EQ(proposed, folder + "/Ukol/Protokol.pdf");
    // The user prints into a file of their own.
    const QString own = folder + "/Jinam/Tisk.pdf";
    whenShown<QPrintDialog>(host, [&](QPrintDialog& d) {
        host.post([&] {
            for (QComboBox* c : d.findChildren<QComboBox*>())
                if (c->objectName() == "printers") c->setCurrentIndex(c->count() - 1);  // into a file
            if (QLineEdit* e = field(d)) e->setText(own);
            d.accept();
        });
    });
    const auto chosen = host.printDialog(spec, false);
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->outputFile, own.toStdString());
    spec.outputFile = (folder + "/Dalsi/Graf.pdf").toStdString();
    whenShown<QPrintDialog>(host, [&](QPrintDialog& d) {
        host.post([&] {
            if (QLineEdit* e = field(d)) proposed = e->text();
            d.reject();
        });
    });
    EXPECT_EQ(host.printDialog(spec, false), std::nullopt);
    EXPECT_EQ(proposed, own);
}

// The dialog starts on the style of the font given, also where Qt's style texts are Czech.
TEST_F(QtHostTest, FontDialogStartsOnTheStyleOfTheFontGiven) {
    QTranslator czech;
    const bool translated = czech.load("qtbase_cs", QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
                            QCoreApplication::installTranslator(&czech);
    struct Style {
        bool bold, italic;
    };
    for (const Style style : {Style{true, true}, Style{true, false}, Style{false, true}, Style{false, false}}) {
        vbf::FontSpec font;
        font.name = "Arial";
        font.size = 10;
        font.bold = style.bold;
        font.italic = style.italic;
        for (const bool effects : {false, true}) {
            QFont shown;
            whenShown<QDialog>(host, [&shown](QDialog& d) {
                auto* fonts = qobject_cast<QFontDialog*>(&d);
                if (fonts == nullptr) fonts = d.findChild<QFontDialog*>();
                if (fonts != nullptr) shown = fonts->currentFont();
                d.reject();
            });
            EXPECT_EQ(host.fontDialog(font, "Nastavení písma", effects), std::nullopt);
            EXPECT_EQ(shown.bold(), style.bold) << style.bold << style.italic << " effects " << effects;
            EXPECT_EQ(shown.italic(), style.italic) << style.bold << style.italic << " effects " << effects;
        }
    }
    if (translated) QCoreApplication::removeTranslator(&czech);
}

// A face the machine lacks survives OK when the user left the family the dialog stood in for it; a
// family the user picks is taken.
TEST_F(QtHostTest, FontDialogKeepsAMissingFaceUnlessAnotherIsChosen) {
    vbf::FontSpec font;
    font.name = "Arial CE Nenainstalovaný";
    font.size = 10;
    for (const bool effects : {false, true}) {
        for (const bool pickOther : {false, true}) {
            QString picked;
            whenShown<QDialog>(host, [&](QDialog& d) {
                auto* fonts = qobject_cast<QFontDialog*>(&d);
                if (fonts == nullptr) fonts = d.findChild<QFontDialog*>();
                ASSERT_NE(fonts, nullptr);
                if (pickOther) {
                    for (const QString& family : QFontDatabase::families())
                        if (family != fonts->currentFont().family()) {
                            picked = family;
                            break;
                        }
                    ASSERT_FALSE(picked.isEmpty());
                    fonts->setCurrentFont(QFont(picked, 10));
                    picked = fonts->currentFont().family();
                }
                d.accept();
            });
            const auto chosen = host.fontDialog(font, "Výběr písma", effects);
            ASSERT_TRUE(chosen.has_value()) << effects;
            EXPECT_EQ(chosen->name, pickOther ? picked.toStdString() : font.name) << effects << pickOther;
        }
    }
}

// Esc typed into the font list closes the whole dialog with the colour choice as a Cancel, instead of
// hiding the embedded font dialog and leaving an empty window.
TEST_F(QtHostTest, EscInTheFontDialogWithEffectsCancelsTheWholeDialog) {
    vbf::FontSpec font;
    font.name = "Arial";
    font.size = 10;
    bool stillOpen = false;
    whenShown<QDialog>(host, [&](QDialog& d) {
        auto* fonts = d.findChild<QFontDialog*>();
        ASSERT_NE(fonts, nullptr);
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(fonts, &esc);
        stillOpen = d.isVisible();
        if (stillOpen) d.reject();
    });
    EXPECT_EQ(host.fontDialog(font, "Výběr písma", true), std::nullopt);
    EXPECT_FALSE(stillOpen);
}

TEST_F(QtHostTest, ModalShowReturnsWhenTheFormHidesOrUnloads) {
    vbf::Runtime rt(host);
    vbf::Form owner(rt, "frmMain");
    vbf::Form dialog(rt, "frmVolby");
    std::vector<std::string> log;
    owner.Activate += [&] { log.push_back("owner Activate"); };
    dialog.Activate += [&] { log.push_back("dialog Activate"); };
    dialog.Unload += [&] { log.push_back("dialog Unload"); };
    owner.show();
    host.post([&] { dialog.hide(); });
    dialog.show(true);
    log.push_back("returned");
    EXPECT_FALSE(dialog.shown());
    EXPECT_TRUE(dialog.loaded());

    host.post([&] { host.post([&] { (void)dialog.unload(); }); });  // two turns of the loop later
    dialog.show(true);
    log.push_back("returned");
    EXPECT_FALSE(dialog.loaded());
    EXPECT_EQ(log, (std::vector<std::string>{"owner Activate", "dialog Activate", "owner Activate", "returned",
                                             "dialog Activate", "dialog Unload", "owner Activate", "returned"}));
}

TEST_F(QtHostTest, PostedWorkRunsInOrderAfterTheHandler) {
    std::vector<int> order;
    host.post([&] { order.push_back(1); });
    host.post([&] { order.push_back(2); });
    order.push_back(0);
    host.doEvents();
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
}

TEST_F(QtHostTest, WorkerRunsWorkOnTheUiThreadAndWaits) {
    QThread* uiThread = QThread::currentThread();
    QThread* ranOn = nullptr;
    bool done = false, rethrown = false;
    std::thread worker([&] {
        host.invokeOnUi([&] { ranOn = QThread::currentThread(); });
        try {
            host.invokeOnUi([] { throw std::runtime_error("chyba"); });
        } catch (const std::runtime_error&) {
            rethrown = true;
        }
        host.invokeOnUi([&] { done = true; });
    });
    EXPECT_TRUE(test::waitUntil([&] { return done; }));
    worker.join();
    EXPECT_EQ(ranOn, uiThread);
    EXPECT_TRUE(rethrown);
}

TEST_F(QtHostTest, ClipboardKeepsTextRichTextAndPictures) {
    vbf::Clipboard& clip = host.clipboard();
    clip.setText("Tepelná ztráta");
    EXPECT_EQ(clip.text(), "Tepelná ztráta");
    clip.setRtf("{\\rtf1 x}");
    EXPECT_EQ(clip.rtf(), std::optional<std::string>("{\\rtf1 x}"));
    clip.setBitmap(vbf::Bitmap{2, 1, {0x112233, 0xABCDEF}});
    const auto bitmap = clip.bitmap();
    ASSERT_TRUE(bitmap);
    EXPECT_EQ(*bitmap, (vbf::Bitmap{2, 1, {0x112233, 0xABCDEF}}));
}

// A PDF file that cannot be written is a failed print, not a silent one; a folder that exists prints.
TEST_F(QtHostTest, PrintingIntoAFileThatCannotBeWrittenFails) {
    vbf::Printer& printer = host.printer();
    const QString folder = scratchFolder("kalorin_print_test");
    QDir().mkpath(folder);
    struct Case {
        QString file;
        bool printed;
    } cases[] = {{folder + "/chybi/slozka/x.pdf", false}, {folder + "/tisk.pdf", true}};
    for (const Case& c : cases) {
        printer.outputFile = c.file.toStdString();
        printer.printRtfFlow("{\\rtf1{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 Radek\\par}", {0, 0, 9000, 12000});
        EXPECT_EQ(printer.endDoc(), c.printed) << c.file.toStdString();
    }
    printer.outputFile.clear();
    QDir(folder).removeRecursively();
}

// Numbered pages: every sheet of a flowing text and every placed page gets "Strana N z M", M the
// count of all sheets; the next document is not numbered unless asked again.
TEST_F(QtHostTest, PrintedPagesAreNumberedOverTheWholeDocument) {
    vbf::Printer& printer = host.printer();
    const QString folder = scratchFolder("kalorin_page_numbers_test");
    QDir().mkpath(folder);
    std::string rtf = "{\\rtf1{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 ";
    for (int i = 0; i < 120; ++i) rtf += "Radek " + std::to_string(i) + "\\par ";
    rtf += "}";
    printer.outputFile = (folder + "/cislovani.pdf").toStdString();
    printer.pageNumbers = "Strana %1 z %2";
    printer.printRtfFlow(rtf, {1134, 1134, 9000, 9000});  // two or more sheets
    printer.newPage();
    printer.printRtf("{\\rtf1{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 Konec\\par}", {1134, 1134, 9000, 9000});
    ASSERT_TRUE(printer.endDoc());
    EXPECT_EQ(printer.pageNumbers, "");
    QProcess text;
    text.start("pdftotext", {"-layout", folder + "/cislovani.pdf", "-"});
    ASSERT_TRUE(text.waitForFinished(20000));
    const std::string all = text.readAllStandardOutput().toStdString();
    const auto sheets = std::count(all.begin(), all.end(), '\f');  // pdftotext ends each page with a form feed
    ASSERT_GE(sheets, 3) << all;
    for (int n = 1; n <= sheets; ++n) {
        const std::string number = "Strana " + std::to_string(n) + " z " + std::to_string(sheets);
        EXPECT_NE(all.find(number), std::string::npos) << number << "\n" << all;
    }
    EXPECT_EQ(all.find("Strana " + std::to_string(sheets + 1)), std::string::npos);
    printer.outputFile.clear();
    QDir(folder).removeRecursively();
}

// A chart of a protocol with its caption and note stays on one sheet: a caption that would end a
// sheet goes over with its chart.
TEST_F(QtHostTest, AChartsCaptionStaysOnTheSheetOfItsChart) {
    vbf::Printer& printer = host.printer();
    const QString folder = scratchFolder("kalorin_figure_page_test");
    QDir().mkpath(folder);
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    std::string rtf = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\pard\\plain\\f0\\fs20 ";
    for (int i = 0; i < 36; ++i) rtf += "Radek " + std::to_string(i) + "\\par ";
    rtf += "\\plain\\f0\\fs18 \\tab Popisek grafu:\\par \\plain\\f0\\fs2 \\tab {\\pict\\pngblip\\picw40\\pich30"
           "\\picwgoal6000\\pichgoal3000 " + png.toHex().toStdString() + "}\\par \\plain\\f0\\fs2\\par "
           "\\plain\\f0\\fs16 \\tab Poznamka ke grafu.\\par \\plain\\f0\\fs20 Konec\\par }";
    const std::string pdf = (folder + "/graf.pdf").toStdString();
    printer.outputFile = pdf;
    printer.printRtfFlow(rtf, {1134, 1134, 9000, 9000});
    ASSERT_TRUE(printer.endDoc());
    printer.outputFile.clear();
    const auto run = [](const QStringList& args) {
        QProcess p;
        p.start(args.front(), args.mid(1));
        p.waitForFinished(20000);
        return p.readAllStandardOutput().toStdString();
    };
    // pdfimages -list: two heading lines, then one line per image with its page first.
    const std::string images = run({"pdfimages", "-list", QString::fromStdString(pdf)});
    const auto lines = QString::fromStdString(images).split('\n', Qt::SkipEmptyParts);
    ASSERT_GE(lines.size(), 3) << images;
    const QString page = lines[2].split(' ', Qt::SkipEmptyParts).front();
    const std::string sheet = run({"pdftotext", "-f", page, "-l", page, QString::fromStdString(pdf), "-"});
    EXPECT_NE(sheet.find("Popisek grafu:"), std::string::npos) << "page " << page.toStdString() << ":\n" << sheet;
    EXPECT_NE(sheet.find("Poznamka ke grafu."), std::string::npos) << sheet;
    EXPECT_EQ(page, "2") << "the caption would have fitted on the first sheet, its chart not";
    QDir(folder).removeRecursively();
}

TEST_F(QtHostTest, ScreenMetricsAgreeWithTheDpi) {
    const vbf::ScreenInfo s = host.screen();
    ASSERT_GT(s.dpi, 0);
    EXPECT_NEAR(s.twipsPerPixelX * s.dpi, 1440.0, 1.0);
    EXPECT_GT(s.width, 0);
    EXPECT_FALSE(s.fonts.empty());
}

TEST(QtDialogFilters, ClassicFiltersBecomeQtNameFilters) {
    EXPECT_EQ(qtNameFilters("Úlohy|*.kal|Vše|*.a;*.b"), (QStringList{"Úlohy (*.kal)", "Vše (*.a *.b)"}));
    // descriptions that name their patterns already are not given them twice
    EXPECT_EQ(qtNameFilters("úloha (*.kux)|*.kux|všechny soubory (*.*)|*.*|archiv (zip)|*.zip"),
              (QStringList{"úloha (*.kux)", "všechny soubory (*.*)", "archiv (zip) (*.zip)"}));
}

}  // namespace
}  // namespace platform::qt
