// The elevenrooms program: the headless driver, and for now the demo in place of the window host.
#include <fstream>
#include <iostream>
#include <sstream>

#include "app/command_line.h"
#include "app/demo_script.h"
#include "app/driver.h"

// Fontconfig keeps its caches for the life of the process; sanitizer builds must not call that a leak.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

int main(int argc, char** argv) {
  er::CommandLine args = er::parseCommandLine(argc, argv);
  if (args.help) {
    std::cout << er::usageText();
    return 0;
  }
  if (!args.error.empty()) {
    std::cerr << "elevenrooms: " << args.error << "\n" << er::usageText();
    return 2;
  }

  er::DriverOptions options;
  options.dataFolder = args.dataDir;
  if (!args.headless) {
    std::cout << "No window host in this build: playing the built-in demo headless instead.\n";
    args.demo = true;
  }
  options.echo = args.demo;

  std::ifstream file;
  std::istringstream demo;
  std::istream* script = &std::cin;
  if (args.demo) {
    demo.str(std::string(er::demoScript()));
    script = &demo;
  } else if (args.script != "-") {
    file.open(args.script);
    if (!file) {
      std::cerr << "elevenrooms: cannot read the script " << args.script << "\n";
      return 2;
    }
    script = &file;
  }
  er::Driver driver(options);
  return driver.run(*script, std::cout, std::cerr);
}
