// The results gate: each refusal with its box (and beep), the values it keeps, and what passes.
#include "main/certificate/certificate_results.h"

#include <gtest/gtest.h>

#include "main/taskwindow/results_xml_test_support.h"
#include "testsupport/headless_host.h"
#include "testsupport/temp_dir.h"

namespace certificate {
namespace {

// The element is deliberately enough when empty, because the gate asks only whether it exists.
constexpr const char* kReference =
    "<Assessment><PrimaryEnergyUse><Qprim_refBuilding_ABC_EnergyRelArea/></PrimaryEnergyUse></Assessment>";

// The blanks around the type check that it is trimmed before comparison. Area and fuel are passed
// as text so that cases can insert values such as "1e50" or "x".
std::string Building(const std::string& type, const std::string& area, const std::string& fuel) {
  return "<CalculationType> " + type + " </CalculationType><Temperatures><TiM_mean>20.5</TiM_mean>"
         "<Te_design>-15</Te_design></Temperatures><Volume>1000</Volume><EnvelopeArea><A>500</A></EnvelopeArea>"
         "<EnergyRelevantArea>" + area + "</EnergyRelevantArea><CSN_730540><UemN20>0.5</UemN20></CSN_730540>"
         "<evlBuilding><MeanTransmittance><Uem>0.4</Uem></MeanTransmittance><EnergyUse><Qfuel_Total>"
         "<Qfuel_Annual>" + fuel + "</Qfuel_Annual></Qfuel_Total></EnergyUse></evlBuilding>";
}

// The label does not require the reference element, so its message can stay empty.
ResultsCheck Label(bool variant) { return {ResultsUse::Label, variant, false, ""}; }

// Failing, beeping and showing a box are separate expectations because they do not always
// coincide: a variant with a zero total fails and beeps but shows no box.
struct Case {
  const char* name;
  std::string inner;
  std::string version;
  ResultsCheck check;
  std::string box;  // a part of the box's text; empty: no box
  bool fails, beeps;
};

class ResultsGate : public testsupport::HeadlessTest {
 protected:
  testsupport::TempDir dir;
  // The gate appends "EXM" to this base, which gives the "dum.EXM" written by the tests. The base
  // is initialised from dir, so dir has to be declared before it.
  std::string base = (dir.path() / "dum.").string();
};

TEST_F(ResultsGate, RefusesWithTheBoxOfTheFailingStep) {
  // Without the reference element, so the certificate cases that should get past that check
  // prepend kReference.
  const std::string good = Building("VYHLASKA CZ", "300", "9000");
  // The rows follow the gate's order of checks, each breaking one step while the earlier ones
  // pass. The two oversized numbers, 1e50 and -4E+39, lie beyond the float range on either side
  // and must give the damaged-data box, while "x" reads as 0 and gives the zero-total box.
  const Case cases[] = {
      {"passes", std::string(kReference) + good, " 2023.0 ", CertificateTaskCheck(), "", false, false},
      {"old version", std::string(kReference) + good, "2022.0", CertificateTaskCheck(), "nemá aktuální formát", true, true},
      {"no version", "", "", Label(false), "nemá aktuální formát", true, true},
      {"no reference", good, "2023.0", CertificateTaskCheck(), "údaje pro referenční budovu", true, true},
      {"label ignores reference", good, "2023.0", Label(false), "", false, false},
      {"label: no type passes", Building("", "300", "9000"), "2023.0", Label(false), "", false, false},
      {"certificate: no type", std::string(kReference) + Building("", "300", "9000"), "2023.0", CertificateTaskCheck(),
       "nebyla posouzena v souladu s vyhláškou 264/2020", true, true},
      {"label: Slovak type", Building("STN 730540", "300", "9000"), "2023.0", Label(false),
       "nebyla posouzena v souladu s citovanou normou", true, true},
      {"label variant: Slovak type", Building("VYHLASKA SK", "300", "9000"), "2023.0", Label(true),
       "Vybraná doporučená varianta nebyla posouzena v souladu s ČSN", true, true},
      {"no area", Building("VYHLASKA CZ", "0", "9000"), "2023.0", Label(false), "energeticky vztažná plocha - ", true, true},
      {"variant: no area", Building("VYHLASKA CZ", "0", "9000"), "2023.0", Label(true), "Pro vybranou doporučenou", true, true},
      {"zero total", Building("VYHLASKA CZ", "300", "0"), "2023.0", Label(false),
       "Celková dodaná energie je nulová", true, true},
      {"variant: zero total is silent", Building("VYHLASKA CZ", "300", "0"), "2023.0", Label(true), "", true, true},
      {"area too large for a single", Building("VYHLASKA CZ", "1e50", "9000"), "2023.0", Label(false),
       "Data v souboru *.EXM mají starý formát nebo jsou poškozena.", true, true},
      {"variant: total too large", Building("VYHLASKA CZ", "300", "-4E+39"), "2023.0", Label(true),
       "Data pro vybranou doporučenou variantu mají starý formát", true, true},
      {"a text that is no number still reads as 0", Building("VYHLASKA CZ", "300", "x"), "2023.0", Label(false),
       "Celková dodaná energie je nulová", true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case overwrites the same file, so nothing carries over from the case before.
    taskwindow::WriteResultsXml(dir.path() / "dum.EXM", c.inner, c.version);
    // The box has to be announced before the gate runs. For a silent case nothing is announced.
    if (!c.box.empty()) host.expectMsgBox(vbf::Title("Upozornění"), vbf::Icon{vbf::MsgIcon::Critical}, vbf::Contains(c.box));
    // The host counts beeps over the whole test, so each case compares against the count at its
    // start.
    const int beeps = host.beeps();
    CertificateResults results;
    EXPECT_EQ(LoadCertificateResults(host, base, c.check, results), c.fails);
    EXPECT_EQ(host.beeps() - beeps, c.beeps ? 1 : 0);
    // Checked inside the loop, so a box that never appeared is reported under the name of its own
    // case.
    host.verifyDone();
  }
}

TEST_F(ResultsGate, MissingFileGivesOneBoxWithoutBeep) {
  // No results file is written in this test. The expected text is compared in full, not by a part
  // as in the table above.
  host.expectMsgBox(vbf::Title("Upozornění"), vbf::Text{"Nejsou k dispozici potřebné údaje!\r\nProveďte prosím znovu výpočet této úlohy."});
  CertificateResults results;
  EXPECT_TRUE(LoadCertificateResults(host, base, CertificateTaskCheck(), results));
  // The total can be compared directly because this test makes just one call to the gate.
  EXPECT_EQ(host.beeps(), 0);
}

TEST_F(ResultsGate, KeepsTheValuesReadAndLeavesTheLaterOnesOnFailure) {
  taskwindow::WriteResultsXml(dir.path() / "dum.EXM", Building("VYHLASKA CZ", "300", "9000"));
  CertificateResults results;
  // An assertion rather than an expectation, since the rest of the test relies on the values this
  // first pass stores.
  ASSERT_FALSE(LoadCertificateResults(host, base, Label(false), results));
  EXPECT_FLOAT_EQ(results.TiM_mean, 20.5f);
  EXPECT_FLOAT_EQ(results.Te_design, -15.f);
  EXPECT_FLOAT_EQ(results.Uem, 0.4f);
  EXPECT_FLOAT_EQ(results.EnvelopeArea, 500.f);
  EXPECT_FLOAT_EQ(results.UemN20, 0.5f);
  EXPECT_FLOAT_EQ(results.Qfuel_Annual, 9000.f);
  // Area and fuel are both 0 now and the same results object is reused. The area check stops the
  // gate first, so only the area box appears, the fuel of 0 is never read and the 9000 from the
  // first pass remains.
  taskwindow::WriteResultsXml(dir.path() / "dum.EXM", Building("VYHLASKA CZ", "0", "0"));
  host.expectMsgBox(vbf::Contains("energeticky vztažná plocha"));
  EXPECT_TRUE(LoadCertificateResults(host, base, Label(false), results));
  EXPECT_FLOAT_EQ(results.EnergyRelevantArea, 0.f);
  EXPECT_FLOAT_EQ(results.Qfuel_Annual, 9000.f);  // not read again
}

}  // namespace
}  // namespace certificate
