#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

// Which window-wide dialogs are open. The root item draws them above every
// page, whichever page asked for them.
class OverlayCenter : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool signInOpen READ signInOpen NOTIFY signInOpenChanged)
    Q_PROPERTY(bool downloadGuideOpen READ downloadGuideOpen NOTIFY downloadGuideChanged)
    Q_PROPERTY(QString downloadGuideRoute READ downloadGuideRoute NOTIFY downloadGuideChanged)
    Q_PROPERTY(QString downloadGuideUrl READ downloadGuideUrl NOTIFY downloadGuideChanged)

public:
    static OverlayCenter *instance();
    static OverlayCenter *create(QQmlEngine *, QJSEngine *);

    bool signInOpen() const { return m_signInOpen; }
    bool downloadGuideOpen() const { return m_downloadGuideOpen; }
    // The route the guide stands in for ("url" of the message).
    QString downloadGuideRoute() const { return m_downloadGuideRoute; }
    // The address the guide's code carries: the app download page.
    QString downloadGuideUrl() const;

    Q_INVOKABLE void showSignIn();
    Q_INVOKABLE void closeSignIn();
    Q_INVOKABLE void showDownloadGuide(const QString &route);
    Q_INVOKABLE void closeDownloadGuide();

signals:
    void signInOpenChanged();
    // The user closed the sign-in dialog.
    void signInClosed();
    void downloadGuideChanged();

private:
    // Every dialog closed, without signInClosed (between tests).
    void reset();
    explicit OverlayCenter(QObject *parent = nullptr);

    bool m_signInOpen = false;
    bool m_downloadGuideOpen = false;
    QString m_downloadGuideRoute;
};
