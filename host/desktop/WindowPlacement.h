#pragma once

#include <QMargins>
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

    // Applies the stored placement, fitted to the screens there are now;
    // without one, fits the window's size to the primary screen.
    void restore();
    // Shows the window maximized or normal, as it was left.
    void show();
    void save();

    // A stored rectangle made to fit: no larger than `available`, no smaller
    // than `minimum` (unless the screen is smaller still), and moved inside
    // `available` when it lies outside it.
    static QRect fitted(const QRect &stored, const QRect &available, const QSize &minimum);
    // The first start's rectangle: the window's own size, shrunk to fit the
    // available area with room for the title bar (`frame`), centred in it.
    static QRect firstPlacement(const QSize &wanted, const QRect &available, const QSize &minimum,
                                const QMargins &frame);

private:
    void track();
    void placeFirst();

    QWindow *m_window;
    QString m_file;
    QRect m_normal;
    bool m_maximized = false;
};
