#pragma once

#include "art/ArtClient.h"
#include "art/ArtCityRecord.h"
#include "shell/LoadState.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

// The city choice of the art home. On the desktop nothing sets the location
// record, so the user picks a city from the service's list; elsewhere the
// host's location page is asked instead.
class CityPickerViewModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(RecordListBase *cities READ cities CONSTANT)
    Q_PROPERTY(bool opened READ opened NOTIFY openedChanged)
    Q_PROPERTY(LoadState *loadState READ loadState CONSTANT)

public:
    explicit CityPickerViewModel(QObject *parent = nullptr);

    RecordListModel<ArtCityRecord> *cities() { return &m_cities; }
    bool opened() const { return m_opened; }
    // The city list; asked again on retry.
    LoadState *loadState() const { return m_loadState; }

    // The city was tapped: the picker on the desktop, the host's page elsewhere.
    Q_INVOKABLE void cityTapped();
    // Loads the list unless it is there already.
    Q_INVOKABLE void open();
    Q_INVOKABLE void close();
    // Makes city `index` the location record's city and keeps it.
    Q_INVOKABLE void choose(int index);

signals:
    void openedChanged();

private:
    void setOpened(bool opened);
    void requestCities();

    ArtClient m_client;
    RecordListModel<ArtCityRecord> m_cities;
    bool m_opened = false;
    LoadState *m_loadState;
    bool m_loading = false;
};
