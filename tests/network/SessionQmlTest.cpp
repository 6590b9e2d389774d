/*
 * Creates a small QML object bound to the session singleton and checks that QML reads the same
 * instance that C++ gets from shareInstance().
 */
#include "core/Config.h"
#include "network/QUROUserInfoViewModel.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QStandardPaths>
#include <QtQml/qqmlextensionplugin.h>

#include <gtest/gtest.h>

// Nothing else here refers to the statically linked plugin, so this macro pulls it in and makes
// the module's import resolvable.
Q_IMPORT_QML_PLUGIN(Zurma_NetworkPlugin)

namespace {

TEST(SessionQml, SingletonIsTheSharedSession)
{
    // Must run before QML first touches the singleton, so that paths taken from QStandardPaths are
    // the test ones.
    QStandardPaths::setTestModeEnabled(true);
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import QtQml\nimport Zurma.Network\n"
                      "QtObject { property string icon: QUROUserInfoViewModel.userIcon\n"
                      "           property bool vip: QUROUserInfoViewModel.isVip }",
                      QUrl(QStringLiteral("qrc:/SessionQmlTest.qml")));
    std::unique_ptr<QObject> object(component.create());
    ASSERT_TRUE(object) << component.errorString().toStdString();
    EXPECT_EQ(object->property("icon").toString(), Config::instance().defaultAvatarUrl);
    EXPECT_FALSE(object->property("vip").toBool());

    const int typeId = qmlTypeId("Zurma.Network", 1, 0, "QUROUserInfoViewModel");
    EXPECT_EQ(engine.singletonInstance<QUROUserInfoViewModel *>(typeId), QUROUserInfoViewModel::shareInstance());
}

} // namespace
