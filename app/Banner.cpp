#include "app/Banner.h"

#include "Product.h"
#include "widgets/Artwork.h"
#include "widgets/LinkButton.h"
#include "widgets/WindowFont.h"

#include <QLabel>

#include <algorithm>

namespace {

constexpr int Height = 114;
// The "About" and "Help" links keep this distance from the right edge.
constexpr int LinksWidth = 142;

QLabel* picture(const QString& name, const QRect& place, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setPixmap(Artwork::picture(name, place.size()));
    label->setGeometry(place);
    return label;
}

} // namespace

Banner::Banner(QWidget* parent)
    : QWidget(parent)
    , m_product(new QLabel(Product::title(), this))
    , m_version(new QLabel(this))
    , m_about(new LinkButton(tr("About"), Qt::white, this))
    , m_help(new LinkButton(tr("Help"), Qt::white, this))
    , m_background(new QLabel(this))
    , m_aboutIcon(picture(QStringLiteral("about"), QRect(0, 17, 16, 16), this))
    , m_helpIcon(picture(QStringLiteral("help"), QRect(0, 17, 16, 16), this))
{
    setFixedHeight(Height);
    m_background->lower();
    picture(QStringLiteral("logo"), QRect(10, 13, 99, 85), this);

    m_product->setFont(windowFont(34, true));
    m_product->setStyleSheet(QStringLiteral("color: white;"));
    m_product->move(116, 18);
    m_product->adjustSize();

    // The version sits on the product name's baseline, just after it.
    m_version->setFont(windowFont(12, true));
    m_version->setStyleSheet(QStringLiteral("color: white;"));
    m_version->setText(tr("Version %1").arg(QStringLiteral("0.0.0")));
    m_version->adjustSize();
    const int baseline = m_product->y() + m_product->fontMetrics().ascent();
    m_version->move(m_product->geometry().right() + 10,
                    baseline - m_version->fontMetrics().ascent());
    m_version->setMinimumWidth(80);

    auto* message = new QLabel(tr("Quick, one-click clean-up and care for your disk"), this);
    message->setFont(windowFont(12, true));
    message->setStyleSheet(QStringLiteral("color: #c8d6de;"));
    message->move(118, 72);
    message->adjustSize();

    for (LinkButton* link : {m_about, m_help}) {
        link->setFont(windowFont(12));
        link->adjustSize();
    }
    // The links at the right end never run into the product's name; the version (below the
    // links' line) and the slogan keep a margin from the right edge.
    setMinimumWidth(std::max({m_product->geometry().right() + 16 + LinksWidth,
                              m_version->x() + m_version->minimumWidth() + 16,
                              message->geometry().right() + 16}));
}

// The artwork stretches to the banner's width; the links keep their place at its right end.
void Banner::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_background->setPixmap(Artwork::picture(QStringLiteral("banner"), size()));
    m_background->setGeometry(rect());
    const int left = width() - LinksWidth;
    m_aboutIcon->move(left, 17);
    m_about->move(left + 20, 16);
    m_helpIcon->move(left + 76, 17);
    m_help->move(left + 96, 16);
}
