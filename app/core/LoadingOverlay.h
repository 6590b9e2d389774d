#pragma once

#include <QObject>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

// The global loading layer: one spinner shared by overlapping requests (the
// first to finish hides it) and a short-lived toast line.
class LoadingOverlay : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
    Q_PROPERTY(QString toastText READ toastText NOTIFY toastChanged)
    Q_PROPERTY(bool toastVisible READ toastVisible NOTIFY toastChanged)

public:
    static LoadingOverlay *instance();
    static LoadingOverlay *create(QQmlEngine *, QJSEngine *);

    bool loading() const { return m_loading; }
    QString toastText() const { return m_toastText; }
    bool toastVisible() const { return !m_toastText.isEmpty(); }

    Q_INVOKABLE void show();
    Q_INVOKABLE void dismiss();
    Q_INVOKABLE void showToast(const QString &text);

    // Toasts shown so far, newest last (kept short; read by tests and logs).
    const QStringList &toastHistory() const { return m_history; }

signals:
    void loadingChanged();
    void toastChanged();

private:
    // No spinner, no toast, no history (between tests).
    void reset();
    explicit LoadingOverlay(QObject *parent = nullptr);

    bool m_loading = false;
    QString m_toastText;
    QStringList m_history;
    QTimer m_toastTimer;
};
