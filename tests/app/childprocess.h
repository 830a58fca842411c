#pragma once

#include "data/database.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <csignal>

// A child process of the start-up tests (startupworker, the program, any
// tool), talked to through its standard streams. Every wait is bounded; a
// child still running at the end is killed.
constexpr int kChildTimeoutMs = 60000;

class ChildProcess
{
public:
    ChildProcess(const QString &program, const QStringList &arguments,
                 const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment())
    {
        m_process.setProcessEnvironment(environment);
        m_process.start(program, arguments);
    }

    ChildProcess(const ChildProcess &) = delete;
    ChildProcess &operator=(const ChildProcess &) = delete;

    ~ChildProcess()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished();
        }
    }

    // The child's first line on standard output; empty when it says nothing in time.
    QByteArray firstLine() { return line(0); }

    // The child's line of that number (from 0) on standard output; empty
    // when it says nothing more in time.
    QByteArray line(int number)
    {
        QDeadlineTimer deadline(kChildTimeoutMs);
        while (m_out.count('\n') <= number && !deadline.hasExpired()) {
            if (!m_process.waitForReadyRead(int(deadline.remainingTime())) && m_process.state() == QProcess::NotRunning)
                break;
            m_out += m_process.readAllStandardOutput();
        }
        m_out += m_process.readAllStandardOutput();
        const QList<QByteArray> lines = m_out.split('\n');
        return lines.size() > number + 1 ? lines.at(number) : QByteArray();
    }

    // Waits until standard error holds the text, or the child ends.
    bool saysOnStandardError(const QByteArray &text)
    {
        m_process.setReadChannel(QProcess::StandardError);
        QDeadlineTimer deadline(kChildTimeoutMs);
        while (!m_err.contains(text) && !deadline.hasExpired()) {
            if (!m_process.waitForReadyRead(int(deadline.remainingTime())) && m_process.state() == QProcess::NotRunning)
                break;
            m_err += m_process.readAllStandardError();
        }
        m_err += m_process.readAllStandardError();
        return m_err.contains(text);
    }

    // A line on the child's standard input.
    void send(const QByteArray &line) { m_process.write(line + '\n'); }

    // Whether the child has a handler of its own for the signal (it has
    // come that far in its start).
    bool catches(int signal) const
    {
        QFile status(QStringLiteral("/proc/%1/status").arg(m_process.processId()));
        if (!status.open(QIODevice::ReadOnly))
            return false;
        for (const QByteArray &line : status.readAll().split('\n')) {
            if (line.startsWith("SigCgt:"))
                return (line.mid(7).trimmed().toULongLong(nullptr, 16) >> (signal - 1)) & 1;
        }
        return false;
    }

    // Whether the child has the file open, under any name.
    bool hasOpen(const QString &path) const
    {
        const QString target = QFileInfo(path).canonicalFilePath();
        const QDir descriptors(QStringLiteral("/proc/%1/fd").arg(m_process.processId()));
        for (const QString &fd : descriptors.entryList(QDir::Files | QDir::System)) {
            if (!target.isEmpty() && QFile::symLinkTarget(descriptors.filePath(fd)) == target)
                return true;
        }
        return false;
    }

    void signal(int number) { ::kill(pid_t(m_process.processId()), number); }

    // Closing its input asks a running worker to quit. -1 when it does not
    // end in time or crashes.
    int quit()
    {
        m_process.closeWriteChannel();
        return exitCode();
    }

    int exitCode()
    {
        if (!m_process.waitForFinished(kChildTimeoutMs) || m_process.exitStatus() != QProcess::NormalExit)
            return -1;
        return m_process.exitCode();
    }

    void kill()
    {
        m_process.kill();
        m_process.waitForFinished();
    }

    bool hasStarted() { return m_process.waitForStarted(kChildTimeoutMs); }
    qint64 processId() const { return m_process.processId(); }
    bool isRunning() const { return m_process.state() == QProcess::Running; }
    bool staysRunningFor(int milliseconds) { return !m_process.waitForFinished(milliseconds) && isRunning(); }

    // All the child said on standard output; call it once it has ended.
    QByteArray standardOutput()
    {
        m_out += m_process.readAllStandardOutput();
        return m_out;
    }

    QByteArray standardError()
    {
        m_err += m_process.readAllStandardError();
        return m_err;
    }

private:
    QProcess m_process;
    QByteArray m_out;
    QByteArray m_err;
};

// A data folder with its own settings and data homes, as a user's would be.
struct StartupFolder
{
    QTemporaryDir root;
    QString data = root.filePath(QStringLiteral("data"));

    StartupFolder() { QDir(root.path()).mkpath(QStringLiteral("data")); }

    QProcessEnvironment environment() const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("TALLYRA_DATA_DIR"), data);
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), root.filePath(QStringLiteral("config")));
        environment.insert(QStringLiteral("XDG_DATA_HOME"), root.filePath(QStringLiteral("share")));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.remove(QStringLiteral("TALLYRA_VERBOSE"));
        return environment;
    }

    QString lockFile() const { return QDir(data).filePath(QStringLiteral("tallyra.lock")); }
    QString database() const { return QDir(data).filePath(QStringLiteral("tallyra.db")); }
    QStringList files() const { return QDir(data).entryList(QDir::Files | QDir::Hidden); }
};

// The first value a query reads from the database file, -1 when it cannot.
inline int countOf(const QString &path, const QString &sql)
{
    Database database;
    if (!database.open(path))
        return -1;
    QSqlQuery query(*database.db());
    return query.exec(sql) && query.next() ? query.value(0).toInt() : -1;
}

// The program started as main() starts it, on a folder (startupworker app).
class StartedCopy : public ChildProcess
{
public:
    using ChildProcess::ChildProcess;

    explicit StartedCopy(const StartupFolder &folder)
        : ChildProcess(QStringLiteral(STARTUP_WORKER), {QStringLiteral("app")}, folder.environment())
    {
    }
};
