/*
 * Draws the two storage arrangements from plain lines, boxes and labels in fixed units of a 600 x
 * 360 picture. Both share the collector at the left, whose hot pipe ends at (190, 70), where each
 * arrangement continues it. Moving one of these points means moving its counterpart.
 */
#include "main/pages/servicedialogs/schema_pictures.h"

namespace servicedialogs {
namespace {

namespace draw = platform::draw;

void Label(draw::Canvas& canvas, double x, double y, const char* text) {
  canvas.setCurrentX(x);
  canvas.setCurrentY(y);
  canvas.print(text, false);
}

// A tank at x (100 wide, 260 high) with a coil of zigzags between y1 and y2.
void Tank(draw::Canvas& canvas, double x, double top, double y1, double y2, draw::Color coil) {
  const draw::Color black = draw::rgb(0, 0, 0);
  canvas.box(x, top, x + 100, top + 260, black);
  // A zigzag begun above y2 is drawn to its end: from 230 to 300 the last starts at 290 and ends
  // at 310, still inside a tank with its top at 60.
  for (double y = y1; y < y2; y += 20) {
    canvas.line(x + 20, y, x + 80, y + 10, coil);
    canvas.line(x + 80, y + 10, x + 20, y + 20, coil);
  }
}

void Collector(draw::Canvas& canvas, draw::Color pipe) {
  const draw::Color black = draw::rgb(0, 0, 0);
  canvas.line(20, 200, 120, 60, black);
  canvas.line(120, 60, 150, 80, black);
  canvas.line(150, 80, 50, 220, black);
  canvas.line(50, 220, 20, 200, black);
  Label(canvas, 20, 240, "kolektory");
  // The pipe starts at (135, 70), the middle of the collector's upper edge; the cold return meets
  // the middle of the lower edge at (35, 210).
  canvas.line(135, 70, 190, 70, pipe);
}

}  // namespace

void DrawStorageSchema(draw::Canvas& canvas, StorageSchema schema) {
  const draw::Color hot = draw::rgb(200, 40, 40), cold = draw::rgb(40, 80, 200), source = draw::rgb(230, 120, 0);
  canvas.setBackColor(draw::rgb(255, 255, 255));
  // The background colour is set first because clearing fills the canvas with it.
  canvas.cls();
  canvas.scale(0, 0, 600, 360);
  canvas.setDrawWidth(1);
  canvas.setFontSize(7);
  Collector(canvas, hot);
  if (schema == StorageSchema::SolarTank) {
    Tank(canvas, 190, 60, 230, 300, hot);
    canvas.line(190, 70, 190, 235, hot);
    canvas.line(35, 210, 35, 300, cold);
    canvas.line(35, 300, 210, 300, cold);
    Label(canvas, 185, 30, "solární zásobník");
    canvas.line(290, 120, 390, 120, hot);  // the exchanger at the boundary of the solar system
    Tank(canvas, 390, 60, 230, 300, hot);
    // The same tank is drawn again at the same place only to add its upper coil in the source
    // colour.
    Tank(canvas, 390, 60, 80, 150, source);
    Label(canvas, 375, 30, "zásobník TV");
    Label(canvas, 500, 100, "dohřev");
    canvas.line(490, 110, 540, 110, source);
  } else {
    Tank(canvas, 300, 60, 230, 300, hot);
    Tank(canvas, 300, 60, 80, 150, source);
    canvas.line(190, 70, 260, 70, hot);
    canvas.line(260, 70, 260, 235, hot);
    canvas.line(260, 235, 320, 235, hot);
    canvas.line(35, 210, 35, 320, cold);
    canvas.line(35, 320, 320, 320, cold);
    canvas.line(320, 320, 320, 300, cold);
    Label(canvas, 280, 30, "zásobník TV (bivalentní)");
    Label(canvas, 420, 100, "dohřev");
    canvas.line(400, 110, 460, 110, source);
  }
}

}  // namespace servicedialogs
