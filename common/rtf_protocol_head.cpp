/*
 * Builds the opening lines of an RTF document as separate strings in a fixed order; the argument
 * picks only the colour table.
 */
#include "common/rtf_protocol_head.h"

namespace common {
namespace {

constexpr const char* kFontTable =
    "{\\fonttbl{\\f4\\froman\\fcharset238\\fprq2 Times New Roman CE;}{\\f5\\fswiss\\fcharset238\\fprq2 Arial CE;}}";
constexpr const char* kTabStops =
    "\\pard\\tx0\\tx300\\tx600\\tx900\\tx1200\\tx1500\\tx1800\\tx2100\\tx2400\\tx2700\\tx3000\\tx3300\\tx3600"
    "\\tx3900\\tx4200\\tx4500\\tx4800\\tx5100\\tx5400\\tx5700\\tx6000\\tx6300\\tx6600\\tx6900\\tx7200\\tx7500"
    "\\tx7800\\tx8100\\tx8400\\tx8700\\tx10000";
// The empty entry before the first red value is colour 0, so the listed colours count from 1. Both
// tables hold six, which keeps a colour index valid in either.
constexpr const char* kGreyColours =
    "{\\colortbl ;\\red80\\green80\\blue80;\\red100\\green100\\blue100;\\red150\\green150\\blue150;"
    "\\red255\\green255\\blue255;\\red120\\green120\\blue120;\\red118\\green118\\blue118;}";
constexpr const char* kColours =
    "{\\colortbl ;\\red50\\green82\\blue92;\\red75\\green123\\blue138;\\red110\\green160\\blue176;"
    "\\red255\\green255\\blue255;\\red0\\green128\\blue128;\\red118\\green118\\blue118;}";

}  // namespace

// The first string opens a group that none of these lines closes, so the finished document needs
// one more closing brace after its body.
std::vector<std::string> RtfProtocolHeadLines(bool grey) {
  return {"{\\rtf1", kFontTable, kTabStops, grey ? kGreyColours : kColours};
}

}  // namespace common
