#pragma once

#include <QObject>
#include <QRect>
#include <QString>

class QWindow;

// Remembers a window's size, position and maximized state in the user's
// settings file: restored before the first show, saved on save().
class WindowPlacement : public QObject
{
    Q_OBJECT

public:
    WindowPlacement(QWindow *window, QString settingsFile, QObject *parent = nullptr);

    // settings.ini in the user's config folder, shared with the app's settings.
    static QString defaultSettingsFile();

    // Applies the stored placement, fitted to the screens there are now.
    void restore();
    // Shows the window maximized or normal, as it was left.
    void show();
    void save();

    // A stored rectangle made to fit: no larger than `available`, no smaller
    // than `minimum`, and moved inside `available` when it lies outside it.
    static QRect fitted(const QRect &stored, const QRect &available, const QSize &minimum);

private:
    void track();

    QWindow *m_window;
    QString m_file;
    QRect m_normal;
    bool m_maximized = false;
};
