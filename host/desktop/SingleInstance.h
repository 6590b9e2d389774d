#pragma once

#include <QObject>
#include <QString>

class QLocalServer;
class QLocalSocket;

// One running client per user and config folder. A later start connects to
// the running one's local socket, asks it to raise its window and exits;
// the running one listens and emits raiseRequested(). Both ends talk only to
// a peer of the same user, and only the expected answer counts: a stray or
// foreign socket at the path is not a running client.
class SingleInstance : public QObject
{
    Q_OBJECT

public:
    explicit SingleInstance(QString serverPath, QObject *parent = nullptr);
    ~SingleInstance() override;

    // In the user's runtime folder, named after the config folder; without
    // one, in a private folder (0700) of the temporary folder. Empty when
    // neither can be had.
    static QString defaultServerPath();
    // Makes `path` a folder of this user's alone (mode 0700): creates it, or
    // takes an existing real folder of this user's and narrows its mode.
    // False for a link, a file or another user's folder.
    static bool privateFolder(const QString &path);
    // True when the process at the other end of `socket` runs as this user.
    static bool peerIsThisUser(qintptr socket);

    // Asks a running instance to raise its window; true only when one of
    // this user's answered as a running client does.
    bool notifyRunning(int timeoutMs = 2000);
    // Listens for later starts, replacing a socket nothing answers on.
    bool listen();

    const QString &serverPath() const { return m_path; }

    static constexpr char kRaise[] = "raise\n";
    static constexpr char kDone[] = "ok\n";

signals:
    void raiseRequested();

private:
    void accept();
    void read(QLocalSocket *socket);

    QString m_path;
    QLocalServer *m_server = nullptr;
};
