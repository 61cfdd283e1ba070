// printer.h: the printer as a model: paper and orientation in twips, copies, and the pages of the
// current document as a list of placed items (stretched pictures, rich text in a rectangle).
// The Qt host prints a finished document; headless, finished documents are kept for tests.
#pragma once

#include <string>
#include <vector>

#include "platform/host/clipboard.h"
#include "platform/host/host_types.h"

namespace vbf {

struct RectTwips {
    Twips left = 0;
    Twips top = 0;
    Twips width = 0;
    Twips height = 0;
    friend bool operator==(const RectTwips&, const RectTwips&) = default;
};

struct PrintItem {
    // RichTextFlow: a whole text that goes on over as many pages as it takes, each page's part in
    // rect; only a printer that lays text out itself (laysOutText) is given one.
    enum class Kind { Picture, RichText, RichTextFlow } kind = Kind::Picture;
    RectTwips rect;
    Bitmap picture;       // Kind::Picture, stretched over rect
    std::string rtf;      // Kind::RichText and RichTextFlow, laid out inside rect
};

struct PrintedPage {
    std::vector<PrintItem> items;
};

struct PrintedDocument {
    std::string printerName;
    std::string outputFile;  // the PDF file chosen instead of the printer, "" = the printer
    Twips paperWidth = 0, paperHeight = 0;
    Orientation orientation = Orientation::Portrait;
    int copies = 1;
    std::vector<PrintedPage> pages;
    std::string pageNumbers;  // the foot of every page, see Printer::pageNumbers
};

class Printer {
public:
    virtual ~Printer() = default;

    std::string deviceName = "Headless";
    Twips paperWidth = 11906;   // A4
    Twips paperHeight = 16838;
    Twips offsetLeft = 0;       // unprintable margin
    Twips offsetTop = 0;
    Orientation orientation = Orientation::Portrait;
    int copies = 1;
    // A PDF file the user chose in the print dialog instead of a printer; "" = the printer.
    std::string outputFile;
    // The text at the foot of every page of the current document, "%1" standing for the page's
    // number and "%2" for the count of pages ("Strana %1 z %2"); "" = none. It applies to the
    // document being printed only: endDoc and killDoc clear it.
    std::string pageNumbers;

    // Takes what the user chose in a print or print-setup dialog: the printer (or the PDF file),
    // the paper, the orientation and the copies. The system's default printer is not changed.
    void applyChoice(const PrintSpec& chosen);

    // Width and height of the page as oriented.
    [[nodiscard]] Twips width() const;
    [[nodiscard]] Twips height() const;
    // The printable area as oriented: the page less the unprintable margin on each side (taken as
    // the same on both sides). Printing positions count from its top-left corner.
    [[nodiscard]] Twips printableWidth() const;
    [[nodiscard]] Twips printableHeight() const;
    // The area a print with the printer's standard margins fills, from the printable area's top-left
    // corner: the sheet less the printer's page margins, at least kMinimumMargin on each side (a PDF
    // printer reports none: its printable area is the whole sheet, which a paper printer would cut).
    static constexpr Twips kMinimumMargin = 567;  // 10 mm
    [[nodiscard]] virtual RectTwips standardArea() const;

    virtual void paintPicture(const Bitmap& picture, RectTwips rect);
    virtual void printRtf(std::string rtf, RectTwips rect);
    // A printer whose output draws text with fonts of its own breaks a text into pages itself, with
    // the metrics of those fonts, in the one layout that also draws the pages: it takes a whole text
    // with printRtfFlow. Otherwise the caller breaks the pages and gives each part with printRtf.
    [[nodiscard]] virtual bool laysOutText() const { return false; }
    void printRtfFlow(std::string rtf, RectTwips rect);
    virtual void newPage();
    // Finishes the document: it goes to the printer (headless: into documents()). False when it
    // could not be printed (no printer, a printer error, a PDF file that cannot be written).
    virtual bool endDoc();
    // Throws the current document away.
    virtual void killDoc();

    [[nodiscard]] const std::vector<PrintedDocument>& documents() const { return done_; }

private:
    PrintedPage& currentPage();
    std::vector<PrintedPage> pages_;
    std::vector<PrintedDocument> done_;
};

// The page-number pattern with the page's number and the count of pages put in.
[[nodiscard]] std::string PageNumberText(const std::string& pattern, int page, int count);

}  // namespace vbf
