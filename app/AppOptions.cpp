#include "app/AppOptions.h"

#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <regex>

#include <CLI/CLI.hpp>

namespace mg {

namespace {
/// Plain decimal digits that fit `value`'s type; no sign, no exponent, nothing after.
template <typename Int>
bool ParsesWhole(const std::string& text, Int& value) {
  if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) return false;
  const char* end = text.data() + text.size();
  auto [stop, error] = std::from_chars(text.data(), end, value);
  return error == std::errc() && stop == end;
}
}  // namespace

ParseResult ParseAppOptions(int argc, const char* const* argv) {
  AppOptions options;
  CLI::App cli{"Mergeguard: a merge tower-defence game"};
  cli.set_version_flag("--version", "Mergeguard 1.0.0");
  std::string window;
  std::string seed;
  std::string frames;
  std::string turns;
  std::string renderer = "auto";
  // Numbers are read here rather than by CLI11, whose conversion saturates one too large for
  // its type (a count of 2^63 would run for ever) and reads a leading 0 as octal.
  const CLI::Validator positive(
      [](std::string& text) {
        int64_t value = 0;
        return ParsesWhole(text, value) && value > 0
                   ? std::string()
                   : "expected a whole number from 1 to " + std::to_string(INT64_MAX) + ", got '" + text + "'";
      },
      "N>0");
  const CLI::Validator seedRange(
      [](std::string& text) {
        uint64_t value = 0;
        return ParsesWhole(text, value)
                   ? std::string()
                   : "expected a whole number from 0 to " + std::to_string(UINT64_MAX) + ", got '" + text + "'";
      },
      "N>=0");

  cli.add_flag("--headless", options.headless, "Run with no window or sound, on the stepped clock");
  cli.add_option("--data-dir", options.dataDir, "Folder for saves and preferences");
  cli.add_option("--resources", options.resourcesDir, "Folder of the designer data")->check(CLI::ExistingDirectory);
  auto* seedOption = cli.add_option("--seed", seed, "Seed of the random source, to replay a run")
                         ->type_name("N")
                         ->check(seedRange);
  cli.add_option("--screenshot", options.screenshot, "Write a PNG of the last frame to FILE");
  auto* framesOption = cli.add_option("--frames", frames, "Stop after N updates")->type_name("N")->check(positive);
  cli.add_option("--remote-config", options.remoteConfigUrl, "URL of the remote configuration (a JSON object)");
  cli.add_option("--lang", options.lang, "Language code, e.g. en or de");
  cli.add_option("--window", window, "Window size WxH, e.g. 540x960");
  cli.add_option("--renderer", renderer,
                 "How the window draws: auto (the graphics card when there is one, else software), "
                 "accelerated or software")
      ->check(CLI::IsMember({"auto", "accelerated", "software"}));
  cli.add_flag("--autoplay", options.autoplay, "Let a simple player play through the real input path");
  auto* turnsOption = cli.add_option("--turns", turns, "Stop after N turns")->type_name("N")->check(positive);

  try {
    cli.parse(argc, argv);
    if (!window.empty()) {
      std::smatch match;
      static const std::regex kSize(R"(^([1-9][0-9]{1,4})x([1-9][0-9]{1,4})$)");
      if (!std::regex_match(window, match, kSize)) {
        throw CLI::ValidationError("--window", "expected WxH, e.g. 540x960, got '" + window + "'");
      }
      options.windowWidth = std::stoi(match[1]);
      options.windowHeight = std::stoi(match[2]);
    }
  } catch (const CLI::CallForHelp& help) {
    std::cout << cli.help();
    return {std::nullopt, 0};
  } catch (const CLI::CallForVersion&) {
    std::cout << "Mergeguard 1.0.0\n";
    return {std::nullopt, 0};
  } catch (const CLI::ParseError& error) {
    std::cerr << "mergeguard: " << error.what() << "\nRun with --help for the options.\n";
    return {std::nullopt, 2};
  }
  options.windowDrawing = renderer == "accelerated" ? WindowDrawing::Accelerated
                          : renderer == "software"  ? WindowDrawing::Software
                                                    : WindowDrawing::Automatic;
  if (*seedOption) ParsesWhole(seed, options.seed.emplace());
  if (*framesOption) ParsesWhole(frames, options.frames.emplace());
  if (*turnsOption) ParsesWhole(turns, options.turns.emplace());
  return {options, 0};
}

std::string DefaultDataDir() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/mergeguard";
  if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/mergeguard";
  return "mergeguard-data";
}

}  // namespace mg
