/*
 * Assembles the main window's status bar from labels and a progress bar, all children of the bar.
 * The bar shows whenever progress text is on or any registered source is busy; updateBusyIndicator
 * alone decides this, and every path that changes either condition calls it.
 */
#include "ui/statusbar.h"

#include "ui/palettehelpers.h"

#include <QLabel>
#include <QProgressBar>

StatusBar::StatusBar(QWidget *parent)
    : QStatusBar(parent)
    , m_syncLabel(new QLabel(tr("Offline"), this))
    , m_accountCountLabel(new QLabel(this))
    , m_recurringDueLabel(new QLabel(this))
    , m_progressLabel(new QLabel(this))
    , m_progressBar(new QProgressBar(this))
{
    m_syncLabel->setObjectName(QStringLiteral("syncStatusLabel"));
    m_accountCountLabel->setObjectName(QStringLiteral("accountCountLabel"));
    m_recurringDueLabel->setObjectName(QStringLiteral("recurringDueLabel"));
    m_progressLabel->setObjectName(QStringLiteral("progressLabel"));
    m_progressBar->setObjectName(QStringLiteral("progressBar"));
    for (QLabel *label : {m_syncLabel, m_accountCountLabel, m_recurringDueLabel, m_progressLabel})
        applyFontRole(label, 0);

    // A range of 0 to 0 makes QProgressBar show an indeterminate busy animation instead of a
    // percentage.
    m_progressBar->setRange(0, 0);
    m_progressBar->setMaximumWidth(100);
    m_progressBar->setMaximumHeight(14);
    m_progressBar->setTextVisible(false);

    // Normal widgets sit on the left and are hidden while a temporary message shows; permanent
    // widgets stay on the right.
    addWidget(m_accountCountLabel);
    addWidget(m_recurringDueLabel);
    addPermanentWidget(m_progressLabel);
    addPermanentWidget(m_progressBar);
    addPermanentWidget(m_syncLabel);
    // Adding shows a widget; these wait for their first use.
    m_recurringDueLabel->hide();
    m_progressLabel->hide();
    m_progressBar->hide();

    setStyleSheet(QStringLiteral("QStatusBar {  padding: 2px 4px;}QStatusBar::item { border: none; }"));
}

StatusBar::~StatusBar() = default;

void StatusBar::setAccountCount(int count)
{
    // The %n form lets translations choose the plural for count.
    m_accountCountLabel->setText(tr("%n account(s)", nullptr, count));
}

void StatusBar::setRecurringDueCount(int count)
{
    // Zero or a negative count only hides the label; its old text stays until the next positive
    // count.
    if (count <= 0) {
        m_recurringDueLabel->hide();
        return;
    }
    m_recurringDueLabel->setText(tr("  •  %n recurring due", nullptr, count));
    // The style is built by a function, so warningColor() is read when the helper calls it rather
    // than fixed here.
    setThemedStyleSheet(m_recurringDueLabel, [] {
        return QStringLiteral("color: %1; font-weight: bold;").arg(warningColor().name(QColor::HexRgb));
    });
    m_recurringDueLabel->show();
}

void StatusBar::setSyncStatus(const QString &text)
{
    m_syncLabel->setText(text);
}

void StatusBar::showMessage(const QString &text, int timeoutMs)
{
    // Hiding progress text leaves the busy bar up if any source is still busy.
    hideProgress();
    QStatusBar::showMessage(text, timeoutMs);
}

void StatusBar::showProgress(const QString &text)
{
    m_progressLabel->setText(text);
    m_progressLabel->show();
    m_progressShown = true;
    updateBusyIndicator();
}

void StatusBar::hideProgress()
{
    m_progressLabel->hide();
    m_progressShown = false;
    updateBusyIndicator();
}

void StatusBar::setBusy(const QObject *source, bool busy)
{
    // A source already registered is not added or connected twice.
    if (busy && !m_busySources.contains(source)) {
        m_busySources.insert(source);
        // A source destroyed while busy is no longer busy.
        connect(source, &QObject::destroyed, this, [this, source] { setBusy(source, false); });
    } else if (!busy && m_busySources.remove(source)) {
        // This disconnects every connection from the source's destroyed signal to this bar.
        disconnect(source, &QObject::destroyed, this, nullptr);
    }
    updateBusyIndicator();
}

bool StatusBar::isBusyShown() const
{
    // isHidden reflects the bar's own flag, so the answer holds even while the status bar itself
    // is not visible.
    return !m_progressBar->isHidden();
}

void StatusBar::updateBusyIndicator()
{
    m_progressBar->setVisible(m_progressShown || !m_busySources.isEmpty());
}

void StatusBar::applyTheme()
{
    // Only the sync and account labels take this colour; the recurring badge keeps its own themed
    // style.
    const QString styleSheet =
        QStringLiteral("color: %1;").arg(isDarkPalette() ? QStringLiteral("#8FAF9F") : QStringLiteral("#2A3D33"));
    m_syncLabel->setStyleSheet(styleSheet);
    m_accountCountLabel->setStyleSheet(styleSheet);
}
