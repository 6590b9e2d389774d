#pragma once

#include "mine/SignInClient.h"
#include "shell/LoadState.h"

#include <QObject>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

#include <chrono>

// Sign-in by scanning a QR code with the phone app: obtains a scan code,
// then polls its result every three seconds, 60 times at most.
class QUROScanCodeLoginViewModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString scanCode READ scanCode NOTIFY changed)
    Q_PROPERTY(bool hasScanCode READ hasScanCode NOTIFY changed)
    Q_PROPERTY(bool expired READ expired NOTIFY changed)
    Q_PROPERTY(bool polling READ polling NOTIFY changed)
    Q_PROPERTY(LoadState *loadState READ loadState CONSTANT)

public:
    explicit QUROScanCodeLoginViewModel(QObject *parent = nullptr,
                                        std::chrono::milliseconds pollInterval = std::chrono::seconds(3));

    QString scanCode() const { return m_scanCode; }
    bool hasScanCode() const { return !m_scanCode.isEmpty(); }
    bool expired() const { return m_expired; }
    bool polling() const { return m_poll.isActive(); }
    int pollCount() const { return m_ticks; }
    // The first scan code; asked again on retry.
    LoadState *loadState() const { return m_loadState; }

    Q_INVOKABLE void createNewScanCode();
    Q_INVOKABLE void cancelTimer();

    static constexpr int kMaxPolls = 60;
    static constexpr const char *kPending = SignInClient::kScanPending;

signals:
    void changed();
    void signedIn();

private:
    void scheduleTimeout();
    void scanResult();
    // Shows the code as expired (with its refresh control) and stops polling.
    void expire();

    SignInClient m_client;
    QString m_scanCode;
    bool m_expired = false;
    bool m_signedIn = false;
    QTimer m_poll;
    int m_ticks = 0;
    LoadState *m_loadState = new LoadState(this);
};
