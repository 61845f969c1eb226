#include "app/AppWindows.h"
#include "app/InstanceChannel.h"
#include "platform/desktop/SingleInstanceLock.h"
#include "platform/desktop/TerminationSignals.h"
#include "platform/fs/OpenFileLimit.h"
#include "platform/i18n/Translations.h"
#include "Product.h"
#include "widgets/Artwork.h"
#include "widgets/WindowFont.h"

#include <QApplication>
#include <QSessionManager>

#include <cstdio>
#include <cstdlib>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

namespace {

// Ends the process with exit code 0. Scan and delete workers may still be running and reach
// into the windows, so the windows are not torn down under them.
[[noreturn]] void endProcess()
{
    std::fflush(nullptr);
#ifdef __SANITIZE_ADDRESS__
    // _Exit skips the leak check a sanitized build makes at exit: make it here, failing the
    // run when memory was lost.
    __lsan_do_leak_check();
#endif
    std::_Exit(0);
}

} // namespace

int main(int argc, char* argv[])
{
    // A second start in the same session asks the running instance to show its window, and
    // ends. The running one may not listen yet: then it is still starting and shows its window
    // by itself.
    const QString instanceName = QStringLiteral("vantrel-brushwinder");
    const SingleInstanceLock instance(instanceName);
    if (instance.unavailable())
        std::fputs("vantrel-brushwinder: no private folder for the single-instance lock: "
                   "XDG_RUNTIME_DIR is not a private folder, and the one in the temporary "
                   "folder is not yours alone. Starting without it.\n",
                   stderr);
    if (instance.heldElsewhere()) {
        const QCoreApplication secondStart(argc, argv);
        InstanceChannel::requestShow(SingleInstanceLock::requestSocketPath(instanceName));
        return 0;
    }
    RaiseOpenFileLimit();

    QApplication application(argc, argv);
    installTranslations(application);
    // Listening before the windows exist: a request that comes meanwhile waits in the socket
    // and is answered once the event loop runs.
    InstanceChannel channel(SingleInstanceLock::requestSocketPath(instanceName));
    QApplication::setApplicationName(Product::title());
    QApplication::setDesktopFileName(QStringLiteral("io.github.vantrel.Brushwinder"));
    QApplication::setWindowIcon(Artwork::applicationIcon());
    QApplication::setFont(windowFont());
    // The window hides to the tray; closing a dialog while it is hidden must not end the run.
    QApplication::setQuitOnLastWindowClosed(false);

    // SIGTERM or SIGHUP, the end of the session or a plain kill, even while the windows are
    // being created: agree, and end without saving anything.
    TerminationSignals termination;
    QObject::connect(&termination, &TerminationSignals::terminationRequested, &application,
                     &endProcess);

    AppWindows windows;
    MainWindow& mainWindow = windows.mainWindow();
    // The session manager's request ends the event loop once it has had its answer.
    QObject::connect(
        &application, &QGuiApplication::commitDataRequest, &mainWindow,
        [&mainWindow](QSessionManager&) { mainWindow.endSession(); }, Qt::DirectConnection);

    QObject::connect(&channel, &InstanceChannel::showRequested, &mainWindow,
                     &MainWindow::trayOpenClicked);

    mainWindow.showAtStart();
    application.exec();
    endProcess();
}
