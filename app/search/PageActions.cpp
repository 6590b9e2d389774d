#include "search/PageActions.h"

#include "core/Logging.h"
#include "shell/Navigator.h"
#include "shell/Platform.h"
#include "shell/QUROMethodChannel.h"
#include "shell/QUROVantrelMessageCenter.h"
#include "uisection/SectionJumps.h"

namespace PageActions {

void openVideo(const QString &itemId, const QString &skipType)
{
    QUROMethodChannel::instance()->excuteJumpVideoPlayDetailToVantrel(SectionJumps::navigator(), itemId, QString(),
                                                                      skipType);
}

void goBack(Navigator *navigator)
{
    qCInfo(lcSearch).noquote() << "点击返回键";
    if constexpr (messagecenter::isDeskTop)
        QUROVantrelMessageCenter::shareInstance()->vantrelPostNotification(
            QString::fromLatin1(messages::kDesktopPartGoBack));
    if (navigator && navigator->canPop())
        navigator->pop();
    else
        QUROMethodChannel::instance()->popVantrelPages();
}

} // namespace PageActions
