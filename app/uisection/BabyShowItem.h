#pragma once

#include "uisection/QUROGlobalSectionBaseItem.h"

struct ActWorkRspDtoListElement;

// One work of an activity: cover, caption, author and like count.
struct BabyShowItem : QUROGlobalSectionBaseItem
{
    Q_GADGET
    Q_PROPERTY(qint64 likes MEMBER likes)
    Q_PROPERTY(QString userName MEMBER userName)
    Q_PROPERTY(QString userIcon MEMBER userIcon)

public:
    static constexpr const char *kH5SkipType = "35eb8339f34b4531b7238a23b55f0418";

    qint64 likes = 0;
    QString userName;
    QString userIcon;

    // A like count that is not an integer reads as 0.
    static BabyShowItem fromWork(const ActWorkRspDtoListElement &work);
};
