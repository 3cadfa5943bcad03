// The names of the pictures the game can load, so that a picture asked for by a scene or a
// component and missing from the build is reported once, clearly, instead of drawing nothing
// in silence.
#pragma once

#include <set>
#include <string>
#include <string_view>

namespace engine {

class Log;

// A name the game may look a picture up by: a plain file name without its ".png" (letters,
// digits, spaces and the like), never a path, a hidden name or a control character.
bool isPictureName(std::string_view name);

class PictureCatalog {
  public:
    // Reads the index the build writes next to the pictures; without one every name counts
    // as present (nothing to check against).
    void loadIndex(const std::string& indexFile);
    void add(const std::string& name) { names_.insert(name); }
    bool known() const { return !names_.empty(); }
    bool has(std::string_view name) const { return !known() || names_.count(name) > 0; }
    // Logs "missing picture 'NAME' (WHERE)" the first time a name is missing.
    void check(const std::string& name, const std::string& where, Log& log);
    // A picture the game may load by this name: a plain name, listed in the index when there
    // is one. Names from saves, preferences and scripts pass here before they are drawn.
    bool allows(std::string_view name) const;
    // `name` if allowed, else `fallback`, with one log line per name the first time:
    // "unknown picture 'NAME' (WHERE); showing 'FALLBACK' instead".
    std::string checked(const std::string& name, const std::string& fallback,
                        const std::string& where, Log& log);

  private:
    std::set<std::string, std::less<>> names_;
    std::set<std::string> reported_;
};

}  // namespace engine
