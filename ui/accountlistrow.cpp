/*
 * Builds the account panel's pieces: one row widget per account, and the per-currency totals shown
 * in the panel's footer. totalsByCurrency groups balances by currency, in the order each currency
 * is first seen, and formatCurrencyTotals joins those totals into one line. A total that is
 * unknown shows the too-large text. createAccountRowWidget takes one AccountBalance and returns a
 * new parentless widget, which the caller must place. Colours and style sheets are fixed when the
 * row is built, so after a palette or accent change the rows must be built again.
 */
#include "ui/accountlistrow.h"

#include "data/money.h"
#include "register/elidedlabel.h"
#include "ui/palettehelpers.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QTextDocument>
#include <QVBoxLayout>
#include <QWidget>

namespace {

// Returns a style-sheet fragment. QColor::name() gives "#rrggbb", so any alpha in the colour is
// dropped.
QString colorStyle(const QColor &color)
{
    return QStringLiteral("color: %1;").arg(color.name());
}

// Read when called, so a row built after a theme change picks up the new palette. Balances of
// liability accounts that are not shown as negative also use this colour.
QColor nameColor()
{
    return QColor(isDarkPalette() ? "#FFFFFF" : "#12211B");
}

QString secondLineText(const Account &account)
{
    // Uses the institution, or the type's display name when there is no institution. For example,
    // an empty institution, a Savings type and last four "1234" give the Savings display name
    // followed by "  ·  *1234".
    QString text = account.institution.isEmpty() ? accountTypeDisplayName(account.accountType) : account.institution;
    if (!account.accountNumberLast4.isEmpty())
        text += QStringLiteral("  ·  *%1").arg(account.accountNumberLast4);
    return text;
}

} // namespace

// Currencies are found by linear search, so the output keeps first-seen order. Each total starts
// at zero. Once a balance is unknown, or checkedSum yields no value, that currency's total stays
// empty for every later entry. For example, USD 100, then USD unknown, then USD 50 gives an empty
// USD total. A currency whose only balance is unknown still gets an entry.
QList<CurrencyTotal> totalsByCurrency(const QList<AccountBalance> &balances)
{
    QList<CurrencyTotal> totals;
    for (const AccountBalance &entry : balances) {
        auto it = std::find_if(totals.begin(), totals.end(),
            [&entry](const CurrencyTotal &total) { return total.currency == entry.account.currency; });
        if (it == totals.end()) {
            totals.append({entry.account.currency, qint64(0)});
            // Points at the entry just appended. It is taken after the append, because appending
            // may reallocate the list.
            it = totals.end() - 1;
        }
        // An empty total stays empty: nothing is added once the sum is unknown.
        if (!it->total)
            continue;
        it->total = entry.balance ? checkedSum(*it->total, *entry.balance) : std::nullopt;
    }
    return totals;
}

// Writes one part per currency, in list order. An empty list gives an empty string.
QString formatCurrencyTotals(const QList<CurrencyTotal> &totals)
{
    QStringList parts;
    for (const CurrencyTotal &total : totals)
        parts.append(total.total ? formatMoney(*total.total, total.currency) : sumTooLargeText());
    return parts.join(QStringLiteral("  ·  "));
}

// Maps each type to a glyph of the icon font that the row's icon label uses. Other falls through
// to the glyph after the switch, the same one the main window's empty-state page shows.
QChar accountTypeGlyph(AccountType type)
{
    switch (type) {
    case AccountType::Checking:
        return QChar(0xE84F);
    case AccountType::Savings:
        return QChar(0xE2EB);
    case AccountType::CreditCard:
        return QChar(0xE870);
    case AccountType::Cash:
        return QChar(0xE57D);
    case AccountType::Investment:
        return QChar(0xE8E5);
    case AccountType::Loan:
        return QChar(0xF1B6);
    case AccountType::Other:
        break;
    }
    return QChar(0xE850);
}

// The row is laid out as the icon, then a column. The column's first line holds the elided name
// and the balance; its second line holds the elided detail.
QWidget *createAccountRowWidget(const AccountBalance &entry)
{
    const Account &account = entry.account;
    const bool liability = isLiabilityType(account.accountType);

    auto *row = new QWidget;
    auto *rowLayout = new QHBoxLayout(row);
    rowLayout->setContentsMargins(6, 8, 8, 8);
    rowLayout->setSpacing(8);

    auto *icon = new QLabel(QString(accountTypeGlyph(account.accountType)), row);
    icon->setObjectName(QStringLiteral("accountIcon"));
    icon->setFixedSize(24, 24);
    icon->setAlignment(Qt::AlignCenter);
    QFont iconFont(QStringLiteral("Material Icons"));
    iconFont.setPixelSize(22);
    icon->setFont(iconFont);
    icon->setStyleSheet(colorStyle(accentColorForPalette()));
    rowLayout->addWidget(icon, 0, Qt::AlignVCenter);

    auto *textColumn = new QVBoxLayout;
    textColumn->setSpacing(3);

    auto *firstLine = new QHBoxLayout;
    firstLine->setSpacing(8);
    auto *name = new ElidedLabel(row);
    name->setObjectName(QStringLiteral("accountName"));
    name->setTextFormat(Qt::PlainText);
    applyFontRole(name, 1);
    name->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    name->setStyleSheet(colorStyle(nameColor()));
    name->setFullText(account.name);
    // Tool tips guess the format: a name that looks like markup must not be read as such.
    name->setToolTip(Qt::convertFromPlainText(account.name, Qt::WhiteSpaceNoWrap));
    firstLine->addWidget(name, 1, Qt::AlignVCenter);

    auto *balance = new QLabel(row);
    balance->setObjectName(QStringLiteral("accountBalance"));
    balance->setTextFormat(Qt::PlainText);
    applyFontRole(balance, 7);
    balance->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    if (entry.balance) {
        const qint64 stored = *entry.balance;
        // Liability balances are shown with their sign inverted. A liability stored as 5000 is
        // shown negative and gets the negative colour; stored as -5000, it gets the name colour.
        // An asset stored as -200 gets the negative colour, and one stored as 200 gets the
        // positive colour.
        const bool shownNegative = liability ? stored > 0 : stored < 0;
        balance->setText(formatMoneySigned(stored, liability, account.currency));
        const QColor color = shownNegative ? negativeAmountColor() : (liability ? nameColor() : positiveAmountColor());
        balance->setStyleSheet(colorStyle(color));
    } else {
        // An unknown balance, for example a sum too large to hold, shows the too-large text in the
        // warning colour.
        balance->setText(sumTooLargeText());
        balance->setStyleSheet(colorStyle(warningColor()));
    }
    balance->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    // A fixed width of the text's advance plus 4 pixels keeps the amount from being cut. The main
    // window reads each row's minimum size hint, which includes this width, to set the panel's
    // minimum width.
    balance->setMinimumWidth(QFontMetrics(balance->font()).horizontalAdvance(balance->text()) + 4);
    firstLine->addWidget(balance, 0, Qt::AlignVCenter);
    textColumn->addLayout(firstLine);

    // Elided like the name: only the balance sets how narrow a row can be.
    auto *secondLine = new ElidedLabel(row);
    secondLine->setObjectName(QStringLiteral("accountDetail"));
    secondLine->setTextFormat(Qt::PlainText);
    secondLine->setFullText(secondLineText(account));
    applyFontRole(secondLine, 2);
    // Same two colours as the list items' text colour in the main window's account list style
    // sheet.
    secondLine->setStyleSheet(colorStyle(QColor(isDarkPalette() ? "#8FAF9F" : "#4A6358")));
    textColumn->addWidget(secondLine);

    rowLayout->addLayout(textColumn, 1);
    return row;
}
