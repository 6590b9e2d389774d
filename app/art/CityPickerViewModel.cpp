/*
 * Loads the city list on demand and passes the chosen row to the location manager. open() shows
 * the picker and starts a request if needed, requestCities() fills the model and the load state,
 * and choose() closes the picker before it updates the location.
 */
#include "art/CityPickerViewModel.h"

#include "art/ArtRoutes.h"
#include "art/ArtCityModel.h"
#include "core/Async.h"
#include "core/Logging.h"
#include "shell/Platform.h"
#include "shell/QUROLocationManager.h"

CityPickerViewModel::CityPickerViewModel(QObject *parent)
    : QObject(parent)
    , m_loadState(new LoadState(this))
{
    connect(m_loadState, &LoadState::retryRequested, this, &CityPickerViewModel::requestCities);
}

void CityPickerViewModel::cityTapped()
{
    if constexpr (platformview::isDesktopApp)
        open();
    else
        artroutes::jump(QString::fromLatin1(artroutes::kSelectLocation));
}

void CityPickerViewModel::open()
{
    setOpened(true);
    // A filled list is reused and a running request is not doubled. After a failure or an empty
    // reply the count is still 0, so opening again asks again.
    if (m_cities.count() > 0 || m_loading)
        return;
    m_loadState->setLoading();
    requestCities();
}

void CityPickerViewModel::requestCities()
{
    m_loading = true;
    async::then(m_client.cities(), this, [this](const auto &result) {
        m_loading = false;
        if (!result) {
            m_loadState->setFailed(QStringLiteral("城市列表"), result.error());
            return;
        }
        QList<ArtCityRecord> rows;
        // The values follow the field order of ArtCityRecord: name first, then code.
        for (const auto &city : result.value())
            rows.append({city->city, city->cityid, city->lat, city->lng});
        m_cities.setRecords(std::move(rows));
        m_loadState->setLoaded();
    });
}

void CityPickerViewModel::close()
{
    setOpened(false);
}

void CityPickerViewModel::choose(int index)
{
    if (index < 0 || index >= m_cities.count())
        return;
    const ArtCityRecord city = m_cities.at(index);
    // The picker closes even when the city is unchanged; only the location update is skipped.
    setOpened(false);
    auto *location = QUROLocationManager::shareInstance();
    if (city.cityCode == location->cityCode())
        return;
    qCInfo(lcArt).noquote() << "选择城市：" + city.cityName;
    // The location record takes the row's values by their names.
    location->chooseCity(m_cities.get(index));
}

void CityPickerViewModel::setOpened(bool opened)
{
    if (m_opened == opened)
        return;
    m_opened = opened;
    emit openedChanged();
}

#include "moc_CityPickerViewModel.cpp"
