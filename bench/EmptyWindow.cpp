// The reference of bench/startup_vs_qt.sh: an empty main window built with the same flags
// as the application, shown at the application's size.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Empty Window"));
    window.resize(744, 568);
    window.show();
    return QApplication::exec();
}
