# Writes every asset file into one C++ source, keyed by its file name. FILES is a CMake list. The game reads
# them in place (embeddedAsset: a view of the bytes in the binary); embeddedAssets, a map of copies, is
# built only where it is called (tests).
# Bytes go out as \xHH escapes in string literals: exact for any content, and far quicker to compile
# than a braced list of characters.
set(arrays "")
set(entries "")
set(views "")
set(index 0)
foreach(f IN LISTS FILES)
  get_filename_component(name "${f}" NAME)
  file(READ "${f}" hex HEX)
  string(LENGTH "${hex}" hexlen)
  math(EXPR n "${hexlen} / 2")
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "\\\\x\\1" escaped "${hex}")
  string(APPEND arrays "const char kAsset${index}[] = \"${escaped}\";\n")
  string(APPEND entries "      {\"${name}\", std::string(kAsset${index}, ${n})},\n")
  string(APPEND views "  if (name == \"${name}\") return std::string_view(kAsset${index}, ${n});\n")
  math(EXPR index "${index} + 1")
endforeach()
file(WRITE "${OUT}" "#include <map>\n#include <optional>\n#include <string>\n#include <string_view>\n\
namespace er {\nnamespace {\n${arrays}}  // namespace\n\
std::optional<std::string_view> embeddedAsset(std::string_view name) {\n${views}  return std::nullopt;\n}\n\
const std::map<std::string, std::string>& embeddedAssets() {\n\
  static const std::map<std::string, std::string> assets = {\n${entries}  };\n  return assets;\n}\n}  // namespace er\n")
