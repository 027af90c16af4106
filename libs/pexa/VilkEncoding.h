// Little-endian encoding of the Vilk format's fields and its fixed constants.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>

namespace vilk {

/// First eight bytes of every Vilk file.
constexpr char kMagic[8] = {'V', 'I', 'L', 'K', 'D', 'A', 'T', 'A'};
/// The format version this library writes and reads.
constexpr std::uint32_t kVersion = 1;
/// Size of the fixed prefix: magic, version, flags, header size, static block offset, count, size.
constexpr std::uint64_t kPrefixSize = 8 + 4 + 4 + 8 + 8 + 8 + 8;
/// Largest header (prefix and dynamic item descriptions) the reader accepts, and largest
/// static item description.
constexpr std::uint64_t kMaxHeaderSize = 256ull << 20;
/// Byte offsets of the prefix fields the writer patches after the values are written.
constexpr std::uint64_t kStaticOffsetPos = 24;

/// Appends fields in little-endian order.
class Encoder {
public:
    void U8(std::uint8_t v) { m_bytes.push_back(static_cast<char>(v)); }
    void U32(std::uint32_t v) {
        for (int i = 0; i < 4; ++i) U8(static_cast<std::uint8_t>(v >> (8 * i)));
    }
    void U64(std::uint64_t v) {
        for (int i = 0; i < 8; ++i) U8(static_cast<std::uint8_t>(v >> (8 * i)));
    }
    void I32(std::int32_t v) { U32(static_cast<std::uint32_t>(v)); }
    void I64(std::int64_t v) { U64(static_cast<std::uint64_t>(v)); }
    void F32(float v) {
        std::uint32_t bits;
        std::memcpy(&bits, &v, 4);
        U32(bits);
    }
    void F64(double v) {
        std::uint64_t bits;
        std::memcpy(&bits, &v, 8);
        U64(bits);
    }
    /// A text: its length without the terminator, the bytes, then one zero byte.
    void Text(const std::string& s) {
        U64(s.size());
        m_bytes.append(s);
        U8(0);
    }
    void Raw(const void* data, std::size_t size) {
        m_bytes.append(static_cast<const char*>(data), size);
    }
    std::size_t Size() const { return m_bytes.size(); }
    std::string& Bytes() { return m_bytes; }

private:
    std::string m_bytes;
};

/// Reads fields in little-endian order from a bounded buffer. Every read checks the bounds;
/// after the first failure every read fails and `Ok()` is false.
class Decoder {
public:
    Decoder(const unsigned char* data, std::size_t size) : m_data(data), m_size(size) {}

    bool Ok() const { return m_ok; }
    std::size_t Remaining() const { return m_ok ? m_size - m_pos : 0; }
    std::size_t Position() const { return m_pos; }
    void Fail() { m_ok = false; }

    std::uint8_t U8() {
        if (!Need(1)) return 0;
        return m_data[m_pos++];
    }
    std::uint32_t U32() { return Load<std::uint32_t>(); }
    std::uint64_t U64() { return Load<std::uint64_t>(); }
    std::int32_t I32() { return static_cast<std::int32_t>(U32()); }
    std::int64_t I64() { return static_cast<std::int64_t>(U64()); }
    float F32() {
        std::uint32_t bits = U32();
        float v;
        std::memcpy(&v, &bits, 4);
        return v;
    }
    double F64() {
        std::uint64_t bits = U64();
        double v;
        std::memcpy(&v, &bits, 8);
        return v;
    }
    /// A text as the encoder writes it, where it lies in the buffer (its terminating zero is
    /// part of the encoding); "" after a failure. Fails when the length runs past the buffer,
    /// the terminating zero is missing or a zero byte sits inside the text.
    const char* Text() {
        std::uint64_t len = U64();
        if (!m_ok || len >= Remaining()) {
            m_ok = false;
            return "";
        }
        const char* p = reinterpret_cast<const char*>(m_data + m_pos);
        if (p[len] != '\0' || std::memchr(p, 0, len) != nullptr) {
            m_ok = false;
            return "";
        }
        m_pos += len + 1;
        return p;
    }
    /// Skips `n` bytes.
    void Skip(std::size_t n) {
        if (Need(n)) m_pos += n;
    }

private:
    // An unsigned field stored little-endian, loaded in one piece.
    template <typename T>
    T Load() {
        if (!Need(sizeof(T))) return 0;
        T v;
        std::memcpy(&v, m_data + m_pos, sizeof v);
        m_pos += sizeof v;
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
        v = sizeof v == 4 ? static_cast<T>(__builtin_bswap32(static_cast<std::uint32_t>(v)))
                          : static_cast<T>(__builtin_bswap64(static_cast<std::uint64_t>(v)));
#endif
        return v;
    }

    bool Need(std::size_t n) {
        if (!m_ok || m_size - m_pos < n) {
            m_ok = false;
            return false;
        }
        return true;
    }

    const unsigned char* m_data;
    std::size_t m_size;
    std::size_t m_pos = 0;
    bool m_ok = true;
};

/// Turns `n` stored values of `size` bytes (4 float, 8 double) at `raw` into doubles at `out`.
/// `raw` may be `out` itself (doubles) or its upper half (floats): each block of values is
/// loaded before the doubles at its indices are stored, and those stores never reach a value
/// after the block.
inline void WidenLittleEndian(const unsigned char* raw, std::size_t n, int size, double* out) {
    if (size == 4) {
        // Blocks of values go through a small buffer of their own, so that the compiler knows
        // the loads and stores apart and converts several values per instruction.
        constexpr std::size_t kBlock = 1024;
        float block[kBlock];
        for (std::size_t first = 0; first < n; first += kBlock) {
            const std::size_t count = n - first < kBlock ? n - first : kBlock;
            std::memcpy(block, raw + 4 * first, 4 * count);
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
            for (std::size_t i = 0; i < count; ++i) {
                std::uint32_t bits;
                std::memcpy(&bits, &block[i], 4);
                bits = __builtin_bswap32(bits);
                std::memcpy(&block[i], &bits, 4);
            }
#endif
            double* to = out + first;
            for (std::size_t i = 0; i < count; ++i) to[i] = block[i];
        }
        return;
    }
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
    for (std::size_t i = 0; i < n; ++i) {
        std::uint64_t bits;
        std::memcpy(&bits, raw + 8 * i, 8);
        bits = __builtin_bswap64(bits);
        std::memcpy(out + i, &bits, 8);
    }
#else
    if (reinterpret_cast<const unsigned char*>(out) != raw) std::memcpy(out, raw, n * 8);
#endif
}

}  // namespace vilk
