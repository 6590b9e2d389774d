/*
 * Supplies the theme colours to QML and C++ from one shared object, and chooses a readable ink for
 * a given background. Each colour getter hands a normal and a fallback value to pick(), which
 * decides by the known-system flag. inkOn() works apart from that flag: it turns colours into
 * luminance and compares contrast ratios.
 */
#include "shell/QUROThemeManager.h"

#include <QQmlEngine>

#include <algorithm>
#include <cmath>

namespace {
constexpr QRgb kRed = 0xfff44336;
// Alpha 0xde is 222 of 255, about 87% black.
constexpr QRgb kBlack87 = 0xde000000;
constexpr QRgb kInkDark = 0xff000000;

// Undoes the sRGB gamma of one channel in 0..1, as the luminance weights apply to linear light.
double channel(double v)
{
    return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

double luminance(const QColor &c)
{
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

// Takes two luminances in either order; the result runs from 1 (equal) to 21 (black on white).
double contrast(double a, double b)
{
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}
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
    // Keeps the QML engine from deleting the object that C++ callers share.
    QQmlEngine::setObjectOwnership(shareInstance(), QQmlEngine::CppOwnership);
    return shareInstance();
}

QColor QUROThemeManager::pick(QRgb normal, QRgb fallback) const
{
    return QColor::fromRgba(m_knownSystem ? normal : fallback);
}

QColor QUROThemeManager::backgroundColor() const { return pick(0xfff6f6f6, kRed); }
// The fallback has zero alpha, so the text is fully transparent.
QColor QUROThemeManager::fontColor() const { return pick(0xff000000, 0x00000000); }
QColor QUROThemeManager::cardBackgroundColor() const { return pick(0xffffffff, kRed); }
QColor QUROThemeManager::fontDetailColor() const { return pick(0x61000000, kBlack87); }
QColor QUROThemeManager::fontSecondaryColor() const { return pick(0x99000000, kBlack87); }
QColor QUROThemeManager::priceColor() const { return pick(0xffd32f2f, kRed); }
QColor QUROThemeManager::buttonBgReserve() const { return pick(0xffe6f3f8, kBlack87); }
QColor QUROThemeManager::accentTextColor() const { return pick(0xff1565c0, kBlack87); }

QColor QUROThemeManager::inkOn(const QColor &background)
{
    // Alpha is ignored here. White wins up to a luminance of about 0.179, where both inks reach
    // roughly 4.58:1; a tie goes to white.
    const double under = luminance(background);
    const QColor dark = QColor::fromRgba(kInkDark);
    return contrast(under, 1.0) >= contrast(under, luminance(dark)) ? QColor(Qt::white) : dark;
}

#include "moc_QUROThemeManager.cpp"
