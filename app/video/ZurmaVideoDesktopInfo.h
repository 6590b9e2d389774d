#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// Desktop full-screen state of the detail page: the window is maximised and
// the page shows only the player.
class ZurmaVideoDesktopInfo : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by VideoDetailVM")
    Q_PROPERTY(bool isFullScreen READ isFullScreen WRITE setFullScreen NOTIFY isFullScreenChanged)

public:
    using QObject::QObject;

    bool isFullScreen() const { return m_fullScreen; }
    void setFullScreen(bool fullScreen)
    {
        if (fullScreen == m_fullScreen)
            return;
        m_fullScreen = fullScreen;
        emit isFullScreenChanged();
    }

signals:
    void isFullScreenChanged();

private:
    bool m_fullScreen = false;
};
