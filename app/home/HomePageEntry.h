#pragma once

#include <QString>
#include <QUrl>
#include <QVariantMap>

// The page shown for one tab: its type, component and initial properties.
struct HomePageEntry
{
    QString typeName;
    QUrl component;
    QVariantMap properties;

    static constexpr const char *kPlaceholderTypeName = "QUROHomePlaceholderPage";
    static HomePageEntry placeholder();
    // The page `file` of a feature module, or the placeholder component while
    // that module does not provide it.
    static HomePageEntry modulePage(const char *modulePath, const char *typeName);
};
