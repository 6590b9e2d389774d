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
    Q_PROPERTY(QString browserUrl READ browserUrl NOTIFY downloadGuideChanged)
    Q_PROPERTY(bool parentalSettingsOpen READ parentalSettingsOpen NOTIFY parentalSettingsOpenChanged)
    // A page's own modal dialog (a confirmation) is open.
    Q_PROPERTY(bool pageDialogOpen READ pageDialogOpen WRITE setPageDialogOpen NOTIFY pageDialogOpenChanged)

public:
    static OverlayCenter *instance();
    static OverlayCenter *create(QQmlEngine *, QJSEngine *);

    bool signInOpen() const { return m_signInOpen; }
    bool downloadGuideOpen() const { return m_downloadGuideOpen; }
    bool parentalSettingsOpen() const { return m_parentalSettingsOpen; }
    bool pageDialogOpen() const { return m_pageDialogOpen; }
    void setPageDialogOpen(bool open);
    // The route the guide stands in for ("url" of the message).
    QString downloadGuideRoute() const { return m_downloadGuideRoute; }
    // The address the guide's code carries: the app download page.
    QString downloadGuideUrl() const;
    // The web address the guide's route stands for, when it is http(s):
    // the route itself or its "webUrl" parameter; otherwise empty.
    QString browserUrl() const { return browserTarget(m_downloadGuideRoute); }
    static QString browserTarget(const QString &route);

    Q_INVOKABLE void showSignIn();
    Q_INVOKABLE void closeSignIn();
    Q_INVOKABLE void showDownloadGuide(const QString &route);
    Q_INVOKABLE void closeDownloadGuide();
    // The "家长模式" dialog.
    Q_INVOKABLE void showParentalSettings();
    Q_INVOKABLE void closeParentalSettings();
    // Asks the host to open browserUrl in the default browser ("openH5" on
    // the desktop channel).
    Q_INVOKABLE void openInBrowser() const;

    static constexpr char kDesktopChannel[] = "zurmatv.desktop.channel";

signals:
    void signInOpenChanged();
    // The user closed the sign-in dialog.
    void signInClosed();
    void downloadGuideChanged();
    void parentalSettingsOpenChanged();
    void pageDialogOpenChanged();

private:
    // Every dialog closed, without signInClosed (between tests).
    void reset();
    explicit OverlayCenter(QObject *parent = nullptr);

    bool m_signInOpen = false;
    bool m_downloadGuideOpen = false;
    bool m_parentalSettingsOpen = false;
    bool m_pageDialogOpen = false;
    QString m_downloadGuideRoute;
};
