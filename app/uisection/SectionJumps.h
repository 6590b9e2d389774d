#pragma once

#include <QString>

#include <optional>

struct QUROGlobalSectionBaseItem;

// The click conventions shared by every section template.
namespace SectionJumps {

// Item click: the item jump with detailId, jumpUrl and skipType.
void itemJump(const QUROGlobalSectionBaseItem &item);
// "More" link: the page jump with the target, or "filterpage" without one.
void moreJump(const std::optional<QString> &target);
// A web page inside the app: "activity/web?webUrl=" + the encoded address.
QString webRoute(const QString &address);
// The route jump with a web page address.
void openWebPage(const QString &address);

} // namespace SectionJumps
