/*
 * Turns a table of short path texts into pictograms, lists of points scaled to the unit square,
 * and hands them out by name. The first lookup traces the whole table; later ones only search the
 * finished map. `trace` reads one command letter at a time, and each command either starts a
 * figure or works on the picture's last one, so a path has to begin with M, E or A. Curves,
 * ellipses and arcs are flattened to points here, which leaves whoever draws a picture with
 * straight edges alone.
 */
#include "Pictures.h"

#include <cmath>
#include <locale>
#include <map>
#include <numbers>
#include <sstream>

namespace APGUI {
namespace {

// Every coordinate and radius in the paths is divided by this: 12 becomes 0.5, the middle of the
// unit square.
constexpr float grid = 24;

// Paths on a grid of 24 by 24:
//   M x y                 starts a figure            L x y    a straight line
//   C x y x y x y         a cubic curve              Z        closes the figure
//   E x y rx ry           an ellipse, as a figure    F        fills the figure, which is convex and clockwise
//   A x y r from to       an arc, in degrees clockwise from the right, as a figure
constexpr std::pair<std::string_view, const char*> paths[] = {
    {"brush", "M 21 3 C 17 4.5 12 9.5 9.5 12.5 L 11.8 14.8 C 15 12 19.5 7 21 3 Z "
              "M 3 21 C 5 18.5 4.5 14.8 8 14.6 C 10 14.8 10.6 16.6 10 18.2 C 9 20.6 5.5 21 3 21 F"},
    {"tongs", "M 7.5 22 L 9.5 17 L 12 13 L 16.5 9 C 18 7 17 4 14 2.5 "
              "M 16.5 22 L 14.5 17 L 12 13 L 7.5 9 C 6 7 7 4 10 2.5 E 12 13 1.9 1.9 F"},
    {"eraser", "M 14.5 3.5 L 21.5 10.5 L 12 20 L 7 20 L 2.5 15.5 Z M 12 20 L 21 20 "
               "M 14.5 3.5 L 21.5 10.5 L 15.5 16.5 L 8.5 9.5 F"},
    {"slice", "A 12 10 7 180 360 M 5 10 L 19 10 A 12 15 7 0 180 F M 1.5 12.5 L 22.5 12.5"},
    {"wand", "M 3 19.5 L 13 9.5 L 14.8 11.3 L 4.8 21.3 F M 17.5 2 L 17.5 5 M 19.5 7 L 22.5 7 M 12.5 6 L 10.5 4 "
             "M 18.5 12 L 20.5 14 E 17 7.3 1.3 1.3 F E 21 3.3 0.9 0.9 F"},
    {"magnet", "M 4 3 L 9 3 L 9 13 C 9 17 15 17 15 13 L 15 3 L 20 3 L 20 13 C 20 23.7 4 23.7 4 13 Z "
               "M 4 3 L 9 3 L 9 7.5 L 4 7.5 F M 15 3 L 20 3 L 20 7.5 L 15 7.5 F"},
    {"selector", "M 3 7 L 3 3 L 7 3 M 14 3 L 18 3 L 18 7 M 3 14 L 3 18 L 7 18 M 10 10 L 22 14.5 L 16.5 16.5 F "
                 "M 10 10 L 16.5 16.5 L 14.5 22 F M 11 11 L 16.3 16.3"},
    {"rotation", "A 12 12 8.5 20 320 M 21.5 3.5 L 21.5 10 L 15 10 F E 12 12 1.8 1.8 F"},
    {"hook", "E 14 4.5 2.2 2.2 M 14 6.7 L 14 10 C 19.5 13 18.5 21.5 12 21.5 C 8 21.5 5.8 18.5 6.3 14 L 9 16.3"},
    {"knife", "M 2 22 L 13.5 8.5 L 17 12 C 13 17.5 8 20.7 2 22 Z M 14.8 7.7 L 19.8 2.2 L 22.3 4.7 L 17.3 10.2 F"},
    {"nest", "E 5 19 2.6 2.6 F M 5 19 C 3 11 10 10 9 2.5 M 5 19 C 12 16 12 7 20 4 M 5 19 C 12 22 15 13 22 14"},
    {"lines", "M 2 7 C 9 0 14 12 22 5 M 2 13 C 9 6 14 18 22 11 M 2 19 C 9 12 14 24 22 17"},
    {"attractor", "M 12 16 C 9 3 1 3 2.5 11 C 3.5 17 9 21 12 16 C 15 3 23 3 21.5 11 C 20.5 17 15 21 12 16 "
                  "E 6.8 12 1.4 2.4 E 17.2 12 1.4 2.4"},
    {"hoop", "E 12 5.5 8.5 2.8 E 12 18.5 8.5 2.8 M 3.5 5.5 L 17 20.7 M 20.5 5.5 L 7 20.7"},
    {"ellipse", "E 12 12 10 7"},
    {"rectangle", "M 3 5.5 L 21 5.5 L 21 18.5 L 3 18.5 Z"},
    {"rod", "M 4 19 L 20 5 E 4 19 1.4 1.4 F E 20 5 1.4 1.4 F"},
    {"triangle", "M 12 3.5 L 21.5 20 L 2.5 20 Z"},
    {"stadium", "A 12 8.5 6 180 360 A 12 15.5 6 0 180 M 6 8.5 L 6 15.5 M 18 8.5 L 18 15.5"},
    {"polyhedron", "M 12 2 L 20.7 7 L 20.7 17 L 12 22 L 3.3 17 L 3.3 7 Z M 12 7 L 17 15.3 L 7 15.3 Z M 12 2 L 12 7 "
                   "M 20.7 17 L 17 15.3 M 3.3 17 L 7 15.3 M 3.3 7 L 12 7 L 20.7 7 M 7 15.3 L 12 22 L 17 15.3"},
    {"box", "M 12 2.5 L 20.5 7 L 20.5 17 L 12 21.5 L 3.5 17 L 3.5 7 Z M 3.5 7 L 12 11.5 L 20.5 7 M 12 11.5 L 12 21.5"},
    {"dice", "M 4 4 L 20 4 L 20 20 L 4 20 Z E 8.3 8.3 1.5 1.5 F E 12 12 1.5 1.5 F E 15.7 15.7 1.5 1.5 F"},
    {"motion", "M 2 16 C 6 16 8 7 15 6.5 E 18.5 6.3 2.6 2.6 F M 2 21 C 8 22 10 16 15 16 E 18.5 16 2.6 2.6 F"},
    {"open", "M 3 19.5 L 3 4.5 L 9 4.5 L 11 7 L 19 7 L 19 10.5 M 3 19.5 L 6 10.5 L 22 10.5 L 19 19.5 Z"},
    {"play", "M 7 4 L 20 12 L 7 20 F"},
    {"pause", "M 6 5 L 10 5 L 10 19 L 6 19 F M 14 5 L 18 5 L 18 19 L 14 19 F"},
    {"stop", "M 6 6 L 18 6 L 18 18 L 6 18 F"},
    {"slower", "M 12 6 L 12 18 L 3 12 F M 21 6 L 21 18 L 12 12 F"},
    {"faster", "M 3 6 L 12 12 L 3 18 F M 12 6 L 21 12 L 12 18 F"},
    {"spin", "M 12 2.5 L 12 12.5 M 16 8 C 25 10 24 16 15 16.8 M 8 8 C -1 10 0 16 9 16.8 M 8 13 L 13 16.8 L 8 20.6 F"},
    {"reset",
     "M 2.5 12 L 12 3.5 L 21.5 12 M 5.5 9.5 L 5.5 20.5 L 18.5 20.5 L 18.5 9.5 M 10 14 L 14 14 L 14 20 L 10 20 F"},
    {"template", "M 8 3 L 16 3 C 12.5 8 19 9.5 19 14.5 C 19 18 16.5 20 15 21.5 L 9 21.5 C 7.5 20 5 18 5 14.5 "
                 "C 5 9.5 11.5 8 8 3 Z"},
    {"import", "M 4 14 L 4 20.5 L 20 20.5 L 20 14 M 12 3 L 12 15 M 7.5 10.7 L 12 15.2 L 16.5 10.7"},
    {"save", "M 4 4 L 16.5 4 L 20 7.5 L 20 20 L 4 20 Z M 8 4 L 15 4 L 15 9 L 8 9 F E 12 14.5 2.3 2.3"},
    {"eye", "M 2 12 C 7 3.5 17 3.5 22 12 C 17 20.5 7 20.5 2 12 Z E 12 12 3 3 F"},
    {"check", "M 4.5 12.5 L 9.5 17.5 L 19.5 6.5"},
    {"chevron", "M 9 5 L 16 12 L 9 19"},
    {"alert", "E 12 12 9.5 9.5 M 12 6.5 L 12 13.5 E 12 17 1.4 1.4 F"},
    {"info", "E 12 12 9.5 9.5 M 12 10.5 L 12 17.5 E 12 7.2 1.4 1.4 F"},
    {"arrow", "M 0 0 L 15 15 L 6.5 15.5 L 0 21.5 F"},
    {"arrow outline", "M 0 0 L 15 15 L 6.5 15.5 L 0 21.5 Z"},
};

// Takes the next two numbers from the stream and leaves it behind them, so successive calls walk
// along the path: "12 6" gives (0.5, 0.25).
osg::Vec2f readPoint(std::istream& path) {
    osg::Vec2f point;
    path >> point.x() >> point.y();
    return point / grid;
}

// Continues a figure from its last point, so the figure must already have one. That point is not
// added again, which is why the loop starts at 1.
void addCurve(Figure& figure, std::istream& path) {
    constexpr int steps = 8;
    // `a` is a copy because adding points may move the figure's storage. The declarations run from
    // left to right, so b, c and d take their points in the order of the text.
    const osg::Vec2f a = figure.points.back(), b = readPoint(path), c = readPoint(path), d = readPoint(path);
    for (int i = 1; i <= steps; ++i) {
        const float t = static_cast<float>(i) / steps, s = 1 - t;
        // The four weights add up to 1. Halfway, at t = 0.5, they are 1/8, 3/8, 3/8 and 1/8; at
        // the last step s is 0 and the point is exactly `d`, from which a following command goes
        // on.
        figure.points.push_back(a * (s * s * s) + b * (3 * s * s * t) + c * (3 * s * t * t) + d * (t * t * t));
    }
}

// Gives 21 points for 20 steps, both ends included. Over a full turn the last point therefore
// falls on the first, and `close` has to take it away.
Figure arc(osg::Vec2f centre, osg::Vec2f radii, float fromDegrees, float toDegrees) {
    constexpr int steps = 20;
    Figure figure;
    for (int i = 0; i <= steps; ++i) {
        // With y growing downwards, rising angles run clockwise. From 180 to 360 degrees, step 10
        // is at 270, where the sine is -1 and the point lies straight above the centre.
        const float angle =
            std::lerp(fromDegrees, toDegrees, static_cast<float>(i) / steps) * std::numbers::pi_v<float> / 180;
        figure.points.push_back(centre + osg::Vec2f(radii.x() * std::cos(angle), radii.y() * std::sin(angle)));
    }
    return figure;
}

/// A point given twice would leave the edge between them without a direction.
void close(Figure& figure) {
    // Needs a figure with at least two distinct points. The end may meet the start only nearly, as
    // after a full turn computed in floats, hence the tolerance. It is far below a tenth of a grid
    // unit, about 0.004 here, which is the finest step in the table.
    figure.closed = true;
    if ((figure.points.front() - figure.points.back()).length() < 1e-4f)
        figure.points.pop_back();
}

// The result keeps the order of the path, so later figures can be drawn over earlier ones.
Picture trace(const char* text) {
    std::istringstream path(text);
    // A new stream takes the program's global locale, under which "4.5" might not be read as one
    // number. The classic locale fixes the point as decimal separator.
    path.imbue(std::locale::classic());
    Picture picture;
    // Reading a character skips the blanks before it. The loop ends with the text, or as soon as a
    // number could not be read, since the stream then stays failed.
    for (char command = 0; path >> command;) {
        if (command == 'M') {
            picture.push_back({{readPoint(path)}});
        } else if (command == 'L') {
            picture.back().points.push_back(readPoint(path));
        } else if (command == 'C') {
            addCurve(picture.back(), path);
        } else if (command == 'E') {
            // The centre is read in a statement of its own because C++ does not fix the order in
            // which the arguments of one call are evaluated; two reads in one call could swap
            // centre and radii.
            const osg::Vec2f centre = readPoint(path);
            close(picture.emplace_back(arc(centre, readPoint(path), 0, 360)));
        } else if (command == 'A') {
            const osg::Vec2f centre = readPoint(path);
            float radius = 0, from = 0, to = 0;
            // These are plain numbers and not a point: the radius still has to be divided by the
            // grid, while the angles stay in degrees.
            path >> radius >> from >> to;
            picture.push_back(arc(centre, osg::Vec2f(radius, radius) / grid, from, to));
        } else {
            // Z and F both close the figure, and F fills it too. In "E 12 12 3 3 F" the ellipse is
            // closed twice, which does no harm: its doubled end is gone after the first time, and
            // the remaining ends lie apart.
            close(picture.back());
            picture.back().filled = command == 'F';
        }
    }
    return picture;
}

} // namespace

// The name must match exactly, including the blank in "arrow outline". The pointer stays valid
// until the program's static objects are destroyed, because the map is never changed after it is
// built.
const Picture* findPicture(std::string_view name) {
    // A local static is built once, on the first call, even if several threads arrive together.
    static const auto pictures = [] {
        std::map<std::string_view, Picture> traced;
        // The keys are views of string literals, which outlive the map.
        for (const auto& [key, path] : paths)
            traced[key] = trace(path);
        return traced;
    }();
    const auto found = pictures.find(name);
    return found == pictures.end() ? nullptr : &found->second;
}

} // namespace APGUI
