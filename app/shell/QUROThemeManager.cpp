#include "shell/QUROThemeManager.h"

#include <QQmlEngine>

namespace {
constexpr QRgb kRed = 0xfff44336;
constexpr QRgb kBlack87 = 0xde000000;
} // namespace

QUROThemeManager::QUROThemeManager(QObject *parent)
    : QObject(parent)
{
}

QUROThemeManager *QUROThemeManager::shareInstance()
{
    static auto *theme = new QUROThemeManager;
    return theme;
}

QUROThemeManager *QUROThemeManager::create(QQmlEngine *, QJSEngine *)
{
    QQmlEngine::setObjectOwnership(shareInstance(), QQmlEngine::CppOwnership);
    return shareInstance();
}

QColor QUROThemeManager::pick(QRgb normal, QRgb fallback) const
{
    return QColor::fromRgba(m_knownSystem ? normal : fallback);
}

QColor QUROThemeManager::backgroundColor() const { return pick(0xfff6f6f6, kRed); }
QColor QUROThemeManager::fontColor() const { return pick(0xff000000, 0x00000000); }
QColor QUROThemeManager::cardBackgroundColor() const { return pick(0xffffffff, kRed); }
QColor QUROThemeManager::fontDetailColor() const { return pick(0x61000000, kBlack87); }
QColor QUROThemeManager::fontSecondaryColor() const { return pick(0x99000000, kBlack87); }
QColor QUROThemeManager::priceColor() const { return pick(kRed, kRed); }
QColor QUROThemeManager::buttonBgReserve() const { return pick(0xffe6f3f8, kBlack87); }
