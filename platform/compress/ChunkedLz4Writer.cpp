#include "platform/compress/ChunkedLz4Writer.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include <lz4.h>

namespace mg {
namespace {

std::size_t VarintLength(std::uint64_t value) {
  std::size_t length = 1;
  for (; value >= 0x80; value >>= 7) ++length;
  return length;
}

std::uint8_t* StoreVarint(std::uint8_t* out, std::uint64_t value) {
  while (value >= 0x80) {
    *out++ = static_cast<std::uint8_t>(value | 0x80);
    value >>= 7;
  }
  *out++ = static_cast<std::uint8_t>(value);
  return out;
}

}  // namespace

ChunkedLz4Writer::ChunkedLz4Writer(std::vector<std::uint8_t>& out, std::size_t blockSize)
    : out_(out), blockSize_(CheckedBlockSize(blockSize)) {}

void ChunkedLz4Writer::Write(std::span<const std::uint8_t> bytes) {
  if (closed_) throw std::logic_error("Write after Close on a chunk stream");
  while (!bytes.empty()) {
    if (buffer_.size() == blockSize_) {
      EmitChunk(buffer_);
      buffer_.clear();
    }
    // A whole block with more bytes behind it would be emitted anyway: take it straight from the
    // caller, without the copy.
    if (buffer_.empty() && bytes.size() > blockSize_) {
      EmitChunk(bytes.first(blockSize_));
      bytes = bytes.subspan(blockSize_);
      continue;
    }
    if (buffer_.capacity() < blockSize_) buffer_.reserve(blockSize_);
    const std::size_t take = std::min(blockSize_ - buffer_.size(), bytes.size());
    buffer_.insert(buffer_.end(), bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(take));
    bytes = bytes.subspan(take);
  }
}

void ChunkedLz4Writer::Flush() {
  if (buffer_.empty()) return;
  EmitChunk(buffer_);
  buffer_.clear();
}

void ChunkedLz4Writer::Close() {
  if (closed_) return;
  Flush();
  closed_ = true;
}

std::size_t ChunkedLz4Writer::MaxChunkSize(std::size_t blockLength) {
  return VarintLength(ChunkedLz4FlagCompressed) + 2 * VarintLength(blockLength) + blockLength;
}

std::uint8_t* ChunkedLz4Writer::WriteChunk(std::span<const std::uint8_t> block, std::uint8_t* out) {
  const int length = static_cast<int>(block.size());
  // Compressed straight into the output, behind room for the longest header it can need (a packed
  // length is below the block's); the output space is the block's own length, so a block that does
  // not shrink is stored raw.
  const std::size_t widest = MaxChunkSize(block.size()) - block.size();
  const int packed = LZ4_compress_default(reinterpret_cast<const char*>(block.data()),
                                          reinterpret_cast<char*>(out + widest), length, length);
  if (packed > 0 && packed < length) {
    std::uint8_t* at = StoreVarint(out, ChunkedLz4FlagCompressed);
    at = StoreVarint(at, block.size());
    at = StoreVarint(at, static_cast<std::uint64_t>(packed));
    if (at != out + widest) std::memmove(at, out + widest, static_cast<std::size_t>(packed));
    return at + packed;
  }
  std::uint8_t* at = StoreVarint(out, 0);
  at = StoreVarint(at, block.size());
  if (!block.empty()) std::memcpy(at, block.data(), block.size());
  return at + block.size();
}

void ChunkedLz4Writer::EmitChunk(std::span<const std::uint8_t> block) {
  const std::size_t start = out_.size();
  out_.resize(start + MaxChunkSize(block.size()));
  const std::uint8_t* end = WriteChunk(block, out_.data() + start);
  out_.resize(static_cast<std::size_t>(end - out_.data()));
}

std::vector<std::uint8_t> ChunkedLz4Writer::Compress(std::span<const std::uint8_t> data, std::size_t blockSize) {
  std::vector<std::uint8_t> out;
  Compress(data, out, blockSize);
  return out;
}

void ChunkedLz4Writer::Compress(std::span<const std::uint8_t> data, std::vector<std::uint8_t>& out,
                                std::size_t blockSize) {
  out.clear();
  out.reserve(data.size() + data.size() / 64 + 64);  // room for a block stored raw, and every header
  ChunkedLz4Writer writer(out, blockSize);
  // Cut straight from the input: the same chunks as buffered writes, without copying each block.
  for (std::size_t offset = 0; offset < data.size(); offset += writer.blockSize_)
    writer.EmitChunk(data.subspan(offset, std::min(writer.blockSize_, data.size() - offset)));
  writer.Close();
}

std::size_t ChunkedLz4Writer::MaxStreamSize(std::size_t dataSize, std::size_t blockSize) {
  blockSize = CheckedBlockSize(blockSize);
  const std::size_t whole = dataSize / blockSize;
  const std::size_t rest = dataSize % blockSize;
  return whole * MaxChunkSize(blockSize) + (rest != 0 ? MaxChunkSize(rest) : 0);
}

std::size_t ChunkedLz4Writer::CompressInto(std::span<const std::uint8_t> data, std::span<std::uint8_t> out,
                                           std::size_t blockSize) {
  blockSize = CheckedBlockSize(blockSize);
  if (out.size() < MaxStreamSize(data.size(), blockSize))
    throw std::invalid_argument("The chunk stream's buffer is smaller than MaxStreamSize");
  std::uint8_t* at = out.data();
  for (std::size_t offset = 0; offset < data.size(); offset += blockSize)
    at = WriteChunk(data.subspan(offset, std::min(blockSize, data.size() - offset)), at);
  return static_cast<std::size_t>(at - out.data());
}

std::size_t ChunkedLz4Writer::CheckedBlockSize(std::size_t blockSize) {
  blockSize = std::max(blockSize, ChunkedLz4MinBlockSize);
  if (blockSize > ChunkedLz4MaxLength) throw std::invalid_argument("Chunk block size above the decoder's cap");
  return blockSize;
}

}  // namespace mg
