// The evaluation module on the examples computed by the calculation module with their reference
// buildings, rendered offscreen: the window opens on the decree report, goes back to page 1, through
// page 2 to the standard's report; every state is grabbed into a picture that must not be blank and
// whose key texts must be among the widgets' texts. The report goes to the clipboard as rich text
// alone and prints into PDF files in both modes. The requirements table shows both its tabs.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QSet>
#include <QTabBar>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>
#include <QWidget>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "common/printing/print_rich_text.h"
#include "common/records/record_file.h"
#include "common/records/task_record.h"
#include "common/records/zone_record.h"
#include "evaluation/evaluation_window.h"
#include "evaluation/requirements_window.h"
#include "main/taskwindow/hourly_regeneration.h"
#include "platform/forms/runtime.h"
#include "platform/forms/ui.h"
#include "platform/host/scripted_host.h"
#include "platform/qt/qt_host.h"
#include "platform/qt/renderer.h"
#include "testsupport/printed_text.h"
#include "testsupport/process_run.h"
#include "testsupport/temp_dir.h"

namespace evaluation {
namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The example computed with its reference building; returns its task base.
std::string ComputedExample(const fs::path& folder, const std::string& name) {
  for (const auto& entry : fs::directory_iterator(fs::path(EXAMPLES_DIR) / name))
    fs::copy_file(entry.path(), folder / entry.path().filename());
  const std::string base = (folder / (name + ".")).string();
  vbf::ScriptedHost quiet([](const std::string& what) { ADD_FAILURE() << what; });
  const auto tasks = common::records::read_records<common::records::TaskRecordLayout>(base + "DT1");
  EXPECT_TRUE(tasks && !tasks->empty());
  if (!tasks || tasks->empty()) return base;
  main_hourly::HourlyZoneTask task{quiet, base, tasks->front()};
  taskwindow::CheckZoneHourlyFiles(task);
  // Every zone of the task: the module refuses to compute a part of the building.
  const auto zones = common::records::read_records<common::records::ZoneRecordLayout>(base + "DT2");
  char zone_count[8] = "01";
  if (zones && !zones->empty()) std::snprintf(zone_count, sizeof zone_count, "%02zu", zones->size());
  EXPECT_EQ(testsupport::RunProgram({CALCULATION_MODULE_PATH, base, zone_count, "1", "c", "0", "0", "0", "1", "1", "0", "0"}),
            0);
  return base;
}

QSet<QString> WidgetTexts(QWidget& window) {
  QSet<QString> texts{window.windowTitle()};
  for (QTabBar* bar : window.findChildren<QTabBar*>())
    for (int i = 0; i < bar->count(); ++i) texts.insert(bar->tabText(i));
  for (QLabel* label : window.findChildren<QLabel*>())
    if (label->isVisibleTo(&window)) texts.insert(label->text());
  for (QAbstractButton* button : window.findChildren<QAbstractButton*>())
    if (button->isVisibleTo(&window)) texts.insert(button->text());
  for (QGroupBox* box : window.findChildren<QGroupBox*>())
    if (box->isVisibleTo(&window)) texts.insert(box->title());
  for (QLineEdit* edit : window.findChildren<QLineEdit*>())
    if (edit->isVisibleTo(&window)) texts.insert(edit->text());
  for (QTextEdit* edit : window.findChildren<QTextEdit*>()) {
    if (!edit->isVisibleTo(&window)) continue;
    for (const QString& line : edit->toPlainText().split(QChar('\n'))) {
      texts.insert(line.trimmed());
      for (const QString& part : line.split(QChar('\t'))) texts.insert(part.trimmed());
    }
  }
  return texts;
}

// Grabs the window into <pictures>/<name>.png; fails when the picture is one flat colour or a text
// is missing. Returns the texts for further checks.
QSet<QString> Shot(platform::qt::FormRenderer& renderer, vbf::Form& form, const std::string& name,
                   std::initializer_list<const char*> keyTexts) {
  QApplication::processEvents();
  QWidget* shown = renderer.windowOf(form);
  EXPECT_NE(shown, nullptr) << name;
  if (!shown) return {};
  const QImage shot = shown->grab().toImage();
  shot.save(QString::fromStdString((fs::path(PICTURES_DIR) / (name + ".png")).string()));
  QSet<QRgb> colours;
  for (int y = 0; y < shot.height(); y += 5)
    for (int x = 0; x < shot.width(); x += 5) colours.insert(shot.pixel(x, y));
  EXPECT_GT(colours.size(), 3) << name;
  const QSet<QString> texts = WidgetTexts(*shown);
  for (const char* text : keyTexts) EXPECT_TRUE(texts.contains(QString::fromUtf8(text))) << name << ": " << text;
  return texts;
}

bool HasAny(const QSet<QString>& texts, std::initializer_list<const char*> candidates) {
  for (const char* c : candidates)
    if (texts.contains(QString::fromUtf8(c))) return true;
  return false;
}

TEST(EvaluationRender, ComputedExamplesThroughEveryPageAndBothReports) {
  int argc = 1;
  char name[] = "evaluation_qt_test";
  char* argv[] = {name, nullptr};
  QApplication app(argc, argv);
  testsupport::TempDir dir;
  platform::qt::QtHost host;
  vbf::Runtime rt(host);
  platform::qt::FormRenderer renderer(rt, host);

  for (const std::string example : {"RodinnyDum", "DvouzonovyDum"}) {
    SCOPED_TRACE(example);
    const fs::path folder = dir.path() / example;
    fs::create_directories(folder);
    const std::string base = ComputedExample(folder, example);
    ASSERT_TRUE(fs::exists(base + "exm"));
    platform::settings::SettingsStore store(folder / "config");
    frmCSN window(rt, EvaluationContext{store, base});
    window.start();
    QApplication::processEvents();
    ASSERT_EQ(window.page(), WizardPage::Report);
    const QSet<QString> decree =
        Shot(renderer, window, "Kalorin2023CP-" + example + "-decree",
             {"Rádce pro vyhodnocení výsledků 2/2", "VYHODNOCENÍ VÝSLEDKŮ POSOUZENÍ PODLE KRITÉRIÍ",
              "Požadavek na průměrný součinitel prostupu tepla (§6)"});
    EXPECT_TRUE(HasAny(decree, {"POŽADAVKY VYHLÁŠKY 264/2020 Sb. JSOU SPLNĚNY.",
                                "POŽADAVKY VYHLÁŠKY 264/2020 Sb. NEJSOU SPLNĚNY.",
                                "POŽADAVKY VYHLÁŠKY 264/2020 Sb. NELZE VYHODNOTIT."}));
    EXPECT_TRUE(HasAny(decree, {"A", "B", "C", "D", "E", "F", "G"}));

    // The report alone, as rich text, on the clipboard.
    vbf::ui::click(window.cmdOK);
    ASSERT_TRUE(host.clipboard().rtf());
    EXPECT_NE(host.clipboard().rtf()->find("\\rtf1"), std::string::npos);
    EXPECT_EQ(host.clipboard().text(), "");

    // Printing into PDF files: with the page setup's margins, and in the standard mode.
    vbf::Printer& printer = host.printer();
    printer.outputFile = (folder / "okraje.pdf").string();
    EXPECT_EQ(printing::PrintRichTextWithMargins(window.txtVysledek, printer,
                                                 printing::MarginsOf(window.printSettings().area, printer)),
              printing::PrintOutcome::Printed);
    printer.outputFile = (folder / "standard.pdf").string();
    window.txtVysledek.setSelLength(0);
    window.txtVysledek.selPrint(printer);
    printer.endDoc();
    printer.outputFile.clear();
    // The printed pages say what the report says, line by line: nothing lost or cut at a page end.
    const std::vector<std::string> report = testsupport::TextLines(window.txtVysledek.text());
    for (const char* pdf : {"okraje.pdf", "standard.pdf"}) {
      EXPECT_EQ(ReadFile(folder / pdf).substr(0, 5), "%PDF-") << pdf;
      EXPECT_EQ(testsupport::FirstPrintedDifference(testsupport::TextLines(testsupport::PdfText(folder / pdf)), report), "")
          << pdf;
    }

    vbf::ui::click(window.cmdZpet);
    Shot(renderer, window, "Kalorin2023CP-" + example + "-page1",
         {"Rádce pro vyhodnocení výsledků 1/2", "Hodnocená úloha:", "podle ČSN 730540-2 (2011)"});
    vbf::ui::click(window.optTyp[0]);
    vbf::ui::click(window.cmdDalsi);
    const QSet<QString> page2 = Shot(renderer, window, "Kalorin2023CP-" + example + "-page2",
                                     {"Rádce pro vyhodnocení výsledků 2/3", "Typ budovy:", "nová obytná budova"});
    EXPECT_NE(window.txtNumber[0].text(), "0,0");
    EXPECT_NE(window.txtNumber[1].text(), "0,0");
    EXPECT_TRUE(page2.contains(QString::fromStdString(window.txtNumber[0].text())));
    vbf::ui::click(window.cmdDalsi);
    const QSet<QString> csn = Shot(renderer, window, "Kalorin2023CP-" + example + "-csn",
                                   {"Rádce pro vyhodnocení výsledků 3/3", "VYHODNOCENÍ VÝSLEDKŮ POSOUZENÍ PODLE ČSN 730540-2 (2011)",
                                    "Klasifikační třída:", "Slovní popis:"});
    EXPECT_TRUE(HasAny(csn, {"U,em < U,em,N ... POŽADAVEK JE SPLNĚN.", "U,em > U,em,N ... POŽADAVEK NENÍ SPLNĚN."}));
    EXPECT_TRUE(HasAny(csn, {"A", "B", "C", "D", "E", "F", "G"}));
    // The lines of Uem,N and Uem keep their value and unit on the line, at their tab stop.
    int valueLines = 0;
    for (QTextEdit* edit : renderer.windowOf(window)->findChildren<QTextEdit*>())
      for (QTextBlock block = edit->document()->begin(); block.isValid(); block = block.next())
        if (block.text().contains("U,em") && block.text().contains("W/m2K")) {
          ++valueLines;
          EXPECT_EQ(block.layout()->lineCount(), 1) << block.text().toStdString();
        }
    EXPECT_EQ(valueLines, 2);
    window.unload();
  }

  frmCharakt requirements(rt);
  requirements.show();
  Shot(renderer, requirements, "Kalorin2023RQ-tab0",
       {"Požadavky ČSN 730540-2 'Tepelná ochrana budov' (2011)", "Požadavky ČSN 730540", "Požadavky vyhlášky č. 264/2020 Sb.",
        "Průměrný součinitel prostupu tepla budovy"});
  vbf::ui::chooseTab(requirements.SSTab1, 1);
  Shot(renderer, requirements, "Kalorin2023RQ-tab1",
       {"Požadavky vyhlášky č. 264/2020 Sb., o energetické náročnosti budov", "Budova s téměř nulovou spotřebou",
        "Změna dokončené budovy", "Prodej a pronájem"});
  vbf::ui::key(requirements, 27);
  EXPECT_FALSE(requirements.loaded());
}

}  // namespace
}  // namespace evaluation
