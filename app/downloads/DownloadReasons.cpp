/*
 * Builds the page's text for an HTTP answer that was not the file.
 */
#include "downloads/DownloadReasons.h"

#include <array>

namespace {

struct StatusText
{
    int status;
    const char *text;
};

constexpr std::array kStatusTexts{
    StatusText{401, "需要登录后下载"},
    StatusText{403, "没有下载权限"},
    StatusText{404, "找不到这个文件"},
    StatusText{410, "文件已下架"},
};

} // namespace

namespace downloadreasons {

// A listed status overrides the general text: 404 uses its own row, 503 the server error and 418
// the plain failure. The number is appended in each case.
QString httpStatus(int status)
{
    const char *text = status >= 500 ? "服务器出错" : "下载失败";
    for (const StatusText &row : kStatusTexts)
        if (row.status == status)
            text = row.text;
    return QStringLiteral("%1（HTTP %2）").arg(QString::fromUtf8(text)).arg(status);
}

} // namespace downloadreasons
