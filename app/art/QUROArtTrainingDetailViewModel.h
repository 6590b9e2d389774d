#pragma once

#include "art/ArtClient.h"
#include "shell/LoadState.h"
#include "art/ArtCourseRecord.h"
#include "art/ArtOtherOrgRecord.h"
#include "art/ArtServiceEntryRecord.h"

#include <QObject>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <memory>

struct QuroArtTrainingDetailModel;

// One organisation's detail page: the record, its courses and organisations
// of the same kind, and the fixed service entries.
class QUROArtTrainingDetailViewModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool loaded READ loaded NOTIFY recordChanged)
    Q_PROPERTY(LoadState *loadState READ loadState CONSTANT)
    Q_PROPERTY(QString orgName READ orgName NOTIFY recordChanged)
    Q_PROPERTY(QString categoryTag READ categoryTag NOTIFY recordChanged)
    Q_PROPERTY(QString county READ county NOTIFY recordChanged)
    Q_PROPERTY(QString address READ address NOTIFY recordChanged)
    Q_PROPERTY(QString logo READ logo NOTIFY recordChanged)
    Q_PROPERTY(QString intro READ intro NOTIFY recordChanged)
    Q_PROPERTY(QString scoreText READ scoreText NOTIFY recordChanged)
    Q_PROPERTY(QString commentsText READ commentsText NOTIFY recordChanged)
    Q_PROPERTY(RecordListBase *courses READ courses CONSTANT)
    Q_PROPERTY(RecordListBase *otherOrgs READ otherOrgs CONSTANT)
    Q_PROPERTY(RecordListBase *serviceEntries READ serviceEntries CONSTANT)

public:
    // Used when the location record has no coordinates.
    static constexpr const char *kFallbackLat = "28.242498083061367";
    static constexpr const char *kFallbackLng = "113.05691116839598";

    explicit QUROArtTrainingDetailViewModel(QObject *parent = nullptr);

    // Loads the organisation of the page's argument map ("id"); again on
    // the load state's retry.
    Q_INVOKABLE void excuteInit(const QVariantMap &arguments);

    std::shared_ptr<const QuroArtTrainingDetailModel> record() const { return m_record; }
    bool loaded() const { return m_record != nullptr; }
    LoadState *loadState() const { return m_loadState; }
    QString orgName() const;
    QString categoryTag() const;
    QString county() const;
    QString address() const;
    QString logo() const;
    QString intro() const;
    // "4.5分", or "暂无评分" when the organisation has no score yet.
    QString scoreText() const;
    // "<commentsCount>条点评".
    QString commentsText() const;
    RecordListModel<ArtCourseRecord> *courses() { return &m_courses; }
    RecordListModel<ArtOtherOrgRecord> *otherOrgs() { return &m_otherOrgs; }
    RecordListModel<ArtServiceEntryRecord> *serviceEntries() { return &m_serviceEntries; }

    Q_INVOKABLE void callPhone() const;
    Q_INVOKABLE void openCourse(int index) const;
    // The introduction with the very argument map of this page.
    Q_INVOKABLE void openIntroduce() const;
    Q_INVOKABLE void openOtherOrg(int index) const;
    Q_INVOKABLE void openServiceEntry(int index) const;

signals:
    void recordChanged();

private:
    void setRecord(std::shared_ptr<const QuroArtTrainingDetailModel> record);

    ArtClient m_client;
    LoadState *m_loadState;
    QVariantMap m_arguments;
    std::shared_ptr<const QuroArtTrainingDetailModel> m_record;
    RecordListModel<ArtCourseRecord> m_courses;
    RecordListModel<ArtOtherOrgRecord> m_otherOrgs;
    RecordListModel<ArtServiceEntryRecord> m_serviceEntries;
};
