#include "app/AppWindows.h"
#include "platform/Artwork.h"
#include "platform/SingleInstanceLock.h"
#include "platform/TerminationSignals.h"
#include "platform/WindowFont.h"
#include "settings/Product.h"

#include <QApplication>
#include <QScreen>
#include <QSessionManager>

#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[])
{
    // A second start in the same session ends at once and shows nothing.
    const SingleInstanceLock instance(QStringLiteral("Halvorquintbloom"));
    if (instance.heldElsewhere())
        return 0;

    QApplication application(argc, argv);
    QApplication::setApplicationName(Product::title());
    QApplication::setDesktopFileName(QStringLiteral("vantrel-brushwinder"));
    QApplication::setWindowIcon(Artwork::applicationIcon());
    QApplication::setFont(windowFont());
    // The window hides to the tray; closing a dialog while it is hidden must not end the run.
    QApplication::setQuitOnLastWindowClosed(false);

    AppWindows windows;
    TForm1& mainWindow = windows.mainWindow();

    // The end of the desktop session, or a plain kill: agree, and end without saving.
    TerminationSignals termination;
    QObject::connect(&termination, &TerminationSignals::terminationRequested, &mainWindow,
                     &TForm1::QueryEndSession);
    QObject::connect(
        &application, &QGuiApplication::commitDataRequest, &mainWindow,
        [&mainWindow](QSessionManager&) { mainWindow.QueryEndSession(); }, Qt::DirectConnection);

    // Centred on the desktop; a window manager may still place it as its user prefers.
    const QRect desktop = QGuiApplication::primaryScreen()->availableGeometry();
    mainWindow.move(desktop.center() - mainWindow.rect().center());
    mainWindow.show();
    application.exec();

    // Scan and delete workers may still be running and reach into the windows: the process
    // ends here, without tearing the windows down under them.
    std::fflush(nullptr);
    std::_Exit(0);
}
