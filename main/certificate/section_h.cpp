// section_h.cpp: section H's blocks. The texts of a block are separated by the marker line "#!#%#!#",
// because a text with line breaks takes several lines.
#include "main/certificate/section_h.h"

#include <array>
#include <cctype>
#include <exception>
#include <filesystem>
#include <optional>

#include "common/file_open.h"
#include "common/file_paths.h"
#include "common/task_files.h"
#include "main/certificate/data_number.h"
#include "main/certificate/label_dialog.h"
#include "main/taskstore/record_length_checks.h"
#include "main/taskwindow/result_summary.h"
#include "platform/text/fixed_text.h"

namespace certificate {
namespace {

using common::records::TaskRecord;
// Section H is written from two sources: the task record of the recommended variant supplies the
// texts and feasibility answers, and two results files, the assessed building's and the variant's,
// supply the figures to compare. WriteCertificateSectionH first has VariantRecord check the
// variant's files; if they are refused, only the short form without measures is written. Otherwise
// the steps, the feasibility block and the comparison follow in that order. Lines go straight to
// the output as they are made, so a problem found late leaves the earlier lines in place.
constexpr const char* kMarker = "#!#%#!#";
// Used both for the whole section without a variant and for each of the three step texts when the
// proposal is missing.
constexpr const char* kNoProposal = "Návrh opatření nebyl proveden.";

// The user can only confirm, so the reply is dropped and the caller goes on by itself.
void Box(vbf::Host& host, const char* text, vbf::MsgIcon icon) {
  host.beep();
  (void)host.msgBox(text, vbf::MsgButtons::OK, icon, "Upozornění");
}

// The overload with an error code keeps a missing or unreadable file from throwing. It counts as
// size 0, so callers refuse it with the same test as an empty file.
std::uintmax_t Size(const std::string& path) {
  std::error_code error;
  const auto size = std::filesystem::file_size(path, error);
  return error ? 0 : size;
}

// Record 1 of the variant's task record; nullopt when the variant cannot be used.
std::optional<TaskRecord> VariantRecord(vbf::Host& host, const std::string& base) {
  // The results are checked before the record: a variant that was entered but never calculated, or
  // was calculated in another format, is refused here without its record being opened.
  const auto results = common::FindTaskFile(base, common::TaskFile::kResults);
  if (!results || Size(results->string()) == 0 || !taskstore::IsCurrentResultFile(host, results->string()))
    return std::nullopt;
  // The path is an empty string when nothing was found; the test of found comes first in the next
  // condition, so Size and the format check never see that empty path.
  const auto found = common::FindTaskFile(base, common::TaskFile::kRecord);
  const std::string record = found ? found->string() : std::string();
  if (!found || Size(record) == 0 || !taskstore::CheckDT1Format(host, record)) return std::nullopt;
  // The file is opened with the fixed record length, which places record 1 at the start of the
  // record grid. A failed open or read ends in nullopt like the failed checks, so the caller has a
  // single case to handle.
  auto file = common::OpenRandomFile(host, record, TaskRecord::kLength);
  if (!file) return std::nullopt;
  auto read = file->read_record<common::records::TaskRecordLayout>(1);
  if (!read) return std::nullopt;
  return std::move(*read);
}

std::string Upper(std::string_view text) {
  std::string out(text);
  // The cast to unsigned char is needed because toupper is undefined for negative values, which a
  // plain char can hold for bytes above 127.
  for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

// Trimming and upper case let a stored " a " compare equal to "A".
std::string ClassOf(common::CXMLFileRead& reader, const char* path) {
  return Upper(platform::text::trim_blanks(taskwindow::NodeText(reader, path)));
}

// Writes exactly three texts with two markers between them in every case, so a reader can tell the
// texts apart by counting markers. TypDat of the variant chooses where they come from: 1 takes the
// texts from the record, 2 puts one fixed sentence in all three, and any other value leaves them
// empty.
void WriteSteps(DataFile& file, const CertificateSource& s, const TaskRecord& variant, vbf::Host& host) {
  std::array<std::string, 3> texts;
  switch (variant.i16("TypDat")) {
    case 1:
      texts = {variant.text("PopisSnizeni1"), variant.text("PopisSnizeni2"), variant.text("PopisSnizeni3")};
      break;
    case 2:
      // The classes are those of the assessed building, not of the variant, and both must be A.
      // With total use A but primary energy B the user is warned and the texts say that no
      // proposal was made.
      if (ClassOf(s.results, "//Building/Assessment/PrimaryEnergyUse/Qprim_Classif") == "A" &&
          ClassOf(s.results, "//Building/Assessment/TotalEnergyUse/Quse_Classif") == "A") {
        texts.fill("Návrh opatření se v souladu s § 7a, bod 4e) zákona č. 406/2000 Sb. v\u00A0aktuálním znění neprovádí.");
      } else {
        Box(host,
            "Ve vybrané úloze obsahující doporučené úpravy hodnocené budovy je jen hodnocení alternativních systémů "
            "dodávek energie, ačkoli budova není z hlediska celkové dodané energie a neobnovitelné primární energie "
            "zařazena do klasifikační třídy A.\r\nProvedeno by mělo být tedy celé hodnocení doporučených opatření "
            "(úpravy konstrukcí, úpravy TZB).\r\n\r\nPENB bude vygenerován, ale není takto v souladu se zák. č. "
            "460/2000 Sb. v aktuálním znění.",
            vbf::MsgIcon::Exclamation);
        texts.fill(kNoProposal);
      }
      break;
    default: break;  // the initial state: no proposal
  }
  // Each text keeps its own line breaks.
  file.lines(TextLines(texts[0]));
  // The marker goes before the second and third text only, never after the last one, because the
  // next block's heading ends the list.
  for (std::size_t i = 1; i < texts.size(); ++i) {
    file.line(kMarker);
    file.lines(TextLines(texts[i]));
  }
}

void WriteFeasibility(DataFile& file, const TaskRecord& variant) {
  // Stored answers are 0 for no and 1 for yes; any other number is shown as a dash, so 1, 0, 2
  // gives the row ANO|NE|-.
  auto word = [](int16_t v) { return v == 0 ? "NE" : v == 1 ? "ANO" : "-"; };
  file.line("$$H_DoporuceniProSnizeniNarocnosti_2_PosouzeniProveditelnosti");
  // One row for each index 0 to 3, joining the three answers stored under that same index. The
  // four texts that follow use the marker in the same way as WriteSteps.
  for (std::size_t i = 0; i < 4; ++i)
    file.line(Fields({word(variant.i16("TP", i)), word(variant.i16("EP", i)), word(variant.i16("Eko", i))}));
  file.lines(TextLines(variant.text("PopisAltOZE")));
  for (TaskRecord::Txt field : std::initializer_list<TaskRecord::Txt>{"PopisAltKVET", "PopisAltSZTE", "PopisAltTC"}) {
    file.line(kMarker);
    file.lines(TextLines(variant.text(field)));
  }
}

// Holds unrounded values as read or calculated; rounding is left to the two line functions, which
// need it done differently. The specific values are per unit of floor area.
struct Figures {
  bool hasArea = false;
  float specificNeed = 0, need = 0, specificDelivered = 0, delivered = 0, specificPrimary = 0, primary = 0;
  std::string cls;
};

Figures ReadFigures(common::CXMLFileRead& r) {
  auto n = [&](const char* path) { return taskwindow::NodeNumber(r, path); };
  Figures f;
  const float area = n("//Building/EnergyRelevantArea");
  // The annual need is the sum of heating, cooling and hot water. A system without its element
  // adds nothing, as with the cooling that the tests leave out.
  f.need = n("//Building/evlBuilding/EnergyNeed/Heating/QHnd_Annual");
  f.need += n("//Building/evlBuilding/EnergyNeed/Cooling/QCnd_Annual");
  f.need += n("//Building/evlBuilding/EnergyNeed/HotWater/QWnd_Annual");
  f.hasArea = area > 0;
  // The factor 1000 brings the need to the smaller unit used per unit of area: 12.38 over an area
  // of 100 gives 123.8, shown as 124. The test for a positive area prevents a division by zero.
  f.specificNeed = f.hasArea ? f.need * 1000 / area : 0;
  f.specificDelivered = n("//Building/evlBuilding/EnergyUse/Qfuel_EnergyRelArea");
  f.delivered = n("//Building/evlBuilding/EnergyUse/Qfuel_Total/Qfuel_Annual");
  f.specificPrimary = n("//Building/evlBuilding/PrimaryEnergy/Qprim_EnergyRelArea");
  f.primary = n("//Building/evlBuilding/PrimaryEnergy/Qprim_Total");
  f.cls = FieldText(taskwindow::NodeText(r, "//Building/Assessment/PrimaryEnergyUse/Qprim_Classif"));
  return f;
}

std::string FiguresLine(const CertificateSource& s, const Figures& f) {
  // Only the specific need depends on the area read here, so it alone turns into a dash without
  // one. The other two specific values come ready from the results file.
  return Fields({f.hasArea ? Number(s, f.specificNeed, "######0") : "-", Number(s, f.need, "########0.0"),
                 Number(s, f.specificDelivered, "######0"), Number(s, f.delivered, "########0.0"),
                 Number(s, f.specificPrimary, "######0"), Number(s, f.primary, "########0.0"), f.cls});
}

// Subtracts the figures as they are printed, not the exact ones, so that the savings row agrees
// with the two rows above it. With 123.6 and 80.4 the rows show 124 and 80 and the saving is 44,
// while the exact difference of 43.2 would print as 43. The last column is a dash because a class
// has no difference.
std::string SavingsLine(const CertificateSource& s, const Figures& a, const Figures& v) {
  auto specific = [](float x) { return RoundAsWritten(x, "#########0"); };
  auto total = [](float x) { return RoundAsWritten(x, "#########0.0"); };
  return Fields({Number(s, specific(a.specificNeed) - specific(v.specificNeed), "#####0"),
                 Number(s, total(a.need) - total(v.need), "########0.0"),
                 Number(s, specific(a.specificDelivered) - specific(v.specificDelivered), "########0"),
                 Number(s, total(a.delivered) - total(v.delivered), "########0.0"),
                 Number(s, specific(a.specificPrimary) - specific(v.specificPrimary), "########0"),
                 Number(s, total(a.primary) - total(v.primary), "########0.0"), "-"});
}

// The variant's figures; nullopt, after the box, when its results are of another version or damaged.
std::optional<Figures> VariantFigures(const CertificateSource& s, const std::string& base, vbf::Host& host,
                                      bool& loaded) {
  common::CXMLFileRead reader(host);
  int32_t error = 0;
  const auto results = common::FindTaskFile(base, common::TaskFile::kResults);
  // A file that cannot be loaded is not treated as a refusal: loaded becomes false and empty
  // figures are returned, and the caller then writes a row of dashes. Only nullopt ends the
  // section early.
  loaded = results && reader.LoadXMLFile(results->string(), error).empty();
  if (!loaded) return Figures{};
  // Reading the root, the version and the figures can throw on a damaged file; all of it stays
  // inside the try so that the user gets a message and the certificate can continue.
  try {
    (void)reader.Root();
    bool found = false;
    const std::string version = reader.GetNodeValue("//Building/DataVersion", false, found);
    // The version must match exactly after trimming. Figures are read only after this test, so
    // values from another layout never reach the comparison.
    if (!found || platform::text::trim_blanks(version) != "2023.0") {
      Box(host, "Soubor s výsledky výpočtu pro doporučenou variantu nemá aktuální formát.\r\nProveďte prosím znovu výpočet.",
          vbf::MsgIcon::Critical);
      return std::nullopt;
    }
    return ReadFigures(reader);
  } catch (const std::exception&) {
    // The task window's hourglass ends before the box and stays off for the rest of the run.
    if (s.window) s.window->setMousePointer(0);
    Box(host, "Data v souboru *.EXM mají starý formát nebo jsou poškozena.\r\nProveďte prosím výpočet znovu.",
        vbf::MsgIcon::Critical);
    return std::nullopt;
  }
}

// The section without a variant: the decree's protocol has it always, saying that nothing is proposed.
void WriteWithoutMeasures(DataFile& file) {
  file.line("$$H_DoporuceniProSnizeniNarocnosti_0_Nadpis");
  file.line("$$H_DoporuceniProSnizeniNarocnosti_1_SnizeniCelkoveDodaneEnergie");
  file.line(kNoProposal);
}

}  // namespace

void WriteCertificateSectionH(DataFile& file, const CertificateSource& source, const std::string& variant_task,
                              vbf::Host& host) {
  // Choosing no variant is a normal case and gives no message, unlike a chosen variant that cannot
  // be used.
  if (variant_task.empty()) return WriteWithoutMeasures(file);
  const std::string base = VariantBase(variant_task);
  // An empty base skips the file checks and leads to the same message and short form as a refused
  // variant.
  const auto variant = base.empty() ? std::nullopt : VariantRecord(host, base);
  if (!variant) {
    Box(host,
        "Vybraná úloha obsahující doporučená opatření je prázdná, nebo nemá správný formát, nebo neobsahuje výsledky "
        "výpočtu.\r\nČást H energetického průkazu nebude možné vyplnit.",
        vbf::MsgIcon::Critical);
    return WriteWithoutMeasures(file);
  }
  // The headings wait until the variant is accepted, because WriteWithoutMeasures writes the same
  // two itself and they would otherwise appear twice.
  file.line("$$H_DoporuceniProSnizeniNarocnosti_0_Nadpis");
  file.line("$$H_DoporuceniProSnizeniNarocnosti_1_SnizeniCelkoveDodaneEnergie");
  WriteSteps(file, source, *variant, host);
  WriteFeasibility(file, *variant);
  file.line("$$H_DoporuceniProSnizeniNarocnosti_3_NavrzenySouborOpatreni");
  const Figures assessed = ReadFigures(source.results);
  // The assessed building's row is written before the variant's results are opened, so it is
  // present even when those results are refused.
  file.line(FiguresLine(source, assessed));
  bool loaded = false;
  const auto recommended = VariantFigures(source, base, host, loaded);
  // The message has already been shown by VariantFigures. The section ends after the assessed row,
  // without the savings and without the closing text.
  if (!recommended) return;
  file.line(loaded ? FiguresLine(source, *recommended) : "-|-|-|-|-|-|-");
  file.line(SavingsLine(source, assessed, *recommended));
  file.lines(TextLines(variant->text("PopisSouboru")));
}

}  // namespace certificate
