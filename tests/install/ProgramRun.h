#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// A program run to its end, with what it printed.
struct Finished
{
    int code = -1; // -1: did not finish, or crashed
    QString out;
    QString err;
};

Finished runProgram(const QString &program, const QStringList &arguments,
                    const QProcessEnvironment &env = QProcessEnvironment::systemEnvironment(), int timeoutMs = 60000);

// The full path of a program on PATH; empty when it is not installed.
QString tool(const char *name);
