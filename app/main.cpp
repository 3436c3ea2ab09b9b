#include "declarations.h"

#include <QCoreApplication>
#include <QTextStream>

// Deals one word of the default game and prints it scrambled.
int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    Declarations game(QCoreApplication::applicationDirPath() + QStringLiteral("/lists"));
    QTextStream out(stdout);
    if (auto error = game.startGame(0, 0, 0)) {
        QTextStream(stderr) << error->message() << Qt::endl;
        return 1;
    }
    game.dealWord();
    out << game.scrambledWord << Qt::endl;
    return 0;
}
