// The composition import over small synthetic task files of this program (DT6), Hestu (dt1) and
// Mobrinta (dt2): the kind by the chosen file's extension, the checks and their messages, the values
// each source and version gives, and the choice in frmSelHestu.
#include "main/catalogues/compositionimport/composition_import.h"

#include <gtest/gtest.h>

#include <fstream>

#include <unistd.h>

#include "common/records/composition_record.h"
#include "common/records/mobrinta_composition_record.h"
#include "common/records/record_file.h"
#include "main/catalogues/compositionimport/frm_sel_hestu.h"
#include "platform/forms/ui.h"
#include "testsupport/headless_host.h"
#include "testsupport/temp_dir.h"

namespace compositionimport {
namespace {

namespace fs = std::filesystem;
namespace r = common::records;

// Builds a record whose emissivity, absorptance and double shell all differ from the import's
// defaults, so a test can tell a value taken from the record from one left alone.
r::CompositionRecord Composition(const std::string& name, const std::string& tag) {
  r::CompositionRecord rec = r::new_composition_record();
  rec.set_text("Nazev", name);
  rec.set_text("Verze", tag);
  rec.set_f32("DeltaU", 0.02f);
  rec.set_f32("Rsi", 0.13f);
  rec.set_f32("Rse", 0.04f);
  rec.set_f32("Emisivita", 0.5f);
  rec.set_f32("Alfa", 0.3f);
  rec.set_i16("Dvouplastova", 1);
  // Slot 0 in use, slot 2 in use and not counted, slot 3 marked 2 (previewed only).
  for (auto [s, flag] : {std::pair{0, 1}, {2, 1}, {3, 2}}) {
    rec.set_i16("Pouzit", static_cast<int16_t>(flag), static_cast<std::size_t>(s));
    rec.set_text("NazevVrstvy", "Vrstva " + std::to_string(s), static_cast<std::size_t>(s));
    // The thickness follows the slot: 0.1 in slot 0, 0.3 in slot 2 and 0.4 in slot 3. Slot 1 stays
    // unused, leaving a gap between the layers.
    rec.set_f32("D", 0.1f * static_cast<float>(s + 1), static_cast<std::size_t>(s));
    rec.set_f32("La", 0.04f, static_cast<std::size_t>(s));
  }
  rec.set_f32("Mi", 30, 0);
  rec.set_i16("Nezapocitat", 1, 2);
  return rec;
}

// The content is all zero bytes, so for these files the length alone decides how the reader
// answers.
void WriteBytes(const fs::path& p, std::size_t n) { std::ofstream(p, std::ios::binary) << std::string(n, '\0'); }

class CompositionImportTest : public testsupport::HeadlessTest {
 protected:
  // Parent folders are created first, so `file` may contain a subfolder. A failed write is
  // recorded as a test failure, but the path is still returned.
  fs::path writeDt6(const std::string& file, std::vector<r::CompositionRecord> records) {
    const fs::path p = dir.path() / file;
    fs::create_directories(p.parent_path());
    EXPECT_TRUE(r::write_records<r::CompositionRecordLayout>(p, records).has_value());
    return p;
  }
  testsupport::TempDir dir;
  // Must stay below `dir`: members are initialised in the order of declaration, and this
  // initialiser already uses the directory's path.
  shell::ShellState state{shell::SettingsStore(dir.path() / "config"), dir.path().string()};
};

// None of these paths is expected to exist, so DataFileOf finds no file in another letter case and
// returns its fallback. That is why DUM.HST gives DUM.dt1, with the stem as typed and the new
// extension in lower case.
TEST(CompositionSource, KindByTheChosenFilesOwnExtension) {
  struct Case {
    const char* path;
    std::optional<SourceKind> kind;
    const char* data;
  } cases[] = {
      {"/u/dum.hst", SourceKind::Hestu, "/u/dum.dt1"},
      {"/u/DUM.HST", SourceKind::Hestu, "/u/DUM.dt1"},
      {"/u/x.hst/dum.DT6", SourceKind::Kalorin, "/u/x.hst/dum.DT6"},  // a folder's name misleads nothing
      {"/u/dum.mbr", SourceKind::Mobrinta, "/u/dum.dt2"},
      {"/u/dum.txt", std::nullopt, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SourceKindOf(c.path), c.kind) << c.path;
    // The expected path is compared only where there is a kind; DataFileOf cannot be asked about
    // the .txt case.
    if (c.kind) EXPECT_EQ(DataFileOf(c.path, *c.kind), fs::path(c.data)) << c.path;
  }
}

TEST_F(CompositionImportTest, CompanionFileIsFoundWhateverItsLetterCase) {
  // The .HST file can be empty because the import uses its name alone and reads the data from the
  // companion.
  std::ofstream(dir.path() / "DUM.HST") << "";
  const std::vector<r::CompositionRecord> records{Composition("Stěna", "")};
  ASSERT_TRUE(r::write_records<r::CompositionRecordLayout>(dir.path() / "DUM.DT1", records).has_value());
  // Replacing the extension gives DUM.dt1, and the search then has to return the name as it stands
  // on disk, DUM.DT1.
  EXPECT_EQ(DataFileOf(dir.path() / "DUM.HST", SourceKind::Hestu), dir.path() / "DUM.DT1");
  host.expectFileDialog((dir.path() / "DUM.HST").string());
  const auto read = ReadChosenTaskFile(rt);
  ASSERT_TRUE(read.has_value());
  ASSERT_EQ(read->size(), 1u);
  EXPECT_EQ(ListedName(read->front(), 1), "Stěna");
}

// The first part calls ReadCompositions directly and checks the error values; the second goes
// through the dialog, where the same error has to appear as a message.
TEST_F(CompositionImportTest, ChecksGiveTheirMessages) {
  // This length and the one for long.dt2 have to be refused by the record reader. The empty file
  // passes that check and fails later, for holding no record.
  WriteBytes(dir.path() / "long.dt6", 22229);
  WriteBytes(dir.path() / "empty.dt6", 0);
  WriteBytes(dir.path() / "long.dt2", 9005);
  struct Case {
    const char* file;
    SourceKind kind;
    ImportError error;
  } cases[] = {
      {"missing.dt6", SourceKind::Kalorin, ImportError::MissingData},
      {"long.dt6", SourceKind::Kalorin, ImportError::WrongFormat},
      {"empty.dt6", SourceKind::Kalorin, ImportError::NoConstruction},
      {"long.dt2", SourceKind::Mobrinta, ImportError::WrongFormat},
  };
  for (const Case& c : cases) {
    const auto read = ReadCompositions(dir.path() / c.file, c.kind);
    ASSERT_FALSE(read.has_value()) << c.file;
    EXPECT_EQ(read.error(), c.error) << c.file;
  }
  EXPECT_EQ(ImportErrorText(ImportError::NoConstruction), "Ve vybrané úloze není zadána žádná konstrukce.");
  // Through the whole exchange: the message, then nothing.
  host.expectFileDialog((dir.path() / "long.dt6").string());
  host.expectMsgBox(vbf::Contains("nemají požadovaný formát"), vbf::MsgResult::OK);
  EXPECT_FALSE(ChooseComposition(rt, state).has_value());
  // No path stands for a cancelled dialog. No message box is announced for it, as cancelling has
  // to end the import silently.
  host.expectFileDialog(std::nullopt);
  EXPECT_FALSE(ChooseComposition(rt, state).has_value());
}

TEST_F(CompositionImportTest, AFileThatCannotBeOpenedIsPromptedForThenRefused) {
  if (::geteuid() == 0) GTEST_SKIP() << "root ignores permissions";
  const fs::path p = writeDt6("zamceno.dt6", {Composition("Stěna", "")});
  fs::permissions(p, fs::perms::none);
  host.expectFileDialog(p.string());
  // Two boxes are expected in this order. OK is not a retry, so the loop in ReadChosenTaskFile
  // ends after one prompt and the general message follows.
  host.expectMsgBox(vbf::Contains("nemáte přístup"), vbf::MsgResult::OK);  // the file error's own prompt
  host.expectMsgBox(vbf::Text("Soubor s daty nelze otevřít nebo založit."), vbf::Title("Upozornění"),
                    vbf::MsgResult::OK);
  EXPECT_FALSE(ChooseComposition(rt, state).has_value());
  fs::permissions(p, fs::perms::owner_all);
}

// The three records store the same surface values, 0.5, 0.3 and a double shell, so differences in
// the result come from the version tag alone.
TEST_F(CompositionImportTest, EachVersionGivesWhatItHolds) {
  const fs::path file = writeDt6("uloha.dt6", {Composition("Stěna", "v2010"), Composition("  ", "v2020"),
                                               Composition("Střecha", "v2022")});
  const auto read = ReadCompositions(file, SourceKind::Kalorin);
  ASSERT_TRUE(read.has_value());
  ASSERT_EQ(read->size(), 3u);
  // Pairs of emissivity and absorptance by record: v2010 keeps both defaults, v2020 takes the
  // emissivity, and v2022 takes both. The double shell comes through in the last one only.
  const std::pair<float, float> surface[] = {{0.9f, 0.6f}, {0.5f, 0.6f}, {0.5f, 0.3f}};
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_FLOAT_EQ((*read)[i].emissivity, surface[i].first) << i;
    EXPECT_FLOAT_EQ((*read)[i].absorptance, surface[i].second) << i;
    EXPECT_EQ((*read)[i].double_shell, i == 2) << i;
  }
  // The second record's name is nothing but blanks, so the list shows its number, counted from 1.
  EXPECT_EQ(ListedName((*read)[1], 2), "Konstrukce č. 2");
  EXPECT_TRUE((*read)[0].slots[2].excluded);
  // The flag has to arrive as stored: reduced to 0 or 1, a layer that is merely previewed would
  // look like one to import.
  EXPECT_EQ((*read)[0].slots[3].in_use, 2);
  // Hestu's records are read without their tag.
  fs::copy_file(file, dir.path() / "uloha.dt1");
  // The same bytes are now read as Hestu's. The third record, which gave 0.5 as Kalorin's, has to
  // give the default 0.9.
  const auto hestu = ReadCompositions(dir.path() / "uloha.dt1", SourceKind::Hestu);
  ASSERT_TRUE(hestu.has_value());
  EXPECT_FLOAT_EQ((*hestu)[2].emissivity, 0.9f);
}

TEST_F(CompositionImportTest, MobrintaRecordsAndTheChoiceWithItsPreview) {
  r::MobrintaCompositionRecord rec;
  rec.set_text("Nazev", "Podlaha");
  rec.set_f32("Rsi", 0.17f);
  rec.set_f32("Rse", 0.04f);
  // The layer sits in slot 1 with slot 0 unused. The preview is expected to show it in row 0 all
  // the same, while the imported slots keep their positions.
  rec.set_i16("Pouzit", 1, 1);
  rec.set_text("NazevVrstvy", "Beton", 1);
  rec.set_f32("D", 0.05f, 1);
  rec.set_f32("La", 1.7f, 1);
  // Two equal records, so that the handler below has a second entry to select at index 1.
  const std::vector<r::MobrintaCompositionRecord> records{rec, rec};
  ASSERT_TRUE(r::write_records<r::MobrintaCompositionRecordLayout>(dir.path() / "dum.dt2", records).has_value());
  std::ofstream(dir.path() / "dum.mbr") << "";
  host.expectFileDialog((dir.path() / "dum.mbr").string());
  // The handler is only registered here and runs once ChooseComposition opens the chooser. The
  // decimal separator set further down is therefore already in force, which gives 0,0500 and
  // 1,700.
  host.onModal("frmSelHestu", [](vbf::Form& f) {
    auto& dialog = dynamic_cast<frmSelHestu&>(f);
    EXPECT_EQ(dialog.Label1.caption(), SourceExplanation(SourceKind::Mobrinta));
    EXPECT_EQ(dialog.CV[0].caption(), "1");
    EXPECT_EQ(dialog.NV[0].caption(), "   Beton");
    EXPECT_EQ(dialog.TV[0].caption(), "0,0500");
    EXPECT_EQ(dialog.LV[0].caption(), "1,700");
    EXPECT_EQ(dialog.CV[1].caption(), "");
    // Numbers centred, names from the left.
    EXPECT_EQ(dialog.CV[14].alignment(), 2);
    EXPECT_EQ(dialog.TV[0].alignment(), 2);
    EXPECT_EQ(dialog.LV[7].alignment(), 2);
    EXPECT_EQ(dialog.NV[0].alignment(), 0);
    dialog.Combo1.setListIndex(1);
    vbf::ui::click(dialog.cmdOK);
  });
  state.DecimalPointIsDot = false;
  const auto chosen = ChooseComposition(rt, state);
  ASSERT_TRUE(chosen.has_value());
  EXPECT_EQ(chosen->kind, SourceKind::Mobrinta);
  // All ten slots are expected although one layer is in use, since unused slots are kept.
  EXPECT_EQ(chosen->slots.size(), 10u);
  EXPECT_FLOAT_EQ(chosen->rsi, 0.17f);
  // Storno chooses nothing.
  host.expectFileDialog((dir.path() / "dum.mbr").string());
  // The second run needs its own dialog answer and handler; leaving through cmdNavrat has to give
  // no composition.
  host.onModal("frmSelHestu", [](vbf::Form& f) { vbf::ui::click(dynamic_cast<frmSelHestu&>(f).cmdNavrat); });
  EXPECT_FALSE(ChooseComposition(rt, state).has_value());
}

TEST_F(CompositionImportTest, EveryRecordIsListedButOnlyTheFirstHundredPreviewed) {
  std::vector<r::CompositionRecord> records;
  // Names count from 1, so list index n shows "Stena n+1". The third record has no name, and index
  // 2 therefore shows its number.
  for (int i = 1; i <= 120; ++i) records.push_back(Composition(i == 3 ? "" : "Stena " + std::to_string(i), "v2023"));
  const fs::path p = writeDt6("uloha.DT6", records);
  host.expectFileDialog(p.string());
  host.onModal("frmSelHestu", [](vbf::Form& f) {
    auto& dialog = dynamic_cast<frmSelHestu&>(f);
    ASSERT_EQ(dialog.Combo1.listCount(), 120);
    EXPECT_EQ(dialog.Combo1.list(2), "Konstrukce č. 3");
    // Index 99 is the hundredth record, the last one with a preview; index 109 is the 110th and
    // has to leave the rows blank.
    dialog.Combo1.setListIndex(99);
    EXPECT_EQ(dialog.NV[0].caption(), "   Vrstva 0");
    dialog.Combo1.setListIndex(109);
    // Three rows are checked because each record has three layers with a non-zero flag, in slots
    // 0, 2 and 3, and a preview would fill that many.
    for (int row = 0; row < 3; ++row) EXPECT_EQ(dialog.NV[row].caption(), "");
    vbf::ui::click(dialog.cmdOK);
  });
  const auto chosen = ChooseComposition(rt, state);
  ASSERT_TRUE(chosen.has_value());
  // A record without a preview can still be chosen. Nine characters are compared, the length of
  // "Stena 110", because the imported name is not trimmed and may end in blanks.
  EXPECT_EQ(chosen->name.substr(0, 9), "Stena 110");
}

}  // namespace
}  // namespace compositionimport
