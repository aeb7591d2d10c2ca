/*
 * Draws a line icon by name from a table of SVG path data, which is built at the first call and
 * kept. The chosen path and colour are set into a small SVG text, and that text is parsed and
 * rendered anew at each call, so a new icon needs no more than a new row.
 */
#include "ui/art/art.h"

#include <QSvgRenderer>

namespace vesk::art {

void icon(QPainter& p, const QVariantMap& args) {
    // Strokes on a grid of 24 by 24.
    static const QHash<QString, QString> paths{
        {"auto", "M4 11V10q0-4 4-4H19M16 3l3 3-3 3M20 13v1q0 4-4 4H5M8 21l-3-3 3-3"},
        {"backspace", "M9 5H21V19H9L3 12zM12 9l5 6M17 9l-5 6"},
        {"cart", "M3 4H6L8.5 16H18.5L21 8H7M10 20h.1M17 20h.1"},
        {"check", "M5 13l5 5L19 7"},
        {"chips", "M4 7c0-4 16-4 16 0s-16 4-16 0V17c0 4 16 4 16 0V7M4 12c0 4 16 4 16 0"},
        {"clear", "M4 7H20M9 7V4h6V7M6 7L7 20H17L18 7M10 11v5M14 11v5"},
        {"clock", "M12 3a9 9 0 1 0 .01 0zM12 7v5l3.5 2.5"},
        {"close", "M6 6L18 18M18 6L6 18"},
        {"double", "M6 12l6-6 6 6M6 19l6-6 6 6"},
        {"down", "M5 9l7 7 7-7"},
        {"exit", "M3 12L12 4l9 8M6 10V20h4V14h4v6h4V10"},
        {"first", "M17 5l-7 7 7 7M6 5V19"},
        {"history", "M6 3H18V21l-3-2-3 2-3-2-3 2zM9.5 8h5M9.5 12h5"},
        {"info", "M12 3a9 9 0 1 0 .01 0zM12 11v5.5M12 7.6v.1"},
        {"key", "M8 11a4.5 4.5 0 1 0 .01 0zM11.5 12L20 4M17 7l3 3"},
        {"last", "M7 5l7 7-7 7M18 5V19"},
        {"minus", "M5 12H19"},
        {"next", "M9 5l7 7-7 7"},
        {"plus", "M5 12H19M12 5V19"},
        {"power", "M12 3v8M7 6.5a8 8 0 1 0 10 0"},
        {"previous", "M15 5l-7 7 7 7"},
        {"remove", "M12 3a9 9 0 1 0 .01 0zM8 12h8"},
        {"repeat", "M19.5 9A8 8 0 1 0 20 13M20 4V9H15"},
        {"report", "M4 4V20H20M9 16V12M13.5 16V7M18 16V10"},
        {"scan", "M3 8V5H6M18 5h3V8M21 16v3H18M6 19H3V16M7.5 9v6M11 9v6M13.5 9v6M16.5 9v6"},
        {"shift", "M12 4l8 9H16v7H8V13H4z"},
        {"shuffle", "M3 7H7L15 17h5M3 17H7L15 7h5M18 4l3 3-3 3M18 14l3 3-3 3"},
        {"sound", "M4 9.5H8L13 5V19L8 14.5H4zM16.5 9q2 3 0 6M19 6.5q4 5.5 0 11"},
        {"undo", "M8 5L4 9l4 4M4 9H14c8 0 8 10 0 10H9"},
        {"up", "M5 15l7-7 7 7"},
        {"user", "M12 4a4 4 0 1 0 .01 0zM4 21c1-8 15-8 16 0"},
        {"zoom-in", "M10.5 4a6.5 6.5 0 1 0 .01 0zM15.5 15.5L21 21M8 10.5h5M10.5 8v5"},
        {"zoom-out", "M10.5 4a6.5 6.5 0 1 0 .01 0zM15.5 15.5L21 21M8 10.5h5"},
    };
    const QString name = args["name"].toString();
    // An unknown name is logged but not refused: value() below then yields an empty path, and
    // drawing goes on with it.
    if (!paths.contains(name))
        qWarning("There is no icon named %s", qPrintable(name));
    // Round caps turn strokes of a tenth of a unit, such as the wheels of the cart, into dots.
    const QString svg = R"(<svg viewBox="0 0 24 24"><path d="%1" fill="none" stroke="%2" stroke-width="2"
        stroke-linecap="round" stroke-linejoin="round"/></svg>)";
    // The grid of 24 is spread over 200 units about the origin, so a stroke of 2 comes out about
    // 16.7 wide. QColor::name() gives #rrggbb, so the stroke is opaque whatever the colour's
    // alpha.
    QSvgRenderer(svg.arg(paths.value(name), colorOf(args["color"]).name()).toUtf8())
        .render(&p, {-100, -100, 200, 200});
}

} // namespace vesk::art
