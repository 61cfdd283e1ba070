/*
 * Checks the construction-type record against its byte layout: the values of a blank type, the
 * version tag, the layer-first order of the per-layer tables and the cutting of long texts. Values
 * are written through field names and, where position matters, read back at literal offsets, so a
 * shifted field in the layout shows up here.
 */
#include "common/records/composition_record.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>


namespace common::records {
namespace {

TEST(CompositionRecord, NewRecordIsABlankType) {
  const CompositionRecord r = new_composition_record();
  EXPECT_EQ(r.text("Verze"), "v2022");
  EXPECT_EQ(std::string(r.bytes().data(), 150), std::string(150, ' '));  // name blank-padded
  EXPECT_EQ(r.i16("TypKce"), 0);
  EXPECT_FLOAT_EQ(r.f32("Emisivita"), 0.9f);
  EXPECT_FLOAT_EQ(r.f32("Alfa"), 0.6f);
  EXPECT_FLOAT_EQ(r.f32("Rezerva8"), 0.0f);
  EXPECT_FLOAT_EQ(r.f32("Rezerva9"), 20.0f);
  // Plain numbers instead of the enumerators, so that renumbering MassCharacter or
  // LayerArrangement, which would change the meaning of stored records, fails here.
  EXPECT_EQ(r.i16("CharakterKce"), 2);
  EXPECT_EQ(r.i16("Usporadani"), 3);
  EXPECT_EQ(r.i16("ZadaniU"), 0);
  for (std::size_t i = 0; i < kUsedLayers; ++i) {
    EXPECT_EQ(r.i16("Pouzit", i), 0);
    EXPECT_EQ(r.i16("Nezapocitat", i), 0);
    EXPECT_EQ(r.i32("Barva", i), kNoFillColour);
    EXPECT_EQ(r.text("NazevVrstvy", i), "");
    // A blank name reads as empty text, so the padding is checked on the first byte of each name.
    EXPECT_EQ(r.bytes()[508 + 100 * i], ' ');
  }
  EXPECT_EQ(r.i32("Barva", 15), 0);  // slots past the page's layers are not set
  // &H80000002 as stored little-endian.
  EXPECT_EQ(static_cast<unsigned char>(r.bytes()[21048]), 0x02u);
  EXPECT_EQ(static_cast<unsigned char>(r.bytes()[21051]), 0x80u);
}

TEST(CompositionRecord, VersionTagDecidesTheLayoutByItsFirstFiveCharacters) {
  struct Case {
    const char* tag;
    CompositionVersion expected;
  };
  // Text after the fifth character is ignored, but a leading blank or a capital V already makes
  // the tag an older one.
  const Case cases[] = {
      {"v2022", CompositionVersion::Current},  {"v2022 beta", CompositionVersion::Current},
      {"v2020", CompositionVersion::V2020},    {"v2019", CompositionVersion::Older},
      {"", CompositionVersion::Older},         {" v2022", CompositionVersion::Older},
      {"V2022", CompositionVersion::Older},
  };
  for (const Case& c : cases) {
    CompositionRecord r;
    r.set_text("Verze", c.tag);
    EXPECT_EQ(composition_version(r), c.expected) << '"' << c.tag << '"';
  }
  EXPECT_EQ(composition_version(CompositionRecord()), CompositionVersion::Older);  // never written
}

// Per-layer tables are stored layer first; check a few elements against their byte offsets.
TEST(CompositionRecord, PerLayerTablesAreStoredLayerFirst) {
  CompositionRecord r;
  // Element 3 + 20·2 = 43, at byte 5728 + 30·43 = 7018. The fourth character read is the blank
  // padding.
  r.set_text("VypL_Texty", "EPS", at_layer(3, 2));
  EXPECT_EQ(std::string(r.bytes().data() + 5728 + 30 * (3 + 20 * 2), 4), "EPS ");
  r.set_i16("VypL_Volby2", -1, at_layer(14, 5));  // PvD of layer 15
  int16_t pvd;
  // Column 5 starts at 14448 + 2·100 = 14648, and layer index 14 lies 28 bytes further.
  std::memcpy(&pvd, r.bytes().data() + 14648 + 2 * 14, sizeof pvd);
  EXPECT_EQ(pvd, -1);
  // Element 399 is the last of the table and ends where the next field starts, at 19488.
  r.set_f32("Spad3", 0.04f, at_layer(19, 19));
  float last;
  std::memcpy(&last, r.bytes().data() + 19488 - 4, sizeof last);
  EXPECT_FLOAT_EQ(last, 0.04f);
  // Index 400 is one past the end and must throw, not read into the next field.
  EXPECT_THROW(r.f32("Spad3", at_layer(0, 20)), std::out_of_range);
}

TEST(CompositionRecord, TextsAreCutToTheirFields) {
  CompositionRecord r = new_composition_record();
  r.set_text("Nazev", std::string(151, 'n'));
  // Slot 18 is the last layer name and ends at byte 2408, where Verze begins. The 15 leading
  // characters leave room for 85 of the 100 w's, so an accented letter takes one byte in the
  // field.
  r.set_text("NazevVrstvy", "Minerální vlna " + std::string(100, 'w'), 18);
  r.set_text("KodTypu", "WallExtH22X");
  r.set_text("BarvaPopis", "šrafování žlutě", 14);
  EXPECT_EQ(r.text("Nazev"), std::string(150, 'n'));
  EXPECT_EQ(r.text("NazevVrstvy", 18), "Minerální vlna " + std::string(85, 'w'));
  EXPECT_EQ(r.text("Verze"), "v2022");  // the last layer name does not spill into the tag
  EXPECT_EQ(r.text("KodTypu"), "WallExtH22");
  EXPECT_EQ(r.text("BarvaPopis", 14), "šrafování žlutě");
}

}  // namespace
}  // namespace common::records
