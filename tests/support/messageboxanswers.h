#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QtDebug>

#include <functional>

// Answers each message box as it shows, as a person would, one step per box
// in order: a step names the button to click (its text without the "&").
// A step that `handle` takes (it returns true) leaves the box as it is.
// With no step left, the box's OK button is clicked. A box runs its own
// event loop, so the answers come from a timer.
class MessageBoxAnswers : public QObject
{
public:
    explicit MessageBoxAnswers(QStringList steps = {}, std::function<bool(const QString &step)> handle = {})
        : m_steps(std::move(steps))
        , m_handle(std::move(handle))
    {
        connect(&m_timer, &QTimer::timeout, this, &MessageBoxAnswers::look);
        m_timer.start(10);
    }

    // What each box answered so far showed.
    QStringList texts;

private:
    void look()
    {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || box == m_answered || !box->isVisible())
            return;
        m_answered = box;
        texts << box->text();
        const QString step = m_steps.isEmpty() ? QStringLiteral("OK") : m_steps.takeFirst();
        if (m_handle && m_handle(step))
            return;
        for (QAbstractButton *button : box->buttons()) {
            if (QString(button->text()).remove(u'&') == step) {
                button->click();
                return;
            }
        }
        qWarning() << "no button" << step << "in" << box->text();
    }

    QStringList m_steps;
    std::function<bool(const QString &)> m_handle;
    QPointer<QMessageBox> m_answered;
    QTimer m_timer;
};
