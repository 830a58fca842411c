#pragma once

#include <QObject>

class QMenuBar;

// A menu of the menu bar opened with the mouse and closed with Escape
// gives the keys back to the widget that had them, as a menu closed by a
// click does. Left alone, the menu bar would keep them for moving between
// its titles, and the letters typed next into a register cell would open
// menus and run their commands. Menus opened from the keyboard keep that
// way of moving: their Escape leads back to the bar, a second one out.
class MenuBarEscape : public QObject
{
    Q_OBJECT

public:
    // Watches the bar's menus as they are now.
    explicit MenuBarEscape(QMenuBar *bar);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QMenuBar *m_bar;
    bool m_openedByMouse = false;
};
