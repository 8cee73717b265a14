#pragma once
// The save system's bindings, for the application context and for tests:
//
//   SaveSystemBindings::Bind(injector, storage, packer, pack worker, main-thread post);
//   SaveSystemBindings::BindCommands(commandBinder);   // SaveReady -> WriteSaveCommand,
//                                                      // ApplicationQuitting -> DrainSaveWritesCommand
//
// The sequences take the other commands:
//   PerformUsualStartup: ProcessSaveCommand
//   GameSceneLoaded:     ... prepare the logic components, WaitAndApplySaveCommand, start them,
//                        GameStarted, TryUnblockSavesCommand, ...
//   ReloadGameCompletely: ... BlockSavingToInitialStateCommand, load the game scene again ...
// and the host runs SaveScheduler::CheckForSave in every late update.
#include <memory>

#include "platform/di/Injector.h"
#include "platform/signals/CommandBinder.h"
#include "platform/storage/IFileStorage.h"
#include "services/saves/SavePacker.h"
#include "services/saves/SaveWriteQueue.h"

namespace mg {

struct SaveSystemBindings {
  /// Binds the packer, converter, parser, pipeline, holder, saver, scheduler, solver, the local file worker
  /// ("Offline", over `storage`, which must outlive the container) and the write queue. The
  /// container's IClock names kept-aside files (the system clock while none is bound); ISaveablesProvider
  /// must be bound before the first save; the signals' bindings may be implicit.
  static void Bind(Injector& injector, IFileStorage& storage, std::shared_ptr<const ISavePacker> packer,
                   SaveWriteQueue::WorkerPost worker = {}, SaveWriteQueue::MainPost main = {});
  /// Binds WriteSaveCommand to SaveReady and DrainSaveWritesCommand to ApplicationQuitting.
  static void BindCommands(CommandBinder& binder);
};

}  // namespace mg
