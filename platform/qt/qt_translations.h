// qt_translations.h: Qt's own Czech translations (the texts of Qt's dialogs: file and print dialogs,
// standard buttons, context menus of text boxes). Every user text of the system is Czech, so Qt's are
// Czech as well, whatever the process locale.
#pragma once

class QCoreApplication;

namespace platform::qt {

// Installs Qt's Czech translation into the application; false when the translation files are missing
// (Qt's dialogs then speak English).
bool installCzechTranslations(QCoreApplication& app);

}  // namespace platform::qt
