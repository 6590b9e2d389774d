#pragma once

#include <QString>
#include <QUrl>

// A QML type of a module linked into the app, named by the module's URI and
// the type's name, e.g. {"Zurma.Video", "VideoDetailPage"}. Qt 6.4 cannot
// create a component from a URI and a type, so url() is the one place that
// turns such a name into the component's address.
struct QmlType
{
    QString uri;
    QString name;

    // qrc:/qt-project.org/imports/Zurma/Video/VideoDetailPage.qml
    QUrl url() const;
    // Whether a linked module provides the type.
    bool exists() const;
};
