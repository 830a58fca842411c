/*
 * Tests the theme manager and the palette, font and style-sheet helpers around it. A temporary
 * database and preferences repository last for the whole case. Before each slot, init creates a
 * UiStateGuard, clears the theme, fontScale and accentColor preferences, builds a new ThemeManager
 * wired to a FakeColorScheme, and resets the UiPrefs accent to teal and the font scale to 100.
 * Tests then drive the manager, or set the application palette directly, and check palette
 * colours, stored preferences, emitted signals, widget fonts, style sheets and pixels of rendered
 * widgets. cleanup destroys the manager before the guard.
 */
#include "../register/registerfixture.h"
#include "support/testmain.h"

#include "data/database.h"
#include "data/preferencesrepository.h"
#include "ui/appstyle.h"
#include "ui/mainwindow.h"
#include "ui/palettehelpers.h"
#include "ui/systemcolorscheme.h"
#include "ui/thememanager.h"
#include "uitestsupport.h"

#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <optional>

namespace {

// The desktop's light/dark choice, switched by the test.
class FakeColorScheme : public SystemColorScheme
{
public:
    // Public so that a test can preset the desktop's darkness without emitting changed, as
    // themeNames does.
    bool dark = false;
    bool isDark() const override { return dark; }
    // Sets the flag and then emits changed, so a manager listening to this scheme reacts as it
    // would to the desktop switching.
    void switchTo(bool toDark)
    {
        dark = toDark;
        Q_EMIT changed();
    }
};

// The Window colour of the application palette serves as the mark of which palette is applied:
// #FAFBFA for light and #0F1E19 for dark in these tests.
QColor windowColor()
{
    return QApplication::palette().color(QPalette::Window);
}

} // namespace

class ThemeManagerTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<Database> m_database;
    std::unique_ptr<PreferencesRepository> m_preferences;
    std::unique_ptr<UiStateGuard> m_guard;
    std::unique_ptr<ThemeManager> m_manager;
    // Kept only to call switchTo and set dark on the scheme handed to the manager in init; this
    // class never deletes it.
    FakeColorScheme *m_scheme = nullptr;

    // Returns the stored string for the key, so tests can check what the manager saved.
    QString preference(const char *key) const { return m_preferences->value(QLatin1String(key)); }

private Q_SLOTS:
    void initTestCase()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        m_database = std::make_unique<Database>();
        // The database has to open and migrate before the repository is built on it.
        QVERIFY(m_database->open(m_dir->filePath(QStringLiteral("tallyra.db"))));
        QVERIFY(m_database->migrate());
        m_preferences = std::make_unique<PreferencesRepository>(m_database.get());
    }

    void cleanupTestCase()
    {
        // Torn down in reverse order, because the repository was given the database's raw pointer
        // and the database file lives in the temporary directory.
        m_preferences.reset();
        m_database.reset();
        m_dir.reset();
    }

    void init()
    {
        m_guard = std::make_unique<UiStateGuard>();
        // The database is shared by every slot, so these keys are removed to start each test from
        // unset preferences.
        for (const char *key : {"theme", "fontScale", "accentColor"})
            m_preferences->remove(QLatin1String(key));
        m_manager = std::make_unique<ThemeManager>(m_preferences.get());
        m_scheme = new FakeColorScheme;
        m_manager->setSystemColorScheme(m_scheme);
        // accentColor() returns a reference, so assigning to it sets the accent directly without
        // going through the manager.
        UiPrefs::accentColor() = QColor(QStringLiteral("#00897B"));
        UiPrefs::setFontScalePercent(100);
    }

    void cleanup()
    {
        m_manager.reset();
        m_guard.reset();
    }

    void fontRoleSizes_data()
    {
        QTest::addColumn<int>("basePoints"); // -1: the base font is sized in pixels
        QTest::addColumn<int>("scale");
        QTest::addColumn<int>("role");
        QTest::addColumn<int>("points");
        QTest::addColumn<int>("weight");

        const int normal = QFont::Normal;
        // The rows imply this rule: the body size is the base size times the scale over 100,
        // rounded down. For example, 9 at 70 gives 6.3, so 6. Roles 1 to 6 add 0, -2, +1, +4, +8
        // and +14 points, and role 2 has a floor of 7. So 6 - 2 = 4 becomes 7, and 6 + 14 = 20.
        QTest::newRow("9pt at 70: body") << 9 << 70 << 0 << 6 << normal;
        QTest::newRow("9pt at 70: small has a 7pt floor") << 9 << 70 << 2 << 7 << normal;
        QTest::newRow("9pt at 70: largest title") << 9 << 70 << 6 << 20 << 700;
        QTest::newRow("9pt at 70: monospace") << 9 << 70 << 7 << 6 << normal;
        // A base font sized in pixels counts as 10pt, so at 100 the roles read 10, 10, 8, 11, 14,
        // 18 and 24, with their weights.
        QTest::newRow("pixels count as 10pt: role 0") << -1 << 100 << 0 << 10 << normal;
        QTest::newRow("pixels count as 10pt: role 1") << -1 << 100 << 1 << 10 << 500;
        QTest::newRow("pixels count as 10pt: role 2") << -1 << 100 << 2 << 8 << normal;
        QTest::newRow("pixels count as 10pt: role 3") << -1 << 100 << 3 << 11 << 500;
        QTest::newRow("pixels count as 10pt: role 4") << -1 << 100 << 4 << 14 << 600;
        QTest::newRow("pixels count as 10pt: role 5") << -1 << 100 << 5 << 18 << 600;
        QTest::newRow("pixels count as 10pt: role 6") << -1 << 100 << 6 << 24 << 700;
        // Role 42 is unknown and falls back to body size: 12 times 150 over 100 gives 18.
        QTest::newRow("unknown role reads as body") << 12 << 150 << 42 << 18 << normal;
        // 11 times 133 over 100 is 14.63, and the fraction is dropped to give 14.
        QTest::newRow("fraction is dropped") << 11 << 133 << 0 << 14 << normal;
    }

    void fontRoleSizes()
    {
        QFETCH(int, basePoints);
        QFETCH(int, scale);
        QFETCH(int, role);
        QFETCH(int, points);
        QFETCH(int, weight);
        QFont base(QStringLiteral("DejaVu Sans"));
        // A pixel size is set in the else branch so that pointSize on the base returns -1, which
        // exercises the 10pt fallback.
        if (basePoints > 0)
            base.setPointSize(basePoints);
        else
            base.setPixelSize(13);
        UiPrefs::baseFont() = base;
        UiPrefs::setFontScalePercent(scale);

        const QFont font = ThemeManager::fontForRole(role);
        QCOMPARE(font.pointSize(), points);
        QCOMPARE(int(font.weight()), weight);
        // Role 7 swaps the family for a generic monospace with a Monospace style hint; every other
        // role keeps the base family.
        if (role == 7) {
            QCOMPARE(font.family(), QStringLiteral("monospace"));
            QCOMPARE(font.styleHint(), QFont::Monospace);
        } else {
            QCOMPARE(font.family(), base.family());
        }
    }

    void fontScaleIsClampedStoredAndReappliedToRoleWidgets_data()
    {
        QTest::addColumn<int>("requested");
        QTest::addColumn<int>("applied");
        // The rows show the scale being clamped to the range 70 to 160.
        QTest::newRow("too large") << 200 << 160;
        QTest::newRow("too small") << 10 << 70;
        QTest::newRow("in range") << 120 << 120;
    }

    void fontScaleIsClampedStoredAndReappliedToRoleWidgets()
    {
        QFETCH(int, requested);
        QFETCH(int, applied);
        QFont base = QApplication::font();
        base.setPointSize(10);
        UiPrefs::baseFont() = base;

        QWidget window;
        // The title gets role 4 and the hint gets role 2 with bold weight and the italic property.
        // The plain label has no role and a distinctive size of 31, so the test can see that it is
        // left alone.
        auto *title = new QLabel(&window);
        applyFontRole(title, 4);
        auto *italicHint = new QLabel(&window);
        italicHint->setProperty("lumoFontItalic", true);
        applyFontRoleWithWeight(italicHint, 2, QFont::Bold);
        auto *plain = new QLabel(&window);
        QFont plainFont = plain->font();
        plainFont.setPointSize(31);
        plain->setFont(plainFont);

        QSignalSpy scaleSpy(m_manager.get(), &ThemeManager::fontScaleChanged);
        QSignalSpy themeSpy(m_manager.get(), &ThemeManager::themeChanged);
        m_manager->setFontScale(requested);

        QCOMPARE(UiPrefs::fontScalePercent(), applied);
        // A scale change emits exactly one fontScaleChanged, carrying the clamped value, and also
        // one themeChanged.
        QCOMPARE(scaleSpy.count(), 1);
        QCOMPARE(scaleSpy.at(0).at(0).toInt(), applied);
        QCOMPARE(themeSpy.count(), 1);
        QCOMPARE(preference("fontScale"), QString::number(applied));

        // The expected size follows the same rule as fontRoleSizes, with a floor of 1. For
        // example, 200 is clamped to 160, which gives 16, so the title is 20 and the hint is
        // max(14, 7) = 14. At 70 the hint is max(5, 7) = 7.
        const int scaled = std::max(10 * applied / 100, 1);
        QCOMPARE(QApplication::font().pointSize(), scaled);
        QCOMPARE(title->font().pointSize(), scaled + 4);
        QCOMPARE(italicHint->font().pointSize(), std::max(scaled - 2, 7));
        QVERIFY(italicHint->font().italic());
        QCOMPARE(italicHint->font().weight(), QFont::Bold);
        // A widget with no font role keeps its own font after a rescale.
        QCOMPARE(plain->font().pointSize(), 31);
    }

    void accentButtonStyleSheetPicksReadableText_data()
    {
        QTest::addColumn<QString>("accent");
        QTest::addColumn<QString>("textColor");
        QTest::newRow("default teal") << "#00897B" << "#FFFFFF";
        QTest::newRow("light yellow") << "#FFEB3B" << "#12211B";
        // The rows sit on either side of the switch from white to dark text; #969696 still gets
        // white.
        QTest::newRow("just below the threshold") << "#969696" << "#FFFFFF";
        QTest::newRow("white") << "#FFFFFF" << "#12211B";
    }

    void accentButtonStyleSheetPicksReadableText()
    {
        QFETCH(QString, accent);
        QFETCH(QString, textColor);
        UiPrefs::accentColor() = QColor(accent);
        const QColor color(accent);
        // The placeholders are filled in number order: %1 is the accent in lower case, which
        // matches QColor::name, %2 is the hover shade darkened to 115%, %3 is the pressed shade at
        // 140%, and %4 is the text colour. The disabled state uses fixed translucent greys instead
        // of the accent.
        const QString expected =
            QStringLiteral("QPushButton {  background-color: %1;  color: %4;  border: none;  border-radius: 4px;  "
                           "padding: 6px 16px;  font-weight: 600;  min-width: 80px;}QPushButton:hover {  "
                           "background-color: %2;}QPushButton:pressed {  background-color: %3;}"
                           "QPushButton:disabled {  background-color: rgba(128, 128, 128, 60);  "
                           "color: rgba(128, 128, 128, 210);}")
                .arg(accent.toLower(), color.darker(115).name(), color.darker(140).name(), textColor);
        QCOMPARE(ThemeManager::accentButtonStyleSheet(), expected);
    }

    void aDisabledAccentButtonLooksDisabled_data()
    {
        QTest::addColumn<int>("theme");
        QTest::newRow("light") << int(ThemeManager::Light);
        QTest::newRow("dark") << int(ThemeManager::Dark);
    }

    void aDisabledAccentButtonLooksDisabled()
    {
        QFETCH(int, theme);
        m_manager->setTheme(ThemeManager::Theme(theme));
        QWidget window;
        auto *button = new QPushButton(QStringLiteral("Restore Selected"), &window);
        markAccentButton(button);
        // grab renders the button without showing it; the fixed size keeps the sample point at the
        // same place in both renderings.
        button->setFixedSize(200, 36);
        const QImage enabled = button->grab().toImage();
        button->setEnabled(false);
        const QImage disabled = button->grab().toImage();

        // Inside the padding, left of the text: the button's own background.
        const QPoint inside(6, 18);
        const QColor accent = UiPrefs::accentColor();
        // An enabled accent button paints the exact accent colour in its padding.
        QCOMPARE(enabled.pixelColor(inside), accent);
        const QColor off = disabled.pixelColor(inside);
        // The disabled fill must move clearly away from the accent: the differences in HSL
        // lightness and saturation together have to exceed 60.
        QVERIFY2(std::abs(off.lightness() - accent.lightness()) + std::abs(off.hslSaturation() - accent.hslSaturation())
                     > 60,
                 qPrintable(off.name()));

        // The white text of the enabled button is gone from the disabled one.
        const auto whitePixels = [](const QImage &image) {
            int count = 0;
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x)
                    count += image.pixelColor(x, y) == QColor(Qt::white) ? 1 : 0;
            }
            return count;
        };
        // The enabled button has white text on the default teal accent, so some exactly white
        // pixels exist; the disabled button must have none.
        QVERIFY(whitePixels(enabled) > 0);
        QCOMPARE(whitePixels(disabled), 0);
    }

    void systemThemeFollowsTheDesktop()
    {
        QSignalSpy themeSpy(m_manager.get(), &ThemeManager::themeChanged);
        m_manager->setThemeByName(QStringLiteral("system"));
        QCOMPARE(windowColor(), QColor(QStringLiteral("#FAFBFA")));
        QVERIFY(!isDarkPalette());

        m_scheme->switchTo(true);
        QCOMPARE(windowColor(), QColor(QStringLiteral("#0F1E19")));
        QVERIFY(isDarkPalette());
        // Two signals are expected, one from setThemeByName and one from the desktop switch. The
        // last still reports System, because the choice stays "follow the desktop" and only the
        // resolved palette changes.
        QCOMPARE(themeSpy.count(), 2);
        QCOMPARE(themeSpy.last().at(0).value<ThemeManager::Theme>(), ThemeManager::System);
        QCOMPARE(preference("theme"), QStringLiteral("system"));
    }

    void platformProbeLeavesTheAppliedPaletteAlone()
    {
        // The offscreen platform offers a light palette.
        SystemColorScheme platform;
        m_manager->setTheme(ThemeManager::Dark);
        QVERIFY(!platform.isDark());
        QCOMPARE(windowColor(), QColor(QStringLiteral("#0F1E19")));
        // Comparing a disabled role as well shows that the whole dark palette, not only its Window
        // colour, is in place.
        QCOMPARE(QApplication::palette().color(QPalette::Disabled, QPalette::Text),
                 ThemeManager::darkPalette().color(QPalette::Disabled, QPalette::Text));
    }

    void chosenThemeIgnoresTheDesktop()
    {
        m_manager->setTheme(ThemeManager::Light);
        QSignalSpy themeSpy(m_manager.get(), &ThemeManager::themeChanged);
        m_scheme->switchTo(true);
        // With an explicit theme chosen, a desktop switch emits nothing and changes neither the
        // palette nor the stored name.
        QCOMPARE(themeSpy.count(), 0);
        QCOMPARE(windowColor(), QColor(QStringLiteral("#FAFBFA")));
        QCOMPARE(preference("theme"), QStringLiteral("light"));
    }

    void themeNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("theme");
        QTest::addColumn<QString>("stored");
        QTest::newRow("light") << "light" << int(ThemeManager::Light) << "light";
        QTest::newRow("dark") << "dark" << int(ThemeManager::Dark) << "dark";
        // Names are case-sensitive: "Dark", an empty name and unknown names all fall back to
        // System and are stored as "system".
        QTest::newRow("capital letter") << "Dark" << int(ThemeManager::System) << "system";
        QTest::newRow("empty") << "" << int(ThemeManager::System) << "system";
        QTest::newRow("unknown") << "solarized" << int(ThemeManager::System) << "system";
    }

    void themeNames()
    {
        QFETCH(QString, name);
        QFETCH(int, theme);
        QFETCH(QString, stored);
        // Set directly, without a signal, so that a System result resolves to the dark palette.
        m_scheme->dark = true;
        m_manager->setThemeByName(name);
        QCOMPARE(int(m_manager->theme()), theme);
        QCOMPARE(preference("theme"), stored);
        // The fake desktop is dark, so only Light gives the light palette.
        QCOMPARE(isDarkPalette(), theme != ThemeManager::Light);
    }

    void darkAccentTextIsLightenedButAccentButtonsAreNot()
    {
        const QColor accent(QStringLiteral("#3949AB"));
        m_manager->setTheme(ThemeManager::Dark);
        QWidget window;
        auto *marked = new QPushButton(&window);
        markAccentButton(marked);
        auto *unmarked = new QPushButton(&window);
        unmarked->setStyleSheet(QStringLiteral("color: red;"));

        QSignalSpy accentSpy(m_manager.get(), &ThemeManager::accentChanged);
        m_manager->setAccentColor(accent);
        QCOMPARE(accentSpy.count(), 1);
        // The stored accent is the lower-case name of the colour.
        QCOMPARE(preference("accentColor"), QStringLiteral("#3949ab"));
        // In the dark theme, accent-coloured text is lightened to 135%, while the marked button's
        // sheet keeps the unlightened accent.
        QCOMPARE(accentColorForPalette(), accent.lighter(135));
        QVERIFY(marked->styleSheet().startsWith(QStringLiteral("QPushButton {  background-color: #3949ab;")));
        // A button that was never marked keeps its own sheet through an accent change.
        QCOMPARE(unmarked->styleSheet(), QStringLiteral("color: red;"));

        m_manager->setTheme(ThemeManager::Light);
        // In the light theme, the selection Highlight is the accent itself, and accent text is not
        // lightened.
        QCOMPARE(QApplication::palette().color(QPalette::Highlight), accent);
        QCOMPARE(accentColorForPalette(), accent);
    }

    void selectedTextReadsOnTheSelection_data()
    {
        QTest::addColumn<QString>("accent");
        QTest::addColumn<bool>("dark");
        // Six accents, each in both themes, make twelve rows.
        for (const char *accent : {"#00897B", "#1E88E5", "#F9A825", "#FFEB3B", "#546E7A", "#D81B60"}) {
            QTest::addRow("%s light", accent) << QString::fromLatin1(accent) << false;
            QTest::addRow("%s dark", accent) << QString::fromLatin1(accent) << true;
        }
    }

    // The selection bar stands out from the window, and its text reads on it:
    // no dark text on a bright bar in the dark theme.
    void selectedTextReadsOnTheSelection()
    {
        QFETCH(QString, accent);
        QFETCH(bool, dark);
        UiPrefs::accentColor() = QColor(accent);
        const QPalette palette = dark ? ThemeManager::darkPalette() : ThemeManager::lightPalette();
        const QColor highlight = palette.color(QPalette::Highlight);
        const QColor text = palette.color(QPalette::HighlightedText);
        // Selected text needs a contrast of at least 4.5 on the dark theme's selection bar and 3.0
        // on the light one's.
        QVERIFY2(contrastRatio(highlight, text) >= (dark ? 4.5 : 3.0),
                 qPrintable(text.name() + QLatin1String(" on ") + highlight.name()));
        if (dark) {
            QVERIFY2(text.lightness() > highlight.lightness(), qPrintable(text.name()));
            // In the dark theme, the bar is lighter than the field Base and stands out from it by
            // a contrast ratio of at least 1.4.
            QVERIFY(highlight.lightness() > palette.color(QPalette::Base).lightness());
            QVERIFY(contrastRatio(highlight, palette.color(QPalette::Base)) >= 1.4);
        }
    }

    void defaultSelectionStaysTheAccentWithWhiteTextInTheLightTheme()
    {
        m_manager->setTheme(ThemeManager::Light);
        QCOMPARE(QApplication::palette().color(QPalette::Highlight), QColor(QStringLiteral("#00897B")));
        QCOMPARE(QApplication::palette().color(QPalette::HighlightedText), QColor(QStringLiteral("#FFFFFF")));
    }

    // Reuses the same twelve accent and theme rows.
    void linksReadOnWindowsAndFields_data() { selectedTextReadsOnTheSelection_data(); }

    // Links in rich text (the About box, the preferences' links) take the
    // palette's link colours; Qt's own dark blue vanishes on the dark window.
    void linksReadOnWindowsAndFields()
    {
        QFETCH(QString, accent);
        QFETCH(bool, dark);
        UiPrefs::accentColor() = QColor(accent);
        const QPalette palette = dark ? ThemeManager::darkPalette() : ThemeManager::lightPalette();
        // Both link roles must reach a contrast of 4.5 on both the window and field backgrounds.
        for (const QPalette::ColorRole role : {QPalette::Link, QPalette::LinkVisited}) {
            const QColor link = palette.color(role);
            for (const QPalette::ColorRole ground : {QPalette::Window, QPalette::Base}) {
                const QColor background = palette.color(ground);
                QVERIFY2(contrastRatio(link, background) >= 4.5,
                         qPrintable(link.name() + QLatin1String(" on ") + background.name()));
            }
        }
    }

    void disabledTextIsDimmedButReadable_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }

    // A disabled button or field ("Finish Reconciliation" before the
    // difference is zero) still says what it is, and looks off beside text.
    void disabledTextIsDimmedButReadable()
    {
        QFETCH(bool, dark);
        const QPalette palette = dark ? ThemeManager::darkPalette() : ThemeManager::lightPalette();
        const QList<QPair<QPalette::ColorRole, QPalette::ColorRole>> pairs = {
            {QPalette::WindowText, QPalette::Window},
            {QPalette::Text, QPalette::Base},
            {QPalette::ButtonText, QPalette::Button},
        };
        for (const auto &[text, ground] : pairs) {
            const QColor background = palette.color(QPalette::Disabled, ground);
            const QColor disabled = palette.color(QPalette::Disabled, text);
            const double shown = contrastRatio(disabled, background);
            QVERIFY2(shown >= 3.0, qPrintable(disabled.name() + QLatin1String(" on ") + background.name()));
            // Disabled text must keep a contrast of at least 3.0 yet stay under 60% of the active
            // text's contrast. For example, if active text reads at 15:1, disabled text must fall
            // between 3 and 9.
            QVERIFY2(shown < 0.6 * contrastRatio(palette.color(QPalette::Active, text), background),
                     qPrintable(disabled.name() + QLatin1String(" looks enabled")));
        }
    }

    void uncheckedBoxesStandOutFromTheWindow_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<bool>("radio");
        QTest::newRow("light check box") << false << false;
        QTest::newRow("light radio button") << false << true;
        QTest::newRow("dark check box") << true << false;
        QTest::newRow("dark radio button") << true << true;
    }

    // The drawn indicator holds a pixel that differs clearly from the window.
    void uncheckedBoxesStandOutFromTheWindow()
    {
        QFETCH(bool, dark);
        QFETCH(bool, radio);
        // The indicator is drawn through AppStyle wrapping Fusion, with the theme palette passed
        // in the option rather than taken from the application.
        AppStyle style(QStyleFactory::create(QStringLiteral("Fusion")));
        QPalette palette = dark ? ThemeManager::darkPalette() : ThemeManager::lightPalette();
        QStyleOptionButton option;
        option.palette = palette;
        option.state = QStyle::State_Enabled | QStyle::State_Off;
        option.rect = QRect(0, 0, 16, 16);
        QImage image(16, 16, QImage::Format_ARGB32);
        const QColor window = palette.color(QPalette::Window);
        // The image starts as solid window colour, so any pixel the indicator leaves untouched
        // scores a ratio of 1.
        image.fill(window);
        QPainter painter(&image);
        style.drawPrimitive(radio ? QStyle::PE_IndicatorRadioButton : QStyle::PE_IndicatorCheckBox, &option,
                            &painter);
        painter.end();
        // A colour against itself has a contrast of 1.0, which is the lowest possible start; the
        // indicator needs at least one pixel reaching 3.0.
        double best = 1.0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                best = std::max(best, contrastRatio(image.pixelColor(x, y), window));
        }
        QVERIFY2(best >= 3.0, qPrintable(QString::number(best)));
    }

    // A font size chosen while the program runs reaches the main window as
    // a start with it shows it: the accent style sheet kept the New
    // Transaction button's text at the size it was polished with.
    void aFontScaleSetWhileRunningReachesTheWindowAsAStartShowsIt()
    {
        // Clears the stored main-window group so that both windows start from the same saved
        // settings.
        QSettings(QStringLiteral("Lumora"), QStringLiteral("Tallyra")).remove(QStringLiteral("mainwindow"));
        AppFixture fixture;
        fixture.addAccount(QStringLiteral("Checking"));
        ThemeManager *theme = fixture.app()->themeManager();
        // The running window is built at 100, then rescaled to 160 while it is shown. The fresh
        // window is built already at 160, so it shows the result a start would give.
        theme->setFontScale(100);
        MainWindow running(fixture.app());
        running.show();
        QVERIFY(QTest::qWaitForWindowExposed(&running));
        // settleEvents lets pending events, such as the polish and font changes after a rescale,
        // run before fonts are read.
        settleEvents();
        theme->setFontScale(160);
        settleEvents();
        MainWindow fresh(fixture.app());
        fresh.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fresh));
        settleEvents();

        for (const char *name : {"newTransactionButton", "filterButton", "reconcileButton"}) {
            const auto *shown = running.findChild<QPushButton *>(QLatin1String(name));
            const auto *started = fresh.findChild<QPushButton *>(QLatin1String(name));
            QVERIFY2(shown && started, name);
            // The button's point size must match the manager's scaled application font, and its
            // pixel size, weight and size hint must match the freshly built window's.
            QCOMPARE(shown->font().pointSize(), ThemeManager::scaledFont().pointSize());
            QCOMPARE(shown->font().pointSize(), started->font().pointSize());
            QCOMPARE(QFontInfo(shown->font()).pixelSize(), QFontInfo(started->font()).pixelSize());
            QCOMPARE(shown->font().weight(), started->font().weight());
            QCOMPARE(shown->sizeHint(), started->sizeHint());
        }
        // Every other widget the two windows name alike carries the same font.
        QStringList differing;
        int compared = 0;
        const QList<QWidget *> startedWidgets = fresh.findChildren<QWidget *>();
        for (const QWidget *started : startedWidgets) {
            // Skips unnamed widgets and Qt's internal qt_ children, which have no stable
            // counterpart to compare.
            if (started->objectName().isEmpty() || started->objectName().startsWith(QLatin1String("qt_")))
                continue;
            const QList<QWidget *> namesakes = running.findChildren<QWidget *>(started->objectName());
            // Only a name that appears once in the running window gives an unambiguous pair.
            if (namesakes.size() != 1)
                continue;
            ++compared;
            if (QFontInfo(namesakes.first()->font()).pixelSize() != QFontInfo(started->font()).pixelSize()
                || namesakes.first()->font().weight() != started->font().weight())
                differing.append(started->objectName());
        }
        QCOMPARE(differing, QStringList());
        // Requiring at least ten compared pairs keeps the loop from passing with nothing checked.
        QVERIFY(compared >= 10);
        // Puts the scale back to 100 for the slots that follow.
        theme->setFontScale(100);
    }

    // Qt keeps a widget with a style sheet, and everything inside it, on the
    // palette it was polished with; a switch must still reach their text.
    void styledWidgetsAndTheirChildrenFollowASwitch()
    {
        m_manager->setTheme(ThemeManager::Light);
        QWidget window;
        auto *frame = new QWidget(&window);
        frame->setObjectName(QStringLiteral("frame"));
        // The frame's sheet uses an ID selector, so it styles only the frame; the label inside it
        // has no sheet of its own.
        frame->setStyleSheet(QStringLiteral("#frame { border: 1px solid gray; }"));
        auto *inside = new QLabel(QStringLiteral("inside"), frame);
        auto *padded = new QLabel(QStringLiteral("padded"), &window);
        padded->setStyleSheet(QStringLiteral("padding: 2px;"));
        auto *themed = new QLabel(QStringLiteral("themed"), &window);
        // The colour pair is given dark first, then light, matching the check at the end of the
        // loop.
        setThemedTextColor(themed, QColor(QStringLiteral("#8FAF9F")), QColor(QStringLiteral("#4A6358")));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        // Switching Dark, Light and then Dark again checks both directions and a repeat.
        for (ThemeManager::Theme theme : {ThemeManager::Dark, ThemeManager::Light, ThemeManager::Dark}) {
            m_manager->setTheme(theme);
            const QColor text = QApplication::palette().color(QPalette::WindowText);
            QCOMPARE(shownTextColor(inside), text);
            QCOMPARE(shownTextColor(padded), text);
            QCOMPARE(shownTextColor(themed), QColor(isDarkPalette() ? "#8FAF9F" : "#4A6358"));
        }
        // Reaching the children through a switch must not rewrite the frame's own sheet.
        QCOMPARE(frame->styleSheet(), QStringLiteral("#frame { border: 1px solid gray; }"));
    }

    // A later themed style replaces the earlier one, also after a switch.
    void laterThemedStyleReplacesTheEarlierOne()
    {
        m_manager->setTheme(ThemeManager::Light);
        QLabel label;
        setAccentTextColor(&label);
        setThemedStyleSheet(&label, [] { return QStringLiteral("font-weight: bold;"); });
        m_manager->setTheme(ThemeManager::Dark);
        // After the switch, only the later sheet remains; the accent text colour set first does
        // not come back.
        QCOMPARE(label.styleSheet(), QStringLiteral("font-weight: bold;"));
    }

    void invalidAccentIsIgnored()
    {
        // A valid accent is set first so that there is a known value to keep.
        m_manager->setAccentColor(QColor(QStringLiteral("#112233")));
        QSignalSpy accentSpy(m_manager.get(), &ThemeManager::accentChanged);
        QSignalSpy themeSpy(m_manager.get(), &ThemeManager::themeChanged);
        // An invalid QColor is ignored: no signals fire, and neither UiPrefs nor the stored
        // preference changes.
        m_manager->setAccentColor(QColor());
        QCOMPARE(accentSpy.count(), 0);
        QCOMPARE(themeSpy.count(), 0);
        QCOMPARE(UiPrefs::accentColor(), QColor(QStringLiteral("#112233")));
        QCOMPARE(preference("accentColor"), QStringLiteral("#112233"));
    }

    void semanticColorsFollowThePalette_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QString>("negative");
        QTest::addColumn<QString>("positive");
        QTest::addColumn<QString>("warning");
        QTest::newRow("dark") << true << "#FF8A80" << "#66BB6A" << "#FFA726";
        QTest::newRow("light") << false << "#C62828" << "#2E7D32" << "#E65100";
    }

    void semanticColorsFollowThePalette()
    {
        QFETCH(bool, dark);
        QFETCH(QString, negative);
        QFETCH(QString, positive);
        QFETCH(QString, warning);
        // The negative, positive and warning colours are read from whichever theme is applied.
        m_manager->setTheme(dark ? ThemeManager::Dark : ThemeManager::Light);
        QCOMPARE(negativeAmountColor(), QColor(negative));
        QCOMPARE(positiveAmountColor(), QColor(positive));
        QCOMPARE(warningColor(), QColor(warning));
    }

    void darknessThresholdIsLightness128()
    {
        // Lightness 128 counts as light and 127 as dark, so the boundary sits at 128.
        QApplication::setPalette(paletteWithWindow("#808080")); // lightness 128
        QVERIFY(!isDarkPalette());
        QApplication::setPalette(paletteWithWindow("#7F7F7F"));
        QVERIFY(isDarkPalette());
    }

    void helpersIgnoreNullWidgets()
    {
        // Passing null must simply return; the test passes as long as nothing crashes.
        markAccentButton(nullptr);
        applyFontRole(nullptr, 3);
        applyFontRoleWithWeight(nullptr, 3, 700);
    }

    void calendarGlyphIsDrawn()
    {
        QApplication::setPalette(ThemeManager::lightPalette());
        const QIcon icon = iconFontPixmap(QApplication::palette());
        // The icon must give a 16 by 16 pixmap with at least one non-transparent pixel; the loops
        // stop at the first one found.
        const QImage image = icon.pixmap(16, 16).toImage();
        QCOMPARE(image.size(), QSize(16, 16));
        bool painted = false;
        for (int y = 0; y < 16 && !painted; ++y) {
            for (int x = 0; x < 16 && !painted; ++x)
                painted = qAlpha(image.pixel(x, y)) > 0;
        }
        QVERIFY(painted);
    }
};

TALLYRA_TEST(ThemeManagerTest)
#include "test_thememanager.moc"
