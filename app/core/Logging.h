#pragma once

#include <QLoggingCategory>

// One category per subsystem, so users can silence or enable each with
// QT_LOGGING_RULES (for example "zurma.net.body.debug=true").
Q_DECLARE_LOGGING_CATEGORY(lcApp)      // zurma.app: start-up
Q_DECLARE_LOGGING_CATEGORY(lcShell)    // zurma.shell: routes, bridge, message centre
Q_DECLARE_LOGGING_CATEGORY(lcNet)      // zurma.net: requests and answers
Q_DECLARE_LOGGING_CATEGORY(lcNetBody)  // zurma.net.body: whole bodies, debug only
Q_DECLARE_LOGGING_CATEGORY(lcSession)  // zurma.session: signed-in user and VIP state
Q_DECLARE_LOGGING_CATEGORY(lcHome)     // zurma.home: home window and tabs
Q_DECLARE_LOGGING_CATEGORY(lcSection)  // zurma.section: section templates
Q_DECLARE_LOGGING_CATEGORY(lcVideo)    // zurma.video: detail page and player controller
Q_DECLARE_LOGGING_CATEGORY(lcMine)     // zurma.mine: sign-in and account screens
Q_DECLARE_LOGGING_CATEGORY(lcSearch)   // zurma.search: search page and label filter
Q_DECLARE_LOGGING_CATEGORY(lcArt)      // zurma.art: art-training pages
Q_DECLARE_LOGGING_CATEGORY(lcMall)     // zurma.mall: mall pages
