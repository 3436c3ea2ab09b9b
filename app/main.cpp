#include "declarations.h"
#include "form1.h"
#include "qtmessages.h"
#include "sdlsound.h"

#include <QApplication>
#include <QIcon>

// Builds the real services and the options window, then runs the event loop.
// The word lists and the sounds are looked for beside the program.
int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zembra Dazod"));
    QApplication::setDesktopFileName(QStringLiteral("org.example.zembradazod"));
    QIcon icon;
    for (const char* size : {"32x32", "64x64", "256x256"})
        icon.addFile(QStringLiteral(":/icons/%1.png").arg(QLatin1String(size)));
    QApplication::setWindowIcon(icon);
    // Between games the game window is hidden and the options window shown;
    // only the options window's close box or the end of a game ends the run.
    QApplication::setQuitOnLastWindowClosed(false);

    const QString home = QCoreApplication::applicationDirPath();
    Declarations state(home + QStringLiteral("/lists"));
    QtMessages messages;
    SdlSound sound(home + QStringLiteral("/sounds"));

    form1 options(state, messages, sound);
    options.show();
    return app.exec();
}
