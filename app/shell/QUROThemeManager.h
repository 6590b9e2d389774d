#pragma once

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

// Theme colours: the normal value on the five known systems, a fallback elsewhere.
class QUROThemeManager : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QColor backgroundColor READ backgroundColor CONSTANT)
    Q_PROPERTY(QColor fontColor READ fontColor CONSTANT)
    Q_PROPERTY(QColor cardBackgroundColor READ cardBackgroundColor CONSTANT)
    Q_PROPERTY(QColor fontDetailColor READ fontDetailColor CONSTANT)
    Q_PROPERTY(QColor fontSecondaryColor READ fontSecondaryColor CONSTANT)
    Q_PROPERTY(QColor priceColor READ priceColor CONSTANT)
    Q_PROPERTY(QColor buttonBgReserve READ buttonBgReserve CONSTANT)
    Q_PROPERTY(QColor accentTextColor READ accentTextColor CONSTANT)

public:
    static QUROThemeManager *shareInstance();
    static QUROThemeManager *create(QQmlEngine *, QJSEngine *);

    QColor backgroundColor() const;
    QColor fontColor() const;
    QColor cardBackgroundColor() const;
    QColor fontDetailColor() const;
    // Secondary body text that stays readable (4.5:1) on the background
    // and card colours; fontDetailColor is too light for body text.
    QColor fontSecondaryColor() const;
    QColor priceColor() const;
    QColor buttonBgReserve() const;
    // Blue of selected tabs and links, readable (4.5:1) on the background
    // and card colours.
    QColor accentTextColor() const;

    // White or near-black, whichever stands out more on `background` (one
    // of them always reaches 4.5:1 on an opaque colour).
    Q_INVOKABLE static QColor inkOn(const QColor &background);

    // For tests: pretend to run on an unknown system.
    void setKnownSystem(bool known) { m_knownSystem = known; }

private:
    explicit QUROThemeManager(QObject *parent = nullptr);
    QColor pick(QRgb normal, QRgb fallback) const;

    bool m_knownSystem = true;
};
