/*
 * Checks chunked LZ4 compression in both directions: what the writer emits, what the reader
 * accepts, and which errors either one raises. Small helpers make text, compressible data and
 * seeded random bytes; most tests pass these through the writer and compare the stream with known
 * bytes, chunk lengths or the decoded result. Other tests feed the reader streams written in hex,
 * so that its decoding does not depend on the writer. In a stream each chunk has a flags varint,
 * an original length, a compressed length only when the chunk is compressed, and then the payload.
 */
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <lz4.h>

#include "platform/compress/ChunkedLz4Reader.h"
#include "platform/compress/ChunkedLz4Writer.h"
#include "platform/compress/CorruptDataError.h"
#include "platform/crypto/Bytes.h"
#include "platform/text/Hex.h"

namespace mg::test {
namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes Text(std::string_view text) {
  auto bytes = AsBytes(text);
  return Bytes(bytes.begin(), bytes.end());
}

// Looks like a save: repeated member names and small numbers, so LZ4 has something to find.
Bytes Compressible(std::size_t size) {
  static const std::string Pattern = "\x10" "currencyAmount\0\x2a\0\0\0\x02type\0\x05\0\0\0Gems\0";
  Bytes data(size);
  // Every stretch of 997 bytes adds 0, 1 or 2 to the pattern in turn, so bytes 0 to 996 are plain,
  // 997 to 1993 are one higher, and the cycle starts again at 2991. The data stays highly
  // repetitive without being one single repeat.
  for (std::size_t i = 0; i < size; ++i) data[i] = static_cast<std::uint8_t>(Pattern[i % Pattern.size()] + (i / 997) % 3);
  return data;
}

// The seed is fixed and mt19937 is fully specified by the standard, so each run gets the same
// bytes and a failure can be repeated.
Bytes Random(std::size_t size, unsigned seed = 7) {
  std::mt19937 engine(seed);
  Bytes data(size);
  for (auto& b : data) b = static_cast<std::uint8_t>(engine());
  return data;
}

Bytes Concat(std::initializer_list<Bytes> parts) {
  Bytes out;
  for (const auto& part : parts) out.insert(out.end(), part.begin(), part.end());
  return out;
}

// Gives the uncompressed size of each chunk in stream order, which shows where the writer cut the
// data. An empty stream gives an empty list.
std::vector<std::size_t> OriginalLengths(const Bytes& stream) {
  std::vector<std::size_t> lengths;
  for (const auto& chunk : ChunkedLz4Reader::ReadChunks(stream)) lengths.push_back(chunk.originalLength);
  return lengths;
}

TEST(ChunkedLz4, RoundTripsAndSplitsIntoMebibyteChunks) {
  struct Case {
    const char* name;
    Bytes data;
    std::vector<std::size_t> chunks;
  };
  // The expected lengths follow from cutting at 1048576 bytes: 2500000 - 2 * 1048576 leaves 402848
  // for the last chunk. Empty input makes no chunk at all, and an exact multiple of the block size
  // must not leave an empty chunk behind it.
  const Case cases[] = {
      {"empty", {}, {}},
      {"one byte", {0x42}, {1}},
      {"small text", Text("hello hello hello hello hello hello"), {35}},
      {"exactly one block", Compressible(1048576), {1048576}},
      {"one block and a byte", Compressible(1048577), {1048576, 1}},
      {"two and a half megabytes", Compressible(2500000), {1048576, 1048576, 402848}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Bytes stream = ChunkedLz4Writer::Compress(c.data);
    EXPECT_EQ(OriginalLengths(stream), c.chunks);
    EXPECT_EQ(ChunkedLz4Reader::Decompress(stream), c.data);
    // Tiny inputs are left out because the chunk header can outweigh what LZ4 saves on them.
    if (c.data.size() > 1000) {
      EXPECT_LT(stream.size(), c.data.size() / 4);
    }
  }
}

// Writing into kept memory makes the same stream as the vector form, within the room it asks for,
// whatever the memory held before.
TEST(ChunkedLz4, CompressIntoKeptMemoryWritesTheSameStream) {
  struct Case {
    const char* name;
    Bytes data;
    std::size_t blockSize;
  };
  const Case cases[] = {
      {"empty", {}, ChunkedLz4BlockSize},
      {"one byte", {0x42}, ChunkedLz4BlockSize},
      {"one block and a byte", Compressible(1048577), ChunkedLz4BlockSize},
      {"incompressible, raw chunks", Random(1048576 + 1000), ChunkedLz4BlockSize},
      {"small blocks, raw and compressed", Concat({Random(40), Bytes(40, 'z'), Random(7)}), 16},
  };
  // Shared by all the cases and never cleared, so later cases write over the remains of earlier
  // streams. The last case, with only 87 bytes of input, runs in room left over from the megabyte
  // ones.
  Bytes room(16, 0xAB);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Bytes expected = ChunkedLz4Writer::Compress(c.data, c.blockSize);
    const std::size_t needed = ChunkedLz4Writer::MaxStreamSize(c.data.size(), c.blockSize);
    EXPECT_GE(needed, expected.size());
    if (room.size() < needed) room.resize(needed, 0xAB);
    const std::size_t length = ChunkedLz4Writer::CompressInto(c.data, room, c.blockSize);
    ASSERT_LE(length, room.size());
    // Only the first `length` bytes belong to the stream; what follows is old content and must not
    // be compared.
    EXPECT_EQ(Bytes(room.begin(), room.begin() + static_cast<std::ptrdiff_t>(length)), expected);
  }
  // Too little room is refused before anything is written.
  const Bytes data = Random(100);
  // One byte under the required size, the tightest refusal there is. The 0xCD fill shows
  // afterwards whether anything was written.
  Bytes small(ChunkedLz4Writer::MaxStreamSize(data.size()) - 1, 0xCD);
  EXPECT_THROW(ChunkedLz4Writer::CompressInto(data, small), std::invalid_argument);
  EXPECT_EQ(small, Bytes(small.size(), 0xCD));
}

TEST(ChunkedLz4, IncompressibleChunksAreStoredRawWithNoCompressedLength) {
  const Bytes data = Random(1048576 + 1000);
  const Bytes stream = ChunkedLz4Writer::Compress(data);
  const auto chunks = ChunkedLz4Reader::ReadChunks(stream);
  ASSERT_EQ(chunks.size(), 2u);
  for (const auto& chunk : chunks) {
    EXPECT_EQ(chunk.flags, 0u);
    // The header of a raw chunk holds no compressed length, so the reader reports the original
    // length in its place.
    EXPECT_EQ(chunk.compressedLength, chunk.originalLength);
  }
  // flags (1 byte) + length (3 and 2 bytes) in front of the raw bytes, nothing else.
  EXPECT_EQ(stream.size(), data.size() + (1 + 3) + (1 + 2));
  EXPECT_EQ(stream[0], 0x00);
  // Seven bits per byte, lowest first: 0x80 and 0x80 add nothing but say that more follows, and
  // 0x40 << 14 is 1048576.
  EXPECT_EQ(HexEncode(std::span(stream).subspan(1, 3)), "808040");  // 1048576 as a varint
  EXPECT_EQ(ChunkedLz4Reader::Decompress(stream), data);
  // A chunk that shrinks by nothing is raw too: 16 distinct bytes cannot shrink.
  EXPECT_EQ(HexEncode(ChunkedLz4Writer::Compress(Text("0123456789abcdef"))),
            "0010" + HexEncode(Text("0123456789abcdef")));
}

// The bytes written for fixed inputs. A change here changes the save format.
TEST(ChunkedLz4, GoldenBytes) {
  EXPECT_EQ(HexEncode(ChunkedLz4Writer::Compress(Text("abcde"))), "00" "05" "6162636465");

  const Bytes repeated = Text("Mergeguard Mergeguard Mergeguard Mergeguard Mergeguard!");
  // In the token 0xbf the high half gives 11 literals, and 0x20 is the space that ends them. The
  // low half, 15, means the match length goes on in a further byte: 15 + 0x14 + the format's
  // minimum of 4 makes 39. The parts add up to 11 + 39 + 5 = 55, the 0x37 in the header.
  EXPECT_EQ(HexEncode(ChunkedLz4Writer::Compress(repeated)),
            "01" "37" "15"                // compressed, 55 bytes from a 21-byte block
            "bf" "4d657267656775617264"   // 11 literals "Mergeguard "...
            "20" "0b00" "14"              // ...then 39 bytes copied from 11 back
            "50" "7561726421");           // the last 5 bytes as literals
  // Sixteen bytes of text do not shrink, so small blocks come out raw: 16 + 16 + 16 + 7.
  EXPECT_EQ(HexEncode(ChunkedLz4Writer::Compress(repeated, 16)),
            "0010" "4d657267656775617264204d65726765"
            "0010" "6775617264204d657267656775617264"
            "0010" "204d657267656775617264204d657267"
            "0007" "65677561726421");
  // Runs do shrink: compressed, compressed, then the short tail raw.
  EXPECT_EQ(HexEncode(ChunkedLz4Writer::Compress(Bytes(40, 'z'), 16)),
            "01100a" "167a0100507a7a7a7a7a"
            "01100a" "167a0100507a7a7a7a7a"
            "0008" "7a7a7a7a7a7a7a7a");
}

// LZ4 blocks written out by hand from the block format, so decoding is checked against
// something our own encoder did not make.
const char* const MatchBlock = "1a" "61" "0100" "50" "6262626262";  // "a", 14 more "a" from 1 back, "bbbbb"

TEST(ChunkedLz4, DecodesHandMadeChunks) {
  struct Case {
    const char* name;
    std::string hex;
    std::string expected;
  };
  // "01140a" reads as compressed, 0x14 = 20 bytes original, 10 bytes of payload. The token 0x1a
  // gives 1 literal and a match of 10 + 4 = 14, and five more literals bring it to 20. In the long
  // varint, 0x83 carries the 3 and the remaining bytes carry zero bits, so a padded length must
  // still be read.
  const Case cases[] = {
      {"LZ4 block with a match", std::string("01140a") + MatchBlock, std::string(15, 'a') + "bbbbb"},
      {"high-compression flag decodes the same", std::string("03140a") + MatchBlock, std::string(15, 'a') + "bbbbb"},
      {"raw chunk", "0003" "616263", "abc"},
      {"empty raw chunks are skipped", "0000" "0003616263" "0000", "abc"},
      {"empty compressed chunk is skipped", "010000" "0003616263", "abc"},
      {"two chunks", std::string("0003616263" "01140a") + MatchBlock, "abc" + std::string(15, 'a') + "bbbbb"},
      {"long varint for a short length", "00" "8380808000" "616263", "abc"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ChunkedLz4Reader::Decompress(HexDecode(c.hex)), Text(c.expected));
  }
  // A 200-byte raw chunk carries its length in two varint bytes.
  const Bytes raw(200, 'x');
  // 0xc8 carries 72 with the continuation bit, and 0x01 << 7 adds 128, which makes 200.
  EXPECT_EQ(ChunkedLz4Reader::Decompress(Concat({HexDecode("00c801"), raw})), raw);
}

TEST(ChunkedLz4, CorruptStreamsAreErrors) {
  const Bytes good = ChunkedLz4Writer::Compress(Text("Mergeguard Mergeguard Mergeguard Mergeguard Mergeguard!"));
  // The truncation case below cuts into an LZ4 payload only if this stream was stored compressed,
  // so stop here if it was not.
  ASSERT_EQ(good[0], 0x01);
  const std::string goodHex = HexEncode(good);
  const std::string block = MatchBlock;

  struct Case {
    const char* name;
    std::string hex;
    const char* message;  // exact text where the format fixes it, else nullptr
    bool inHeaders;       // found from the chunk headers alone, without decoding LZ4
  };
  // Each case breaks one rule. In "010506" all six payload bytes are present, but 6 exceeds the
  // original length of 5. The block in "decodes short" yields 5 bytes where 6 are declared, and
  // the one in "decodes long" yields 20 where 12 are declared. The match before the output start
  // points 255 bytes back when only one byte has been written.
  const Case cases[] = {
      {"ends inside the flags varint", "80", "Unexpected end of stream", true},
      {"ends after the flags", "01", "Unexpected end of stream", true},
      {"ends inside the original length", "0185", "Unexpected end of stream", true},
      {"ends before the compressed length", "0105", "Unexpected end of stream", true},
      {"ends inside the LZ4 payload", goodHex.substr(0, goodHex.size() - 2), "Unexpected end of stream", true},
      {"ends inside a raw payload", "000561626364", "Unexpected end of stream", true},
      {"compressed longer than original", "010506" "5068656c6c6f", "Unexpected end of stream", true},
      {"a stray byte after a good stream", goodHex + "01", "Unexpected end of stream", true},
      {"a zero byte after a good stream", goodHex + "00", "Unexpected end of stream", true},
      {"pass bits set", "04" "0003616263", "Chunks with multiple passes are not supported.", true},
      {"pass bits with compression", "05" "0506" "5068656c6c6f", "Chunks with multiple passes are not supported.",
       true},
      {"varint of eleven bytes", "00" "ffffffffffffffffffff01", nullptr, true},
      {"varint over 64 bits", "00" "ffffffffffffffffff02", nullptr, true},
      {"flags over 64 bits", "ffffffffffffffffff7f", nullptr, true},
      {"original length over the cap", "00" "8180802000", nullptr, true},  // 64 MiB + 1
      {"declared at the cap with no payload", "00" "8080802000", "Unexpected end of stream", true},
      {"LZ4 block decodes short", "010606" "5068656c6c6f", nullptr, false},
      {"LZ4 block decodes long", "010c0a" + block, nullptr, false},
      {"LZ4 block with a stray byte", "01140b" + block + "00", nullptr, false},
      {"LZ4 garbage", "012006" "f0f0f0f0f0f0", nullptr, false},
      {"LZ4 match before the output start", "011006" "1061ff005061", nullptr, false},
      {"compressed with no payload", "010100", nullptr, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      ChunkedLz4Reader::Decompress(HexDecode(c.hex));
      // Reached only when decoding returns normally. An exception of another type is not caught
      // below and fails the test too, so bad input has to surface as CorruptDataError.
      ADD_FAILURE() << "decoded without error";
    } catch (const CorruptDataError& error) {
      if (c.message) {
        EXPECT_STREQ(error.what(), c.message);
      }
    }
    // Cases without this mark need the payload decoded to be noticed, so nothing is asserted about
    // ReadChunks for them.
    if (c.inHeaders) {
      EXPECT_THROW(ChunkedLz4Reader::ReadChunks(HexDecode(c.hex)), CorruptDataError);
    }
  }
}

TEST(ChunkedLz4, TotalLengthIsCapped) {
  // Two 60-byte chunks are each under a 100-byte cap, together over it.
  const Bytes chunk = Concat({HexDecode("003c"), Bytes(60, 'a')});
  // 0x3c is 60, so the whole stream decodes to 120 bytes. A cap equal to that passes, which makes
  // the limit inclusive.
  const Bytes stream = Concat({chunk, chunk});
  EXPECT_EQ(ChunkedLz4Reader::Decompress(stream, 120).size(), 120u);
  EXPECT_THROW(ChunkedLz4Reader::Decompress(stream, 100), CorruptDataError);
  EXPECT_THROW(ChunkedLz4Reader::Decompress(chunk, 59), CorruptDataError);
}

TEST(ChunkedLz4, RandomDamageIsAnErrorOrADecodeNeverACrash) {
  const Bytes data = Compressible(20000);
  const Bytes good = ChunkedLz4Writer::Compress(data, 4096);
  std::mt19937 engine(12345);
  int errors = 0;
  for (int round = 0; round < 3000; ++round) {
    Bytes damaged = good;
    // The rounds take turns: flip one bit, cut the stream short (possibly to nothing), or
    // overwrite two bytes.
    switch (round % 3) {
      case 0:
        damaged[engine() % damaged.size()] ^= static_cast<std::uint8_t>(1u << (engine() % 8));
        break;
      case 1:
        damaged.resize(engine() % damaged.size());
        break;
      case 2:
        damaged[engine() % damaged.size()] = static_cast<std::uint8_t>(engine());
        damaged[engine() % damaged.size()] = static_cast<std::uint8_t>(engine());
        break;
    }
    try {
      const Bytes decoded = ChunkedLz4Reader::Decompress(damaged);
      // Damage may hit literal bytes and still decode, only to different content, so the result is
      // held to the size limit and not compared with the data.
      EXPECT_LE(decoded.size(), ChunkedLz4MaxLength);
    } catch (const CorruptDataError&) {
      ++errors;
    }
  }
  // Cutting short accounts for exactly 1000 of the 3000 rounds, so a higher count proves that
  // other kinds of damage are detected as well.
  EXPECT_GT(errors, 1000);
}

TEST(ChunkedLz4Writer, BuffersBlocksAndEmitsThemOnFlush) {
  const Bytes data = Compressible(100);
  Bytes out;
  ChunkedLz4Writer writer(out, 4);  // raised to the 16-byte minimum
  EXPECT_EQ(writer.BlockSize(), 16u);

  writer.Write(std::span(data).first(16));
  EXPECT_TRUE(out.empty()) << "a full block waits for more bytes or a flush";
  // The 17th byte pushes out the full block of 16 and stays buffered itself. With the next five it
  // makes the chunk of 6 that Flush emits.
  writer.Write(std::span(data).subspan(16, 1));
  EXPECT_EQ(OriginalLengths(out), (std::vector<std::size_t>{16}));
  writer.Write(std::span(data).subspan(17, 5));
  writer.Flush();
  writer.Flush();  // nothing buffered: no empty chunk
  EXPECT_EQ(OriginalLengths(out), (std::vector<std::size_t>{16, 6}));
  // A flush starts a new block, so the cuts are counted from byte 22: the remaining 78 bytes give
  // four blocks of 16 and a tail of 14, which waits for Close.
  for (std::size_t i = 22; i < data.size(); i += 3) writer.Write(std::span(data).subspan(i, std::min<std::size_t>(3, data.size() - i)));
  writer.Close();
  writer.Close();
  EXPECT_EQ(OriginalLengths(out), (std::vector<std::size_t>{16, 6, 16, 16, 16, 16, 14}));
  EXPECT_EQ(ChunkedLz4Reader::Decompress(out), data);
  // Closing twice does no harm, but writing after Close is a misuse by the caller and raises
  // logic_error, not a data error.
  EXPECT_THROW(writer.Write(data), std::logic_error);
}

TEST(ChunkedLz4Writer, WritingInPiecesGivesTheSameBytesAsOneCall) {
  const Bytes data = Compressible(3 * 4096 + 100);
  Bytes pieces;
  ChunkedLz4Writer writer(pieces, 4096);
  std::mt19937 engine(3);
  for (std::size_t i = 0; i < data.size();) {
    // Pieces run from 0 to 4999 bytes, so some can be empty and others span more than one
    // 4096-byte block. Without a flush in between, the cuts must depend on the total count alone.
    const std::size_t n = std::min<std::size_t>(engine() % 5000, data.size() - i);
    writer.Write(std::span(data).subspan(i, n));
    i += n;
  }
  writer.Close();
  EXPECT_EQ(pieces, ChunkedLz4Writer::Compress(data, 4096));
}

TEST(ChunkedLz4Writer, RefusesBlocksNoReaderAccepts) {
  Bytes out;
  // The limit itself is allowed as a block size and one byte more is refused at construction,
  // before any data is taken.
  EXPECT_THROW(ChunkedLz4Writer(out, ChunkedLz4MaxLength + 1), std::invalid_argument);
  EXPECT_NO_THROW(ChunkedLz4Writer(out, ChunkedLz4MaxLength));
}

}  // namespace
}  // namespace mg::test
