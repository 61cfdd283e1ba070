/*
 * Exercises the settings store and the atomic file replacement on real files, in a temporary
 * folder made for each test and removed after it. Most tests save through SettingsStore and then
 * check both what it reads back and the exact bytes, names or permissions on disk. The last two
 * fork child processes that write to the same file, one to kill a writer in the middle of its
 * work, the other to let several writers compete for the lock. Tests that change the umask or the
 * environment put the old state back, since both belong to the whole process.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "platform/settings/atomic_file.h"
#include "platform/settings/settings_store.h"

namespace platform::settings {
namespace {

namespace fs = std::filesystem;

// The test framework builds a new fixture for each test, so tests share no files and can run in
// any order.
class SettingsStoreTest : public ::testing::Test {
 protected:
  SettingsStoreTest() {
    std::string pattern = (fs::temp_directory_path() / "settingstestXXXXXX").string();
    // mkdtemp writes the chosen name over the X characters, so it needs the string's own writable
    // buffer.
    folder_ = ::mkdtemp(pattern.data());
  }
  ~SettingsStoreTest() override { fs::remove_all(folder_); }

  void write_file(const fs::path& path, const std::string& bytes) {
    // The stream is a temporary and closes at the end of the statement, so the bytes are in the
    // file before the caller goes on.
    std::ofstream(path, std::ios::binary) << bytes;
  }
  std::string read_file(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
  }

  fs::path folder_;
};

// A replaced file keeps its mode (the in-use marks of a task's type files); a new one gets the user's
// usual mode (a saved protocol others may read), a new settings file the owner's alone.
TEST_F(SettingsStoreTest, AReplacedFileKeepsItsMode) {
  const fs::path existing = folder_ / "Dum.DT6", created = folder_ / "nove.ini";
  write_file(existing, "old");
  // This is mode 0644, while the umask set further down would give a new file 0640.
  const auto mode = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read;
  fs::permissions(existing, mode);
  ASSERT_TRUE(replace_file_atomically(existing, "new"));
  EXPECT_EQ(read_file(existing), "new");
  EXPECT_EQ(fs::status(existing).permissions(), mode);
  // A known umask makes the expected mode independent of the user's setting: 0666 without the bits
  // of 027 is 0640, so the group may read and others get nothing.
  const mode_t previous = ::umask(027);
  ASSERT_TRUE(replace_file_atomically(created, "x"));
  EXPECT_EQ(fs::status(created).permissions(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  const fs::path own = folder_ / "vlastni.ini";
  // kOwnerOnly gives 0600 under the same umask that left the group its read right just above.
  ASSERT_TRUE(replace_file_atomically(own, "x", NewFileMode::kOwnerOnly));
  EXPECT_EQ(fs::status(own).permissions(), fs::perms::owner_read | fs::perms::owner_write);
  ::umask(previous);
  SettingsStore store(folder_ / "store");
  ASSERT_TRUE(store.save("Kalorin2023OXA", "Settings", "FB2Width", "9120"));
  // The walk meets the lock file as well as the settings file, so both must be readable by the
  // owner alone.
  for (const auto& entry : fs::recursive_directory_iterator(folder_ / "store"))
    if (entry.is_regular_file()) EXPECT_EQ(entry.status().permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(SettingsStoreTest, SaveGetDefaultAndCaseInsensitiveNames) {
  // Neither folder level exists yet; the first save has to create both.
  SettingsStore store(folder_ / "new" / "folder");
  // Reading before the first save finds no file and must fall back to the default.
  EXPECT_EQ(store.get("Kalorin2023OXA", "Settings", "FB2Width", "7000"), "7000");
  ASSERT_TRUE(store.save("Kalorin2023OXA", "Settings", "FB2Width", "9120"));
  EXPECT_EQ(store.get("Kalorin2023OXA", "settings", "fb2width", "7000"), "9120");
  // Differs from the stored names only in case, so it must change the existing entry and not add a
  // second one.
  ASSERT_TRUE(store.save("Kalorin2023OXA", "SETTINGS", "FB2WIDTH", "9000"));
  EXPECT_EQ(store.get("Kalorin2023OXA", "Settings", "FB2Width"), "9000");
  EXPECT_EQ(store.get("Kalorin2023OXA", "Settings", "Missing"), "");
  EXPECT_EQ(store.get("Brandel Software", "Settings", "FB2Width", "x"), "x");  // another key's file
  EXPECT_TRUE(fs::exists(store.file_for("Kalorin2023OXA")));
  EXPECT_EQ(store.file_for("Kalorin2023OXA").filename(), "Kalorin2023OXA.ini");
  // The first spelling of a name stays; a stored empty value is not a missing one.
  ASSERT_TRUE(store.save("Kalorin2023OXA", "Settings", "Empty", ""));
  EXPECT_EQ(store.get("Kalorin2023OXA", "Settings", "Empty", "default"), "");
  // Comparing the whole file shows what get cannot: one section, one FB2Width line in its first
  // spelling, and the empty value written as a bare "Empty=".
  EXPECT_EQ(read_file(store.file_for("Kalorin2023OXA")), "[Settings]\nFB2Width=9000\nEmpty=\n");
  EXPECT_FALSE(store.save("Kalorin2023OXA", "Settings", "", "x"));
}

TEST_F(SettingsStoreTest, AnyTextSurvivesAsValueKeyAndSectionName) {
  SettingsStore store(folder_);
  // Each text contains something that could be misread in the file: line breaks, separators,
  // comment signs, outer blanks, control characters, or a backslash followed by "n" that must not
  // turn into a line break.
  const std::vector<std::string> texts = {
      "line\r\nbreak", "lf\nonly", "tab\there", "back\\slash", "\\n not an escape", "a=b", "[x]", "x]y",
      " padded ", ";comment", "#hash", "ctrl\x01\x7f", "Příliš žluťoučký kůň", "C:\\Ulohy\\Dum.kux", "="};
  // All texts go into one file, so every later save also parses and rewrites the awkward names
  // stored before it.
  for (const std::string& text : texts) {
    ASSERT_TRUE(store.save("App", "Section", "key", text)) << text;
    EXPECT_EQ(store.get("App", "Section", "key"), text);
    // The same text now serves as section and key, which have different special characters: "]"
    // for the one, "=" for the other.
    ASSERT_TRUE(store.save("App", text, text, "v")) << text;
    EXPECT_EQ(store.get("App", text, text), "v") << text;
  }
  // On disk the section line reads "[x\x5Dy]", while the key keeps its plain "]", which has no
  // meaning there.
  EXPECT_EQ(store.list_section("App", "x]y").front().key, "x]y");
}

TEST_F(SettingsStoreTest, DeleteKeySectionAndListInOrder) {
  SettingsStore store(folder_);
  for (int slot = 1; slot <= 3; ++slot) {
    const std::string section = "FavComp" + std::to_string(slot);
    ASSERT_TRUE(store.save("Brandel Software", section, "Name", "Stěna " + std::to_string(slot)));
    ASSERT_TRUE(store.save("Brandel Software", section, "U", "0,25"));
    ASSERT_TRUE(store.save("Brandel Software", section, "R", "3,9"));
  }
  // The key was first saved as "Name". The new value must land in that entry, leaving three
  // entries with Name in front.
  ASSERT_TRUE(store.save("Brandel Software", "FavComp2", "name", "Renamed"));
  const auto entries = store.list_section("Brandel Software", "favcomp2");
  ASSERT_EQ(entries.size(), 3U);
  EXPECT_EQ(entries[0].key, "Name");
  EXPECT_EQ(entries[0].value, "Renamed");
  EXPECT_EQ(entries[1].key, "U");
  EXPECT_EQ(entries[2].key, "R");

  ASSERT_TRUE(store.delete_key("Brandel Software", "FavComp2", "u"));
  EXPECT_EQ(store.get("Brandel Software", "FavComp2", "U", "-"), "-");
  // Removing the first section moves the ones after it forward; the check on FavComp3 below shows
  // they keep their contents.
  ASSERT_TRUE(store.delete_section("Brandel Software", "FAVCOMP1"));
  EXPECT_TRUE(store.list_section("Brandel Software", "FavComp1").empty());
  EXPECT_EQ(store.get("Brandel Software", "FavComp3", "R"), "3,9");
  // Deleting what is not there is no failure, and the file is not rewritten for it.
  const auto before = fs::last_write_time(store.file_for("Brandel Software"));
  // FavComp2 exists, but names must match in full length, so this finds nothing to delete.
  EXPECT_TRUE(store.delete_section("Brandel Software", "FavComp20"));
  EXPECT_TRUE(store.delete_key("Brandel Software", "FavComp3", "Missing"));
  // This application key has no file at all, which still counts as success.
  EXPECT_TRUE(store.delete_key("Nobody", "S", "K"));
  // An unchanged time shows that update returned before replacing the file.
  EXPECT_EQ(fs::last_write_time(store.file_for("Brandel Software")), before);
}

TEST_F(SettingsStoreTest, ApplicationKeyCannotLeaveTheFolder) {
  SettingsStore store(folder_ / "inner");
  // The slash is replaced, so the file is "inner/.._escape.ini".
  ASSERT_TRUE(store.save("../escape", "S", "K", "v"));
  ASSERT_TRUE(store.save("..", "S", "K", "w"));
  EXPECT_EQ(store.get("../escape", "S", "K"), "v");
  EXPECT_EQ(store.get("..", "S", "K"), "w");
  EXPECT_FALSE(fs::exists(folder_ / "escape.ini"));
  // The parent folder may hold nothing but "inner"; a file that got out under whatever name would
  // show up here.
  for (const auto& entry : fs::directory_iterator(folder_)) EXPECT_EQ(entry.path().filename(), "inner");
}

TEST_F(SettingsStoreTest, UserFolderFromEnvironment) {
  struct Saved {
    const char* name;
    std::optional<std::string> value;
  };
  std::vector<Saved> saved;
  // The values are copied into strings because later setenv calls may invalidate what getenv
  // returned.
  for (const char* name : {"KALORIN_CONFIG_DIR", "XDG_CONFIG_HOME", "HOME"}) {
    const char* v = std::getenv(name);
    saved.push_back({name, v ? std::optional<std::string>(v) : std::nullopt});
  }
  ::setenv("KALORIN_CONFIG_DIR", "/k", 1);
  ::setenv("XDG_CONFIG_HOME", "/x", 1);
  ::setenv("HOME", "/h", 1);
  // The variable's folder is taken as it stands, with no subfolder added.
  EXPECT_EQ(SettingsStore::user_folder(), fs::path("/k"));
  ::unsetenv("KALORIN_CONFIG_DIR");
  EXPECT_EQ(SettingsStore::user_folder(), fs::path("/x/kalorin2023"));
  ::setenv("XDG_CONFIG_HOME", "", 1);
  // XDG_CONFIG_HOME is now set but empty and must be treated as unset, which leads to HOME.
  EXPECT_EQ(SettingsStore::for_user().folder(), fs::path("/h/.config/kalorin2023"));
  // An unset variable is removed again and not set to "", so the tests after this one see the
  // environment as it was. The checks above are EXPECTs, so a failed one still reaches this loop.
  for (const Saved& s : saved) {
    if (s.value) {
      ::setenv(s.name, s.value->c_str(), 1);
    } else {
      ::unsetenv(s.name);
    }
  }
}

TEST_F(SettingsStoreTest, DamagedFileIsReadAsFarAsPossibleAndRewrittenOnSave) {
  SettingsStore store(folder_);
  // An array and not a plain string, because the NUL in its last line would end a string built
  // from a pointer. The length passed below leaves out only the closing NUL.
  static constexpr char binary_part[] =
      "garbage before any section\n"
      "[Settings]\r\n"
      "Good=1\r\n"
      "no equals sign\n"
      "=no key\n"
      "\x00\xff\xfe binary\n";
  write_file(store.file_for("App"),
             std::string(binary_part, sizeof binary_part - 1) +
                 "[Broken section\n"
                 "Lost=x\n"
                 "[Settings]\n"
                 "Also=2\n"
                 "[Window Position]\n"
                 "Cut=ab");  // the file ends in the middle of a line
  EXPECT_EQ(store.get("App", "Settings", "Good"), "1");
  // The second [Settings] line returns to the section begun above, so entries from both places are
  // found together.
  EXPECT_EQ(store.get("App", "Settings", "Also"), "2");
  // The damaged header ends the section before it, so this entry must not turn up in Settings.
  EXPECT_EQ(store.get("App", "Settings", "Lost", "none"), "none");
  EXPECT_EQ(store.get("App", "Window Position", "Cut"), "ab");
  ASSERT_TRUE(store.save("App", "Settings", "New", "3"));
  // The save writes only what parse kept: both Settings parts become one, "\r" is gone, and the
  // cut last line gets its newline.
  EXPECT_EQ(read_file(store.file_for("App")),
            "[Settings]\nGood=1\nAlso=2\nNew=3\n\n[Window Position]\nCut=ab\n");
}

TEST_F(SettingsStoreTest, UnwritableFolderReportsFailure) {
  // A plain file stands where the folder should be. Neither the folder nor the lock file can be
  // created, and this holds even for a user whom permissions do not stop.
  write_file(folder_ / "a file", "x");
  SettingsStore store(folder_ / "a file");
  EXPECT_FALSE(store.save("App", "S", "K", "v"));
  EXPECT_EQ(store.get("App", "S", "K", "d"), "d");
}

// A writer killed at a random moment never leaves a damaged or half-written file behind: every
// read finds all keys, each with a complete value of one of the writes.
TEST_F(SettingsStoreTest, CrashMidWriteKeepsEveryValueWhole) {
  SettingsStore store(folder_);
  // Twenty values of this size make a file of about 4 MB, so a write takes long enough for a kill
  // to land inside it.
  const std::string big_a(200000, 'a');
  const std::string big_b(200000, 'b');
  for (int k = 0; k < 20; ++k) ASSERT_TRUE(store.save("App", "S", "K" + std::to_string(k), big_a));
  for (int round = 0; round < 8; ++round) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // The child never leaves this loop, so it cannot reach the fixture's destructor and delete
      // the folder under its parent.
      for (int i = 0;; ++i) {
        // The first twenty saves write big_b, the next twenty big_a, and so on. Alternating
        // matters, because saving an equal value would skip the write.
        if (!store.save("App", "S", "K" + std::to_string(i % 20), (i / 20) % 2 ? big_a : big_b)) ::_exit(1);
      }
    }
    // The wait grows from 15 to 64 ms over the eight rounds, so the kills hit different points of
    // the work.
    std::this_thread::sleep_for(std::chrono::milliseconds(15 + 7 * round));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    // A child whose save failed would have exited with 1; ending by the signal shows it was still
    // writing.
    ASSERT_TRUE(WIFSIGNALED(status));
    const auto entries = store.list_section("App", "S");
    // A lost key would lower the count, and a file cut short would fail here or in the comparison
    // of values below.
    ASSERT_EQ(entries.size(), 20U) << "round " << round;
    for (const IniEntry& e : entries) ASSERT_TRUE(e.value == big_a || e.value == big_b) << e.key;
  }
  // Temporary files of killed writers are cleared by the next save.
  ASSERT_TRUE(store.save("App", "S", "Last", "1"));
  for (const auto& entry : fs::directory_iterator(folder_)) {
    // A leftover temporary file has an extension that starts with ".tmp" and would be reported by
    // its path.
    EXPECT_TRUE(entry.path().extension() == ".ini" || entry.path().extension() == ".lock") << entry.path();
  }
}

TEST_F(SettingsStoreTest, ConcurrentWritersLoseNothing) {
  SettingsStore store(folder_);
  std::vector<pid_t> children;
  for (int p = 0; p < 3; ++p) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child leaves through _exit on both paths, so it skips the fixture's destructor, which
    // would remove the folder while the others still write.
    if (child == 0) {
      for (int k = 0; k < 40; ++k) {
        if (!store.save("App", "Shared", "P" + std::to_string(p) + "K" + std::to_string(k), "v")) ::_exit(1);
      }
      ::_exit(0);
    }
    children.push_back(child);
  }
  for (pid_t child : children) {
    int status = 0;
    ::waitpid(child, &status, 0);
    // Checks that the child's saves all reported success, which the count below could not tell
    // apart from values lost later.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  // Three writers with 40 different keys each make 120. A writer that read the file before it held
  // the lock would overwrite keys of the others and lower the count.
  EXPECT_EQ(store.list_section("App", "Shared").size(), 120U);
}

}  // namespace
}  // namespace platform::settings
