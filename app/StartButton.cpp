#include "app/StartButton.h"

#include "widgets/Artwork.h"
#include "widgets/WindowFont.h"

#include <QLabel>

StartButton::StartButton(const QString& picture, const QString& title, const QString& subtitle,
                         QWidget* parent)
    : QPushButton(parent)
    , m_picture(new QLabel(this))
    , m_title(new QLabel(title, this))
    , m_subtitle(new QLabel(subtitle, this))
{
    setAutoDefault(false);
    setCursor(Qt::PointingHandCursor);
    // A button without a caption of its own: assistive technology reads its title.
    setAccessibleName(title.trimmed());

    m_picture->setPixmap(Artwork::picture(picture, QSize(44, 44)));
    m_picture->setGeometry(10, 9, 44, 44);
    // The title's and subtitle's colours come with the button's background from the main
    // window's style sheet, by these names.
    m_title->setObjectName(QStringLiteral("title"));
    m_subtitle->setObjectName(QStringLiteral("subtitle"));
    m_title->setFont(windowFont(16, true));
    m_title->move(62, 8);
    m_title->adjustSize();
    m_subtitle->setFont(windowFont(11));
    m_subtitle->setWordWrap(true);
    m_subtitle->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    for (QLabel* part : {m_picture, m_title, m_subtitle})
        part->setAttribute(Qt::WA_TransparentForMouseEvents);
}

// The subtitle takes the width left beside the picture, on two lines where it needs them.
void StartButton::resizeEvent(QResizeEvent* event)
{
    QPushButton::resizeEvent(event);
    m_subtitle->setGeometry(62, 30, width() - 68, height() - 32);
}
