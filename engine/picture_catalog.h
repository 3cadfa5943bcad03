// The names of the pictures the game can load, so that a picture asked for by a scene or a
// component and missing from the build is reported once, clearly, instead of drawing nothing
// in silence.
#pragma once

#include <set>
#include <string>

namespace engine {

class Log;

class PictureCatalog {
  public:
    // Reads the index the build writes next to the pictures; without one every name counts
    // as present (nothing to check against).
    void loadIndex(const std::string& indexFile);
    void add(const std::string& name) { names_.insert(name); }
    bool known() const { return !names_.empty(); }
    bool has(const std::string& name) const { return !known() || names_.count(name) > 0; }
    // Logs "missing picture 'NAME' (WHERE)" the first time a name is missing.
    void check(const std::string& name, const std::string& where, Log& log);

  private:
    std::set<std::string> names_;
    std::set<std::string> reported_;
};

}  // namespace engine
