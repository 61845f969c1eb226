#pragma once

#include <QList>
#include <QObject>
#include <QStringList>
#include <QUrl>

// Takes the place of the desktop's handlers for some URL schemes while it lives, and keeps
// the addresses the application asks the desktop to open.
class UrlRecorder final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(UrlRecorder)

public:
    explicit UrlRecorder(const QStringList& schemes = {QStringLiteral("https"),
                                                       QStringLiteral("mailto")});
    ~UrlRecorder() override;

    QList<QUrl> urls;

public slots:
    void open(const QUrl& url) { urls += url; }

private:
    QStringList m_schemes;
};
