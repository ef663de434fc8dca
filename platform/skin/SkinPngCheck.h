// Whether a file's bytes hold a whole PNG file: the signature, a header
// chunk first, every chunk within the file with its checksum right, and the
// end chunk. Cheap beside decoding it, and it refuses what a damaged or
// truncated file would fail to decode.
#pragma once
#include <windows.h>

#include <vector>

namespace zorvi {

bool HasPngSignature(const std::vector<BYTE>& bytes);
// A file with the PNG signature whose chunks are whole; its size from the
// header.
bool IsWholePng(const std::vector<BYTE>& bytes, ULONG& nWidth, ULONG& nHeight);

} // namespace zorvi
