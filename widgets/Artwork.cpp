#include "widgets/Artwork.h"

#include <QGuiApplication>
#include <QPainter>
#include <QSvgRenderer>

namespace Artwork {

namespace {

QPixmap render(const QString& name, const QSize& size, qreal devicePixelRatio)
{
    QSvgRenderer renderer(QStringLiteral(":/artwork/") + name + QStringLiteral(".svg"));
    if (!renderer.isValid())
        return {};
    QPixmap pixmap(size * devicePixelRatio);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return pixmap;
}

} // namespace

QIcon applicationIcon()
{
    // Drawn once: the application, the main window and the tray icon all ask for it at the
    // start, and drawing six sizes from the SVG costs milliseconds each time.
    static const QIcon icon = [] {
        QIcon sizes;
        for (int side : {128, 64, 48, 32, 24, 16})
            sizes.addPixmap(render(QStringLiteral("app-icon"), QSize(side, side), 1.0));
        return sizes;
    }();
    return icon;
}

QPixmap picture(const QString& name, const QSize& size)
{
    return render(name, size, qApp ? qApp->devicePixelRatio() : 1.0);
}

} // namespace Artwork
