#pragma once

#include "core/QmlType.h"

#include <QString>
#include <QUrl>
#include <QVariantMap>

// The page shown for one tab: its type, component and initial properties.
struct HomePageEntry
{
    QString typeName;
    QUrl component;
    QVariantMap properties;

    static constexpr const char *kPlaceholderTypeName = "HomePlaceholderPage";
    static HomePageEntry placeholder();
    // The page a feature module registered for a fixed tab's slot (see
    // TabPages); the placeholder, after a report, when none did.
    static HomePageEntry tabPage(const QString &slot);
};
