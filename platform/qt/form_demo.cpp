// form_demo.cpp: a small window of the form runtime on the desktop, for trying the renderer and
// for screenshots: a text box, a combo box, a check box, options in a frame, a picture box with a
// drawing, a list, a status bar and a menu. `form_demo --screenshot out.png` saves the window as
// PNG and ends (works with QT_QPA_PLATFORM=offscreen).
#include <QApplication>
#include <QPixmap>
#include <QTimer>
#include <QWidget>
#include <string>

#include "platform/forms/bars.h"
#include "platform/forms/buttons.h"
#include "platform/forms/form.h"
#include "platform/forms/list_controls.h"
#include "platform/forms/menu.h"
#include "platform/forms/picture_box.h"
#include "platform/forms/runtime.h"
#include "platform/forms/static_controls.h"
#include "platform/forms/text_box.h"
#include "platform/host/host.h"
#include "platform/qt/application.h"

namespace {

// Builds its whole window in the constructor: the controls are members that attach themselves to
// the form through *this, so they exist before the constructor body places them, fills them and
// hooks up the events. The handlers capture this and reach the other controls through it; the
// chart waits for Load.
class frmUkazka : public vbf::Form {
public:
    explicit frmUkazka(vbf::Runtime& rt) : Form(rt, "frmUkazka") {
        setCaption("Ukázka formuláře");
        move(0, 0, 7800, 5400);
        mnuSoubor.setCaption("&Soubor");
        mnuKonec.setCaption("&Konec");
        lblNazev.move(120, 150, 1500, 255);
        lblNazev.setCaption("Název úlohy:");
        txtNazev.move(1680, 120, 3000, 315);
        lblDruh.move(120, 570, 1500, 255);
        lblDruh.setCaption("Druh budovy:");
        cboDruh.move(1680, 540, 3000, 315);
        cboDruh.setStyle(vbf::ComboStyle::DropDownList);
        for (const char* d : {"Rodinný dům", "Bytový dům", "Škola", "Administrativní budova"}) cboDruh.addItem(d);
        chkVytapeni.move(120, 1020, 3000, 255);
        chkVytapeni.setCaption("Vytápění s rekuperací");
        fraZdroj.move(120, 1380, 3000, 1200);
        fraZdroj.setCaption("Zdroj tepla");
        // Positions of the options count from the frame, not the form: the lower one ends at 660 +
        // 255 = 915, inside the frame's height of 1200.
        optKotel.move(120, 300, 2500, 255);
        optKotel.setCaption("Plynový kotel");
        optCerpadlo.move(120, 660, 2500, 255);
        optCerpadlo.setCaption("Tepelné čerpadlo");
        picGraf.move(3360, 1020, 4200, 2400);
        lstZony.move(120, 2700, 3000, 900);
        for (const char* z : {"Zóna 1 – byty", "Zóna 2 – obchody"}) lstZony.addItem(z);
        cmdOK.move(4920, 120, 1200, 375);
        cmdOK.setCaption("OK");
        cmdOK.setDefault(true);
        cmdStorno.move(4920, 540, 1200, 375);
        cmdStorno.setCaption("Storno");
        cmdStorno.setCancel(true);
        sbStav.move(0, 4300, 7680, 315);
        // The keys STAV and DRUH are what the handlers below look the panels up by, so a key has
        // to change in both places.
        sbStav.addPanel("STAV", "Připraveno").width = 4000;
        sbStav.addPanel("DRUH", "");

        Load += [this] { drawChart(); };
        cboDruh.Click += [this] { sbStav.panel("DRUH").text = cboDruh.text(); };
        txtNazev.Change += [this] { sbStav.panel("STAV").text = "Název: " + txtNazev.text(); };
        cmdOK.Click += [this] {
            runtime().host().msgBox("Úloha „" + txtNazev.text() + "“ byla uložena.", vbf::MsgButtons::OK,
                                    vbf::MsgIcon::Information, "Ukázka");
        };
        cmdStorno.Click += [this] { (void)unload(); };
        mnuKonec.Click += [this] { (void)unload(); };
    }

private:
    void drawChart() {
        auto& c = picGraf.canvas();
        c.setBackColor(platform::draw::rgb(255, 255, 255));
        // Twelve bars fit in a width of 13 because they are centred on 1 to 12: m = 0 spans 0.6 to
        // 1.4, m = 11 spans 11.6 to 12.4. The vertical axis grows downwards.
        c.scale(0, 0, 13, 100);
        const int values[12] = {80, 70, 55, 35, 15, 5, 2, 3, 12, 35, 60, 75};
        // Bars stand on 95 and reach up by their value: 80 gives a top edge at 15, 2 gives one at
        // 93.
        for (int m = 0; m < 12; ++m) c.fillBox(m + 0.6, 95 - values[m], m + 1.4, 95, platform::draw::rgb(200, 60, 40));
        // Drawn after the bars so that the base line lies over their lower edges.
        c.line(0.3, 95, 12.7, 95, platform::draw::rgb(0, 0, 0));
        // print() starts at the current position; 2 is above the tallest bar's top at 15.
        c.setCurrentX(0.5);
        c.setCurrentY(2);
        c.print("Potřeba tepla po měsících");
    }

    // Members are constructed in the order declared and destroyed in reverse, so a parent menu or
    // frame has to stand before the items that take its address.
    vbf::Menu mnuSoubor{*this, "mnuSoubor"};
    vbf::Menu mnuKonec{*this, "mnuKonec", &mnuSoubor};
    vbf::Label lblNazev{*this, "lblNazev"};
    vbf::TextBox txtNazev{*this, "txtNazev"};
    vbf::Label lblDruh{*this, "lblDruh"};
    vbf::ComboBox cboDruh{*this, "cboDruh"};
    vbf::CheckBox chkVytapeni{*this, "chkVytapeni"};
    vbf::Frame fraZdroj{*this, "fraZdroj"};
    vbf::OptionButton optKotel{*this, "optKotel", &fraZdroj};
    vbf::OptionButton optCerpadlo{*this, "optCerpadlo", &fraZdroj};
    vbf::PictureBox picGraf{*this, "picGraf"};
    vbf::ListBox lstZony{*this, "lstZony"};
    vbf::CommandButton cmdOK{*this, "cmdOK"};
    vbf::CommandButton cmdStorno{*this, "cmdStorno"};
    vbf::StatusBar sbStav{*this, "sbStav"};
};

}  // namespace

int main(int argc, char** argv) {
    std::string screenshot;
    // Stopping at i + 1 < argc keeps argv[i + 1] a real argument: a trailing --screenshot without
    // a path is ignored and the window opens normally. If the option is repeated, the last path
    // wins.
    for (int i = 1; i + 1 < argc; ++i)
        if (std::string(argv[i]) == "--screenshot") screenshot = argv[i + 1];
    return platform::qt::run_application(argc, argv, [&](vbf::Runtime& rt, platform::qt::ProgramObjects& objects) {
        objects.make<frmUkazka>(rt).show();
        if (screenshot.empty()) return;
        // The delay lets the event loop show and paint the window before it is grabbed. The path
        // is captured by copy, so the timer does not depend on the enclosing callback's variables.
        QTimer::singleShot(300, [screenshot] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->isVisible() && w->objectName() == "frmUkazka") w->grab().save(QString::fromStdString(screenshot));
            // Outside the loop, so the program ends even when no window matched.
            QApplication::quit();
        });
    });
}
