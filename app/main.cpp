#include <QApplication>
#include <QLabel>

// Placeholder window until the main window exists.
int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QLabel window(QStringLiteral("Vantrel Brushwinder"));
    window.setWindowTitle(QStringLiteral("Vantrel Brushwinder"));
    window.resize(760, 604);
    window.show();
    application.exec();
    return 0;
}
