// page_test_fixture.h: the headless fixture of the page framework's tests: a task folder with the
// sample page's file, a data folder for the scratch file, a program folder with or without the help
// database, and the shell state over settings in a temporary folder.
#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "common/records/sample_page_record.h"
#include "main/ui/sample_page.h"
#include "main/shell/shell_state.h"
#include "platform/forms/ui.h"
#include "testsupport/headless_host.h"
#include "testsupport/temp_dir.h"

namespace pages::testing {

using common::records::SamplePageRecord;
namespace fs = std::filesystem;

// What a test writes into and reads back from the page file: the name and the used flag of a form.
struct Form {
  std::string name;
  int16_t used = 0;
  float value = 0;
  bool operator==(const Form&) const = default;
};

class PageTest : public testsupport::HeadlessTest {
 protected:
  PageTest() {
    fs::create_directories(program);
    fs::create_directories(data);
    fs::create_directories(tasks);
    state.dirs.DataDirectory = data.string();
  }

  void InstallHelpDatabase(const std::string& name = "HELP32.MDB") {
    fs::copy_file(KALORIN_TEST_HELP_DB, program / name, fs::copy_options::overwrite_existing);
    services.helpDatabase = program / name;
  }

  static std::vector<char> Bytes(const Form& f) {
    SamplePageRecord r;
    r.set_text("Name", f.name);
    r.set_i16("Used", f.used);
    r.set_f32("Value", f.value);
    r.set_i32("Code", 77);
    return {r.bytes().begin(), r.bytes().end()};
  }
  void WriteForms(const std::vector<Form>& forms) {
    std::ofstream out(pageFile, std::ios::binary | std::ios::trunc);
    for (const Form& f : forms) {
      const auto b = Bytes(f);
      out.write(b.data(), static_cast<std::streamsize>(b.size()));
    }
  }
  // The page file field by field; a length that is no multiple of 32 fails the test.
  std::vector<Form> ReadForms() const {
    std::ifstream in(pageFile, std::ios::binary);
    std::vector<char> all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(all.size() % 32, 0u);
    std::vector<Form> forms;
    for (std::size_t at = 0; at + 32 <= all.size(); at += 32) {
      const auto r = SamplePageRecord::from_bytes(std::span<const char>(all).subspan(at, 32));
      if (!r.text("Name").empty()) EXPECT_EQ(r.i32("Code"), 77) << "record " << at / 32 + 1;  // carried as stored
      forms.push_back({r.text("Name"), r.i16("Used"), r.f32("Value")});
    }
    return forms;
  }
  static std::vector<Form> Named(std::initializer_list<const char*> names) {
    std::vector<Form> forms;
    for (const char* n : names) forms.push_back({n});
    return forms;
  }
  [[nodiscard]] bool ScratchLeft() const { return fs::exists(data / "~~TMP~~.tmp"); }

  // The page, loaded and shown on its first form (MDI-less: shown modeless).
  frmSamplePage& OpenPage() {
    page = std::make_unique<frmSamplePage>(rt, services, pageFile);
    page->show();
    host.idle();
    return *page;
  }

  testsupport::TempDir tmp;
  fs::path program = tmp.path() / "program";
  fs::path data = tmp.path() / "data";
  fs::path tasks = tmp.path() / "tasks";
  fs::path pageFile = tasks / "Dum.DT0";
  shell::ShellState state{shell::SettingsStore(tmp.path() / "settings"), program.string()};
  PageGlobals globals;
  PageServices services{state, globals, program / "HELP32.MDB"};
  std::unique_ptr<frmSamplePage> page;
};

}  // namespace pages::testing
