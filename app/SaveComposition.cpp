#include "app/SaveComposition.h"

#include <memory>
#include <stdexcept>
#include <utility>

#include "platform/async/MainThreadDispatcher.h"
#include "platform/async/ThreadPool.h"
#include "platform/host/Host.h"
#include "services/economy/WalletInstaller.h"
#include "services/saves/BlockSavingToInitialStateCommand.h"
#include "services/saves/PrepareInitialSaveCommand.h"
#include "services/saves/ProcessSaveCommand.h"
#include "platform/scene/Resources.h"
#include "services/saves/SavePacker.h"
#include "services/saves/SaveSystemBindings.h"
#include "services/saves/TryUnblockSavesCommand.h"
#include "services/saves/WaitAndApplySaveCommand.h"

namespace mg {

namespace {

// Packing runs on the serial worker, one save after another. Once that worker has shut down
// (a save taken during the teardown) the pack runs here, so the queue's drain never waits for
// a job nobody will run.
SaveWriteQueue::WorkerPost SerialPost(SerialQueue& serial) {
  return [&serial](std::function<void()> job) {
    auto shared = std::make_shared<std::function<void()>>(std::move(job));
    if (!serial.Post([shared] { (*shared)(); })) (*shared)();
  };
}

// The target drops the job quietly once the dispatcher is gone.
SaveWriteQueue::MainPost MainPost(MainThreadDispatcher& dispatcher) {
  return [target = dispatcher.Target()](std::function<void()> job) { target.Post(std::move(job)); };
}

}  // namespace

void ComposeSaves(AppComposition& composition, const HostServices& services) {
  if (services.storage == nullptr || services.host == nullptr || services.dispatcher == nullptr)
    throw std::invalid_argument("the save system needs the host, its dispatcher and the data folder");
  IFileStorage& storage = *services.storage;
  SaveWriteQueue::WorkerPost worker = SerialPost(services.host->SerialWorker());
  SaveWriteQueue::MainPost main = MainPost(*services.dispatcher);

  Resources& resources = services.host->GetResources();
  composition.bindImplicit = [previous = std::move(composition.bindImplicit), &storage, &resources, worker,
                              main](Injector& injector) {
    if (previous) previous(injector);
    SaveSystemBindings::Bind(injector, storage, std::make_shared<SavePacker>(resources), worker, main);
  };
  composition.bindModuleCommands = [previous = std::move(composition.bindModuleCommands)](CommandBinder& binder) {
    if (previous) previous(binder);
    SaveSystemBindings::BindCommands(binder);
  };

  composition.processSave = Step<PerformUsualStartup, ProcessSaveCommand>();
  composition.prepareInitialSave = Step<PerformInitialStartup, PrepareInitialSaveCommand>();
  composition.waitAndApplySave = Step<GameSceneLoaded, WaitAndApplySaveCommand>();
  composition.tryUnblockSaves = Step<GameSceneLoaded, TryUnblockSavesCommand>();
  composition.blockSavingToInitialState = Step<ReloadGameCompletely, BlockSavingToInitialStateCommand>();
  composition.installers[InstallerSlot::Wallet] = [] { return std::make_shared<WalletInstaller>(); };
}

}  // namespace mg
