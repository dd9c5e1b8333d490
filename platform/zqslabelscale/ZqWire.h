/*
 * Holds the constants and little-endian helpers used on both sides of a frame. requestHeader and
 * answerHeader build the 12-byte heads. Writer appends i32, u32 and text fields to a payload, and
 * Reader takes them back off in the same order. Fields carry no tags, so a reader that takes them
 * out of order only shows it through wrong values or a failed ok() or done().
 */
#pragma once
// The request/response protocol between libzqslabelscale.so and the scale
// emulator. A request is "ZQSQ", u16 operation, u16 zero, u32 payload
// length, payload; an answer is "ZQSA", i32 result, u32 length, payload.
// Numbers are little-endian; a text is a u32 length and its bytes.

#include <cstdint>
#include <cstring>
#include <string>

namespace zqwire {

constexpr char RequestMagic[4] = {'Z', 'Q', 'S', 'Q'};
constexpr char AnswerMagic[4] = {'Z', 'Q', 'S', 'A'};
// Both heads are 12 bytes: a request has 4 magic, 2 op, 2 zero and 4 length; an answer has 4
// magic, 4 result and 4 length.
constexpr int HeaderSize = 12;
constexpr uint32_t MaxPayload = 16u * 1024u * 1024u;

// Values count up by one from 1, so OpFileEnd is 32. opName indexes its table by this value, so a
// new op needs its name at the same place and OpLast moved to it.
enum Op : uint16_t {
    OpHello = 1,
    OpBye,
    OpScaleType,
    OpDownFrame,
    OpUpFrame,
    OpClearPlu,
    OpPluBatch,
    OpPluUpload,
    OpHotkey,
    OpMessageDown,
    OpMessageUp,
    OpMessageClear,
    OpAdHeadDown,
    OpAdTailDown,
    OpAdHeadUp,
    OpAdTailUp,
    OpPrice,
    OpWeightUnit,
    OpCustomBar,
    OpVendorPassword,
    OpExchangeRate,
    OpNutritionClear,
    OpNutritionTable,
    OpPluNutrition,
    OpDiscountDown,
    OpDiscountUp,
    OpPluWeight,
    OpSaleCount,
    OpSaleRecord,
    OpFileBegin,
    OpFileChunk,
    OpFileEnd,
    OpLast = OpFileEnd
};

// Kinds of OpFileBegin.
enum FileKind : int32_t { FileFirmware = 1, FileCustomFont = 2 };

inline const char *opName(uint16_t op)
{
    static const char *const names[] = {
        "?", "Hello", "Bye", "ScaleType", "DownFrame", "UpFrame", "ClearPlu", "PluBatch",
        "PluUpload", "Hotkey", "MessageDown", "MessageUp", "MessageClear", "AdHeadDown",
        "AdTailDown", "AdHeadUp", "AdTailUp", "Price", "WeightUnit", "CustomBar",
        "VendorPassword", "ExchangeRate", "NutritionClear", "NutritionTable", "PluNutrition",
        "DiscountDown", "DiscountUp", "PluWeight", "SaleCount", "SaleRecord", "FileBegin",
        "FileChunk", "FileEnd"};
    // Index 0 and anything past OpLast give "?"; for example, 5 gives "UpFrame".
    return op <= OpLast ? names[op] : "?";
}

inline void putU32(std::string &b, uint32_t v)
{
    // Least significant byte first: 0x01020304 appends 04 03 02 01.
    const char bytes[4] = {char(v & 0xFF), char((v >> 8) & 0xFF), char((v >> 16) & 0xFF),
                           char((v >> 24) & 0xFF)};
    b.append(bytes, 4);
}

inline uint32_t getU32(const char *p)
{
    // Each byte goes through uint8_t first, so a char above 0x7F is not sign-extended into the
    // high bits.
    return uint32_t(uint8_t(p[0])) | (uint32_t(uint8_t(p[1])) << 8)
        | (uint32_t(uint8_t(p[2])) << 16) | (uint32_t(uint8_t(p[3])) << 24);
}

// Builds a payload.
class Writer
{
public:
    Writer &i32(int32_t v) { putU32(m_buf, uint32_t(v)); return *this; }
    Writer &u32(uint32_t v) { putU32(m_buf, v); return *this; }
    Writer &text(const char *p, size_t n) { putU32(m_buf, uint32_t(n)); m_buf.append(p, n); return *this; }
    Writer &text(const std::string &s) { return text(s.data(), s.size()); }
    const std::string &data() const { return m_buf; }

private:
    std::string m_buf;
};

// Reads a payload; any overrun clears ok().
class Reader
{
public:
    Reader(const char *p, size_t n) : m_p(p), m_n(n) {}
    explicit Reader(const std::string &s) : m_p(s.data()), m_n(s.size()) {}
    int32_t i32() { return int32_t(u32()); }
    uint32_t u32()
    {
        // m_pos never passes m_n, so the subtraction cannot wrap. A short read moves the position
        // to the end, so every later read fails too and returns 0 or an empty string.
        if (m_n - m_pos < 4) { m_ok = false; m_pos = m_n; return 0; }
        const uint32_t v = getU32(m_p + m_pos);
        m_pos += 4;
        return v;
    }
    std::string text()
    {
        const uint32_t n = u32();
        // This fails both when the length itself could not be read and when fewer bytes remain
        // than the length claims.
        if (!m_ok || m_n - m_pos < n) { m_ok = false; m_pos = m_n; return std::string(); }
        std::string s(m_p + m_pos, n);
        m_pos += n;
        return s;
    }
    bool ok() const { return m_ok; }
    // True when everything was read and nothing is left over.
    bool done() const { return m_ok && m_pos == m_n; }

private:
    const char *m_p;
    size_t m_n;
    size_t m_pos = 0;
    bool m_ok = true;
};

inline std::string requestHeader(uint16_t op, uint32_t length)
{
    std::string h(RequestMagic, 4);
    // The op goes low byte first, then come the two zero bytes and the length: 4 + 2 + 2 + 4 =
    // HeaderSize.
    h.push_back(char(op & 0xFF));
    h.push_back(char(op >> 8));
    h.push_back(0);
    h.push_back(0);
    putU32(h, length);
    return h;
}

inline std::string answerHeader(int32_t result, uint32_t length)
{
    std::string h(AnswerMagic, 4);
    putU32(h, uint32_t(result));
    putU32(h, length);
    return h;
}

} // namespace zqwire
