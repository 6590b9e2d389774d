/*
 * Declares the view model that gives QML one organisation's introduction. excuteInit has to run
 * first; its answer fills m_record, and every property but loadState announces its change through
 * recordChanged.
 */
#pragma once

#include "art/ArtClient.h"
#include "shell/LoadState.h"

#include <QObject>
#include <QStringList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <memory>

// A forward declaration is enough for the shared_ptr below; code that reads the record needs the
// full type.
struct QuroArtIntroduceModel;

// An organisation's introduction page.
class QUROArtTrainingIntroduceViewModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool loaded READ loaded NOTIFY recordChanged)
    Q_PROPERTY(LoadState *loadState READ loadState CONSTANT)
    Q_PROPERTY(QString orgName READ orgName NOTIFY recordChanged)
    Q_PROPERTY(QString orgLogo READ orgLogo NOTIFY recordChanged)
    Q_PROPERTY(QString addrDetail READ addrDetail NOTIFY recordChanged)
    Q_PROPERTY(QString orgIntro READ orgIntro NOTIFY recordChanged)
    Q_PROPERTY(QStringList pictures READ pictures NOTIFY recordChanged)

public:
    explicit QUROArtTrainingIntroduceViewModel(QObject *parent = nullptr);

    // Loads the introduction of the argument map's "id", sent as given;
    // again on the load state's retry.
    Q_INVOKABLE void excuteInit(const QVariantMap &arguments);

    std::shared_ptr<const QuroArtIntroduceModel> record() const { return m_record; }
    // Stays true once a load has succeeded, even if a later one fails.
    bool loaded() const { return m_record != nullptr; }
    LoadState *loadState() const { return m_loadState; }
    QString orgName() const;
    QString orgLogo() const;
    QString addrDetail() const;
    QString orgIntro() const;
    QStringList pictures() const;

signals:
    void recordChanged();

private:
    ArtClient m_client;
    // Owned through the Qt parent given in the constructor; the property is CONSTANT, so the
    // pointer must not be replaced.
    LoadState *m_loadState;
    QVariantMap m_arguments;
    std::shared_ptr<const QuroArtIntroduceModel> m_record;
};
