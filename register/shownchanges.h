#pragma once

#include <QtGlobal>

// Which of the changes announced for the register's account its rows show.
// Changes are counted as they are announced: a read begun after a change
// shows it, and a write the register makes and puts in place itself shows
// the changes that write announced, and no other. A change announced in the
// same pass of the event loop just before the register's own write stays
// unshown until a read sees it.
class ShownChanges
{
public:
    enum class Kind {
        // The account's transactions were written.
        Rows,
        // Anything else the rows depend on (settings, payee names, an
        // account's edit): only a read shows it.
        Other,
    };

    // Marks the register's own write while it lives: the changes of the
    // account's rows announced meanwhile on this level of the event loop
    // are the write's. Ones announced from an event loop run inside it (a
    // question, a dialog) came from elsewhere. The write's changes that
    // ownWriteShown() has not covered when it ends wait for a read.
    class OwnWrite
    {
    public:
        explicit OwnWrite(ShownChanges &changes);
        ~OwnWrite();

        OwnWrite(const OwnWrite &) = delete;
        OwnWrite &operator=(const OwnWrite &) = delete;

    private:
        ShownChanges &m_changes;
        int m_outerLevel;
    };

    void announce(Kind kind);
    // A read began: it shows every change announced so far.
    void readBegun();
    // The register put the rows of its own write in place.
    void ownWriteShown() { m_ownUnshown = 0; }
    // True while a change announced so far is shown by no read and by no
    // write of the register.
    bool allShown() const { return qMax(m_needsRead, m_ownUnshown) <= m_readAt; }

private:
    // The own write's changes not put in place wait for a read.
    void leaveToRead();

    quint64 m_announced = 0;
    // A read begun at this count shows every change up to it.
    quint64 m_readAt = 0;
    // The last change that only a read shows.
    quint64 m_needsRead = 0;
    // The last change of the own write in progress not put in place yet.
    quint64 m_ownUnshown = 0;
    // The event loop level of the own write in progress, -1 for none.
    int m_ownLevel = -1;
};
