#include "app/screens/ScreenGallery.h"

#include <exception>
#include <random>

#include <fmt/format.h>

#include "app/GameComposition.h"
#include "app/GameScene.h"
#include "app/autoplay/AutoPlayer.h"
#include "core/app/GameApplication.h"
#include "core/windows/UiBuilder.h"
#include "platform/di/Injector.h"
#include "platform/host/Host.h"
#include "platform/scene/Resources.h"
#include "platform/sdl/SdlHostBackend.h"

namespace mg {

namespace {

constexpr double kFrame = 1.0 / 60;
// Longer than any window's fade, so a picture shows the window at rest.
constexpr double kSettle = 1.5;
constexpr int kStartFrames = 1200;
// A turn of the simple player takes a few seconds of animations; this bounds a stuck one.
constexpr int kFramesPerTurn = 3000;

std::filesystem::path FreshDataDir() {
  std::random_device random;
  std::error_code ignored;
  for (;;) {
    auto dir = std::filesystem::temp_directory_path(ignored) / fmt::format("mergeguard-screens-{:08x}", random());
    if (std::filesystem::create_directories(dir, ignored)) return dir;
  }
}

}  // namespace

ScreenGallery::ScreenGallery(ScreenGalleryOptions options) : options_(std::move(options)), dataDir_(FreshDataDir()) {}

ScreenGallery::~ScreenGallery() {
  shown_ = nullptr;
  if (app_) app_->Shutdown();
  app_.reset();
  host_.reset();
  std::error_code ignored;
  std::filesystem::remove_all(dataDir_, ignored);
}

Injector& ScreenGallery::Context() { return *app_->Context(); }

void ScreenGallery::Frame() {
  clock_.Advance(kFrame);
  app_->Frame();
}

void ScreenGallery::Wait(double seconds) {
  for (double waited = 0; waited < seconds; waited += kFrame) Frame();
}

bool ScreenGallery::Start(std::string& error) {
  HostOptions hostOptions;
  hostOptions.resources = std::make_shared<Resources>(options_.resources);
  hostOptions.headless = true;
  hostOptions.drawFrames = true;  // the UI lays out as it draws: the labels are measured as seen
  hostOptions.clock = &clock_;
  hostOptions.workers = 1;
  hostOptions.seed = options_.seed;
  hostOptions.size = options_.size;
  try {
    host_ = std::make_unique<Host>(hostOptions, std::make_unique<SdlHostBackend>());
  } catch (const std::exception& failure) {
    error = fmt::format("the game cannot start: {}", failure.what());
    return false;
  }
  GameApplicationOptions appOptions;
  appOptions.dataDir = dataDir_.string();
  appOptions.buildGameScene = BuildGameScene;
  app_ = std::make_unique<GameApplication>(*host_, appOptions);
  GameCompositionOptions composition;
  composition.lang = options_.lang;
  app_->Start(MakeGameComposition(*app_, *host_, composition));
  for (int i = 0; i < kStartFrames && !app_->IsGameStarted(); ++i) Frame();
  if (!app_->IsGameStarted()) {
    error = "the game did not start";
    return false;
  }

  // The simple player presses Play and makes its moves through the input, as a finger would.
  AutoPlayer player(*host_, Context(), options_.seed);
  for (int frames = 0; frames < kFramesPerTurn * (options_.turns + 1); ++frames) {
    if (player.RunOver() || (player.TurnsPlayed() >= options_.turns && player.AtTurnBoundary())) break;
    player.BeforeFrame();
    Frame();
  }
  if (player.TurnsPlayed() < options_.turns) {
    error = fmt::format("the simple player played {} of {} turns", player.TurnsPlayed(), options_.turns);
    return false;
  }
  Wait(kSettle);
  return true;
}

void ScreenGallery::CloseWindows() {
  auto builder = Context().Get<UiBuilder>();
  for (auto& window : builder->CurrentWindows())
    if (window) window->Close();
  Wait(kSettle);
}

bool ScreenGallery::Show(const WindowSample& sample, std::string& error) {
  CloseWindows();
  try {
    shown_ = sample.open(Context());
  } catch (const std::exception& failure) {
    error = fmt::format("{} cannot be opened: {}", sample.type, failure.what());
    return false;
  }
  if (!shown_) {
    error = fmt::format("{} did not open", sample.type);
    return false;
  }
  if (sample.dress) {
    // Once it has started (its first update read the game), the sample values go in.
    Frame();
    Frame();
    if (!shown_) {
      error = fmt::format("{} closed as it started", sample.type);
      return false;
    }
    try {
      sample.dress(*shown_, Context());
    } catch (const std::exception& failure) {
      error = fmt::format("{} cannot show its sample: {}", sample.type, failure.what());
      return false;
    }
  }
  Wait(kSettle);
  if (!shown_ || !shown_->WasShown()) {
    error = fmt::format("{} closed before it was seen", sample.type);
    return false;
  }
  return true;
}

std::vector<LabelFault> ScreenGallery::LabelFaults() {
  if (!shown_) return {};
  return FindLabelFaults(host_->Ui(), host_->GetRenderer(), shown_->gameObject());
}

bool ScreenGallery::SavePng(const std::filesystem::path& file) { return host_->SaveScreenshot(file.string()); }

}  // namespace mg
