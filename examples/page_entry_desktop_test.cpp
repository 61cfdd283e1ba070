// RodinnyDum entered once through the pages on the Qt desktop, under a real X display: the same entry
// table and script as the headless entry, the forms rendered by the Qt renderer. Every page that shows
// leaves a picture in the build tree (PAGE_PICTURES_DIR), which must be as large as the page is designed
// and show something (colours, text); there are no pixel goldens, since fonts differ between machines.
// The entered files then equal the builder's as in the headless entry. The pages show on a private
// desktop with a window manager (main/desktop_test/desktop_session.h) that the binary starts for itself.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QImage>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "examples/page_entry_desktop_host.h"
#include "examples/page_entry_driver.h"
#include "examples/page_entry_expectations.h"
#include "main/desktop_test/desktop_session.h"
#include "main/desktop_test/desktop_support.h"
#include "platform/forms/runtime.h"
#include "platform/qt/qt_font.h"
#include "platform/qt/qt_translations.h"
#include "testsupport/temp_dir.h"

namespace examples::entry {
namespace {

namespace fs = std::filesystem;

struct DesktopEntry {
  EnteredExample entered;
  std::vector<PagePicture> pictures;
  std::size_t messages = 0;  // message boxes the script answered
};

// The entry run once for the binary.
const DesktopEntry& Entered() {
  static const DesktopEntry run = [] {
    static testsupport::TempDir folder;  // removed when the binary ends
    static auto* host =
        new DesktopEntryHost([](const std::string& m) { ADD_FAILURE() << m; }, fs::path(PAGE_PICTURES_DIR));
    static auto* rt = new vbf::Runtime(*host);
    host->attach(*rt);
    DesktopEntry result;
    result.entered = EnterExample(*host, *rt, folder.path() / "RodinnyDum", RodinnyDumEntry());
    host->verifyDone();
    result.pictures = host->pictures();
    result.messages = host->messages().size();
    return result;
  }();
  return run;
}

// Every page that showed, and every message box (the bad input's among them), left a picture at its size.
TEST(PageEntryDesktop, EveryPageAndMessageShownLeavesAPictureAtItsSize) {
  const DesktopEntry& run = Entered();
  ASSERT_EQ(run.entered.error, "");
  std::set<std::string> pages;
  std::size_t boxes = 0;
  for (const PagePicture& p : run.pictures) {
    SCOPED_TRACE(p.file.string());
    pages.insert(p.page);
    if (p.page == kMessageBoxPicture) ++boxes;
    ASSERT_FALSE(p.designed.isEmpty()) << "the page had no window";
    ASSERT_EQ(p.saved, p.designed) << "the picture is not at the page's size";
    QImage image;
    ASSERT_TRUE(image.load(QString::fromStdString(p.file.string()))) << "not a readable PNG";
    EXPECT_EQ(image.size(), p.designed);
    const desktop_run::PictureContent content = desktop_run::Examine(image);
    EXPECT_GE(content.colours, 16) << "too few colours: a blank page";
    EXPECT_LT(content.commonest_share, 0.95) << "one colour covers almost the whole page";
    EXPECT_GT(content.dark_share, 0.002) << "no dark pixels: no text";
  }
  // The task page, the three type pages, the zone page, the pages of its zone and its source dialogs.
  for (const char* page : {"frmFilebox1", "frmFilebox31", "frmFilebox22", "frmFilebox23", "frmFilebox2",
                           "frmFilebox4", "frmFilebox3", "frmFilebox5", "frmFilebox30", "frmFilebox33",
                           "frmZdrojVytap", "frmZdrojTV"})
    EXPECT_TRUE(pages.contains(page)) << page << " never showed";
  EXPECT_EQ(boxes, run.messages) << "a message box the script answered did not show on the desktop";
  EXPECT_GE(boxes, 2u);  // at least the bad input's two
}

TEST(PageEntryDesktop, RodinnyDumEnteredOnTheDesktopHasTheBuildersFields) {
  ExpectBuildersFields(Entered().entered, RodinnyDumEntry());
}

}  // namespace
}  // namespace examples::entry

int main(int argc, char** argv) {
  // Ended after the application, when main returns.
  const desktop_run::DesktopSession session("1920x1200x24");
  if (!session.ready()) {
    std::fprintf(stderr, "no desktop for the entry: %s\n", session.error().c_str());
    return desktop_run::DesktopRequired() ? 1 : 0;  // skipped outside CI
  }
  setenv("DISPLAY", session.display().c_str(), 1);
  unsetenv("WAYLAND_DISPLAY");
  setenv("QT_QPA_PLATFORM", "xcb", 1);
  QApplication app(argc, argv);
  (void)platform::qt::installCzechTranslations(app);
  platform::qt::registerBundledFonts();
  QApplication::setFont(platform::qt::controlFont(vbf::FontSpec{}));
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
