/*
 * Small helpers shared by the screens: escaping text from the data for message boxes, formatting
 * dates in the program's language, and building the hidden plain-text line that explains missing
 * data.
 */
#include "screens/screentext.h"

#include "app/application.h"

#include <QDateTime>
#include <QLabel>
#include <QLocale>
#include <QTextDocument>

QString plainTextMessage(const QString &text)
{
    return Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal);
}

QString languageDateText(const QDateTime &moment, const QString &format)
{
    return QLocale(Application::effectiveLanguage(true)).toString(moment, format);
}

QLabel *createErrorLabel(QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QStringLiteral("errorLabel"));
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->hide();
    return label;
}
