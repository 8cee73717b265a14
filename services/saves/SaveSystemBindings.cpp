#include "services/saves/SaveSystemBindings.h"

#include "core/app/ApplicationQuitting.h"
#include "platform/time/IClock.h"
#include "services/saves/AutoConflictSolver.h"
#include "services/saves/DrainSaveWritesCommand.h"
#include "services/saves/IAutoConflictSolver.h"
#include "services/saves/ISaveConverter.h"
#include "services/saves/ISaveIoWorker.h"
#include "services/saves/ISaveParser.h"
#include "services/saves/ISaver.h"
#include "services/saves/LocalSaveWorker.h"
#include "services/saves/SaveConverter.h"
#include "services/saves/SaveHolder.h"
#include "services/saves/SaveParser.h"
#include "services/saves/SavePipeline.h"
#include "services/saves/SaveScheduler.h"
#include "services/saves/Saver.h"
#include "services/saves/WriteSaveCommand.h"

namespace mg {

void SaveSystemBindings::Bind(Injector& injector, IFileStorage& storage, std::shared_ptr<const ISavePacker> packer,
                              SaveWriteQueue::WorkerPost worker, SaveWriteQueue::MainPost main) {
  auto converter = std::make_shared<SaveConverter>();
  auto parser = std::make_shared<SaveParser>();
  injector.Bind<ISavePacker>().ToValue(std::const_pointer_cast<ISavePacker>(packer));
  injector.Bind<ISaveConverter>().ToValue(converter);
  injector.Bind<ISaveParser>().ToValue(parser);
  injector.Bind<SavePipeline>().ToValue(std::make_shared<SavePipeline>(packer, converter, parser));
  // The clock is looked up when a kept-aside file is named, so the application may bind it after
  // the save system; the worker lives in this container, which therefore outlives the lookup.
  Injector* container = &injector;
  auto localWorker = std::make_shared<LocalSaveWorker>(storage, [container] {
    auto clock = container->TryGet<IClock>();
    return clock ? clock->UtcNow() : std::chrono::system_clock::now();
  });
  injector.Bind<ISaveIoWorker>().Named(OfflineSaveWorker).ToValue(localWorker);
  injector.Bind<SaveWriteQueue>().ToValue(
      std::make_shared<SaveWriteQueue>(packer, localWorker, std::move(worker), std::move(main)));
  injector.Bind<SaveHolder>().ToSingle();
  injector.Bind<ISaver>().ToSingle<Saver>();
  injector.Bind<SaveScheduler, ISaveScheduler>().ToSingle<SaveScheduler>();
  injector.Bind<IAutoConflictSolver>().ToSingle<AutoConflictSolver>();
  if (!injector.IsBound<SaveRequested>()) injector.Bind<SaveRequested>().ToSingle();
  if (!injector.IsBound<ChangeSaveBehaviour>()) injector.Bind<ChangeSaveBehaviour>().ToSingle();
  if (!injector.IsBound<SaveReady>()) injector.Bind<SaveReady>().ToSingle();
}

void SaveSystemBindings::BindCommands(CommandBinder& binder) {
  binder.Bind<SaveReady>().To<WriteSaveCommand>();
  binder.Bind<ApplicationQuitting>().To<DrainSaveWritesCommand>();
}

}  // namespace mg
