// The headless scan: a scan worker walks TREE with the enabled patterns of the scandisk in
// DATA_FOLDER, handing its reports to receivers on the main thread that only count them.
//
//   scan-bench DATA_FOLDER TREE
//
// Prints one line: "seconds S matches M directories D bytes B peak-mb P", where P is the
// growth of the resident set over the walk (peak minus the size before it began).
#include "engine/results/ScanReport.h"
#include "engine/scan/ScanWorker.h"
#include "platform/desktop/DataFolder.h"
#include "platform/fs/OpenFileLimit.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>

#include <cstdio>

namespace {

// A field of /proc/self/status in KiB ("VmRSS", "VmHWM").
qint64 statusKib(const char* field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray prefix = QByteArray(field) + ':';
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed().split(' ').first().toLongLong();
    }
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    RaiseOpenFileLimit(); // as the application does
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() != 3) {
        std::fprintf(stderr, "usage: scan-bench DATA_FOLDER TREE\n");
        return 2;
    }
    DataFolder::setOverride(arguments[1]);
    QString tree = arguments[2];
    if (!tree.endsWith(u'/'))
        tree += u'/';

    const qint64 startKib = statusKib("VmRSS");
    qint64 matches = 0;
    qint64 directories = 0;
    qint64 bytes = 0;
    QElapsedTimer clock;
    clock.start();
    auto* worker = new ScanWorker(
        {tree},
        [&](const ScanReport& report) {
            if (!report.Finished) {
                ++matches;
                bytes += report.Entry.size;
                return;
            }
            QCoreApplication::quit();
        },
        [&](const QString&) { ++directories; });
    application.exec();
    const double seconds = double(clock.nsecsElapsed()) / 1e9;
    // The final report has been handled: the worker only has to return.
    worker->wait();
    delete worker;

    std::printf("seconds %.3f matches %lld directories %lld bytes %lld peak-mb %.1f\n", seconds,
                matches, directories, bytes, double(statusKib("VmHWM") - startKib) / 1024.0);
    return 0;
}
