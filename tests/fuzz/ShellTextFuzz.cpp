// Texts from the service that the shell interprets: colours and route URIs
// (known routes push a page, others go to the native side).
#include "shell/HexColor.h"
#include "shell/Navigator.h"
#include "shell/QUROMethodChannel.h"

#include <QGuiApplication>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    static_cast<void>(HexColor(text).color());
    Navigator navigator;
    QUROMethodChannel::instance()->verificationExecuteJumpPage(&navigator, text);
    return 0;
}
