#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

// Navigation the art pages' views ask for.
class ArtActions : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static ArtActions *create(QQmlEngine *, QJSEngine *) { return new ArtActions; }

    // The organisation search without arguments: the full list ("全部").
    Q_INVOKABLE void openSearch() const;
    Q_INVOKABLE void goBack() const;

private:
    explicit ArtActions(QObject *parent = nullptr) : QObject(parent) {}
};
