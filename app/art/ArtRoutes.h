#pragma once

#include <QString>
#include <QVariantMap>

// Where the art pages go: their own pages in the app, the rest through the
// native bridge.
namespace artroutes {

inline constexpr char kDetailPage[] = "QUROArtTrainingDetailPage";
inline constexpr char kIntroducePage[] = "QUROArtTrainingIntroducePage";
inline constexpr char kSearchPage[] = "kQUROArtTrainingSearchPage";
inline constexpr char kSelectLocation[] = "home/selectLocationPage";

// Pushes an in-app page (or hands it to the bridge when it is not served).
void openPage(const char *name, const QVariantMap &arguments = {});
// Hands route prefix + `path` to the native bridge.
void jump(const QString &path);

} // namespace artroutes
