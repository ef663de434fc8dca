/*
 * Checks PNG data without decompressing it, by walking the chunks from the signature to IEND and
 * comparing each checksum on the way. IsWholePng does the walk and picks up the picture's size,
 * with BigEndian and Crc reading and checking each chunk.
 */
#include "SkinPngCheck.h"

#include <array>
#include <cstring>

namespace zorvi {

namespace {

const BYTE kSignature[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
// Length, type and checksum around a chunk's data.
constexpr size_t kChunkFrame = 12;
constexpr ULONG kHeaderLength = 13;

ULONG BigEndian(const BYTE* p)
{
    return (static_cast<ULONG>(p[0]) << 24) | (static_cast<ULONG>(p[1]) << 16) | (static_cast<ULONG>(p[2]) << 8) |
           p[3];
}

// Holds the CRC-32 remainder of each byte value, lowest bit first, so that Crc handles a byte per
// step. It is built once, on first use.
const std::array<ULONG, 256>& CrcTable()
{
    static const std::array<ULONG, 256> table = [] {
        std::array<ULONG, 256> values = {};
        for (ULONG n = 0; n < 256; ++n) {
            ULONG c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320UL ^ (c >> 1) : c >> 1;
            values[n] = c;
        }
        return values;
    }();
    return table;
}

// The checksum of a chunk: over its type and its data.
ULONG Crc(const BYTE* p, size_t nBytes)
{
    const std::array<ULONG, 256>& table = CrcTable();
    ULONG c = 0xFFFFFFFFUL;
    for (size_t i = 0; i < nBytes; ++i)
        c = table[(c ^ p[i]) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFUL;
}

} // namespace

bool HasPngSignature(const std::vector<BYTE>& bytes)
{
    return bytes.size() >= sizeof(kSignature) && memcmp(bytes.data(), kSignature, sizeof(kSignature)) == 0;
}

bool IsWholePng(const std::vector<BYTE>& bytes, ULONG& nWidth, ULONG& nHeight)
{
    if (!HasPngSignature(bytes))
        return false;
    size_t nAt = sizeof(kSignature);
    bool bFirst = true;
    // nAt never passes the end, because the signature was matched and each length is checked
    // before the step, so this unsigned subtraction cannot wrap. A header chunk moves nAt from 8
    // to 8 + 12 + 13 = 33.
    while (bytes.size() - nAt >= kChunkFrame) {
        const BYTE* pChunk = bytes.data() + nAt;
        const ULONG nLength = BigEndian(pChunk);
        if (nLength > bytes.size() - nAt - kChunkFrame)
            return false;
        const BYTE* pType = pChunk + 4;
        if (Crc(pType, 4 + static_cast<size_t>(nLength)) != BigEndian(pType + 4 + nLength))
            return false;
        const bool bHeader = memcmp(pType, "IHDR", 4) == 0;
        // Refuses both a first chunk that is not IHDR and a second IHDR later on.
        if (bFirst != bHeader)
            return false;
        if (bHeader) {
            if (nLength != kHeaderLength)
                return false;
            nWidth = BigEndian(pType + 4);
            nHeight = BigEndian(pType + 8);
        }
        // Bytes after the end chunk are ignored. Running out of chunks before it means the file
        // was cut short.
        if (memcmp(pType, "IEND", 4) == 0)
            return true;
        bFirst = false;
        nAt += kChunkFrame + nLength;
    }
    return false;
}

} // namespace zorvi
