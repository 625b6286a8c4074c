/*
 * Passes text from C++ to two JavaScript functions: one clicks a temporary link to start a
 * download, the other writes a localStorage item.
 */
#include "runtime/backends/browser/browser_files.h"

#include <emscripten.h>

#include <cstdlib>

// clang-format off
EM_JS(char*, er_download_text, (const char* prefix, const char* text), {
  const name = UTF8ToString(prefix) + new Date().toISOString().replace(/[:.]/g, '-') + '.er';
  const url = URL.createObjectURL(new Blob([UTF8ToString(text)], {type: 'text/plain'}));
  const a = document.createElement('a');
  a.href = url;
  a.download = name;
  document.body.appendChild(a);
  a.click();
  a.remove();
  setTimeout(function() { URL.revokeObjectURL(url); }, 1000);
  return allocateUTF8(name);
});
EM_JS(int, er_keep_text, (const char* key, const char* text), {
  try {
    // Reading window.localStorage can itself throw, as setItem can, so both sit inside the try;
    // the 0 from the catch becomes keepText's false.
    window.localStorage.setItem(UTF8ToString(key), UTF8ToString(text));
    return 1;
  } catch (e) {
    console.warn('cannot keep ' + UTF8ToString(key) + ': ' + e);
    return 0;
  }
});
// clang-format on

namespace er {

std::string downloadText(const std::string& prefix, const std::string& text) {
  // The name comes back in heap memory from allocateUTF8, owned by this function, so it is copied
  // before the free.
  char* name = er_download_text(prefix.c_str(), text.c_str());
  std::string out = name ? name : "";
  std::free(name);
  return out;
}

bool keepText(const std::string& key, const std::string& text) {
  return er_keep_text(key.c_str(), text.c_str()) != 0;
}

}  // namespace er
