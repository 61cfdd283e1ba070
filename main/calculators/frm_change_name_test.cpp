// frmChangeName: a taken name is refused, reserved characters never pass, "Storno" and the close box
// change nothing.
#include "main/calculators/frm_change_name.h"

#include <gtest/gtest.h>

#include "platform/forms/ui.h"
#include "testsupport/headless_host.h"

namespace calculators {
namespace {

class ChangeNameTest : public testsupport::HeadlessTest {
 protected:
  std::unique_ptr<frmChangeName> Dialog() {
    auto request = ConstructionTypeRenameRequest();
    request.currentName = " Stěna ";
    request.otherNames = {"Střecha", "Podlaha"};
    auto d = std::make_unique<frmChangeName>(rt, request);
    d->show();
    return d;
  }
};

TEST_F(ChangeNameTest, ATakenNameIsRefusedAndAFreeOneTaken) {
  auto d = Dialog();
  EXPECT_EQ(d->Text1.text(), "Stěna");
  d->Text1.setText(" STŘECHA ");
  host.expectMsgBox(vbf::Text{"Název není jedinečný - už je v seznamu typů konstrukcí použit."},
                    vbf::Icon{vbf::MsgIcon::Critical});
  d->cmdOK.Click();
  EXPECT_TRUE(d->newName().empty());
  d->Text1.setText("Stěna, nová <2>");
  host.expectMsgBox(vbf::Contains("nepřípustné znaky"));
  d->cmdOK.Click();
  EXPECT_EQ(d->newName(), "Stěna nová 2");
}

TEST_F(ChangeNameTest, AccentedNamesCompareInUpperCaseAndBracesGo) {
  auto request = ConstructionTypeRenameRequest();
  request.currentName = "Strop";
  request.otherNames = {"STĚNA 2"};
  frmChangeName d(rt, request);
  d.show();
  d.Text1.setText("stěna 2");
  host.expectMsgBox(vbf::Contains("není jedinečný"));
  d.cmdOK.Click();
  EXPECT_TRUE(d.newName().empty());
  d.Text1.setText("{stěna} 3");
  host.expectMsgBox(vbf::Contains("nepřípustné znaky"));
  d.cmdOK.Click();
  EXPECT_EQ(d.newName(), "stěna 3");
}

// Text pasted into the field: a line break goes at the next mouse release, braces and commas when the
// field is left (with the notice), and a blank they leave at the edge is not part of the name.
TEST_F(ChangeNameTest, PastedTextIsCleanedAndTheNameTrimmed) {
  auto d = Dialog();
  vbf::ui::click(d->Text1);
  d->Text1.setText("Okno\r\nnové");
  vbf::ui::mouseUp(d->Text1, 1, 0, 10, 10);
  EXPECT_EQ(d->Text1.text(), "Oknonové");
  d->Text1.setText("{Okno}, trojsklo");
  host.expectMsgBox(vbf::Text{"Z textu byly odstraněny nepřípustné znaky >,<,&,{,} a čárky."});
  vbf::ui::click(d->cmdOK);
  EXPECT_EQ(d->newName(), "Okno trojsklo");
  auto leading = Dialog();
  leading->Text1.setText(", Okno");
  host.expectMsgBox(vbf::Contains("nepřípustné znaky"));
  leading->cmdOK.Click();
  EXPECT_EQ(leading->newName(), "Okno");
}

// OK with an empty field hands back no name, unless another type of the page has an empty name.
TEST_F(ChangeNameTest, AnEmptyNameIsRefusedOnlyWhenAnotherTypeHasOne) {
  auto d = Dialog();
  d->Text1.setText("  ");
  d->cmdOK.Click();
  EXPECT_FALSE(d->visible());
  EXPECT_TRUE(d->newName().empty());
  auto request = ConstructionTypeRenameRequest();
  request.otherNames = {"Stěna", "   "};
  frmChangeName withBlank(rt, request);
  withBlank.show();
  host.expectMsgBox(vbf::Contains("není jedinečný"));
  withBlank.cmdOK.Click();
  EXPECT_TRUE(withBlank.visible());
}

TEST_F(ChangeNameTest, StornoAndTheCloseBoxGiveNoName) {
  auto d = Dialog();
  d->Text1.setText("Nová");
  d->cmdNavrat.Click();
  EXPECT_TRUE(d->newName().empty());
  auto closed = Dialog();
  EXPECT_TRUE(closed->unload());
  EXPECT_TRUE(closed->newName().empty());
}

TEST_F(ChangeNameTest, WithoutTheCallersTextsItAsksAsTheConstructionTypes) {
  frmChangeName d(rt, ChangeNameRequest{});
  EXPECT_EQ(d.caption(), "Změna názvu použité skladby/konstrukce");
  EXPECT_EQ(d.Label1.caption(), "Zadejte prosím nové jedinečné jméno pro aktuální typ neprůsvitné konstrukce:");
}

}  // namespace
}  // namespace calculators
