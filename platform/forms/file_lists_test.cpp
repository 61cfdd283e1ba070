// The drive, folder and file lists over a folder tree made for the test: a folder dialog wired as
// the system wires one (drive -> folder -> files), an unreadable drive reverting the choice,
// patterns, hidden entries and the parent entries of the folder list.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "platform/forms/error.h"
#include "platform/forms/file_lists.h"
#include "platform/forms/form.h"
#include "platform/forms/ui.h"
#include "testsupport/headless_host.h"

namespace vbf {
namespace {

namespace fs = std::filesystem;

struct frmAdresar : Form {
    explicit frmAdresar(Runtime& rt) : Form(rt, "frmAdresar") {
        drvDisk.Change += [this] {
            try {
                dirAdresar.setPath(drvDisk.drive());
            } catch (const Error&) {
                drvDisk.setDrive(dirAdresar.path());
            }
        };
        dirAdresar.Change += [this] { filSoubory.setPath(dirAdresar.path()); };
    }
    DriveList drvDisk{*this, "drvDisk"};
    DirList dirAdresar{*this, "dirAdresar"};
    FileList filSoubory{*this, "filSoubory"};
};

class FileListsTest : public testsupport::HeadlessTest {
protected:
    void SetUp() override {
        root = fs::temp_directory_path() / ("vbf_lists_" + std::to_string(::getpid()));
        fs::remove_all(root);
        for (const char* d : {"disk1/Ulohy/B", "disk1/Ulohy/a", "disk1/.skryta", "disk2"}) fs::create_directories(root / d);
        for (const char* file : {"disk1/Ulohy/Dum.KAL", "disk1/Ulohy/byt.kal", "disk1/Ulohy/popis.txt",
                                 "disk1/Ulohy/.zamek", "disk1/Ulohy/README"})
            std::ofstream(root / file) << "x";
        f.drvDisk.setDrives({(root / "disk1").string(), (root / "disk2").string(), (root / "chybi").string()});
        f.show();
    }
    void TearDown() override {
        fs::remove_all(root);
        HeadlessTest::TearDown();
    }
    fs::path root;
    frmAdresar f{rt};
};

TEST_F(FileListsTest, FolderDialogFollowsDriveAndFolderChoices) {
    EXPECT_EQ(f.drvDisk.listIndex(), 0);  // the first drive at first: choosing it changes nothing
    ui::choose(f.drvDisk, 1);
    ui::choose(f.drvDisk, 0);
    EXPECT_EQ(f.dirAdresar.path(), (root / "disk1").string());
    ASSERT_EQ(f.dirAdresar.listCount(), 1);  // the hidden folder is not listed
    ui::openFolder(f.dirAdresar, 0);
    EXPECT_EQ(f.filSoubory.path(), (root / "disk1/Ulohy").string());
    ASSERT_EQ(f.dirAdresar.listCount(), 2);
    EXPECT_EQ(f.dirAdresar.list(0), (root / "disk1/Ulohy/a").string());  // sorted without case
    EXPECT_EQ(f.dirAdresar.list(-1), (root / "disk1/Ulohy").string());
    EXPECT_EQ(f.dirAdresar.list(-2), (root / "disk1").string());
    EXPECT_EQ(f.filSoubory.listCount(), 4);  // "*.*": all but the hidden file
    f.filSoubory.setPattern("*.kal");
    ASSERT_EQ(f.filSoubory.listCount(), 2);
    EXPECT_EQ(f.filSoubory.list(0), "byt.kal");
    EXPECT_EQ(f.filSoubory.list(1), "Dum.KAL");
    f.filSoubory.setPattern("*.txt;README");
    EXPECT_EQ(f.filSoubory.listCount(), 2);
    ui::choose(f.filSoubory, 1);
    EXPECT_EQ(f.filSoubory.fileName(), "README");
    EXPECT_THROW(f.dirAdresar.setPath((root / "nic").string()), Error);
    EXPECT_EQ(f.dirAdresar.path(), (root / "disk1/Ulohy").string());
}

TEST_F(FileListsTest, AnUnreadableDriveRevertsTheChoice) {
    ui::choose(f.drvDisk, 1);
    int changes = 0;
    f.drvDisk.Change += [&] { ++changes; };
    try {
        ui::choose(f.drvDisk, 2);
        ADD_FAILURE() << "the missing drive was chosen";
    } catch (const Error& e) {
        EXPECT_EQ(e.number(), fileErr::DeviceUnavailable);
    }
    EXPECT_EQ(f.drvDisk.drive(), (root / "disk2").string());
    EXPECT_EQ(f.drvDisk.listIndex(), 1);
    EXPECT_EQ(changes, 0);
    f.drvDisk.setDrive((root / "disk1/Ulohy").string());  // a path selects the drive holding it
    EXPECT_EQ(f.drvDisk.drive(), (root / "disk1").string());
}

TEST(FileNameMatches, PatternsIgnoreCaseAndStarDotStarTakesEverything) {
    EXPECT_TRUE(fileNameMatches("*.*", "README"));
    EXPECT_TRUE(fileNameMatches("*.kal", "DUM.KAL"));
    EXPECT_TRUE(fileNameMatches("d?m.*", "dum.kal"));
    EXPECT_FALSE(fileNameMatches("*.kal", "dum.kal.bak"));
    EXPECT_TRUE(DriveList::systemDrives().front() == "/");
}

}  // namespace
}  // namespace vbf
