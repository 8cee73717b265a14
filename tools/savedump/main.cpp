// savedump: prints a save file as JSON text, its header first and its records after.
//
//   savedump [--resources DIR] [--raw] [--compact] FILE
//
// FILE may be "save.dat", its ".tmp" or ".bak" copy, or a kept-aside copy. The key comes from the
// resources the game was built with (or --resources). --raw prints the stored document before the
// version steps. Exit status: 0 printed, 1 unreadable, 2 bad options.
#include <fstream>
#include <iostream>
#include <iterator>

#include <CLI/CLI.hpp>

#include "platform/compress/CorruptDataError.h"
#include "platform/log/Log.h"
#include "platform/scene/Resources.h"
#include "services/saves/SaveConverter.h"
#include "services/saves/SavePacker.h"

int main(int argc, char** argv) {
  CLI::App app{"Prints a Mergeguard save file as JSON text"};
  std::string file;
  std::string resources = MG_RESOURCES_DIR;
  bool raw = false;
  bool compact = false;
  app.add_option("file", file, "the save file (save.dat, .tmp, .bak)")->required();
  app.add_option("--resources", resources, "the resources folder holding Keys/save")->capture_default_str();
  app.add_flag("--raw", raw, "print the stored document, before the version steps");
  app.add_flag("--compact", compact, "one line instead of indented text");
  CLI11_PARSE(app, argc, argv);

  std::ifstream in(file, std::ios::binary);
  if (!in) {
    std::cerr << "savedump: cannot open " << file << "\n";
    return 1;
  }
  const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  try {
    mg::SavePacker packer{mg::Resources(resources)};
    mg::Json document = packer.Unpack(bytes);
    if (!raw) mg::SaveConverter().ConvertToLatest(document);
    std::cout << document.dump(compact ? -1 : 2) << "\n";
    return 0;
  } catch (const std::exception& error) {
    std::cerr << "savedump: " << file << " is not a readable save: " << error.what() << "\n";
    return 1;
  }
}
