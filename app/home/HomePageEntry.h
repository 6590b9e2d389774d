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
    // A page type of a feature module, or the placeholder component while
    // that module does not provide it.
    static HomePageEntry modulePage(const QmlType &type);
    // Whether a linked module provides the type.
    static bool exists(const QmlType &type);
};
