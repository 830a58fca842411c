/*
 * Keeps widgets' colours and fonts in step with the application palette. PaletteFollower is one
 * event filter on the application that holds a restyle function per widget. When Qt announces a
 * new application palette, it runs every function and then re-polishes each widget that has a
 * style sheet. The colour helpers read the palette on each call and choose a dark or light value
 * from the window's lightness. setThemedStyleSheet and its wrappers hand that choice to
 * followPalette as a restyle function. The font helpers store the role and weight as widget
 * properties, so roleFontForWidget can rebuild the font later.
 */
#include "ui/palettehelpers.h"

#include "app/uiprefs.h"
#include "ui/thememanager.h"

#include <QApplication>
#include <QEvent>
#include <QHash>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QVariant>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace {

// One filter on the application object: Qt announces a new application
// palette to it before it walks the widgets.
class PaletteFollower : public QObject
{
public:
    static PaletteFollower *instance()
    {
        // If the follower is deleted along with its qApp parent, the QPointer reads null and the
        // next call makes a new one; before qApp exists the result is null.
        static QPointer<PaletteFollower> follower;
        if (!follower && qApp) {
            follower = new PaletteFollower(qApp);
            qApp->installEventFilter(follower);
        }
        return follower;
    }

    void follow(QWidget *widget, std::function<void()> restyle)
    {
        // The destroyed connection is made only on a widget's first call; later calls replace the
        // function, so the hash never keeps a deleted widget's key.
        if (!m_restylers.contains(widget))
            connect(widget, &QObject::destroyed, this, [this, widget] { m_restylers.remove(widget); });
        m_restylers.insert(widget, std::move(restyle));
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == qApp && event->type() == QEvent::ApplicationPaletteChange)
            restyleAll();
        // Returning false lets the palette change go on to the application and its widgets as
        // usual.
        return false;
    }

private:
    explicit PaletteFollower(QObject *parent)
        : QObject(parent)
    {
    }

    void restyleAll()
    {
        // A restyle function may create or delete widgets: run copies.
        const auto restylers = m_restylers;
        for (auto it = restylers.cbegin(); it != restylers.cend(); ++it) {
            // The live hash is checked so that a widget destroyed by an earlier restyle in this
            // loop is skipped.
            if (m_restylers.contains(it.key()))
                it.value()();
        }
        // This runs after the restyle functions, so widgets whose sheets were not rebuilt are
        // still polished against the new palette.
        repolishStyledWidgets();
    }

    QHash<QWidget *, std::function<void()>> m_restylers;
};

double relativeLuminance(const QColor &color)
{
    const auto channel = [](double value) {
        // Linearises one sRGB channel; for example 0.5 becomes ((0.5 + 0.055) / 1.055)^2.4, about
        // 0.214.
        return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    const QColor rgb = color.toRgb();
    return 0.2126 * channel(rgb.redF()) + 0.7152 * channel(rgb.greenF()) + 0.0722 * channel(rgb.blueF());
}

QColor forPalette(const char *dark, const char *light)
{
    return QColor(isDarkPalette() ? dark : light);
}

} // namespace

void repolishStyledWidgets()
{
    // Parents before their children: a child's style sheet font is
    // resolved against its parent's font as it is at that moment.
    std::function<void(QWidget *)> repolish = [&repolish](QWidget *widget) {
        const QString sheet = widget->styleSheet();
        if (!sheet.isEmpty())
            widget->setStyleSheet(sheet);
        const QList<QWidget *> children = widget->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
        for (QWidget *child : children) {
            // Child windows are left out because topLevelWidgets lists them as well, so each
            // window is walked only once.
            if (!child->isWindow())
                repolish(child);
        }
    };
    const QList<QWidget *> windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows)
        repolish(window);
}

bool isDarkPalette()
{
    // Lightness runs from 0 to 255; a window colour of #202020 has lightness 32 and counts as
    // dark.
    return QGuiApplication::palette().color(QPalette::Window).lightness() < 128;
}

QColor accentColorForPalette()
{
    const QColor accent = UiPrefs::accentColor();
    // On a dark palette the accent is made 35% lighter, so it still stands out against a dark
    // background.
    return isDarkPalette() ? accent.lighter(135) : accent;
}

QColor negativeAmountColor()
{
    return forPalette("#FF8A80", "#C62828");
}

QColor positiveAmountColor()
{
    return forPalette("#66BB6A", "#2E7D32");
}

QColor successTextColor()
{
    return isDarkPalette() ? positiveAmountColor() : QColor(0, 136, 0);
}

QColor warningColor()
{
    return forPalette("#FFA726", "#E65100");
}

QColor mutedTextColor()
{
    return QColor(0x6E, 0x8A, 0x7E);
}

QString mutedTextStyle()
{
    return QStringLiteral("color: %1;").arg(mutedTextColor().name());
}

void followPaletteChanges()
{
    PaletteFollower::instance();
}

void followPalette(QWidget *widget, std::function<void()> restyle)
{
    if (!widget || !restyle)
        return;
    // The restyle runs at once, so the widget is styled even if no follower can be made (no qApp
    // yet).
    restyle();
    if (PaletteFollower *follower = PaletteFollower::instance())
        follower->follow(widget, std::move(restyle));
}

void setThemedStyleSheet(QWidget *widget, std::function<QString()> build)
{
    if (!widget || !build)
        return;
    // The lambda holds the raw widget pointer; it is removed from the hash when the widget is
    // destroyed, so it is not called afterwards.
    followPalette(widget, [widget, build = std::move(build)] { widget->setStyleSheet(build()); });
}

void setThemedTextColor(QWidget *widget, const QColor &dark, const QColor &light)
{
    setThemedStyleSheet(widget, [dark, light] {
        return QStringLiteral("color: %1;").arg((isDarkPalette() ? dark : light).name(QColor::HexRgb));
    });
}

void setAccentTextColor(QWidget *widget)
{
    setThemedStyleSheet(
        widget, [] { return QStringLiteral("color: %1;").arg(accentColorForPalette().name(QColor::HexRgb)); });
}

double contrastRatio(const QColor &a, const QColor &b)
{
    const double first = relativeLuminance(a);
    const double second = relativeLuminance(b);
    // White against black gives (1 + 0.05) / (0 + 0.05) = 21; a colour against itself gives 1.
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

void markAccentButton(QWidget *widget)
{
    if (!widget)
        return;
    widget->setProperty("lumoAccentButton", true);
    widget->setStyleSheet(ThemeManager::accentButtonStyleSheet());
}

void applyFontRole(QWidget *widget, int role)
{
    if (!widget)
        return;
    // The role is stored as a property so that roleFontForWidget can rebuild this font later.
    widget->setProperty("lumoFontRole", role);
    widget->setFont(ThemeManager::fontForRole(role));
}

void applyFontRoleWithWeight(QWidget *widget, int role, int weight)
{
    if (!widget)
        return;
    widget->setProperty("lumoFontRole", role);
    widget->setProperty("lumoFontWeight", weight);
    // The weight property is set first, so the first font built already carries it.
    widget->setFont(roleFontForWidget(widget));
}

QFont roleFontForWidget(const QWidget *widget)
{
    QFont font = ThemeManager::fontForRole(widget->property("lumoFontRole").toInt());
    if (widget->property("lumoFontItalic").toBool())
        font.setItalic(true);
    const QVariant weight = widget->property("lumoFontWeight");
    // With no weight property set, the role font keeps its own weight.
    if (weight.isValid())
        font.setWeight(QFont::Weight(weight.toInt()));
    return font;
}

QIcon iconFontPixmap(const QPalette &palette)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    QFont font(QStringLiteral("Material Icons"));
    font.setPixelSize(16);
    painter.setFont(font);
    // The glyph takes the placeholder text colour of the palette's current group.
    painter.setPen(palette.color(palette.currentColorGroup(), QPalette::PlaceholderText));
    painter.drawText(pixmap.rect(), Qt::AlignCenter, QString(QChar(0xE935)));
    painter.end();
    return QIcon(pixmap);
}
