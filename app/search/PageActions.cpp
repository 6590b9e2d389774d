/*
 * Forwards a tapped item's id and skip type to the shared method channel, together with what
 * Navigation::current() returns at that moment.
 */
#include "search/PageActions.h"

#include "shell/Navigation.h"
#include "shell/QUROMethodChannel.h"

namespace PageActions {

void openVideo(const QString &itemId, const QString &skipType)
{
    QUROMethodChannel::instance()->excuteJumpVideoPlayDetailToVantrel(Navigation::current(), itemId, QString(),
                                                                      skipType);
}

} // namespace PageActions
