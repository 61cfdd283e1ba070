/*
 * Exercises the process functions with real programs: small shell scripts written into a fresh
 * folder for each test, and a few system commands. The main script records the arguments it
 * received in a file, so a test compares what arrived with what was passed. Where the call under
 * test does not wait, the test polls for that file instead. Environment variables steer both the
 * scripts and the temporary folder, so tests that change them put them back or clear them.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "platform/process/process.h"

namespace platform::process {
namespace {

namespace fs = std::filesystem;

// Owns the folder in which a test keeps its scripts and results; the destructor removes it with
// everything in it.
class ProcessTest : public ::testing::Test {
 protected:
  ProcessTest() {
    // mkdtemp overwrites the six X in place, so it needs a writable string of our own.
    std::string pattern = (fs::temp_directory_path() / "processtestXXXXXX").string();
    folder_ = ::mkdtemp(pattern.data());
    // Writes its arguments after the first, one per line, to the file named by the first; with
    // WAIT_FOR set, first waits until that file exists.
    recorder_ = folder_ / "record args";
    // The text goes to a ".part" file that is then renamed, so a reader that sees the final name
    // finds the whole content.
    std::ofstream(recorder_) << "#!/bin/sh\n"
                                "out=$1; shift\n"
                                "if [ -n \"$WAIT_FOR\" ]; then while [ ! -e \"$WAIT_FOR\" ]; do sleep 0.02; done; fi\n"
                                "printf '%s\\n' \"$@\" > \"$out.part\"\n"
                                "mv \"$out.part\" \"$out\"\n";
    fs::permissions(recorder_, fs::perms::owner_all);
  }
  ~ProcessTest() override {
    ::unsetenv("WAIT_FOR");
    fs::remove_all(folder_);
  }

  static std::optional<std::string> read_when_there(const fs::path& path) {
    // Up to 500 turns of 20 ms: about 10 seconds before the file is given up as missing.
    for (int i = 0; i < 500 && !fs::exists(path); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    if (!fs::exists(path)) return std::nullopt;
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }

  fs::path folder_;
  fs::path recorder_;
};

TEST_F(ProcessTest, RunAndWaitPassesArgumentsUnchangedAndWaits) {
  const fs::path out = folder_ / "out.txt";
  // Backslashes, quotes, a semicolon, $HOME and * would all be altered by a shell; the recorded
  // lines show that none took part.
  ASSERT_TRUE(run_and_wait({recorder_.string(), out.string(), "C:\\Ulohy\\Dum.", "09", "g",
                            "with space", "\"quoted\"", "; rm -rf x", "$HOME", "*"}));
  ASSERT_TRUE(fs::exists(out));  // already there: the call waited
  EXPECT_EQ(*read_when_there(out), "C:\\Ulohy\\Dum.\n09\ng\nwith space\n\"quoted\"\n; rm -rf x\n$HOME\n*\n");
}

TEST_F(ProcessTest, MissingOrUnrunnableProgramIsReported) {
  const fs::path not_executable = folder_ / "plain.txt";
  std::ofstream(not_executable) << "text";
  // In turn: a path that does not exist, a bare name not on PATH, a file without execute
  // permission, a folder, an empty name and no arguments at all.
  for (const Arguments& args : std::vector<Arguments>{{(folder_ / "missing").string()},
                                                      {"kalorin-no-such-program"},
                                                      {not_executable.string()},
                                                      {folder_.string()},
                                                      {""},
                                                      {}}) {
    EXPECT_FALSE(run_and_wait(args)) << (args.empty() ? "" : args[0]);
    EXPECT_FALSE(start(args)) << (args.empty() ? "" : args[0]);
  }
  EXPECT_TRUE(run_and_wait({"true"}));  // a bare name is found on PATH
}

// The repainting wait tells an end by itself (with its code) from a crash or a kill (with the signal).
TEST_F(ProcessTest, TheRepaintingWaitTellsHowTheProgramEnded) {
  struct Case {
    const char* script;
    std::optional<int> exit_code;
    int signal;
  };
  for (const Case& c : {Case{"exit 0", 0, 0}, Case{"exit 1", 1, 0}, Case{"exit 3", 3, 0},
                        Case{"kill -9 $$", std::nullopt, SIGKILL}, Case{"kill -SEGV $$", std::nullopt, SIGSEGV}}) {
    int turns = 0;
    // The sleep of 0.05 s outlasts the first look at the program, so the callback has a turn even
    // for a script that ends at once. $$ is the shell's own process id: the script kills itself.
    const auto end = run_and_wait({"/bin/sh", "-c", std::string("sleep 0.05; ") + c.script}, [&turns] { ++turns; });
    ASSERT_TRUE(end) << c.script;
    EXPECT_EQ(end->exit_code, c.exit_code) << c.script;
    EXPECT_EQ(end->signal, c.signal) << c.script;
    EXPECT_TRUE(end->known()) << c.script;
    EXPECT_GT(turns, 0) << c.script;
  }
  EXPECT_FALSE(run_and_wait({(folder_ / "missing").string()}, [] {}));
}

TEST_F(ProcessTest, StartReturnsAtOnceAndLeavesNoZombie) {
  const fs::path go = folder_ / "go";
  const fs::path out = folder_ / "started.txt";
  ::setenv("WAIT_FOR", go.c_str(), 1);
  ASSERT_TRUE(start({recorder_.string(), out.string(), "a b"}));
  EXPECT_FALSE(fs::exists(out));  // the program is still waiting for "go": start did not wait
  std::ofstream(go) << "";
  EXPECT_EQ(read_when_there(out), "a b\n");
  // Cleared so that the ECHILD checked below can only come from this waitpid.
  errno = 0;
  // start has already reaped its intermediate child, and the program itself is no child of this
  // process, so there is nothing to wait for.
  EXPECT_EQ(::waitpid(-1, nullptr, WNOHANG), -1);  // no child of ours left to reap
  EXPECT_EQ(errno, ECHILD);
}

TEST_F(ProcessTest, OpenDocumentHandsTheTargetToTheOpener) {
  const fs::path opener = folder_ / "opener";
  // This opener passes "$@" on to the recorder behind a fixed output name, so the file holds just
  // what open_document handed over.
  std::ofstream(opener) << "#!/bin/sh\nexec \"" << recorder_.string() << "\" \"" << (folder_ / "opened").string()
                        << "\" \"$@\"\n";
  fs::permissions(opener, fs::perms::owner_all);
  struct Case {
    std::string target, passed;
  };
  for (const Case& c : {Case{"http://127.0.0.1/versions/Kalorin2023OXA_upgrade.html",
                             "http://127.0.0.1/versions/Kalorin2023OXA_upgrade.html"},
                        Case{"/tmp/Dum PENB.pdf", "/tmp/Dum PENB.pdf"},
                        Case{"--help", "./--help"}}) {
    // Without this the next read would find the previous case's file and return before the opener
    // had run.
    fs::remove(folder_ / "opened");
    ASSERT_TRUE(open_document(c.target, opener.string()));
    EXPECT_EQ(read_when_there(folder_ / "opened"), c.passed + "\n");
  }
  EXPECT_FALSE(open_document("x.pdf", (folder_ / "no opener").string()));
  EXPECT_FALSE(open_document("", opener.string()));
}

TEST_F(ProcessTest, TempFolderFollowsTmpdir) {
  const char* old = std::getenv("TMPDIR");
  // Copied because the setenv below may invalidate the pointer getenv returned.
  const std::optional<std::string> saved = old ? std::optional<std::string>(old) : std::nullopt;
  ::setenv("TMPDIR", folder_.c_str(), 1);
  EXPECT_EQ(temp_folder(), folder_);
  ::setenv("TMPDIR", (folder_ / "missing").c_str(), 1);
  EXPECT_EQ(temp_folder(), fs::path("/tmp"));
  ::unsetenv("TMPDIR");
  EXPECT_EQ(temp_folder(), fs::path("/tmp"));
  // When TMPDIR was not set before, the unsetenv above has already restored that state.
  if (saved) ::setenv("TMPDIR", saved->c_str(), 1);
}

}  // namespace
}  // namespace platform::process
