// screenshot_test.cpp: a shown form's window grabbed to PNG without a display: the picture has
// the window's size and shows something (not one flat colour).
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QThread>
#include <QTreeView>
#include <QPixmap>
#include <QSet>
#include <QWidget>
#include <filesystem>
#include <fstream>

#include "platform/draw/canvas.h"
#include "platform/forms/buttons.h"
#include "platform/forms/form.h"
#include "platform/forms/picture_box.h"
#include "platform/forms/static_controls.h"
#include "platform/forms/text_box.h"
#include "platform/qt/qt_dialogs.h"
#include "platform/qt/qt_host.h"
#include "platform/qt/qt_test_app.h"
#include "platform/qt/qt_translations.h"
#include "platform/qt/renderer.h"

namespace platform::qt {
namespace {

TEST(Screenshot, GrabbedFormIsNotBlankAndHasTheWindowsSize) {
    test::app();
    QtHost host;
    vbf::Runtime rt(host);
    FormRenderer renderer(rt, host);
    vbf::Form f(rt, "frmUkazka");
    f.setCaption("Ukázka");
    f.move(0, 0, 5400, 3600);
    vbf::Label lbl(f, "lblPopis");
    lbl.move(120, 120, 3000, 255);
    lbl.setCaption("Měrná potřeba tepla na vytápění");
    vbf::TextBox txt(f, "txtHodnota");
    txt.move(120, 480, 2000, 315);
    txt.setText("42,5");
    vbf::CommandButton cmd(f, "cmdOK");
    cmd.move(120, 2400, 1200, 375);
    cmd.setCaption("OK");
    vbf::PictureBox pic(f, "picGraf");
    pic.move(2400, 480, 2400, 1500);
    f.show();
    pic.canvas().setBackColor(platform::draw::rgb(255, 255, 255));
    pic.canvas().fillBox(0, 0, 1200, 750, platform::draw::rgb(200, 0, 0));
    pic.refresh();

    QWidget* window = renderer.windowOf(f);
    ASSERT_NE(window, nullptr);
    const QImage shot = window->grab().toImage();
    EXPECT_EQ(shot.size(), window->size());
    const auto dir = std::filesystem::temp_directory_path() / "platform_qt_test";
    std::filesystem::create_directories(dir);
    const QString path = QString::fromStdString((dir / "frmUkazka.png").string());
    ASSERT_TRUE(shot.save(path, "PNG"));
    const QImage back(path);
    ASSERT_EQ(back.size(), window->size());
    QSet<QRgb> colours;
    for (int y = 0; y < back.height(); y += 2)
        for (int x = 0; x < back.width(); x += 2) colours.insert(back.pixel(x, y));
    EXPECT_GT(colours.size(), 8);
    // The picture box's red quarter is on the screen.
    const PixelScale& s = renderer.scale();
    const QPoint inPicture = renderer.widgetOf(pic)->mapTo(window, QPoint(s.px(300), s.px(200)));
    EXPECT_EQ(QColor(back.pixel(inPicture)), QColor(200, 0, 0));
}

// Qt's own dialog texts in Czech, the task filter once, the start in the given folder. The picture
// is left in the temporary folder for a look.
TEST(Screenshot, FileDialogSpeaksCzech) {
    ASSERT_TRUE(installCzechTranslations(test::app())) << "qt6-translations-l10n missing: run scripts/setup.sh";
    const auto dir = std::filesystem::temp_directory_path() / "platform_qt_test" / "ulohy";
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "RodinnyDum.kux") << "x";
    QFileDialog dialog;
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    vbf::FileDialogSpec spec;
    spec.kind = vbf::FileDialogKind::Open;
    spec.title = "Otevřít úlohu";
    spec.filter = "úloha (*.kux)|*.kux|všechny soubory (*.*)|*.*";
    spec.initDir = dir.string();
    setUpFileDialog(dialog, spec);
    dialog.resize(640, 420);
    dialog.show();
    // The folder is listed by a background thread: wait (at most a few seconds) for the task to appear.
    const auto* list = dialog.findChild<QTreeView*>("treeView");
    for (int i = 0; i < 300 && list && list->model()->rowCount(list->rootIndex()) == 0; ++i) {
        QCoreApplication::processEvents();
        QThread::msleep(10);
    }

    EXPECT_EQ(QDir(dialog.directory()).absolutePath().toStdString(), dir.string());
    EXPECT_EQ(dialog.nameFilters(), (QStringList{"úloha (*.kux)", "všechny soubory (*.*)"}));
    QStringList labels;
    for (const QLabel* label : dialog.findChildren<QLabel*>()) labels << label->text();
    EXPECT_TRUE(labels.contains("Hledat v:")) << labels.join('|').toStdString();
    // The type column names a folder in Czech too (a text Qt's Czech file lacks).
    std::filesystem::create_directories(dir / "podklady");
    QFileIconProvider icons;
    EXPECT_EQ(icons.type(QFileInfo(QString::fromStdString((dir / "podklady").string()))).toStdString(), "Složka");
    const QImage shot = dialog.grab().toImage();
    ASSERT_TRUE(shot.save(QString::fromStdString((dir.parent_path() / "file_dialog_cs.png").string()), "PNG"));
}

// A start folder given as the full path of a file (the catalogue path of the import offer) starts
// in that file's folder; a path in no existing folder leaves the dialog where Qt puts it.
TEST(Screenshot, FileDialogStartsInTheFolderOfAGivenFile) {
    const auto dir = std::filesystem::temp_directory_path() / "platform_qt_test" / "katalog";
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "vivur32.mdb") << "x";
    const struct {
        std::filesystem::path initDir;
        std::filesystem::path expected;
    } cases[] = {{dir / "vivur32.mdb", dir}, {dir, dir}, {dir / "chybi.mdb", dir}};
    for (const auto& c : cases) {
        QFileDialog dialog;
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        vbf::FileDialogSpec spec;
        spec.kind = vbf::FileDialogKind::Open;
        spec.filter = "katalog materiálů|vivur32.mdb";
        spec.initDir = c.initDir.string();
        setUpFileDialog(dialog, spec);
        EXPECT_EQ(QDir(dialog.directory()).absolutePath().toStdString(), c.expected.string()) << c.initDir;
    }
}

}  // namespace
}  // namespace platform::qt
