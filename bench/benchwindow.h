#pragma once

#include "app/appstate.h"
#include "register/registermodel.h"
#include "register/registerscreen.h"
#include "register/registertableview.h"
#include "register/userprompts.h"
#include "screens/filechooser.h"
#include "ui/mainwindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <cstdio>

// The main window driven as a person drives it: clicks on the account list,
// keys typed into the register's new row.
namespace Bench {

// Clicks the account in the main window's account list; false when the
// list does not hold it.
inline bool clickAccount(MainWindow &window, const QString &accountId)
{
    QListWidget *list = window.accountList();
    for (int row = 0; row < list->count(); ++row) {
        QListWidgetItem *item = list->item(row);
        if (item->data(Qt::UserRole).toString() != accountId)
            continue;
        list->scrollToItem(item);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualItemRect(item).center());
        return true;
    }
    std::fprintf(stderr, "account not in the list\n");
    return false;
}

// Where the keys go: an open completion list, else the focus.
inline QWidget *keyTarget()
{
    if (QWidget *popup = QApplication::activePopupWidget())
        return popup;
    return QApplication::focusWidget();
}

inline void pressKey(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    if (QWidget *target = keyTarget())
        QTest::keyClick(target, Qt::Key(key), modifiers);
    QApplication::processEvents();
    QApplication::processEvents();
}

// Types date, payee and payment into the new row, field by field with
// Return, as a person does; saving is left to the caller.
inline void typeNewRow(RegisterScreen *screen, const QString &date, const QString &payee, const QString &payment)
{
    screen->selectNewRow();
    screen->table()->setFocus();
    QApplication::processEvents();
    pressKey(Qt::Key_Return); // opens the date editor
    const QStringList fields = {date, QString(), payee, QString(), QString(), payment};
    for (int column = 0; column < fields.size(); ++column) {
        if (!fields[column].isEmpty()) {
            if (auto *edit = qobject_cast<QLineEdit *>(keyTarget()))
                edit->selectAll();
            for (const QChar c : fields[column]) {
                QTest::keyClicks(keyTarget(), QString(c));
                QApplication::processEvents();
            }
            if (QApplication::activePopupWidget())
                pressKey(Qt::Key_Return);
        }
        if (column + 1 < fields.size())
            pressKey(Qt::Key_Return);
    }
}

// Whether the register lists the saved row with its balance. Dated today,
// it sits at one end of the list whatever the order: the rows near both
// ends are looked at, as a person would.
inline bool showsSavedRow(const RegisterScreen *screen, const QString &payee)
{
    const QAbstractItemModel *model = screen->table()->model();
    const int rows = model->rowCount();
    for (int row = 0; row < rows; ++row) {
        if (row == 6 && rows > 12)
            row = rows - 6;
        if (model->index(row, RegisterModel::PayeeColumn).data().toString() == payee)
            return !model->index(row, RegisterModel::BalanceColumn).data().toString().isEmpty();
    }
    return false;
}

// Answers the backup's save dialog with a file in the benchmark's folder.
class BackupFileChooser : public FileChooser
{
public:
    explicit BackupFileChooser(QString folder)
        : m_folder(std::move(folder))
    {
    }
    QString saveFileName(QWidget *, const QString &, const QString &, const QString &) override
    {
        return QStringLiteral("%1/backup-%2.zip").arg(m_folder).arg(++m_count);
    }
    QString openFileName(QWidget *, const QString &, const QString &) override { return openPath; }

    QString openPath;

private:
    QString m_folder;
    int m_count = 0;
};

// Shows the window's messages as message boxes, counted, and answers each
// through its button as soon as it shows, as a person would.
class AnsweredPrompts : public UserPrompts
{
public:
    AnsweredPrompts()
    {
        QObject::connect(&m_answer, &QTimer::timeout, [] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            // A question is the path's own to answer.
            if (!box || !box->isVisible() || box->button(QMessageBox::Yes))
                return;
            QAbstractButton *button = box->defaultButton() ? box->defaultButton() : box->buttons().value(0);
            if (button)
                QTest::mouseClick(button, Qt::LeftButton);
        });
        m_answer.start(20);
    }
    void information(QWidget *parent, const QString &title, const QString &text) override
    {
        ++messages;
        UserPrompts::information(parent, title, text);
    }
    void warning(QWidget *parent, const QString &title, const QString &text) override
    {
        ++messages;
        std::fprintf(stderr, "warning: %s\n", qPrintable(text));
        UserPrompts::warning(parent, title, text);
    }
    int messages = 0;

private:
    QTimer m_answer;
};

// The program main() started, driven here: its file dialogs and messages
// are answered by this while it lives.
class DrivenProgram
{
public:
    DrivenProgram(const QObject &application, const QString &folder)
        : chooser(folder)
    {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (auto *found = qobject_cast<MainWindow *>(widget))
                window = found;
        }
        state = application.findChild<AppState *>();
        if (!found())
            std::fprintf(stderr, "the program showed no main window\n");
        FileChooser::setCurrent(&chooser);
        UserPrompts::setCurrent(&prompts);
    }
    ~DrivenProgram()
    {
        FileChooser::setCurrent(nullptr);
        UserPrompts::setCurrent(nullptr);
    }
    DrivenProgram(const DrivenProgram &) = delete;
    DrivenProgram &operator=(const DrivenProgram &) = delete;

    bool found() const { return window && state; }

    MainWindow *window = nullptr;
    AppState *state = nullptr;
    BackupFileChooser chooser;
    AnsweredPrompts prompts;
};

} // namespace Bench
