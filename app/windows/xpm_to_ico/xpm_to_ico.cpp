// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the application icon as a Windows icon file, at 32 px and at whole
// multiples of it, enlarged pixel by pixel so that the drawing stays crisp:
//   xpm_to_ico MAINICON.xpm OUTPUT.ico
// Plain C++, so that a cross build can make it for the machine it runs on.
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Image {
    int size = 0;
    std::vector<std::uint32_t> argb;  // row by row from the top
};

// The quoted strings of the XPM, in order.
std::vector<std::string> QuotedStrings(std::istream& in)
{
    std::vector<std::string> strings;
    std::string line;
    while (std::getline(in, line)) {
        const auto open = line.find('"');
        const auto close = line.rfind('"');
        if (open != std::string::npos && close > open) {
            strings.push_back(line.substr(open + 1, close - open - 1));
        }
    }
    return strings;
}

// A square XPM with one character a pixel, colours as #RRGGBB or None.
bool ReadXpm(const char* path, Image& image)
{
    std::ifstream in(path);
    const std::vector<std::string> strings = QuotedStrings(in);
    if (strings.empty()) {
        return false;
    }
    int width = 0, height = 0, colours = 0, perPixel = 0;
    std::istringstream header(strings[0]);
    if (!(header >> width >> height >> colours >> perPixel) || width != height || width <= 0 || perPixel != 1 ||
        strings.size() != static_cast<std::size_t>(1 + colours + height)) {
        return false;
    }
    std::map<char, std::uint32_t> palette;
    for (int i = 1; i <= colours; ++i) {
        const std::string& entry = strings[static_cast<std::size_t>(i)];
        const auto value = entry.find(" c ");
        if (entry.empty() || value == std::string::npos) {
            return false;
        }
        const std::string colour = entry.substr(value + 3);
        if (colour == "None") {
            palette[entry[0]] = 0;
        } else if (colour.size() == 7 && colour[0] == '#') {
            palette[entry[0]] = 0xFF000000u | static_cast<std::uint32_t>(std::stoul(colour.substr(1), nullptr, 16));
        } else {
            return false;
        }
    }
    image.size = width;
    for (int y = 0; y < height; ++y) {
        const std::string& row = strings[static_cast<std::size_t>(1 + colours + y)];
        if (row.size() != static_cast<std::size_t>(width)) {
            return false;
        }
        for (const char pixel : row) {
            const auto colour = palette.find(pixel);
            if (colour == palette.end()) {
                return false;
            }
            image.argb.push_back(colour->second);
        }
    }
    return true;
}

void Put16(std::string& out, unsigned value)
{
    out += static_cast<char>(value & 0xFFu);
    out += static_cast<char>((value >> 8) & 0xFFu);
}

void Put32(std::string& out, std::uint32_t value)
{
    Put16(out, value & 0xFFFFu);
    Put16(out, value >> 16);
}

// One icon image: a bitmap header of twice the height, the colour rows from the
// bottom up as BGRA, then the transparency mask (1 = transparent), rows padded
// to 32 bits.
std::string IconBitmap(const Image& image, int size)
{
    const int scale = size / image.size;
    const auto pixel = [&](int x, int y) {
        return image.argb[static_cast<std::size_t>((y / scale) * image.size + x / scale)];
    };
    std::string out;
    Put32(out, 40);
    Put32(out, static_cast<std::uint32_t>(size));
    Put32(out, static_cast<std::uint32_t>(2 * size));
    Put16(out, 1);   // planes
    Put16(out, 32);  // bits a pixel
    for (int i = 0; i < 6; ++i) {
        Put32(out, 0);  // no compression, sizes and palette left to the reader
    }
    for (int y = size - 1; y >= 0; --y) {
        for (int x = 0; x < size; ++x) {
            Put32(out, pixel(x, y));
        }
    }
    const int maskRowBytes = (size + 31) / 32 * 4;
    for (int y = size - 1; y >= 0; --y) {
        std::string row(static_cast<std::size_t>(maskRowBytes), '\0');
        for (int x = 0; x < size; ++x) {
            if ((pixel(x, y) >> 24) == 0) {
                row[static_cast<std::size_t>(x / 8)] =
                    static_cast<char>(row[static_cast<std::size_t>(x / 8)] | (0x80 >> (x % 8)));
            }
        }
        out += row;
    }
    return out;
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::fputs("usage: xpm_to_ico ICON.xpm OUTPUT.ico\n", stderr);
        return 2;
    }
    Image image;
    if (!ReadXpm(argv[1], image) || image.size != 32) {
        std::fprintf(stderr, "xpm_to_ico: %s is not a 32 x 32 XPM with one character a pixel\n", argv[1]);
        return 1;
    }
    const int sizes[] = {32, 64, 128, 256};
    const int count = static_cast<int>(std::size(sizes));
    std::string directory, bitmaps;
    Put16(directory, 0);
    Put16(directory, 1);  // an icon, not a cursor
    Put16(directory, static_cast<unsigned>(count));
    std::uint32_t offset = 6 + 16 * static_cast<std::uint32_t>(count);
    for (const int size : sizes) {
        const std::string bitmap = IconBitmap(image, size);
        directory += static_cast<char>(size & 0xFF);  // 256 is written as 0
        directory += static_cast<char>(size & 0xFF);
        directory += std::string(2, '\0');  // no palette, reserved
        Put16(directory, 1);
        Put16(directory, 32);
        Put32(directory, static_cast<std::uint32_t>(bitmap.size()));
        Put32(directory, offset);
        offset += static_cast<std::uint32_t>(bitmap.size());
        bitmaps += bitmap;
    }
    std::ofstream out(argv[2], std::ios::binary);
    out << directory << bitmaps;
    if (!out.flush()) {
        std::fprintf(stderr, "xpm_to_ico: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
