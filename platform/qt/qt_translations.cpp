// qt_translations.cpp: Qt's Czech translations from Qt's own translations folder, and the few texts
// that Qt's Czech file lacks.
#include "platform/qt/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <cstring>

namespace platform::qt {
namespace {

// Texts of Qt's own dialogs that its Czech file does not translate: the file dialog's type column
// names a folder through the icon provider, a context the Czech file has no entries for.
class MissingQtTexts final : public QTranslator {
 public:
    using QTranslator::QTranslator;

    QString translate(const char* context, const char* source, const char*, int) const override {
        if (context == nullptr || source == nullptr || std::strcmp(context, "QAbstractFileIconProvider") != 0)
            return {};
        static constexpr std::pair<const char*, const char*> kTexts[] = {
            {"Folder", "Složka"},   {"File Folder", "Složka"}, {"Drive", "Jednotka"},
            {"Alias", "Alias"},     {"Shortcut", "Zástupce"},  {"Unknown", "Neznámý"},
        };
        for (const auto& [english, czech] : kTexts)
            if (std::strcmp(source, english) == 0) return QString::fromUtf8(czech);
        return {};
    }

    [[nodiscard]] bool isEmpty() const override { return false; }
};

}  // namespace

bool installCzechTranslations(QCoreApplication& app) {
    auto* translator = new QTranslator(&app);  // lives as long as the application
    if (!translator->load("qtbase_cs", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(new MissingQtTexts(&app));
    return QCoreApplication::installTranslator(translator);
}

}  // namespace platform::qt
