// The river-bank shapes of the river's sixteen segments, written as shape descriptor modules.
//
// Input (assets/riverbanks/segments.txt): for each segment its fixture and point counts, the
// inner edge of each bank as points from the top of the frame (y -256) to its bottom (y 256),
// and its islands as a count of pieces with an x and a y range. Each bank is a stack of slabs,
// one per stretch of its inner edge, from the frame's side to the edge; each island a stack of
// trapezoids widest in its middle. The counts are then met exactly: a point short, a slab or an
// island piece takes a slight outward bulge (0.4) where it stays clear of every extreme; a point
// over, two slabs become a triangle against the edge and a slab behind it.
//
// Output: <out>/<Name>.hpp and .cpp for each segment, and the figures of every segment on
// standard output (fixtures, points, the banks' inner-edge ranges and the water's width, read at
// every vertex height of the banks), for comparing with what the segment should be.
//
// Build and run by hand from the repository's root:
//   c++ -std=c++20 -O1 tools/riverbanks/riverbanks.cpp -o build/riverbanks
//   build/riverbanks assets/riverbanks/segments.txt src/Assets/Images/Games/RiverRide/Physics
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr double kLeftSide = -192, kRightSide = 192, kTop = -256, kBottom = 256, kBulge = 0.4;

struct Point {
    double x, y;
};
using Polygon = std::vector<Point>;

struct Island {
    int pieces;
    double xMin, xMax, yMin, yMax;
};

struct Segment {
    std::string name;
    int fixtures = 0, points = 0;
    std::vector<Point> left, right;  // inner edges, top to bottom
    std::vector<Island> islands;
};

// A piece of land, with what the count adjustments may do to it.
struct Piece {
    Polygon poly;
    enum Kind { LeftSlab, RightSlab, IslandPiece } kind;
    int index = 0;  // slab number within its bank
    bool changed = false;  // bulged or merged: no further change
};

double round1(double v) { return std::round(v * 10) / 10; }

std::vector<Segment> readSegments(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot read " + path);
    std::vector<Segment> out;
    std::string line;
    int lineNo = 0;
    while (std::getline(in, line)) {
        ++lineNo;
        if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        std::string word;
        if (!(words >> word)) continue;
        auto fail = [&](const std::string& why) { throw std::runtime_error(path + ":" + std::to_string(lineNo) + ": " + why); };
        if (word == "segment") {
            Segment s;
            if (!(words >> s.name >> s.fixtures >> s.points)) fail("segment NAME FIXTURES POINTS");
            out.push_back(s);
            continue;
        }
        if (out.empty()) fail("a line before the first segment");
        Segment& s = out.back();
        if (word == "left" || word == "right") {
            std::vector<Point>& edge = word == "left" ? s.left : s.right;
            double y, x;
            while (words >> y >> x) edge.push_back({x, y});
            if (edge.size() < 2 || edge.front().y != kTop || edge.back().y != kBottom) fail("an edge runs from y -256 to y 256");
            for (std::size_t i = 1; i < edge.size(); ++i)
                if (edge[i].y <= edge[i - 1].y) fail("an edge's heights grow downward");
        } else if (word == "island") {
            Island is;
            if (!(words >> is.pieces >> is.xMin >> is.xMax >> is.yMin >> is.yMax) || is.pieces < 1) fail("island PIECES XMIN XMAX YMIN YMAX");
            s.islands.push_back(is);
        } else {
            fail("unknown word " + word);
        }
    }
    return out;
}


// Convex, clockwise on the screen, with no three points in a line.
bool isConvexClockwise(const Polygon& p) {
    if (p.size() < 3 || p.size() > 8) return false;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const Point& a = p[i];
        const Point& b = p[(i + 1) % p.size()];
        const Point& c = p[(i + 2) % p.size()];
        const double cross = (b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x);
        if (cross <= 1e-9) return false;
    }
    return true;
}

std::vector<Piece> bankSlabs(const std::vector<Point>& edge, bool left) {
    std::vector<Piece> out;
    for (std::size_t i = 0; i + 1 < edge.size(); ++i) {
        const Point a = edge[i], b = edge[i + 1];
        Piece piece;
        piece.kind = left ? Piece::LeftSlab : Piece::RightSlab;
        piece.index = static_cast<int>(i);
        if (left)
            piece.poly = {a, b, {kLeftSide, b.y}, {kLeftSide, a.y}};
        else
            piece.poly = {{kRightSide, a.y}, {kRightSide, b.y}, b, a};
        out.push_back(piece);
    }
    return out;
}

std::vector<Piece> islandPieces(const Island& is) {
    const int f = is.pieces, widest = f / 2 + (f == 1 ? 1 : 0);
    const double cx = (is.xMin + is.xMax) / 2, half = (is.xMax - is.xMin) / 2;
    std::vector<double> xl, xr, ys;
    for (int j = 0; j <= f; ++j) {
        double g = j == widest ? 1 : 0.5 + 0.5 * std::sin(M_PI * j / f);
        if (f == 1 && j == 0) g = 0.55;
        xl.push_back(round1(cx - half * g));
        xr.push_back(round1(cx + half * g));
        ys.push_back(round1(is.yMin + (is.yMax - is.yMin) * j / f));
    }
    std::vector<Piece> out;
    for (int j = 0; j < f; ++j) {
        Piece piece;
        piece.kind = Piece::IslandPiece;
        piece.index = j;
        piece.poly = {{xl[j], ys[j]}, {xr[j], ys[j]}, {xr[j + 1], ys[j + 1]}, {xl[j + 1], ys[j + 1]}};
        out.push_back(piece);
    }
    return out;
}

// The inner edge of a bank at height y: the greatest x of the left bank's pieces there (the
// least of the right bank's).
double edgeAt(const std::vector<Piece>& pieces, Piece::Kind bank, double y) {
    const bool left = bank == Piece::LeftSlab;
    double best = left ? -1e9 : 1e9;
    for (const Piece& piece : pieces) {
        if (piece.kind != bank) continue;
        const Polygon& p = piece.poly;
        for (std::size_t i = 0; i < p.size(); ++i) {
            const Point& a = p[i];
            const Point& b = p[(i + 1) % p.size()];
            if ((y < std::min(a.y, b.y)) || (y > std::max(a.y, b.y))) continue;
            const double x = a.y == b.y ? (left ? std::max(a.x, b.x) : std::min(a.x, b.x)) : a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y);
            best = left ? std::max(best, x) : std::min(best, x);
        }
    }
    return best;
}

struct Figures {
    double leftMin = 1e9, leftMax = -1e9, rightMin = 1e9, rightMax = -1e9, widthMin = 1e9, widthMax = -1e9;
    int fixtures = 0, points = 0;
};

Figures figuresOf(const std::vector<Piece>& pieces) {
    Figures f;
    std::set<double> heights;
    for (const Piece& piece : pieces) {
        ++f.fixtures;
        f.points += static_cast<int>(piece.poly.size());
        if (piece.kind != Piece::IslandPiece)
            for (const Point& p : piece.poly) heights.insert(p.y);
    }
    for (double y : heights) {
        const double l = edgeAt(pieces, Piece::LeftSlab, y), r = edgeAt(pieces, Piece::RightSlab, y);
        f.leftMin = std::min(f.leftMin, l), f.leftMax = std::max(f.leftMax, l);
        f.rightMin = std::min(f.rightMin, r), f.rightMax = std::max(f.rightMax, r);
        f.widthMin = std::min(f.widthMin, r - l), f.widthMax = std::max(f.widthMax, r - l);
    }
    return f;
}

// How far a point at height y and edge x stays from the extremes the bulge could move.
double marginOf(const Figures& f, Piece::Kind bank, double x, double width) {
    const double a = bank == Piece::LeftSlab ? std::min(x - f.leftMin, f.leftMax - x) : std::min(x - f.rightMin, f.rightMax - x);
    return std::min({a, width - f.widthMin, f.widthMax - width});
}

// One point more: a bulge outward in the middle of a slab's inner edge or of an island side.
bool addBulge(std::vector<Piece>& pieces, std::set<std::pair<int, int>>& used) {
    const Figures f = figuresOf(pieces);
    int bestPiece = -1, bestSide = 0;
    double bestMargin = 1.5;  // a bulge must stay this clear of every extreme
    for (int i = 0; i < static_cast<int>(pieces.size()); ++i) {
        const Piece& piece = pieces[i];
        if (piece.changed && piece.kind != Piece::IslandPiece) continue;
        for (int side : {0, 1}) {
            if (used.count({i, side})) continue;
            double margin;
            if (piece.kind == Piece::IslandPiece) {
                if (piece.poly[0].x == piece.poly.back().x && side == 0) continue;  // a straight side stays straight
                margin = 100 + piece.index;  // islands first: they take no part in the figures
            } else {
                if (side == 1) continue;
                const Point a = piece.kind == Piece::LeftSlab ? piece.poly[0] : piece.poly[3];
                const Point b = piece.kind == Piece::LeftSlab ? piece.poly[1] : piece.poly[2];
                const double y = (a.y + b.y) / 2, x = (a.x + b.x) / 2 + (piece.kind == Piece::LeftSlab ? kBulge : -kBulge);
                const double width = piece.kind == Piece::LeftSlab ? edgeAt(pieces, Piece::RightSlab, y) - x : x - edgeAt(pieces, Piece::LeftSlab, y);
                margin = marginOf(f, piece.kind, x, width);
            }
            if (margin > bestMargin) bestMargin = margin, bestPiece = i, bestSide = side;
        }
    }
    if (bestPiece < 0) return false;
    Piece& piece = pieces[bestPiece];
    Polygon& p = piece.poly;
    used.insert({bestPiece, bestSide});
    piece.changed = true;
    auto mid = [](Point a, Point b, double dx) { return Point{round1((a.x + b.x) / 2 + dx), round1((a.y + b.y) / 2)}; };
    if (piece.kind == Piece::LeftSlab)
        p.insert(p.begin() + 1, mid(p[0], p[1], kBulge));
    else if (piece.kind == Piece::RightSlab)
        p.insert(p.begin() + 3, mid(p[2], p[3], -kBulge));
    else if (bestSide == 1)
        p.insert(p.begin() + 2, mid(p[1], p[2], kBulge));  // the right side, outward
    else
        p.push_back(mid(p.back(), p[0], -kBulge));  // the left side, outward
    return true;
}

// One point fewer: two neighbouring slabs of a bank become a triangle against the inner edge and
// a slab behind it, on whichever diagonal keeps both convex.
bool mergePair(std::vector<Piece>& pieces) {
    for (int i = 0; i + 1 < static_cast<int>(pieces.size()); ++i) {
        Piece& a = pieces[i];
        Piece& b = pieces[i + 1];
        if (a.kind == Piece::IslandPiece || a.kind != b.kind || a.changed || b.changed) continue;
        const bool left = a.kind == Piece::LeftSlab;
        const Point c0 = left ? a.poly[0] : a.poly[3], c1 = left ? a.poly[1] : a.poly[2], c2 = left ? b.poly[1] : b.poly[2];
        const double side = left ? kLeftSide : kRightSide;
        const Point s0{side, c0.y}, s2{side, c2.y};
        std::vector<std::pair<Polygon, Polygon>> options;
        if (left) {
            options.push_back({{c0, c1, c2}, {c0, c2, s2, s0}});
            options.push_back({{c0, c1, s0}, {c1, c2, s2, s0}});
            options.push_back({{c1, c2, s2}, {c0, c1, s2, s0}});
        } else {
            options.push_back({{c2, c1, c0}, {s0, s2, c2, c0}});
            options.push_back({{s0, c1, c0}, {s0, s2, c2, c1}});
            options.push_back({{s2, c2, c1}, {s0, s2, c1, c0}});
        }
        for (const auto& [tri, quad] : options) {
            if (!isConvexClockwise(tri) || !isConvexClockwise(quad)) continue;
            a.poly = tri;
            b.poly = quad;
            a.changed = b.changed = true;
            return true;
        }
    }
    return false;
}

std::string number(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f", round1(v));
    std::string s = buf;
    if (s.size() > 2 && s.substr(s.size() - 2) == ".0") s.resize(s.size() - 2);
    if (s == "-0") s = "0";
    return s;
}

void writeModule(const std::string& dir, const Segment& s, const std::vector<Piece>& pieces) {
    const std::string ns = "Assets::Images::Games::RiverRide::Physics::" + s.name;
    std::ofstream h(dir + "/" + s.name + ".hpp");
    h << "#pragma once\n"
      << "// Shape descriptor module \"Assets/Images/Games/RiverRide/Physics/" << s.name << "\": the banks"
      << (s.islands.empty() ? "" : " and islands") << " of one river\n"
      << "// segment, 384 x 512 about its centre. Written by tools/riverbanks from assets/riverbanks/segments.txt;\n"
      << "// nothing loads it.\n"
      << "#include \"Assets/PhysicsDescriptor.hpp\"\n\n"
      << "namespace " << ns << " {\n\n"
      << "Assets::PhysicsData physicsData(double scale = 1);\n\n"
      << "}  // namespace " << ns << "\n";
    std::ofstream c(dir + "/" + s.name + ".cpp");
    c << "// Written by tools/riverbanks from assets/riverbanks/segments.txt: change the profiles there and\n"
      << "// run it again rather than editing the numbers here.\n"
      << "#include \"Assets/Images/Games/RiverRide/Physics/" << s.name << ".hpp\"\n\n"
      << "namespace " << ns << " {\n\n"
      << "Assets::PhysicsData physicsData(double scale) {\n"
      << "    static const Assets::BodyList written = {\n"
      << "        {\"" << s.name << "\",\n"
      << "         {\n";
    for (const Piece& piece : pieces) {
        c << "             Assets::polygonFixture(2, 0, 0, {";
        for (std::size_t i = 0; i < piece.poly.size(); ++i)
            c << (i ? ", " : "") << number(piece.poly[i].x) << ", " << number(piece.poly[i].y);
        c << "}),\n";
    }
    c << "         }},\n"
      << "    };\n"
      << "    return Assets::physicsData(written, scale);\n"
      << "}\n\n"
      << "}  // namespace " << ns << "\n";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: riverbanks SEGMENTS.txt OUTPUT-FOLDER\n";
        return 2;
    }
    try {
        bool ok = true;
        for (const Segment& s : readSegments(argv[1])) {
            std::vector<Piece> pieces = bankSlabs(s.left, true);
            for (Piece& p : bankSlabs(s.right, false)) pieces.push_back(p);
            for (const Island& is : s.islands)
                for (Piece& p : islandPieces(is)) pieces.push_back(p);
            std::set<std::pair<int, int>> bulged;
            int points = figuresOf(pieces).points;
            while (points < s.points && addBulge(pieces, bulged)) ++points;
            while (points > s.points && mergePair(pieces)) --points;
            const Figures f = figuresOf(pieces);
            bool convex = true;
            for (const Piece& p : pieces) convex = convex && isConvexClockwise(p.poly);
            const bool counts = f.fixtures == s.fixtures && f.points == s.points;
            ok = ok && counts && convex;
            std::printf("%-6s %2d fixtures %3d points  left %7.1f .. %7.1f  right %6.1f .. %6.1f  water %6.1f .. %6.1f%s%s\n",
                        s.name.c_str(), f.fixtures, f.points, f.leftMin, f.leftMax, f.rightMin, f.rightMax, f.widthMin,
                        f.widthMax, counts ? "" : "  COUNTS DIFFER", convex ? "" : "  NOT CONVEX");
            writeModule(argv[2], s, pieces);
        }
        return ok ? 0 : 1;
    } catch (const std::exception& e) {
        std::cerr << e.what() << "\n";
        return 1;
    }
}
