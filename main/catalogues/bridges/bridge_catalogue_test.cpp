// The catalogue folder (trees, look-up, delete, add, store) and the psi evaluation of a computed
// detail, q_tornx run as the wizard runs it.
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include <cstdlib>
#include <fstream>

#include "common/program_folder.h"
#include "main/catalogues/bridges/bridge_catalogue.h"
#include "main/catalogues/bridges/detail_mesh.h"
#include "main/catalogues/bridges/seed_details.h"
#include "main/catalogues/bridges/psi_evaluation.h"
#include "main/catalogues/bridges/text_file.h"
#include "main/catalogues/bridges/trn_writer.h"
#include "testsupport/temp_dir.h"

namespace bridges {
namespace {

namespace fs = std::filesystem;

void Touch(const fs::path& p, const std::string& content = "x") { std::ofstream(p, std::ios::binary) << content; }

void Descriptor(const fs::path& dir, const std::string& stem, const std::string& name, const std::string& kind,
                const std::string& category, const std::vector<std::string>& rest = {"0.1", "0,2", "0.3", "popis"}) {
  std::vector<std::string> lines = {name, kind, category};
  lines.insert(lines.end(), rest.begin(), rest.end());
  ASSERT_TRUE(WriteTextLines(dir / (stem + ".psi"), lines));
}

class Catalogue : public ::testing::Test {
 protected:
  testsupport::TempDir tmp;
  fs::path dir = tmp.path();
  void SetUp() override {
    Descriptor(dir, "a", "Roh", "  changeable ", "Rohy", {"0", "0", "0.1", "0.2", "0.3", "roh"});
    Touch(dir / "a.apf"), Touch(dir / "a.tep");
    Descriptor(dir, "b", "Okno", "CHANGEABLE", "Okna", {"0", "0", "0.1", "0.2", "0.3", ""});
    Touch(dir / "b.APF"), Touch(dir / "b.TEP");
    Descriptor(dir, "c", "Bez teplot", "CHANGEABLE", "Okna", {"0", "0", "1", "2", "3", ""});
    Touch(dir / "c.apf");  // no .tep: not listed
    Descriptor(dir, "d", "Sokl", "JPG", "Vlastní");
    Touch(dir / "d.apf", ""), Touch(dir / "d.jpg");
    Descriptor(dir, "e", "Sokl", "JPG", "Jiné");  // the own tree keys details by name
    Touch(dir / "e.apf", ""), Touch(dir / "e.jpg");
    Descriptor(dir, "f", "Mostek", "NONCHANGEABLE", "Standard");
    Touch(dir / "f.jpg");  // a standard detail with a picture but no detail files: not listed
    Descriptor(dir, "g", "Okno", "CHANGEABLE", "okna", {"0", "0", "0.1", "0.2", "0.3", ""});
    Touch(dir / "g.apf"), Touch(dir / "g.tep");
  }
};

TEST_F(Catalogue, TreesListCompleteDetailsByCategory) {
  const DetailTree changeable = BuildTree(dir, DetailType::Changeable);
  ASSERT_EQ(changeable.categories.size(), 3u);  // "Rohy", "Okna", "okna": case matters in the tree
  EXPECT_EQ(changeable.categories[0].name, "Rohy");
  EXPECT_EQ(changeable.categories[1].details.size(), 1u);
  EXPECT_EQ(changeable.nodeCount(), 6u);
  const DetailTree own = BuildTree(dir, DetailType::Own);
  // The second "Sokl" cannot join the own tree, but its category "Jiné" stands there, empty.
  ASSERT_EQ(own.categories.size(), 2u);
  EXPECT_EQ(own.categories[1].name, "Jiné");
  EXPECT_TRUE(own.categories[1].details.empty());
  EXPECT_EQ(own.nodeCount(), 3u);
  EXPECT_EQ(own.duplicates, std::vector<std::string>{"Sokl"});
  EXPECT_TRUE(BuildTree(dir, DetailType::Standard).categories.empty());
}

// The first build after loading walks the detail files, later ones the descriptors: an own detail
// without its (empty) detail file comes into the tree only then.
TEST_F(Catalogue, TheFirstBuildWalksTheDetailFiles) {
  fs::remove(dir / "d.apf");
  const auto names = [this](TreeListing listing) {
    std::vector<std::string> out;
    for (const auto& c : BuildTree(dir, DetailType::Own, listing).categories)
      for (const auto& d : c.details) out.push_back(d.stem);
    return out;
  };
  EXPECT_EQ(names(TreeListing::DetailFiles), std::vector<std::string>{"e"});
  EXPECT_EQ(names(TreeListing::Descriptors), (std::vector<std::string>{"d"}));  // "e" repeats the name
  EXPECT_EQ(BuildTree(dir, DetailType::Changeable, TreeListing::DetailFiles).nodeCount(),
            BuildTree(dir, DetailType::Changeable, TreeListing::Descriptors).nodeCount());
}

TEST_F(Catalogue, FindNameComparesWithoutCaseAndFindsNothingElse) {
  EXPECT_EQ(FindName(dir, DetailType::Changeable, " roh ", "ROHY"), "a");
  EXPECT_EQ(FindName(dir, DetailType::Changeable, "Okno", "OKNA"), "b");  // the first of the two
  EXPECT_EQ(FindName(dir, DetailType::Own, "Sokl", "jiné"), "e");
  EXPECT_EQ(FindName(dir, DetailType::Changeable, "Sokl", "Vlastní"), std::nullopt);
  EXPECT_EQ(FindName(dir, DetailType::Changeable, "Nic", "Rohy"), std::nullopt);
}

TEST_F(Catalogue, DescriptorsReadBothSeparatorsAndRefuseOversizedBlocks) {
  BridgeDescriptor d;
  ASSERT_EQ(ReadDescriptor(dir / "d.psi", d), DescriptorRead::Read);
  EXPECT_FLOAT_EQ(d.psi[1], 0.2f);
  EXPECT_EQ(d.description, "popis");
  Descriptor(dir, "x", "X", "Changeable", "K", {"101"});
  EXPECT_EQ(ReadDescriptor(dir / "x.psi", d), DescriptorRead::TooManyPoints);
  Descriptor(dir, "x", "X", "Changeable", "K", {"1", "1, 1", "6"});
  EXPECT_EQ(ReadDescriptor(dir / "x.psi", d), DescriptorRead::TooManyGroups);
  Descriptor(dir, "x", "X", "Changeable", "K", {"2", "1", "1", "2", "1", "1", "1", "2", "6"});
  EXPECT_EQ(ReadDescriptor(dir / "x.psi", d), DescriptorRead::TooManyLengths);
}

TEST_F(Catalogue, DeleteTakesOnlyTheDetailsFiles) {
  ASSERT_TRUE(DeleteDetailFiles(dir, "b", DetailType::Changeable));
  EXPECT_FALSE(fs::exists(dir / "b.psi") || fs::exists(dir / "b.APF") || fs::exists(dir / "b.TEP"));
  fs::remove(dir / "d.apf");  // a missing file is skipped
  ASSERT_TRUE(DeleteDetailFiles(dir, "d", DetailType::Own));
  EXPECT_FALSE(fs::exists(dir / "d.psi") || fs::exists(dir / "d.jpg"));
  EXPECT_TRUE(fs::exists(dir / "e.psi") && fs::exists(dir / "g.psi") && fs::exists(dir / "a.tep"));
}

TEST_F(Catalogue, AddAndStoreWriteCompleteDetailsWithPoints) {
  Touch(dir / "pic.jpg", "JPEGDATA");
  BridgeDescriptor own{"Nový", kKindOwn, "Nová kategorie", {}, {0.15f, -0.05f, 0.2f}, "popis"};
  ASSERT_TRUE(AddOwnDetail(dir, "novy", own, dir / "pic.jpg"));
  EXPECT_EQ(*ReadTextLines(dir / "novy.psi"),
            (std::vector<std::string>{"Nový", "JPG", "Nová kategorie", "0.15", "-0.05", "0.20", "popis"}));
  EXPECT_EQ(fs::file_size(dir / "novy.apf"), 0u);
  EXPECT_EQ(fs::file_size(dir / "novy.jpg"), 8u);
  EXPECT_FALSE(AddOwnDetail(dir, "W_0_0_0_", own, dir / "pic.jpg"));
  EXPECT_FALSE(AddOwnDetail(dir, "bez", own, dir / "missing.jpg"));  // nothing half written
  EXPECT_FALSE(fs::exists(dir / "bez.psi") || fs::exists(dir / "bez.apf") || fs::exists(dir / "bez.jpg"));
  EXPECT_FALSE(AddOwnDetail(dir, "a/b", own, dir / "pic.jpg"));

  Touch(dir / "w_0_0_0_.apf", "APF"), Touch(dir / "w_0_0_0_.tep", "TEP");
  BridgeDescriptor changed{"Roh 2", kKindChangeable, "Rohy", {{{1, 2}, {3, 4}}, {}}, {-0.0523f, 0.1f, 0}, "upraveno"};
  changed.reference.groups.push_back({1, 2, {LengthList{{{1, 2}, {2, 1}}}, LengthList{}, LengthList{{{1, 2}}}}});
  EXPECT_FALSE(StoreChangedDetail(dir, " w_0_0_0_ ", changed));
  ASSERT_TRUE(StoreChangedDetail(dir, "roh2", changed));
  EXPECT_EQ(*ReadTextLines(dir / "roh2.psi"),
            (std::vector<std::string>{"Roh 2", "Changeable", "Rohy", " 2 ", " 1 ", " 2 ", " 3 ", " 4 ", " 1 ", " 1 ",
                                      " 2 ", " 2 ", " 1 ", " 2 ", " 2 ", " 1 ", " 0 ", " 1 ", " 1 ", " 2 ", "-0.0523",
                                      "0.1", "0", "upraveno"}));
  BridgeDescriptor back;
  ASSERT_EQ(ReadDescriptor(dir / "roh2.psi", back), DescriptorRead::Read);
  EXPECT_EQ(back.reference.points, changed.reference.points);
  EXPECT_EQ(back.reference.groups[0].lists[0].segments, changed.reference.groups[0].lists[0].segments);
  EXPECT_FLOAT_EQ(back.psi[0], -0.0523f);
  EXPECT_EQ(BuildTree(dir, DetailType::Changeable).nodeCount(), 7u);
}

TEST_F(Catalogue, TheWorkCopyIsNoDetailAndGoesWhole) {
  const std::size_t listed = BuildTree(dir, DetailType::Changeable).nodeCount();
  Descriptor(dir, kWorkStem, "Roh", "Changeable", "Rohy");  // the copy of detail "a"
  Touch(dir / "w_0_0_0_.apf"), Touch(dir / "W_0_0_0_.TEP"), Touch(dir / "w_0_0_0_.trn");
  EXPECT_EQ(BuildTree(dir, DetailType::Changeable).nodeCount(), listed);
  EXPECT_EQ(FindName(dir, DetailType::Changeable, "roh", "rohy"), "a");
  RemoveWorkFiles(dir);
  for (const char* name : {"w_0_0_0_.psi", "w_0_0_0_.apf", "W_0_0_0_.TEP", "w_0_0_0_.trn"})
    EXPECT_FALSE(fs::exists(dir / name)) << name;
  EXPECT_TRUE(fs::exists(dir / "a.psi") && fs::exists(dir / "a.apf") && fs::exists(dir / "a.tep"));
}

TEST(PsiEvaluation, NodesDiagonalByDiagonalAndTheSurfaceFormula) {
  const int expected[4][3] = {{1, 2, 4}, {3, 5, 7}, {6, 8, 10}, {9, 11, 12}};
  for (int h = 1; h <= 4; ++h)
    for (int v = 1; v <= 3; ++v) EXPECT_EQ(DiagonalNodeNumber(v, h, 3, 4), expected[h - 1][v - 1]);
  EXPECT_FALSE(GetU(20, -15, 25, -10).has_value());  // the zero denominator
  const float u = *GetU(20, -15, 18, -13);           // R = 0.168 * 31 / 4
  EXPECT_NEAR(u, 1 / (0.168f * 31 / 4 + 0.168f), 1e-6);
}

// The node coordinates read back from a calculation input whose horizontal spacing is one group of
// three: node 7 lies on vertical axis 3 and horizontal axis 2; of two nearest nodes the lower wins.
TEST(PsiEvaluation, NodeCoordinatesFromSpacingGroups) {
  testsupport::TempDir tmp;
  std::vector<std::string> lines(12, "x");
  for (const char* l : {" 12 ", " 12 ", " 1 ", "0", " 3 ", " 4 ", "1", "1", "10", "10", "0.1", "1", "0.2", "1", "0.05",
                        "3"})
    lines.emplace_back(l);
  ASSERT_TRUE(WriteTextLines(tmp.path() / "m.trn", lines));
  const auto mesh = ReadTrnMesh(tmp.path() / "m.trn");
  ASSERT_TRUE(mesh);
  ASSERT_EQ(mesh->nodeX.size(), 12u);
  EXPECT_FLOAT_EQ(mesh->nodeX[6], 0.1f + 0.2f);
  EXPECT_FLOAT_EQ(mesh->nodeY[6], 0.05f);
  EXPECT_FLOAT_EQ(mesh->nodeY[8], 0.15f);  // node 9: vertical axis 1, horizontal axis 4
  EXPECT_FLOAT_EQ(mesh->nodeX[8], 0);
  EXPECT_EQ(GetGNumber(*mesh, 0.05f, 0), 1);  // as near to node 2 at (0.1, 0)
  EXPECT_EQ(GetGNumber(*mesh, 0.3f, 0.05f), 7);
  EXPECT_EQ(GetGNumber(*mesh, 2000, 0), 0);
}

// A wall 0.3 m thick, 1 m high, computed by q_tornx: psi of a plain wall against its own U is 0.
class Computed : public ::testing::Test {
 protected:
  testsupport::TempDir tmp;
  std::string base = (tmp.path() / "w_0_0_0_.").string();
  std::vector<DetailPoint> points{{0, 0.5f}, {0.3f, 0.5f}, {0, 0}, {0, 1}};
  std::vector<TransmittanceGroup> groups{{1, 2, {LengthList{{{3, 4}}}, LengthList{{{3, 4}}}, LengthList{}}}};

  void compute(float insideTemperature, float outsideTemperature) {
    DetailModel m;
    m.regions.push_back({RegionName("Zdivo"), 0, 0, 0.3f, 1, 0.8f, 10, 4});
    m.conditions.push_back({0, 0, 0, 1, 2, 1 / 0.125f, insideTemperature, 10, 50});
    m.conditions.push_back({0.3f, 0, 0.3f, 1, 2, 1 / 0.043f, outsideTemperature, 20, 84});
    ASSERT_EQ(UpdateDetailMesh(m), MeshResult::Built);
    ASSERT_EQ(WriteTrnFile(base + "apf", m), TrnResult::Written);
    const std::string cmd = std::string("\"") + Q_TORNX_PATH + "\" \"" + base + "\"";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
  }
};

TEST_F(Computed, PlainWallHasNoBridgeWhicheverSideIsWarm) {
  compute(20, -15);
  const PsiResult warmInside = RecalcPsi(base, points, groups);
  ASSERT_FALSE(warmInside.readFailed);
  EXPECT_NEAR(warmInside.psi[0], 0, 2e-4);
  EXPECT_NEAR(warmInside.psi[1], 0, 2e-4);
  // No lengths: psi = L2D of the wall as the input file gives it. The mesh halves the 0.3 m into 16
  // spacings of 0.01875, written to four decimals as 0.0188 each: a wall of 0.3008 m.
  EXPECT_NEAR(warmInside.psi[2], 1 / (0.125f + 16 * 0.0188f / 0.8f + 0.043f), 1e-3);
  compute(-15, 20);
  const PsiResult warmOutside = RecalcPsi(base, points, groups);
  EXPECT_NEAR(warmOutside.psi[0], warmInside.psi[0], 1e-5);
  EXPECT_NEAR(warmOutside.psi[2], warmInside.psi[2], 1e-5);
}

TEST_F(Computed, NoHeatFlowOrNoResultGivesZero) {
  compute(20, -15);
  std::vector<std::string> tep = *ReadTextLines(base + "tep");
  tep[tep.size() - 3] = "0";  // L2D
  ASSERT_TRUE(WriteTextLines(base + "tep", tep));
  EXPECT_EQ(RecalcPsi(base, points, groups).psi, (std::array<float, 3>{0, 0, 0}));
  fs::remove(base + "tep");
  const PsiResult none = RecalcPsi(base, points, groups);
  EXPECT_TRUE(none.readFailed);
  EXPECT_EQ(none.psi, (std::array<float, 3>{0, 0, 0}));
}

}  // namespace
}  // namespace bridges

namespace bridges {
namespace {

// A shipped detail as stored: its descriptor, its detail file with the editor's mesh, and its reference
// points in detail coordinates.
struct StoredDetail {
  BridgeDescriptor descriptor;
  DetailModel model;
  std::vector<DetailPoint> points;
};

StoredDetail ReadStoredDetail(const fs::path& folder, const std::string& stem) {
  StoredDetail s;
  EXPECT_EQ(ReadDescriptor(folder / (stem + ".psi"), s.descriptor), DescriptorRead::Read);
  EXPECT_EQ(ReadDetailFile(folder / (stem + ".apf"), s.model), ReadResult::Read);
  const DetailModel& m = s.model;
  for (const auto& [v, h] : s.descriptor.reference.points) {
    EXPECT_TRUE(v >= 1 && v <= static_cast<int>(m.axisX.size()) && h >= 1 && h <= static_cast<int>(m.axisY.size()));
    if (v < 1 || v > static_cast<int>(m.axisX.size()) || h < 1 || h > static_cast<int>(m.axisY.size())) continue;
    s.points.push_back({m.axisX[static_cast<std::size_t>(v - 1)], m.axisY[static_cast<std::size_t>(h - 1)]});
  }
  return s;
}

// psi of the detail on the mesh its model holds, by q_tornx in the folder.
std::array<float, 3> SolvedPsi(const fs::path& folder, const StoredDetail& s) {
  const std::string base = (folder / "w_0_0_0_.").string();
  EXPECT_EQ(WriteTrnFile(base + "apf", s.model), TrnResult::Written);
  EXPECT_EQ(std::system(("\"" + std::string(Q_TORNX_PATH) + "\" \"" + base + "\"").c_str()), 0);
  const PsiResult r = RecalcPsi(base, s.points, s.descriptor.reference.groups);
  EXPECT_FALSE(r.readFailed);
  EXPECT_TRUE(r.skippedGroups.empty());
  return r.psi;
}

// The shipped illustrative details: their stored psi values are what q_tornx and the psi evaluation
// give for their detail files today.
TEST(ShippedDetails, PsiValuesAreTheSolversOwn) {
  testsupport::TempDir tmp;
  const fs::path shipped = common::program_folder() / "CTB";
  const DetailTree tree = BuildTree(shipped, DetailType::Changeable);
  ASSERT_EQ(tree.nodeCount(), 11u);
  for (const ListedDetail& listed : tree.categories.front().details) {
    SCOPED_TRACE(listed.stem);
    const StoredDetail s = ReadStoredDetail(shipped, listed.stem);
    EXPECT_NE(s.descriptor.description.find("q_tornx"), std::string::npos);
    const auto psi = SolvedPsi(tmp.path(), s);
    for (std::size_t k = 0; k < 3; ++k) EXPECT_NEAR(psi[k], s.descriptor.psi[k], 5e-4);
  }
}

// A page takes a detail's name as the name of its bridge row, where a comma or a markup character is
// reserved; names and categories of the shipped details therefore hold none, as the dialogs that
// create details refuse them (a take would otherwise cut the name with a notice the user did not cause).
TEST(ShippedDetails, NamesHoldNoReservedCharacter) {
  const fs::path shipped = common::program_folder() / "CTB";
  std::size_t listed = 0;
  for (DetailType type : {DetailType::Standard, DetailType::Changeable, DetailType::Own})
    for (const DetailTree::Category& c : BuildTree(shipped, type).categories) {
      EXPECT_EQ(c.name.find_first_of(",&<>\\{}"), std::string::npos) << c.name;
      for (const ListedDetail& d : c.details) {
        ++listed;
        EXPECT_EQ(d.name.find_first_of(",&<>\\{}"), std::string::npos) << d.name;
      }
    }
  EXPECT_EQ(listed, 11u);
}

// The shipped psi values do not hang on the mesh: two details drawn with half as many strips again
// (a finer mesh, still within the editor's limits) and computed anew keep psi within 2 %.
TEST(ShippedDetails, PsiHoldsOnAFinerMesh) {
  testsupport::TempDir tmp;
  const fs::path shipped = common::program_folder() / "CTB";
  int recomputed = 0;
  for (SeedDetail seed : IllustrativeDetails()) {
    if (seed.stem != "stena_plocha_strecha" && seed.stem != "stena_podlaha_na_terenu") continue;
    ++recomputed;
    SCOPED_TRACE(seed.stem);
    const StoredDetail stored = ReadStoredDetail(shipped, seed.stem);
    seed.meshCuts = seed.meshCuts * 3 / 2;
    ASSERT_TRUE(WriteSeedDetail(tmp.path(), seed, Q_TORNX_PATH));
    const StoredDetail finer = ReadStoredDetail(tmp.path(), seed.stem);
    EXPECT_GT(CountUnknowns(finer.model), CountUnknowns(stored.model));
    for (std::size_t k = 0; k < 3; ++k)
      EXPECT_NEAR(finer.descriptor.psi[k], stored.descriptor.psi[k], 0.02f * std::fabs(finer.descriptor.psi[k])) << k;
  }
  EXPECT_EQ(recomputed, 2);
}

// The solver gets the detail's path as it is: quotes, a dollar sign and blanks in the folder name
// neither break the run nor reach a shell.
TEST(ShippedDetails, ComputedInAFolderWithQuotesInItsName) {
  testsupport::TempDir tmp;
  const fs::path folder = tmp.path() / "Jan\"s $HOME `x` ;d";
  fs::create_directories(folder);
  for (SeedDetail seed : IllustrativeDetails()) {
    if (seed.stem != "stena_plocha_strecha") continue;
    ASSERT_TRUE(WriteSeedDetail(folder, seed, Q_TORNX_PATH));
    EXPECT_NE(ReadStoredDetail(folder, seed.stem).descriptor.psi[0], 0.0f);
  }
  EXPECT_EQ(std::distance(fs::directory_iterator(tmp.path()), fs::directory_iterator{}), 1);
}

}  // namespace
}  // namespace bridges
