import QtQuick
import QtQuick.Controls
import Zurma.Shell

// The view of a Navigator: follows its requests; new pages slide in from the
// right edge. Pages receive their arguments in `pageArguments`.
StackView {
    id: stack

    property Navigator navigator

    Connections {
        target: stack.navigator
        function onPushRequested(component, args, properties) {
            stack.push(component, Object.assign({ pageArguments: args }, properties))
        }
        function onReplaceRequested(component, args, properties) {
            stack.replace(component, Object.assign({ pageArguments: args }, properties))
        }
        function onPopRequested() {
            stack.pop()
        }
        function onPopToFirstRequested() {
            stack.pop(null)
        }
    }

    pushEnter: Transition {
        XAnimator { from: stack.width; to: 0; duration: 250; easing.type: Easing.OutCubic }
    }
    pushExit: Transition {}
    popEnter: Transition {}
    popExit: Transition {
        XAnimator { from: 0; to: stack.width; duration: 250; easing.type: Easing.InCubic }
    }
    replaceEnter: Transition {
        XAnimator { from: stack.width; to: 0; duration: 250; easing.type: Easing.OutCubic }
    }
    replaceExit: Transition {}
}
