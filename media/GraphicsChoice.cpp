/*
 * Picks the scene-graph backend from a setting and the presence of a GPU, and applies it to the
 * process. Qt requires this before the first window's scene graph starts.
 */
#include "media/GraphicsChoice.h"

#include <QDir>
#include <QQuickWindow>
#include <QSGRendererInterface>

namespace graphics {
namespace {
bool g_chosen = false;

// A GPU shows up as a DRM render node.
bool gpuPresent()
{
    return !QDir(QStringLiteral("/dev/dri")).entryList({QStringLiteral("renderD*")}, QDir::System).isEmpty();
}
} // namespace

Backend choose(const QString &setting, bool gpu)
{
    // Case and outer spaces don't matter: " OpenGL " forces OpenGL even without a GPU. An empty or
    // unknown value falls through to detection.
    const QString value = setting.trimmed().toLower();
    if (value == QLatin1String("opengl"))
        return Backend::OpenGL;
    if (value == QLatin1String("software"))
        return Backend::Software;
    return gpu ? Backend::OpenGL : Backend::Software;
}

Backend applyForProcess()
{
    const Backend backend = choose(qEnvironmentVariable("ZURMA_GRAPHICS"), gpuPresent());
    QQuickWindow::setGraphicsApi(backend == Backend::OpenGL ? QSGRendererInterface::OpenGL
                                                            : QSGRendererInterface::Software);
    g_chosen = true;
    return backend;
}

bool chosen()
{
    return g_chosen;
}

} // namespace graphics
