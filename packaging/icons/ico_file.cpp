// SPDX-License-Identifier: GPL-3.0-or-later
#include "packaging/icons/ico_file.h"

#include <QBuffer>

#include <cstdint>

namespace {

void Put16(QByteArray& out, unsigned value)
{
    out.append(static_cast<char>(value & 0xFFu));
    out.append(static_cast<char>((value >> 8) & 0xFFu));
}

void Put32(QByteArray& out, std::uint32_t value)
{
    Put16(out, value & 0xFFFFu);
    Put16(out, value >> 16);
}

// A bitmap header of twice the height, the colour rows from the bottom up as
// BGRA, then the transparency mask (1 = transparent), rows padded to 32 bits.
QByteArray Bitmap(const QImage& image)
{
    const int size = image.width();
    QByteArray out;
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
            Put32(out, image.pixel(x, y));
        }
    }
    const int maskRowBytes = (size + 31) / 32 * 4;
    for (int y = size - 1; y >= 0; --y) {
        QByteArray row(maskRowBytes, '\0');
        for (int x = 0; x < size; ++x) {
            if (qAlpha(image.pixel(x, y)) == 0) {
                row[x / 8] = static_cast<char>(row[x / 8] | (0x80 >> (x % 8)));
            }
        }
        out += row;
    }
    return out;
}

QByteArray Png(const QImage& image)
{
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    return image.save(&buffer, "PNG") ? out : QByteArray();
}

}  // namespace

QByteArray IcoFile(const QList<QImage>& images)
{
    QByteArray directory, data;
    Put16(directory, 0);
    Put16(directory, 1);  // an icon, not a cursor
    Put16(directory, static_cast<unsigned>(images.size()));
    auto offset = static_cast<std::uint32_t>(6 + 16 * images.size());
    for (const QImage& image : images) {
        const int size = image.width();
        const QByteArray entry = size >= 256 ? Png(image) : Bitmap(image);
        if (entry.isEmpty()) {
            return {};
        }
        directory.append(static_cast<char>(size & 0xFF));  // 256 is written as 0
        directory.append(static_cast<char>(size & 0xFF));
        directory.append(2, '\0');  // no palette, reserved
        Put16(directory, 1);
        Put16(directory, 32);
        Put32(directory, static_cast<std::uint32_t>(entry.size()));
        Put32(directory, offset);
        offset += static_cast<std::uint32_t>(entry.size());
        data += entry;
    }
    return directory + data;
}
