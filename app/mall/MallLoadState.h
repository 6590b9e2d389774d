#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// How far a mall page has loaded.
namespace MallLoadState {
Q_NAMESPACE
QML_ELEMENT

enum State {
    Loading,
    Failed,
    Empty, // loaded, nothing to show
    Ready,
};
Q_ENUM_NS(State)

} // namespace MallLoadState
