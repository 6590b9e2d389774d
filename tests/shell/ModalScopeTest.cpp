// A covered scope gives up the keyboard focus (a focused button under a
// dialog would take Space) and gets it back when the dialog closes.
#include "shell/ModalScope.h"

#include <QQuickItem>
#include <QQuickWindow>

#include <gtest/gtest.h>

TEST(ModalScope, CoveredContentGivesUpTheKeyboardFocusAndGetsItBack)
{
    QQuickWindow window;
    ModalScope scope(window.contentItem());
    QQuickItem button(&scope);
    QQuickItem dialog(window.contentItem());
    window.show();

    button.forceActiveFocus();
    ASSERT_EQ(window.activeFocusItem(), &button);
    scope.setCovered(true);
    EXPECT_FALSE(scope.isAncestorOf(window.activeFocusItem()));
    scope.setCovered(false);
    EXPECT_EQ(window.activeFocusItem(), &button);

    // A dialog that took the focus keeps it when the cover goes.
    scope.setCovered(true);
    dialog.forceActiveFocus();
    scope.setCovered(false);
    EXPECT_EQ(window.activeFocusItem(), &dialog);
}
