/*
 * Runs a child program to its end or its time limit and gathers its exit code and both output
 * streams.
 */
#include "ProgramRun.h"

#include <QProcess>
#include <QStandardPaths>

Finished runProgram(const QString &program, const QStringList &arguments, const QProcessEnvironment &env,
                    int timeoutMs)
{
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(program, arguments);
    Finished result;
    // waitForFinished also returns false when the program could not start, so a missing program
    // keeps code -1 too.
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished();
    } else if (process.exitStatus() == QProcess::NormalExit) {
        result.code = process.exitCode();
    }
    result.out = QString::fromUtf8(process.readAllStandardOutput());
    result.err = QString::fromUtf8(process.readAllStandardError());
    return result;
}

QString tool(const char *name)
{
    return QStandardPaths::findExecutable(QString::fromLatin1(name));
}
