#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

#include <chrono>

struct NetworkException;

// How far a screen's first load has come: loading, loaded, failed with a
// reason, or loaded with nothing to show. Every screen view model owns one
// and reloads on retryRequested(); LoadStateView shows it.
//
// A failed load is retried by retry() (the "重新加载" button) and by itself
// when the network is back (NetworkRecovery). Automatic retries of one state
// are spaced out (at once, then 1 s, 2 s, ... up to a minute until a load
// succeeds), so failing screens cannot keep each other busy.
class LoadState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A view model owns its load state")
    Q_PROPERTY(Status status READ status NOTIFY statusChanged)
    Q_PROPERTY(QString reason READ reason NOTIFY statusChanged)
    // Failed because no answer came (no network, or the server failed).
    Q_PROPERTY(bool noAnswer READ isNoAnswer NOTIFY statusChanged)

public:
    enum Status {
        Loading,
        Loaded,
        Failed,
        Empty, // loaded, nothing to show
    };
    Q_ENUM(Status)

    static constexpr std::chrono::milliseconds kLongestGap{60000};

    // Starts at Loading.
    explicit LoadState(QObject *parent = nullptr);

    Status status() const { return m_status; }
    QString reason() const { return m_reason; }
    bool isNoAnswer() const { return m_noAnswer; }
    bool isFailed() const { return m_status == Failed; }

    void setLoading();
    void setLoaded();
    void setEmpty();
    void setFailed(const QString &reason);
    // `what` (in the screen's words) failed, for the reason `error` gives.
    void setFailed(const QString &what, const NetworkException &error);
    static QString failureText(const QString &what, const NetworkException &error);
    // Fails the state for `what` when `result` (a ServiceResult) failed, and
    // says so; the network layer has already reported the failure.
    template <class Result>
    bool failedOn(const Result &result, const QString &what)
    {
        if (result.ok())
            return false;
        setFailed(what, result.error());
        return true;
    }

    // Loads again after a failure; nothing otherwise.
    Q_INVOKABLE void retry();

signals:
    void statusChanged();
    // The owner loads again (the state is Loading by then).
    void retryRequested();

private:
    void fail(const QString &reason, bool noAnswer);
    void set(Status status, const QString &reason = {});
    void networkRestored();
    void retryByItself();

    Status m_status = Loading;
    QString m_reason;
    bool m_noAnswer = false;
    QTimer m_autoRetry;
    std::chrono::milliseconds m_gap{0};
};
