// The composition import: sources by extension, synthetic DT6, dt1 and dt2 files, the refused files
// and the chooser.
#include "main/catalogues/compositionimport/composition_import.h"

#include <gtest/gtest.h>

#include <fstream>

#include "common/records/composition_record.h"
#include "common/records/mobrinta_composition_record.h"
#include "main/catalogues/compositionimport/frm_sel_hestu.h"
#include "platform/forms/ui.h"
#include "testsupport/headless_host.h"
#include "testsupport/temp_dir.h"

namespace compositionimport {
namespace {

using common::records::CompositionRecord;
using common::records::MobrintaCompositionRecord;

// A construction type with layers at positions 0, 2 and 7 included (and 4 marked 2: not taken).
CompositionRecord Composition(const char* name) {
  CompositionRecord r = common::records::new_composition_record();
  r.set_text("Nazev", name);
  r.set_f32("DeltaU", 0.02f);
  r.set_f32("Rsi", 0.13f);
  r.set_f32("Rse", 0.04f);
  const struct {
    int p;
    short use;
    const char* name;
    float d, lambda;
  } layers[] = {{0, 1, "Omítka", 0.015f, 0.88f},
                {2, 1, "Cihla", 0.3f, 0.5f},
                {4, 2, "Jiná", 0.1f, 1},
                {7, 1, "EPS", 0.1f, 0.04f}};
  for (const auto& l : layers) {
    r.set_i16("Pouzit", l.use, l.p);
    r.set_text("NazevVrstvy", l.name, l.p);
    r.set_f32("D", l.d, l.p);
    r.set_f32("La", l.lambda, l.p);
  }
  return r;
}

void Write(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

std::string Bytes(const CompositionRecord& r) { return {r.bytes().data(), r.bytes().size()}; }

class CompositionImportTest : public testsupport::HeadlessTest {
 protected:
  testsupport::TempDir dir;
  std::string path(const char* name) const { return (dir.path() / name).string(); }
};

TEST_F(CompositionImportTest, SourcesGoByTheExtension) {
  EXPECT_EQ(SourceForPath("/u/Uloha.hst")->path, "/u/Uloha.dt1");
  EXPECT_EQ(SourceForPath("/u/ULOHA.DT6")->source, CompositionSource::Kalorin);
  EXPECT_EQ(SourceForPath("/u/x.mbr")->recordLength, 9004u);
  EXPECT_FALSE(SourceForPath("/u/x.txt"));
}

TEST_F(CompositionImportTest, ReadsKalorinHestuAndMobrintaFiles) {
  Write(path("a.dt6"), Bytes(Composition("Stěna")) + Bytes(Composition("  ")));
  const ReadOutcome dt6 = ReadCompositionFile(*SourceForPath(path("a.dt6")));
  ASSERT_EQ(dt6.constructions.size(), 2u);
  EXPECT_EQ(ListItem(dt6.constructions[1], 2), "Konstrukce č. 2");
  const auto preview = dt6.constructions[0].previewLayers();
  ASSERT_EQ(preview.size(), 4u);  // every flag that is not 0
  EXPECT_EQ(preview[1]->name, "Cihla");
  EXPECT_FLOAT_EQ(dt6.constructions[0].deltaU, 0.02f);

  Write(path("b.dt1"), Bytes(Composition("Strop")));
  EXPECT_EQ(ReadCompositionFile(*SourceForPath(path("b.hst"))).constructions.at(0).name, "Strop");

  MobrintaCompositionRecord m;
  m.set_text("Nazev", "Podlaha");
  m.set_i16("Pouzit", 1, 3);
  m.set_text("NazevVrstvy", "Dlažba", 3);
  m.set_f32("D", 0.01f, 3);
  Write(path("c.dt2"), std::string(m.bytes().data(), m.bytes().size()));
  const ReadOutcome dt2 = ReadCompositionFile(*SourceForPath(path("c.mbr")));
  ASSERT_EQ(dt2.constructions.size(), 1u);
  EXPECT_FALSE(dt2.constructions[0].carriesCorrection);
  EXPECT_EQ(dt2.constructions[0].positions.size(), 10u);
  EXPECT_EQ(dt2.constructions[0].positions[3].name, "Dlažba");
}

TEST_F(CompositionImportTest, RefusedFilesGiveTheirTexts) {
  EXPECT_EQ(ReadCompositionFile(*SourceForPath(path("none.hst"))).errorText, 16806);
  Write(path("long.dt6"), Bytes(Composition("x")) + "!");  // 22,229 bytes
  EXPECT_EQ(ReadCompositionFile(*SourceForPath(path("long.dt6"))).errorText, 16804);
  Write(path("empty.dt6"), "");
  EXPECT_EQ(ReadCompositionFile(*SourceForPath(path("empty.dt6"))).errorText, 16805);
}

TEST_F(CompositionImportTest, DialogPathWithChooserMessagesAndCancel) {
  Write(path("a.dt6"), Bytes(Composition("Stěna")) + Bytes(Composition("Střecha")));
  vbf::Form host_form(rt, "frmHost");
  vbf::CommonDialog dialog(host_form, "CMDialog1");
  host.expectFileDialog(path("a.dt6"));
  host.onModal("frmSelHestu", [](vbf::Form& f) {
    auto& chooser = dynamic_cast<frmSelHestu&>(f);
    EXPECT_EQ(chooser.lblName[1].caption(), "Cihla");
    EXPECT_EQ(chooser.lblD[1].caption(), "0,3000");
    vbf::ui::choose(chooser.Combo1, 1);
    vbf::ui::click(chooser.cmdOK);
  });
  EXPECT_EQ(ChooseImportedComposition(rt, dialog, ',')->name, "Střecha");
  host.expectFileDialog(path("a.dt6"));
  host.onModal("frmSelHestu", [](vbf::Form& f) { vbf::ui::click(dynamic_cast<frmSelHestu&>(f).cmdNavrat); });
  EXPECT_FALSE(ChooseImportedComposition(rt, dialog, ','));
  host.expectFileDialog(std::nullopt);
  EXPECT_FALSE(ChooseImportedComposition(rt, dialog, ','));
  host.expectFileDialog(path("none.hst"));
  host.expectMsgBox(vbf::Contains{"neexistují všechny potřebné údaje"}, vbf::Icon{vbf::MsgIcon::Critical});
  EXPECT_FALSE(ChooseImportedComposition(rt, dialog, ','));
}

}  // namespace
}  // namespace compositionimport
