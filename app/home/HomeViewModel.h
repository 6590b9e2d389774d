#pragma once

#include "home/HomeSectionModel.h"
#include "home/HomeClient.h"
#include "shell/LoadState.h"

#include <QObject>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

#include <memory>

struct HomeDataModel;
struct Child;

// The server-laid-out page of one service tab: loads it once, adjusts the
// "more" links and the member block, and turns its sections into templates.
// A failed load is asked again on the load state's retry.
class HomeViewModel : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QString blockIndex READ blockIndex WRITE setBlockIndex NOTIFY blockIndexChanged)
    Q_PROPERTY(bool loaded READ loaded NOTIFY bodyChanged)
    Q_PROPERTY(HomeSectionModel *sections READ sections CONSTANT)
    Q_PROPERTY(LoadState *loadState READ loadState CONSTANT)

public:
    static constexpr const char *kGuessName = "猜你会追";
    static constexpr const char *kVipPage = "APP_MES_PAGE";

    // For QML: loads once the blockIndex is set and the element completes.
    explicit HomeViewModel(QObject *parent = nullptr);
    // Starts loading at once.
    explicit HomeViewModel(const QString &blockIndex, QObject *parent = nullptr);

    void classBegin() override {}
    void componentComplete() override;

    QString blockIndex() const { return m_blockIndex; }
    void setBlockIndex(const QString &blockIndex);
    bool loaded() const { return m_body != nullptr; }
    std::shared_ptr<const HomeDataModel> body() const { return m_body; }
    HomeSectionModel *sections() const { return m_sections; }
    LoadState *loadState() const { return m_loadState; }

    // Adjusts and lays out a page.
    void applyPage(const HomeDataModel &page);

    // Adjustments of a freshly parsed page.
    static void addMoreOperatiomn(HomeDataModel &page);
    static void setMoreJump(HomeDataModel &page, const QString &label);
    static void vipDatasAdjustment(HomeDataModel &page);
    // First section with this code, in page order; -1 when none.
    static int _findChildItem(const HomeDataModel &page, const QString &blockIndex);

signals:
    void blockIndexChanged();
    void bodyChanged();

private:
    void load();
    void request();
    void buildSections();

    QString m_blockIndex;
    bool m_started = false;
    std::shared_ptr<const HomeDataModel> m_body;
    HomeClient m_client;
    HomeSectionModel *m_sections;
    LoadState *m_loadState;
    QObject *m_sectionOwner = nullptr;
};
