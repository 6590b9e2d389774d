#pragma once

#include <QString>

// Why a download stopped or waits, as the downloads page shows it.
namespace downloadreasons {

inline QString diskFull() { return QStringLiteral("存储空间不足，下载已停止"); }
inline QString folderUnusable() { return QStringLiteral("无法写入下载目录"); }
inline QString sizeUnknown() { return QStringLiteral("无法确认文件大小"); }
inline QString inconsistent() { return QStringLiteral("服务器返回的文件前后不一致"); }
inline QString retrying() { return QStringLiteral("网络中断，正在重试"); }
inline QString connectionLost(const QString &detail) { return QStringLiteral("网络连接中断（%1）").arg(detail); }
// The answer of the server when it was not the file.
QString httpStatus(int status);

} // namespace downloadreasons
