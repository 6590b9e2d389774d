#pragma once

#include "mine/MedalItem.h"
#include "mine/QUROMedalModel.h"

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <vector>

// The medal wall: all medals, the earned ones and the others, sharing the
// same items so a flag set through one list shows in the others.
class QUROMedalViewModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString pageName READ pageName WRITE setPageName NOTIFY pageNameChanged)
    Q_PROPERTY(QStringList tabs READ tabs CONSTANT)
    Q_PROPERTY(int currentIndex READ currentIndex NOTIFY currentIndexChanged)
    Q_PROPERTY(RecordListBase *allMedals READ allMedals CONSTANT)
    Q_PROPERTY(RecordListBase *earnedMedals READ earnedMedals CONSTANT)
    Q_PROPERTY(RecordListBase *otherMedals READ otherMedals CONSTANT)
    Q_PROPERTY(QString emptyHintText READ getEmptyHintText NOTIFY medalsChanged)

public:
    enum List { All, Earned, Other };
    Q_ENUM(List)

    explicit QUROMedalViewModel(QObject *parent = nullptr);
    ~QUROMedalViewModel() override;

    QString pageName() const { return m_pageName; }
    // Names the page for usage events; the first name reports "view".
    void setPageName(const QString &name);
    QStringList tabs() const;
    int currentIndex() const { return m_currentIndex; }
    RecordListModel<MedalItem> *allMedals() { return &m_allModel; }
    RecordListModel<MedalItem> *earnedMedals() { return &m_earnedModel; }
    RecordListModel<MedalItem> *otherMedals() { return &m_otherModel; }

    bool isInit() const { return !m_all.empty() || !m_earned.empty(); }
    QString getEmptyHintText() const;
    const std::vector<std::shared_ptr<MedalItem>> &earned() const { return m_earned; }

    Q_INVOKABLE void initData();
    // The wear page's list (medal JSON maps); fetches the wall when it
    // leaves the view model empty.
    Q_INVOKABLE void setEarnedMedals(const QVariantList &medals);
    // The earned medals as route arguments for the wear page.
    Q_INVOKABLE QVariantList earnedArguments() const;
    // The first earned medal worn, or an empty map.
    Q_INVOKABLE QVariantMap wornMedal() const;
    // The wear page is left: hands its worn medal to the medal page.
    Q_INVOKABLE void leaveWearPage() const;

    Q_INVOKABLE void onTabClick(int index);
    Q_INVOKABLE void tapMedal(List list, int index);
    Q_INVOKABLE void wearMedal(List list, int index);
    Q_INVOKABLE void onMedalWearingUpdate(qint64 seq);
    Q_INVOKABLE void judgeWearingChange(const QVariantMap &medal);

signals:
    void pageNameChanged();
    void currentIndexChanged();
    void medalsChanged();

private:
    std::shared_ptr<MedalItem> itemAt(List list, int index) const;
    void onMedalSelect(const std::shared_ptr<MedalItem> &item);
    void setWorn(qint64 seq);
    void openNativeMedal(const MedalItem &item) const;
    void publish();
    bool stale() const;

    QUROMedalModel m_client;
    QString m_token;
    QString m_pageName;
    int m_currentIndex = 0;
    std::vector<std::shared_ptr<MedalItem>> m_all;
    std::vector<std::shared_ptr<MedalItem>> m_earned;
    std::vector<std::shared_ptr<MedalItem>> m_other;
    RecordListModel<MedalItem> m_allModel;
    RecordListModel<MedalItem> m_earnedModel;
    RecordListModel<MedalItem> m_otherModel;
};
