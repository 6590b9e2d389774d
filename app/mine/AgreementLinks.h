#pragma once

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

// The agreement links under the sign-in dialog; each opens its page (under
// the H5 web base) in the default browser.
class AgreementLinks : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList titles READ titles CONSTANT)

public:
    explicit AgreementLinks(QObject *parent = nullptr);

    static QStringList titles();
    // The page address of link `index`; empty when there is none.
    static QString pageUrl(int index);
    Q_INVOKABLE void open(int index) const;
};
