#include "widgets/Artwork.h"

#include <QGuiApplication>
#include <QPainter>
#include <QSvgRenderer>

namespace Artwork {

namespace {

QString fileOf(const QString& name)
{
    return QStringLiteral(":/artwork/") + name + QStringLiteral(".svg");
}

QPixmap render(QSvgRenderer& renderer, const QSize& size, qreal devicePixelRatio)
{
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
    // Drawn once, from one reading of the SVG: the application, the main window and the tray
    // icon all ask for it at the start, and drawing six sizes costs milliseconds each time.
    static const QIcon icon = [] {
        QSvgRenderer renderer(fileOf(QStringLiteral("app-icon")));
        QIcon sizes;
        for (int side : {128, 64, 48, 32, 24, 16})
            sizes.addPixmap(render(renderer, QSize(side, side), 1.0));
        return sizes;
    }();
    return icon;
}

QPixmap picture(const QString& name, const QSize& size)
{
    QSvgRenderer renderer(fileOf(name));
    return render(renderer, size, qApp ? qApp->devicePixelRatio() : 1.0);
}

} // namespace Artwork
