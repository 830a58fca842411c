#include "ui/menubarescape.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

MenuBarEscape::MenuBarEscape(QMenuBar *bar)
    : QObject(bar)
    , m_bar(bar)
{
    bar->installEventFilter(this);
    for (QAction *action : bar->actions()) {
        if (QMenu *menu = action->menu()) {
            // A menu closed otherwise (a click, a command) leaves nothing
            // to undo; Escape's hand-over to the bar comes before this.
            connect(menu, &QMenu::aboutToHide, this,
                [this] { QTimer::singleShot(0, this, [this] { m_openedByMouse = false; }); });
        }
    }
}

bool MenuBarEscape::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_bar)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        m_openedByMouse = true;
        break;
    case QEvent::Shortcut:
    case QEvent::KeyPress:
        m_openedByMouse = false;
        break;
    case QEvent::FocusIn:
        if (m_openedByMouse && static_cast<QFocusEvent *>(event)->reason() == Qt::MenuBarFocusReason) {
            m_openedByMouse = false;
            // The bar's own way out, once the menu's Escape has been handled.
            QCoreApplication::postEvent(m_bar, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
