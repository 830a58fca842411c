/*
 * Builds the application's light and dark palettes from fixed colour tables plus the user's accent
 * colour, and installs them, together with the scaled base font, on the whole application.
 * setTheme is the single path that applies a theme: it picks dark or light (asking the system
 * scheme for System), sets palette and font, stores the choice and emits themeChanged. The system
 * scheme's change signal reapplies the palette only while System is selected. Font-scale and
 * accent changes update the shared UiPrefs values, rerun setTheme, and then restyle widgets marked
 * with the lumoFontRole or lumoAccentButton properties, because their fonts or style sheets were
 * set on the widget itself.
 */
#include "ui/thememanager.h"

#include "app/uiprefs.h"
#include "data/preferencesrepository.h"
#include "ui/palettehelpers.h"
#include "ui/systemcolorscheme.h"

#include <QApplication>
#include <QVariant>
#include <QWidget>

#include <algorithm>

namespace {

// Point size of role 0: the base size (10 for a font sized in pixels)
// scaled by the font scale, never below one point.
int scaledPointSize()
{
    // A font sized in pixels reports a point size of -1, which the check below replaces with 10.
    int base = UiPrefs::baseFont().pointSize();
    if (base < 1)
        base = 10;
    // Integer division truncates: base 11 at 120% gives 1320 / 100 = 13, not 13.2.
    return std::max(base * UiPrefs::fontScalePercent() / 100, 1);
}

QFont baseFontAt(int pointSize)
{
    // Only the point size changes; family and other attributes come from the base font.
    QFont font = UiPrefs::baseFont();
    font.setPointSize(pointSize);
    return font;
}

QFont baseFontAt(int pointSize, int weight)
{
    QFont font = baseFontAt(pointSize);
    font.setWeight(QFont::Weight(weight));
    return font;
}

// Each field is a colour string parsed by QColor; the brace-initialised tables in darkPalette and
// lightPalette rely on this field order.
struct PaletteColors
{
    const char *window;
    const char *windowText;
    const char *base;
    const char *alternateBase;
    const char *text;
    const char *button;
    const char *buttonText;
    const char *toolTipBase;
    const char *toolTipText;
    const char *placeholderText;
    const char *mid;
    const char *light;
    const char *dark;
    // Dimmer than text, yet still 3:1 on windows, fields and buttons: a
    // disabled button or field must be read to tell what it would do.
    const char *disabledText;
};

// Selected rows: light text on a deep shade of the accent in the dark
// theme (a bright bar with dark text glares on a dark window), the accent
// itself in the light theme. Either way the text reads on the bar.
constexpr double kSelectionContrast = 4.5;

QColor mixed(const QColor &from, const QColor &to, double share)
{
    // Linear blend per channel: share 0 returns from, 1 returns to, and mixing black towards white
    // at 0.15 gives a grey of 0.15 in each channel.
    return QColor::fromRgbF(from.redF() + (to.redF() - from.redF()) * share,
                            from.greenF() + (to.greenF() - from.greenF()) * share,
                            from.blueF() + (to.blueF() - from.blueF()) * share);
}

// Perceived brightness decides between light and dark text on the accent.
QColor textOnAccent(const QColor &accent)
{
    // The weights add up to 1000, so brightness runs from 0 to 255000 and 151000 sits at about 151
    // on a 0–255 scale; accent (0,120,215) gives 70440 + 24510 = 94950, below it, so the text is
    // white.
    const int brightness = 299 * accent.red() + 587 * accent.green() + 114 * accent.blue();
    return QColor(brightness < 151000 ? "#FFFFFF" : "#12211B");
}

QColor darkSelection(const QColor &accent, const QColor &window, const QColor &text)
{
    // Starts 55% of the way from the window colour to the accent, then darkens by a factor of 1.1
    // per step until the text reaches the contrast target; after 20 steps it stops even if the
    // target is not met.
    QColor selection = mixed(window, accent, 0.55);
    for (int step = 0; step < 20 && contrastRatio(selection, text) < kSelectionContrast; ++step)
        selection = selection.darker(110);
    return selection;
}

// Links (the About box, the preferences' links) are the accent, darkened
// on a light window or lightened on a dark one until they read as body
// text must: a dark accent is nearly invisible on the dark window.
constexpr double kLinkContrast = 4.5;

QColor readableLink(const QColor &accent, const PaletteColors &c, bool dark)
{
    const QColor window(c.window);
    const QColor base(c.base);
    const QColor towards = dark ? QColor(Qt::white) : QColor(Qt::black);
    // Each step moves 15% of the remaining way towards white or black and checks the worse of the
    // window and field contrasts; the loop also gives up after 20 steps.
    QColor link = dark ? accent.lighter(135) : accent;
    for (int step = 0; step < 20 && std::min(contrastRatio(link, window), contrastRatio(link, base)) < kLinkContrast;
         ++step)
        link = mixed(link, towards, 0.15);
    return link;
}

QPalette buildPalette(const PaletteColors &c, const QColor &highlight, const QColor &highlightedText,
    const QColor &link)
{
    QPalette palette;
    // setColor without a group sets the role in every colour group; the three disabled-group calls
    // at the end then override only the disabled text roles.
    palette.setColor(QPalette::Window, QColor(c.window));
    palette.setColor(QPalette::WindowText, QColor(c.windowText));
    palette.setColor(QPalette::Base, QColor(c.base));
    palette.setColor(QPalette::AlternateBase, QColor(c.alternateBase));
    palette.setColor(QPalette::Text, QColor(c.text));
    palette.setColor(QPalette::Button, QColor(c.button));
    palette.setColor(QPalette::ButtonText, QColor(c.buttonText));
    palette.setColor(QPalette::Highlight, highlight);
    palette.setColor(QPalette::HighlightedText, highlightedText);
    palette.setColor(QPalette::ToolTipBase, QColor(c.toolTipBase));
    palette.setColor(QPalette::ToolTipText, QColor(c.toolTipText));
    palette.setColor(QPalette::PlaceholderText, QColor(c.placeholderText));
    palette.setColor(QPalette::Mid, QColor(c.mid));
    palette.setColor(QPalette::Light, QColor(c.light));
    palette.setColor(QPalette::Dark, QColor(c.dark));
    palette.setColor(QPalette::Link, link);
    // Visited links use the same colour, so a link does not change colour after it is followed.
    palette.setColor(QPalette::LinkVisited, link);
    const QColor disabled(c.disabledText);
    palette.setColor(QPalette::Disabled, QPalette::WindowText, disabled);
    palette.setColor(QPalette::Disabled, QPalette::Text, disabled);
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, disabled);
    return palette;
}

} // namespace

ThemeManager::ThemeManager(PreferencesRepository *preferences, QObject *parent)
    : QObject(parent)
    , m_preferences(preferences)
{
    // The default system scheme goes through the same setter, so it is owned and connected like
    // one set later.
    setSystemColorScheme(new SystemColorScheme);
    followPaletteChanges();
}

ThemeManager::~ThemeManager() = default;

void ThemeManager::setSystemColorScheme(SystemColorScheme *scheme)
{
    // Null and the current scheme are ignored; any other replaces the old one, which is deleted,
    // and the new one becomes a child so it is deleted with the manager.
    if (!scheme || scheme == m_systemScheme)
        return;
    delete m_systemScheme;
    m_systemScheme = scheme;
    m_systemScheme->setParent(this);
    connect(m_systemScheme, &SystemColorScheme::changed, this, &ThemeManager::onColorSchemeChanged);
}

QString ThemeManager::themeToString(Theme theme)
{
    switch (theme) {
    case Light:
        return QStringLiteral("light");
    case Dark:
        return QStringLiteral("dark");
    case System:
        break;
    }
    // Any unknown string maps back to System in themeFromString, so names round-trip and bad
    // stored values fall back to System.
    return QStringLiteral("system");
}

ThemeManager::Theme ThemeManager::themeFromString(const QString &name)
{
    if (name == QLatin1String("light"))
        return Light;
    if (name == QLatin1String("dark"))
        return Dark;
    return System;
}

void ThemeManager::setThemeByName(const QString &name)
{
    setTheme(themeFromString(name));
}

void ThemeManager::setTheme(Theme theme)
{
    // The preference is stored and themeChanged emitted even when the theme did not change;
    // setFontScale and setAccentColor rely on this call to reapply everything.
    m_theme = theme;
    bool dark = theme == Dark;
    if (theme == System)
        dark = m_systemScheme->isDark();
    applyPalette(dark);
    storePreference(QStringLiteral("theme"), themeToString(theme));
    Q_EMIT themeChanged(theme);
}

void ThemeManager::onColorSchemeChanged()
{
    // With Light or Dark chosen, system scheme changes have no effect.
    if (m_theme != System)
        return;
    applyPalette(m_systemScheme->isDark());
    storePreference(QStringLiteral("theme"), themeToString(System));
    Q_EMIT themeChanged(System);
}

void ThemeManager::applyPalette(bool dark)
{
    QApplication::setPalette(dark ? darkPalette() : lightPalette());
    // The font is reset here too, which is how a new font scale reaches the application font.
    QApplication::setFont(scaledFont());
}

void ThemeManager::setFontScale(int percent)
{
    // Out-of-range values are clamped before being stored: 200 becomes 160, 50 becomes 70.
    const int clamped = std::clamp(percent, 70, 160);
    UiPrefs::setFontScalePercent(clamped);
    storePreference(QStringLiteral("fontScale"), QString::number(clamped));
    setTheme(m_theme);
    const QList<QWidget *> widgets = QApplication::allWidgets();
    for (QWidget *widget : widgets) {
        // Fonts set directly on a widget do not follow the application font, so role widgets are
        // given theirs again at the new scale.
        if (widget->property("lumoFontRole").isValid())
            widget->setFont(roleFontForWidget(widget));
    }
    // Style sheets with a font property fixed their widgets' fonts at the
    // old size; polished again, they follow the new one.
    repolishStyledWidgets();
    Q_EMIT fontScaleChanged(clamped);
}

void ThemeManager::setAccentColor(const QColor &color)
{
    // An invalid colour changes nothing and stores nothing.
    if (!color.isValid())
        return;
    UiPrefs::accentColor() = color;
    storePreference(QStringLiteral("accentColor"), color.name(QColor::HexRgb));
    // Rebuilding the palette lets the selection and link colours follow the new accent.
    setTheme(m_theme);
    const QString styleSheet = accentButtonStyleSheet();
    const QList<QWidget *> widgets = QApplication::allWidgets();
    for (QWidget *widget : widgets) {
        if (widget->property("lumoAccentButton").toBool())
            widget->setStyleSheet(styleSheet);
    }
    Q_EMIT accentChanged(color);
}

void ThemeManager::storePreference(const QString &key, const QString &value)
{
    // Without a repository the change still applies but is not persisted.
    if (m_preferences)
        m_preferences->set(key, value);
}

QFont ThemeManager::scaledFont()
{
    return baseFontAt(scaledPointSize());
}

QFont ThemeManager::fontForRole(int role)
{
    // Roles offset from the scaled size; at size 10, role 2 gives 8 (never below 7), role 4 gives
    // 14 semi-bold, role 6 gives 24 bold; role 0 and unknown roles get the plain size.
    const int size = scaledPointSize();
    switch (role) {
    case 1:
        return baseFontAt(size, 500);
    case 2:
        return baseFontAt(std::max(size - 2, 7));
    case 3:
        return baseFontAt(size + 1, 500);
    case 4:
        return baseFontAt(size + 4, 600);
    case 5:
        return baseFontAt(size + 8, 600);
    case 6:
        return baseFontAt(size + 14, 700);
    case 7:
        return monospaceFont();
    default:
        return baseFontAt(size);
    }
}

QFont ThemeManager::monospaceFont()
{
    // The generic family name plus the style hint lets font matching pick a fixed-pitch font; its
    // size tracks the scale but not the base font's family.
    QFont font(QStringLiteral("monospace"));
    font.setStyleHint(QFont::Monospace, QFont::PreferDefault);
    font.setPointSize(scaledPointSize());
    return font;
}

QString ThemeManager::accentButtonStyleSheet()
{
    const QColor accent = UiPrefs::accentColor();
    // Argument order matters: %1 is the accent, %2 the hover shade (darker 115), %3 the pressed
    // shade (darker 140) and %4 this text colour.
    const QString text = textOnAccent(accent).name(QColor::HexRgb).toUpper();
    return QStringLiteral("QPushButton {  background-color: %1;  color: %4;  border: none;  "
                          "border-radius: 4px;  padding: 6px 16px;  font-weight: 600;  "
                          "min-width: 80px;}QPushButton:hover {  background-color: %2;}"
                          "QPushButton:pressed {  background-color: %3;}"
                          // The colours above would hide that the button is off; a
                          // translucent grey reads as disabled on both palettes.
                          "QPushButton:disabled {  background-color: rgba(128, 128, 128, 60);  "
                          "color: rgba(128, 128, 128, 210);}")
        .arg(accent.name(QColor::HexRgb), accent.darker(115).name(QColor::HexRgb),
             accent.darker(140).name(QColor::HexRgb), text);
}

QPalette ThemeManager::darkPalette()
{
    static const PaletteColors colors{"#0F1E19", "#D8E8DF", "#152420", "#1A2E28", "#D8E8DF",
                                      "#1E3530", "#D8E8DF", "#1E3530", "#D8E8DF",
                                      "#8FAF9F", "#2A4038", "#2A4038", "#0A1510", "#708C7F"};
    // Dark selections always carry white text; darkSelection darkens the bar until that text meets
    // the contrast target.
    const QColor selectedText("#FFFFFF");
    const QColor accent = UiPrefs::accentColor();
    return buildPalette(colors, darkSelection(accent, QColor(colors.window), selectedText), selectedText,
                        readableLink(accent, colors, true));
}

QPalette ThemeManager::lightPalette()
{
    static const PaletteColors colors{"#FAFBFA", "#1B2D26", "#FFFFFF", "#F2F7F4", "#1B2D26",
                                      "#E0EBE5", "#1B2D26", "#FFFFFF", "#1B2D26",
                                      "#6E8A7E", "#D8E0DB", "#FFFFFF", "#9BB0A3", "#687E73"};
    const QColor accent = UiPrefs::accentColor();
    // The light theme uses the accent itself as the selection bar, with the text colour chosen by
    // its brightness rather than by a contrast search.
    return buildPalette(colors, accent, textOnAccent(accent), readableLink(accent, colors, false));
}
