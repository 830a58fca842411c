/*
 * Builds the settings window: a side list of four categories switches a stacked set of pages for
 * appearance, register display, sync with backup and deleted accounts, and program information.
 * Each control is first set from the stored preferences and only then connected, so its slot
 * writes the preference (or calls the theme manager) only when the user changes it. The sync
 * buttons follow the sync engine through one watch connection, made when a run starts and dropped
 * when the engine leaves the Syncing state. Backup export and restore run on threads of their own;
 * this screen starts them, keeps its buttons disabled meanwhile, and reports the result their
 * finished signals carry. A restore also shows a progress window, and that window's presence marks
 * this screen as the one that started it.
 */
#include "screens/settingsscreen.h"

#include "account/authclient.h"
#include "account/browser.h"
#include "account/client.h"
#include "app/application.h"
#include "app/appstate.h"
#include "app/uiprefs.h"
#include "data/accountrepository.h"
#include "data/database.h"
#include "data/money.h"
#include "data/preferencesrepository.h"
#include "register/userprompts.h"
#include "register/writeresultprompt.h"
#include "screens/filechooser.h"
#include "screens/screentext.h"
#include "services/accountoperations.h"
#include "services/backupexporter.h"
#include "services/backuprestorer.h"
#include "services/backupservice.h"
#include "sync/syncengine.h"
#include "ui/palettehelpers.h"
#include "ui/thememanager.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QProgressBar>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Grey-green used for every secondary text here: section descriptions, hints, the last-sync line,
// the version and the footer.
constexpr auto kMutedColor = "#6E8A7E";

// Style sheet fragment that sets only the text colour; the callers pass kMutedColor.
QString colorStyle(const QString &color)
{
    return QStringLiteral("color: %1;").arg(color);
}

// Selects the item carrying the value; a value no item carries leaves the
// combo where it is.
void selectItemData(QComboBox *combo, const QVariant &value)
{
    const int index = combo->findData(value);
    if (index >= 0)
        combo->setCurrentIndex(index);
}

// Form used for each labelled group. The 12 px left margin lines its rows up with the indented
// check box groups on the register page.
QFormLayout *makeForm()
{
    auto *form = new QFormLayout;
    form->setFieldGrowthPolicy(QFormLayout::ExpandingFieldsGrow);
    form->setHorizontalSpacing(16);
    form->setVerticalSpacing(12);
    form->setContentsMargins(12, 0, 0, 0);
    return form;
}

// The page owns the layout. Its first widget is the page heading in font role 4, so everything a
// builder adds comes below that heading.
QVBoxLayout *makePageLayout(QWidget *page, const QString &title)
{
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(24, 24, 24, 24);
    layout->setSpacing(8);
    auto *heading = new QLabel(title, page);
    applyFontRole(heading, 4);
    layout->addWidget(heading);
    return layout;
}

// Colour of the status word in showStatus, with separate shades for dark and light palettes.
// Syncing takes the user's accent colour, and the default branch gives one colour to every state
// other than Idle, Syncing and Error.
QString syncStateColor(SyncEngine::SyncState state)
{
    const bool dark = isDarkPalette();
    switch (state) {
    case SyncEngine::Idle:
        return QLatin1String(dark ? "#66BB6A" : "#2E7D32");
    case SyncEngine::Syncing:
        return UiPrefs::accentColor().name();
    case SyncEngine::Error:
        return QLatin1String(dark ? "#FF8A80" : "#C62828");
    default:
        return QLatin1String(dark ? "#FFA726" : "#E65100");
    }
}

// A restore's progress, modal to the whole program: while the restore runs
// nothing the person does can write rows it replaces. It cannot be closed
// (Escape, the window's close button): the restore ends by itself, and a
// stopped one would keep nothing.
class RestoreProgressWindow : public QDialog
{
public:
    // The bar runs from 0 to 100 and starts at 0. setProgress turns the restorer's done/total
    // counts into that percentage.
    explicit RestoreProgressWindow(QWidget *parent)
        : QDialog(parent)
    {
        setObjectName(QStringLiteral("restoreProgressWindow"));
        setWindowTitle(SettingsScreen::tr("Import Backup"));
        setWindowModality(Qt::ApplicationModal);
        setWindowFlag(Qt::WindowCloseButtonHint, false);
        auto *layout = new QVBoxLayout(this);
        auto *label = new QLabel(SettingsScreen::tr("Importing..."), this);
        label->setObjectName(QStringLiteral("restoreProgressLabel"));
        m_bar = new QProgressBar(this);
        m_bar->setObjectName(QStringLiteral("restoreProgressBar"));
        m_bar->setRange(0, 100);
        m_bar->setValue(0);
        layout->addWidget(label);
        layout->addWidget(m_bar);
        setMinimumWidth(360);
    }

    void setProgress(qint64 done, qint64 total)
    {
        // For example, done 50 of total 200 gives 25. The clamp holds the value in 0..100 if done
        // passes total, and a total of 0 or less shows 0 instead of dividing by zero.
        m_bar->setValue(total > 0 ? int(std::clamp<qint64>(done * 100 / total, 0, 100)) : 0);
    }
    // Closes through done() directly, because reject() below is blocked and would not close the
    // window.
    void end() { QDialog::done(QDialog::Accepted); }

protected:
    // Escape and the title bar's close both go through reject(), so an empty override keeps the
    // window open until end() is called.
    void reject() override {}

private:
    QProgressBar *m_bar = nullptr;
};

} // namespace

// Eight colours, built once. openAccentDialog shows them four to a row, which gives two rows.
const QStringList &SettingsScreen::accentSwatches()
{
    static const QStringList swatches{QStringLiteral("#00897B"), QStringLiteral("#1E88E5"), QStringLiteral("#3949AB"),
        QStringLiteral("#8E24AA"), QStringLiteral("#D81B60"), QStringLiteral("#2E7D32"), QStringLiteral("#F9A825"),
        QStringLiteral("#546E7A")};
    return swatches;
}

// The side list rows and the stacked pages must stay in the same order, because onCategoryChanged
// uses the row number as the page index.
SettingsScreen::SettingsScreen(AppState *app, QWidget *parent)
    : QWidget(parent)
    , m_app(app)
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    // NoFocus keeps keyboard focus off the side list. NoFrame also makes frameWidth() zero in
    // fitSideListWidth.
    m_sideList = new QListWidget(this);
    m_sideList->setObjectName(QStringLiteral("settingsSideList"));
    applyFontRole(m_sideList, 0);
    m_sideList->setFrameShape(QFrame::NoFrame);
    m_sideList->setFocusPolicy(Qt::NoFocus);
    m_sideList->setSpacing(2);
    m_sideList->setIconSize(QSize(20, 20));

    // Each glyph is a code point in an icon font. styleSideList draws it into the row's icon.
    const struct
    {
        QString name;
        char16_t glyph;
    } categories[] = {{tr("General"), 0xE8B8}, {tr("Register"), 0xE8EF}, {tr("Data & Sync"), 0xE627},
        {tr("About"), 0xE88E}};
    for (const auto &category : categories) {
        auto *item = new QListWidgetItem(category.name, m_sideList);
        // The glyph is stored as an int under Qt::UserRole, and styleSideList reads it back from
        // there whenever it rebuilds the icons.
        item->setData(Qt::UserRole, int(category.glyph));
    }
    // styleSideList is tied to the palette, so the list's colours and icons are redone when the
    // theme changes.
    followPalette(m_sideList, [this] { styleSideList(); });
    // This is set before the currentRowChanged connection exists, so it does not call
    // onCategoryChanged; the stacked widget shows its first page anyway.
    m_sideList->setCurrentRow(0);
    // Runs after the items exist, because the width is measured from them.
    fitSideListWidth();

    m_pages = new QStackedWidget(this);
    m_pages->addWidget(buildGeneralPage());
    m_pages->addWidget(buildRegisterPage());
    m_pages->addWidget(buildDataSyncPage());
    m_pages->addWidget(buildAboutPage());
    // Connected only after all four pages are added, so every row has a page to switch to.
    connect(m_sideList, &QListWidget::currentRowChanged, this, &SettingsScreen::onCategoryChanged);

    layout->addWidget(m_sideList, 0);
    layout->addWidget(m_pages, 1);
}

// Example: a widest entry hint of 150 px, spacing 2 (counted twice, 4), frame 0 and padding 16
// gives 170, and the 180 px minimum wins; a longer translation that needs 210 px gets 210.
void SettingsScreen::fitSideListWidth()
{
    // The entries are longer in some languages: the list is as wide as its
    // widest entry needs (the side padding of its style sheet included).
    constexpr int kMinimumWidth = 180;
    constexpr int kSidePadding = 2 * 8;
    // Applies the style and font before measuring, so sizeHintForColumn measures the text as it
    // will be drawn.
    m_sideList->ensurePolished();
    const int needed = m_sideList->sizeHintForColumn(0) + 2 * m_sideList->spacing()
                       + 2 * m_sideList->frameWidth() + kSidePadding;
    m_sideList->setFixedWidth(std::max(kMinimumWidth, needed));
}

// ---- Shared builders ------------------------------------------------------

void SettingsScreen::styleSideList()
{
    const bool dark = isDarkPalette();
    const QString background = QLatin1String(dark ? "#152420" : "#F0F4F2");
    const QString text = QLatin1String(dark ? "#D8E8DF" : "#1B2D26");
    const QString hover = QLatin1String(dark ? "#1E3530" : "#E0EBE5");
    // In a light palette the selected row is filled with the user's accent colour; in a dark one
    // it uses a fixed colour instead.
    const QString selected = dark ? QStringLiteral("#26574A") : UiPrefs::accentColor().name();
    const QColor glyphColor(QLatin1String(dark ? "#8FAF9F" : "#4A6358"));
    m_sideList->setStyleSheet(
        QStringLiteral("QListWidget { background: %1; padding: 12px 8px; border: none; }"
                       "QListWidget::item { color: %2; padding: 8px 12px; border-radius: 6px; }"
                       "QListWidget::item:hover { background: %3; }"
                       "QListWidget::item:selected { background: %4; color: #FFFFFF; }")
            .arg(background, text, hover, selected));
    for (int row = 0; row < m_sideList->count(); ++row) {
        QListWidgetItem *item = m_sideList->item(row);
        const QChar glyph(char16_t(item->data(Qt::UserRole).toInt()));
        // The selected row's text is white, and so is its glyph.
        QIcon icon = glyphIcon(glyph, glyphColor, 20);
        // The Selected pixmap is what the list draws for the highlighted row. Without it the
        // selected glyph would keep the grey colour on the filled background.
        icon.addPixmap(glyphIcon(glyph, QColor(Qt::white), 20).pixmap(20, 20), QIcon::Selected);
        item->setIcon(icon);
    }
}

// Widgets made here start as children of the screen and move to whatever layout they are added to.
// An empty description leaves only the title.
QWidget *SettingsScreen::makeSectionHeader(const QString &title, const QString &description)
{
    auto *header = new QWidget(this);
    auto *layout = new QVBoxLayout(header);
    layout->setContentsMargins(0, 0, 0, 8);
    auto *titleLabel = new QLabel(title, header);
    applyFontRole(titleLabel, 3);
    layout->addWidget(titleLabel);
    if (!description.isEmpty()) {
        auto *descriptionLabel = new QLabel(description, header);
        descriptionLabel->setWordWrap(true);
        descriptionLabel->setStyleSheet(colorStyle(QLatin1String(kMutedColor)));
        applyFontRole(descriptionLabel, 2);
        layout->addWidget(descriptionLabel);
    }
    return header;
}

// Horizontal rule placed between sections. setThemedTextColor gives it a colour pair chosen by
// palette.
QWidget *SettingsScreen::makeSeparator()
{
    auto *line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    setThemedTextColor(line, QColor("#2A4038"), QColor("#D8E0DB"));
    return line;
}

// The 24 px left indent places a hint under the text of the check box or field it explains.
QLabel *SettingsScreen::makeHint(const QString &text)
{
    auto *hint = new QLabel(text, this);
    hint->setStyleSheet(colorStyle(QLatin1String(kMutedColor)));
    applyFontRole(hint, 2);
    hint->setContentsMargins(24, 0, 0, 0);
    return hint;
}

// Draws one character of the icon font, centred in a transparent size×size pixmap, with
// antialiasing. The icon holds only this pixmap, and styleSideList adds a Selected one.
QIcon SettingsScreen::glyphIcon(QChar codePoint, const QColor &color, int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    QFont font(QStringLiteral("Material Icons"));
    font.setPixelSize(size);
    painter.setFont(font);
    painter.setPen(color);
    painter.drawText(pixmap.rect(), Qt::AlignCenter, QString(codePoint));
    painter.end();
    return QIcon(pixmap);
}

void SettingsScreen::styleSwatchButton(QPushButton *button, const QColor &color, bool selected)
{
    // Half the button's width makes the rounded border a circle. This means the caller must fix
    // the size first, as at the accent button (28) and the dialog swatches (36).
    const int radius = button->width() / 2;
    // A selected swatch gets a thick ring that contrasts with the palette; any other swatch gets a
    // faint 1 px edge.
    const QString border = selected
        ? QStringLiteral("border: 2px solid %1;").arg(QLatin1String(isDarkPalette() ? "#FFFFFF" : "#12211B"))
        : QStringLiteral("border: 1px solid rgba(0, 0, 0, 0.25);");
    button->setStyleSheet(QStringLiteral("QPushButton { background-color: %1; border-radius: %2px; %3 }")
                              .arg(color.name())
                              .arg(radius)
                              .arg(border));
}

// The stored accent colour as a name string, or kDefaultAccent when the preference has never been
// set.
QString SettingsScreen::storedAccent() const
{
    return m_app->preferencesRepository()->value(QStringLiteral("accentColor"), QLatin1String(kDefaultAccent));
}

// ---- General --------------------------------------------------------------

QWidget *SettingsScreen::buildGeneralPage()
{
    PreferencesRepository *preferences = m_app->preferencesRepository();
    auto *page = new QWidget(this);
    QVBoxLayout *layout = makePageLayout(page, tr("General"));
    layout->addSpacing(12);

    layout->addWidget(makeSectionHeader(tr("Appearance"), tr("Control how Lumora Tallyra looks.")));
    QFormLayout *appearance = makeForm();

    m_themeCombo = new QComboBox(page);
    m_themeCombo->setObjectName(QStringLiteral("themeCombo"));
    m_themeCombo->addItem(tr("System Default"), QStringLiteral("system"));
    m_themeCombo->addItem(tr("Light"), QStringLiteral("light"));
    m_themeCombo->addItem(tr("Dark"), QStringLiteral("dark"));
    // Reads the stored theme name, "system" when unset; the combo items carry the same names.
    selectItemData(m_themeCombo, preferences->value(QStringLiteral("theme"), QStringLiteral("system")));
    appearance->addRow(tr("Theme"), m_themeCombo);

    m_accentButton = new QPushButton(page);
    m_accentButton->setObjectName(QStringLiteral("accentButton"));
    m_accentButton->setFixedSize(28, 28);
    m_accentButton->setCursor(Qt::PointingHandCursor);
    m_accentButton->setToolTip(tr("Choose accent color"));
    styleSwatchButton(m_accentButton, QColor(storedAccent()), false);
    auto *accentRow = new QHBoxLayout;
    accentRow->addWidget(m_accentButton);
    accentRow->addStretch();
    appearance->addRow(tr("Accent color"), accentRow);

    m_fontScaleCombo = new QComboBox(page);
    m_fontScaleCombo->setObjectName(QStringLiteral("fontScaleCombo"));
    m_fontScaleCombo->addItem(tr("Small"), 85);
    m_fontScaleCombo->addItem(tr("Default"), 100);
    m_fontScaleCombo->addItem(tr("Medium"), 115);
    m_fontScaleCombo->addItem(tr("Large"), 130);
    m_fontScaleCombo->addItem(tr("Extra Large"), 150);
    // Default (100) is selected first, so a stored percent that no item carries, such as 120,
    // still leaves a sensible choice shown.
    m_fontScaleCombo->setCurrentIndex(m_fontScaleCombo->findData(100));
    selectItemData(m_fontScaleCombo, UiPrefs::fontScalePercent());
    appearance->addRow(tr("Font size"), m_fontScaleCombo);
    layout->addLayout(appearance);

    layout->addSpacing(16);
    layout->addWidget(makeSeparator());
    layout->addSpacing(12);

    layout->addWidget(makeSectionHeader(tr("Regional"), tr("Date and calendar preferences.")));
    QFormLayout *regional = makeForm();

    m_weekStartCombo = new QComboBox(page);
    m_weekStartCombo->setObjectName(QStringLiteral("weekStartCombo"));
    m_weekStartCombo->addItem(tr("Sunday"), int(Qt::Sunday));
    m_weekStartCombo->addItem(tr("Monday"), int(Qt::Monday));
    m_weekStartCombo->addItem(tr("Saturday"), int(Qt::Saturday));
    // The week start is stored as text and read back as an int day value.
    const std::optional<QString> weekStart = preferences->get(QStringLiteral("weekStartDay"));
    // With nothing stored, the locale's first day is used. If that day is not one of the three
    // items, the combo stays on its first item, Sunday.
    selectItemData(m_weekStartCombo, weekStart ? weekStart->toInt() : int(QLocale::system().firstDayOfWeek()));
    regional->addRow(tr("Week starts on"), m_weekStartCombo);

    m_languageCombo = new QComboBox(page);
    m_languageCombo->setObjectName(QStringLiteral("languageCombo"));
    m_languageCombo->addItem(tr("System Default"), QStringLiteral("system"));
    // Each language is named in itself, so a reader of it finds it.
    m_languageCombo->addItem(QStringLiteral("English"), QStringLiteral("en"));
    m_languageCombo->addItem(QStringLiteral("Español"), QStringLiteral("es"));
    m_languageCombo->addItem(QStringLiteral("Deutsch"), QStringLiteral("de"));
    m_languageCombo->addItem(QStringLiteral("Français"), QStringLiteral("fr"));
    m_languageCombo->addItem(QStringLiteral("日本語"), QStringLiteral("ja"));
    // Shows the language in effect; a code no item carries leaves System Default selected.
    selectItemData(m_languageCombo, Application::effectiveLanguage(false));
    regional->addRow(tr("Language"), m_languageCombo);
    layout->addLayout(regional);
    layout->addStretch();

    // Connected once the controls show the stored values: building writes nothing.
    connect(m_themeCombo, &QComboBox::currentIndexChanged, this, &SettingsScreen::onThemeChanged);
    connect(m_accentButton, &QPushButton::clicked, this, &SettingsScreen::openAccentDialog);
    connect(m_fontScaleCombo, &QComboBox::currentIndexChanged, this, &SettingsScreen::onFontScaleChanged);
    connect(m_weekStartCombo, &QComboBox::currentIndexChanged, this, &SettingsScreen::onWeekStartChanged);
    connect(m_languageCombo, &QComboBox::currentIndexChanged, this, &SettingsScreen::onLanguageChanged);
    return page;
}

// ---- Register -------------------------------------------------------------

QCheckBox *SettingsScreen::addPreferenceCheckBox(QVBoxLayout *group, const QString &objectName, const QString &text,
                                                 const QString &key, bool defaultValue, const QString &hint)
{
    // The check box is set from the stored value before the caller connects it, so building the
    // page writes nothing back.
    auto *check = new QCheckBox(text, this);
    check->setObjectName(objectName);
    check->setChecked(m_app->preferencesRepository()->boolValue(key, defaultValue));
    group->addWidget(check);
    // Each check box is followed by a word-wrapped hint that is indented under its text.
    QLabel *hintLabel = makeHint(hint);
    hintLabel->setWordWrap(true);
    group->addWidget(hintLabel);
    return check;
}

QWidget *SettingsScreen::buildRegisterPage()
{
    auto *page = new QWidget(this);
    QVBoxLayout *layout = makePageLayout(page, tr("Register"));
    layout->addSpacing(12);

    layout->addWidget(makeSectionHeader(tr("Display"), tr("How transactions appear in the register.")));
    auto *display = new QVBoxLayout;
    display->setContentsMargins(12, 0, 0, 0);
    display->setSpacing(8);
    // The key and default given here must match what onTwoLineModeChanged writes and what the
    // register reads; the same pairing holds for the other check boxes below.
    m_twoLineCheck = addPreferenceCheckBox(display, QStringLiteral("twoLineCheck"), tr("Two-line rows"),
        QStringLiteral("registerTwoLine"), false, tr("Show memo on a second line below the payee."));
    m_autoDecimalCheck = addPreferenceCheckBox(display, QStringLiteral("autoDecimalCheck"), tr("Auto-decimal point"),
        QStringLiteral("amountAutoDecimal"), false,
        tr("Type 1234 to enter 12.34. The last two digits are always cents."));
    m_highlightOverdrawnCheck = addPreferenceCheckBox(display, QStringLiteral("highlightOverdrawnCheck"),
        tr("Highlight overdrawn rows"), QStringLiteral("registerHighlightOverdrawn"), true,
        tr("Shades the whole row when the running balance is below zero. The balance itself is always shown in "
           "red, so you can turn this off and still spot it. Credit cards and loans are never shaded."));

    QFormLayout *balanceForm = makeForm();
    balanceForm->setContentsMargins(12, 8, 0, 0);
    m_balanceModeCombo = new QComboBox(page);
    m_balanceModeCombo->setObjectName(QStringLiteral("balanceModeCombo"));
    m_balanceModeCombo->addItem(tr("Current balance"), QStringLiteral("current"));
    m_balanceModeCombo->addItem(tr("Cleared balance"), QStringLiteral("cleared"));
    m_balanceModeCombo->addItem(tr("Balance as of today"), QStringLiteral("asOfToday"));
    // With no stored mode, "current" is shown, the same default as this reader uses.
    selectItemData(m_balanceModeCombo,
        m_app->preferencesRepository()->value(QStringLiteral("dashboardBalanceMode"), QStringLiteral("current")));
    balanceForm->addRow(tr("Account list shows"), m_balanceModeCombo);
    display->addLayout(balanceForm);
    QLabel *balanceHint = makeHint(tr("Cleared counts only transactions you have marked cleared. Balance as of "
                                      "today leaves out anything dated later, such as scheduled bills."));
    balanceHint->setWordWrap(true);
    display->addWidget(balanceHint);
    layout->addLayout(display);

    layout->addSpacing(16);
    layout->addWidget(makeSeparator());
    layout->addSpacing(12);

    layout->addWidget(makeSectionHeader(tr("Sorting"), tr("Control the order of transactions in the register.")));
    auto *sorting = new QVBoxLayout;
    sorting->setContentsMargins(12, 0, 0, 0);
    sorting->setSpacing(8);
    m_newestFirstCheck = addPreferenceCheckBox(sorting, QStringLiteral("newestFirstCheck"),
        tr("Show newest transactions first"), QStringLiteral("registerNewestFirst"), false,
        tr("When enabled, the most recent transactions appear at the top."));
    layout->addLayout(sorting);
    layout->addStretch();

    // Connected last, after every control shows its stored state, for the same reason as on the
    // general page.
    connect(m_twoLineCheck, &QCheckBox::toggled, this, &SettingsScreen::onTwoLineModeChanged);
    connect(m_autoDecimalCheck, &QCheckBox::toggled, this, &SettingsScreen::onAutoDecimalChanged);
    connect(m_highlightOverdrawnCheck, &QCheckBox::toggled, this, &SettingsScreen::onHighlightOverdrawnChanged);
    connect(m_balanceModeCombo, &QComboBox::currentIndexChanged, this, &SettingsScreen::onDashboardBalanceChanged);
    connect(m_newestFirstCheck, &QCheckBox::toggled, this, &SettingsScreen::onRegisterOrderChanged);
    return page;
}

// ---- Data & Sync ----------------------------------------------------------

QWidget *SettingsScreen::buildDataSyncPage()
{
    auto *page = new QWidget(this);
    QVBoxLayout *layout = makePageLayout(page, tr("Data & Sync"));
    layout->addSpacing(12);

    layout->addWidget(makeSectionHeader(tr("Sync"), tr("Keep your tallyra in sync across all your devices.")));
    auto *syncGroup = new QVBoxLayout;
    syncGroup->setContentsMargins(12, 0, 0, 0);
    syncGroup->setSpacing(8);
    // Filled in by showStatus, which switches between plain and rich text depending on whether
    // someone is signed in.
    m_statusLabel = new QLabel(page);
    m_statusLabel->setObjectName(QStringLiteral("syncStatusLabel"));
    m_statusLabel->setWordWrap(true);
    syncGroup->addWidget(m_statusLabel);
    m_lastSyncLabel = new QLabel(page);
    m_lastSyncLabel->setObjectName(QStringLiteral("lastSyncLabel"));
    m_lastSyncLabel->setTextFormat(Qt::PlainText);
    m_lastSyncLabel->setStyleSheet(colorStyle(QLatin1String(kMutedColor)));
    applyFontRole(m_lastSyncLabel, 2);
    syncGroup->addWidget(m_lastSyncLabel);

    // The two sync buttons sit in one widget so that showStatus can hide both when no one is
    // signed in.
    m_syncButtonRow = new QWidget(page);
    m_syncButtonRow->setObjectName(QStringLiteral("syncButtonRow"));
    auto *syncButtons = new QHBoxLayout(m_syncButtonRow);
    syncButtons->setContentsMargins(0, 8, 0, 0);
    syncButtons->setSpacing(8);
    m_syncNowButton = new QPushButton(tr("Sync Now"), m_syncButtonRow);
    m_syncNowButton->setObjectName(QStringLiteral("syncNowButton"));
    markAccentButton(m_syncNowButton);
    m_forceSyncButton = new QPushButton(tr("Force Full Sync"), m_syncButtonRow);
    m_forceSyncButton->setObjectName(QStringLiteral("forceFullSyncButton"));
    syncButtons->addWidget(m_syncNowButton);
    syncButtons->addWidget(m_forceSyncButton);
    syncButtons->addStretch();
    syncGroup->addWidget(m_syncButtonRow);
    layout->addLayout(syncGroup);

    layout->addSpacing(16);
    layout->addWidget(makeSeparator());
    layout->addSpacing(12);

    layout->addWidget(
        makeSectionHeader(tr("Backup & Restore"), tr("Save or restore your data to a portable backup file.")));
    auto *backupRow = new QHBoxLayout;
    backupRow->setContentsMargins(12, 0, 0, 0);
    backupRow->setSpacing(8);
    m_exportButton = new QPushButton(tr("Export Backup"), page);
    m_exportButton->setObjectName(QStringLiteral("exportBackupButton"));
    m_importButton = new QPushButton(tr("Import Backup"), page);
    m_importButton->setObjectName(QStringLiteral("importBackupButton"));
    backupRow->addWidget(m_exportButton);
    backupRow->addWidget(m_importButton);
    backupRow->addStretch();
    layout->addLayout(backupRow);

    layout->addSpacing(16);
    layout->addWidget(makeSeparator());
    layout->addSpacing(12);

    m_deletedSection = new QWidget(page);
    m_deletedSection->setObjectName(QStringLiteral("deletedAccountsSection"));
    auto *deletedLayout = new QVBoxLayout(m_deletedSection);
    deletedLayout->setContentsMargins(0, 0, 0, 0);
    deletedLayout->setSpacing(8);
    deletedLayout->addWidget(
        makeSectionHeader(tr("Deleted Accounts"), tr("Accounts you've deleted can be restored here.")));
    m_deletedList = new QListWidget(m_deletedSection);
    m_deletedList->setObjectName(QStringLiteral("deletedAccountsList"));
    m_deletedList->setMaximumHeight(120);
    m_deletedList->setFrameShape(QFrame::StyledPanel);
    deletedLayout->addWidget(m_deletedList);
    auto *restoreRow = new QHBoxLayout;
    restoreRow->addStretch();
    m_restoreButton = new QPushButton(tr("Restore Selected"), m_deletedSection);
    m_restoreButton->setObjectName(QStringLiteral("restoreAccountButton"));
    markAccentButton(m_restoreButton);
    // Enabled only while a deleted account is selected, through the currentRowChanged connection
    // below.
    m_restoreButton->setEnabled(false);
    restoreRow->addWidget(m_restoreButton);
    deletedLayout->addLayout(restoreRow);
    layout->addWidget(m_deletedSection);
    layout->addStretch();

    connect(m_syncNowButton, &QPushButton::clicked, this, &SettingsScreen::syncNow);
    connect(m_forceSyncButton, &QPushButton::clicked, this, &SettingsScreen::forceFullSync);
    connect(m_exportButton, &QPushButton::clicked, this, &SettingsScreen::exportBackup);
    // An export finishing reports back here, whichever screen started it.
    connect(m_app->backupExporter(), &BackupExporter::finished, this, &SettingsScreen::backupExported);
    // An export that is already running when the page is built leaves the button disabled and
    // shows "Exporting...".
    if (m_app->backupExporter()->isRunning())
        showExportRunning(true);
    connect(m_importButton, &QPushButton::clicked, this, &SettingsScreen::importBackup);
    // Progress is drawn only while this screen's progress window exists, that is, only for a
    // restore this screen started.
    connect(m_app->backupRestorer(), &BackupRestorer::progressChanged, this, [this](qint64 done, qint64 total) {
        if (m_restoreProgress)
            static_cast<RestoreProgressWindow *>(m_restoreProgress.data())->setProgress(done, total);
    });
    connect(m_app->backupRestorer(), &BackupRestorer::finished, this, &SettingsScreen::backupRestored);
    connect(m_deletedList, &QListWidget::currentRowChanged, this,
        [this](int row) { m_restoreButton->setEnabled(row >= 0); });
    connect(m_restoreButton, &QPushButton::clicked, this, &SettingsScreen::restoreSelectedAccount);
    // An account deleted (or restored) while the window is open shows here
    // at once: the delete message sends the user here to restore it.
    connect(m_app->accountRepository(), &AccountRepository::accountsChanged, this,
        &SettingsScreen::reloadDeletedAccounts);

    // Both depend on widgets created above, so they run at the end of the build.
    reloadDeletedAccounts();
    showStatus();
    return page;
}

// ---- About ----------------------------------------------------------------

QWidget *SettingsScreen::buildAboutPage()
{
    auto *page = new QWidget(this);
    QVBoxLayout *layout = makePageLayout(page, tr("About"));
    layout->addSpacing(16);

    auto *product = new QLabel(tr("Lumora Tallyra"), page);
    applyFontRole(product, 5);
    layout->addWidget(product);
    // The version comes from the application object.
    m_versionLabel = new QLabel(tr("Version %1").arg(QCoreApplication::applicationVersion()), page);
    m_versionLabel->setObjectName(QStringLiteral("versionLabel"));
    m_versionLabel->setStyleSheet(colorStyle(QLatin1String(kMutedColor)));
    layout->addWidget(m_versionLabel);
    layout->addSpacing(16);

    auto *description = new QLabel(tr("A digital tallyra register for tracking household finances."), page);
    description->setWordWrap(true);
    layout->addWidget(description);
    layout->addSpacing(16);
    layout->addWidget(makeSeparator());
    layout->addSpacing(12);

    auto *linksHeading = new QLabel(tr("Links"), page);
    applyFontRole(linksHeading, 3);
    layout->addWidget(linksHeading);
    auto *links = new QLabel(page);
    links->setObjectName(QStringLiteral("aboutLinks"));
    // Rich text is needed for the anchors. The link colour then comes from the palette, hence the
    // followPalette call below.
    links->setTextFormat(Qt::RichText);
    // Opened like every other page, so a missing browser is reported.
    connect(links, &QLabel::linkActivated, this, [](const QString &link) { LumoAccount::openInBrowser(QUrl(link)); });
    links->setContentsMargins(12, 0, 0, 0);
    // The visible link texts are translated and HTML-escaped, so a translation containing < or &
    // cannot break the markup.
    const QString linksText = QStringLiteral("<a href=\"https://lumora.invalid/tallyra\">%1</a><br>"
                                             "<a href=\"https://lumora.invalid/tallyra/mobile\">%2</a>")
                                  .arg(tr("Lumora Tallyra website").toHtmlEscaped(),
                                      tr("Get the mobile app").toHtmlEscaped());
    // Rich text takes the link colour of the palette in force when it is
    // set: a theme switch while the window is open sets it anew (setting
    // the same text again would change nothing).
    followPalette(links, [links, linksText] {
        links->clear();
        links->setText(linksText);
    });
    layout->addWidget(links);
    layout->addStretch();

    auto *footer = new QLabel(
        tr("Your data is kept in a database on this computer; it is synced only while you are signed in."), page);
    footer->setWordWrap(true);
    footer->setStyleSheet(colorStyle(QLatin1String(kMutedColor)));
    applyFontRole(footer, 2);
    layout->addWidget(footer);
    return page;
}

// ---- Preference slots -----------------------------------------------------

void SettingsScreen::onCategoryChanged(int row)
{
    // The row is -1 when the list has no current row; that and any row without a page leave the
    // page unchanged.
    if (row >= 0 && row < m_pages->count())
        m_pages->setCurrentIndex(row);
}

void SettingsScreen::onThemeChanged(int index)
{
    m_app->themeManager()->setThemeByName(m_themeCombo->itemData(index).toString());
}

void SettingsScreen::onFontScaleChanged(int index)
{
    m_app->themeManager()->setFontScale(m_fontScaleCombo->itemData(index).toInt());
}

void SettingsScreen::onWeekStartChanged(int index)
{
    // Stores the int day value that the combo carries.
    const int day = m_weekStartCombo->itemData(index).toInt();
    m_app->preferencesRepository()->setInt(QStringLiteral("weekStartDay"), day);
    // Besides the stored value, updates the shared in-memory setting, so code reading UiPrefs sees
    // the new day without a restart.
    UiPrefs::weekStartDay() = day;
}

void SettingsScreen::onDashboardBalanceChanged(int index)
{
    m_app->preferencesRepository()->set(QStringLiteral("dashboardBalanceMode"),
                                        m_balanceModeCombo->itemData(index).toString());
}

void SettingsScreen::onLanguageChanged(int index)
{
    const QString code = m_languageCombo->itemData(index).toString();
    // Picking the language already in effect stores nothing and shows no message.
    if (code.isEmpty() || code == Application::effectiveLanguage(false))
        return;
    // Stored for the next start; the message says the running program keeps its current language.
    Application::setLanguage(code);
    UserPrompts::current()->information(this, tr("Language Changed"),
        tr("The new language will take effect the next time you start Lumora Tallyra."));
}

void SettingsScreen::onRegisterOrderChanged(bool checked)
{
    m_app->preferencesRepository()->setBool(QStringLiteral("registerNewestFirst"), checked);
}

void SettingsScreen::onTwoLineModeChanged(bool checked)
{
    m_app->preferencesRepository()->setBool(QStringLiteral("registerTwoLine"), checked);
}

void SettingsScreen::onAutoDecimalChanged(bool checked)
{
    m_app->preferencesRepository()->setBool(QStringLiteral("amountAutoDecimal"), checked);
    // Also switches the in-process auto-decimal setting, so amount entry follows at once and not
    // only after a reload.
    setAmountAutoDecimal(checked);
}

void SettingsScreen::onHighlightOverdrawnChanged(bool checked)
{
    m_app->preferencesRepository()->setBool(QStringLiteral("registerHighlightOverdrawn"), checked);
}

void SettingsScreen::onAccentChanged(const QColor &color)
{
    m_app->themeManager()->setAccentColor(color);
    // The main button is never drawn as selected; only its fill changes to the new colour.
    styleSwatchButton(m_accentButton, color, false);
}

void SettingsScreen::openAccentDialog()
{
    // A stack dialog: the swatch lambdas capture it by reference, which holds because the swatches
    // are its children and go with it when this function returns.
    QDialog dialog(this);
    dialog.setWindowTitle(tr("Accent color"));
    auto *layout = new QVBoxLayout(&dialog);
    auto *grid = new QGridLayout;
    grid->setSpacing(12);
    layout->addLayout(grid);

    const QString current = storedAccent();
    const QStringList &swatches = accentSwatches();
    for (int i = 0; i < swatches.size(); ++i) {
        const QColor color(swatches.at(i));
        auto *swatch = new QPushButton(&dialog);
        swatch->setFixedSize(36, 36);
        swatch->setCursor(Qt::PointingHandCursor);
        swatch->setToolTip(color.name());
        // Compared without case, because QColor::name() gives lower-case hex while the stored
        // value may be written in upper case.
        styleSwatchButton(swatch, color, color.name().compare(current, Qt::CaseInsensitive) == 0);
        // Four per row: for example, i = 5 lands in row 1, column 1.
        grid->addWidget(swatch, i / 4, i % 4);
        // One click applies the colour and closes the dialog. There is no separate OK button.
        connect(swatch, &QPushButton::clicked, &dialog, [this, &dialog, color] {
            onAccentChanged(color);
            dialog.accept();
        });
    }

    // Cancel is the only button; closing without a click leaves the accent colour unchanged.
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, &dialog);
    connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    UserPrompts::current()->runDialog(&dialog);
}

// ---- Status ---------------------------------------------------------------

void SettingsScreen::refresh()
{
    // Used after sync runs, restores and user fetches to redraw both the deleted list and the
    // status labels.
    reloadDeletedAccounts();
    showStatus();
}

void SettingsScreen::showStatus()
{
    LumoAccount::AuthClient *auth = m_app->onlineClient()->authClient();
    // Signed out: a plain-text prompt only, with the last-sync line and the sync buttons hidden.
    if (auth->state() != LumoAccount::AuthState::SignedIn) {
        m_statusLabel->setTextFormat(Qt::PlainText);
        m_statusLabel->setText(tr("Not signed in.\nSign in via File › Lumora Account to enable sync."));
        m_lastSyncLabel->hide();
        m_syncButtonRow->hide();
        return;
    }

    const LumoAccount::User user = auth->currentUser();
    // The name falls back from display name to email to user id, using the first that is not
    // empty.
    QString name = user.displayName;
    if (name.isEmpty())
        name = user.email;
    if (name.isEmpty())
        name = auth->userId();
    SyncEngine *engine = m_app->syncEngine();
    // Rich text for the bold labels. The name and state text are escaped, so a name containing <
    // shows as typed.
    m_statusLabel->setTextFormat(Qt::RichText);
    m_statusLabel->setText(
        tr("<b>Signed in as:</b> %1<br><b>Status:</b> <span style=\"color:%2\">%3</span>")
            .arg(name.toHtmlEscaped(), syncStateColor(engine->state()),
                 SyncEngine::stateToString(engine->state()).toHtmlEscaped()));

    // The last sync time is stored as an ISO string; an unset or empty value reads as never
    // synced.
    const QString stamp = m_app->preferencesRepository()->get(QStringLiteral("lastSyncTimestamp")).value_or(QString());
    QString lastSync;
    if (stamp.isEmpty()) {
        lastSync = tr("Never synced");
    } else {
        // A stamp that does not parse is shown as stored rather than dropped.
        const QDateTime moment = QDateTime::fromString(stamp, Qt::ISODate);
        lastSync = tr("Last synced: %1")
                       .arg(moment.isValid() ? languageDateText(moment.toLocalTime(), tr("MMM d, h:mm ap")) : stamp);
    }
    // The engine's last error is added only while it is in the Error state.
    if (engine->state() == SyncEngine::Error && !engine->lastError().isEmpty())
        lastSync += tr("\nError: %1").arg(engine->lastError());
    m_lastSyncLabel->setText(lastSync);
    m_lastSyncLabel->show();
    m_syncButtonRow->show();

    // Neither name nor email is known, so the user is fetched. The QPointer drops the callback's
    // work if this screen is gone by then.
    if (user.displayName.isEmpty() && user.email.isEmpty()) {
        QPointer<SettingsScreen> self(this);
        auth->fetchCurrentUser([self](const LumoAccount::User &fetched) {
            // Refreshes only when the fetch brought a name or email. An empty result therefore
            // cannot lead to another fetch on every refresh.
            if (self && (!fetched.displayName.isEmpty() || !fetched.email.isEmpty()))
                self->refresh();
        });
    }
}

// ---- Sync -----------------------------------------------------------------

void SettingsScreen::watchSyncRun(bool includingForceButton)
{
    // Sticky: once a force run is watched, the force button stays disabled until finishSyncRun,
    // even if a plain sync is started in between.
    m_watchingForceButton = m_watchingForceButton || includingForceButton;
    m_syncNowButton->setEnabled(false);
    m_syncNowButton->setText(tr("Syncing..."));
    if (m_watchingForceButton)
        m_forceSyncButton->setEnabled(false);
    // The watch already exists, so only the buttons were updated; one connection is enough for any
    // number of starts.
    if (m_syncWatch)
        return;
    // Any state other than Syncing ends the watch, whether the run finished or failed.
    m_syncWatch = connect(m_app->syncEngine(), &SyncEngine::stateChanged, this, [this] {
        if (m_app->syncEngine()->state() != SyncEngine::Syncing)
            finishSyncRun();
    });
}

void SettingsScreen::finishSyncRun()
{
    // Clearing the handle lets the next watchSyncRun connect again.
    disconnect(m_syncWatch);
    m_syncWatch = {};
    m_syncNowButton->setEnabled(true);
    m_syncNowButton->setText(tr("Sync Now"));
    // Re-enables the force button only if a run disabled it.
    if (m_watchingForceButton)
        m_forceSyncButton->setEnabled(true);
    m_watchingForceButton = false;
    // Redraws the status so the new state and last-sync time show.
    refresh();
}

void SettingsScreen::syncNow()
{
    // Watched before the run starts: a run that ends at once (no answer to
    // send to, say) must not leave the buttons disabled.
    watchSyncRun(false);
    m_app->syncEngine()->syncNow();
    // The watch may already be gone if the engine changed state during the call; checking
    // m_syncWatch avoids finishing twice.
    if (m_syncWatch && m_app->syncEngine()->state() != SyncEngine::Syncing)
        finishSyncRun();
}

void SettingsScreen::forceFullSync()
{
    // Asks first and does nothing if the answer is No.
    if (!askDestructive(tr("Force Full Sync"),
            tr("This will re-upload every local row to the server and re-download all server data. Use this if "
               "data appears out of sync between devices.\n\nContinue?")))
        return;
    watchSyncRun(true);
    // The engine marks every row pending and forgets its place in the feed
    // in one transaction, after a sync that is running now has ended.
    m_app->syncEngine()->forceFullSync();
    // As in syncNow: a forced run that does not reach the Syncing state still ends the watch.
    if (m_syncWatch && m_app->syncEngine()->state() != SyncEngine::Syncing)
        finishSyncRun();
}

bool SettingsScreen::askDestructive(const QString &title, const QString &text)
{
    // The text is plain, and No is the default button, so pressing Enter declines.
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No, this);
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::No);
    return UserPrompts::current()->runDialog(&box) == QMessageBox::Yes;
}

// ---- Backup ---------------------------------------------------------------

void SettingsScreen::exportBackup()
{
    BackupExporter *exporter = m_app->backupExporter();
    // A second export is refused while one runs; the button is disabled then anyway.
    if (exporter->isRunning())
        return;
    // The proposed file name carries today's date in ISO form.
    const QString proposed =
        QStringLiteral("tallyra-backup-%1.zip").arg(QDate::currentDate().toString(Qt::ISODate));
    const QString path =
        FileChooser::current()->saveFileName(this, tr("Export Backup"), proposed, tr("ZIP Files (*.zip)"));
    // An empty path means the file chooser was cancelled.
    if (path.isEmpty())
        return;

    // Written on a thread of its own; backupExported() tells how it ended.
    if (exporter->start(path))
        showExportRunning(true);
}

void SettingsScreen::showExportRunning(bool running)
{
    m_exportButton->setEnabled(!running);
    m_exportButton->setText(running ? tr("Exporting...") : tr("Export Backup"));
}

void SettingsScreen::backupExported(const BackupExportResult &result)
{
    // Each outcome gets its own message. The path and reason go through plainTextMessage, so they
    // are shown as typed.
    switch (result.outcome) {
    case BackupExportResult::Saved:
        UserPrompts::current()->information(this, tr("Backup Complete"),
            plainTextMessage(tr("Backup saved to:\n%1").arg(result.path)));
        break;
    case BackupExportResult::ArchiveFailed:
        UserPrompts::current()->warning(this, tr("Backup Failed"),
            result.reason.isEmpty()
                ? tr("The backup archive could not be created.")
                : plainTextMessage(tr("The backup archive could not be created: %1.").arg(result.reason)));
        break;
    case BackupExportResult::FileFailed:
        UserPrompts::current()->warning(this, tr("Backup Failed"),
            plainTextMessage(tr("Could not write to:\n%1\n\n%2").arg(result.path, result.reason)));
        break;
    // A stopped export is reported with no message.
    case BackupExportResult::Stopped:
        break;
    }
    // In every outcome the button comes back.
    showExportRunning(false);
}

void SettingsScreen::importBackup()
{
    const QString path = FileChooser::current()->openFileName(this, tr("Import Backup"), tr("ZIP Files (*.zip)"));
    if (path.isEmpty())
        return;

    const QString replaceText = tr("Replace all with backup data");
    const QString keepNewerText = tr("Keep newer (compare timestamps)");
    const QString skipText = tr("Skip existing items");
    QInputDialog choice(this);
    choice.setWindowTitle(tr("Import Mode"));
    choice.setLabelText(tr("How should existing data be handled?"));
    choice.setComboBoxItems({replaceText, keepNewerText, skipText});
    choice.setComboBoxEditable(false);
    // Replace is preselected, which is the choice that the confirmation below guards.
    choice.setTextValue(replaceText);
    if (UserPrompts::current()->runDialog(&choice) != QDialog::Accepted)
        return;
    // The mode is found by comparing the chosen text with the three labels. A text matching none
    // of them stays ReplaceAll.
    const QString chosen = choice.textValue();
    BackupImportMode mode = BackupImportMode::ReplaceAll;
    if (chosen == keepNewerText)
        mode = BackupImportMode::KeepNewer;
    else if (chosen == skipText)
        mode = BackupImportMode::SkipExisting;

    // Only Replace asks for confirmation; the other two modes keep stored rows in some cases.
    if (mode == BackupImportMode::ReplaceAll
        && !askDestructive(tr("Replace Data"),
               tr("Every row in the backup will replace the stored row of the same item, including changes made "
                  "since the backup was saved. This cannot be undone.\n\nContinue?")))
        return;

    // Checks only that the file can be opened for reading, so an unreadable file fails here before
    // a thread is started; the temporary QFile closes at once.
    if (!QFile(path).open(QIODevice::ReadOnly)) {
        UserPrompts::current()->warning(this, tr("Import Failed"), tr("Could not read file."));
        return;
    }
    // Read and written on a thread of its own; backupRestored() tells how it ended.
    if (!m_app->backupRestorer()->start(path, mode))
        return;
    showRestoreRunning(true);
}

void SettingsScreen::showRestoreRunning(bool running)
{
    m_importButton->setEnabled(!running);
    m_importButton->setText(running ? tr("Importing...") : tr("Import Backup"));
    // The window is a child of this screen and application-modal. show() does not block, so the
    // restore's signals keep arriving.
    if (running) {
        auto *window = new RestoreProgressWindow(this);
        // m_restoreProgress only ever holds a RestoreProgressWindow set here, which the casts
        // elsewhere rely on.
        m_restoreProgress = window;
        window->show();
    } else if (m_restoreProgress) {
        // end() closes it despite the blocked reject(). deleteLater frees it once control returns
        // to the event loop.
        static_cast<RestoreProgressWindow *>(m_restoreProgress.data())->end();
        m_restoreProgress->deleteLater();
        m_restoreProgress = nullptr;
    }
}

void SettingsScreen::backupRestored(const BackupRestoreResult &restore)
{
    // Only the screen that started it tells of it.
    if (!m_restoreProgress)
        return;
    showRestoreRunning(false);
    // fileRead false means the restorer could not read the archive; it is reported like the early
    // read check in importBackup.
    if (!restore.fileRead) {
        UserPrompts::current()->warning(this, tr("Import Failed"), tr("Could not read file."));
        return;
    }
    // The data is announced already: the views behind the message show it.
    refresh();
    // A restore may bring deleted accounts back, so this is announced just as restoring one
    // account is.
    Q_EMIT deletedAccountRestored();

    // A restore that failed kept nothing, whatever it had counted.
    const BackupImportResult &result = restore.import;
    // An aborted restore, or one that imported nothing and has errors, shows the first error in
    // place of the counts.
    if (result.aborted || (result.totalImported() == 0 && !result.errors.isEmpty())) {
        UserPrompts::current()->warning(this, tr("Import Failed"), plainTextMessage(result.errors.constFirst()));
    } else {
        UserPrompts::current()->information(
            this, tr("Import Complete"), plainTextMessage(restoreResultText(result, restore.mode)));
    }
}

// Example: 8 skipped with 2 kept as stored leaves 6 with reasons. At most 5 of those rows are
// listed, then "and 1 more"; the count comes from the totals, not from the size of skippedRows.
QString SettingsScreen::restoreResultText(const BackupImportResult &result, BackupImportMode mode)
{
    QStringList lines{tr("Imported %1 items, skipped %2.").arg(result.totalImported()).arg(result.totalSkipped())};
    if (result.keptStored > 0) {
        // %n picks the plural form. In KeepNewer mode the message also says why the stored item
        // won.
        lines << (mode == BackupImportMode::KeepNewer
                      ? tr("%n item(s) kept as stored: the stored one is as new or newer.", nullptr,
                          result.keptStored)
                      : tr("%n item(s) kept as stored.", nullptr, result.keptStored));
    }
    if (result.unreadableStamps > 0) {
        lines << tr("%n item(s) in the backup had a time stamp that could not be read; such a stamp counts as older "
                    "than any other.",
            nullptr, result.unreadableStamps);
    }
    const int reasoned = result.totalSkipped() - result.keptStored;
    if (reasoned > 0 && !result.skippedRows.isEmpty()) {
        // The empty string puts a blank line between the counts and the list of skipped rows.
        lines << QString() << tr("%n item(s) skipped:", nullptr, reasoned);
        constexpr int shown = 5;
        for (qsizetype i = 0; i < result.skippedRows.size() && i < shown; ++i) {
            const BackupSkippedRow &row = result.skippedRows.at(i);
            lines << tr("%1: %2").arg(row.path, row.reason);
        }
        if (reasoned > shown)
            lines << tr("and %1 more").arg(reasoned - shown);
    }
    return lines.join(QLatin1Char('\n'));
}

// ---- Deleted accounts -----------------------------------------------------

void SettingsScreen::reloadDeletedAccounts()
{
    const QListWidgetItem *current = m_deletedList->currentItem();
    // The selected id is remembered before clear() deletes the items.
    const QString selectedId = current ? current->data(Qt::UserRole).toString() : QString();
    m_deletedList->clear();
    // clear() may already have disabled it through currentRowChanged; doing it here covers a list
    // that was empty.
    m_restoreButton->setEnabled(false);
    const QList<Account> deleted = m_app->accountRepository()->listDeleted();
    // With no deleted accounts the whole section is hidden.
    m_deletedSection->setVisible(!deleted.isEmpty());
    for (const Account &account : deleted) {
        // A list item shows its text as typed, never as markup.
        auto *item = new QListWidgetItem(account.name, m_deletedList);
        // The id lives under Qt::UserRole and is what restoreSelectedAccount passes on.
        item->setData(Qt::UserRole, account.id);
        // A reload while the user has picked one keeps the pick.
        if (account.id == selectedId)
            m_deletedList->setCurrentItem(item);
    }
}

void SettingsScreen::restoreSelectedAccount()
{
    const QListWidgetItem *item = m_deletedList->currentItem();
    const QString id = item ? item->data(Qt::UserRole).toString() : QString();
    if (id.isEmpty())
        return;
    // The name is taken now, because reloadDeletedAccounts below deletes the item that this
    // pointer refers to.
    const QString name = item->text();
    // The account with its history comes back in one SQL transaction.
    const bool restored = m_app->accountOperations()->restoreAccount(id);
    // Reloaded whether the restore worked or not, so the list matches the stored accounts.
    reloadDeletedAccounts();
    if (!restored) {
        // The database's last failure reason, if any, is added to the message; with none the plain
        // message is shown.
        const QString reason = WriteResultPrompt::failureReason(m_app->database());
        UserPrompts::current()->warning(this, tr("Restore Failed"),
            plainTextMessage(reason.isEmpty()
                    ? tr("The account \"%1\" could not be restored. Nothing was changed.").arg(name)
                    : tr("The account \"%1\" could not be restored: %2. Nothing was changed.").arg(name, reason)));
        return;
    }
    // Only a restore that succeeded is announced.
    Q_EMIT deletedAccountRestored();
}
