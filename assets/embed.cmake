# Writes every asset file into one C++ source, keyed by its file name. FILES is a CMake list.
# Bytes go out as \xHH escapes in string literals: exact for any content, and far quicker to compile
# than a braced list of characters.
set(arrays "")
set(entries "")
set(index 0)
foreach(f IN LISTS FILES)
  get_filename_component(name "${f}" NAME)
  file(READ "${f}" hex HEX)
  string(LENGTH "${hex}" hexlen)
  math(EXPR n "${hexlen} / 2")
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "\\\\x\\1" escaped "${hex}")
  string(APPEND arrays "const char kAsset${index}[] = \"${escaped}\";\n")
  string(APPEND entries "      {\"${name}\", std::string(kAsset${index}, ${n})},\n")
  math(EXPR index "${index} + 1")
endforeach()
file(WRITE "${OUT}" "#include <map>\n#include <string>\nnamespace er {\nnamespace {\n${arrays}}  // namespace\n\
const std::map<std::string, std::string>& embeddedAssets() {\n\
  static const std::map<std::string, std::string> assets = {\n${entries}  };\n  return assets;\n}\n}  // namespace er\n")
