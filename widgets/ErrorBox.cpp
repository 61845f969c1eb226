/*
 * Shows failures as modal message boxes and keeps a handler's exception from travelling on into
 * Qt's event loop.
 */
#include "widgets/ErrorBox.h"

#include "Product.h"

#include "platform/error/PlatformError.h"

#include <QMessageBox>

QString errorBoxText(const QString& message)
{
    // "Disk full" becomes "Disk full.", while "Disk full." stays as it is; an empty message
    // becomes a lone full stop.
    return message.endsWith(u'.') ? message : message + u'.';
}

void showErrorBox(QWidget* parent, const QString& message)
{
    QMessageBox box(QMessageBox::Critical, Product::title(), errorBoxText(message), QMessageBox::Ok,
                    parent);
    box.exec();
}

bool runGuarded(QWidget* parent, const std::function<void()>& handler)
{
    try {
        handler();
        return true;
    } catch (const PlatformError& error) {
        showErrorBox(parent, error.message());
    } catch (const std::exception& error) {
        showErrorBox(parent, QString::fromLocal8Bit(error.what()));
    }
    return false;
}
