/*
 * Loads an organisation's introduction and exposes its parts as properties. excuteInit stores the
 * arguments, asks the client and keeps the returned record; recordChanged then makes the bindings
 * read the getters again. Before the first success each getter for the texts and pictures returns
 * an empty value, since m_record is still null.
 */
#include "art/QUROArtTrainingIntroduceViewModel.h"

#include "art/QuroArtIntroduceModel.h"
#include "core/Async.h"

QUROArtTrainingIntroduceViewModel::QUROArtTrainingIntroduceViewModel(QObject *parent)
    : QObject(parent)
    , m_loadState(new LoadState(this))
{
    connect(m_loadState, &LoadState::retryRequested, this, [this] { excuteInit(m_arguments); });
}

void QUROArtTrainingIntroduceViewModel::excuteInit(const QVariantMap &arguments)
{
    // Stored before the request, so a retry after a failure can send the same id again.
    m_arguments = arguments;
    async::then(m_client.introduce(arguments.value(QStringLiteral("id"))), this,
                [this](const auto &result) {
                    if (!result) {
                        m_loadState->setFailed(QStringLiteral("机构介绍"), result.error());
                        return;
                    }
                    // Set before recordChanged, because the getters read m_record when the signal
                    // arrives.
                    m_record = result.value();
                    m_loadState->setLoaded();
                    emit recordChanged();
                });
}

QString QUROArtTrainingIntroduceViewModel::orgName() const
{
    return m_record ? m_record->orgName : QString();
}

QString QUROArtTrainingIntroduceViewModel::orgLogo() const
{
    return m_record ? m_record->orgLogo : QString();
}

QString QUROArtTrainingIntroduceViewModel::addrDetail() const
{
    return m_record ? m_record->addrDetail : QString();
}

QString QUROArtTrainingIntroduceViewModel::orgIntro() const
{
    return m_record ? m_record->orgIntro : QString();
}

QStringList QUROArtTrainingIntroduceViewModel::pictures() const
{
    return m_record ? m_record->pictures() : QStringList();
}

#include "moc_QUROArtTrainingIntroduceViewModel.cpp"
