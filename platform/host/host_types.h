// host_types.h: value types of the Host interface (message box codes, dialog specs, screen
// metrics, help commands) and the colour and twip units shared with the form runtime.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vbf {

using Twips = double;

// 0x00BBGGRR, or a system colour 0x800000nn.
struct Color {
    std::uint32_t v = 0;
    friend bool operator==(Color, Color) = default;
};

enum class MsgButtons { OK = 0, OKCancel = 1, YesNoCancel = 3, YesNo = 4, RetryCancel = 5 };
enum class MsgIcon { None = 0, Critical = 16, Question = 32, Exclamation = 48, Information = 64 };
// The numbers the system compares with.
enum class MsgResult { OK = 1, Cancel = 2, Retry = 4, Yes = 6, No = 7 };

enum class FileDialogKind { Open, Save };

struct FileDialogSpec {
    FileDialogKind kind = FileDialogKind::Open;
    std::string title;
    std::string filter;  // "Popis|*.ext|Popis 2|*.a;*.b"
    int filterIndex = 1;
    std::string initDir;
    std::string fileName;
    std::string defaultExt;
    long flags = 0;
};

struct FontSpec {
    std::string name = "MS Sans Serif";
    double size = 8.25;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikethru = false;
    Color color{};
    friend bool operator==(const FontSpec&, const FontSpec&) = default;
};

enum class Orientation { Portrait = 1, Landscape = 2 };

struct PrintSpec {
    std::string printerName;
    int copies = 1;
    int fromPage = 0;
    int toPage = 0;
    Orientation orientation = Orientation::Portrait;
    long flags = 0;
    // Asked: the PDF file proposed should the user print into a file, beside the document printed
    // ("" = the desktop's own proposal). The print dialog's answer: the PDF file the user chose to
    // print into ("" = the printer), and the paper as it lies in portrait (0 = as before).
    std::string outputFile;
    double paperWidth = 0, paperHeight = 0;  // twips
    std::string title;  // the dialog's caption; "" leaves the system's
    friend bool operator==(const PrintSpec&, const PrintSpec&) = default;
};

struct ScreenInfo {
    Twips width = 28800;   // 1920 px at 15 twips per pixel
    Twips height = 16200;  // 1080 px
    double twipsPerPixelX = 15;
    double twipsPerPixelY = 15;
    int dpi = 96;
    Twips captionHeight = 345;
    std::vector<std::string> fonts;

    // The height of a window's caption bar in pixels, 0 when the screen gives no pixel size.
    [[nodiscard]] int captionPixels() const {
        return twipsPerPixelY > 0 ? static_cast<int>(captionHeight / twipsPerPixelY) : 0;
    }
};

enum class HelpCommand { Contents, Index, Context, CloseAll };

}  // namespace vbf
