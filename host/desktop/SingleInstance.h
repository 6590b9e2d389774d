#pragma once

#include <QObject>
#include <QString>

class QLocalServer;
class QLocalSocket;

// One running client per user and config folder. A later start connects to
// the running one's local socket, asks it to raise its window and exits;
// the running one listens and emits raiseRequested().
class SingleInstance : public QObject
{
    Q_OBJECT

public:
    explicit SingleInstance(QString serverPath, QObject *parent = nullptr);
    ~SingleInstance() override;

    // In the user's runtime folder, named after the config folder.
    static QString defaultServerPath();

    // Asks a running instance to raise its window; true when one answered.
    bool notifyRunning(int timeoutMs = 2000);
    // Listens for later starts, replacing a socket a crashed run left.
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
