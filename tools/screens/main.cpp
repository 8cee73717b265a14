// Draws every window (and screen view) of the game with sample data, and the board a few
// turns into a run, as PNGs in one folder (OUTDIR/<WindowType>.png, OUTDIR/Board.png), for
// designers and reviewers to look at every screen at once. Labels whose text does not fit are listed on stderr.
// Exits 1 when a window cannot be built or a picture cannot be written, 2 on bad options.
#include <cstdio>
#include <filesystem>
#include <string>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "app/screens/ScreenGallery.h"
#include "app/screens/WindowSamples.h"

int main(int argc, char** argv) {
  CLI::App cli{"Draws every window of Mergeguard with sample data as PNGs"};
  std::string out;
  std::string size = "1080x1920";
  mg::ScreenGalleryOptions options;
  options.resources = MG_RESOURCES_DIR;
  std::string resources = options.resources.string();
  cli.add_option("OUTDIR", out, "the folder the PNGs go to (made when missing)")->required();
  cli.add_option("--lang", options.lang, "the player's language (en, de, fr, ru)")->capture_default_str();
  cli.add_option("--size", size, "the screen in pixels, WxH")->capture_default_str();
  cli.add_option("--resources", resources, "the designer data")->capture_default_str();
  cli.add_option("--turns", options.turns, "turns played before the pictures")->capture_default_str();
  CLI11_PARSE(cli, argc, argv);
  int width = 0, height = 0;
  char tail = 0;
  if (std::sscanf(size.c_str(), "%dx%d%c", &width, &height, &tail) != 2 || width < 64 || height < 64 ||
      width > 8192 || height > 8192) {
    fmt::print(stderr, "screens: --size wants WxH, such as 1080x1920, not '{}'\n", size);
    return 2;
  }
  options.size = {width, height};
  options.resources = resources;

  std::error_code error;
  std::filesystem::create_directories(out, error);
  if (error) {
    fmt::print(stderr, "screens: cannot use the folder '{}': {}\n", out, error.message());
    return 1;
  }

  mg::ScreenGallery gallery(options);
  std::string why;
  if (!gallery.Start(why)) {
    fmt::print(stderr, "screens: {}\n", why);
    return 1;
  }
  int failed = 0;
  int overflowing = 0;
  if (!gallery.SavePng(std::filesystem::path(out) / "Board.png")) ++failed;
  for (const mg::WindowSample& sample : mg::WindowSamples()) {
    if (!gallery.Show(sample, why)) {
      fmt::print(stderr, "screens: {}\n", why);
      ++failed;
      continue;
    }
    for (const mg::LabelFault& fault : gallery.LabelFaults()) {
      fmt::print(stderr, "screens: {} label {} \"{}\" {}\n", sample.type, fault.path, fault.text, fault.why);
      ++overflowing;
    }
    if (!gallery.SavePng(std::filesystem::path(out) / (sample.type + ".png"))) ++failed;
  }
  // The views that are no windows (the defender info panel), over the board with no window open.
  for (const mg::ViewSample& sample : mg::ViewSamples()) {
    if (!gallery.ShowView(sample, why)) {
      fmt::print(stderr, "screens: {}\n", why);
      ++failed;
      continue;
    }
    for (const mg::LabelFault& fault : gallery.LabelFaults()) {
      fmt::print(stderr, "screens: {} label {} \"{}\" {}\n", sample.type, fault.path, fault.text, fault.why);
      ++overflowing;
    }
    if (!gallery.SavePng(std::filesystem::path(out) / (sample.type + ".png"))) ++failed;
  }
  fmt::print("screens: {} windows, {} views and the board in {} ({}, {}x{}); {} failed, {} labels do not fit\n",
             mg::WindowSamples().size(), mg::ViewSamples().size(), out, options.lang, width, height, failed, overflowing);
  return failed == 0 ? 0 : 1;
}
