/*
 * Counts changes as they are announced and keeps the counts that a read or the register's own
 * write covers; each OwnWrite hands its unshown changes on to a read and restores the enclosing
 * write's event loop level.
 */
#include "register/shownchanges.h"

#include <QThread>

namespace {

int loopLevel()
{
    return QThread::currentThread()->loopLevel();
}

} // namespace

ShownChanges::OwnWrite::OwnWrite(ShownChanges &changes)
    : m_changes(changes)
    , m_outerLevel(changes.m_ownLevel)
{
    // An enclosing write's changes are not this one's to put in place.
    m_changes.leaveToRead();
    m_changes.m_ownLevel = loopLevel();
}

ShownChanges::OwnWrite::~OwnWrite()
{
    m_changes.leaveToRead();
    m_changes.m_ownLevel = m_outerLevel;
}

void ShownChanges::announce(Kind kind)
{
    ++m_announced;
    // A dialog opened during the write runs a nested loop at a higher level, so rows announced
    // from it need a read.
    if (kind == Kind::Rows && m_ownLevel >= 0 && m_ownLevel == loopLevel())
        m_ownUnshown = m_announced;
    else
        m_needsRead = m_announced;
}

void ShownChanges::readBegun()
{
    m_readAt = m_announced;
}

void ShownChanges::leaveToRead()
{
    m_needsRead = qMax(m_needsRead, m_ownUnshown);
    m_ownUnshown = 0;
}
