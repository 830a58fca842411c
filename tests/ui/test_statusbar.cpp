/*
 * Tests a status bar widget through its public setters, reading results back from its child labels
 * and progress bar, which are found by object name. Each test slot builds its own StatusBar, so
 * nothing carries over between slots except the application palette, which the colour tests change
 * only inside a UiStateGuard. The checks cover the idle start state, busy sources tied to objects,
 * the account-count text, the recurring-due badge and its palette colours, which message calls end
 * the busy indicator, theme colours, and the font role each label carries.
 */
#include "support/testmain.h"

#include "ui/statusbar.h"
#include "ui/thememanager.h"
#include "uitestsupport.h"

#include <QLabel>
#include <QProgressBar>

#include <memory>

class StatusBarTest : public QObject
{
    Q_OBJECT

private:
    // findChild returns null when no label has that name, so every caller depends on the named
    // label existing.
    static QLabel *label(StatusBar &bar, const char *name)
    {
        return bar.findChild<QLabel *>(QLatin1String(name));
    }

    // The indicator counts as shown only when both the progress label and the single progress bar
    // are unhidden. isHidden is used because the bar is never put on screen, so isVisible would be
    // false for every child.
    static bool busyIndicatorShown(StatusBar &bar)
    {
        return !label(bar, "progressLabel")->isHidden() && !bar.findChild<QProgressBar *>()->isHidden();
    }

private Q_SLOTS:
    // A range of 0 to 0 gives Qt's busy bar, which has no percentage, so its text stays off.
    void startsOfflineWithNothingElseShown()
    {
        StatusBar bar;
        QCOMPARE(label(bar, "syncStatusLabel")->text(), QStringLiteral("Offline"));
        QVERIFY(label(bar, "accountCountLabel")->text().isEmpty());
        QVERIFY(!busyIndicatorShown(bar));
        auto *progress = bar.findChild<QProgressBar *>();
        QCOMPARE(progress->minimum(), 0);
        QCOMPARE(progress->maximum(), 0);
        QVERIFY(!progress->isTextVisible());
    }

    // Work off the window's thread keeps the indicator on until every source
    // is done or gone, whatever the progress text does meanwhile.
    void busySourcesHoldTheIndicator()
    {
        StatusBar bar;
        auto *indicator = bar.findChild<QProgressBar *>();
        QObject reports;
        // The search source is held by a unique_ptr so it can be destroyed partway through;
        // destroying a source has to count as that source ending its busy state.
        auto search = std::make_unique<QObject>();
        bar.setBusy(&reports, true);
        bar.setBusy(search.get(), true);
        QVERIFY(!indicator->isHidden());
        bar.setBusy(&reports, false);
        QVERIFY(!indicator->isHidden());
        // Showing and hiding a progress message must not clear the busy state that the remaining
        // source still holds.
        bar.showProgress(QStringLiteral("Checking for updates"));
        bar.hideProgress();
        QVERIFY(!indicator->isHidden());
        // Destroying the last busy source hides the indicator without any setBusy(false) call.
        search.reset();
        QVERIFY(indicator->isHidden());
        bar.setBusy(&reports, true);
        // Unlike the call in ownMessageEndsTheBusyIndicatorButTheBaseOneDoesNot, a message here
        // leaves a source-held indicator on.
        bar.showMessage(QStringLiteral("Saved"));
        QVERIFY(!indicator->isHidden());
        bar.setBusy(&reports, false);
        QVERIFY(indicator->isHidden());
    }

    void accountCountUsesThePluralForm_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("text");
        // Every row expects the same "(s)" wording, so the count is only prefixed, including for 0
        // and 1.
        QTest::newRow("none") << 0 << "0 account(s)";
        QTest::newRow("one") << 1 << "1 account(s)";
        QTest::newRow("two") << 2 << "2 account(s)";
    }

    void accountCountUsesThePluralForm()
    {
        QFETCH(int, count);
        QFETCH(QString, text);
        StatusBar bar;
        bar.setAccountCount(count);
        QCOMPARE(label(bar, "accountCountLabel")->text(), text);
    }

    void recurringBadgeHidesAtZeroAndTakesTheCurrentPaletteColor()
    {
        // The guard keeps the palette changes in this slot from leaking into later slots.
        UiStateGuard guard;
        QApplication::setPalette(ThemeManager::lightPalette());
        StatusBar bar;
        QLabel *badge = label(bar, "recurringDueLabel");
        QVERIFY(badge->isHidden());

        bar.setRecurringDueCount(3);
        QVERIFY(!badge->isHidden());
        QCOMPARE(badge->text(), QStringLiteral("  \u2022  3 recurring due"));
        QCOMPARE(badge->styleSheet(), QStringLiteral("color: #e65100; font-weight: bold;"));

        bar.setRecurringDueCount(0);
        QVERIFY(badge->isHidden());
        // Hiding at zero leaves the last text in place; only visibility changes.
        QCOMPARE(badge->text(), QStringLiteral("  \u2022  3 recurring due"));

        // The badge colour comes from the palette current at each setRecurringDueCount call, so
        // switching the palette and then setting a count restyles the badge.
        QApplication::setPalette(ThemeManager::darkPalette());
        bar.setRecurringDueCount(1);
        QVERIFY(!badge->isHidden());
        QCOMPARE(badge->text(), QStringLiteral("  \u2022  1 recurring due"));
        QCOMPARE(badge->styleSheet(), QStringLiteral("color: #ffa726; font-weight: bold;"));

        // A negative count hides the badge just as zero does.
        bar.setRecurringDueCount(-2);
        QVERIFY(badge->isHidden());
    }

    void recurringBadgeLeavesTheBusyIndicatorAlone()
    {
        StatusBar bar;
        bar.showProgress(QStringLiteral("Importing…"));
        // A zero count hides only the badge and must leave a running progress message alone.
        bar.setRecurringDueCount(0);
        QVERIFY(busyIndicatorShown(bar));
    }

    void ownMessageEndsTheBusyIndicatorButTheBaseOneDoesNot()
    {
        StatusBar bar;
        bar.showProgress(QStringLiteral("Checking for updates…"));
        QVERIFY(busyIndicatorShown(bar));
        QCOMPARE(label(bar, "progressLabel")->text(), QStringLiteral("Checking for updates…"));

        // QStatusBar::showMessage is not virtual, so the cast calls the base version and skips
        // StatusBar's own; the indicator therefore stays on.
        static_cast<QStatusBar &>(bar).showMessage(QStringLiteral("Saved"), 3000);
        QVERIFY(busyIndicatorShown(bar));

        bar.showMessage(QStringLiteral("Tallyra is up to date"), 5000);
        QVERIFY(!busyIndicatorShown(bar));
        QCOMPARE(bar.currentMessage(), QStringLiteral("Tallyra is up to date"));

        // Once the subclass's message has ended it, a later show and hide pair still leaves the
        // indicator off.
        bar.showProgress(QStringLiteral("Loading"));
        bar.hideProgress();
        QVERIFY(!busyIndicatorShown(bar));
    }

    void syncTextAndThemeColors()
    {
        UiStateGuard guard;
        StatusBar bar;
        bar.setSyncStatus(QStringLiteral("Syncing..."));
        QCOMPARE(label(bar, "syncStatusLabel")->text(), QStringLiteral("Syncing..."));

        QApplication::setPalette(ThemeManager::lightPalette());
        bar.applyTheme();
        QCOMPARE(label(bar, "syncStatusLabel")->styleSheet(), QStringLiteral("color: #2A3D33;"));
        QCOMPARE(label(bar, "accountCountLabel")->styleSheet(), QStringLiteral("color: #2A3D33;"));

        QApplication::setPalette(ThemeManager::darkPalette());
        bar.applyTheme();
        QCOMPARE(label(bar, "syncStatusLabel")->styleSheet(), QStringLiteral("color: #8FAF9F;"));
        // applyTheme leaves the recurring badge unstyled; it only gets a style when a count is
        // set.
        QVERIFY(label(bar, "recurringDueLabel")->styleSheet().isEmpty());
    }

    void labelsFollowTheFontScale()
    {
        StatusBar bar;
        const auto labels = bar.findChildren<QLabel *>();
        // The bar has exactly four labels, and the test expects font role 0 on each one.
        QCOMPARE(labels.size(), 4);
        for (const QLabel *each : labels)
            QCOMPARE(each->property("lumoFontRole").toInt(), 0);
    }
};

TALLYRA_TEST(StatusBarTest)
#include "test_statusbar.moc"
