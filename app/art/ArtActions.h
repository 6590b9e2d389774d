#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

// The organisation search, opened from art views that have no view model.
class ArtActions : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static ArtActions *create(QQmlEngine *, QJSEngine *) { return new ArtActions; }

    // The organisation search without arguments: the full list ("全部").
    Q_INVOKABLE void openSearch() const;

private:
    explicit ArtActions(QObject *parent = nullptr) : QObject(parent) {}
};
