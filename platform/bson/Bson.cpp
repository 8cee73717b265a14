#include "platform/bson/Bson.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <new>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include <fmt/format.h>

#include "platform/compress/CorruptDataError.h"
#include "platform/text/Utf8.h"

namespace mg {
namespace {

// ---- writing ----

// The per-element steps of the writer run some hundred thousand times a save: inlined, they cost no
// calls or spills.
#define MG_BSON_INLINE [[gnu::always_inline]] inline

[[noreturn]] void ThrowTooLarge() { throw std::invalid_argument("BSON document too large"); }

// BSON lengths are signed 32-bit, so nothing can be larger than this.
constexpr std::size_t MaxDocumentSize = static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max());

// Array members are keyed "0", "1", ...: the key is kept as text and counted up in place.
class IndexKey {
 public:
  std::string_view View() const { return {digits_ + start_, sizeof digits_ - start_}; }
  void Next() {
    std::size_t i = sizeof digits_;
    while (i > start_) {
      --i;
      if (digits_[i] != '9') {
        ++digits_[i];
        return;
      }
      digits_[i] = '0';
    }
    digits_[--start_] = '1';
  }

 private:
  char digits_[20] = {'0', '0', '0', '0', '0', '0', '0', '0', '0', '0',
                      '0', '0', '0', '0', '0', '0', '0', '0', '0', '0'};
  std::size_t start_ = sizeof digits_ - 1;
};

bool IsDateKey(const std::string& key) { return key.size() == 5 && std::memcmp(key.data(), BsonDateKey, 5) == 0; }

template <typename T>
MG_BSON_INLINE void StoreLittleEndian(std::uint8_t* out, T value) {
  std::uint8_t bytes[sizeof value];
  std::memcpy(bytes, &value, sizeof value);
  if constexpr (std::endian::native == std::endian::big) std::reverse(bytes, bytes + sizeof value);
  std::memcpy(out, bytes, sizeof value);
}



// Keys and most strings are a few bytes long; fixed-size moves beat a call into memcpy there.
MG_BSON_INLINE std::uint8_t* CopyBytes(std::uint8_t* out, const char* data, std::size_t length) {
  if (length >= 8 && length <= 16) {
    std::memcpy(out, data, 8);
    std::memcpy(out + length - 8, data + length - 8, 8);
  } else if (length >= 4 && length < 8) {
    std::memcpy(out, data, 4);
    std::memcpy(out + length - 4, data + length - 4, 4);
  } else if (length < 4) {
    for (std::size_t i = 0; i < length; ++i) out[i] = static_cast<std::uint8_t>(data[i]);
  } else {
    std::memcpy(out, data, length);
  }
  return out + length;
}

// Where a writer's bytes go: plain memory that grows without clearing the new room (the result is
// copied out at its size), or a caller's vector that is kept from call to call.
// Resize makes room for at least `needed` bytes, `wanted` when it can, and returns the room made.
class MallocStorage {
 public:
  std::span<std::uint8_t> Resize(std::size_t /*needed*/, std::size_t wanted) {
    auto* grown = static_cast<std::uint8_t*>(std::realloc(memory_.get(), wanted));
    if (!grown) throw std::bad_alloc();
    (void)memory_.release();
    memory_.reset(grown);
    return {grown, wanted};
  }
  std::vector<std::uint8_t> Finish(std::size_t size) && { return std::vector<std::uint8_t>(memory_.get(), memory_.get() + size); }

 private:
  struct Free {
    void operator()(std::uint8_t* memory) const { std::free(memory); }
  };
  std::unique_ptr<std::uint8_t, Free> memory_;
};

class VectorStorage {
 public:
  explicit VectorStorage(std::vector<std::uint8_t>& bytes) : bytes_(bytes) {}
  std::span<std::uint8_t> Resize(std::size_t needed, std::size_t wanted) {
    // A vector clears every byte it grows by: inside the room it already has, it grows in steps, so
    // a document a little longer than the last one does not clear the whole spare room each time.
    constexpr std::size_t Step = 64 * 1024;
    if (wanted > bytes_.capacity() || wanted <= bytes_.size())
      bytes_.resize(wanted);
    else
      bytes_.resize(std::min(wanted, std::max(needed, bytes_.size() + Step)));
    return bytes_;
  }
  void Finish(std::size_t size) && { bytes_.resize(size); }

 private:
  std::vector<std::uint8_t>& bytes_;
};

// Writes elements straight into a byte buffer; a document's length is written once its end is known.
// Every element first makes room for all of its own bytes, so the stores after that need no checks.
// An ordered object keeps its members in one array (a map's are nodes of their own).
template <typename Json>
inline constexpr bool HasMemberArray = std::is_same_v<Json, nlohmann::ordered_json>;

template <typename Storage>
class BsonWriter {
 public:
  BsonWriter(Storage storage, std::size_t expectedSize) : storage_(std::move(storage)) {
    const std::size_t first = std::max<std::size_t>(expectedSize, 256);
    Resize(0, first, first);
  }

  template <typename Json>
  void Members(const Json& object, int depth) {
    const std::size_t start = BeginDocument();
    const auto& members = *object.template get_ptr<const typename Json::object_t*>();
    if constexpr (HasMemberArray<Json>) {
      const auto* member = members.data();
      const std::size_t count = members.size();
      for (std::size_t i = 0; i < count; ++i) {
        if (count > ReadAheadFrom) ReadAhead(i, count, [&](std::size_t at) -> const Json& { return member[at].second; });
        CheckKey(member[i].first);
        Element(member[i].first, member[i].second, depth);
      }
    } else {
      for (const auto& [key, value] : members) {
        CheckKey(key);
        Element(key, value, depth);
      }
    }
    EndDocument(start);
  }

  auto Finish() && { return std::move(storage_).Finish(Size()); }

 private:
  // A document in memory is a tree of separately allocated nodes, so walking a long list of records
  // (a save's cells) waits on one pointer after another. The walk asks for them ahead instead, one
  // level further down the nearer the record is: its container, its members, then their own nodes.
  static constexpr std::size_t ReadAheadFrom = 18;

  template <typename At>
  MG_BSON_INLINE static void ReadAhead(std::size_t i, std::size_t count, At at) {
    if (i + 18 < count) PrefetchNode(at(i + 18));
    if (i + 10 < count) PrefetchItems(at(i + 10));
    if (i + 4 < count) PrefetchChildren(at(i + 4));
  }

  template <typename Json>
  MG_BSON_INLINE static void PrefetchNode(const Json& value) {
    if (const auto* object = value.template get_ptr<const typename Json::object_t*>()) __builtin_prefetch(object);
    else if (const auto* array = value.template get_ptr<const typename Json::array_t*>()) __builtin_prefetch(array);
    else if (const auto* text = value.template get_ptr<const typename Json::string_t*>()) __builtin_prefetch(text);
  }

  // The first few cache lines of a container's items, where a record's members are.
  template <typename Json>
  MG_BSON_INLINE static void PrefetchItems(const Json& value) {
    const char* begin = nullptr;
    std::size_t bytes = 0;
    if (const auto* object = value.template get_ptr<const typename Json::object_t*>()) {
      if constexpr (!HasMemberArray<Json>) return;
      else {
        begin = reinterpret_cast<const char*>(object->data());
        bytes = object->size() * sizeof(*object->data());
      }
    } else if (const auto* array = value.template get_ptr<const typename Json::array_t*>()) {
      begin = reinterpret_cast<const char*>(array->data());
      bytes = array->size() * sizeof(*array->data());
    } else {
      return;
    }
    bytes = std::min<std::size_t>(bytes, 4 * 64);
    for (std::size_t offset = 0; offset < bytes; offset += 64) __builtin_prefetch(begin + offset);
  }

  template <typename Json>
  MG_BSON_INLINE static void PrefetchChildren(const Json& value) {
    if constexpr (HasMemberArray<Json>) {
      if (const auto* object = value.template get_ptr<const typename Json::object_t*>()) {
        const std::size_t count = std::min<std::size_t>(object->size(), 8);
        for (std::size_t i = 0; i < count; ++i) PrefetchNode(object->data()[i].second);
      }
    }
  }

  template <typename Json>
  void Elements(const Json& list, int depth) {
    const std::size_t start = BeginDocument();
    IndexKey key;
    const auto& items = *list.template get_ptr<const typename Json::array_t*>();
    const std::size_t count = items.size();
    for (std::size_t i = 0; i < count; ++i) {
      if (count > ReadAheadFrom) ReadAhead(i, count, [&](std::size_t at) -> const Json& { return items[at]; });
      Element(key.View(), items[i], depth);
      key.Next();
    }
    EndDocument(start);
  }

  template <typename Json>
  void Element(std::string_view key, const Json& value, int depth) {
    using Type = nlohmann::detail::value_t;
    switch (value.type()) {
      case Type::object: {
        const auto& members = *value.template get_ptr<const typename Json::object_t*>();
        if (members.size() == 1 && IsDateKey(members.begin()->first)) {
          Put(Header(0x09, key, 8), DateMilliseconds(members.begin()->second));
          return;
        }
        if (depth + 1 > BsonMaxDepth) throw std::invalid_argument("JSON nested too deeply for BSON");
        at_ = Header(0x03, key, 0);
        Members(value, depth + 1);
        return;
      }
      case Type::array:
        if (depth + 1 > BsonMaxDepth) throw std::invalid_argument("JSON nested too deeply for BSON");
        at_ = Header(0x04, key, 0);
        Elements(value, depth + 1);
        return;
      case Type::string: {
        const auto& text = *value.template get_ptr<const typename Json::string_t*>();
        if (!IsValidUtf8(text, Utf8Nul::ByteOrC080))
          throw std::invalid_argument(fmt::format("String at key \"{}\" is not valid UTF-8", key));
        if (text.size() >= MaxDocumentSize) ThrowTooLarge();
        std::uint8_t* out = Header(0x02, key, 4 + text.size() + 1);
        StoreLittleEndian(out, static_cast<std::int32_t>(text.size() + 1));
        out = CopyBytes(out + 4, text.data(), text.size());
        *out++ = 0;
        at_ = out;
        return;
      }
      case Type::boolean: {
        std::uint8_t* out = Header(0x08, key, 1);
        *out++ = *value.template get_ptr<const typename Json::boolean_t*>() ? 1 : 0;
        at_ = out;
        return;
      }
      case Type::null:
        at_ = Header(0x0A, key, 0);
        return;
      case Type::number_float:
        Put(Header(0x01, key, 8), static_cast<double>(*value.template get_ptr<const typename Json::number_float_t*>()));
        return;
      case Type::number_unsigned: {
        const std::uint64_t number = *value.template get_ptr<const typename Json::number_unsigned_t*>();
        if (number > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
          throw std::invalid_argument(fmt::format("Integer at key \"{}\" does not fit in int64", key));
        Integer(key, static_cast<std::int64_t>(number));
        return;
      }
      case Type::number_integer:
        Integer(key, *value.template get_ptr<const typename Json::number_integer_t*>());
        return;
      case Type::binary:
      case Type::discarded:
        break;
    }
    throw std::invalid_argument(fmt::format("Value at key \"{}\" has no BSON form", key));
  }

  template <typename Json>
  static std::int64_t DateMilliseconds(const Json& value) {
    if (value.is_number_integer()) {
      if (!value.is_number_unsigned()) return *value.template get_ptr<const typename Json::number_integer_t*>();
      const std::uint64_t number = *value.template get_ptr<const typename Json::number_unsigned_t*>();
      if (number <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
        return static_cast<std::int64_t>(number);
    }
    throw std::invalid_argument("A \"$date\" value must be integer milliseconds");
  }

  MG_BSON_INLINE void Integer(std::string_view key, std::int64_t number) {
    if (number >= std::numeric_limits<std::int32_t>::min() && number <= std::numeric_limits<std::int32_t>::max())
      Put(Header(0x10, key, 4), static_cast<std::int32_t>(number));
    else
      Put(Header(0x12, key, 8), number);
  }

  MG_BSON_INLINE static void CheckKey(std::string_view key) {
    if (IsValidUtf8(key, Utf8Nul::Refused)) return;
    if (key.find('\0') != std::string_view::npos) throw std::invalid_argument("BSON keys cannot hold a NUL character");
    throw std::invalid_argument("BSON key is not valid UTF-8");
  }

  // Writes the type byte and key of an element after making room for `payload` bytes more;
  // returns where the payload goes. The caller moves at_ past what it writes there.
  MG_BSON_INLINE std::uint8_t* Header(std::uint8_t type, std::string_view key, std::size_t payload) {
    Reserve(1 + key.size() + 1 + payload);
    std::uint8_t* out = at_;
    *out++ = type;
    out = CopyBytes(out, key.data(), key.size());
    *out++ = 0;
    return out;
  }

  template <typename T>
  MG_BSON_INLINE void Put(std::uint8_t* out, T value) {
    StoreLittleEndian(out, value);
    at_ = out + sizeof value;
  }

  // A document starts with its length, which is not known yet; returns where to write it.
  std::size_t BeginDocument() {
    Reserve(4);
    const std::size_t start = Size();
    at_ += 4;
    return start;
  }

  void EndDocument(std::size_t start) {
    Reserve(1);
    *at_++ = 0;
    StoreLittleEndian(base_ + start, static_cast<std::int32_t>(Size() - start));
  }

  std::size_t Size() const { return static_cast<std::size_t>(at_ - base_); }

  MG_BSON_INLINE void Reserve(std::size_t bytes) {
    if (static_cast<std::size_t>(end_ - at_) < bytes) Grow(bytes);
  }

  void Grow(std::size_t bytes) {
    const std::size_t size = Size();
    if (bytes > MaxDocumentSize - size) ThrowTooLarge();
    const auto capacity = static_cast<std::size_t>(end_ - base_);
    Resize(size, size + bytes, std::min(std::max(capacity * 2, size + bytes), MaxDocumentSize));
  }

  void Resize(std::size_t size, std::size_t needed, std::size_t wanted) {
    const std::span<std::uint8_t> room = storage_.Resize(needed, wanted);
    base_ = room.data();
    at_ = base_ + size;
    end_ = base_ + room.size();
  }

  Storage storage_;
  std::uint8_t* base_ = nullptr;
  std::uint8_t* at_ = nullptr;   // the next byte to write
  std::uint8_t* end_ = nullptr;  // the end of the room made so far
};

template <typename Json>
void CheckRoot(const Json& document) {
  if (!document.is_object()) throw std::invalid_argument("A BSON document must be a JSON object");
  if (BsonDateTimeMs(document)) throw std::invalid_argument("A BSON root cannot be a date-time");
}

template <typename Json>
void EncodeInto(const Json& document, std::vector<std::uint8_t>& out) {
  try {
    CheckRoot(document);
    // The last document's size is the first guess: a buffer kept for the same document is already
    // right, and taking no more than that clears nothing.
    BsonWriter<VectorStorage> writer(VectorStorage(out), out.size());
    writer.Members(document, 1);
    std::move(writer).Finish();
  } catch (...) {
    out.clear();
    throw;
  }
}

template <typename Json>
std::vector<std::uint8_t> Encode(const Json& document) {
  CheckRoot(document);
  // The same documents (a save above all) are written again and again at much the same size, so
  // the last size written on this thread sizes the work buffer: growing it from a guess would copy
  // it several times over. The result is copied out at its exact size, so a poor guess costs no
  // memory beyond the call.
  thread_local std::size_t lastSize = 0;
  BsonWriter<MallocStorage> writer(MallocStorage(), lastSize + lastSize / 4);
  writer.Members(document, 1);
  std::vector<std::uint8_t> bytes = std::move(writer).Finish();
  lastSize = bytes.size();
  return bytes;
}

// ---- reading ----

template <typename T>
T LoadLittleEndian(const std::uint8_t* in) {
  std::uint8_t bytes[sizeof(T)];
  std::memcpy(bytes, in, sizeof(T));
  if constexpr (std::endian::native == std::endian::big) std::reverse(bytes, bytes + sizeof(T));
  T value;
  std::memcpy(&value, bytes, sizeof(T));
  return value;
}

struct KeyScan {
  std::size_t length;  // up to the first NUL, or to `end` when there is none
  bool ascii;          // no byte before that NUL has its high bit set
};

// Finds the NUL that ends a key a word at a time, noting on the way whether the key is plain ASCII
// (nearly every key is, and then needs no UTF-8 check). Keys are short: a call into memchr costs
// more than the search. `end` is the end of the input, so every word read lies inside it.
MG_BSON_INLINE KeyScan ScanKey(const std::uint8_t* begin, const std::uint8_t* end) {
  constexpr std::uint64_t lows = 0x0101010101010101ull;
  constexpr std::uint64_t highs = 0x8080808080808080ull;
  std::uint64_t high = 0;
  const std::uint8_t* at = begin;
  if constexpr (std::endian::native == std::endian::little) {
    for (; end - at >= 8; at += 8) {
      std::uint64_t word;
      std::memcpy(&word, at, sizeof word);
      // The lowest flagged byte is the first NUL (flags above it may be false).
      const std::uint64_t zeros = (word - lows) & ~word & highs;
      if (zeros != 0) {
        const int bits = std::countr_zero(zeros) & ~7;  // the bits of the bytes before the NUL
        if (bits != 0) high |= word & highs & (~std::uint64_t{0} >> (64 - bits));
        return {static_cast<std::size_t>(at - begin) + static_cast<std::size_t>(bits / 8), high == 0};
      }
      high |= word & highs;
    }
  }
  for (; at < end && *at != 0; ++at) high |= *at & 0x80u;
  return {static_cast<std::size_t>(at - begin), high == 0};
}

// Two keys of the same length: short ones are compared in two overlapping words, with no call.
MG_BSON_INLINE bool SameKeyBytes(const char* a, const char* b, std::size_t length) {
  if (length >= 8 && length <= 16) {
    std::uint64_t a0, a1, b0, b1;
    std::memcpy(&a0, a, 8);
    std::memcpy(&b0, b, 8);
    std::memcpy(&a1, a + length - 8, 8);
    std::memcpy(&b1, b + length - 8, 8);
    return ((a0 ^ b0) | (a1 ^ b1)) == 0;
  }
  if (length >= 4 && length < 8) {
    std::uint32_t a0, a1, b0, b1;
    std::memcpy(&a0, a, 4);
    std::memcpy(&b0, b, 4);
    std::memcpy(&a1, a + length - 4, 4);
    std::memcpy(&b1, b + length - 4, 4);
    return ((a0 ^ b0) | (a1 ^ b1)) == 0;
  }
  return std::memcmp(a, b, length) == 0;
}

// The keys of a large object, as views of the input, in one open-addressed table: a node-based set
// would take memory for every key.
class KeyIndex {
 public:
  /// Room for `count` keys without growing.
  void Reserve(std::size_t count) {
    std::size_t size = 64;
    while (size < 2 * count) size *= 2;
    if (size > slots_.size()) Rehash(size);
  }
  /// Adds the key; false when it is there already.
  bool Insert(std::string_view key) {
    if (2 * (count_ + 1) > slots_.size()) Rehash(std::max<std::size_t>(2 * slots_.size(), 64));
    return Place(key.data(), key.size(), std::hash<std::string_view>{}(key));
  }

 private:
  struct Slot {
    const char* data = nullptr;  // never null for a key: keys point into the input
    std::size_t size = 0;
    std::size_t hash = 0;
  };

  bool Place(const char* data, std::size_t size, std::size_t hash) {
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
      Slot& slot = slots_[i];
      if (slot.data == nullptr) {
        slot = {data, size, hash};
        ++count_;
        return true;
      }
      if (slot.hash == hash && slot.size == size && std::memcmp(slot.data, data, size) == 0) return false;
    }
  }

  void Rehash(std::size_t size) {
    std::vector<Slot> old = std::exchange(slots_, std::vector<Slot>(size));
    count_ = 0;
    for (const Slot& slot : old)
      if (slot.data != nullptr) Place(slot.data, slot.size, slot.hash);
  }

  std::vector<Slot> slots_;
  std::size_t count_ = 0;
};

// Adds a member unless its key is there already (then returns false).
// An ordered object looks keys up one by one, so a large one gets a hash index; without it a
// document with many keys (the pending rewards map) would decode in quadratic time. The index
// holds views of the keys in the input, which outlives the decode (the members' own strings move
// when the object grows).
template <typename Json>
class MemberAppender {
 public:
  /// `expected`: how many members the object seems to have (sizes the index of a large one).
  MemberAppender(Json& object, std::size_t expected)
      : members_(object.template get_ref<typename Json::object_t&>()), expected_(expected) {}

  /// The new member's value (null), or nullptr when the key is there already.
  Json* TryAppend(std::string_view inputKey) {
    if constexpr (std::is_same_v<Json, nlohmann::ordered_json>) {
      if (count_ < IndexFrom) {
        for (std::size_t i = 0; i < count_; ++i)
          if (keys_[i].size == inputKey.size() && SameKeyBytes(keys_[i].data, inputKey.data(), inputKey.size()))
            return nullptr;
        keys_[count_++] = {inputKey.data(), inputKey.size()};
        if (count_ == IndexFrom) {
          index_.Reserve(expected_);
          for (const Key& key : keys_) index_.Insert({key.data, key.size});
        }
      } else if (!index_.Insert(inputKey)) {
        return nullptr;
      }
      // The vector's own append, the key made in place.
      return &members_
                  .emplace_back(std::piecewise_construct, std::forward_as_tuple(inputKey.data(), inputKey.size()),
                                std::forward_as_tuple())
                  .second;
    } else {
      auto [at, added] = members_.try_emplace(std::string(inputKey), nullptr);
      return added ? &at->second : nullptr;
    }
  }

 private:
  static constexpr std::size_t IndexFrom = 16;
  typename Json::object_t& members_;
  // The first keys live here, so a small object's check allocates nothing. Left uninitialised:
  // only the first count_ are ever read, and clearing them all cost more than the check.
  struct Key {
    const char* data;
    std::size_t size;
  };
  Key keys_[IndexFrom];
  std::size_t count_ = 0;
  std::size_t expected_;
  KeyIndex index_;
};

// One pass over the bytes builds the document and checks everything on the way: every length
// against the room its document has, each document's terminator at exactly its last byte, text as
// UTF-8, bools as 0 or 1, the nesting depth. Nothing is looked at twice.
template <typename Json>
class BsonReader {
 public:
  BsonReader(std::span<const std::uint8_t> bytes, const BsonReadOptions& options)
      : data_(bytes.data()), end_(bytes.data() + bytes.size()), options_(options) {}

  // The document whose length field starts at `at`, `length` bytes long (checked by the caller:
  // at least 5, within its parent, ending in 0).
  void Document(std::size_t at, std::size_t length, bool isArray, int depth, Json& out) {
    if (isArray) {
      out = Json::array();
      out.template get_ref<typename Json::array_t&>().reserve(CountElements(at, length));
      Elements<true>(at, length, depth, out, nullptr);
    } else {
      out = Json::object();
      const std::size_t count = CountElements(at, length);
      if constexpr (std::is_same_v<Json, nlohmann::ordered_json>)
        out.template get_ref<typename Json::object_t&>().reserve(count);
      MemberAppender<Json> members(out, count);
      Elements<false>(at, length, depth, out, &members);
    }
  }

 private:
  template <bool IsArray>
  void Elements(std::size_t at, std::size_t length, int depth, Json& out, MemberAppender<Json>* members) {
    const std::size_t last = at + length - 1;  // the terminator
    std::size_t pos = at + 4;
    while (pos < last) {
      const std::uint8_t type = data_[pos++];
      // Offsets in messages count from the start of the document the element is in.
      if (type == 0) throw CorruptDataError(fmt::format("BSON data is malformed at offset {}", pos - 1 - at));
      // The key's NUL must come before the document's terminator.
      const KeyScan scan = ScanKey(data_ + pos, end_);
      if (scan.length >= last - pos)
        throw CorruptDataError(fmt::format("BSON data is malformed at offset {}", pos - 1 - at));
      const std::string_view key(reinterpret_cast<const char*>(data_ + pos), scan.length);
      if (!scan.ascii && !IsValidUtf8(key, Utf8Nul::Refused)) throw CorruptDataError("BSON key is not valid UTF-8");
      pos += key.size() + 1;
      Json* slot = nullptr;
      Json replaced;
      if constexpr (IsArray) {
        slot = &out.template get_ref<typename Json::array_t&>().emplace_back();
      } else {
        slot = members->TryAppend(key);
        if (slot == nullptr) {
          if (options_.duplicateKeys == BsonDuplicateKeys::Reject)
            throw CorruptDataError(fmt::format("BSON document holds the key \"{}\" twice", key));
          slot = &replaced;
        }
      }
      pos = Value(type, key, at, pos, last, depth, *slot);
      if (slot == &replaced) out[std::string(key)] = std::move(replaced);
    }
  }

  // Reads the value of an element of `type` that starts at `pos`, with room up to `end`; returns
  // where the next element starts.
  std::size_t Value(std::uint8_t type, std::string_view key, std::size_t documentStart, std::size_t pos,
                    std::size_t end, int depth, Json& out) {
    const std::size_t room = end - pos;
    switch (type) {
      case 0x01:
        Need(8, room, key);
        out = LoadLittleEndian<double>(data_ + pos);
        return pos + 8;
      case 0x02: {
        Need(4, room, key);
        const std::int32_t length = LoadLittleEndian<std::int32_t>(data_ + pos);
        if (length < 1 || static_cast<std::size_t>(length) > room - 4 || data_[pos + 4 + length - 1] != 0)
          throw CorruptDataError(fmt::format("BSON string at key \"{}\" is malformed", key));
        const std::string_view text(reinterpret_cast<const char*>(data_ + pos + 4), static_cast<std::size_t>(length - 1));
        if (!IsValidUtf8(text, Utf8Nul::ByteOrC080))
          throw CorruptDataError(fmt::format("BSON string at key \"{}\" is not valid UTF-8", key));
        out = std::string(text);
        return pos + 4 + static_cast<std::size_t>(length);
      }
      case 0x03:
      case 0x04: {
        if (depth + 1 > BsonMaxDepth) throw CorruptDataError("BSON document nested too deeply");
        Need(4, room, key);
        const std::int32_t length = LoadLittleEndian<std::int32_t>(data_ + pos);
        if (length < 5 || static_cast<std::size_t>(length) > room || data_[pos + length - 1] != 0)
          throw CorruptDataError(fmt::format("BSON sub-document at key \"{}\" is malformed", key));
        Document(pos, static_cast<std::size_t>(length), type == 0x04, depth + 1, out);
        return pos + static_cast<std::size_t>(length);
      }
      case 0x08: {
        Need(1, room, key);
        const std::uint8_t raw = data_[pos];
        if (raw > 1) throw CorruptDataError(fmt::format("BSON data is malformed at offset {}", pos - documentStart));
        out = raw == 1;
        return pos + 1;
      }
      case 0x09: {
        Need(8, room, key);
        // Built in place: a save holds one date a record, and a lookup by key per date shows.
        out = Json::object();
        auto& members = out.template get_ref<typename Json::object_t&>();
        const std::int64_t milliseconds = LoadLittleEndian<std::int64_t>(data_ + pos);
        if constexpr (std::is_same_v<Json, nlohmann::ordered_json>)
          members.emplace_back(BsonDateKey, milliseconds);
        else
          members.emplace(BsonDateKey, milliseconds);
        return pos + 8;
      }
      case 0x0A:
        out = nullptr;
        return pos;
      case 0x10:
        Need(4, room, key);
        out = static_cast<std::int64_t>(LoadLittleEndian<std::int32_t>(data_ + pos));
        return pos + 4;
      case 0x12:
        Need(8, room, key);
        out = LoadLittleEndian<std::int64_t>(data_ + pos);
        return pos + 8;
      default:
        break;
    }
    throw CorruptDataError(
        fmt::format("BSON element at key \"{}\" has unsupported type 0x{:02x}", key, static_cast<unsigned>(type)));
  }

  // How many elements the document seems to hold, so its container is sized once rather than grown
  // member by member. Only a hint: it stops at anything odd, which the real pass then reports.
  std::size_t CountElements(std::size_t at, std::size_t length) const {
    const std::size_t last = at + length - 1;
    std::size_t pos = at + 4, count = 0;
    while (pos < last) {
      const std::uint8_t type = data_[pos++];
      const std::size_t keyLength = ScanKey(data_ + pos, end_).length;
      if (type == 0 || keyLength >= last - pos) break;
      pos += keyLength + 1;
      std::size_t size = 0;
      switch (type) {
        case 0x01: case 0x09: case 0x12: size = 8; break;
        case 0x10: size = 4; break;
        case 0x08: size = 1; break;
        case 0x0A: size = 0; break;
        case 0x02: case 0x03: case 0x04: {
          if (last - pos < 4) return count;
          const std::int32_t declared = LoadLittleEndian<std::int32_t>(data_ + pos);
          if (declared < 1) return count;
          size = static_cast<std::size_t>(declared) + (type == 0x02 ? 4 : 0);
          break;
        }
        default: return count;
      }
      if (size > last - pos) return count;
      pos += size;
      ++count;
    }
    return count;
  }

  static void Need(std::size_t bytes, std::size_t room, std::string_view key) {
    if (bytes > room) throw CorruptDataError(fmt::format("BSON element at key \"{}\" runs past its document", key));
  }

  const std::uint8_t* data_;
  const std::uint8_t* end_;
  const BsonReadOptions& options_;
};

template <typename Json>
Json Decode(std::span<const std::uint8_t> bytes, const BsonReadOptions& options) {
  if (bytes.size() < 5) throw CorruptDataError("BSON data is shorter than an empty document");
  const std::int32_t declared = LoadLittleEndian<std::int32_t>(bytes.data());
  if (declared < 5 || static_cast<std::size_t>(declared) != bytes.size() || bytes.back() != 0)
    throw CorruptDataError(fmt::format("BSON document size disagrees with the {} bytes of data", bytes.size()));
  Json result;
  BsonReader<Json>(bytes, options).Document(0, bytes.size(), false, 1, result);
  return result;
}

// Empties the containers under `value` from the leaves up, the last member first: memory comes back
// in the reverse of the order it was taken, so the allocator hands it out again in the same order and
// the next document read is laid out as this one was, in rising addresses. Below the depth the codec
// reads to, the rest is left to the destructor, which has no depth limit.
template <typename Json>
void EmptyTree(Json& value, int depth) noexcept {
  if (depth >= BsonMaxDepth) return;
  if (auto* object = value.template get_ptr<typename Json::object_t*>()) {
    while (!object->empty()) {
      auto last = std::prev(object->end());
      if (last->second.is_structured()) EmptyTree(last->second, depth + 1);
      if constexpr (HasMemberArray<Json>)
        object->pop_back();  // the vector's own: no shifting of what follows, as there is nothing
      else
        object->erase(last);
    }
  } else if (auto* array = value.template get_ptr<typename Json::array_t*>()) {
    while (!array->empty()) {
      if (array->back().is_structured()) EmptyTree(array->back(), depth + 1);
      array->pop_back();
    }
  }
}

template <typename Json>
void Free(Json& document) noexcept {
  EmptyTree(document, 1);
  document = nullptr;
}

}  // namespace

std::vector<std::uint8_t> JsonToBson(const nlohmann::json& document) { return Encode(document); }
std::vector<std::uint8_t> JsonToBson(const nlohmann::ordered_json& document) { return Encode(document); }
void JsonToBson(const nlohmann::json& document, std::vector<std::uint8_t>& out) { EncodeInto(document, out); }
void JsonToBson(const nlohmann::ordered_json& document, std::vector<std::uint8_t>& out) { EncodeInto(document, out); }

nlohmann::json BsonToJson(std::span<const std::uint8_t> bytes, const BsonReadOptions& options) {
  return Decode<nlohmann::json>(bytes, options);
}

nlohmann::ordered_json BsonToOrderedJson(std::span<const std::uint8_t> bytes, const BsonReadOptions& options) {
  return Decode<nlohmann::ordered_json>(bytes, options);
}

void FreeDocument(nlohmann::json& document) noexcept { Free(document); }
void FreeDocument(nlohmann::ordered_json& document) noexcept { Free(document); }

}  // namespace mg
