#pragma once

#include <QtGlobal>

#include <vector>

// Memory and CPU of a process, or of a process and all its descendants,
// read from /proc.
namespace processprobe {

qint64 peakRssKb(qint64 pid);          // VmHWM
qint64 rssKb(qint64 pid);              // VmRSS
double cpuSeconds(qint64 pid);         // user + system
std::vector<qint64> tree(qint64 pid);  // pid and its descendants
qint64 treeRssKb(qint64 pid);
double treeCpuSeconds(qint64 pid);

} // namespace processprobe
