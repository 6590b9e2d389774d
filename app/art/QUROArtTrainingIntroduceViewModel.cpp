#include "art/QUROArtTrainingIntroduceViewModel.h"

#include "art/QuroArtIntroduceModel.h"
#include "core/Async.h"
#include "core/Logging.h"

#include <cmath>

QUROArtTrainingIntroduceViewModel::QUROArtTrainingIntroduceViewModel(QObject *parent)
    : QObject(parent)
    , m_loadState(new LoadState(this))
{
    connect(m_loadState, &LoadState::retryRequested, this, [this] { excuteInit(m_arguments); });
}

Json QUROArtTrainingIntroduceViewModel::orgIdValue(const QVariant &id)
{
    switch (id.typeId()) {
    case QMetaType::UnknownType:
        return "0";
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        return id.toLongLong();
    case QMetaType::Double: {
        const double value = id.toDouble();
        if (std::isfinite(value) && value == std::floor(value) && std::abs(value) < 9e15)
            return static_cast<qint64>(value);
        return value;
    }
    default:
        return id.toString().toStdString();
    }
}

void QUROArtTrainingIntroduceViewModel::excuteInit(const QVariantMap &arguments)
{
    m_arguments = arguments;
    async::then(m_client.introduce(orgIdValue(arguments.value(QStringLiteral("id")))), this,
                [this](const auto &result) {
                    if (!result) {
                        if (!result.error().noReply)
                            qCWarning(lcArt).noquote() << "机构介绍请求失败："
                                                              + result.error().msgInfo.value_or(QString());
                        m_loadState->setFailed(QStringLiteral("机构介绍"), result.error());
                        return;
                    }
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
