#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

// The mall's web pages: their addresses on the mall web host, opened as
// in-app web pages through the bridge.
class MallPages : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static MallPages *create(QQmlEngine *, QJSEngine *) { return new MallPages; }

    // The mall web host + `path` + "hideNav=1&hideShare=1".
    static QString address(const QString &path);
    static QString searchAddress();
    static QString cartAddress();
    static QString welfareAddress();
    static QString goodsAddress(const QString &goodsId);
    // The page of a recommendation entry by its name; empty for other names.
    static QString recommendAddress(const QString &name);
    static QString memberCenterAddress();

    // Opens an address (an empty one too) as an in-app web page.
    static void open(const QString &address);

    Q_INVOKABLE void openSearch() const { open(searchAddress()); }
    Q_INVOKABLE void openCart() const { open(cartAddress()); }
    Q_INVOKABLE void openWelfare() const { open(welfareAddress()); }
    Q_INVOKABLE void openGoods(const QString &goodsId) const { open(goodsAddress(goodsId)); }
    Q_INVOKABLE void openRecommend(const QString &name) const { open(recommendAddress(name)); }
    Q_INVOKABLE void openMemberCenter() const { open(memberCenterAddress()); }

private:
    explicit MallPages(QObject *parent = nullptr) : QObject(parent) {}
};
