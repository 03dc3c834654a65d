/*
 * Reads finished pictures and descriptors back from the output folder and paints them as labelled
 * cells on white PNG pages. sheetPage and picturePage each build a list of Cells whose draw
 * closures hold the loaded picture; layOut first assigns the cells to rows and pages, then paints
 * them, and writePages names the files. The generated files must already be in place, because a
 * descriptor that cannot be opened throws.
 */
#include "ContactSheet.hpp"

#include <algorithm>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "PictureFile.hpp"
#include "Render.hpp"
#include "art/Text.hpp"

namespace fs = std::filesystem;

namespace assetgen {

namespace {

// kPageWidth and kPageHeight are limits for breaking rows and pages, not the final size: a page's
// picture is only as large as its contents need.
constexpr double kPad = 14, kLabel = 30, kPageWidth = 1500, kPageHeight = 1500;

// One item to lay out. The size covers the art alone, and layOut adds room for the label and
// padding; draw receives the top left corner of the art area in page pixels.
struct Cell {
    double w = 0, h = 0;  // art area in pixels
    std::string label;
    std::function<void(cairo_t*, double x, double y)> draw;
};

Surface loadPng(const fs::path& file) { return readPicture(file); }

// Draws 8-pixel squares behind the art so that transparent parts show. The clip trims the squares
// at the edges: a width of 20 makes three columns, the last reaching 24 and cut at 20.
void checkerboard(cairo_t* cr, double x, double y, double w, double h) {
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    cairo_set_source_rgb(cr, 0.93, 0.93, 0.95);
    cairo_paint(cr);
    cairo_set_source_rgb(cr, 0.84, 0.84, 0.88);
    for (int i = 0; i * 8 < w; ++i)
        for (int j = 0; j * 8 < h; ++j)
            if ((i + j) % 2) cairo_rectangle(cr, x + i * 8, y + j * 8, 8, 8);
    cairo_fill(cr);
    cairo_restore(cr);
}

// Lays the cells out in rows, and the rows on pages no taller than kPageHeight (a cell
// taller than that gets a page of its own), each cell with its label under it.
std::vector<Surface> layOut(const std::vector<Cell>& cells, const std::string& title) {
    struct Placed {
        size_t cell;
        double x, y;
    };
    struct Page {
        std::vector<Placed> cells;
        double width = 400, height = 0;
    };
    // There is one page from the start, so an empty cell list still gives a page with its heading,
    // 400 by 80 pixels.
    std::vector<Page> pages(1);
    const double top = kPad + 40;
    double x = kPad, y = top, rowH = 0;
    for (size_t i = 0; i < cells.size(); ++i) {
        const Cell& c = cells[i];
        // A narrow frame still takes 120 pixels of the row, which leaves room for its label.
        double cw = std::max(c.w, 120.0);
        // A cell that is wider than the page stays where it is if it already begins a row;
        // wrapping it would only add an empty row.
        if (x + cw + kPad > kPageWidth && x > kPad) {
            x = kPad;
            y += rowH + kLabel + kPad;
            rowH = 0;
        }
        // The test is made for each cell, so a tall one in the middle of a later row moves to a
        // new page and the cells after it follow. The first row of a page is not split, whatever
        // its height.
        if (y > top && y + c.h + kLabel > kPageHeight) {
            pages.emplace_back();
            x = kPad;
            y = top;
            rowH = 0;
        }
        pages.back().cells.push_back({i, x, y});
        x += cw + kPad;
        rowH = std::max(rowH, c.h);
        pages.back().width = std::max(pages.back().width, x);
        pages.back().height = std::max(pages.back().height, y + rowH + kLabel + kPad);
    }
    std::vector<Surface> out;
    for (size_t n = 0; n < pages.size(); ++n) {
        const Page& page = pages[n];
        Surface s = newSurface(static_cast<int>(page.width), static_cast<int>(std::max(page.height, 80.0)));
        cairo_t* cr = cairo_create(s.get());
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_paint(cr);
        setFont(cr, Font::Plain, 22);
        cairo_set_source_rgb(cr, 0.2, 0.15, 0.3);
        cairo_move_to(cr, kPad, kPad + 22);
        std::string heading = title;
        // The total is known only after every cell is placed, which is why painting is a second
        // pass.
        if (pages.size() > 1) heading += "  page " + std::to_string(n + 1) + "/" + std::to_string(pages.size());
        cairo_show_text(cr, heading.c_str());
        for (const Placed& at : page.cells) {
            const Cell& c = cells[at.cell];
            checkerboard(cr, at.x, at.y, c.w, c.h);
            c.draw(cr, at.x, at.y);
            cairo_set_source_rgba(cr, 0.9, 0.2, 0.4, 0.8);
            cairo_set_line_width(cr, 1);
            double dash = 3;
            cairo_set_dash(cr, &dash, 1, 0);
            // Half a pixel outwards puts the one-pixel line wholly outside the art, covering from
            // -1 to 0 beside it, so it hides no edge pixels.
            cairo_rectangle(cr, at.x - 0.5, at.y - 0.5, c.w + 1, c.h + 1);
            cairo_stroke(cr);
            // The dash setting stays on the context, and the next cell's draw uses the same
            // context.
            cairo_set_dash(cr, nullptr, 0, 0);
            setFont(cr, Font::Plain, 13);
            cairo_set_source_rgb(cr, 0.15, 0.1, 0.25);
            cairo_move_to(cr, at.x, at.y + c.h + 17);
            cairo_show_text(cr, c.label.c_str());
        }
        cairo_destroy(cr);
        out.push_back(std::move(s));
    }
    return out;
}

// name.png, name-2.png, ...
void writePages(const std::vector<Surface>& pages, const fs::path& dir, const std::string& name) {
    for (size_t i = 0; i < pages.size(); ++i) {
        std::string file = name;
        if (i) {
            file += '-';
            file += std::to_string(i + 1);
        }
        file += ".png";
        writePng(pages[i].get(), dir / file);
    }
}

void sheetPage(const SheetManifest& sheet, const fs::path& out, const fs::path& dir, const std::string& pageName) {
    std::ifstream in(out / sheet.descriptorPath());
    if (!in) throw std::runtime_error("cannot read " + (out / sheet.descriptorPath()).string());
    nlohmann::json d = nlohmann::json::parse(in);
    // The closures below are copied into std::function, so they share one loaded picture through
    // the pointer, which keeps it alive until the pages are painted.
    auto picture = std::make_shared<Surface>(loadPng(out / sheet.twinPicturePath()));
    // The base descriptor over the "-hd" picture: positions scale by the pictures' ratio.
    double k = double(cairo_image_surface_get_width(picture->get())) / d["sheetContentWidth"].get<double>();
    std::vector<Cell> cells;
    int index = 0;
    for (const auto& f : d["frames"]) {
        ++index;
        // A frame without source fields was not trimmed, so its region is its whole size and its
        // offset is zero.
        double w = f.value("sourceWidth", f["width"].get<double>()), h = f.value("sourceHeight", f["height"].get<double>());
        double ox = f.value("sourceX", 0.0), oy = f.value("sourceY", 0.0);
        double fx = f["x"], fy = f["y"], fw = f["width"], fh = f["height"];
        Cell c;
        c.w = w * k;
        c.h = h * k;
        c.label = std::to_string(index) + " " + f["name"].get<std::string>() + " " + std::to_string(int(w)) + "x" +
                  std::to_string(int(h));
        c.draw = [=](cairo_t* cr, double x, double y) {
            cairo_save(cr);
            cairo_rectangle(cr, x + ox * k, y + oy * k, fw * k, fh * k);
            cairo_clip(cr);
            // Shifts the whole picture so that the frame's corner meets the clip's. With k 2, fx
            // 10, ox 3 and x 100, the picture starts at 86; its pixel 20, the frame's left edge,
            // lands on 106, where the clip begins.
            cairo_set_source_surface(cr, picture->get(), x + (ox - fx) * k, y + (oy - fy) * k);
            cairo_paint(cr);
            cairo_restore(cr);
        };
        cells.push_back(std::move(c));
    }
    writePages(layOut(cells, sheet.module + "  (" + std::to_string(sheet.content.w) + "x" + std::to_string(sheet.content.h) +
                                 ", drawn from the -hd picture)"),
               dir, pageName);
}

void picturePage(const AssetSet& set, const fs::path& out, const fs::path& dir) {
    std::vector<Cell> cells;
    for (const auto& p : set.pictures) {
        auto picture = std::make_shared<Surface>(loadPng(out / p.path));
        double w = cairo_image_surface_get_width(picture->get()), h = cairo_image_surface_get_height(picture->get());
        // Shrinks the longer side to 320 at most and doubles pictures under 100: 640 gives 0.5,
        // 200 gives 1 and 64 gives 2.
        double k = std::min(1.0, 320.0 / std::max(w, h)) * (std::max(w, h) < 100 ? 2 : 1);
        Cell c;
        c.w = w * k;
        c.h = h * k;
        c.label = p.path + " " + std::to_string(p.size.w) + "x" + std::to_string(p.size.h);
        c.draw = [=](cairo_t* cr, double x, double y) {
            cairo_save(cr);
            cairo_translate(cr, x, y);
            cairo_scale(cr, k, k);
            cairo_set_source_surface(cr, picture->get(), 0, 0);
            cairo_paint(cr);
            cairo_restore(cr);
        };
        cells.push_back(std::move(c));
    }
    // Without this, layOut would return a page holding only the heading.
    if (cells.empty()) return;
    writePages(layOut(cells, "single pictures (base size)"), dir, "pictures");
}

}  // namespace

std::vector<std::string> contactPageNames(const std::vector<std::string>& modules) {
    std::map<std::string, int> users;
    // All the modules are counted before any is named, so the first of two equal endings gets the
    // long name as well.
    for (const auto& m : modules) ++users[fs::path(m).filename().string()];
    std::vector<std::string> names;
    for (const auto& m : modules) {
        std::string name = fs::path(m).filename().string();
        if (users[name] > 1) {
            name = m;
            // A slash left in the name would point the page into a subfolder of the output.
            std::replace(name.begin(), name.end(), '/', '-');
        }
        names.push_back(name);
    }
    return names;
}

void writeContactSheets(const AssetSet& set, const fs::path& out, const fs::path& dir) {
    fs::create_directories(dir);
    std::vector<std::string> modules;
    for (const auto& s : set.sheets) modules.push_back(s.module);
    const std::vector<std::string> names = contactPageNames(modules);
    // contactPageNames returns exactly one name for each module in the same order, so the index
    // fits both lists.
    for (std::size_t i = 0; i < set.sheets.size(); ++i) sheetPage(set.sheets[i], out, dir, names[i]);
    picturePage(set, out, dir);
}

}  // namespace assetgen
