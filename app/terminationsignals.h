#pragma once

#include <QObject>

class QSocketNotifier;

// SIGTERM, SIGHUP and SIGINT (a logout, a shutdown, a task manager's End,
// Ctrl+C) become a Qt signal on the thread that made this object, so that
// the program ends as it does at Quit rather than where the signal found
// it. The handler only notes the signal and writes a byte to a socket pair;
// a notifier reads it from the event loop. One instance at a time.
class TerminationSignals : public QObject
{
    Q_OBJECT

public:
    explicit TerminationSignals(QObject *parent = nullptr);
    // The signals act as they did before again.
    ~TerminationSignals() override;

    TerminationSignals(const TerminationSignals &) = delete;
    TerminationSignals &operator=(const TerminationSignals &) = delete;

    // Whether one came while an instance lived; true from the handler on,
    // before any event loop has run.
    static bool received();

Q_SIGNALS:
    void terminationRequested();

private:
    void readPending();

    QSocketNotifier *m_notifier = nullptr;
};
