#include "workflows/FolderLabel.h"

#include <QFontMetrics>

namespace {

constexpr int MinimumPathChars = 12;

// Laying out a text costs its length, so a path is first cut to what any label could show:
// a few characters per pixel of its width, from each end.
QString cutToWidth(const QString& path, int width)
{
    const qsizetype keep = qMax(qsizetype(width), qsizetype(64));
    if (path.size() <= 2 * keep + 1)
        return path;
    qsizetype headEnd = keep;
    qsizetype tailStart = path.size() - keep;
    // Never split a surrogate pair.
    if (path.at(headEnd - 1).isHighSurrogate())
        --headEnd;
    if (path.at(tailStart).isLowSurrogate())
        ++tailStart;
    return path.left(headEnd) + QChar(0x2026) + path.mid(tailStart);
}

} // namespace

FolderLabel::FolderLabel(const QString& text, QWidget* parent)
    : QLabel(text, parent)
{
    // A long path never widens the page.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    setTextFormat(Qt::PlainText);
}

void FolderLabel::showPath(const QString& path, const QString& lead)
{
    m_lead = lead;
    m_path = path;
    m_shown = m_lead + elided(path);
    setText(m_shown);
}

void FolderLabel::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    if (!m_shown.isNull() && text() == m_shown) {
        m_shown = m_lead + elided(m_path);
        setText(m_shown);
    }
}

QString FolderLabel::elided(const QString& path) const
{
    int width = contentsRect().width();
    // However little room the lead leaves, the place shows its two ends.
    if (!m_lead.isEmpty())
        width = qMax(width - fontMetrics().horizontalAdvance(m_lead),
                     fontMetrics().averageCharWidth() * MinimumPathChars);
    return fontMetrics().elidedText(cutToWidth(path, width), Qt::ElideMiddle, width);
}
