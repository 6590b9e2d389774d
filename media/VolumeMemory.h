#pragma once

#include <QObject>
#include <QString>

#include <optional>

class MpvPlayer;
class QSettings;

// The volume the user last chose, remembered across players and runs in a
// settings file. Off until the program turns it on (the host does; tests
// and tools do not). Silence is not remembered: a muted player gives back
// its last audible volume at the next start.
class VolumeMemory : public QObject
{
    Q_OBJECT

public:
    static void enable(const QString &settingsFile);
    static void disable();

    // The volume a new player starts with; empty when off or never set.
    static std::optional<double> remembered();
    // Remembers what `player` is set to from now on.
    static void follow(MpvPlayer *player);

private:
    explicit VolumeMemory(const QString &settingsFile);
    ~VolumeMemory() override;
    void store(double volume);

    QSettings *m_settings;
};
