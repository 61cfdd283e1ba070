// A bridge taken into the focused row of a page: from the catalogue window in use mode (a stand-in with
// the window's hand-over controls) and from the outside catalogue program (a fake program that writes
// the result file, or does not).
#include "main/ui/bridge_handover.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "main/ui/page_test_fixture.h"
#include "main/shell/path_to_tbc.h"
#include "platform/forms/control_array.h"
#include "platform/forms/static_controls.h"
#include "platform/text/cp1250.h"

namespace pages::testing {
namespace {

using vbf::Contains;

// The controls of frmKatMosty that the hand-over sets and reads.
struct CatalogueStandIn : vbf::Form {
  explicit CatalogueStandIn(vbf::Runtime& rt)
      : Form(rt, "frmKatMosty"), cmdPouzit(*this, "cmdPouzit"), optPouzit(*this, "optPouzit"),
        txtLambda(*this, "txtLambda"), txtNazev(*this, "txtNazev"), Label3(*this, "Label3", {0, 1}) {}
  vbf::CommandButton cmdPouzit;
  vbf::OptionButton optPouzit;
  vbf::TextBox txtLambda, txtNazev;
  vbf::ControlArray<vbf::Label> Label3;
};

class BridgeHandOverTest : public PageTest {
 protected:
  BridgeHandOverTest() {
    WriteForms(Named({"sada"}));
    OpenPage();
    state.DecimalPointIsDot = false;
    fs::create_directories(catalogueDir);
    state.dirs.ThermalBridgeCatalogueDir = catalogueDir.string();
    state.catalogues.frmKatMosty = {[this]() -> vbf::Form& { return catalogue; }, [this] { return catalogue.loaded(); },
                                    [this] { return catalogue.unload(); }};
    globals.CurrentRowNumber = 1;
  }
  // Row 1 is linear, row 11 a point bridge; the sample page's two boxes stand for the row's cells.
  BridgeHandOver HandOver() {
    return BridgeHandOver(
        *page,
        [this](int16_t row) -> std::optional<BridgeRowTarget> {
          if (row == 1) return BridgeRowTarget{&page->txtNumber, &page->txtString, BridgeKind::Linear};
          if (row == 11) return BridgeRowTarget{&page->txtNumber, &page->txtString, BridgeKind::Point};
          return std::nullopt;
        },
        tmp.path());
  }
  // The catalogue's answer: a chosen bridge of a kind, the return button, or its frame.
  enum class Leave { Use, Return, Frame };
  void CatalogueAnswers(Leave leave, bool point, std::string value = "0,154", std::string name = "Roh") {
    host.onModal("frmKatMosty", [=, this](vbf::Form& f) {
      EXPECT_TRUE(catalogue.cmdPouzit.enabled());
      EXPECT_TRUE(catalogue.optPouzit.value());
      catalogue.Label3[0].setVisible(!point);
      catalogue.Label3[1].setVisible(point);
      catalogue.txtNazev.setText(" " + name + " ");
      if (leave == Leave::Frame) return (void)f.unload();
      catalogue.txtLambda.setText(leave == Leave::Use ? value : "-100");
      f.hide();
    });
  }
  // The outside program: writes `lines` (CR LF) as the result when it is given "exporttemp".
  void InstallProgram(const std::vector<std::string>& lines, bool writes = true) {
    std::ofstream script(program / "DizoverOD.exe");
    script << "#!/bin/sh\n[ \"$1\" = exporttemp ] || exit 1\n";
    if (writes) {
      script << "printf '%b' '";
      for (const auto& l : lines) script << platform::text::cp1250_from_utf8(l) << "\\r\\n";
      script << "' > '" << (tmp.path() / "dizoverOD.tmp").string() << "'\n";
    }
    script.close();
    fs::permissions(program / "DizoverOD.exe", fs::perms::owner_all);
    (void)shell::WriteText(state.store, shell::kPathToTBCKey, (program / "DizoverOD.exe").string());
  }
  void PathDialogConfirms() {
    host.onModal("frmPathToTBC",
                 [](vbf::Form& f) { vbf::ui::click(dynamic_cast<shell::frmPathToTBC&>(f).cmdOK); });
  }

  fs::path catalogueDir = tmp.path() / "CTB";
  CatalogueStandIn catalogue{rt};
};

TEST_F(BridgeHandOverTest, CatalogueFillsTheRowWhenTheKindFits) {
  struct Case {
    int16_t row;
    Leave leave;
    bool point;
    std::string error;  // part of the expected message, "" for none
    std::string value, name;
  };
  const Case cases[] = {
      {1, Leave::Use, false, "", "0,154", "Roh"},
      {11, Leave::Use, true, "", "0,154", "Roh"},
      {1, Leave::Use, true, "jen hodnotu pro 2D", "0", "sada"},
      {11, Leave::Use, false, "jen hodnotu pro 3D", "0", "sada"},
      {1, Leave::Return, false, "", "0", "sada"},
      {11, Leave::Frame, true, "", "0", "sada"},
  };
  BridgeHandOver handOver = HandOver();
  for (const Case& c : cases) {
    page->txtNumber.setText("0");
    page->txtString.setText("sada");
    globals.CurrentRowNumber = c.row;
    CatalogueAnswers(c.leave, c.point);
    if (!c.error.empty()) host.expectMsgBox(Contains(c.error));
    handOver.TakeBridgeFromCatalogue();
    EXPECT_EQ(page->txtNumber.text(), c.value) << c.row << " " << static_cast<int>(c.leave);
    EXPECT_EQ(page->txtString.text(), c.name);
    EXPECT_EQ(globals.CurrentRowNumber, c.row);
  }
  EXPECT_EQ(rt.queuedKeys(), "");  // the Home key went to the catalogue on its first use only
}

TEST_F(BridgeHandOverTest, ARefusedBridgeMovesTheFocusOnlyWhereThePageAsksForIt) {
  for (const bool focus_after_refusal : {true, false}) {
    BridgeHandOver handOver(
        *page,
        [&](int16_t) -> std::optional<BridgeRowTarget> {
          return BridgeRowTarget{&page->txtNumber, nullptr, BridgeKind::Linear, focus_after_refusal};
        },
        tmp.path());
    ASSERT_TRUE(page->txtString.setFocus());
    CatalogueAnswers(Leave::Use, true);
    host.expectMsgBox(Contains("jen hodnotu pro 2D"));
    handOver.TakeBridgeFromCatalogue();
    EXPECT_EQ(page->activeControl(), focus_after_refusal ? static_cast<vbf::Control*>(&page->txtNumber)
                                                         : static_cast<vbf::Control*>(&page->txtString));
  }
}

TEST_F(BridgeHandOverTest, CatalogueFolderMissingIsReportedAfterStoringTheForm) {
  fs::remove(catalogueDir);
  page->txtString.setText("uloženo");
  host.expectMsgBox(Contains("Adresář katalogu tepelných vazeb CTB neexistuje!"), Contains("Katalog nelze zobrazit."));
  HandOver().TakeBridgeFromCatalogue();
  EXPECT_EQ(ReadForms()[0].name, "uloženo");
  EXPECT_TRUE(host.modalForms().empty());
}

TEST_F(BridgeHandOverTest, OutsideProgramResultFile) {
  struct Case {
    std::vector<std::string> lines;
    bool writes;
    std::string value, name;  // "" value: message 9365
  };
  const Case cases[] = {
      {{"0.1", "0,2", "x", " Roh,stěna,ETICS "}, true, "0,100", "Roh -stěna -ETICS"},
      {{"-0,05", "1", "", "Kout"}, true, "-0,050", "Kout"},
      {{"0,12345", "1", "", ",Roh, vnější, ostění"}, true, "0,123", "-Roh - vnější - ostění"},
      {{"0.1", "0.2", "x"}, true, "", ""},          // fewer than four lines
      {{"psi", "0.2", "x", "Roh"}, true, "", ""},   // line 1 no number
      {{"0.1", "", "x", "Roh"}, true, "", ""},      // line 2 no number
      {{}, false, "", ""},                          // no file written; a stale one was deleted
  };
  for (const Case& c : cases) {
    std::ofstream(tmp.path() / "dizoverOD.tmp") << "0.3\r\n0\r\n\r\nStará vazba\r\n";
    page->txtNumber.setText("0");
    page->txtString.setText("sada");
    InstallProgram(c.lines, c.writes);
    PathDialogConfirms();
    if (c.value.empty()) host.expectMsgBox(Contains("Data z katalogu tepelných mostů nelze přenést."));
    HandOver().TakeBridgeFromOutsideCatalogue();
    EXPECT_EQ(page->txtNumber.text(), c.value.empty() ? "0" : c.value) << c.lines.size();
    EXPECT_EQ(page->txtString.text(), c.value.empty() ? "sada" : c.name);
    EXPECT_EQ(globals.CurrentRowNumber, 1);
  }
}

TEST_F(BridgeHandOverTest, OutsideProgramMissingOrCancelled) {
  (void)shell::WriteText(state.store, shell::kPathToTBCKey, (program / "chybí.exe").string());
  PathDialogConfirms();
  host.expectMsgBox(Contains("Katalog tepelných mostů není v zadaném adresáři."));
  HandOver().TakeBridgeFromOutsideCatalogue();
  // A file that cannot be started goes on as a run that wrote nothing.
  const fs::path unstartable = program / "nespustitelny.exe";
  std::ofstream(unstartable) << "není program\n";
  fs::permissions(unstartable, fs::perms::owner_read | fs::perms::owner_write);
  (void)shell::WriteText(state.store, shell::kPathToTBCKey, unstartable.string());
  PathDialogConfirms();
  host.expectMsgBox(Contains("Data z katalogu tepelných mostů nelze přenést."));
  HandOver().TakeBridgeFromOutsideCatalogue();
  host.onModal("frmPathToTBC",
               [](vbf::Form& f) { vbf::ui::click(dynamic_cast<shell::frmPathToTBC&>(f).cmdZrusit); });
  HandOver().TakeBridgeFromOutsideCatalogue();  // Storno: nothing started, nothing said
  EXPECT_EQ(page->txtNumber.text(), "0");
}

}  // namespace
}  // namespace pages::testing
