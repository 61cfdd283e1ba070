// Tests of the RTF reader and writer: the protocols' own head and body lines, the code page and
// Unicode text, pictures, damaged input, and round trips through the model.
#include <gtest/gtest.h>

#include <cstdio>

#include "platform/rtf/rtf_code_page.h"
#include "platform/rtf/rtf_picture.h"
#include "platform/rtf/rtf_reader.h"
#include "platform/rtf/rtf_writer.h"

namespace platform::rtf {
namespace {

// The head of an input-data protocol as its writer puts it on disk: lines ending CR LF, Czech text as
// 8-bit code page 1250 bytes ("SKLADBY NEPRŮSVITNÝCH ..."), the colour table, the title bars.
std::string protocol_head(bool grey) {
  const std::string fonts =
      "{\\fonttbl{\\f4\\froman\\fcharset238\\fprq2 Times New Roman CE;}{\\f5\\fswiss\\fcharset238\\fprq2 Arial CE;}}";
  const std::string colors =
      grey ? "{\\colortbl ;\\red80\\green80\\blue80;\\red100\\green100\\blue100;\\red150\\green150\\blue150;"
             "\\red255\\green255\\blue255;\\red120\\green120\\blue120;\\red118\\green118\\blue118;}"
           : "{\\colortbl ;\\red50\\green82\\blue92;\\red75\\green123\\blue138;\\red110\\green160\\blue176;"
             "\\red255\\green255\\blue255;\\red0\\green128\\blue128;\\red118\\green118\\blue118;}";
  const char* lines[] = {
      "{\\rtf1",
      fonts.c_str(),
      "\\pard\\tx0\\tx300\\tx600\\tx900\\tx1200\\tx1500\\tx1800\\tx2100\\tx2400\\tx2700\\tx3000\\tx3300\\tx3600"
      "\\tx3900\\tx4200\\tx4500\\tx4800\\tx5100\\tx5400\\tx5700\\tx6000\\tx6300\\tx6600\\tx6900\\tx7200\\tx7500"
      "\\tx7800\\tx8100\\tx8400\\tx8700\\tx10000",
      colors.c_str(),
      "\\pard\\tx0\\tx300\\tx600\\tx8400",
      "\\par",
      "\\par \\plain\\f5\\fs10\\b\\ql\\ulnone \\tab\\highlight5\\tab\\tab\\highlight0 ",
      "\\par",
      "\\par \\plain\\f5\\fs28\\b\\ql\\ulnone \\tab\\cf1 SKLADBY NEPR\xd9" "SVITN\xdd" "CH OBALOV\xdd" "CH KONSTRUKC\xcd",
      "\\par \\plain\\f5\\fs10",
      "\\par \\plain\\f5\\fs10\\b\\ql\\ulnone \\tab\\highlight5\\tab\\tab\\highlight0 ",
      "\\par",
      "\\par \\plain\\f5\\fs18\\b\\ql\\ulnone \\tab Kalorin 2023.4 OXA",
      "\\par",
      "\\pard\\tx0\\tx300\\tx1600",
      "\\par \\plain\\f5\\fs18\\ql\\ulnone \\tab Hodnocen\xe1" " budova: \\tab \\plain\\f5\\fs22\\b\\ql\\ulnone Rodinn\xfd" " d\xf9" "m",
      "\\par \\plain\\f5\\fs18\\ql\\ulnone",
      "\\par }",
  };
  std::string out;
  for (const char* l : lines) out += std::string(l) + "\r\n";
  return out;
}

Document read_ok(std::string_view rtf) {
  ReadResult r = read_rtf(rtf);
  EXPECT_FALSE(r.error) << (r.error ? r.error->reason : "");
  return r.document ? *r.document : Document{};
}

TEST(RtfRead, ProtocolHead) {
  const Document doc = read_ok(protocol_head(false));
  ASSERT_EQ(doc.fonts.size(), 2u);
  EXPECT_EQ(doc.fonts[1], (Font{5, "fswiss", 238, 2, "Arial CE"}));
  ASSERT_EQ(doc.colors.size(), 7u);
  EXPECT_TRUE(doc.colors[0].automatic);
  EXPECT_EQ(doc.colors[5], (Color{0, 128, 128, false}));

  // "{\rtf1 ... \par }" with 12 \par gives 13 paragraphs, the last one empty.
  ASSERT_EQ(doc.paragraphs.size(), 13u);
  EXPECT_EQ(doc.paragraphs[0].format.tabs, (std::vector<TabStop>{0, 300, 600, 8400}));
  EXPECT_TRUE(doc.paragraphs[0].runs.empty());

  const Paragraph& bar = doc.paragraphs[2];
  ASSERT_EQ(bar.runs.size(), 2u);
  EXPECT_EQ(bar.runs[0].text, "\t");
  EXPECT_EQ(bar.runs[0].format.highlight, 0);
  EXPECT_EQ(bar.runs[1].text, "\t\t");
  EXPECT_EQ(bar.runs[1].format.highlight, 5);
  EXPECT_TRUE(bar.runs[1].format.bold);
  EXPECT_EQ(bar.runs[1].format.size, 10);

  const Paragraph& title = doc.paragraphs[4];
  ASSERT_EQ(title.runs.size(), 2u);
  EXPECT_EQ(title.runs[1].text, "SKLADBY NEPRŮSVITNÝCH OBALOVÝCH KONSTRUKCÍ");
  EXPECT_EQ(title.runs[1].format, (CharFormat{5, 28, true, false, false, false, 1, 0}));
  EXPECT_EQ(doc.paragraphs[5].mark.size, 10) << "an empty 5-pt gap line keeps its size";

  EXPECT_EQ(doc.paragraphs[9].format.tabs, (std::vector<TabStop>{0, 300, 1600})) << "\\pard before \\par";
  const Paragraph& label = doc.paragraphs[10];
  EXPECT_EQ(label.format.tabs, (std::vector<TabStop>{0, 300, 1600}));
  ASSERT_EQ(label.runs.size(), 2u);
  EXPECT_EQ(label.runs[0].text, "\tHodnocená budova: \t");
  EXPECT_EQ(label.runs[1].text, "Rodinný dům");
  EXPECT_EQ(label.runs[1].format.size, 22);
  EXPECT_TRUE(doc.paragraphs[12].runs.empty());
  EXPECT_EQ(doc.paragraphs[12].mark.size, 18);

  EXPECT_EQ(plain_text(doc).substr(0, 9), "\r\n\r\n\t\t\t\r\n");
}

TEST(RtfWrite, ProtocolHeadRoundTripsWithTheSystemsTableLines) {
  for (bool grey : {false, true}) {
    const std::string original = protocol_head(grey);
    const Document doc = read_ok(original);
    const std::string written = write_rtf(doc);
    EXPECT_EQ(read_ok(written), doc) << written;
    EXPECT_EQ(write_rtf(read_ok(written)), written) << "the written form is stable";
    // The font and colour tables come out exactly as the protocols write them, on lines of their own.
    const std::size_t fonts_end = original.find("\r\n", 8);
    const std::string fonts = original.substr(8, fonts_end - 8);
    const std::string colors = original.substr(original.find("{\\colortbl"),
                                               original.find("}\r\n", original.find("{\\colortbl")) + 1 -
                                                   original.find("{\\colortbl"));
    EXPECT_NE(written.find("\r\n" + fonts + "\r\n"), std::string::npos);
    EXPECT_NE(written.find("\r\n" + colors + "\r\n"), std::string::npos);
    EXPECT_EQ(written.substr(0, 8), "{\\rtf1\r\n");
    EXPECT_NE(written.find("\r\n\\par \\fs28\\tab\\cf1 SKLADBY NEPR\\'d9SVITN\\'ddCH"), std::string::npos) << written;
    EXPECT_EQ(written.substr(written.size() - 10), "\r\n\\par }\r\n");
  }
}

TEST(RtfRead, CharactersEscapesAndUnicode) {
  struct Case { const char* rtf; const char* text; };
  const Case cases[] = {
      {"{\\rtf1 P\\'f8\\'edli\\'9a \\'9elu\\'9dou\\'e8k\\'fd k\\'f9\\'f2}", "Příliš žluťoučký kůň"},
      {"{\\rtf1 a\\{b\\}c\\\\d}", "a{b}c\\d"},
      {"{\\rtf1\\uc1 \\u8364?\\u-3913?x}", "€\xef\x82\xb7x"},               // \u with fallback, negative N
      {"{\\rtf1\\uc2 \\u8364\\'80\\'80y}", "€y"},                            // two fallback bytes
      {"{\\rtf1 \\u-10179?\\u-8704?}", "\xf0\x9f\x98\x80"},                  // a surrogate pair
      {"{\\rtf1 a\r\nb\\tab c\\line d}", "ab\tc\vd"},                      // line ends are no text
      {"{\\rtf1{\\*\\generator Riched20;}{\\stylesheet{x;}}{\\*\\unknown zz}ok}", "ok"},
      {"{\\rtf1 \\lquote x\\rquote  \\endash}", "‘x’ –"},
      // a number beyond the escape's 16 bits, or a surrogate without its partner, is no character
      {"{\\rtf1 \\u1114112?a\\u2000000000?b\\u99999999999?c}", "\xef\xbf\xbd" "a\xef\xbf\xbd" "b\xef\xbf\xbd" "c"},
      {"{\\rtf1 \\u-8704?x\\u-10179?y\\u-10179?\\u-10179?\\u-8704?}",
       "\xef\xbf\xbd" "x\xef\xbf\xbd" "y\xef\xbf\xbd" "\xf0\x9f\x98\x80"},
  };
  for (const Case& c : cases) {
    const Document doc = read_ok(c.rtf);
    EXPECT_EQ(plain_text(doc), c.text) << c.rtf;
    EXPECT_EQ(plain_text(read_ok(write_rtf(doc))), c.text) << write_rtf(doc);
  }
}

TEST(RtfWrite, TextEscapesAndFormats) {
  Document doc;
  doc.fonts = {Font{0, "fswiss", 238, std::nullopt, "Arial CE"}};
  doc.colors = {Color{0, 0, 0, true}, Color{255, 0, 0, false}};
  CharFormat bold;
  bold.bold = true;
  bold.color = 1;
  CharFormat normal;
  doc.paragraphs[0].runs = {rtf::Run{bold, "Žluť {a}\\ €", std::nullopt}, rtf::Run{normal, "\tkonec", std::nullopt}};
  doc.paragraphs[0].mark = normal;
  Paragraph centred;
  centred.format = ParaFormat{Align::Center, {300, {1600, TabKind::Right}, {2400, TabKind::Decimal}, {3000, TabKind::Center}}};
  centred.mark = normal;
  doc.paragraphs.push_back(centred);
  const std::string written = write_rtf(doc);
  EXPECT_EQ(written,
            "{\\rtf1\r\n"
            "{\\fonttbl{\\f0\\fswiss\\fcharset238 Arial CE;}}\r\n"
            "{\\colortbl ;\\red255\\green0\\blue0;}\r\n"
            "\\b\\cf1 \\'8elu\\'9d \\{a\\}\\\\ \\'80\\b0\\cf0\\tab konec\r\n"
            "\\par \\pard\\tx300\\tqr\\tx1600\\tqdec\\tx2400\\tqc\\tx3000\\qc}\r\n");
  EXPECT_EQ(read_ok(written), doc);
}

// A stop's kind word belongs to the \tx that follows it only; \pard drops a kind not yet used.
TEST(RtfRead, TabKindsApplyToTheirOwnStop) {
  const Document doc = read_ok("{\\rtf1\\pard\\tqr\\tx500\\tx900\\tqdec\\tx1400 a\\par \\tqc\\pard\\tx100 b}");
  ASSERT_EQ(doc.paragraphs.size(), 2u);
  EXPECT_EQ(doc.paragraphs[0].format.tabs,
            (std::vector<TabStop>{{500, TabKind::Right}, 900, {1400, TabKind::Decimal}}));
  EXPECT_EQ(doc.paragraphs[1].format.tabs, (std::vector<TabStop>{100}));
}

// Characters outside code page 1250 reach the file as \uN? escapes, from protocol lines and from the
// document model alike, and every reader gets the character back; Czech letters stay single bytes.
TEST(RtfCodePage, CharactersOutsideTheCodePageAreUnicodeEscapes) {
  struct Case { const char* utf8; const char* bytes; };
  const Case cases[] = {
      {"kg/m³", "kg/m\\u179?"},
      {"ψ = 0,05 W/(m·K)", "\\u968? = 0,05 W/(m\xb7K)"},
      {"λ", "\\u955?"},
      {"Žluť 2€", "\x8elu\x9d 2\x80"},  // all in the code page: raw bytes as the protocols keep them
      {"😀", "\\u-10179?\\u-8704?"},
      {"x\xC3", "x?"},  // a cut UTF-8 sequence
  };
  for (const Case& c : cases) {
    const std::string bytes = rtf_bytes_from_utf8(c.utf8);
    EXPECT_EQ(bytes, c.bytes) << c.utf8;
    const std::string line = std::string("\\par \\plain\\f5\\fs18 ") + c.utf8;
    const std::string expected = std::string(c.utf8) == "x\xC3" ? "x?" : c.utf8;
    EXPECT_EQ(plain_text(read_ok("{\\rtf1\r\n" + rtf_bytes_from_utf8(line) + "}")), "\r\n" + expected) << c.utf8;
  }
  Document doc;
  doc.paragraphs[0].runs = {rtf::Run{CharFormat{}, "kg/m³ ψ λ", std::nullopt}};
  const std::string written = write_rtf(doc);
  EXPECT_NE(written.find("kg/m\\u179?"), std::string::npos) << written;
  EXPECT_EQ(plain_text(read_ok(written)), "kg/m³ ψ λ");
}

TEST(RtfPicture, ChartLineIsKeptAndWrittenBack) {
  const std::string hex = "0100090000037a0100000000030000000000";
  const std::string rtf = "{\\rtf1\r\n\\par \\tab {\\pict\\wmetafile8\\picw13650\\pich8015\\picwgoal8000\\pichgoal4500 " +
                          hex.substr(0, 20) + "\r\n" + hex.substr(20) + "}\r\n\\par }";
  const Document doc = read_ok(rtf);
  ASSERT_EQ(doc.paragraphs.size(), 3u);
  ASSERT_EQ(doc.paragraphs[1].runs.size(), 2u);
  const Picture& pic = *doc.paragraphs[1].runs[1].picture;
  EXPECT_EQ(pic.kind, PictureKind::WindowsMetafile);
  EXPECT_EQ(pic.kind_parameter, 8);
  EXPECT_EQ(pic.width, 13650);
  EXPECT_EQ(pic.goal_height, 4500);
  EXPECT_EQ(pic.hex, hex);
  EXPECT_EQ(plain_text(doc), "\r\n\t\r\n");
  const std::string written = write_rtf(doc);
  EXPECT_NE(written.find("\\tab {\\pict\\wmetafile8\\picw13650\\pich8015\\picwgoal8000\\pichgoal4500 " + hex + "}"),
            std::string::npos)
      << written;
  EXPECT_EQ(read_ok(written), doc);

  const Document png = read_ok("{\\rtf1{\\*\\shppict{\\pict{\\*\\blipuid 0123}\\pngblip\\picw10\\pich20 89504e47}}"
                               "{\\nonshppict{\\pict\\wmetafile8 0100}}}");
  ASSERT_EQ(png.paragraphs[0].runs.size(), 1u);
  EXPECT_EQ(png.paragraphs[0].runs[0].picture->kind, PictureKind::Png);
  EXPECT_EQ(png.paragraphs[0].runs[0].picture->hex, "89504e47");
  EXPECT_EQ(read_ok(write_rtf(png)), png);
}

TEST(RtfRead, DamagedInput) {
  EXPECT_TRUE(read_rtf("plain text").error);
  EXPECT_TRUE(read_rtf("").error);
  // A protocol whose writer stopped early has no closing brace: read as far as it goes.
  const Document cut = read_ok("{\\rtf1{\\fonttbl{\\f5\\fswiss Arial CE;}}\r\n\\par \\plain\\f5 ab");
  EXPECT_EQ(plain_text(cut), "\r\nab");
  // Text after the document's end (the viewer's final line end) is ignored.
  EXPECT_EQ(plain_text(read_ok("{\\rtf1 a}\r\nxyz")), "a");
  // Every cut of a protocol reads without failing.
  const std::string head = protocol_head(true);
  for (std::size_t n = 5; n <= head.size(); n += 7) {
    ReadResult r = read_rtf(head.substr(0, n));
    EXPECT_TRUE(r.document) << n;
  }
}

// A metafile holding one stretched 24-bit bitmap, as the charted protocol embeds its charts, and a
// bare bitmap: the pixels come back in place, top row first; anything else gives no bitmap.
TEST(RtfPicture, BitmapInsideAMetafileIsRead) {
  // Bitmap 2 x 2, bottom row first, blue-green-red, rows padded to four bytes.
  const std::string dib = "28000000" "02000000" "02000000" "0100" "1800" "00000000" "10000000"
                          "00000000" "00000000" "00000000" "00000000"
                          "0000ff" "00ff00" "0000"   // bottom row: red, green
                          "ff0000" "ffffff" "0000";  // top row: blue, white
  const int words = static_cast<int>((6 + 22 + dib.size() / 2) / 2);
  char size[9];
  std::snprintf(size, sizeof size, "%02x%02x0000", words & 0xFF, (words >> 8) & 0xFF);
  Picture metafile;
  metafile.kind = PictureKind::WindowsMetafile;
  metafile.hex = std::string("010009000003" "00000000" "0000" "00000000" "0000") + "05000000" "0b02" "00000000" +
                 size + "430f" "2000cc00" "0000" "0200" "0200" "0000" "0000" "0200" "0200" "0000" "0000" + dib +
                 "030000000000";
  const auto image = bitmap_of_picture(metafile);
  ASSERT_TRUE(image);
  EXPECT_EQ(image->size(), (platform::draw::PixelSize{2, 2}));
  EXPECT_EQ(image->pixel(0, 0), platform::draw::rgb(0, 0, 255));
  EXPECT_EQ(image->pixel(1, 0), platform::draw::rgb(255, 255, 255));
  EXPECT_EQ(image->pixel(0, 1), platform::draw::rgb(255, 0, 0));
  EXPECT_EQ(image->pixel(1, 1), platform::draw::rgb(0, 255, 0));

  Picture bitmap{PictureKind::Bitmap};
  bitmap.hex = dib;
  const auto bare = bitmap_of_picture(bitmap);
  ASSERT_TRUE(bare);
  EXPECT_EQ(bare->rgbBytes(), image->rgbBytes());
  Picture png{PictureKind::Png};
  png.hex = "89504e47";
  EXPECT_FALSE(bitmap_of_picture(png));
  metafile.hex.resize(60);  // cut short: no bitmap, no crash
  EXPECT_FALSE(bitmap_of_picture(metafile));
}

}  // namespace
}  // namespace platform::rtf
