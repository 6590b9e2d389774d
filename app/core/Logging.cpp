/*
 * Defines the logging categories with info as the default threshold, so debug messages stay off
 * until a rule enables them, while info, warning and critical messages pass.
 */
#include "core/Logging.h"

Q_LOGGING_CATEGORY(lcApp, "zurma.app", QtInfoMsg)
Q_LOGGING_CATEGORY(lcShell, "zurma.shell", QtInfoMsg)
Q_LOGGING_CATEGORY(lcNet, "zurma.net", QtInfoMsg)
Q_LOGGING_CATEGORY(lcNetBody, "zurma.net.body", QtInfoMsg)
Q_LOGGING_CATEGORY(lcSession, "zurma.session", QtInfoMsg)
Q_LOGGING_CATEGORY(lcHome, "zurma.home", QtInfoMsg)
Q_LOGGING_CATEGORY(lcSection, "zurma.section", QtInfoMsg)
Q_LOGGING_CATEGORY(lcVideo, "zurma.video", QtInfoMsg)
Q_LOGGING_CATEGORY(lcMine, "zurma.mine", QtInfoMsg)
Q_LOGGING_CATEGORY(lcSearch, "zurma.search", QtInfoMsg)
Q_LOGGING_CATEGORY(lcArt, "zurma.art", QtInfoMsg)
Q_LOGGING_CATEGORY(lcMall, "zurma.mall", QtInfoMsg)
