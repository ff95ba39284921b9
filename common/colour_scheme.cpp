#include "colour_scheme.h"

#include <QGuiApplication>

namespace veltrane {

namespace {

struct SchemeColours {
    QColor window, text, base, alternateBase, button, light, midlight, mid, dark, shadow;
    QColor disabledText, disabledBase, disabledButton, placeholder, link, linkVisited;
};

// Contrast of each text against its ground, light / dark: window text 21 / 13.1, fields 21 /
// 11.5, buttons 18.3 / 9.8, disabled texts 5.0 / 4.9 at the least (on the lightened face Fusion
// draws a drop-down with), placeholders 5.2 / 5.5,
// links 8.6 / 6.9 at the least, selected text on the highlight 5.1 in both.
const SchemeColours lightColours{
    QColor(0xffffff), QColor(Qt::black), QColor(0xffffff), QColor(0xf5f5f5),
    QColor(0xefefef), QColor(0xffffff),  QColor(0xcacaca), QColor(0xb8b8b8),
    QColor(0x9f9f9f), QColor(0x767676),  QColor(0x666666), QColor(0xffffff),
    QColor(0xefefef), QColor(0x6d6d6d),  QColor(0x0000ff), QColor(0x800080)};
const SchemeColours darkColours{
    QColor(0x202020), QColor(0xe6e6e6),  QColor(0x2a2a2a), QColor(0x303030),
    QColor(0x353535), QColor(0x505050),  QColor(0x404040), QColor(0x2a2a2a),
    QColor(0x1a1a1a), QColor(Qt::black), QColor(0xb0b0b0), QColor(0x262626),
    QColor(0x2c2c2c), QColor(0xa0a0a0),  QColor(0x7ab8ff), QColor(0xc89bff)};

const QColor highlight(0x1f6fbf);
const QColor highlightedText(0xffffff);

} // namespace

ColourScheme schemeOf(const QPalette& palette)
{
    return palette.color(QPalette::Window).lightnessF() <
                   palette.color(QPalette::WindowText).lightnessF()
               ? ColourScheme::Dark
               : ColourScheme::Light;
}

ColourScheme desktopScheme()
{
    return schemeOf(QGuiApplication::palette());
}

QPalette windowPalette(ColourScheme scheme)
{
    const SchemeColours& colours = scheme == ColourScheme::Dark ? darkColours : lightColours;
    QPalette palette(colours.text, colours.button, colours.light, colours.dark, colours.mid,
                     colours.text, QColor(0xffffff), colours.base, colours.window);
    palette.setColor(QPalette::Midlight, colours.midlight);
    palette.setColor(QPalette::Shadow, colours.shadow);
    palette.setColor(QPalette::AlternateBase, colours.alternateBase);
    palette.setColor(QPalette::ToolTipBase, colours.base);
    palette.setColor(QPalette::ToolTipText, colours.text);
    palette.setColor(QPalette::PlaceholderText, colours.placeholder);
    palette.setColor(QPalette::Highlight, highlight);
    palette.setColor(QPalette::HighlightedText, highlightedText);
    palette.setColor(QPalette::Link, colours.link);
    palette.setColor(QPalette::LinkVisited, colours.linkVisited);
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, colours.disabledText);
    palette.setColor(QPalette::Disabled, QPalette::Base, colours.disabledBase);
    palette.setColor(QPalette::Disabled, QPalette::Button, colours.disabledButton);
    return palette;
}

QColor boundaryColour(ColourScheme scheme)
{
    // Light: 3.7:1 on the window and fields, 3.2 on buttons; dark: 4.7, 4.2 and 3.6. The greys
    // the style derives from the window reach only 1.7:1 in light and 1.1 in dark.
    return scheme == ColourScheme::Dark ? QColor(0x8a8a8a) : QColor(0x858585);
}

QColor focusColour(ColourScheme scheme)
{
    // The highlight's blue, 5.1:1 on white and 4.5 on buttons; over dark grounds a lighter blue,
    // 7.9 on the window and 5.9 on buttons, where the highlight would reach only 2.4.
    return scheme == ColourScheme::Dark ? QColor(0x7ab8ff) : highlight;
}

QColor resultColour(ColourScheme scheme)
{
    // Pure red reaches only 4.0:1 on white and 4.1:1 on the dark window; these reach 6.1 and 6.5
    // there, and 5.3 and 4.9 on buttons.
    return scheme == ColourScheme::Dark ? QColor(0xff7b7b) : QColor(0xc80000);
}

} // namespace veltrane
