#pragma once
// The chunked LZ4 stream under the save cipher. The stream is a plain sequence of
// chunks with no header and no end marker:
//
//   chunk   := flags:uvarint  originalLength:uvarint  [compressedLength:uvarint if flags & 1]  payload
//   payload := flags & 1 ? an LZ4 block of compressedLength bytes that decodes to exactly originalLength
//                        : originalLength raw bytes
//   uvarint := 7 bits per byte, least significant group first, bit 7 set when another byte follows;
//              at most 10 bytes
//
// flags bit 0: LZ4-compressed; bit 1: made by the high-compression encoder (decoded the same way; this
// code never writes it); bits 2 and up: a pass count that must be zero. The stream ends at a chunk
// boundary where the input ends.
// Errors: see the reader (CorruptDataError) and the writer (std::invalid_argument,
// std::logic_error).
#include <cstddef>
#include <cstdint>

namespace mg {

/// Original bytes per chunk as written: every chunk but the last holds exactly this many.
inline constexpr std::size_t ChunkedLz4BlockSize = 1048576;
/// A requested block size below this is raised to it.
inline constexpr std::size_t ChunkedLz4MinBlockSize = 16;
/// Cap on one chunk's lengths and on the whole decoded stream; more is corruption.
inline constexpr std::size_t ChunkedLz4MaxLength = 64 * 1024 * 1024;

inline constexpr std::uint64_t ChunkedLz4FlagCompressed = 1;
inline constexpr std::uint64_t ChunkedLz4FlagHighCompression = 2;
inline constexpr int ChunkedLz4PassShift = 2;
/// Longest uvarint a reader accepts.
inline constexpr std::size_t ChunkedLz4MaxVarintBytes = 10;

/// One chunk's header as found in a stream.
struct ChunkedLz4ChunkInfo {
  std::uint64_t flags = 0;
  std::size_t originalLength = 0;
  std::size_t compressedLength = 0;  // equals originalLength for a raw chunk
  std::size_t offset = 0;            // where the chunk's first header byte is
  /// False for a chunk stored raw (when compressing did not make it smaller).
  bool Compressed() const { return (flags & ChunkedLz4FlagCompressed) != 0; }
};

}  // namespace mg
