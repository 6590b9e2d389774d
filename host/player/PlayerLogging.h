#pragma once

#include <QLoggingCategory>

// zurma.host.player: the native player window.
Q_DECLARE_LOGGING_CATEGORY(lcHostPlayer)
// zurma.host.player.body: whole reply bodies, debug only.
Q_DECLARE_LOGGING_CATEGORY(lcHostPlayerBody)
