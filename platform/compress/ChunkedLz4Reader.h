#pragma once
// Reads the chunked LZ4 stream (format in ChunkedLz4.h). Decoding is strict and bounded:
// every length is checked against the input and the caps before anything is allocated.
// Errors: throws CorruptDataError, and nothing else, for any stream it cannot decode.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/compress/ChunkedLz4.h"

namespace mg {

/// Decodes chunk streams held whole in memory.
class ChunkedLz4Reader {
 public:
  /// Decodes `stream` into the concatenated chunk contents. CorruptDataError (nothing else) when:
  /// the input ends inside a chunk or a compressed length exceeds the original one ("Unexpected end of
  /// stream"); the pass bits are set ("Chunks with multiple passes are not supported."); a varint runs
  /// over 10 bytes or 64 bits; a chunk or the total exceeds `maxLength`; an LZ4 block is malformed or
  /// does not decode to exactly its original length.
  static std::vector<std::uint8_t> Decompress(std::span<const std::uint8_t> stream,
                                              std::size_t maxLength = ChunkedLz4MaxLength);
  /// Checks the chunk headers and their bounds, as Decompress does, without decoding the payloads.
  static std::vector<ChunkedLz4ChunkInfo> ReadChunks(std::span<const std::uint8_t> stream,
                                                     std::size_t maxLength = ChunkedLz4MaxLength);
};

}  // namespace mg
