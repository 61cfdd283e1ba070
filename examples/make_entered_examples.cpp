// make_entered_examples: writes the family-house examples into <folder>/<task>/ by entering their data
// through the pages of the headless program, as a user types it (the entry tables of
// page_entry_houses.cpp): every value a page derives on entry (the photovoltaic production, the
// factors, the sums and the defaults) is what the program itself writes. The files in examples/ are its
// output; examples_page_entry_test keeps them equal to a fresh entry.
#include <filesystem>
#include <iostream>
#include <string>

#include "examples/page_entry_driver.h"
#include "examples/page_entry_tasks.h"
#include "testsupport/temp_dir.h"

namespace fs = std::filesystem;
namespace entry = examples::entry;

namespace {

// The example entered in a scratch folder and its task files copied over the old ones in `folder`.
bool WriteEntered(const entry::ExampleEntry& example, const fs::path& folder) {
  bool failed = false;
  vbf::ScriptedHost host([&failed](const std::string& message) {
    std::cerr << message << '\n';
    failed = true;
  });
  vbf::Runtime rt(host);
  testsupport::TempDir scratch;
  const entry::EnteredExample entered = entry::EnterExample(host, rt, scratch.path(), example);
  host.verifyDone();
  if (!entered.error.empty()) std::cerr << example.task << ": " << entered.error << '\n';
  if (failed || !entered.error.empty()) return false;
  const fs::path to = folder / std::string(example.task);
  fs::create_directories(to);
  for (const fs::path& old : entry::TaskFiles(to, example.task)) fs::remove(old);
  for (const fs::path& file : entry::TaskFiles(fs::path(entered.entered_base).parent_path(), example.task))
    fs::copy_file(file, to / file.filename());
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "použití: make_entered_examples <složka>\n";
    return 2;
  }
  try {
    for (const entry::ExampleEntry* example : entry::EnteredExamples())
      if (!WriteEntered(*example, argv[1])) {
        std::cerr << "Vzorovou úlohu " << example->task << " nelze zadat přes formuláře.\n";
        return 1;
      }
  } catch (const std::exception& e) {
    std::cerr << "Vzorové úlohy nelze zapsat: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
