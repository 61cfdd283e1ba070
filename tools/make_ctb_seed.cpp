// make_ctb_seed: writes the illustrative details of the thermal-bridge catalogue folder
// (resources/CTB): the changeable details computed by q_tornx, and one own detail whose picture is
// the drawing of the corner and whose psi values are the corner's.
//   make_ctb_seed <folder> <q_tornx>
#include <QImage>
#include <cstdio>
#include <filesystem>

#include "main/catalogues/bridges/bridge_catalogue.h"
#include "main/catalogues/bridges/detail_drawing.h"
#include "main/catalogues/bridges/seed_details.h"
#include "platform/draw/raster.h"
#include "platform/qt/qt_image.h"

// Exits with 2 on a wrong argument count and with 1 at the first step that reports failure;
// details written before that stay in the folder.
int main(int argc, char** argv) {
  if (argc != 3) {
    std::fputs("usage: make_ctb_seed <folder> <q_tornx>\n", stderr);
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  std::filesystem::create_directories(folder);
  const auto seeds = bridges::IllustrativeDetails();
  // This loop has to finish before the corner is read back, because the .psi file opened below
  // belongs to the first seed.
  for (const bridges::SeedDetail& s : seeds)
    if (!bridges::WriteSeedDetail(folder, s, argv[2])) {
      std::fprintf(stderr, "make_ctb_seed: %s failed\n", s.stem.c_str());
      return 1;
    }
  bridges::BridgeDescriptor corner;
  // The psi values come from the file of seeds[0], and the drawing below uses the same seed's
  // model, so picture and numbers match only while the corner stays first in the list.
  if (bridges::ReadDescriptor(folder / (seeds[0].stem + ".psi"), corner) != bridges::DescriptorRead::Read) return 1;
  platform::draw::Canvas canvas({360, 360});
  canvas.setBackColor(platform::draw::rgb(255, 255, 255));
  bridges::DrawRegions(canvas, seeds[0].detail.model, -1);
  const QImage picture = platform::qt::toQImage(platform::draw::SoftwareRasterizer().render(canvas.displayList()));
  const std::filesystem::path jpg = folder / "vlastni_roh.jpg";
  if (!picture.save(QString::fromStdString(jpg.string()), "JPG", 90)) return 1;
  bridges::BridgeDescriptor own{"Vnější roh se zateplením (obrázek)", bridges::kKindOwn, "Ukázky vlastních detailů",
                                {}, corner.psi,
                                "Ukázka vlastního detailu s obrázkem; hodnoty Psi převzaty z ilustrativního detailu "
                                "vnějšího rohu vypočteného programem q_tornx."};
  const std::filesystem::path copy = folder / "picture.tmp.jpg";
  // Overwriting lets a picture.tmp.jpg left by an interrupted run be replaced; without the option
  // copy_file would throw on it.
  std::filesystem::copy_file(jpg, copy, std::filesystem::copy_options::overwrite_existing);
  std::filesystem::remove(jpg);
  const bool ok = bridges::AddOwnDetail(folder, "vlastni_roh", own, copy);
  // The result is held in ok so that the temporary picture is removed whether or not the detail
  // was added.
  std::filesystem::remove(copy);
  return ok ? 0 : 1;
}
