// The save file end to end over the in-memory data folder: starts, restarts, and every way the
// file can be lost or damaged. None may crash, lose the last good save, or pass unlogged.
#include <gtest/gtest.h>

#include "platform/bson/Bson.h"
#include "platform/compress/ChunkedLz4Writer.h"
#include "platform/compress/CorruptDataError.h"
#include "platform/crypto/Pbkdf2.h"
#include "platform/log/Log.h"
#include "SaveTestSupport.h"

namespace mg {
namespace {
using namespace savetest;

// Without a save the wallet starts at 50, so that is the figure a lost save would show in the
// tests below.
Amount GemsIn(SaveWorld& world) { return world.wallet->GetAmountOf(Stars::Instance()); }

/// Starts a world on `storage`, gives it `gems` more gems and lets it write one save.
void PlayAndSave(IFileStorage& storage, int gems) {
  SaveWorld world(storage);
  world.Start();
  // The save asked for by the start goes out here, so one call makes two writes. On an empty
  // storage with 10 gems that leaves 50 in the backup and 60 in save.dat.
  world.LateUpdate();
  world.wallet->Add(world.money->Create<Stars>(gems), "test");
  world.progress.ScheduleSave();
  world.LateUpdate();
}

TEST(SaveFile, FirstStartWritesTheSaveAndARestartRestoresTheWallet) {
  MemoryFileStorage storage;
  {
    SaveWorld world(storage);
    Lifetime listener;
    int prepared = 0;
    world.injector.Get<LoadingStageProgressChanged>()->AddListener(
        listener, prepared, [](int& count, LoadingStageType stage, int percent) {
          // Only the 100 percent report of PreparingGame counts, so 1 means that the stage
          // finished exactly once.
          count += stage == LoadingStageType::PreparingGame && percent == 100;
        });
    world.Start();
    EXPECT_EQ(prepared, 1);
    EXPECT_TRUE(world.injector.Get<SaveHolder>()->FirstLogin());
    EXPECT_EQ(GemsIn(world), Amount(50));
    world.LateUpdate();
    EXPECT_TRUE(storage.Exists("save.dat"));
    world.wallet->Spend(world.money->Create<Stars>(8), "ability");
    world.LateUpdate();
    // The second write turns the first save into the backup, so the file is looked for only now.
    EXPECT_TRUE(storage.Exists("save.dat.bak"));
  }
  SaveWorld again(storage);
  again.Start();
  EXPECT_FALSE(again.injector.Get<SaveHolder>()->FirstLogin());
  EXPECT_EQ(GemsIn(again), Amount(42));
  EXPECT_EQ(again.wallet->GetAccount(Stars::Instance())->Spent(), Amount(8));
}

TEST(SaveFile, AChangeAfterTheSaveWasTakenDoesNotReachIt) {
  MemoryFileStorage storage;
  SaveWorld world(storage);
  world.Start();
  world.scheduler->CheckForSave();  // taken, not yet written
  // If the taken save still referred to the live wallet, this would make the restored balance 1050
  // instead of 50.
  world.wallet->Add(world.money->Create<Stars>(1000), "later");
  world.queue->Pump();
  SaveWorld again(storage);
  again.Start();
  EXPECT_EQ(GemsIn(again), Amount(50));
}

TEST(SaveFile, PackingOutOfOrderStillWritesTheSavesInTheOrderTaken) {
  MemoryFileStorage storage;
  std::vector<std::function<void()>> jobs;
  auto packer = TestPacker();
  auto worker = std::make_shared<LocalSaveWorker>(storage);
  // The third argument decides how packing jobs are run. Here they are only collected, so the test
  // picks the order in which they finish.
  SaveWriteQueue queue(packer, worker, [&](std::function<void()> job) { jobs.push_back(std::move(job)); });
  auto first = std::make_shared<Transaction>();
  auto second = std::make_shared<Transaction>();
  queue.Enqueue(Json{{"header", {{"serializationVersion", 8}}}, {"n", 1}}, first);
  queue.Enqueue(Json{{"header", {{"serializationVersion", 8}}}, {"n", 2}}, second);
  // The second save is packed first. Pump must hold it back, since writing it now would let the
  // older one replace it later.
  jobs[1]();
  queue.Pump();
  EXPECT_FALSE(second->IsCompleted());
  EXPECT_FALSE(storage.Exists("save.dat"));
  jobs[0]();
  queue.Pump();
  EXPECT_TRUE(first->IsSuccessful());
  EXPECT_TRUE(second->IsSuccessful());
  // One Pump wrote both: n = 1 first, then n = 2, which moved it to the backup.
  EXPECT_EQ(packer->Unpack(storage.Read("save.dat"))["n"], 2);
  EXPECT_EQ(packer->Unpack(storage.Read("save.dat.bak"))["n"], 1);
}

TEST(SaveFile, AKillBetweenAnyTwoStepsOfAWriteKeepsTheLastGoodSave) {
  // A good save of 60 gems, then a write of 70 that is cut at every possible step.
  MemoryFileStorage base;
  PlayAndSave(base, 10);
  // Counts the storage changes of one full run on a copy, so the loop below adapts when the write
  // sequence gains or loses a step.
  const int changesPerRun = [&] {
    auto probe = base.Restart(CrashKind::ProcessKill);
    const int before = probe->ChangeCount();
    PlayAndSave(*probe, 10);
    return probe->ChangeCount() - before;
  }();
  // Guards the loop: with too few changes counted it would pass while cutting almost nothing.
  ASSERT_GT(changesPerRun, 3);
  for (CrashKind kind : {CrashKind::ProcessKill, CrashKind::PowerLoss}) {
    for (int cut = 0; cut <= changesPerRun; ++cut) {
      // Each round gets its own copy of the 60-gem storage, so one cut run cannot affect the next.
      auto storage = base.Restart(CrashKind::ProcessKill);
      storage->CrashAfter(cut);
      LogCapture log;
      // The cut may surface as an exception; what counts is only what the restart below finds in
      // the storage.
      try {
        PlayAndSave(*storage, 10);
      } catch (const std::exception&) {
      }
      auto after = storage->Restart(kind);
      SaveWorld world(*after);
      world.Start();
      const Amount gems = GemsIn(world);
      // 60 means that the new balance had not reached the file, 70 that it had. 50 would be a
      // fresh start, with the save gone.
      EXPECT_TRUE(gems == Amount(60) || gems == Amount(70)) << "cut " << cut << ": " << gems.Value();
      EXPECT_FALSE(world.injector.Get<SaveHolder>()->FirstLogin()) << "cut " << cut;
    }
  }
}

TEST(SaveFile, ADiskThatRefusesTheWriteKeepsThePreviousSave) {
  MemoryFileStorage storage;
  PlayAndSave(storage, 10);
  LogCapture log;
  {
    SaveWorld world(storage);
    world.Start();
    // Armed after Start, so the failure hits the save that LateUpdate writes.
    storage.FailNextWrite();
    world.LateUpdate();
    EXPECT_TRUE(log.Contains("Writing the save failed"));
  }
  SaveWorld again(storage);
  again.Start();
  EXPECT_EQ(GemsIn(again), Amount(60));
}

// Little-endian UTF-16: the low byte first, then a zero, so 'A' becomes 41 00. This holds for
// ASCII only, where the high byte is zero.
std::vector<std::uint8_t> Utf16(const std::string& ascii, bool bom) {
  std::vector<std::uint8_t> out;
  if (bom) out = {0xFF, 0xFE};
  for (char c : ascii) {
    out.push_back(static_cast<std::uint8_t>(c));
    out.push_back(0);
  }
  return out;
}

enum class Damage { Truncate, FlipBits, HugeLength, PlainText, Garbage, DeepText };

// Whatever the damage, the outcome must be the same: 60 gems from the backup, both log lines, the
// damaged file kept under another name, and a good save for the next start.
TEST(SaveFile, ADamagedSaveFallsBackToTheBackupAndIsKeptAside) {
  for (Damage damage : {Damage::Truncate, Damage::FlipBits, Damage::HugeLength, Damage::Garbage, Damage::DeepText}) {
    MemoryFileStorage storage;
    PlayAndSave(storage, 10);  // 60, becomes .bak
    PlayAndSave(storage, 10);  // 70 in save.dat
    const Bytes good = storage.Read("save.dat");
    switch (damage) {
      case Damage::Truncate: storage.Truncate("save.dat", good.size() / 2); break;
      case Damage::FlipBits:
        // Starts behind the 16-byte vector. Steps of 7 hit each full 16-byte block at least twice,
        // the first at bytes 16, 23 and 30.
        for (std::size_t i = 16; i < good.size(); i += 7) storage.FlipBit("save.dat", i, 3);
        break;
      case Damage::HugeLength: {
        // A chunk stream that declares a 2^40-byte chunk, properly enciphered.
        std::vector<std::uint8_t> stream = {0x01, 0x80, 0x80, 0x80, 0x80, 0x80, 0x20, 0x05, 1, 2, 3, 4, 5};
        // The right key gets the stream through decryption, so it is the declared length that has
        // to be refused.
        auto key = DeriveAes128Key(AsBytes(TestPassword()), TestSalt());
        Bytes file(16, 7);
        Aes128CbcEncryptAppend(key.Bytes(), std::span(file).first(16), stream, file);
        storage.Put("save.dat", file);
        break;
      }
      case Damage::Garbage: storage.PutText("save.dat", "not a save"); break;
      case Damage::DeepText:
        // 70000 nested arrays could exhaust the stack of a parser that recurses without a limit.
        storage.Put("save.dat", Utf16(R"({"header":)" + std::string(70000, '[') + std::string(70000, ']') + "}", false));
        break;
      default: break;
    }
    LogCapture log;
    {
      SaveWorld world(storage);
      world.Start();
      EXPECT_EQ(GemsIn(world), Amount(60)) << int(damage);
      EXPECT_TRUE(log.Contains("Error while processing save by LocalSaveWorker")) << int(damage);
      EXPECT_TRUE(log.Contains("took the copy save.dat.bak")) << int(damage);
      world.LateUpdate();
    }
    bool keptAside = false;
    // rfind from position 0 can match only at the start, so it serves as a prefix test. An empty
    // copy does not count.
    for (const auto& name : storage.List())
      if (name.rfind("save.dat.corrupt-", 0) == 0) keptAside = keptAside || storage.Read(name).size() > 0;
    EXPECT_TRUE(keptAside) << int(damage);
    SaveWorld again(storage);
    again.Start();
    EXPECT_EQ(GemsIn(again), Amount(60)) << int(damage);
  }
}

/// A save file whose enciphered content is `stream`, under the test key.
Bytes Enciphered(std::span<const std::uint8_t> stream) {
  const auto key = DeriveAes128Key(AsBytes(TestPassword()), TestSalt());
  // A constant vector makes the file the same in each run. It goes in front of the cipher text,
  // where the reader expects it.
  const Bytes iv(16, 7);
  Bytes file = iv;
  Aes128CbcEncryptAppend(key.Bytes(), iv, stream, file);
  return file;
}

TEST(SaveFile, AnUndecodableSaveReportsWhyThePackedFormFailedFirst) {
  Bytes badPadding = TestPacker()->Pack(Document(8, {}));
  // In CBC a bit flipped in one cipher block flips the same bit in the next plain block. The 17th
  // byte from the end is the last of the block before the final one, so the padding byte, 1 to 16,
  // gains 0x80: 5 becomes 133.
  badPadding[badPadding.size() - AesBlockSize - 1] ^= 0x80;  // the last block's padding byte becomes > 16
  const std::vector<std::uint8_t> passes = {0x04, 0x01, 0x00};
  const std::vector<std::uint8_t> huge = {0x01, 0x80, 0x80, 0x80, 0x80, 0x80, 0x20, 0x05, 1, 2, 3, 4, 5};
  // The value byte 2 sits at index 7, after four length bytes, the type, the name and its closing
  // zero; the expected message names that offset.
  const std::vector<std::uint8_t> boolOfTwo = {9, 0, 0, 0, 0x08, 'a', 0, 2, 0};
  const std::vector<std::uint8_t> twice = {19, 0, 0, 0, 0x10, 'a', 0, 1, 0, 0, 0, 0x10, 'a', 0, 2, 0, 0, 0, 0};
  const struct {
    const char* name;
    Bytes file;
    std::string cause;
  } cases[] = {
      {"bad padding", badPadding, "Encrypted data has bad padding"},
      {"bad chunk flags", Enciphered(passes), "Chunks with multiple passes are not supported."},
      {"chunk over the limit", Enciphered(huge), "Chunk at offset 0 declares 1099511627776 bytes"},
      {"malformed BSON", Enciphered(ChunkedLz4Writer::Compress(boolOfTwo)), "BSON data is malformed at offset 7"},
      {"BSON with a key twice", Enciphered(ChunkedLz4Writer::Compress(twice)), "BSON document holds the key \"a\" twice"},
  };
  for (const auto& c : cases) {
    // EXPECT_THROW would check only the type. The message has to open with the cause from the
    // packed form and add the text attempt after it, so the second failure does not hide the
    // first.
    try {
      TestPacker()->Unpack(c.file);
      ADD_FAILURE() << c.name << " was read";
    } catch (const CorruptDataError& error) {
      const std::string message = error.what();
      EXPECT_EQ(message.rfind("packed: " + c.cause, 0), 0u) << c.name << ": " << message;
      EXPECT_NE(message.find("; as text: "), std::string::npos) << c.name << ": " << message;
    }
    MemoryFileStorage storage;
    // The same bytes go through a whole start: the cause must reach both the text-save warning and
    // the worker's error.
    storage.Put("save.dat", c.file);
    LogCapture log;
    SaveWorld world(storage);
    world.Start();
    EXPECT_TRUE(log.Contains("Can not decrypt save. May be, raw data is a text string (packed: " + c.cause)) << c.name;
    EXPECT_TRUE(log.Contains("Error while processing save by LocalSaveWorker: packed: " + c.cause)) << c.name;
  }
}

TEST(SaveFile, NothingReadableStartsAfreshButKeepsTheFile) {
  MemoryFileStorage storage;
  storage.PutText("save.dat", "definitely not a save file");
  LogCapture log;
  SaveWorld world(storage);
  world.Start();
  EXPECT_TRUE(world.injector.Get<SaveHolder>()->FirstLogin());
  world.LateUpdate();
  // A changed balance gives each update something to save. The kept file must survive these
  // repeated writes and must not be copied a second time.
  world.wallet->Spend(world.money->Create<Stars>(1), "x");
  world.LateUpdate();
  world.wallet->Spend(world.money->Create<Stars>(1), "x");
  world.LateUpdate();
  int kept = 0;
  for (const auto& name : storage.List())
    if (name.rfind("save.dat.corrupt-", 0) == 0 && storage.ReadText(name) == "definitely not a save file") ++kept;
  EXPECT_EQ(kept, 1);
}

TEST(SaveFile, APlainTextSaveIsReadWithAWarning) {
  // The text must load with and without a byte order mark. Its date is a string, where a packed
  // save holds a BSON date.
  for (bool bom : {false, true}) {
    MemoryFileStorage storage;
    storage.Put("save.dat", Utf16(R"({"header":{"saveDate":"2024-05-01T12:00:00.000Z","serializationVersion":8},)"
                                  R"("Wallet":{"accounts":[{"currency":"Stars","amount":77,"spent":0}]}})",
                                  bom));
    LogCapture log;
    SaveWorld world(storage);
    world.Start();
    EXPECT_EQ(GemsIn(world), Amount(77));
    EXPECT_TRUE(log.Contains("Can not decrypt save. May be, raw data is a text string"));
  }
}

TEST(SaveFile, OldAndNewerVersions) {
  const Json wallet = {{"accounts", Json::array({{{"currency", "Stars"}, {"amount", 5}, {"spent", 0}},
                                                 {{"currency", "FreeKey"}, {"amount", 1}, {"spent", 0}}})}};
  // Version 4 is dropped, so the defaults of 50 and 0 apply. Version 5 raises the second account
  // from 1 to 150, version 7 keeps both amounts, and version 9 loads as it is.
  const struct {
    int version;
    double gems;
    double keys;
    bool firstLogin;
  } cases[] = {{4, 50, 0, true}, {5, 5, 150, false}, {7, 5, 1, false}, {9, 5, 1, false}};
  for (const auto& c : cases) {
    MemoryFileStorage storage;
    storage.Put("save.dat", TestPacker()->Pack(Document(c.version, {{"Wallet", wallet}, {"Future", {{"x", 1}}}})));
    {
      SaveWorld world(storage);
      world.Start();
      EXPECT_EQ(world.injector.Get<SaveHolder>()->FirstLogin(), c.firstLogin) << c.version;
      EXPECT_EQ(GemsIn(world), Amount(c.gems)) << c.version;
      EXPECT_EQ(world.wallet->GetAmountOf(FreeKey::Instance()), Amount(c.keys)) << c.version;
      world.LateUpdate();
    }
    // Versions 5 to 8 need no copy. Outside that range the original is kept aside, since the
    // update above has saved anew.
    EXPECT_EQ(KeptAside(storage, "newer").size(), c.version > 8 ? 1u : 0u) << c.version;
    EXPECT_EQ(KeptAside(storage, "older").size(), c.version < 5 ? 1u : 0u) << c.version;
  }
}

TEST(SaveFile, ASaveTooOldToConvertStartsAfreshAndIsNeverLost) {
  MemoryFileStorage storage;
  // Held for the comparison at the end: the kept file must match it byte for byte, not be a
  // re-encoded copy.
  const Bytes original = TestPacker()->Pack(
      Document(4, {{"Wallet", {{"accounts", Json::array({{{"currency", "Stars"}, {"amount", 900}, {"spent", 0}}})}}}}));
  storage.Put("save.dat", original);
  {
    LogCapture log;
    SaveWorld world(storage);
    world.Start();
    EXPECT_TRUE(world.injector.Get<SaveHolder>()->FirstLogin());
    EXPECT_EQ(GemsIn(world), Amount(50));
    EXPECT_TRUE(log.Contains("The save save.dat is of version 4, below the oldest version this build takes (5)"));
    world.LateUpdate();
    const auto kept = KeptAside(storage, "older");
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_TRUE(log.Contains("Kept save.dat aside as " + kept[0]));
  }
  // Two more starts with two writes each: ".bak" is relinked again and again, the kept copy stays.
  PlayAndSave(storage, 1);
  PlayAndSave(storage, 1);
  const auto kept = KeptAside(storage, "older");
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(storage.Read(kept[0]), original);
  SaveWorld again(storage);
  again.Start();
  EXPECT_FALSE(again.injector.Get<SaveHolder>()->FirstLogin());
  // 50 from the fresh start plus 1 in each of the two runs; the 900 of the old save must not come
  // back.
  EXPECT_EQ(GemsIn(again), Amount(52));
}

TEST(SaveFile, ARecordItsComponentRefusesIsKeptAsideAndTheOthersLoad) {
  MemoryFileStorage storage;
  // The file itself is readable; only the Wallet record holds an account the wallet will not take.
  // The wallet then gets its initial 50 while the flag keeps its loaded value.
  storage.Put("save.dat", TestPacker()->Pack(Document(8, {{"Wallet", {{"accounts", Json::array({{{"currency", "Gold"}, {"amount", 5}}})}}},
                                                          {"SMult", {{"IsActive", true}}}})));
  LogCapture log;
  {
    SaveWorld world(storage);
    world.Start();
    EXPECT_TRUE(world.flag.record.IsActive);
    EXPECT_EQ(GemsIn(world), Amount(50));
    EXPECT_TRUE(log.Contains("Could not insert into"));
    world.LateUpdate();
  }
  int kept = 0;
  for (const auto& name : storage.List()) kept += name.rfind("save.dat.refused-", 0) == 0;
  EXPECT_EQ(kept, 1);
}

TEST(SaveFile, AnUnknownTypeTagMakesTheSaveUnreadableNotACrash) {
  MemoryFileStorage storage;
  PlayAndSave(storage, 10);
  PlayAndSave(storage, 10);
  // Decrypts well, but Pending names a type that was not registered. The file then counts as
  // unreadable as a whole, so the 60 comes from the backup.
  storage.Put("save.dat",
              TestPacker()->Pack(Document(8, {{"Game", {{"Pending", {{"$type", "System.Diagnostics.Process, System"}, {"gems", 1}}}}}})));
  LogCapture log;
  SaveWorld world(storage);
  world.Start();
  EXPECT_EQ(GemsIn(world), Amount(60));
  EXPECT_TRUE(log.Contains("Error while processing save by LocalSaveWorker"));
}

TEST(SaveFile, APendingRewardRoundTripsWithItsTypeTag) {
  MemoryFileStorage storage;
  {
    SaveWorld world(storage);
    world.Start();
    auto reward = std::make_shared<TestGemReward>();
    reward->gems = 5;
    reward->info = "StarDestroyed";
    // Pending is declared with the base type, so the tag in the file is what tells the loader to
    // build a TestGemReward.
    world.progress.record.Pending = reward;
    world.progress.record.FirstOpen = UtcTime(std::chrono::milliseconds(1714564800123));
    world.progress.ScheduleSave();
    world.LateUpdate();
    Json document = TestPacker()->Unpack(storage.Read("save.dat"));
    EXPECT_EQ(document["Game"]["Pending"]["$type"], "Mergeguard.Tests.TestGemReward, Tests");
    EXPECT_EQ(document["Game"]["FirstOpen"], BsonDateTime<Json>(1714564800123));
  }
  SaveWorld again(storage);
  again.Start();
  // Gives null if only a plain TestReward was rebuilt.
  auto* pending = dynamic_cast<TestGemReward*>(again.progress.record.Pending.get());
  ASSERT_NE(pending, nullptr);
  EXPECT_EQ(pending->info, "StarDestroyed");
  EXPECT_EQ(again.progress.record.FirstOpen, UtcTime(std::chrono::milliseconds(1714564800123)));
}

TEST(SaveFile, NoKeyMeansNoWriteAndAFailedTransaction) {
  MemoryFileStorage storage;
  // Has to exist before the packer, whose constructor logs the unusable password.
  LogCapture log;
  auto packer = std::make_shared<SavePacker>(AsBytes("short"), TestSalt());
  EXPECT_TRUE(log.Contains("Cannot read Savegame encryption key file resource 'Keys/save'"));
  auto worker = std::make_shared<LocalSaveWorker>(storage);
  SaveWriteQueue queue(packer, worker);
  auto transaction = std::make_shared<Transaction>();
  queue.Enqueue(Json{{"header", Json::object()}}, transaction);
  queue.Pump();
  // Without a key the save is given up rather than written unencrypted, and the transaction tells
  // the caller so.
  EXPECT_TRUE(transaction->IsFailed());
  EXPECT_FALSE(storage.Exists("save.dat"));
}

}  // namespace
}  // namespace mg
