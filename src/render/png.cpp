#include "render/png.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <vector>

namespace veskora::render {

// A shot is mostly flat panels: nearly every pixel repeats the one to its left or the one
// above it. So the stream is encoded by hand, in one deflate block with the fixed Huffman
// codes, whose only matches are those two repeats: found by comparing pixels, they take a
// fraction of a general-purpose compressor's time, for a file about a fifth larger.
namespace {

constexpr int kMaxMatch = 258;         // bytes, deflate's longest match
constexpr int kMaxDistance = 32768;    // deflate's window
constexpr int kMaxRun = kMaxMatch / 3;  // pixels
constexpr int kMaxWidth = 1 << 24;

constexpr std::array<uint32_t, 256> kCrcTable = [] {
    std::array<uint32_t, 256> table{};
    for (uint32_t n = 0; n < 256; ++n) {
        uint32_t c = n;
        for (int k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    return table;
}();

uint32_t crc32(const uint8_t* p, size_t n) {
    uint32_t c = ~0u;
    for (size_t i = 0; i < n; ++i) c = kCrcTable[(c ^ p[i]) & 255] ^ (c >> 8);
    return ~c;
}

// Adler-32 of the filtered rows. Over n bytes x₁…xₙ, a gains Σxᵢ and b gains n·a + Σ(n−i+1)·xᵢ;
// a row's pixels are summed into that at once, with no sum waiting on the one before, so that
// the loop vectorises. The sums are exact in 64 bits for rows of up to kMaxWidth pixels.
struct Adler32 {
    uint32_t a = 1, b = 0;
    void add(uint32_t byte) { a = (a + byte) % 65521, b = (b + a) % 65521; }
    void addPixels(const uint32_t* p, int n) {
        uint64_t sum = 0, weighted = 0, inner = 0;  // Σ(r+g+b), Σ j·(r+g+b), Σ(g+2b)
        for (int j = 0; j < n; ++j) {
            const uint32_t g = (p[j] >> 8) & 255, bl = p[j] & 255, t = ((p[j] >> 16) & 255) + g + bl;
            sum += t, weighted += uint64_t(j) * t, inner += g + 2 * bl;
        }
        // Pixel j's bytes weigh N−3j, N−3j−1 and N−3j−2, N = 3n.
        const uint64_t bytes = 3 * uint64_t(n);
        b = uint32_t((b + bytes % 65521 * a + (bytes * sum - 3 * weighted - inner) % 65521) % 65521);
        a = uint32_t((a + sum) % 65521);
    }
    uint32_t value() const { return b << 16 | a; }
};

// Bits packed from the least significant end, as deflate reads them.
class BitWriter {
public:
    explicit BitWriter(std::vector<uint8_t>& out) : out_(out) {}
    void put(uint32_t bits, int count) {
        acc_ |= uint64_t(bits) << used_;
        for (used_ += count; used_ >= 8; used_ -= 8, acc_ >>= 8) out_.push_back(uint8_t(acc_));
    }
    void align() { put(0, (8 - used_) % 8); }

private:
    std::vector<uint8_t>& out_;
    uint64_t acc_ = 0;
    int used_ = 0;
};

struct Code {
    uint32_t bits = 0;  // Huffman code bit-reversed, extra bits above it
    int count = 0;
};

uint32_t reversed(uint32_t code, int count) {
    uint32_t r = 0;
    for (int i = 0; i < count; ++i) r |= ((code >> i) & 1) << (count - 1 - i);
    return r;
}

// The fixed literal/length code of `symbol`.
Code fixedCode(int symbol) {
    if (symbol < 144) return {reversed(0x30 + symbol, 8), 8};
    if (symbol < 256) return {reversed(0x190 + symbol - 144, 9), 9};
    if (symbol < 280) return {reversed(symbol - 256, 7), 7};
    return {reversed(0xC0 + symbol - 280, 8), 8};
}

// Symbol, with its extra bits, of `value` in a deflate table of bases and extra-bit counts.
template <size_t N>
Code withExtra(int value, const uint16_t (&base)[N], const uint8_t (&extra)[N], int firstSymbol,
               Code (*code)(int)) {
    size_t i = N - 1;
    while (base[i] > value) --i;
    Code c = code(firstSymbol + int(i));
    return {c.bits | uint32_t(value - base[i]) << c.count, c.count + extra[i]};
}

constexpr uint16_t kLengthBase[] = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                    31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr uint8_t kLengthExtra[] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                    2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr uint16_t kDistanceBase[] = {1,   2,   3,   4,   5,   7,    9,    13,   17,   25,   33,   49,    65,    97,    129,
                                      193, 257, 385, 513, 769, 1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr uint8_t kDistanceExtra[] = {0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,
                                      6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};

Code distanceCode(int distance) {
    return withExtra(distance, kDistanceBase, kDistanceExtra, 0, [](int s) { return Code{reversed(s, 5), 5}; });
}

// The codes a shot needs, built once.
struct Codes {
    std::array<Code, 256> literal;
    std::array<Code, kMaxRun + 1> run;  // a match of 3·n bytes
    Code end = fixedCode(256);
    Codes() {
        for (int i = 0; i < 256; ++i) literal[i] = fixedCode(i);
        for (int n = 1; n <= kMaxRun; ++n) run[n] = withExtra(3 * n, kLengthBase, kLengthExtra, 257, fixedCode);
    }
};

void put32(std::vector<uint8_t>& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(uint8_t(v >> shift));
}

// Appends a chunk whose data `fill` writes.
template <class Fill>
void chunk(std::vector<uint8_t>& out, const char (&type)[5], Fill&& fill) {
    const size_t start = out.size();
    put32(out, 0);
    out.insert(out.end(), type, type + 4);
    fill();
    const uint32_t length = uint32_t(out.size() - start - 8);
    for (int i = 0; i < 4; ++i) out[start + i] = uint8_t(length >> (24 - 8 * i));
    put32(out, crc32(&out[start + 4], length + 4));
}

// Pixels from `x` on that equal those `back` pixels before them (RGB only), at most kMaxRun.
int repeats(const uint32_t* row, const uint32_t* from, int x, int width) {
    const int most = std::min(kMaxRun, width - x);
    int n = 0;
    while (n < most && ((row[x + n] ^ from[x + n]) & 0xFFFFFF) == 0) ++n;
    return n;
}

// The zlib stream of the rows, each with filter type 0.
void compress(const rt::Bitmap& bmp, std::vector<uint8_t>& out) {
    static const Codes codes;
    const int width = bmp.width, stride = 1 + 3 * width;
    const Code left = distanceCode(3), up = stride <= kMaxDistance ? distanceCode(stride) : Code{};
    out.push_back(0x78), out.push_back(0x01);  // deflate, 32K window, no dictionary
    BitWriter bits(out);
    bits.put(0b011, 3);  // the last block, fixed codes
    Adler32 adler;
    auto literal = [&](uint32_t byte) { bits.put(codes.literal[byte].bits, codes.literal[byte].count); };
    for (int y = 0; y < bmp.height; ++y) {
        const uint32_t* row = &bmp.pixels[size_t(y) * width];
        const uint32_t* above = y > 0 && up.count ? row - width : nullptr;
        adler.add(0);
        adler.addPixels(row, width);
        literal(0);
        for (int x = 0; x < width;) {
            int n = x > 0 ? repeats(row, row - 1, x, width) : 0;
            const Code* distance = &left;
            if (above && n < kMaxRun)
                if (int m = repeats(row, above, x, width); m > n) n = m, distance = &up;
            if (n == 0) {
                literal((row[x] >> 16) & 255), literal((row[x] >> 8) & 255), literal(row[x] & 255);
                ++x;
                continue;
            }
            bits.put(codes.run[n].bits, codes.run[n].count);
            bits.put(distance->bits, distance->count);
            x += n;
        }
    }
    bits.put(codes.end.bits, codes.end.count);
    bits.align();
    put32(out, adler.value());
}

}  // namespace

bool writePng(const rt::Bitmap& bmp, const std::string& path) {
    if (bmp.width <= 0 || bmp.height <= 0 || bmp.width > kMaxWidth) return false;
    std::vector<uint8_t> file = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    file.reserve(bmp.pixels.size() / 4 + 256);
    chunk(file, "IHDR", [&] {
        put32(file, uint32_t(bmp.width)), put32(file, uint32_t(bmp.height));
        file.insert(file.end(), {8, 2, 0, 0, 0});  // 8-bit RGB, deflate, adaptive filters, no interlace
    });
    chunk(file, "sRGB", [&] { file.push_back(0); });  // the stage's colours, for viewers that manage colour
    chunk(file, "IDAT", [&] { compress(bmp, file); });
    chunk(file, "IEND", [] {});
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    const bool ok = std::fwrite(file.data(), 1, file.size(), f) == file.size();
    if (std::fclose(f) == 0 && ok) return true;
    std::remove(path.c_str());
    return false;
}

}  // namespace veskora::render
