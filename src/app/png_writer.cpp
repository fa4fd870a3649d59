#include "app/png_writer.h"

#include <zlib.h>

#include <vector>

namespace app {
namespace {
void putBigEndian(std::string& out, std::uint32_t v) {
    const char bytes[4] = {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8),
                           static_cast<char>(v)};
    out.append(bytes, 4);
}

void chunk(std::string& out, const char type[4], const unsigned char* data, std::size_t size) {
    putBigEndian(out, static_cast<std::uint32_t>(size));
    const std::size_t start = out.size();
    out.append(type, 4);
    out.append(reinterpret_cast<const char*>(data), size);
    const auto* typed = reinterpret_cast<const Bytef*>(out.data() + start);
    putBigEndian(out, static_cast<std::uint32_t>(crc32(0L, typed, static_cast<uInt>(size + 4))));
}
}  // namespace

bool EncodePng(const std::uint32_t* pixels, int width, int height, int pitch, std::string& png, std::string& error) {
    if (width <= 0 || height <= 0) {
        error = "an empty picture";
        return false;
    }
    // Each row: the filter byte (1: difference from the pixel on the left), then RGB.
    const std::size_t rowBytes = 1 + static_cast<std::size_t>(width) * 3;
    std::vector<unsigned char> raw(rowBytes * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(reinterpret_cast<const unsigned char*>(pixels) +
                                                                 static_cast<std::ptrdiff_t>(y) * pitch);
        unsigned char* out = raw.data() + static_cast<std::size_t>(y) * rowBytes;
        *out++ = 1;
        std::uint32_t left = 0;
        for (int x = 0; x < width; ++x) {
            const std::uint32_t p = row[x];
            *out++ = static_cast<unsigned char>((p >> 16) - (left >> 16));
            *out++ = static_cast<unsigned char>((p >> 8) - (left >> 8));
            *out++ = static_cast<unsigned char>(p - left);
            left = p;
        }
    }
    z_stream z{};
    if (deflateInit2(&z, Z_BEST_SPEED, Z_DEFLATED, 15, 8, Z_RLE) != Z_OK) {
        error = "cannot start zlib";
        return false;
    }
    std::vector<unsigned char> packed(deflateBound(&z, static_cast<uLong>(raw.size())));
    z.next_in = raw.data();
    z.avail_in = static_cast<uInt>(raw.size());
    z.next_out = packed.data();
    z.avail_out = static_cast<uInt>(packed.size());
    const int result = deflate(&z, Z_FINISH);
    const std::size_t packedSize = z.total_out;
    deflateEnd(&z);
    if (result != Z_STREAM_END) {
        error = "zlib could not pack the picture";
        return false;
    }
    png.assign("\x89PNG\r\n\x1a\n", 8);
    unsigned char header[13] = {0};
    for (int i = 0; i < 4; ++i) {
        header[i] = static_cast<unsigned char>(static_cast<std::uint32_t>(width) >> (24 - 8 * i));
        header[4 + i] = static_cast<unsigned char>(static_cast<std::uint32_t>(height) >> (24 - 8 * i));
    }
    header[8] = 8;  // bits per channel
    header[9] = 2;  // RGB
    chunk(png, "IHDR", header, sizeof header);
    chunk(png, "IDAT", packed.data(), packedSize);
    chunk(png, "IEND", nullptr, 0);
    return true;
}

}  // namespace app
