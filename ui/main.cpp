#include "UPrincipal.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char *argv[])
{
    QApplication aplicacao(argc, argv);
    // The name the desktop shows for the program; window captions stay as they are, since
    // no display name is set that Qt would append to them.
    QApplication::setApplicationName(QStringLiteral("Bandoro 3.0a"));
    QApplication::setApplicationVersion(QStringLiteral("3.1"));
    QApplication::setDesktopFileName(QStringLiteral("bandoro"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icone.xpm")));

    bandoro::TfrPrincipal principal;
    principal.show();
    return QApplication::exec();
}
