/*
 * Keeps one process-wide object holding a loading flag and a toast text. The flag is not counted,
 * so two show() calls need just one dismiss(). Each toast restarts a single-shot timer whose
 * timeout empties the text, and toast visibility follows from that text alone.
 */
#include "core/LoadingOverlay.h"

#include "core/ResetRegistry.h"

#include <QQmlEngine>

namespace {
constexpr int kToastMs = 2000;
constexpr int kHistoryMax = 32;
} // namespace

LoadingOverlay::LoadingOverlay(QObject *parent)
    : QObject(parent)
{
    m_toastTimer.setSingleShot(true);
    m_toastTimer.setInterval(kToastMs);
    connect(&m_toastTimer, &QTimer::timeout, this, [this] {
        m_toastText.clear();
        emit toastChanged();
    });
}

LoadingOverlay *LoadingOverlay::instance()
{
    static auto *overlay = [] {
        auto *created = new LoadingOverlay;
        // The hook keeps a raw pointer, which works because the overlay has no parent and lives
        // until the process ends.
        ResetRegistry::add([created] { created->reset(); });
        return created;
    }();
    return overlay;
}

LoadingOverlay *LoadingOverlay::create(QQmlEngine *, QJSEngine *)
{
    auto *overlay = instance();
    // Without this the QML engine could delete the singleton at its own teardown, leaving
    // instance() with a dangling pointer.
    QQmlEngine::setObjectOwnership(overlay, QQmlEngine::CppOwnership);
    return overlay;
}

void LoadingOverlay::show()
{
    if (m_loading)
        return;
    m_loading = true;
    emit loadingChanged();
}

void LoadingOverlay::dismiss()
{
    if (!m_loading)
        return;
    m_loading = false;
    emit loadingChanged();
}

void LoadingOverlay::reset()
{
    m_toastTimer.stop();
    m_history.clear();
    dismiss();
    if (!m_toastText.isEmpty()) {
        m_toastText.clear();
        emit toastChanged();
    }
}

void LoadingOverlay::showToast(const QString &text)
{
    m_toastText = text;
    m_history.append(text);
    // The 33rd toast pushes out the oldest.
    if (m_history.size() > kHistoryMax)
        m_history.removeFirst();
    m_toastTimer.start();
    emit toastChanged();
}

#include "moc_LoadingOverlay.cpp"
