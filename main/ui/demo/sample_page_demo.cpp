// sample_page_demo.cpp: the page framework's sample page on the desktop, over a task folder of four
// forms in a temporary folder. `--screenshot DIR` saves the page and the page dialogs as PNG into DIR
// and ends (works with QT_QPA_PLATFORM=offscreen). `--width-check` saves the page's width, shows the
// page again and prints both widths, so a width can be carried from one resolution to another.
#include <QApplication>
#include <QCoreApplication>
#include <QPixmap>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "common/records/sample_page_record.h"
#include "main/ui/frm_block.h"
#include "main/ui/frm_cislo_radky.h"
#include "main/ui/frm_go_to.h"
#include "main/ui/frm_move_to.h"
#include "main/ui/frm_vloz_blok.h"
#include "main/ui/frm_vyber_help.h"
#include "main/ui/sample_page.h"
#include "platform/forms/runtime.h"
#include "platform/qt/application.h"

namespace {

namespace fs = std::filesystem;

// Writes one record per form, back to back. Truncating makes a second run start again from the
// same four records, and binary mode keeps the record bytes from being translated as line ends on
// Windows.
void writeSampleFile(const fs::path& file) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  const std::pair<const char*, float> forms[] = {{"Obvodová stěna", 0.25f}, {"Střecha", 0.16f},
                                                 {"Podlaha na terénu", 0.3f}, {"Stropní deska", 0.5f}};
  for (const auto& [name, value] : forms) {
    common::records::SamplePageRecord r;
    r.set_text("Name", name);
    r.set_f32("Value", value);
    r.set_i16("Count", 2);
    out.write(r.bytes().data(), static_cast<std::streamsize>(r.bytes().size()));
  }
}

// Looks the window up by its Qt object name, so a form has to carry its name there and be visible.
// A name that matches no visible window leaves no PNG and gives no message.
void grab(const std::string& name, const fs::path& dir) {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible() && w->objectName() == QString::fromStdString(name))
      w->grab().save(QString::fromStdString((dir / (name + ".png")).string()));
}

}  // namespace

int main(int argc, char** argv) {
  std::string screenshots;
  bool width_check = false;
  for (int i = 1; i < argc; ++i) {
    if (std::string(argv[i]) == "--screenshot" && i + 1 < argc) screenshots = argv[i + 1];
    if (std::string(argv[i]) == "--width-check") width_check = true;
  }
  // The folder has a fixed name, so the settings in it outlive the process: the width check of one
  // run starts from the width an earlier run stored.
  const fs::path folder = fs::temp_directory_path() / "kalorin_sample_page";
  fs::create_directories(folder / "data");
  const fs::path file = folder / "Dum.DT0";
  // Everything from here to the dialogs is declared outside the start-up callback, because the
  // callback and its timers capture it by reference and run while run_application is active.
  shell::ShellState state(shell::SettingsStore(folder / "settings"), folder.string());
  state.dirs.DataDirectory = (folder / "data").string();
  state.DecimalPointIsDot = false;
  pages::PageGlobals globals;
  pages::PageServices services{state, globals, {}};
  std::unique_ptr<pages::frmSamplePage> page;
  std::vector<std::unique_ptr<vbf::Form>> dialogs;
  return platform::qt::run_application(argc, argv, [&](vbf::Runtime& rt, platform::qt::ProgramObjects&) {
    if (!width_check) writeSampleFile(file);
    // The forms go before the runtime that the application owns.
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, [&] {
      dialogs.clear();
      page.reset();
    });
    page = std::make_unique<pages::frmSamplePage>(rt, services, file);
    page->show();
    if (width_check) {
      QTimer::singleShot(300, [&] {
        // An empty text means that no width has been stored yet. Only then is one set here;
        // otherwise the page keeps the width it came up with.
        const std::string before = state.store.get(shell::kAppKey, shell::kSettingsSection, "FB90Width", "");
        if (before.empty()) page->setWidth(10459);  // a width that is no whole number of pixels
        // The key is read after unload, so a width stored during unloading is already in it.
        page->unload();
        const std::string saved = state.store.get(shell::kAppKey, shell::kSettingsSection, "FB90Width", "");
        page = std::make_unique<pages::frmSamplePage>(rt, services, file);
        page->show();
        // `before` and `saved` are locals of the first timer's callback, which has ended when this
        // one runs, so they are captured by value.
        QTimer::singleShot(300, [&, before, saved] {
          page->unload();
          std::printf("FB90Width stored %s, saved %s, saved again %s\n", before.c_str(), saved.c_str(),
                      state.store.get(shell::kAppKey, shell::kSettingsSection, "FB90Width", "").c_str());
          QApplication::quit();
        });
      });
      // The width check takes precedence: with both switches given, no dialog is made and no
      // picture saved.
      return;
    }
    if (screenshots.empty()) return;
    page->SetBlock(2, 3);
    page->ShowFormPosition();
    dialogs.push_back(std::make_unique<pages::frmGoTo>(rt, globals.GoToNumber));
    dialogs.push_back(std::make_unique<pages::frmBlock>(rt, ','));
    dialogs.push_back(std::make_unique<pages::frmVlozBlok>(rt));
    dialogs.push_back(std::make_unique<pages::frmMoveTo>(rt));
    dialogs.push_back(std::make_unique<pages::frmVyberHelp>(rt, globals.HelpChoice));
    dialogs.push_back(std::make_unique<pages::frmCisloRadky>(rt));
    dialogs.push_back(std::make_unique<pages::frmCisloRadky2>(rt));
    // Index 4 is the fifth dialog pushed above. Another dialog put in front of it would shift the
    // index, and the cast to a reference would then throw std::bad_cast.
    auto& topics = dynamic_cast<pages::frmVyberHelp&>(*dialogs[4]);
    for (const char* t : {"Název formuláře", "Hodnota", "Počet kusů"}) topics.lstHelp.addItem(t);
    for (auto& d : dialogs) d->show();
    // The delay gives the event loop time to show and paint the windows before they are grabbed.
    QTimer::singleShot(400, [&] {
      const fs::path dir(screenshots);
      fs::create_directories(dir);
      grab("frmSamplePage", dir);
      for (auto& d : dialogs) grab(d->name(), dir);
      QApplication::quit();
    });
  });
}
