#include "Engine.h"

#include <QLibrary>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStandardPaths>

#include <gtest/gtest.h>

// The root application loads with the home page showing its initial text.
TEST(MyApp, ShowsTheHomePageInitialText)
{
    QStandardPaths::setTestModeEnabled(true);
    QQuickWindow window;
    Engine engine(&window);
    QQmlComponent component(engine.qmlEngine(), QUrl("qrc:/qt-project.org/imports/Zurma/Shell/MyApp.qml"));
    std::unique_ptr<QObject> root(component.create());
    ASSERT_TRUE(root) << component.errorString().toStdString();
    auto *item = qobject_cast<QQuickItem *>(root.get());
    item->setParentItem(window.contentItem());
    auto *text = item->findChild<QQuickItem *>("homeLoadingText");
    ASSERT_TRUE(text);
    EXPECT_EQ(text->property("text").toString(), "正在加载数据......");
    EXPECT_TRUE(item->findChild<QObject *>("rootNavigator"));
}
