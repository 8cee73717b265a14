#pragma once
// Writes the chunked LZ4 stream (format in ChunkedLz4.h) into a byte buffer.
// Errors: throws std::invalid_argument for a block size no reader accepts, std::logic_error for a
// write after Close.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/compress/ChunkedLz4.h"

namespace mg {

/// Buffers written bytes into blocks and appends each block to the output as one chunk, compressed with
/// the fast LZ4 encoder or stored raw when compression would not make it shorter.
class ChunkedLz4Writer {
 public:
  /// Appends chunks to `out`, which must outlive the writer. A block size below 16 becomes 16; one above
  /// ChunkedLz4MaxLength is std::invalid_argument (no reader would accept its chunks).
  explicit ChunkedLz4Writer(std::vector<std::uint8_t>& out, std::size_t blockSize = ChunkedLz4BlockSize);
  ChunkedLz4Writer(const ChunkedLz4Writer&) = delete;
  ChunkedLz4Writer& operator=(const ChunkedLz4Writer&) = delete;
  /// Bytes still buffered are dropped: Flush or Close first (a destructor must not fail silently).
  ~ChunkedLz4Writer() = default;

  /// Adds bytes; a full block becomes a chunk once more bytes arrive. std::logic_error after Close.
  void Write(std::span<const std::uint8_t> bytes);
  /// Emits the buffered bytes (if any) as one chunk.
  void Flush();
  /// Flushes and ends the stream; later writes are errors, later closes do nothing.
  void Close();

  /// Bytes per chunk before compression, as given at construction.
  std::size_t BlockSize() const { return blockSize_; }

  /// The whole stream for `data` in one call (empty data gives an empty stream).
  static std::vector<std::uint8_t> Compress(std::span<const std::uint8_t> data,
                                            std::size_t blockSize = ChunkedLz4BlockSize);
  /// The same into `out` (its contents replaced, its storage reused across calls).
  static void Compress(std::span<const std::uint8_t> data, std::vector<std::uint8_t>& out,
                       std::size_t blockSize = ChunkedLz4BlockSize);
  /// The most bytes the stream for `dataSize` bytes can take.
  static std::size_t MaxStreamSize(std::size_t dataSize, std::size_t blockSize = ChunkedLz4BlockSize);
  /// The same stream into memory the caller keeps: `out` must hold MaxStreamSize(data.size()) bytes
  /// (else std::invalid_argument, nothing written); returns the stream's length, and what lies past
  /// it is undefined. The room is not cleared first, so a buffer kept from save to save costs no
  /// work before its use.
  static std::size_t CompressInto(std::span<const std::uint8_t> data, std::span<std::uint8_t> out,
                                  std::size_t blockSize = ChunkedLz4BlockSize);

 private:
  static std::size_t CheckedBlockSize(std::size_t blockSize);
  /// Room one chunk of `blockLength` original bytes can need, its header included.
  static std::size_t MaxChunkSize(std::size_t blockLength);
  /// Writes one chunk at `out` (MaxChunkSize bytes of room); returns its end.
  static std::uint8_t* WriteChunk(std::span<const std::uint8_t> block, std::uint8_t* out);
  void EmitChunk(std::span<const std::uint8_t> block);

  std::vector<std::uint8_t>& out_;
  std::size_t blockSize_;
  std::vector<std::uint8_t> buffer_;
  bool closed_ = false;
};

}  // namespace mg
