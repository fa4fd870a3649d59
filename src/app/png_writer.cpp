/*
 * Turns rows of 32-bit pixels into a complete PNG held in memory. EncodePng cuts the rows into
 * bands; a worker filters its band into the shared raw buffer and packs it into its own Band. No
 * lock is needed, as no two workers write the same rows or the same Band. After the join the
 * packed bands are strung together in order as one zlib stream, which is then wrapped in PNG
 * chunks.
 */
#include "app/png_writer.h"

#include <zlib.h>

#include <algorithm>
#include <thread>
#include <vector>

namespace app {
namespace {
void putBigEndian(std::string& out, std::uint32_t v) {
    const char bytes[4] = {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8),
                           static_cast<char>(v)};
    out.append(bytes, 4);
}

// The length counts the data alone, while the CRC covers the type and the data, hence size + 4
// bytes from `start`.
void chunk(std::string& out, const char type[4], const unsigned char* data, std::size_t size) {
    putBigEndian(out, static_cast<std::uint32_t>(size));
    const std::size_t start = out.size();
    out.append(type, 4);
    out.append(reinterpret_cast<const char*>(data), size);
    // Taken only after both appends, since an append may move the string's storage.
    const auto* typed = reinterpret_cast<const Bytef*>(out.data() + start);
    putBigEndian(out, static_cast<std::uint32_t>(crc32(0L, typed, static_cast<uInt>(size + 4))));
}
}  // namespace

namespace {
// Rows y0 .. y1 filtered into `raw` (their place in the whole picture's rows).
void filterRows(const std::uint32_t* pixels, int width, int pitch, int y0, int y1, unsigned char* raw) {
    const std::size_t rowBytes = 1 + static_cast<std::size_t>(width) * 3;
    for (int y = y0; y < y1; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(reinterpret_cast<const unsigned char*>(pixels) +
                                                                 static_cast<std::ptrdiff_t>(y) * pitch);
        unsigned char* out = raw + static_cast<std::size_t>(y) * rowBytes;
        *out++ = 1;  // the filter: difference from the pixel on the left
        // Starts again at zero on each row, because a PNG decoder takes the pixel before the first
        // as zero.
        std::uint32_t left = 0;
        for (int x = 0; x < width; ++x) {
            // The casts keep the low eight bits, so the higher channels drop out and differences
            // wrap: 0x10 after 0x20 gives 0xF0, which the decoder adds back modulo 256.
            const std::uint32_t p = row[x];
            *out++ = static_cast<unsigned char>((p >> 16) - (left >> 16));
            *out++ = static_cast<unsigned char>((p >> 8) - (left >> 8));
            *out++ = static_cast<unsigned char>(p - left);
            left = p;
        }
    }
}

// One band of the rows packed as raw deflate data that the next band's data can follow
// (ended on a whole byte, not the last block unless `last`).
struct Band {
    std::vector<unsigned char> packed;
    uLong adler = 1;
    bool ok = false;
};

// Leaves band.ok false on failure, as a worker thread has no other way to report it.
void pack(const unsigned char* raw, std::size_t size, bool last, Band& band) {
    z_stream z{};
    // Negative window bits give raw deflate without zlib's header and trailer, which EncodePng
    // writes once for all the bands.
    if (deflateInit2(&z, Z_BEST_SPEED, Z_DEFLATED, -15, 8, Z_RLE) != Z_OK) return;
    band.packed.resize(deflateBound(&z, static_cast<uLong>(size)) + 16);
    z.next_in = const_cast<unsigned char*>(raw);
    z.avail_in = static_cast<uInt>(size);
    z.next_out = band.packed.data();
    z.avail_out = static_cast<uInt>(band.packed.size());
    const int result = deflate(&z, last ? Z_FINISH : Z_SYNC_FLUSH);
    band.packed.resize(z.total_out);
    deflateEnd(&z);
    band.adler = adler32(1L, raw, static_cast<uInt>(size));
    // Only the last band may end the stream; a flushed one must instead have taken all its input.
    band.ok = last ? result == Z_STREAM_END : result == Z_OK && z.avail_in == 0;
}
}  // namespace

bool EncodePng(const std::uint32_t* pixels, int width, int height, int pitch, std::string& png, std::string& error) {
    if (width <= 0 || height <= 0) {
        error = "an empty picture";
        return false;
    }
    const std::size_t rowBytes = 1 + static_cast<std::size_t>(width) * 3;
    std::vector<unsigned char> raw(rowBytes * static_cast<std::size_t>(height));
    // Bands of rows filtered and packed side by side on the machine's cores, joined into one
    // zlib stream as the parallel compressors do.
    const int cores = static_cast<int>(std::max(1u, std::min(8u, std::thread::hardware_concurrency())));
    // Bands get at least 64 rows unless the picture is shorter: 200 rows make at most 3 bands, and
    // 40 rows still make one.
    const int bands = std::max(1, std::min(cores, height / 64));
    std::vector<Band> packed(static_cast<std::size_t>(bands));
    auto work = [&](int b) {
        // Each band ends where the next begins, so no row is lost to rounding: 200 rows in 3 bands
        // split at 66 and 133.
        const int y0 = height * b / bands, y1 = height * (b + 1) / bands;
        filterRows(pixels, width, pitch, y0, y1, raw.data());
        pack(raw.data() + static_cast<std::size_t>(y0) * rowBytes, static_cast<std::size_t>(y1 - y0) * rowBytes,
             b == bands - 1, packed[static_cast<std::size_t>(b)]);
    };
    std::vector<std::thread> helpers;
    for (int b = 1; b < bands; ++b) helpers.emplace_back(work, b);
    // The calling thread packs band 0 itself; the joins must come before `packed` is read.
    work(0);
    for (auto& t : helpers) t.join();

    std::string stream("\x78\x01", 2);  // zlib: deflate with a 32 KB window, fastest level
    uLong adler = 1;
    for (int b = 0; b < bands; ++b) {
        const Band& band = packed[static_cast<std::size_t>(b)];
        if (!band.ok) {
            error = "zlib could not pack the picture";
            return false;
        }
        stream.append(reinterpret_cast<const char*>(band.packed.data()), band.packed.size());
        const int y0 = height * b / bands, y1 = height * (b + 1) / bands;
        // Combining needs the second band's unpacked length, not its packed one.
        adler = b == 0 ? band.adler : adler32_combine(adler, band.adler, static_cast<z_off_t>(static_cast<std::size_t>(y1 - y0) * rowBytes));
    }
    putBigEndian(stream, static_cast<std::uint32_t>(adler));

    // Assigned only once packing has succeeded, so a failed call leaves the caller's `png` as it
    // was.
    png.assign("\x89PNG\r\n\x1a\n", 8);
    unsigned char header[13] = {0};
    for (int i = 0; i < 4; ++i) {
        header[i] = static_cast<unsigned char>(static_cast<std::uint32_t>(width) >> (24 - 8 * i));
        header[4 + i] = static_cast<unsigned char>(static_cast<std::uint32_t>(height) >> (24 - 8 * i));
    }
    header[8] = 8;  // bits per channel
    header[9] = 2;  // RGB
    chunk(png, "IHDR", header, sizeof header);
    chunk(png, "IDAT", reinterpret_cast<const unsigned char*>(stream.data()), stream.size());
    chunk(png, "IEND", nullptr, 0);
    return true;
}

}  // namespace app
